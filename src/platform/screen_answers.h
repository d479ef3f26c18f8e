// The engine's hooks that the screens of the result, dynamics and synthesis
// subsystems answer: one registration point each. The program's hooks
// forward every call here, so a screen answers a hook by registering, without
// the program knowing the screen. An answer lasts as long as the screen (or
// other object) that registered it.
//
//   ctx.answers.ResultsDiscarded.Register(this, [this] { Clear_Results(); });
//   ctx.answers.PrintAmatrix.Register(this, [this](const auto& A, const auto& B) { Show_Matrix(A, B); });
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/hooks.h"
#include "model/model.h"
#include "model/table.h"

namespace vantrel {

// One hook's answers, run in the order they were registered.
template <class... Args>
class Answer {
public:
    using Handler = std::function<void(const Args&...)>;

    void Register(QObject* owner, Handler handler) { entries_.push_back({owner, std::move(handler)}); }

    void operator()(const Args&... args) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.owner.isNull(); });
        // An answer may register others or unload a screen: run over a copy.
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries)
            if (entry.owner) entry.handler(args...);
    }

private:
    struct Entry {
        QPointer<QObject> owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

struct ScreenAnswers {
    // The results no longer describe the model: result screens clear or close.
    Answer<> ResultsDiscarded;
    // Another linkage or drive took the model's place: screens left open show it.
    Answer<> ModelReplaced;
    // The model's header changed: screens left open show it.
    Answer<> HeaderChanged;
    // The matrix screen: the dynamics equations of position 0.
    Answer<Table2<double, 10, 10>, std::array<double, 10>> PrintAmatrix;
    // The dynamics screen: the boxes of a model read from a file, and the
    // state after a torque import.
    Answer<MassPropBoxTexts> PutMassPropBoxes;
    Answer<int> EnableTorqueBox;
    Answer<> EnableSolve;
    Answer<> ClearTorqueCheck;
    // The three-position synthesis screen's link table.
    Answer<Model> PutSynthesisLinkage;
    // The cognate screen's Grashof panel: the long class text.
    Answer<std::string> GrashofClass;
};

}  // namespace vantrel
