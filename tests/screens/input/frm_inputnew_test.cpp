// The input screen worked as a user works it: the layout of each calculation
// mode, calculating, every refusal with its message, commits, the circuit,
// the cm and mm systems, the start-angle box, and anything at all typed anywhere.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

#include "animation/ui/frm_animate.h"
#include "platform/number_box.h"
#include "input_screen_fixture.h"
#include "kinematics/model_change.h"
#include "model/units.h"

namespace vantrel {

using test::InputScreen;

// Each test builds its own InputScreen and inspects its model m, hooks and fixture f. In these
// tests, type puts a text in a box and commits it, calculate runs Calculate, texts lists the
// messages shown, and blank reports an empty picture.
class InputScreenTest : public QObject {
    Q_OBJECT

private slots:
    void modeLayout_data();
    void modeLayout();
    void importedLinkageRowsAreRestoredInAComputedMode();
    void calculatesTheDefaultLinkage();
    void onePositionIgnoresTheStoredTimeRange();
    void refusesTooManyAngleSteps();
    void refusesAZeroAngleStep();
    void refusesTooManyTimeSteps();
    void refusesAStoredRangeThatRunsBackwards();
    void makesANegativeLengthPositive();
    void refusesALinkageThatCannotClose();
    void enterAndLeavingCommitOnce();
    void changingTheCircuitRecalculates();
    void theModelsCircuitShownStartsNoCalculation();
    void centimetresAndMillimetres();
    void startAnglePicksTheNearestPosition();
    void numbersWrittenIntoBoxesReadBack();
    void anythingTypedAnywhereIsSafe();
    void zoomRecalculates();
    void nextInOnePositionOnlyHides();
    void cognateMenuFillsTheBoxes();
    void aCommittedEditWithdrawsTheResult();
    void eachModeShowsItsOwnRange();
    void aStartAngleOutsideTheRunTakesTheNearerEnd();
    void aStepTooSmallToCountIsRefusedAsTooMany();
    void cayleyDiagramWaitsForItsScreen();
    void aRefusedCalculationDrawsNothing();
    void aRunThatSolvesNoPositionHasNoResult();
    void calculateWithdrawsTheResultsBeforeOnce();
    void aBoxWithoutAUsableNumberIsNamedOnce_data();
    void aBoxWithoutAUsableNumberIsNamedOnce();
    void aNumberTooLargeAsksForASmallerOne();
    void aCommaOnlySeparatesThousands_data();
    void aCommaOnlySeparatesThousands();
    void aGroundLinkOfZeroIsRefused();
    void aPrinterThatCannotOpenIsReported();
    void anEditElsewhereShowsButKeepsWhatIsTypedHere();
};

// One row per Calc_Type from 1 to 5. Each row gives which range, Omega2, Alpha2 and ThetaZero
// boxes show, whether ThetaZero is derived, and the captions of rows 0, 4 and 5. It also gives
// whether the time panel or the imported-drive note shows; the note takes the place of the
// calculation-mode frame. Captions are exact, so "ThetaZero" and "Thetazero" differ.
void InputScreenTest::modeLayout_data() {
    QTest::addColumn<int>("calcType");
    QTest::addColumn<bool>("range");
    QTest::addColumn<bool>("omega");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<bool>("thetazero");
    QTest::addColumn<bool>("thetazeroDerived");
    QTest::addColumn<QString>("row0Caption");
    QTest::addColumn<QString>("row4Caption");
    QTest::addColumn<QString>("row5Caption");
    QTest::addColumn<bool>("timePanel");
    QTest::addColumn<bool>("importNote");
    QTest::newRow("one position") << 1 << false << true << true << true << false << "Min Theta" << "Alpha2" << "Theta2"
                                  << false << false;
    QTest::newRow("time steps") << 2 << true << true << true << true << false << "Start Time" << "Alpha2" << "ThetaZero"
                                << true << false;
    QTest::newRow("angle steps") << 3 << true << true << false << true << true << "Min Theta" << "Alpha2" << "Theta2"
                                 << false << false;
    QTest::newRow("cam driven") << 4 << false << false << false << false << true << "Min Theta" << "Alpha2"
                                << "Thetazero" << false << true;
    QTest::newRow("linkage driven") << 5 << false << false << true << true << true << "Min Theta" << "Delta 2"
                                    << "Thetazero" << false << true;
}

// The file name is set so the imported-drive note can be checked to end with it. Only modes 1 to 3
// have an option button, hence the calcType <= 3 check. Mode 5 shows Arm_Angle 12.5 in row 4, in
// degrees, with "in" as its length unit.
void InputScreenTest::modeLayout() {
    QFETCH(int, calcType);
    QFETCH(bool, range);
    QFETCH(bool, omega);
    QFETCH(bool, alpha);
    QFETCH(bool, thetazero);
    QFETCH(bool, thetazeroDerived);
    QFETCH(QString, row0Caption);
    QFETCH(QString, row4Caption);
    QFETCH(QString, row5Caption);
    QFETCH(bool, timePanel);
    QFETCH(bool, importNote);
    InputScreen s;
    s.m.Calc_Type = calcType;
    s.m.SVA_File_Name = "drive.sva";
    s.m.Arm_Angle = 12.5f;
    QVERIFY(s.show());
    frm_Inputnew& in = *s.input;
    QCOMPARE(in.txt_initial[0]->isVisible(), range);
    QCOMPARE(in.txt_initial[2]->isVisible(), range);
    QCOMPARE(in.lbl_Unit[2]->isVisible(), range);
    QCOMPARE(in.txt_initial[3]->isVisible(), omega);
    QCOMPARE(in.txt_initial[4]->isVisible(), alpha);
    QCOMPARE(in.txt_Thetazero->isVisible(), thetazero);
    QCOMPARE(Back_Color(in.txt_Thetazero), thetazeroDerived ? DerivedColor : EnteredColor);
    QCOMPARE(in.lbl_Initial[0]->text(), row0Caption);
    QCOMPARE(in.lbl_Initial[4]->text(), row4Caption);
    QCOMPARE(in.lbl_Initial[5]->text(), row5Caption);
    QCOMPARE(in.pnl_time->isVisible(), timePanel);
    QCOMPARE(in.lbl_camdriven->isVisible(), importNote);
    QCOMPARE(in.fra_calcmode->isVisible(), !importNote);
    if (importNote) QVERIFY(in.lbl_camdriven->text().endsWith("\n\ndrive.sva"));
    if (calcType == 5) {
        QCOMPARE(in.txt_initial[4]->text(), QString("12.5"));
        QCOMPARE(in.lbl_Unit[4]->text(), QString("deg"));
        QCOMPARE(in.lbl_Units[4]->text(), QString("in"));
    }
    if (calcType == 2) QCOMPARE(in.lbl_Unit[0]->text(), QString("sec"));
    if (calcType <= 3) QVERIFY(in.opt_Calctype[calcType]->isChecked());
    // The entered form of the ground link is yellow, the derived one cyan.
    QCOMPARE(Back_Color(in.txt_Linkout[0]), EnteredColor);
    QCOMPARE(Back_Color(in.txt_Linkout[15]), DerivedColor);
    test::Click(in.opt_Polar[0]);
    QCOMPARE(Back_Color(in.txt_Linkout[0]), DerivedColor);
    QCOMPARE(Back_Color(in.txt_Linkout[16]), EnteredColor);
    QVERIFY(!s.m.Polar_Ground);
}

// A mode-5 show puts Arm_Angle in row 4. Switching to mode 1 and showing again must restore row 4
// to Alpha2, with its rad/s^2 unit and the model's value of -5.
void InputScreenTest::importedLinkageRowsAreRestoredInAComputedMode() {
    InputScreen s;
    s.m.Calc_Type = 5;
    s.m.Arm_Angle = 12.5f;
    s.m.Alpha2 = -5;
    QVERIFY(s.show());
    s.input->Hide();
    s.m.Calc_Type = 1;
    QVERIFY(s.show());
    QCOMPARE(s.input->lbl_Initial[4]->text(), QString("Alpha2"));
    QCOMPARE(s.input->lbl_Unit[4]->text(), QString("rad/s^2"));
    QCOMPARE(s.input->txt_initial[4]->text(), QString("-5"));
}

// The default range of 45 to 405 by 10 gives (405 - 45) / 10 = 36 steps. The bar stops at position
// 1 of 36 while Step_Index reads 2, one more than the bar's value. Position 1 is 45 + 10 = 55
// degrees. The first cognate's first link equals the entered L1.
void InputScreenTest::calculatesTheDefaultLinkage() {
    InputScreen s;
    QVERIFY(s.show());
    QVERIFY(!s.input->cmd_Done->isEnabled());
    s.calculate();
    QVERIFY(s.f.ui.messages.empty());
    QVERIFY(s.m.Calc_Done);
    QCOMPARE(s.m.N_Steps, 36);  // 45 to 405 by 10
    // Crank-angle runs are left showing position 1.
    QCOMPARE(s.input->hsc_step->value(), 1);
    QCOMPARE(s.input->hsc_step->maximum(), 36);
    QCOMPARE(s.m.Step_Index, 2);
    QVERIFY(s.input->cmd_Done->isEnabled());
    QVERIFY(s.input->cmd_Animate->isEnabled());
    QVERIFY(s.input->cmd_Step->isEnabled());
    QCOMPARE(s.m.Cognate[1][1], s.m.L1);
    QCOMPARE(s.input->lbl_Grashof->text(), QString("Grashof"));
    // Position 1 at 55 degrees is drawn and shown in the start-angle box.
    QCOMPARE(s.input->txt_Thetazero->text(), QString("55.0"));
}

// A Delta_Time of 0 would refuse a time run, but one-position mode never reads the time range.
// Calculation succeeds with N_Steps 0. With no steps, Step stays off while Next comes on.
void InputScreenTest::onePositionIgnoresTheStoredTimeRange() {
    InputScreen s;
    s.m.Delta_Time = 0;
    QVERIFY(s.show());
    test::Click(s.input->opt_Calctype[1]);
    s.calculate();
    QVERIFY(s.f.ui.messages.empty());
    QVERIFY(s.m.Calc_Done);
    QCOMPARE(s.m.N_Steps, 0);
    QVERIFY(s.input->cmd_Done->isEnabled());
    QVERIFY(!s.input->cmd_Step->isEnabled());
}

// Steps of 0.1 degree over 45 to 405 give 3600 points, above the 2880 limit. The message appears
// once on commit and twice more on Calculate. N_Steps keeps the earlier 36 and every result button
// stays off.
void InputScreenTest::refusesTooManyAngleSteps() {
    InputScreen s;
    QVERIFY(s.show());
    InputScreen::type(s.input->txt_initial[2], "0.1");
    const std::string tooMany = "Your angle steps are too small - Have > 2880 Points - Increase Delta Theta";
    QCOMPARE(s.texts(), std::vector<std::string>{tooMany});
    s.calculate();
    // Calculate checks the range twice: once reading the boxes, once for the run.
    QCOMPARE(s.texts(), (std::vector<std::string>{tooMany, tooMany, tooMany}));
    QCOMPARE(s.m.N_Steps, 36);
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(!s.input->cmd_Done->isEnabled());
    QVERIFY(!s.input->cmd_Step->isEnabled());
    QVERIFY(!s.input->cmd_Animate->isEnabled());
}

// A stored step of 0 over 0 to 360 draws two refusals from Calculate: the range check first, then
// the step-size check as an exclamation.
void InputScreenTest::refusesAZeroAngleStep() {
    InputScreen s;
    s.m.Min_Theta_Deg = 0;
    s.m.Max_Theta_Deg = 360;
    s.m.Delta_Theta_Deg = 0;
    s.m.Min_Theta_Str = "0";
    s.m.Max_Theta_Str = "360";
    s.m.Delta_Theta_Str = "0";
    QVERIFY(s.show());
    s.calculate();
    QCOMPARE(s.texts(), (std::vector<std::string>{
                            "Cannot have a zero or negative step size\rTo rotate CW from max to min, use a negative Omega2.",
                            "Cannot have a zero step size - Please check your data."}));
    QCOMPARE(s.f.ui.messages[1].style, MsgStyle::Exclamation);
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(!s.input->cmd_Done->isEnabled());
}

// The time range of 0 to 5 s that this mode shows, by 0.0001 s, gives 50000 points, so Calculate
// refuses it for exceeding 2880.
void InputScreenTest::refusesTooManyTimeSteps() {
    InputScreen s;
    QVERIFY(s.show());
    test::Click(s.input->opt_Calctype[2]);
    InputScreen::type(s.input->txt_initial[2], "0.0001");
    s.calculate();
    QCOMPARE(s.f.ui.lastText(),
             std::string("Your time steps are too small - Have > 2880 Points - Increase Delta Time or Reduce Finish Time"));
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(!s.input->cmd_Done->isEnabled());
}

// From 360 to 0 by 10 the step count is (0 - 360) / 10 = -36. The check that refuses too many
// points refuses it too, with the too-small message, and N_Steps stays 36.
void InputScreenTest::refusesAStoredRangeThatRunsBackwards() {
    InputScreen s;
    // A range stored the wrong way round (as a model file may hold it) comes
    // back into the boxes when the typed one is refused; its step count is negative.
    s.m.Min_Theta_Deg = 360;
    s.m.Max_Theta_Deg = 0;
    s.m.Min_Theta_Str = "360";
    s.m.Max_Theta_Str = "0";
    QVERIFY(s.show());
    s.calculate();
    QCOMPARE(s.f.ui.lastText(), std::string("Your angle steps are too small - Have > 2880 Points - Increase Delta Theta"));
    QCOMPARE(s.m.N_Steps, 36);
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(!s.input->cmd_Done->isEnabled());
}

// A negative length is taken as its magnitude, L3 2.5, with an exclamation. The box keeps "-2.5"
// as typed.
void InputScreenTest::makesANegativeLengthPositive() {
    InputScreen s;
    QVERIFY(s.show());
    InputScreen::type(s.input->txt_Linkout[2], "-2.5");
    QCOMPARE(s.texts(), std::vector<std::string>{
                            "Link lengths must be positive - Have changed to positive value - Please check your data"});
    QCOMPARE(s.f.ui.messages[0].style, MsgStyle::Exclamation);
    QCOMPARE(s.m.L3, 2.5f);
    QCOMPARE(s.input->txt_Linkout[2]->text(), QString("-2.5"));
}

// A ground link of 20 with the default other links cannot close. There is one message,
// Grashof_Code becomes "NL", and Next, Step and Animate stay off.
void InputScreenTest::refusesALinkageThatCannotClose() {
    InputScreen s;
    QVERIFY(s.show());
    InputScreen::type(s.input->txt_Linkout[0], "20");
    s.calculate();
    QCOMPARE(s.f.ui.messages.size(), size_t(1));
    QVERIFY(s.f.ui.lastText().starts_with("Your link lengths are incompatible\r"));
    QCOMPARE(s.m.Grashof_Code, std::string("NL"));
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(!s.input->cmd_Done->isEnabled());
    QVERIFY(!s.input->cmd_Step->isEnabled());
    QVERIFY(!s.input->cmd_Animate->isEnabled());
}

// Return commits -1.5, storing 1.5 with one message. The Tab that follows leaves an unchanged
// text, so no second commit and no second message. A Tab-committed L4 then sets Design_Changed.
void InputScreenTest::enterAndLeavingCommitOnce() {
    InputScreen s;
    QVERIFY(s.show());
    QLineEdit* box = s.input->txt_Linkout[1];
    InputScreen::type(box, "-1.5");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(s.f.ui.messages.size(), size_t(1));
    QCOMPARE(s.m.L2, 1.5f);
    InputScreen::type(s.input->txt_Linkout[3], "3", Qt::Key_Tab);
    QCOMPARE(s.m.L4, 3.0f);
    QVERIFY(s.m.Design_Changed);
}

// Picking the crossed circuit calculates even with autocalc unchecked. It sets Assembly_Str to
// "Crossed" and Branch_Sign to 1.
void InputScreenTest::changingTheCircuitRecalculates() {
    InputScreen s;
    QVERIFY(s.show());
    QVERIFY(!s.input->chk_autocalc->isChecked());
    test::Click(s.input->opt_OpenCross[1]);
    QVERIFY(s.m.Calc_Done);
    QCOMPARE(s.m.Assembly_Str, std::string("Crossed"));
    QCOMPARE(s.m.Branch_Sign, 1);
}

// PutCircuit sets the option from Branch_Sign without running the click path used in the test
// above. The option shows crossed, with no calculation and no message.
void InputScreenTest::theModelsCircuitShownStartsNoCalculation() {
    InputScreen s;
    QVERIFY(s.show());
    s.m.Branch_Sign = 1;
    s.hooks.PutCircuit(s.m);  // as a model file read does
    QVERIFY(s.input->opt_OpenCross[1]->isChecked());
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(s.f.ui.messages.empty());
}

// In cm, the default L2 of 1.115 in shows as 2.832, since 1.115 × 2.54 = 2.8321, to three
// decimals. Typing 250 cm stores 2.5. That same 2.5 then shows as 2500 in mm, and 50 mm stores
// 0.05.
void InputScreenTest::centimetresAndMillimetres() {
    InputScreen s;
    QVERIFY(Change_Unit_System(s.m, UnitSystem::CmKgS, s.f.ui));
    QVERIFY(s.show());
    // 1.115 in is 2.8321 cm.
    QCOMPARE(s.input->txt_Linkout[1]->text(), QString("2.832"));
    QCOMPARE(s.input->lbl_Units[1]->text(), QString("cm"));
    InputScreen::type(s.input->txt_Linkout[1], "250");
    QCOMPARE(s.m.L2, 2.5f);
    s.input->Hide();
    QVERIFY(Change_Unit_System(s.m, UnitSystem::MmKgS, s.f.ui));
    QVERIFY(s.show());
    QCOMPARE(s.input->txt_Linkout[1]->text(), QString("2500"));
    InputScreen::type(s.input->txt_Linkout[1], "50");
    QCOMPARE(s.m.L2, 0.05f);
}

// Before any calculation, a typed angle moves nothing. A run of 0 to 360 by 10 has 36 steps, so 90
// is position 9, with Step_Index 10. 400 is taken one turn down to 40, position 4. For -1e30 the
// bar only has to stay within 0 to 36.
void InputScreenTest::startAnglePicksTheNearestPosition() {
    InputScreen s;
    QVERIFY(s.show());
    InputScreen::type(s.input->txt_Thetazero, "90");
    QCOMPARE(s.input->hsc_step->value(), 0);  // nothing before a calculation
    InputScreen::type(s.input->txt_initial[0], "0");
    InputScreen::type(s.input->txt_initial[1], "360");
    s.calculate();
    QCOMPARE(s.m.N_Steps, 36);
    InputScreen::type(s.input->txt_Thetazero, "90");
    QCOMPARE(s.input->hsc_step->value(), 9);
    QCOMPARE(s.m.Step_Index, 10);
    InputScreen::type(s.input->txt_Thetazero, "400");  // 40 within the turn
    QCOMPARE(s.input->hsc_step->value(), 4);
    InputScreen::type(s.input->txt_Thetazero, "-1e30");
    QVERIFY(s.input->hsc_step->value() >= 0 && s.input->hsc_step->value() <= 36);
}

// PutThetaZero and PutInputBoxes drop thousands commas as they write. "1,080.0" shows as "1080.0",
// a text the box reads back as a number.
void InputScreenTest::numbersWrittenIntoBoxesReadBack() {
    InputScreen s;
    s.hooks.PutThetaZero("1,080.0");
    QCOMPARE(s.input->txt_Thetazero->text(), QString("1080.0"));
    InputBoxTexts boxes;
    boxes.Linkout[0] = "1,234.500";
    s.hooks.PutInputBoxes(boxes);
    QCOMPARE(s.input->txt_Linkout[0]->text(), QString("1234.500"));
}

// In modes 3, 2 and 1, every visible start-angle, link and range box gets an empty text, letters,
// 1e400, -0 and a 300-digit number, each followed by Calculate. Afterwards each box gets its text
// back. Every model value listed must then be finite and N_Steps within 0 to 2880.
void InputScreenTest::anythingTypedAnywhereIsSafe() {
    InputScreen s;
    QVERIFY(s.show());
    const QStringList bad = {"", "letters", "1e400", "-0", QString(300, '9')};
    for (int mode : {3, 2, 1}) {
        test::Click(s.input->opt_Calctype[mode]);
        std::vector<QLineEdit*> boxes{s.input->txt_Thetazero};
        // txt_Linkout and txt_initial are walked as index and box pairs, and only their boxes are
        // kept.
        for (auto [k, box] : s.input->txt_Linkout) boxes.push_back(box);
        for (auto [k, box] : s.input->txt_initial) boxes.push_back(box);
        for (QLineEdit* box : boxes) {
            if (!box->isVisible()) continue;
            const QString was = box->text();
            for (const QString& text : bad) {
                InputScreen::type(box, text);
                s.calculate();
            }
            InputScreen::type(box, was);
        }
    }
    const Model& m = s.m;
    for (float value : {m.L1, m.L2, m.L3, m.L4, m.Rpa, m.Delta3, m.Theta1_Deg, m.O4x, m.O4y, m.Theta0,
                        m.Omega2_Input, m.Alpha2, m.Min_Theta, m.Max_Theta, m.Delta_Theta, m.Start_Time,
                        m.End_Time, m.Delta_Time, m.Arm_Angle})
        QVERIFY(std::isfinite(value));
    QVERIFY(m.N_Steps >= 0 && m.N_Steps <= 2880);
    // Put back as it was, the linkage still calculates.
    test::Click(s.input->opt_Calctype[3]);
    s.calculate();
    QVERIFY(m.Calc_Done);
}

// Each zoom-in divides Zoom by 1.1 and recalculates. Normal puts Zoom back to 1 and recalculates
// too, which shows as Calc_Done set again after being cleared.
void InputScreenTest::zoomRecalculates() {
    InputScreen s;
    QVERIFY(s.show());
    s.input->mnu_Plus->trigger();
    s.input->mnu_Plus->trigger();
    QCOMPARE(s.m.Zoom, 1.0f / 1.1f / 1.1f);
    QVERIFY(s.m.Calc_Done);
    s.m.Calc_Done = false;
    s.input->mnu_Normal->trigger();
    QCOMPARE(s.m.Zoom, 1.0f);
    QVERIFY(s.m.Calc_Done);
}

// In one-position mode, committing an empty title clears Description. Next hides the screen
// without opening the animation. It advances Design_No to 2 and clears Input_Active.
void InputScreenTest::nextInOnePositionOnlyHides() {
    InputScreen s;
    QVERIFY(s.show());
    test::Click(s.input->opt_Calctype[1]);
    InputScreen::type(s.input->txt_Linkout[1], "1.2");
    s.calculate();
    InputScreen::type(s.input->txt_Figure, "", Qt::Key_Tab);
    QCOMPARE(s.m.Description, std::string());
    s.m.Description = "Kept";
    test::Click(s.input->cmd_Done);
    QVERIFY(!s.input->isVisible());
    QVERIFY(!s.f.ctx.form<frm_Animate>().isVisible());
    QCOMPARE(s.m.Design_No, 2);
    QCOMPARE(s.m.Description, std::string("Kept"));  // an empty title does not replace it
    QVERIFY(!s.m.Input_Active);
}

// Cognate 2 from the menu fills the boxes with its links, sets Is_Cognate, clears Calc_Done and
// leaves only its own item checked. The Ignore answer lets the double rocker's run go ahead. With
// Is_Parallelogram set, choosing cognate 1 shows one message and keeps cognate 2.
void InputScreenTest::cognateMenuFillsTheBoxes() {
    InputScreen s;
    QVERIFY(s.show());
    s.calculate();
    s.input->mnu_Cog[2]->trigger();
    QCOMPARE(s.m.Current_Cognate, 2);
    QVERIFY(s.m.Is_Cognate);
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(s.input->mnu_Cog[2]->isChecked());
    QVERIFY(!s.input->mnu_Cog[1]->isChecked());
    QCOMPARE(s.input->txt_Linkout[1]->text().toFloat(), s.m.Cognate[2][2]);
    // This cognate is a double rocker: it cannot turn a whole turn.
    s.f.ui.answers = {MsgAnswer::Ignore};
    s.calculate();
    QCOMPARE(s.m.Current_Cognate, 2);  // a cognate's run keeps the cognate table
    QVERIFY(s.m.Calc_Done);

    s.f.ui.messages.clear();
    s.m.Is_Parallelogram = true;
    s.input->mnu_Cog[1]->trigger();
    QCOMPARE(s.f.ui.messages.size(), size_t(1));
    QCOMPARE(s.m.Current_Cognate, 2);
}

// An edit the model takes (a length, the range) leaves no result to show:
// the step bar, Reset and Redraw draw nothing until the next calculation.
void InputScreenTest::aCommittedEditWithdrawsTheResult() {
    // drawsNothing moves the bar to 5, presses Reset and Redraw, then asks whether the picture is
    // still blank.
    InputScreen s;
    QVERIFY(s.show());
    const auto drawsNothing = [&s] {
        s.input->hsc_step->setValue(5);
        test::Click(s.input->cmd_Reset);
        s.input->mnu_Redraw->trigger();
        return s.blank();
    };
    // A link and the angle step are each committed after a fresh calculation. Every commit clears
    // Calc_Done, adds a status update and turns off Step, Animate and Next, without any message.
    for (auto [box, text] : {std::pair{s.input->txt_Linkout[3], "2.5"}, std::pair{s.input->txt_initial[2], "5"}}) {
        s.calculate();
        QVERIFY(s.m.Calc_Done);
        QVERIFY(!s.blank());
        const int statusUpdates = s.hooks.statusUpdates;
        InputScreen::type(box, text);
        QVERIFY(!s.m.Calc_Done);
        QVERIFY(s.hooks.statusUpdates > statusUpdates);
        QVERIFY(!s.input->cmd_Step->isEnabled());
        QVERIFY(!s.input->cmd_Animate->isEnabled());
        QVERIFY(!s.input->cmd_Done->isEnabled());
        QVERIFY(drawsNothing());
    }
    QVERIFY(s.f.ui.messages.empty());
}

// Choosing time mode, cancelling and showing again puts that mode's own range, 0, 5 and 0.05, in
// the boxes. 5 / 0.05 gives 100 steps.
void InputScreenTest::eachModeShowsItsOwnRange() {
    InputScreen s;
    QVERIFY(s.show());
    test::Click(s.input->opt_Calctype[2]);
    test::Click(s.input->cmd_Cancel);
    QVERIFY(s.show());
    QCOMPARE(s.input->txt_initial[0]->text(), QString("0"));
    QCOMPARE(s.input->txt_initial[1]->text(), QString("5"));
    QCOMPARE(s.input->txt_initial[2]->text(), QString("0.05"));
    s.calculate();
    QVERIFY(s.m.Calc_Done);
    QCOMPARE(s.m.End_Time, 5.0f);
    QCOMPARE(s.m.N_Steps, 100);  // 0 to 5 s by 0.05 s
    // Back in crank-angle mode the angles are there again.
    test::Click(s.input->opt_Calctype[3]);
    test::Click(s.input->cmd_Cancel);
    QVERIFY(s.show());
    QCOMPARE(s.input->txt_initial[0]->text(), QString("45"));
    QCOMPARE(s.input->txt_initial[1]->text(), QString("405"));
}

// A run of 30 to 90 by 1 has 60 steps. A typed 60 lands at position (60 - 30) / 1 = 30.
void InputScreenTest::aStartAngleOutsideTheRunTakesTheNearerEnd() {
    InputScreen s;
    QVERIFY(s.show());
    InputScreen::type(s.input->txt_initial[0], "30");
    InputScreen::type(s.input->txt_initial[1], "90");
    InputScreen::type(s.input->txt_initial[2], "1");
    s.calculate();
    QCOMPARE(s.m.N_Steps, 60);
    // 29 and 20 lie just before the start; 100 and 200 beyond the end, nearer it than the start.
    for (auto [typed, position] : {std::pair{"29", 0}, std::pair{"20", 0}, std::pair{"100", 60}, std::pair{"200", 60},
                                   std::pair{"60", 30}}) {
        InputScreen::type(s.input->txt_Thetazero, typed);
        QCOMPARE(s.input->hsc_step->value(), position);
    }
}

// Steps of 0.001 degree over 45 to 405 give 360000 points. They are refused like any count above
// 2880: the same three messages, with N_Steps kept at 36.
void InputScreenTest::aStepTooSmallToCountIsRefusedAsTooMany() {
    InputScreen s;
    QVERIFY(s.show());
    InputScreen::type(s.input->txt_initial[2], "0.001");
    s.calculate();
    const std::string tooMany = "Your angle steps are too small - Have > 2880 Points - Increase Delta Theta";
    QCOMPARE(s.texts(), (std::vector<std::string>{tooMany, tooMany, tooMany}));
    QCOMPARE(s.m.N_Steps, 36);
    QVERIFY(!s.m.Calc_Done);
}

// mnu_Cayley is enabled only once a form is registered under frm_Cayley. The menu is set up when
// the screen is shown, so the screen is hidden and shown again.
void InputScreenTest::cayleyDiagramWaitsForItsScreen() {
    InputScreen s;
    QVERIFY(s.show());
    QVERIFY(!s.input->mnu_Cayley->isEnabled());
    s.input->Hide();
    s.f.ctx.forms.add("frm_Cayley", [&s] { return std::make_unique<Form>(s.f.ctx, "frm_Cayley"); });
    QVERIFY(s.show());
    QVERIFY(s.input->mnu_Cayley->isEnabled());
}

// A linkage refused by Calculate leaves an empty picture, the step controls
// off and the start-angle box at the range's start, 45 degrees: neither
// the box nor Reset brings back the old run.
void InputScreenTest::aRefusedCalculationDrawsNothing() {
    // Two refusals, a ground link of 20 and a crank of 0, each follow a good run that showed 55.0.
    // The refused run shows one message, blanks the picture and puts 45.0 in the box.
    for (auto [box, text] : {std::pair{0, "20"}, std::pair{1, "0"}}) {
        InputScreen s;
        QVERIFY(s.show());
        s.calculate();
        QCOMPARE(s.input->txt_Thetazero->text(), QString("55.0"));
        InputScreen::type(s.input->txt_Linkout[box], text);
        s.calculate();
        QCOMPARE(s.f.ui.messages.size(), size_t(1));
        QVERIFY(!s.m.Calc_Done);
        QVERIFY(s.blank());
        QCOMPARE(s.input->txt_Thetazero->text(), QString("45.0"));
        test::Click(s.input->cmd_Reset);
        s.input->mnu_Redraw->trigger();
        QVERIFY(s.blank());
        QVERIFY(!s.input->cmd_Step->isEnabled());
        QVERIFY(!s.input->cmd_Animate->isEnabled());
    }
}

// A second Calculate replaces the results of the first: the screens are told
// once that they go.
void InputScreenTest::calculateWithdrawsTheResultsBeforeOnce() {
    // The counter is reset after the first run, so only the second run's withdrawal of the earlier
    // results is counted.
    InputScreen s;
    QVERIFY(s.show());
    s.calculate();
    QVERIFY(s.m.Calc_Done);
    s.hooks.resultsDiscarded = 0;
    s.calculate();
    QCOMPARE(s.hooks.resultsDiscarded, 1);
    QVERIFY(s.m.Calc_Done);
}

// Each row gives a mode, the box's objectName with its index in parentheses, the text typed and
// the exact message. The message names the box by its caption. The Alpha2 and ThetaZero rows use
// mode 2, where both boxes are entered.
void InputScreenTest::aBoxWithoutAUsableNumberIsNamedOnce_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("box");  // objectName of the box
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString none = "The box \"%1\" holds no number.\rPlease type a number there.";
    const QString large = "The box \"%1\" holds a number too large to use.\rPlease type a smaller number there.";
    QTest::newRow("L1 empty") << 3 << "txt_Linkout(0)" << "" << none.arg("Link 1 mag");
    QTest::newRow("L1 letters") << 3 << "txt_Linkout(0)" << "abc" << none.arg("Link 1 mag");
    QTest::newRow("coupler distance") << 3 << "txt_Linkout(4)" << "abc" << none.arg("Dist to Coupler Pt");
    QTest::newRow("coupler angle") << 3 << "txt_Linkout(5)" << "-" << none.arg("Angle to Coupler Pt");
    QTest::newRow("ground angle") << 3 << "txt_Linkout(6)" << "x1" << none.arg("Link 1 ang");
    QTest::newRow("O4 x") << 3 << "txt_Linkout(15)" << "abc" << none.arg("Pivot O4 x");
    QTest::newRow("Min Theta") << 3 << "txt_initial(0)" << "abc" << none.arg("Min Theta");
    QTest::newRow("Omega2") << 3 << "txt_initial(3)" << "" << none.arg("Omega2");
    QTest::newRow("Alpha2") << 2 << "txt_initial(4)" << "abc" << none.arg("Alpha2");
    QTest::newRow("Theta Zero") << 2 << "txt_Thetazero" << "abc" << none.arg("ThetaZero");
    QTest::newRow("L2 1e400") << 3 << "txt_Linkout(1)" << "1e400" << large.arg("Link 2 (Crank)");
    QTest::newRow("L2 300 digits") << 3 << "txt_Linkout(1)" << QString(300, '9') << large.arg("Link 2 (Crank)");
    QTest::newRow("Max Theta 1e400") << 3 << "txt_initial(1)" << "1e400" << large.arg("Max Theta");
}

// Typed, committed and calculated: one message naming the box, which gets
// its value back, and the model's values as they were.
void InputScreenTest::aBoxWithoutAUsableNumberIsNamedOnce() {
    // O4 x is entered only after opt_Polar[0] is clicked. The model is copied before typing so
    // that ten values can be compared afterwards.
    QFETCH(int, mode);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    InputScreen s;
    QVERIFY(s.show());
    test::Click(s.input->opt_Calctype[mode]);
    if (box == "txt_Linkout(15)") test::Click(s.input->opt_Polar[0]);
    auto* edit = s.input->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    const QString was = edit->text();
    const auto before = std::make_unique<Model>(s.m);
    InputScreen::type(edit, text);
    s.calculate();
    QCOMPARE(s.texts(), std::vector<std::string>{message.toStdString()});
    QCOMPARE(s.f.ui.messages[0].style, MsgStyle::Exclamation);
    QCOMPARE(edit->text(), was);
    for (auto [now, then] : {std::pair{s.m.L1, before->L1}, std::pair{s.m.L2, before->L2}, std::pair{s.m.Rpa, before->Rpa},
                             std::pair{s.m.Delta3_Deg, before->Delta3_Deg}, std::pair{s.m.Theta1_Deg, before->Theta1_Deg},
                             std::pair{s.m.O4x, before->O4x}, std::pair{s.m.Min_Theta_Deg, before->Min_Theta_Deg},
                             std::pair{s.m.Max_Theta_Deg, before->Max_Theta_Deg}, std::pair{s.m.Omega2_Input, before->Omega2_Input},
                             std::pair{s.m.Theta0, before->Theta0}})
        QCOMPARE(now, then);
}

void InputScreenTest::aGroundLinkOfZeroIsRefused() {
    InputScreen s;
    QVERIFY(s.show());
    InputScreen::type(s.input->txt_Linkout[0], "0");
    s.calculate();
    QCOMPARE(s.f.ui.messages.size(), size_t(1));
    QVERIFY(s.f.ui.lastText().find("(L1, L2, L3 and L4) must be greater than zero") != std::string::npos);
    QVERIFY(!s.m.Calc_Done);
}

// Typed letter by letter and left with the mouse: a number beyond the
// single range asks for a smaller number, a text without one for a number.
void InputScreenTest::aNumberTooLargeAsksForASmallerOne() {
    // 1e400 and sixty nines are both above the largest float, about 3.4e38, so they get the
    // too-large message. "abc" gets the no-number message. Clicking the next box commits, the box
    // gets its text back and L2 is unchanged.
    const std::pair<QString, std::string> cases[] = {
        {"1e400", "The box \"Link 2 (Crank)\" holds a number too large to use.\rPlease type a smaller number there."},
        {QString(60, '9'),
         "The box \"Link 2 (Crank)\" holds a number too large to use.\rPlease type a smaller number there."},
        {"abc", "The box \"Link 2 (Crank)\" holds no number.\rPlease type a number there."}};
    for (const auto& [typed, message] : cases) {
        InputScreen s;
        QVERIFY(s.show());
        QLineEdit* box = s.input->txt_Linkout[1];
        QLineEdit* next = s.input->txt_Linkout[3];
        const QString was = box->text();
        const float l2 = s.m.L2;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(box->hasFocus());
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(4, next->height() / 2));
        QCOMPARE(s.texts(), std::vector<std::string>{message});
        QCOMPARE(box->text(), was);
        QCOMPARE(s.m.L2, l2);
    }
}

// A comma not followed by exactly three digits is refused. "1,234.5" and "12,345" are read as
// thousands.
void InputScreenTest::aCommaOnlySeparatesThousands_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("read");  // 0: refused
    QTest::newRow("6,5") << "6,5" << 0.0;
    QTest::newRow("33,7") << "33,7" << 0.0;
    QTest::newRow("1,23") << "1,23" << 0.0;
    QTest::newRow("1,234.5") << "1,234.5" << 1234.5;
    QTest::newRow("12,345") << "12,345" << 12345.0;
}

// Typed letter by letter into a box and calculated: a decimal comma is
// refused with the box's name and the model keeps its angle; a thousands
// separator is read through.
void InputScreenTest::aCommaOnlySeparatesThousands() {
    // The box is the coupler-point angle, and the saved text and angle let a refusal be checked as
    // leaving both unchanged.
    QFETCH(QString, typed);
    QFETCH(double, read);
    InputScreen s;
    QVERIFY(s.show());
    QLineEdit* box = s.input->txt_Linkout[5];
    const QString was = box->text();
    const float angle = s.m.Delta3_Deg;
    InputScreen::type(box, typed);
    s.calculate();
    if (read == 0) {
        QCOMPARE(s.texts(), std::vector<std::string>{"The box \"Angle to Coupler Pt\" holds no valid number: a comma "
                                                     "may only separate thousands, as in 1,234.5.\rPlease type "
                                                     "decimals with a point."});
        QCOMPARE(box->text(), was);
        QCOMPARE(s.m.Delta3_Deg, angle);
    } else {
        QCOMPARE(s.texts(), std::vector<std::string>{});
        QCOMPARE(s.m.Delta3_Deg, float(read));
        QVERIFY(s.m.Calc_Done);
    }
}

// The messages from cmd_PlotPrint after a calculation must equal the fixture's report for
// "frm_Input.Print".
void InputScreenTest::aPrinterThatCannotOpenIsReported() {
    InputScreen s;
    QVERIFY(s.show());
    s.calculate();
    QCOMPARE(s.f.PrintFailureMessages(s.input->cmd_PlotPrint), test::PrinterFailureReport("frm_Input.Print"));
}

// Ground 4, crank 3, coupler 5, rocker 3.5: the crank pin comes within 1.5 of
// the rocker's pivot (5 - 3.5) only beyond 18.6 degrees (25 - 24 cos = 2.25),
// so no position from -15 to 15 assembles. The run goes to its end, the user
// ignoring the first refusal, and leaves no result: nothing to step, animate
// or go on with.
void InputScreenTest::aRunThatSolvesNoPositionHasNoResult() {
    // The entries fill link boxes 0 to 3 with 4, 3, 5 and 3.5, indexed by k / 2 and k % 2. A range
    // of -15 to 15 by 5 gives 6 steps. The emptied answers show that the Ignore answer was used.
    InputScreen s;
    QVERIFY(s.show());
    const char* entries[][2] = {{"4", "3"}, {"5", "3.5"}};
    for (int k = 0; k < 4; ++k) InputScreen::type(s.input->txt_Linkout[k], entries[k / 2][k % 2]);
    for (auto [k, text] : {std::pair{0, "-15"}, std::pair{1, "15"}, std::pair{2, "5"}})
        InputScreen::type(s.input->txt_initial[k], text);
    s.f.ui.answers = {MsgAnswer::Ignore};
    s.calculate();
    QCOMPARE(s.m.N_Steps, 6);
    QVERIFY(s.f.ui.answers.empty());
    QVERIFY(!s.m.Calc_Done);
    QVERIFY(!s.input->cmd_Done->isEnabled());
    QVERIFY(!s.input->cmd_Step->isEnabled());
    QVERIFY(!s.input->cmd_Animate->isEnabled());
}

// Link 3 typed as 8 and not yet committed; another screen then edits link 2
// to 2.5. The screen shows link 2 as 2.5 and keeps the 8, which its commit
// then takes, leaving link 2 as the other screen made it.
void InputScreenTest::anEditElsewhereShowsButKeepsWhatIsTypedHere() {
    // Link 3 gets "8" by keystrokes alone, with no commit. Edited_Linkage then refreshes the
    // screen from the model, and the Tab commits the 8.
    InputScreen s;
    QVERIFY(s.show());
    QLineEdit* link3 = s.input->txt_Linkout[2];
    link3->setFocus();
    link3->selectAll();
    QTest::keyClicks(link3, "8");

    s.m.L2 = 2.5f;
    Edited_Linkage(s.m, s.f.ui, s.hooks);
    QCOMPARE(s.input->txt_Linkout[1]->text().toDouble(), 2.5);
    QCOMPARE(link3->text(), QString("8"));

    QTest::keyClick(link3, Qt::Key_Tab);
    QCOMPARE(s.m.L3, 8.0f);
    QCOMPARE(s.m.L2, 2.5f);
}

}  // namespace vantrel

// Builds the Qt test application and runs every private slot of InputScreenTest.
QTEST_MAIN(vantrel::InputScreenTest)
#include "frm_inputnew_test.moc"
