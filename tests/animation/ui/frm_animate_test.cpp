// The animation screen driven as a user drives it: shift-drags of each joint,
// a run stopped by Escape or by hiding, a failed recalculation, settings from
// a file, and a picture of the default linkage saved beside the test.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "animation/ui/frm_animate.h"
#include "base/number_text.h"
#include "platform/form_timer.h"
#include "platform/number_box.h"
#include "platform/picture_area.h"
#include "platform/qt_text.h"
#include "box_transfer.h"
#include "kinematics/drives.h"
#include "model/initialize.h"
#include "screen_fixture.h"
#include "screens/help_window.h"
#include "shift_drag.h"

namespace vantrel::test {

// The default linkage, calculated, in a chosen unit system and ground angle.
struct AnimateBench : ScreenFixture {
    BoxTransfer transfer{m};

    explicit AnimateBench(int units = 1, float groundDeg = 0) {
        ctx.screen.Timer_Interval_Ms = 10;
        Initialize(m, ctx.hooks(), ui);
        if (units != 1) Change_Unit_System(m, units, ui);
        m.Theta1_Deg = groundDeg;
        m.Theta1_Rad = static_cast<float>(groundDeg * Deg2Rad);
        m.O4x = static_cast<float>(m.L1 * std::cos(m.Theta1_Rad));
        m.O4y = static_cast<float>(m.L1 * std::sin(m.Theta1_Rad));
        LoadLinkArray(m);
        int answer = MsgAnswer::Retry;
        Calc_Setup(m, ui, ctx.hooks(), 3, answer);
    }

    // The screen shown, after its deferred first drawing.
    frm_Animate& Shown() {
        auto& s = ctx.form<frm_Animate>();
        s.Set_Transfer(&transfer);
        s.Show();
        if (!QTest::qWaitFor([&] { return !s.Timer1->isActive(); }, 2000))
            QTest::qFail("the deferred first drawing never came", __FILE__, __LINE__);
        return s;
    }
};

float BoxValue(frm_Animate& s, int box) { return s.txt_Linkout[box]->text().toFloat(); }

// The box's text replaced as a user replaces it: all of it selected and typed over.
void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The linkage's own values before a drag.
struct Geometry {
    float L1, L2, L3, L4, Rpa, Delta3_Deg, O4x, O4y;
    explicit Geometry(const Model& m)
        : L1(m.L1), L2(m.L2), L3(m.L3), L4(m.L4), Rpa(m.Rpa), Delta3_Deg(m.Delta3_Deg), O4x(m.O4x), O4y(m.O4y) {}
};

// Angles equal as directions, within a tolerance in degrees.
bool SameAngle(double a, double b, double tolerance) {
    const double d = std::remainder(a - b, 360.0);
    return std::abs(d) <= tolerance;
}

class AnimateScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // With the cursor on each drawn joint, the boxes get the linkage's own
    // values back, to the cursor's resolution: half a pixel either way.
    void shiftDragOnEachJointGivesBackTheLinkage() {
        AnimateBench f(4, 30);
        auto& s = f.Shown();
        QCOMPARE(f.m.Step_Index, 1);  // one past the position on the screen
        const Animation& d = s.Drawing();
        const float pixel = (d.Extent_Max - d.Extent_Min) / s.Picture1->width();
        const float lengthTol = 0.75f * pixel + 0.001f;
        auto angleTol = [&](float radius) { return std::atan(0.75 * pixel / radius) * Rad2Deg + 0.01; };
        const float cm = 100;

        struct Target {
            int option;
            int point;  // Pos column: 0 A, 1 B, 2 P; -1 the pivot O4
        };
        for (const Target t : {Target{1, 0}, Target{2, 1}, Target{0, 2}, Target{3, -1}, Target{4, 1}}) {
            const Geometry before(f.m);
            s.opt_Shift_Drag[t.option]->click();
            const QPoint at = t.point < 0 ? PixelOf(s, f.m.L1 * cm, 0)
                                          : PixelOf(s, f.m.Pos[0][t.point][0], f.m.Pos[0][t.point][1]);
            ShiftDrag(s, at);
            switch (t.option) {
            case 1:
                QVERIFY(std::abs(BoxValue(s, 1) - before.L2 * cm) <= lengthTol);
                break;
            case 2:
                QVERIFY(std::abs(BoxValue(s, 3) - before.L4 * cm) <= lengthTol);
                break;
            case 0:
                QVERIFY(std::abs(BoxValue(s, 4) - before.Rpa * cm) <= lengthTol);
                QVERIFY(SameAngle(BoxValue(s, 5), before.Delta3_Deg, angleTol(before.Rpa * cm)));
                break;
            case 3:
                QVERIFY(std::abs(BoxValue(s, 0) - before.L1 * cm) <= lengthTol);
                QVERIFY(SameAngle(BoxValue(s, 6), 30, angleTol(before.L1 * cm)));
                break;
            case 4:
                QVERIFY(std::abs(BoxValue(s, 2) - before.L3 * cm) <= lengthTol);
                break;
            }
            QVERIFY2(f.ui.messages.empty(), f.ui.messages.empty() ? "" : f.ui.lastText().c_str());
            QVERIFY(f.m.Calc_Done);
        }

        // Cartesian ground entry: O4 itself, its boxes coloured as on the input
        // screen, where every other entered value is yellow too.
        s.opt_Polar[0]->click();
        QCOMPARE(Back_Color(s.txt_Linkout[15]), EnteredColor);
        QCOMPARE(Back_Color(s.txt_Linkout[0]), DerivedColor);
        for (int k = 1; k <= 5; ++k) QCOMPARE(Back_Color(s.txt_Linkout[k]), EnteredColor);
        for (auto [k, box] : s.txt_initial) QCOMPARE(Back_Color(box), EnteredColor);
        s.opt_Shift_Drag[3]->click();
        const Geometry before(f.m);
        ShiftDrag(s, PixelOf(s, f.m.L1 * cm, 0));
        QVERIFY(std::abs(BoxValue(s, 15) - before.O4x * cm) <= lengthTol);
        QVERIFY(std::abs(BoxValue(s, 16) - before.O4y * cm) <= lengthTol);
    }

    // A drag commits as an edit of a box does: a new design, no cognate.
    void aDragCountsAsANewDesign() {
        AnimateBench f;
        f.m.Current_Cognate = 2;
        f.m.Is_Cognate = true;
        auto& s = f.Shown();
        const int design = f.m.Design_No;
        s.opt_Shift_Drag[1]->click();
        ShiftDrag(s, PixelOf(s, f.m.Pos[0][0][0] * 1.1f, f.m.Pos[0][0][1] * 1.1f));
        QVERIFY(f.m.Design_Changed);
        QCOMPARE(f.m.Current_Cognate, 1);
        QVERIFY(!f.m.Is_Cognate);
        test::Click(s.cmd_Done);
        QCOMPARE(f.m.Design_No, design + 1);
    }

    void dragWithOtherKeysOrButtonsDoesNothing() {
        AnimateBench f;
        auto& s = f.Shown();
        const QString before = s.txt_Linkout[4]->text();
        const QPoint at(10, 10);
        QTest::mousePress(s.Picture1, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, at);
        QTest::mouseEvent(QTest::MouseMove, s.Picture1, Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier, at);
        QTest::mouseRelease(s.Picture1, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, at);
        QTest::mousePress(s.Picture1, Qt::RightButton, Qt::ShiftModifier, at);
        QTest::mouseEvent(QTest::MouseMove, s.Picture1, Qt::NoButton, Qt::ShiftModifier, at);
        QTest::mouseRelease(s.Picture1, Qt::RightButton, Qt::ShiftModifier, at);
        QCOMPARE(s.txt_Linkout[4]->text(), before);
        QVERIFY(!f.m.Design_Changed);
    }

    // A linkage that cannot close leaves nothing to animate.
    void failedRecalculationLeavesRunStepAndResetDisabled() {
        AnimateBench f;
        auto& s = f.Shown();
        QVERIFY(s.cmd_Animate->isEnabled());
        s.txt_Linkout[1]->setFocus();
        QTest::keyClicks(s.txt_Linkout[1], "40");
        QTest::keyClick(s.txt_Linkout[1], Qt::Key_Return);
        QVERIFY(s.cmd_Recalc->isEnabled());
        QVERIFY(!s.cmd_Animate->isEnabled());
        test::Click(s.cmd_Recalc);
        QCOMPARE(f.ui.messages.size(), std::size_t{1});
        QVERIFY(!f.m.Calc_Done);
        QVERIFY(!s.cmd_Animate->isEnabled());
        QVERIFY(!s.cmd_Step->isEnabled());
        QVERIFY(!s.cmd_Reset->isEnabled());
        QVERIFY(s.cmd_Done->isEnabled());
    }

    // Showing the model's own circuit is no change; the user's choice is.
    void onlyTheUsersCircuitChoiceRecalculates() {
        AnimateBench f;
        f.m.Assembly_Mode = 2;
        Set_Assembly(2, f.m.Branch_Sign, f.m.Assembly_Str);
        int answer = MsgAnswer::Retry;
        QVERIFY(Calc_Setup(f.m, f.ui, f.ctx.hooks(), 3, answer) == RunResult::Completed);
        f.m.Saved = true;
        auto& s = f.Shown();
        QVERIFY(s.opt_OpenCross[1]->isChecked());
        QVERIFY(f.m.Saved);
        test::Click(s.opt_OpenCross[0]);
        QCOMPARE(f.m.Branch_Sign, -1);
        QVERIFY(!f.m.Saved);
        QVERIFY(f.m.Calc_Done);
    }

    // A circuit chosen while a box is refused: the model as it was, saved,
    // with its results, and no run of the linkage before.
    void aCircuitChoiceWithARefusedBoxChangesNothing() {
        AnimateBench f;
        f.m.Saved = true;
        auto& s = f.Shown();
        QCOMPARE(f.m.Branch_Sign, -1);
        f.transfer.refusing = true;
        test::Click(s.opt_OpenCross[1]);
        QCOMPARE(f.m.Branch_Sign, -1);
        QVERIFY(f.m.Saved);
        QVERIFY(f.m.Calc_Done);
    }

    void runPlaysToTheEndWithTheControlsDisabled() {
        AnimateBench f;
        auto& s = f.Shown();
        s.cmb_wait->setEditText("0");
        QCOMPARE(f.m.Anim_Wait, 0);
        test::Click(s.cmd_Animate);
        QVERIFY(s.Animating());
        QVERIFY(!s.cmd_Step->isEnabled());
        QVERIFY(!s.txt_Linkout[1]->isEnabled());
        QVERIFY(!s.lbl_StepNumber->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!s.Animating(), 5000);
        QVERIFY(s.cmd_Step->isEnabled());
        QCOMPARE(s.Drawing().Shown_Index, f.m.N_Steps);
        QCOMPARE(f.m.Step_Index, 0);
    }

    void escapeStopsARun() {
        AnimateBench f;
        auto& s = f.Shown();
        s.cmb_wait->setEditText("500");
        s.hsc_speed->setValue(0);  // the slowest: over a second and a half a frame
        test::Click(s.cmd_Animate);
        QVERIFY(s.Animating());
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(!s.Animating());
        QVERIFY(s.cmd_Animate->isEnabled());
        QCOMPARE(s.Drawing().Shown_Index, 0);
    }

    // Escape mid-cycle leaves the picture whole, as the step bar draws the
    // position shown: no axis cut by an erased frame, nothing half erased.
    void escapeLeavesThePositionShownWhole() {
        AnimateBench f;
        auto& s = f.Shown();
        s.cmb_wait->setEditText("100");
        s.hsc_speed->setValue(32767 - 6000);  // 60 ms a frame
        test::Click(s.cmd_Animate);
        QTRY_VERIFY_WITH_TIMEOUT(s.Drawing().Shown_Index >= 5, 5000);
        QVERIFY(s.Animating());
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(!s.Animating());
        const int shown = s.Drawing().Shown_Index;
        const QImage stopped = s.Picture1->Image().copy();
        s.hsc_step->setValue(shown);
        QCOMPARE(s.Drawing().Shown_Index, shown);
        QVERIFY(stopped == s.Picture1->Image());
    }

    void closingStopsARunAndKeepsTheScreen() {
        AnimateBench f;
        auto& s = f.Shown();
        s.cmb_wait->setEditText("500");
        s.hsc_speed->setValue(0);
        test::Click(s.cmd_Animate);
        QVERIFY(s.Animating());
        s.close();
        QVERIFY(!s.Animating());
        QVERIFY(!s.isVisible());
        QVERIFY(f.ctx.isLoaded<frm_Animate>());
    }

    // A model file may bring a speed the speed bar cannot hold and no zoom.
    void settingsFromAFileAreClampedAndPositionZeroIsDrawn() {
        AnimateBench f;
        f.m.Anim_Delay = 40000;
        f.m.Zoom = 0;
        auto& s = f.Shown();
        QCOMPARE(s.hsc_speed->value(), 0);
        QCOMPARE(f.m.Zoom, 1.0f);
        QCOMPARE(s.Drawing().Shown_Index, 0);
        QVERIFY(f.ui.messages.empty());
        QVERIFY(s.lbl_Header->text().contains(" Design No. 1"));
    }

    // A line angle that is not a number is told, and the box shows the angle
    // drawn, selected for the next try; an empty box is a line at 0 degrees.
    void aLineAngleThatIsNoNumberIsToldAndNotStored() {
        AnimateBench f;
        auto& s = f.Shown();
        f.m.Line_Angle = 45;
        Retype(s.txt_LineAngle, "1e39");
        QTest::keyClick(s.txt_LineAngle, Qt::Key_Return);
        QCOMPARE(f.m.Line_Angle, 45.0f);
        QCOMPARE(f.ui.lastText(),
                 std::string("The box \"Cplr Lines @\" holds a number too large to use.\rPlease type a smaller number there."));
        QCOMPARE(s.txt_LineAngle->selectedText(), QString("45"));
        Retype(s.txt_LineAngle, "");
        QTest::keyClick(s.txt_LineAngle, Qt::Key_Return);
        QCOMPARE(f.m.Line_Angle, 0.0f);
        QCOMPARE(f.ui.messages.size(), std::size_t{1});
    }

    void printAsksFirstCancelIsSilentAndAFailureIsReported() {
        AnimateBench f;
        auto& s = f.Shown();
        f.ui.answers = {MsgAnswer::No, MsgAnswer::Yes};
        test::Click(s.cmd_PlotPrint);
        QCOMPARE(f.ui.printerDialogs, 0);
        test::Click(s.cmd_PlotPrint);
        QCOMPARE(f.ui.printerDialogs, 1);
        QCOMPARE(f.ui.messages.size(), std::size_t{2});
        QCOMPARE(f.ui.messages[0].style, 68);
        QCOMPARE(f.PrintFailureMessages(s.cmd_PlotPrint), test::PrinterFailureReport("frm_Animate.Print"));
    }

    void helpOpensBesideTheScreen() {
        AnimateBench f;
        f.ctx.registerForm<frm_Help>();
        auto& s = f.Shown();
        s.mnu_Help->trigger();
        QVERIFY(f.ctx.form<frm_Help>().isVisible());
        QVERIFY(s.isVisible());
        QVERIFY(!s.IsShownModal());
    }

    // The wait factor is read as it is typed; a text that is not a whole
    // number of 16 bits keeps the factor before it, and Run refuses it.
    void waitFactorIsTakenAsTyped() {
        AnimateBench f;
        auto& s = f.Shown();
        s.cmb_wait->setEditText("");
        QCOMPARE(f.m.Anim_Wait, 0);
        s.cmb_wait->setEditText("40");
        QCOMPARE(f.m.Anim_Wait, 40);
        for (const char* typed : {"20 frames", "abc", "2,5", "99999"}) {
            s.cmb_wait->setEditText(typed);
            QCOMPARE(f.m.Anim_Wait, 40);
        }
        test::Click(s.cmd_Animate);
        QVERIFY(!s.Animating());
        QCOMPARE(f.ui.lastText(),
                 std::string("The box \"Range\" holds a number too large to use.\rPlease type a smaller number there."));
        QCOMPARE(s.cmb_wait->currentText(), QString("40"));
    }

    // An edit in place withdraws the result: the step bar draws nothing of it
    // until Recalc.
    void anEditWithdrawsTheResultUntilRecalc() {
        AnimateBench f;
        auto& s = f.Shown();
        QVERIFY(f.m.Calc_Done);
        s.txt_Linkout[3]->setFocus();
        QTest::keyClicks(s.txt_Linkout[3], "2.5");
        QTest::keyClick(s.txt_Linkout[3], Qt::Key_Return);
        QVERIFY(!f.m.Calc_Done);
        s.hsc_step->setValue(7);
        QCOMPARE(s.Drawing().Shown_Index, 0);
        const QImage& image = s.Picture1->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != s.Picture1->BackColor().rgb()) QFAIL("something is drawn");
        test::Click(s.cmd_Recalc);
        QVERIFY(f.m.Calc_Done);
        s.hsc_step->setValue(7);
        QCOMPARE(s.Drawing().Shown_Index, 7);
    }

    // Run takes 1 to 32767 cycles and says so for anything else: the user is
    // back in the box, the model's count selected for the next try.
    void cyclesOutsideTheirRangeAreRefused() {
        AnimateBench f;
        auto& s = f.Shown();
        const std::string refusal = "The number of cycles must be from 1 to 32767.";
        for (const QString& typed : {QString("abc"), QString("0"), QString("-5"), QString("99999"), QString("1e400"),
                                     QString(""), QString("0.5"), QString("2 times")}) {
            f.ui.messages.clear();
            Retype(s.txt_Cycles, typed);
            QTest::mouseClick(s.cmd_Animate, Qt::LeftButton);
            QCOMPARE(f.ui.messages.size(), std::size_t{1});
            const BoxText kind = Read_Box(FromQt(typed)).kind;
            const bool number = kind == BoxText::Number || kind == BoxText::Blank;
            QCOMPARE(f.ui.lastText(), number ? refusal : Box_Refusal(kind, "Cycles"));
            QVERIFY(!s.Animating());
            QCOMPARE(s.focusWidget(), s.txt_Cycles);
            QCOMPARE(s.txt_Cycles->selectedText(), QString(" 1"));
        }
        QTest::keyClicks(s.txt_Cycles, "2");
        s.cmb_wait->setEditText("0");
        test::Click(s.cmd_Animate);
        QCOMPARE(f.m.Anim_Cycles, 2);
        QTRY_VERIFY_WITH_TIMEOUT(!s.Animating(), 5000);
    }

    // The figure title shows the model's description, an empty one included.
    void theTitleBoxFollowsTheDescription() {
        AnimateBench f;
        f.m.Description = "Watts";
        auto& s = f.Shown();
        QCOMPARE(s.txt_Figure->text(), QString("Watts"));
        s.Hide();
        f.m.Description.clear();
        f.Shown();
        QCOMPARE(s.txt_Figure->text(), QString());
    }

    void stepBarShowsThePositionItIsMovedTo() {
        AnimateBench f;
        auto& s = f.Shown();
        s.hsc_step->setValue(7);
        QCOMPARE(s.Drawing().Shown_Index, 7);
        QCOMPARE(s.lbl_StepNumber->text(), QString("115.0"));
    }

    // The offscreen platform renders the picture: pivots, links and coupler
    // curve of position 0 lie inside it. The image is kept beside the test.
    void defaultLinkageIsDrawnInsideThePicture() {
        AnimateBench f;
        auto& s = f.Shown();
        const QImage image = s.Picture1->Image();
        QVERIFY(image.save(QCoreApplication::applicationDirPath() + "/animate_position0.png"));

        struct Found {
            QRect box;
            int count = 0;
        };
        auto find = [&](QColor colour) {
            Found found;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == colour) {
                        found.box = found.box.united(QRect(x, y, 1, 1));
                        ++found.count;
                    }
            return found;
        };
        const QRect inner = image.rect().adjusted(2, 2, -2, -2);
        for (QColor colour : {QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 255, 0)}) {
            const Found found = find(colour);
            QVERIFY2(found.count > 20, qPrintable(colour.name()));
            QVERIFY2(inner.contains(found.box), qPrintable(colour.name()));
        }
        const QPoint o2 = PixelOf(s, 0, 0);
        const int r = static_cast<int>(std::ceil(s.Drawing().Pivot_R / (s.Drawing().Extent_Max - s.Drawing().Extent_Min) *
                                                 image.width())) + 1;
        QVERIFY(find(QColor(0, 0, 255)).box.intersects(QRect(o2 - QPoint(r, r), o2 + QPoint(r, r))));
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::AnimateScreenTest)
#include "frm_animate_test.moc"
