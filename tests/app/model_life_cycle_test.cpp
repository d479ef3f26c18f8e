// A user's model through the commands that put another linkage in its place:
// each asks first to save unsaved work, Ctrl+S never writes the other linkage
// over the file saved before, no screen
// shows results of the linkage before, a box another linkage filled
// commits nothing, both Cognates menus tick the current
// cognate, and screens left open show the model as it now is. A cognate
// edited on the animation screen, by a box or a drag, or typed on the input
// screen and calculated by Alt+C, is the user's cognate 1 with cognates of
// its own; a length refused is no edit. Every command that writes new results
// leaves no number of the results it replaced on a screen left open.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "animation/ui/frm_animate.h"
#include "blank_picture.h"
#include "dynamics/ui/frm_balance.h"
#include "dynamics/ui/frm_massprop.h"
#include "dynamics/ui/frm_matrix.h"
#include "files/model_file.h"
#include "files/motion_files.h"
#include "kinematics/drives.h"
#include "kinematics/model_change.h"
#include "model/crank_range.h"
#include "output/ui/frm_fft.h"
#include "output/ui/frm_printdata.h"
#include "output/ui/frm_printselect.h"
#include "platform/chart_area.h"
#include "platform/picture_area.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "screens/user.h"
#include "shift_drag.h"
#include "synthesis/ui/frm_cayley.h"
#include "synthesis/ui/frm_synth2a.h"
#include "synthesis/ui/frm_synth3.h"
#include "user_actions.h"

namespace vantrel {

namespace {

const char* const UnsavedQuestion =
    "The current data has not been saved.  Do you want to save it before resetting?";

// Yes to saving first, then Cancel in the Save dialog.
constexpr int YesThenCancel = -1;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ModelLifeCycleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }

    // The input screen a command opens modally: `act` runs while it is
    // shown, then Back leaves it.
    void whileInputShown(std::function<void()> act = [] {}) {
        test::Later([this, act] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            act();
            test::Click(input().cmd_Cancel);
        });
    }

    // An example chosen from the Examples menu, and Back on the input screen.
    void example(QAction* item, std::function<void()> onInput = [] {}) {
        whileInputShown(onInput);
        item->trigger();
    }

    QStringList visibleStatus() { return test::VisibleStatus(*home); }

    // Roberts' example saved as the user's own file; its bytes.
    QByteArray saveRoberts() {
        example(home->mnu_Roberts);
        f->ui.chosenFiles = {FromQt(folder.filePath("Roberts.vtr"))};
        home->mnu_Saveas->trigger();
        [&] { QVERIFY(visibleStatus().contains("Saved")); }();
        return Contents(folder.filePath("Roberts.vtr"));
    }

    // Replaces the box's text letter by letter as a user does.
    static void type(QLineEdit* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void typeAll(QWidget& screen, std::initializer_list<std::pair<const char*, const char*>> entries) {
        for (const auto& [name, text] : entries) type(screen.findChild<QLineEdit*>(name), text);
    }

    // A synthesis screen the home screen opens modally: values typed,
    // Calculate, then Back.
    template <class Screen>
    void synthesise(QAction* item, std::initializer_list<std::pair<const char*, const char*>> entries) {
        test::Later([this, entries] {
            auto& s = f->ctx.form<Screen>();
            QVERIFY(QTest::qWaitForWindowActive(&s));
            typeAll(s, entries);
            test::Click(s.cmd_Calc);
            test::Click(s.cmd_Cancel);
        });
        item->trigger();
    }

    // Grashof's example with cognate `cognate` chosen and calculated on the
    // input screen, then Animate: `edit` runs on the animation screen, whose
    // Back returns to the input screen, where `back` runs before Back there.
    void editCognateOnAnimation(int cognate, std::function<void(frm_Animate&)> edit, std::function<void()> back) {
        test::Later([=, this] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            input().mnu_Cog[cognate]->trigger();
            test::Click(input().cmd_Calc);
            QVERIFY(f->m.Calc_Done);
            test::Later([=, this] {
                frm_Animate& animate = f->ctx.form<frm_Animate>();
                QVERIFY(QTest::qWaitForWindowActive(&animate));
                edit(animate);
                test::Later([=, this] {
                    QVERIFY(QTest::qWaitForWindowActive(&input()));
                    back();
                    test::Click(input().cmd_Cancel);
                });
                test::Click(animate.cmd_Back);
            });
            test::Click(input().cmd_Animate);
        });
        home->mnu_Grashof->trigger();
    }

    // Both Cognates menus tick cognate 1 alone.
    void verifyCognateOneTicked() {
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(input().mnu_Cog[k]->isChecked(), k == 1);
            QCOMPARE(home->mnu_Cog[k]->isChecked(), k == 1);
        }
    }

    // The input screen's boxes show a cognate with this ground and these
    // other three links in any order (which of its fixed-pivot links drives
    // is the program's choice), to the boxes' thousandths.
    void verifyLinksShown(double ground, std::vector<double> links) {
        QVERIFY2(std::abs(shown(0) - ground) < 0.003, qPrintable(QString::number(shown(0))));
        std::vector<double> boxes{shown(1), shown(2), shown(3)};
        std::sort(boxes.begin(), boxes.end());
        std::sort(links.begin(), links.end());
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::abs(boxes[i] - links[i]) < 0.003,
                     qPrintable(QString("%1 shown for %2").arg(boxes[i]).arg(links[i])));
    }

    double shown(int box) { return input().txt_Linkout[box]->text().toDouble(); }

    frm_MassProp& dynamics() { return f->ctx.form<frm_MassProp>(); }
    frm_PrintData& table() { return f->ctx.form<frm_PrintData>(); }

    // Home, Dynamics: the modeless dynamics screen in front.
    void openDynamics() {
        home->cmd_Dynamics->click();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics()));
    }

    // Home, Balance, `work` on the modal balancing screen, then Next.
    void onBalanceScreen(std::function<void(frm_Balance&)> work) {
        auto& balance = f->ctx.form<frm_Balance>();
        test::Later([&balance, work] {
            if (!QTest::qWaitForWindowActive(&balance)) QTest::qFail("no balancing screen", __FILE__, __LINE__);
            else work(balance);
            if (balance.cmd_Done->isEnabled()) test::Click(balance.cmd_Done);
            if (balance.isVisible()) balance.Hide();
        });
        test::Click(home->cmd_Balance);
    }

    // Home, FFT > Calculate FFT, `function` picked (and so transformed), then Next.
    void transform(const QString& function) {
        auto& fourier = f->ctx.form<frm_FFT>();
        test::Later([&fourier, function] {
            if (!QTest::qWaitForWindowActive(&fourier)) QTest::qFail("no Fourier screen", __FILE__, __LINE__);
            else test::Pick(fourier, "cmb_Var1", function);
            if (fourier.cmd_Done->isEnabled()) test::Click(fourier.cmd_Done);
            if (fourier.isVisible()) fourier.Hide();
        });
        home->mnu_CalcFFT->trigger();
    }

    // Home, Print, `preset`, Next: the table on the output screen, left open.
    void printTable(const QString& preset) {
        auto& select = f->ctx.form<frm_PrintSelect>();
        test::Later([&select, preset] {
            test::Pick(select, "cmb_Preset", preset);
            test::Click(select, "cmd_Done");
        });
        test::Click(home->cmd_Print);
    }

    // Home, Print, Mix and Match with these four functions, a vector's
    // magnitude, Next.
    void printByHand(const QStringList& functions) {
        auto& select = f->ctx.form<frm_PrintSelect>();
        test::Later([&select, functions] {
            test::Click(select, "opt_PrintSet(1)");
            for (int k = 1; k <= functions.size(); ++k) {
                test::Pick(select, qPrintable(QString("cmb_Var%1").arg(k)), functions[k - 1]);
                // A vector's box shows "Mag" already: the user picks it from its list.
                if (functions[k - 1].contains(" CG "))
                    test::ClickEntry(select, qPrintable(QString("cmb_Com%1").arg(k)), "Mag");
                test::Click(select, qPrintable(QString("cmd_OK%1").arg(k)));
            }
            test::Click(select, "cmd_Done");
        });
        test::Click(home->cmd_Print);
    }

    // The cells of the open table, row by row.
    QStringList tableCells() {
        QStringList cells;
        const QTableWidget* grid = table().grd_Data;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) cells << (grid->item(r, c) ? grid->item(r, c)->text() : "");
        return cells;
    }

    // The matrix screen's C-vector, the right-hand side of the first position's equations.
    QStringList matrixColumn() {
        QStringList texts;
        for (int k = 1; k <= 9; ++k) texts << f->ctx.form<frm_Matrix>().lbl_B[k]->text();
        return texts;
    }

    // The commands that write results, and what the matrix screen then shows.
    enum Command { Calculate, Solve, FailedSolve, Balance, CounterweightEdit, Transform };
    enum Matrix { NewSolution, Cleared, Kept };

    // Link 2 typed as 7 without Enter, then Escape, which commits the edit
    // as a click on Back does; the edit is not saved.
    void editAndLeaveByEscape() {
        example(home->mnu_Grashof, [this] {
            type(input().txt_Linkout[1], "7");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Escape);
        });
        QCOMPARE(f->m.L2, 7.0f);
        QVERIFY(!input().isVisible());
        f->ui.answers = {MsgAnswer::No};
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    // Grashof's example with Link 2 typed as 7, Enter and Calculate: the
    // user's own linkage, calculated and not saved. Every road to another
    // linkage first asks whether to save it: Yes saves it (the file holds
    // Link 2 = 7), No does not; either way the other linkage comes in. Yes
    // and then Cancel in the Save dialog stops the command: the user's
    // linkage stays, and no screen of the command opens.
    void everyRoadToAnotherLinkageAsksFirst_data() {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("answer");
        const char* const roads[] = {"Watts", "Synthesis Test Linkage", "three positions", "two positions"};
        for (int road = 0; road < 4; ++road)
            for (const auto& [answer, name] : {std::pair{MsgAnswer::Yes, "Yes"}, std::pair{MsgAnswer::No, "No"},
                                               std::pair{YesThenCancel, "Yes, then Cancel"}})
                QTest::addRow("%s, %s", roads[road], name) << road << answer;
    }
    void everyRoadToAnotherLinkageAsksFirst() {
        QFETCH(int, road);
        QFETCH(int, answer);
        example(home->mnu_Grashof, [this] {
            type(input().txt_Linkout[1], "7");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Return);
            test::Click(input().cmd_Calc);
        });
        QCOMPARE(f->m.L2, 7.0f);
        QVERIFY(visibleStatus().contains("Calculated") && !visibleStatus().contains("Saved"));

        const QString saved = folder.filePath(QString("road%1_%2.vtr").arg(road).arg(answer));
        const bool cancelled = answer == YesThenCancel;
        f->ui.messages.clear();
        f->ui.answers = {cancelled ? MsgAnswer::Yes : answer};
        if (answer == MsgAnswer::Yes) f->ui.chosenFiles = {FromQt(saved)};
        if (cancelled) f->ui.chosenFiles = {std::nullopt};
        switch (road) {
        case 0:
            if (cancelled) home->mnu_Watts->trigger();
            else example(home->mnu_Watts);
            break;
        case 1:
            if (!cancelled) test::Later([this] { test::Click(f->ctx.form<frm_Synth3>().cmd_Cancel); });
            home->mnu_Syntest->trigger();
            break;
        case 2:
            synthesise<frm_Synth3>(home->mnu_Unspec, {{"txt_P21x", "43.8"}, {"txt_P21y", "-9.13"},
                                                      {"txt_P31x", "58.38"}, {"txt_P31y", "-19.04"},
                                                      {"txt_Alpha2", "-23.15"}, {"txt_Alpha3", "-36.07"},
                                                      {"txt_Beta2", "25"}, {"txt_Beta3", "50"},
                                                      {"txt_Gamma2", "-19.1"}, {"txt_Gamma3", "-22.82"}});
            break;
        case 3:
            synthesise<frm_Synth2A>(home->mnu_Twopos1, {{"txt_P21x", "-2"}, {"txt_P21y", "0"},
                                                        {"txt_Alpha2", "90"}, {"txt_Theta", "0"},
                                                        {"txt_Beta2", "90"}, {"txt_Phi", "90"},
                                                        {"txt_Sigma", "-30"}, {"txt_Gamma2", "60"},
                                                        {"txt_Xi", "90"}});
            break;
        }
        QVERIFY(!f->ui.messages.empty());
        QCOMPARE(f->ui.messages.front().text, std::string(UnsavedQuestion));
        QCOMPARE(QFile::exists(saved), answer == MsgAnswer::Yes);
        if (cancelled) {
            QCOMPARE(f->m.L2, 7.0f);
            QVERIFY(f->m.Calc_Done && Unsaved_Work(f->m));
            QVERIFY(!input().isVisible() && !f->ctx.form<frm_Synth3>().isVisible());
            return;
        }
        QVERIFY(f->m.L2 != 7.0f);
        if (answer != MsgAnswer::Yes) return;
        auto file = std::make_unique<Model>(f->m);
        Hooks none;
        test::ScriptedUi quiet;
        QVERIFY(Readfile(*file, FromQt(saved), quiet, none).read);
        QCOMPARE(file->L2, 7.0f);
    }

    // A cognate keeps the user's linkage as cognate 1: it asks nothing.
    void aCognateAsksNothing() {
        example(home->mnu_Grashof, [this] { test::Click(input().cmd_Calc); });
        f->ui.messages.clear();
        example(home->mnu_Cog[2]);
        QCOMPARE(f->m.Current_Cognate, 2);
        for (const auto& message : f->ui.messages) QVERIFY(message.text != UnsavedQuestion);
    }

    // After each command Ctrl+S asks for a name where there is work to save
    // (results, or a cognate: the user's linkage uncalculated), and is not on
    // offer where there is none; the file saved before stays as it was.
    void ctrlSNeverWritesAnotherLinkageOverTheSavedFile_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Grashof Test Linkage") << 0 << true << true;
        QTest::newRow("Synthesis Test Linkage") << 1 << false << false;
        QTest::newRow("Cognate 2") << 2 << false << true;
    }
    void ctrlSNeverWritesAnotherLinkageOverTheSavedFile() {
        QFETCH(int, command);
        QFETCH(bool, calculated);
        QFETCH(bool, offered);
        const QByteArray saved = saveRoberts();
        QVERIFY(!saved.isEmpty());
        switch (command) {
        case 0: example(home->mnu_Grashof); break;
        case 1:
            test::Later([this] {
                auto& synth = f->ctx.form<frm_Synth3>();
                QVERIFY(QTest::qWaitForWindowActive(&synth));
                test::Click(synth.cmd_Cancel);
            });
            home->mnu_Syntest->trigger();
            break;
        case 2: example(home->mnu_Cog[2]); break;
        }
        QVERIFY(!visibleStatus().contains("Saved"));
        QCOMPARE(f->m.Calc_Done, calculated);
        QCOMPARE(home->mnu_Save->isEnabled(), offered);

        f->ui.dialogs.clear();
        f->ui.chosenFiles = {std::nullopt};
        QVERIFY(QTest::qWaitForWindowActive(home));
        QTest::keyClick(home, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f->ui.dialogs.size(), size_t(offered ? 1 : 0));
        QCOMPARE(Contents(folder.filePath("Roberts.vtr")), saved);
    }

    // The test linkage after Roberts': nothing calculated to print or plot.
    void theSynthesisTestLinkageShowsNoResultOfTheLinkageBefore() {
        example(home->mnu_Roberts);
        QVERIFY(visibleStatus().contains("Calculated"));
        test::Later([this] { test::Click(f->ctx.form<frm_Synth3>().cmd_Cancel); });
        f->ui.answers = {MsgAnswer::No};  // Roberts' example is not saved first
        home->mnu_Syntest->trigger();
        QVERIFY(!f->m.Calc_Done);
        QVERIFY(!visibleStatus().contains("Calculated"));
        QVERIFY(!home->cmd_Print->isEnabled());
        QVERIFY(!home->cmd_Plot->isEnabled());
        QVERIFY(!home->cmd_Animate->isEnabled());
    }

    // Grashof's example, then cognate 2 chosen on the input screen, on its own
    // Cognates menu or on the Cayley diagram: either way the picture of the
    // linkage before is gone, Step, Animate and Next are greyed, and Reset
    // draws nothing, until Calculate.
    void aCognateChosenOnTheInputScreenShowsNoResultOfTheLinkageBefore_data() {
        QTest::addColumn<bool>("onTheDiagram");
        QTest::newRow("Cognates menu") << false;
        QTest::newRow("Cayley diagram") << true;
    }
    void aCognateChosenOnTheInputScreenShowsNoResultOfTheLinkageBefore() {
        QFETCH(bool, onTheDiagram);
        example(home->mnu_Grashof, [this, onTheDiagram] {
            QVERIFY(!test::Blank(*input().Picture1));
            QVERIFY(input().cmd_Animate->isEnabled());
            if (onTheDiagram) {
                auto& cayley = f->ctx.form<frm_Cayley>();
                test::Later([&cayley] {
                    QVERIFY(QTest::qWaitForWindowActive(&cayley));
                    test::Click(cayley.opt_Cognate[1]);
                    test::Click(cayley.cmd_Back);
                });
                input().mnu_Cayley->trigger();
                QVERIFY(QTest::qWaitForWindowActive(&input()));
            } else {
                input().mnu_Cog[2]->trigger();
            }
            QCOMPARE(f->m.Current_Cognate, 2);
            QVERIFY(!visibleStatus().contains("Calculated"));
            QVERIFY(test::Blank(*input().Picture1));
            QVERIFY(!input().cmd_Step->isEnabled());
            QVERIFY(!input().cmd_Animate->isEnabled());
            QVERIFY(!input().cmd_Done->isEnabled());
            test::Click(input().cmd_Reset);
            QVERIFY(test::Blank(*input().Picture1));
        });
    }

    // Roberts' example saved, then Max Theta typed as 400 and Enter on the
    // input or the animation screen: the same edit changes the model the same
    // way on both. The run and the synthesis result are withdrawn, and the
    // model is no longer the one saved.
    void anInitialConditionEditIsTheSameOnBothScreens_data() {
        QTest::addColumn<bool>("onAnimation");
        QTest::newRow("input screen") << false;
        QTest::newRow("animation screen") << true;
    }
    void anInitialConditionEditIsTheSameOnBothScreens() {
        QFETCH(bool, onAnimation);
        saveRoberts();
        f->m.Synth_Done = true;  // as a synthesised linkage leaves it
        auto edit = [this](QWidget& screen, QLineEdit* maxTheta) {
            QVERIFY(QTest::qWaitForWindowActive(&screen));
            type(maxTheta, "400");
            QTest::keyClick(maxTheta, Qt::Key_Return);
            QVERIFY(!f->m.Calc_Done);
            QVERIFY(!f->m.Saved);
            QVERIFY(!f->m.Synth_Done);
            QVERIFY(!visibleStatus().contains("Calculated"));
        };
        if (onAnimation) {
            test::Later([this, edit] {
                frm_Animate& animate = f->ctx.form<frm_Animate>();
                edit(animate, animate.txt_initial[1]);
                whileInputShown();
                test::Click(animate.cmd_Back);
            });
            test::Click(home->cmd_Animate);
        } else {
            whileInputShown([this, edit] { edit(input(), input().txt_initial[1]); });
            test::Click(home->cmd_Input);
        }
        QVERIFY(!f->m.Calc_Done && !f->m.Saved && !f->m.Synth_Done);
    }

    // Grashof's example with Link 2 typed as 5 and Enter: cognate 1 is the
    // edited linkage. A cognate's link beside the crank is L2 * Rpa / L3
    // (similar triangles of the Cayley diagram): 5 * 14.420 / 16 = 4.506.
    void aCommittedLinkIsCognateOneWithCognatesOfItsOwn() {
        example(home->mnu_Grashof, [this] {
            type(input().txt_Linkout[1], "5");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Return);
            QCOMPARE(f->m.L2, 5.0f);
            QCOMPARE(f->m.Cognate[1][2], 5.0f);
            const float beside = 5.0f * f->m.Rpa / f->m.L3;
            QVERIFY(std::abs(beside - 4.506f) < 0.001f);
            bool found = false;
            for (int row = 2; row <= 3; ++row)
                for (int col = 1; col <= 4; ++col) found |= std::abs(f->m.Cognate[row][col] - beside) < 0.001f;
            QVERIFY(found);

            input().mnu_Cog[1]->trigger();
            QCOMPARE(input().txt_Linkout[1]->text().toDouble(), 5.0);
            QCOMPARE(f->m.L2, 5.0f);
        });
    }

    // The linkage a box edit on the animation screen leaves is cognate 1 on
    // both menus, Cognate 1 gives it back, and Cognate 2 is its own, by
    // Roberts' similar triangles: ground L1 Rpa / L3, links Rpa, L2 Rpa / L3
    // and L4 Rpa / L3. Grashof's cognate 2 (16.2225, 10.815, 5.4075, 14.42,
    // Rpa 3.3549) with Link 2 = 9 gives 10.065 and 3.355, 5.584, 8.946; its
    // cognate 3 (10.0648, 3.3549, 6.7099, 8.9465, Rpa 10.815) with Link 2 =
    // 3.5 gives 16.2225 and 10.815, 5.641, 14.419.
    void aCognateEditedOnTheAnimationScreenIsCognateOne_data() {
        QTest::addColumn<int>("cognate");
        QTest::addColumn<QString>("link2");
        QTest::addColumn<double>("ground");
        QTest::addColumn<std::vector<double>>("links");
        QTest::newRow("Cognate 2, Link 2 = 9") << 2 << "9" << 10.065 << std::vector<double>{3.355, 5.584, 8.946};
        QTest::newRow("Cognate 3, Link 2 = 3.5") << 3 << "3.5" << 16.2225 << std::vector<double>{10.815, 5.641, 14.419};
    }
    void aCognateEditedOnTheAnimationScreenIsCognateOne() {
        QFETCH(int, cognate);
        QFETCH(QString, link2);
        QFETCH(double, ground);
        QFETCH(std::vector<double>, links);
        editCognateOnAnimation(
            cognate,
            [&](frm_Animate& animate) {
                type(animate.txt_Linkout[1], qPrintable(link2));
                QTest::keyClick(animate.txt_Linkout[1], Qt::Key_Tab);
                QVERIFY(!f->m.Calc_Done);
                QVERIFY(animate.cmd_Recalc->isEnabled());
            },
            [&] {
                verifyCognateOneTicked();
                // The Cayley diagram is drawn from the edited linkage.
                QCOMPARE(f->m.Cognate_Pts[1][2], link2.toFloat());
                input().mnu_Cog[2]->trigger();
                verifyLinksShown(ground, links);
                input().mnu_Cog[1]->trigger();
                QCOMPARE(input().txt_Linkout[1]->text().toDouble(), link2.toDouble());
            });
        QVERIFY(!input().isVisible());
    }

    // Grashof's cognate 3 (10.065, 3.355, 6.710, 8.946) with its ground
    // pivot O4 dragged to the corner of the picture farthest from O2: a
    // ground longer than the other three links together, which the
    // recalculation refuses. The dragged linkage is cognate 1 all the same,
    // and Cognate 2 is its own, by the same triangles from the lengths the
    // animation screen's boxes show after the drag.
    void aCognateDraggedOnTheAnimationScreenIsCognateOne() {
        float L[5] = {};  // the boxes: L1, L2, L3, L4, Rpa
        editCognateOnAnimation(
            3,
            [&](frm_Animate& animate) {
                test::Click(animate.opt_Shift_Drag[3]);
                const QPoint o2 = test::PixelOf(animate, 0, 0);
                const int w = animate.Picture1->width() - 1, h = animate.Picture1->height() - 1;
                QPoint corner;
                for (const QPoint c : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)}) {
                    const QPoint to = c - o2, best = corner - o2;
                    if (QPoint::dotProduct(to, to) > QPoint::dotProduct(best, best)) corner = c;
                }
                test::ShiftDrag(animate, corner);
                for (int k = 0; k <= 4; ++k) L[k] = animate.txt_Linkout[k]->text().toFloat();
                QVERIFY2(L[0] > L[1] + L[2] + L[3], "the corner is too near to open the linkage");
                QVERIFY(QString::fromStdString(f->ui.lastText()).contains("cannot reach to close"));
                QVERIFY(!f->m.Calc_Done);
            },
            [&] {
                verifyCognateOneTicked();
                input().mnu_Cog[2]->trigger();
                const double k = L[4] / L[2];
                verifyLinksShown(L[0] * k, {L[4], L[1] * k, L[3] * k});
                input().mnu_Cog[1]->trigger();
                for (int box = 0; box <= 3; ++box) QCOMPARE(input().txt_Linkout[box]->text().toFloat(), L[box]);
            });
        QVERIFY(!input().isVisible());
    }

    // Grashof's cognate 2 with 9 typed for Link 2 and Calculate pressed by
    // its access key, the focus still in the box: the edit is committed
    // first, so the linkage calculated is the user's cognate 1 and Cognate 1
    // gives it back; its results stay when the focus moves on.
    void calculateByItsAccessKeyCommitsTheEditFirst() {
        example(home->mnu_Grashof, [this] {
            input().mnu_Cog[2]->trigger();
            type(input().txt_Linkout[1], "9");
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_C, Qt::AltModifier);
            QTRY_VERIFY(f->m.Calc_Done);
            QCOMPARE(f->m.L2, 9.0f);
            verifyCognateOneTicked();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(f->m.Calc_Done);
            input().mnu_Cog[1]->trigger();
            QCOMPARE(input().txt_Linkout[1]->text().toDouble(), 9.0);
        });
    }

    // A length the animation screen refuses ("x" for Link 2) is no edit:
    // cognate 2 stays current with its results, and Cognate 1 gives back
    // the example's own Link 2 of 6.
    void aLengthRefusedOnTheAnimationScreenChangesNothing() {
        editCognateOnAnimation(
            2,
            [&](frm_Animate& animate) {
                type(animate.txt_Linkout[1], "x");
                QTest::keyClick(animate.txt_Linkout[1], Qt::Key_Tab);
                QVERIFY(QString::fromStdString(f->ui.lastText()).contains("Link 2 (Crank)"));
                QVERIFY(f->m.Calc_Done);
                QCOMPARE(f->m.Current_Cognate, 2);
                QVERIFY(!animate.cmd_Recalc->isEnabled());
            },
            [&] {
                QVERIFY(input().mnu_Cog[2]->isChecked() && home->mnu_Cog[2]->isChecked());
                input().mnu_Cog[1]->trigger();
                QCOMPARE(input().txt_Linkout[1]->text().toDouble(), 6.0);
            });
        QVERIFY(!input().isVisible());
    }

    // In Roberts' example, filled into the box the edit was typed in, a Tab
    // through the box commits nothing.
    void aBoxAnExampleFilledCommitsNothing() {
        editAndLeaveByEscape();
        const int design = f->m.Design_No;
        f->ui.answers = {MsgAnswer::No};  // the example before is not saved
        example(home->mnu_Roberts, [this] {
            const float robertsL2 = f->m.L2;
            input().txt_Linkout[1]->setFocus();
            QTest::keyClick(input().txt_Linkout[1], Qt::Key_Tab);
            QCOMPARE(f->m.L2, robertsL2);
            QVERIFY(f->m.Calc_Done);
            QVERIFY(input().cmd_Animate->isEnabled());
            QVERIFY(input().cmd_Done->isEnabled());
            QVERIFY(!f->m.Design_Changed);
        });
        QCOMPARE(f->m.Design_No, design);
    }

    // Cognate 2 of Grashof's example calculated from the box the edit was
    // typed in: it stays cognate 2 of the example's own table.
    void aBoxACognateFilledCommitsNothing() {
        editAndLeaveByEscape();
        f->ui.answers = {MsgAnswer::No};  // the example before is not saved
        example(home->mnu_Grashof);
        example(home->mnu_Cog[2], [this] {
            input().txt_Linkout[1]->setFocus();
            test::Click(input().cmd_Calc);
        });
        QCOMPARE(f->m.Current_Cognate, 2);
        QVERIFY(visibleStatus().contains("Cognate 2"));
        const float example[] = {18, 6, 16, 12};
        for (int col = 1; col <= 4; ++col) QCOMPARE(f->m.Cognate[1][col], example[col - 1]);
    }

    // The input screen's Cognate 2 then Calculate, and the home screen's
    // Cognate 1: both menus tick the cognate in the model.
    void bothCognateMenusTickTheCurrentCognate() {
        example(home->mnu_Grashof, [this] {
            input().mnu_Cog[2]->trigger();
            test::Click(input().cmd_Calc);
        });
        QCOMPARE(f->m.Current_Cognate, 2);
        QVERIFY(home->mnu_Cog[2]->isChecked() && !home->mnu_Cog[1]->isChecked());

        example(home->mnu_Cog[1]);
        QCOMPARE(f->m.Current_Cognate, 1);
        QVERIFY(input().mnu_Cog[1]->isChecked() && !input().mnu_Cog[2]->isChecked());
    }

    // Grashof's example shows the crank angle of the position drawn in its
    // Theta box. Another linkage, or a length typed, withdraws the run: the
    // box shows where the range now starts, no angle of the run withdrawn,
    // whichever road withdrew it, until the next Calculate shows the new
    // run's.
    void theThetaBoxShowsNoAngleOfARunWithdrawn_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("Home > Cognates") << "home";
        QTest::newRow("the input screen's Cognates") << "input";
        QTest::newRow("a length typed") << "typed";
    }
    void theThetaBoxShowsNoAngleOfARunWithdrawn() {
        QFETCH(QString, road);
        QLineEdit* theta = input().txt_Thetazero;
        QString shown;
        const auto noAngleUntilCalculated = [this, theta, &shown] {
            QVERIFY(theta->text() != shown);
            QVERIFY(f->m.Omega2_Input > 0);
            QVERIFY2(std::abs(theta->text().toDouble() - f->m.Min_Theta_Deg) <= 0.05, qPrintable(theta->text()));
            f->ui.answers.assign(80, MsgAnswer::Ignore);  // a position the cognate cannot reach
            test::Click(input().cmd_Calc);
            QVERIFY(f->m.Calc_Done);
            // Position 1, where the run is left, to the box's one decimal.
            QVERIFY2(std::abs(theta->text().toDouble() - f->m.Theta[1][0]) <= 0.05, qPrintable(theta->text()));
        };
        example(home->mnu_Grashof, [&] {
            // Stepped on from the range's start.
            test::Click(input().cmd_Step);
            shown = theta->text();
            QVERIFY2(std::abs(shown.toDouble() - f->m.Min_Theta_Deg) > 1, qPrintable(shown));
            if (road == "input") {
                input().mnu_Cog[2]->trigger();
            } else if (road == "typed") {
                QLineEdit* crank = input().txt_Linkout[1];
                QTest::mouseClick(crank, Qt::LeftButton);
                QTest::keyClick(crank, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(crank, "6.5");
                QTest::keyClick(crank, Qt::Key_Tab);
                QCOMPARE(f->m.L2, 6.5f);
            }
            if (road != "home") noAngleUntilCalculated();
        });
        if (road != "home") return;
        whileInputShown(noAngleUntilCalculated);
        home->mnu_Cog[2]->trigger();
    }

    // Grashof's example solved on the dynamics screen, then link 4's torque
    // imported from a file of 37 x 50 lb-in, solved again and saved, then
    // given back: each change of the torque withdraws the solve and
    // balancing built on the torque before, and the untick is unsaved.
    void aTorqueImportOrUntickWithdrawsTheSolveBefore() {
        example(home->mnu_Grashof);
        home->cmd_Dynamics->click();
        auto& dynamics = f->ctx.form<frm_MassProp>();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        test::Click(dynamics.cmd_Solve);
        QVERIFY(visibleStatus().contains("Dynamics"));
        QVERIFY(home->cmd_Balance->isEnabled());

        QFile torque(folder.filePath("fifty.trq"));
        QVERIFY(torque.open(QIODevice::WriteOnly));
        torque.write(QByteArray::number(f->m.N_Steps) + "\r\n" + QByteArray("50\r\n").repeated(f->m.N_Steps + 1));
        torque.close();
        QCOMPARE(f->m.N_Steps, 36);
        f->ui.chosenFiles = {FromQt(torque.fileName())};
        dynamics.chk_Torque->click();
        QVERIFY(f->m.Torque_Imported);
        QVERIFY(!visibleStatus().contains("Dynamics"));
        QVERIFY(visibleStatus().contains("Calculated"));
        QVERIFY(!home->cmd_Balance->isEnabled());
        QVERIFY(!home->mnu_Export_Torque->isEnabled());
        QVERIFY(!dynamics.cmd_Done->isEnabled());

        test::Click(dynamics.cmd_Solve);
        f->ui.chosenFiles = {FromQt(folder.filePath("torque.vtr"))};
        home->mnu_Saveas->trigger();
        QVERIFY(visibleStatus().contains("Saved"));
        dynamics.chk_Torque->click();
        QVERIFY(!f->m.Torque_Imported);
        QVERIFY(!visibleStatus().contains("Saved"));
        QVERIFY(!visibleStatus().contains("Dynamics"));
        QVERIFY(!home->cmd_Balance->isEnabled());
    }

    // The steps of the report: Grashof's example solved, its driving torque
    // exported, imported as link 4's and saved with the model; then the file
    // opened and calculated over its own 37 positions. The torque stays,
    // ticked, and Solve applies each exported value at its position: with no
    // other load on link 4, its torque is -I4 alpha4 plus the value there.
    void aTorqueSavedWithTheModelAppliesAfterOpenAndCalculate() {
        example(home->mnu_Grashof);
        home->cmd_Dynamics->click();
        auto& dynamics = f->ctx.form<frm_MassProp>();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        test::Click(dynamics.cmd_Solve);
        const QString exported = folder.filePath("driving.trq");
        f->ui.chosenFiles = {FromQt(exported)};
        home->mnu_Export_Torque->trigger();
        f->ui.chosenFiles = {FromQt(exported)};
        dynamics.chk_Torque->click();
        QVERIFY(f->m.Torque_Imported);
        f->ui.chosenFiles = {FromQt(folder.filePath("torque.vtr"))};
        home->mnu_Saveas->trigger();

        f->ui.messages.clear();
        f->ui.chosenFiles = {FromQt(folder.filePath("torque.vtr"))};
        whileInputShown([this] { test::Click(input().cmd_Calc); });
        home->mnu_Open->trigger();
        QVERIFY(f->m.Calc_Done);
        QCOMPARE(f->m.N_Steps, 36);
        for (const auto& shown : f->ui.messages) QVERIFY2(shown.text.find("withdrawn") == std::string::npos, shown.text.c_str());
        QVERIFY(f->m.Torque_Imported);

        QVERIFY(dynamics.chk_Torque->isChecked());
        test::Click(dynamics.cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        const QStringList rows = QString::fromLatin1(Contents(exported)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 38);
        QCOMPARE(rows[0].toInt(), 36);
        for (int i = 0; i <= 36; ++i) {
            const double expected = -double(f->m.Inertia[4]) * f->m.Alpha[i][2] + rows[i + 1].toDouble();
            QVERIFY2(std::abs(f->m.Torque[i][2] - expected) <= 1e-4 * (1 + std::abs(expected)),
                     qPrintable(QString("position %1: %2, not %3").arg(i).arg(f->m.Torque[i][2]).arg(expected)));
        }
    }

    // Grashof's example (37 positions) with 100 lb-in imported for link 4,
    // the dynamics screen left open; then the link 4 drive of the example run
    // over 73 positions imported and calculated. The tick goes as the drive
    // comes in, and the user is told over a screen that shows it gone; Solve
    // then applies no torque to link 4 at any position: with no load on it,
    // link 4 is turned by its own inertia alone, -I4 alpha4.
    void aDriveOfAnotherRunUnticksTheImportedTorqueAtOnce() {
        example(home->mnu_Grashof);
        home->cmd_Dynamics->click();
        auto& dynamics = f->ctx.form<frm_MassProp>();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        QFile torque(folder.filePath("hundred.trq"));
        QVERIFY(torque.open(QIODevice::WriteOnly));
        torque.write("36\r\n" + QByteArray("100\r\n").repeated(37));
        torque.close();
        f->ui.chosenFiles = {FromQt(torque.fileName())};
        dynamics.chk_Torque->click();
        QVERIFY(f->m.Torque_Imported && dynamics.chk_Torque->isChecked());

        auto run = std::make_unique<Model>(f->m);
        Read_Crank_Inputs(*run, {"0", "360", "5", "10"});
        int answer = 0;
        test::ScriptedUi quiet;
        QCOMPARE(int(Crankangle(*run, quiet, answer)), int(RunResult::Completed));
        const std::string drive = FromQt(folder.filePath("link4.out"));
        QVERIFY(Export_Link4_to_File(*run, drive, quiet));

        bool tickShown = true, torqueBoxInUse = false;
        QString notice;
        f->ui.whileShown = [&](const test::ShownMessage& message) {
            if (message.text.find("has been withdrawn") == std::string::npos) return;
            notice = ToQt(message.text);
            tickShown = dynamics.chk_Torque->isChecked();
            torqueBoxInUse = dynamics.txt_Torque[4]->isEnabled();
        };
        f->ui.answers = {MsgAnswer::No};
        f->ui.chosenFiles = {drive};
        whileInputShown([this] { test::Click(input().cmd_Calc); });
        home->mnu_Link_Data_Import->trigger();
        f->ui.whileShown = nullptr;
        QVERIFY(notice.contains("has 37 values"));
        QVERIFY(notice.contains("73 positions"));
        QVERIFY(!tickShown);
        QVERIFY(torqueBoxInUse);
        QVERIFY(!f->m.Torque_Imported);
        QCOMPARE(f->m.N_Steps, 72);
        QVERIFY(f->m.Calc_Done);

        home->cmd_Dynamics->click();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        QVERIFY(!dynamics.chk_Torque->isChecked());
        test::Click(dynamics.cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        for (int i = 0; i <= f->m.N_Steps; ++i) {
            const float inertial = -f->m.Inertia[4] * f->m.Alpha[i][2];
            QVERIFY2(std::abs(f->m.Torque[i][2] - inertial) <= 1e-4f * (1 + std::abs(inertial)),
                     qPrintable(QString("position %1").arg(i)));
        }
    }

    // Grashof's example with every result there is, each screen that shows
    // results left open: the dynamics solved with the matrix shown, balanced,
    // the spectrum of Omega3 taken, and a table of the row's preset. Then a
    // command that writes results. The table keeps no number of the results
    // the command replaced (the old forces after a new Solve, the old
    // balanced shaking force after a counterweight edit), and keeps a table
    // of results it did not replace. The matrix shows the equations of the
    // new Solve's first position, even of one that failed further on; it
    // clears when the run goes, and stays while its solution stands.
    void everyCommandThatWritesResultsReachesTheScreensLeftOpen_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("tableCleared");
        QTest::addColumn<int>("matrix");
        const QString run = "Theta magnitudes for all links";
        const QString forces = "Force of Link 1 on 2  -  X, Y, Mag, Ang Coordinates";
        const QString balanced = "Shaking Force - Balanced   -  X, Y, Mag, Ang Coordinates";
        const QString spectrum = "Current FFT - Real, Imag, Mag, Phase";
        QTest::newRow("Calculate, a table of the run") << int(Calculate) << run << true << int(Cleared);
        QTest::newRow("Solve, a table of forces") << int(Solve) << forces << true << int(NewSolution);
        QTest::newRow("Solve, a table of the run") << int(Solve) << run << false << int(NewSolution);
        QTest::newRow("failed Solve, a table of forces") << int(FailedSolve) << forces << true << int(NewSolution);
        QTest::newRow("Balance, a table of the balanced force") << int(Balance) << balanced << true << int(Kept);
        QTest::newRow("Balance, a table of forces") << int(Balance) << forces << false << int(Kept);
        QTest::newRow("counterweight edit, a table of the balanced force")
            << int(CounterweightEdit) << balanced << true << int(Kept);
        QTest::newRow("FFT, a table of the spectrum") << int(Transform) << spectrum << true << int(Kept);
        QTest::newRow("FFT, a table of the balanced force") << int(Transform) << balanced << false << int(Kept);
    }
    void everyCommandThatWritesResultsReachesTheScreensLeftOpen() {
        QFETCH(int, command);
        QFETCH(QString, preset);
        QFETCH(bool, tableCleared);
        QFETCH(int, matrix);
        example(home->mnu_Grashof);
        openDynamics();
        test::Click(dynamics().cmd_Solve);
        // Each window left open is on the screen before the user goes on: a
        // window manager that focuses a window it maps does so by then.
        test::Click(dynamics().cmd_Matrix);
        QVERIFY(QTest::qWaitForWindowExposed(&f->ctx.form<frm_Matrix>()));
        onBalanceScreen([](frm_Balance& balance) { test::Click(balance.cmd_Calc); });
        transform("Omega3");
        QVERIFY(f->m.Dynamics_Done && f->m.Balance_Done && f->m.FFT_Done);
        printTable(preset);
        QVERIFY(QTest::qWaitForWindowExposed(&table()));
        const QStringList cellsBefore = tableCells();
        QVERIFY(cellsBefore.size() > 20);
        const QStringList matrixBefore = matrixColumn();
        QVERIFY(!matrixBefore.join("").isEmpty());

        switch (command) {
        case Calculate:
            whileInputShown([this] { test::Click(input().cmd_Calc); });
            test::Click(home->cmd_Input);
            QVERIFY(f->m.Calc_Done);
            break;
        case Solve:
            openDynamics();
            type(dynamics().txt_Mass[2], "0.3");
            test::Click(dynamics().cmd_Solve);
            QVERIFY(f->m.Dynamics_Done);
            break;
        case FailedSolve:
            openDynamics();
            type(dynamics().txt_Mass[3], "3e38");
            test::Click(dynamics().cmd_Solve);
            QVERIFY(!f->m.Dynamics_Done);
            QVERIFY(!dynamics().cmd_Done->isEnabled());
            break;
        case Balance:
            onBalanceScreen([](frm_Balance& balance) {
                test::Click(balance.cmd_Calc);
                QVERIFY(balance.pct_Pict1->isVisible() && balance.grf_Plot[0]->isVisible());
            });
            QVERIFY(f->m.Balance_Done);
            break;
        case CounterweightEdit:
            onBalanceScreen([](frm_Balance& balance) {
                type(balance.txt_MRproduct[2], "0.05");
                QTest::keyClick(balance.txt_MRproduct[2], Qt::Key_Tab);
                QVERIFY(balance.pct_Pict1->isVisible() && balance.grf_Plot[0]->isVisible());
            });
            QVERIFY(f->m.Balance_Done);
            QVERIFY(visibleStatus().contains("Balanced"));
            break;
        case Transform:
            transform("Omega4");
            QVERIFY(f->m.FFT_Done);
            break;
        }

        QVERIFY(table().isVisible());
        if (tableCleared) QCOMPARE(table().grd_Data->rowCount(), 0);
        else QCOMPARE(tableCells(), cellsBefore);
        const QStringList matrixAfter = matrixColumn();
        switch (matrix) {
        case NewSolution:
            QVERIFY(!matrixAfter.join("").isEmpty());
            QVERIFY(matrixAfter != matrixBefore);
            break;
        case Cleared: QVERIFY(matrixAfter.join("").isEmpty()); break;
        case Kept: QCOMPARE(matrixAfter, matrixBefore); break;
        }
    }

    // Grashof's example solved, and a table of link 2's centre of gravity by
    // Mix and Match, beside the crank's angle and speed: at 10 rad/s and no
    // crank acceleration, 3.36 from the pivot, it runs at 10 x 3.36 and
    // accelerates at 10^2 x 3.36 everywhere. The centre moved to 5 and solved
    // again, the open table keeps neither number; asked again, it shows 50
    // and 500.
    void anOpenTableOfACentreOfGravityKeepsNoneOfTheSolveBefore() {
        example(home->mnu_Grashof);
        openDynamics();
        QCOMPARE(dynamics().txt_DistCG[2]->text(), QString("3.360"));
        test::Click(dynamics().cmd_Solve);
        printByHand({"Veloc CG 2", "Accel CG 2", "Theta2", "Omega2"});
        QVERIFY(QTest::qWaitForWindowExposed(&table()));
        QVERIFY(tableCells().contains("33.600") && tableCells().contains("336.000"));

        openDynamics();
        type(dynamics().txt_DistCG[2], "5");
        test::Click(dynamics().cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        QVERIFY(table().isVisible());
        QVERIFY(!tableCells().contains("33.600") && !tableCells().contains("336.000"));

        printByHand({"Veloc CG 2", "Accel CG 2", "Theta2", "Omega2"});
        QVERIFY(tableCells().contains("50.000") && tableCells().contains("500.000"));
        QVERIFY(!tableCells().contains("33.600") && !tableCells().contains("336.000"));
    }

    // The dynamics screen and a table left open: their headers name the file
    // a Save as wrote, then the file File > Open read, then the user and
    // design number the user screen's Next took.
    void theHeadersOfScreensLeftOpenFollowTheModel() {
        example(home->mnu_Grashof);
        openDynamics();
        printTable("Theta magnitudes for all links");
        QVERIFY(QTest::qWaitForWindowExposed(&table()));
        const auto headersSay = [this](const QString& text) {
            return dynamics().lbl_Header->text().contains(text) && table().lbl_Header->text().contains(text);
        };
        f->ui.chosenFiles = {FromQt(folder.filePath("First.vtr"))};
        home->mnu_Saveas->trigger();
        QVERIFY(headersSay("File: First"));

        QVERIFY(QFile::copy(folder.filePath("First.vtr"), folder.filePath("Second.vtr")));
        f->ui.chosenFiles = {FromQt(folder.filePath("Second.vtr"))};
        whileInputShown();
        home->mnu_Open->trigger();
        QCOMPARE(f->m.Model_Name, std::string("Second"));
        QVERIFY(dynamics().isVisible() && table().isVisible());
        QVERIFY(headersSay("File: Second"));

        home->mnu_ChangeUser->trigger();
        auto& user = f->ctx.form<frm_User>();
        QVERIFY(QTest::qWaitForWindowActive(&user));
        typeAll(user, {{"txt_UserName", "Lab 3"}, {"txt_DesignNo", "7"}});
        test::Click(user, "cmd_Done");
        QVERIFY(headersSay("Lab 3"));
        QVERIFY(headersSay("Design No. 7"));
    }

    // Units > mm opens the input screen modeless; after Calculate there and
    // the dynamics solved with the matrix shown, File > New: the screens left
    // open show the default inch linkage with nothing calculated.
    void screensLeftOpenFollowFileNew() {
        home->mnu_pick[5]->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&input()));
        QVERIFY(!input().IsShownModal());
        test::Click(input().cmd_Calc);
        QVERIFY(f->m.Calc_Done);
        QVERIFY(input().cmd_Animate->isEnabled());

        home->cmd_Dynamics->click();
        auto& dynamics = f->ctx.form<frm_MassProp>();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        test::Click(dynamics.cmd_Solve);
        QVERIFY(f->m.Dynamics_Done);
        auto& matrix = f->ctx.form<frm_Matrix>();
        QVERIFY(!matrix.lbl_B[1]->text().isEmpty());
        const QString metricMass = dynamics.txt_Mass[2]->text();

        f->ui.answers = {MsgAnswer::No, MsgAnswer::Ok};
        home->mnu_New->trigger();
        QCOMPARE(f->m.Units, 1);
        QVERIFY(input().isVisible());
        QVERIFY(std::abs(f->m.L1 - 2.667f) < 1e-4f);
        QCOMPARE(input().txt_Linkout[0]->text(), QString("2.667"));
        QCOMPARE(input().lbl_Units[0]->text(), QString("in"));
        QVERIFY(!input().cmd_Animate->isEnabled());
        QVERIFY(!input().cmd_Step->isEnabled());
        QVERIFY(!input().cmd_Done->isEnabled());

        QVERIFY(dynamics.isVisible());
        QVERIFY(dynamics.txt_Mass[2]->text() != metricMass);
        QVERIFY(!dynamics.cmd_Done->isEnabled());
        QVERIFY(!dynamics.cmd_Matrix->isEnabled());
        QVERIFY(matrix.lbl_B[1]->text().isEmpty());
        QVERIFY(matrix.lbl_A[1][1]->text().isEmpty());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ModelLifeCycleTest)
#include "model_life_cycle_test.moc"
