// The input screen on its own, as the program sets it up: the default model,
// the screen's hooks, the animation screen it draws through, and a user who
// types into its boxes.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "platform/picture_area.h"
#include "model/initialize.h"
#include "screen_fixture.h"
#include "blank_picture.h"
#include "screens/input/frm_inputnew.h"
#include "screens/input/input_hooks.h"
#include "screens/input/qt_data_screens.h"

namespace vantrel::test {

// The screen's hooks, counting the refreshes of the home screen they ask for
// and the withdrawals of results the screens are told of.
struct CountingHooks : InputScreenHooks {
    using InputScreenHooks::InputScreenHooks;
    int statusUpdates = 0;
    int resultsDiscarded = 0;
    void UpdateStatus(const Model&) override { ++statusUpdates; }
    void ResultsDiscarded() override { ++resultsDiscarded; }
};

struct InputScreen {
    ScreenFixture f;
    CountingHooks hooks{f.ctx};
    Model& m = f.m;
    frm_Inputnew* input = nullptr;

    InputScreen() {
        f.ctx.setHooks(&hooks);
        f.ctx.screen.Timer_Interval_Ms = 10;
        Register_Input_Screens(f.ctx);
        m.Unit_Label_Count = 18;
        Initialize(m, hooks, f.ui);
        input = &f.ctx.form<frm_Inputnew>();
    }
    ~InputScreen() { f.ctx.forms.hideAll(); }

    // Shows the screen as the home screen's Input button does, without its modality.
    bool show() {
        input->Show();
        return QTest::qWaitForWindowActive(input);
    }

    // Replaces the box's text as a user does, then ends with Enter or Tab.
    static void type(QLineEdit* box, const QString& text, Qt::Key end = Qt::Key_Return) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        else QTest::keyClicks(box, text);
        QTest::keyClick(box, end);
    }
    void calculate() { Click(input->cmd_Calc); }

    bool blank() const { return Blank(*input->Picture1); }

    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const auto& shown : f.ui.messages) all.push_back(shown.text);
        return all;
    }
};

}  // namespace vantrel::test
