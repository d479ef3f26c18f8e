// A program's worth of context for screen and start-up tests: the identity
// strings, the engine's hooks forwarded to the screens, a display of 1280 by
// 1024 pixels, and the program's end recorded instead of leaving the process.
#pragma once

#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/identity.h"
#include "platform/twips.h"
#include "app/program.h"
#include "app/qt_hooks.h"
#include "kinematics/drives.h"
#include "model/initialize.h"
#include "screen_fixture.h"
#include "screens/home_screen.h"

namespace vantrel::test {

// A screen of another part of the program, standing in for it so that the
// home screen offers its command.
class StandInScreen : public Form {
public:
    using Form::Form;
};

struct ProgramFixture : ScreenFixture {
    QtHooks hooks{ctx};
    int programEnded = 0;

    ProgramFixture() {
        Set_Identity(m);
        ctx.setHooks(&hooks);
        ctx.endProgram = [this] { ++programEnded; };
    }
    // The screens go as the user would leave them, before the program.
    ~ProgramFixture() { ctx.forms.hideAll(); }

    // The program as it stands after start-up: every screen registered, the
    // default model, and the home screen shown.
    frm_HomeScreen& StartAtHome() {
        RegisterScreens(ctx);
        m.Unit_Label_Count = 18;
        Initialize(m, hooks, ui);
        auto& home = ctx.form<frm_HomeScreen>();
        home.Show();
        return home;
    }

    // The model calculated over its crank-angle range, as the input screen's
    // Calculate leaves it; true when the whole run was solved.
    bool CalculateCrankRun() {
        int answer = MsgAnswer::Retry;
        const bool completed = Calc_Setup(m, ui, hooks, 3, answer) == RunResult::Completed;
        hooks.SetHomeButtons(m);
        hooks.UpdateStatus(m);
        return completed;
    }

    // The size of the PDF a click on `print` writes, the user answering Yes
    // to printing the screen and OK in the printer dialog.
    qint64 PrintedPdfSize(QPushButton* print) {
        QTemporaryDir dir;
        ClickPrintTo(print, dir.filePath("screen.pdf"));
        return QFileInfo(dir.filePath("screen.pdf")).size();
    }

    void StandIn(const char* formName) {
        ctx.forms.add(formName, [this, formName] { return std::make_unique<StandInScreen>(ctx, formName); });
    }
};

// The home screen's status panel as the user reads it: the texts shown, each
// with its blanks run together.
inline QStringList VisibleStatus(frm_HomeScreen& home) {
    QStringList shown;
    for (int index = 0; index <= 8; ++index)
        if (home.lbl_Status[index]->isVisibleTo(home.pnl_Status)) shown << home.lbl_Status[index]->text().simplified();
    return shown;
}

}  // namespace vantrel::test
