// What every screen reaches: the shared model, the user interface, the
// engine's hooks, the screens themselves, the screen-size state, the printer
// and the program's end. One per program run (and one per test case).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/ui.h"
#include "platform/form.h"
#include "platform/forms.h"
#include "platform/screen_answers.h"
#include "model/hooks.h"
#include "model/model.h"

class QPrinter;

namespace vantrel {

class RunLock;

// Screen-size state shared by the sizing routines and the home screen's
// Screen Size menu; sizes in twips.
struct ScreenState {
    int Display_Width = 0;
    int Display_Height = 0;
    int Home_Width = 11850;
    int Form_Top = 0;
    float Screen_Ratio = 1.0f;
    float Screen_Scale = 1.0f;
    bool Aspect_Corrected = false;
    int Replot_Delay = 0;
    // Interval of the screens' deferred-drawing timer; tests shorten it.
    int Timer_Interval_Ms = 250;
};

class AppContext {
public:
    AppContext(Model& model, Ui& ui);
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Model& m;
    Ui& ui;
    Forms forms;
    ScreenState screen;
    // The user's documents folder, which holds the save folder.
    std::string documentsFolder;

    Hooks& hooks() { return hooks_ ? *hooks_ : noHooks_; }
    void setHooks(Hooks* hooks) { hooks_ = hooks; }
    // Where screens register their answers to the engine's hooks.
    ScreenAnswers answers;

    // The single instance of screen T (T::FormName), created and loaded on
    // first use. Registers T if nobody has.
    template <class T>
    T& form() {
        if (!forms.has(T::FormName)) registerForm<T>();
        return static_cast<T&>(forms.get(T::FormName));
    }
    template <class T>
    bool isLoaded() const {
        return forms.isLoaded(T::FormName);
    }
    template <class T>
    void registerForm() {
        forms.add(T::FormName, [this] { return std::make_unique<T>(*this); });
    }

    // The printer that screen images go to; created on first use (finding
    // the system's printers can take a moment). Tests install a PDF printer.
    QPrinter& printer();
    void setPrinter(std::unique_ptr<QPrinter> printer);

    // Held while this instance runs (run-state file).
    std::unique_ptr<RunLock> runLock;
    // The last step of Terminate: the program leaves its event loops; tests
    // record the call instead.
    std::function<void()> endProgram;
    bool terminated = false;

private:
    Hooks* hooks_ = nullptr;
    Hooks noHooks_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace vantrel
