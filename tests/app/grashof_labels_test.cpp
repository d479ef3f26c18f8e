// The Grashof class and toggle frame of the input and animation screens, and
// the input screen's Time Steps option, describe the lengths shown, whatever
// put them there: a synthesis, a cognate, an example, an import, a drag of a
// joint, or the user's own lengths and Calculate or Recalc. Each class is
// worked out by hand from the lengths, s + l against p + q; the toggle
// angle from cos = X - Y, X = (L1^2 + L2^2 - L3^2 - L4^2) / (2 L1 L2) and
// Y = L3 L4 / (L1 L2), where X + Y lies beyond 1.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>

#include "animation/ui/frm_animate.h"
#include "platform/form_timer.h"
#include "platform/picture_area.h"
#include "files/model_file.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/ui/frm_synth3.h"

namespace vantrel {

namespace {

// What a screen says of the linkage: its class, and its toggle angle, none
// for one that does not toggle.
struct ClassShown {
    QString grashof;
    QString toggle;

    bool toggles() const { return !toggle.isEmpty(); }
};

}  // namespace

class GrashofLabelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;

    frm_Inputnew& input() { return f->ctx.form<frm_Inputnew>(); }

    // The input screen a command opens modally: `check` runs while it is
    // shown, then Back leaves it.
    void whileInputShown(std::function<void()> check = [] {}) {
        test::Later([this, check] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            check();
            test::Click(input().cmd_Cancel);
        });
    }

    // The class on the input and animation screens, the toggle frame and its
    // angle, and Time Steps offered exactly when the linkage does not toggle.
    void verifyShows(const ClassShown& expected) {
        frm_Inputnew& in = input();
        QCOMPARE(in.lbl_Grashof->text(), expected.grashof);
        QCOMPARE(f->ctx.form<frm_Animate>().lbl_Grashof->text(), expected.grashof);
        QCOMPARE(in.fra_toggle->isVisible(), expected.toggles());
        // The angle and its unit as the frame shows them, if it shows them.
        const bool angleShown = in.lbl_Toggle[0]->isVisibleTo(&in) && in.lbl_Toggle[1]->isVisibleTo(&in);
        QCOMPARE(angleShown ? in.lbl_Toggle[0]->text() : QString(), expected.toggle);
        QCOMPARE(in.opt_Calctype[2]->isEnabled(), !expected.toggles());
        QVERIFY(in.opt_Calctype[3]->isEnabled());
    }

    // The animation screen's class and toggle frame.
    void verifyAnimationShows(const ClassShown& expected) {
        frm_Animate& animate = f->ctx.form<frm_Animate>();
        QCOMPARE(animate.lbl_Grashof->text(), expected.grashof);
        QCOMPARE(animate.fra_toggle->isVisible(), expected.toggles());
        QCOMPARE(animate.lbl_Toggle->text(), expected.toggle);
    }

    // Replaces the box's text as a user does; Enter commits it where a box
    // commits on Enter.
    static void type(QLineEdit* box, const char* text, bool enter = true) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        if (enter) QTest::keyClick(box, Qt::Key_Return);
    }
    // Lengths typed into a screen's link boxes: ground, crank, coupler, rocker.
    static void typeLinks(ControlArray<QLineEdit>& txt_Linkout, const char* L1, const char* L2, const char* L3,
                          const char* L4) {
        const std::pair<int, const char*> boxes[] = {{0, L1}, {1, L2}, {2, L3}, {3, L4}};
        for (const auto& [k, text] : boxes) type(txt_Linkout[k], text);
    }
    // Roberts' lengths on the input screen over a range inside its toggle
    // angles, 0 to 60 deg.
    void typeRobertsAndItsRange() {
        QCOMPARE(f->m.Calc_Type, 3);
        type(input().txt_Linkout[6], "0");
        type(input().txt_initial[0], "0");
        type(input().txt_initial[1], "60");
        type(input().txt_initial[2], "10");
        typeLinks(input().txt_Linkout, "2", "1", "1", "1");
    }

    static double shown(const QLineEdit* box) { return box->text().toDouble(); }

    // Roberts' lengths and range calculated on the input screen, then its
    // Animate: `act` runs on the animation screen, and Next leaves it.
    void onAnimationAfterRoberts(std::function<void(frm_Animate&)> act) {
        test::Later([this, act] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            f->ui.messages.clear();
            typeRobertsAndItsRange();
            test::Click(input().cmd_Calc);
            test::Later([this, act] {
                frm_Animate& animate = f->ctx.form<frm_Animate>();
                QVERIFY(QTest::qWaitForWindowActive(&animate));
                act(animate);
                test::Click(animate.cmd_Done);
            });
            test::Click(input().cmd_Animate);
        });
        home->cmd_Input_Click();
    }

    // The four-bar S-V-A export of the file tests, its lengths (items 21 to
    // 24: L2, L3, L4, L1) made Roberts': 1, 1, 1 and 2 mm.
    static bool writeRobertsSva(const QString& path) {
        QFile golden(VANTREL_GOLDEN_DIR "/four_bar_mm.sva");
        if (!golden.open(QIODevice::ReadOnly)) return false;
        QStringList lines = QString::fromLatin1(golden.readAll()).split("\r\n");
        if (lines.size() < 24) return false;
        lines[20] = lines[21] = lines[22] = "1";
        lines[23] = "2";
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(lines.join("\r\n").toLatin1()) > 0;
    }

    // L1 2, L2 1, L3 1, L4 1 (Roberts): s + l = 3 > p + q = 2. X = 0.75,
    // Y = 0.5, X + Y = 1.25, so cos = 0.25: 75.52 deg.
    const ClassShown roberts{"Non-Grashof", "75.5"};
    // L1 2, L2 1, L3 2.5, L4 2.5 (Hoekens): s + l = 3.5 < p + q = 4.5, the
    // crank shortest.
    const ClassShown hoekens{"Grashof", ""};

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
    }
    void cleanup() { f.reset(); }

    // After Roberts' linkage, a three-position synthesis (free choice) and
    // Next: L2 25.063, L3 62.638, L4 62.647, ground 50.135; s + l = 87.710 <
    // p + q = 112.773, the crank shortest: a crank-rocker, which never toggles.
    void aSynthesisShowsItsOwnClass() {
        whileInputShown([this] { verifyShows(roberts); });
        home->mnu_Roberts->trigger();

        test::Later([this] {
            auto& s = f->ctx.form<frm_Synth3>();
            const std::pair<QLineEdit*, const char*> given[] = {
                {s.txt_P21x, "43.8"},    {s.txt_P21y, "-9.13"},  {s.txt_P31x, "58.38"}, {s.txt_P31y, "-19.04"},
                {s.txt_Alpha2, "-23.15"}, {s.txt_Alpha3, "-36.07"}, {s.txt_Beta2, "25"},  {s.txt_Beta3, "50"},
                {s.txt_Gamma2, "-19.1"}, {s.txt_Gamma3, "-22.82"}};
            for (const auto& [box, text] : given) type(box, text, false);
            test::Click(s.cmd_Calc);
            test::Click(s.cmd_Done);
        });
        f->ui.answers = {MsgAnswer::No};  // Roberts is not saved first
        home->mnu_Unspec->trigger();

        QVERIFY(QTest::qWaitForWindowActive(&input()));
        const std::pair<int, double> lengths[] = {{0, 50.135}, {1, 25.063}, {2, 62.638}, {3, 62.647}};
        for (const auto& [k, length] : lengths) {
            const QLineEdit* box = input().txt_Linkout[k];
            QVERIFY2(std::abs(shown(box) - length) < 0.0015, qPrintable(box->text()));
        }
        verifyShows({"Grashof", ""});
    }

    // Cognate 2 of Hoekens' crank-rocker: ground 4, crank 5, coupler 2,
    // rocker 5; s + l = 7 < p + q = 9 with the coupler shortest: a Grashof
    // double-rocker, from the home screen's menu and the input screen's.
    void aCognateShowsItsOwnClass_data() {
        QTest::addColumn<bool>("fromInputScreen");
        QTest::newRow("Home > Cognates") << false;
        QTest::newRow("the input screen's Cognates") << true;
    }
    void aCognateShowsItsOwnClass() {
        QFETCH(bool, fromInputScreen);
        const ClassShown doubleRocker{"Grashof Double-Rocker", ""};
        const auto isCognate2 = [this] {
            const std::pair<int, double> lengths[] = {{0, 4}, {1, 5}, {2, 2}, {3, 5}};
            for (const auto& [k, length] : lengths) {
                const QLineEdit* box = input().txt_Linkout[k];
                QVERIFY2(std::abs(shown(box) - length) < 1e-3, qPrintable(box->text()));
            }
        };
        whileInputShown([&] {
            verifyShows(hoekens);
            if (!fromInputScreen) return;
            input().mnu_Cog[2]->trigger();
            isCognate2();
            verifyShows(doubleRocker);
        });
        home->mnu_Hoekens->trigger();
        if (fromInputScreen) return;

        whileInputShown([&] {
            isCognate2();
            verifyShows(doubleRocker);
        });
        home->mnu_Cog[2]->trigger();
    }

    // An example shows its own class after one of the other kind. Watts:
    // L1 2.5, L2 1.25, L3 0.625, L4 1.25; s + l = 3.125 > p + q = 2.5;
    // X = 0.9375, Y = 0.25, X + Y = 1.1875, so cos = 0.6875: 46.57 deg.
    void anExampleShowsItsOwnClass_data() {
        QTest::addColumn<bool>("nonGrashofFirst");
        QTest::newRow("Hoekens after Roberts") << true;
        QTest::newRow("Watts after Hoekens") << false;
    }
    void anExampleShowsItsOwnClass() {
        QFETCH(bool, nonGrashofFirst);
        whileInputShown([&] { verifyShows(nonGrashofFirst ? roberts : hoekens); });
        (nonGrashofFirst ? home->mnu_Roberts : home->mnu_Hoekens)->trigger();
        whileInputShown([&] { verifyShows(nonGrashofFirst ? hoekens : ClassShown{"Non-Grashof", "46.6"}); });
        f->ui.answers = {MsgAnswer::No};  // the first example is not saved
        (nonGrashofFirst ? home->mnu_Hoekens : home->mnu_Watts)->trigger();
    }

    // A model file opened after a linkage of another class shows its own:
    // Roberts saved, Hoekens chosen, then the file opened.
    void aModelFileShowsItsOwnClass() {
        QTemporaryDir folder;
        const std::string path = folder.filePath("roberts.vtr").toStdString();
        whileInputShown();
        home->mnu_Roberts->trigger();
        QVERIFY(Writefile(f->m, path, f->ui));
        // Neither example is saved first, as the model: only written.
        f->ui.answers = {MsgAnswer::No};
        whileInputShown([this] { verifyShows(hoekens); });
        home->mnu_Hoekens->trigger();

        f->ui.answers = {MsgAnswer::No};
        f->ui.chosenFiles = {path};
        whileInputShown([this] { verifyShows(roberts); });
        home->mnu_Open->trigger();
        QCOMPARE(QString::fromStdString(f->m.File_Path), QString::fromStdString(path));
    }

    // File > Import of S-V-A data whose linkage is L2 1, L3 1, L4 1, L1 2 in
    // mm, Roberts' lengths: the input screen opens showing their class, which
    // the imported-drive Calculate keeps, after the Grashof Test Linkage
    // (L1 2.667, L2 1.115, L3 2.5, L4 2.5: s + l = 3.782 < p + q = 5) or on a
    // fresh start.
    void anSvaImportShowsItsOwnClass_data() {
        QTest::addColumn<bool>("afterGrashofExample");
        QTest::newRow("after the Grashof Test Linkage") << true;
        QTest::newRow("on a fresh start") << false;
    }
    void anSvaImportShowsItsOwnClass() {
        QFETCH(bool, afterGrashofExample);
        if (afterGrashofExample) {
            whileInputShown([this] { verifyShows(hoekens); });
            home->mnu_Grashof->trigger();
        }
        QTemporaryDir folder;
        const QString path = folder.filePath("roberts_mm.sva");
        QVERIFY(writeRobertsSva(path));
        // The example's results are not saved first.
        if (afterGrashofExample) f->ui.answers = {MsgAnswer::No};
        f->ui.chosenFiles = {path.toStdString()};
        bool calculated = false;
        whileInputShown([&] {
            QCOMPARE(f->m.Calc_Type, 4);
            verifyShows(roberts);
            test::Click(input().cmd_Calc);
            QVERIFY(f->m.Calc_Done);
            verifyShows(roberts);
            calculated = true;
        });
        home->mnu_Kestrum->trigger();
        QVERIFY(calculated);
    }

    // Lengths typed into a screen show their class as soon as the box is
    // left, before any Calculate or Recalc: Roberts' on the input screen,
    // then Hoekens' on the animation screen.
    void typedLengthsShowTheirClassOnLeavingTheBox() {
        test::Later([this] {
            QVERIFY(QTest::qWaitForWindowActive(&input()));
            typeRobertsAndItsRange();
            QVERIFY(!f->m.Calc_Done);
            verifyShows(roberts);
            test::Click(input().cmd_Calc);
            test::Later([this] {
                frm_Animate& animate = f->ctx.form<frm_Animate>();
                QVERIFY(QTest::qWaitForWindowActive(&animate));
                typeLinks(animate.txt_Linkout, "2", "1", "2.5", "2.5");
                QVERIFY(!f->m.Calc_Done);
                verifyAnimationShows(hoekens);
                test::Click(animate.cmd_Recalc);
                test::Click(animate.cmd_Done);
            });
            test::Click(input().cmd_Animate);
        });
        home->cmd_Input_Click();
    }

    // The Grashof example (L1 18, L2 6, L3 16, L4 12) with 11 typed as its
    // crank: s + l = 29 > p + q = 28, non-Grashof; X = 45 / 396, Y = 192 /
    // 198, X + Y = 1.083, so cos = X - Y = -0.856: 148.88 deg. The frame shows
    // the angle as soon as the length is taken, also after a Calculate
    // aborted where the crank cannot reach, whether or not the Grashof
    // linkage's frame, hidden, was shown before.
    void aTypedLengthShowsItsToggleAngleAtOnce_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("afterRoberts");
        for (const char* road : {"Tab", "Enter", "Calculate, then Abort"}) {
            QTest::addRow("%s", road) << road << false;
            QTest::addRow("%s, after a linkage that toggles", road) << road << true;
        }
    }
    void aTypedLengthShowsItsToggleAngleAtOnce() {
        QFETCH(QString, road);
        QFETCH(bool, afterRoberts);
        if (afterRoberts) {
            whileInputShown([this] { verifyShows(roberts); });
            home->mnu_Roberts->trigger();
            f->ui.answers = {MsgAnswer::No};  // Roberts is not saved first
        }
        whileInputShown([&] {
            verifyShows({"Grashof", ""});
            // Clicked into, its text selected, and 11 typed over it.
            QLineEdit* crank = input().txt_Linkout[1];
            QTest::mouseClick(crank, Qt::LeftButton);
            QTRY_VERIFY(crank->hasFocus());
            QTest::keyClick(crank, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(crank, "11");
            if (road == "Calculate, then Abort") {
                f->ui.answers = {MsgAnswer::Abort};
                test::Click(input().cmd_Calc);
                QVERIFY(f->ui.answers.empty());  // Abort, where the crank first cannot reach
                QVERIFY(!f->m.Calc_Done);
            } else {
                QTest::keyClick(crank, road == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
            }
            QCOMPARE(f->m.L2, 11.0f);
            verifyShows({"Non-Grashof", "148.9"});
        });
        home->mnu_Grashof->trigger();
    }

    // In crank-angle mode a user's Calculate alone decides Time Steps: off
    // for Roberts' lengths, on at once for Hoekens', and off again.
    void timeStepsFollowEachCalculation() {
        whileInputShown([this] {
            f->ui.messages.clear();
            typeRobertsAndItsRange();
            const std::tuple<const char*, const char*, const ClassShown&> steps[] = {
                {"1", "1", roberts}, {"2.5", "2.5", hoekens}, {"1", "1", roberts}};
            for (const auto& [L3, L4, expected] : steps) {
                typeLinks(input().txt_Linkout, "2", "1", L3, L4);
                test::Click(input().cmd_Calc);
                QVERIFY(f->m.Calc_Done);
                verifyShows(expected);
            }
            QVERIFY(f->ui.messages.empty());
        });
        home->cmd_Input_Click();
    }

    // The animation screen's Recalc classifies the lengths typed there: its
    // toggle frame goes for Hoekens' lengths and comes back for Roberts'.
    void theAnimationScreenFollowsItsRecalculation() {
        onAnimationAfterRoberts([this](frm_Animate& animate) {
            verifyAnimationShows(roberts);
            const std::tuple<const char*, const char*, const ClassShown&> steps[] = {
                {"2.5", "2.5", hoekens}, {"1", "1", roberts}};
            for (const auto& [L3, L4, expected] : steps) {
                typeLinks(animate.txt_Linkout, "2", "1", L3, L4);
                test::Click(animate.cmd_Recalc);
                QVERIFY(f->m.Calc_Done);
                verifyAnimationShows(expected);
            }
            QVERIFY(f->ui.messages.empty());
        });
    }

    // A Shift-Click-Drag of the ground pivot on the animation screen sets new
    // lengths and shows their class: Roberts' O4 dragged from (2, 0) to
    // (0.8, 0) gives L1 0.8, s + l = 1.8 < p + q = 2 with the ground
    // shortest, a Grashof double-crank that never toggles.
    void aDraggedLinkageShowsItsOwnClass() {
        onAnimationAfterRoberts([this](frm_Animate& animate) {
            QVERIFY(QTest::qWaitFor([&] { return !animate.Timer1->isActive(); }, 2000));
            verifyAnimationShows(roberts);
            test::Click(animate.opt_Shift_Drag[3]);
            const DrawPoint d = animate.Drawing().To_Drawing(0.8f, 0);
            const QPoint at = animate.Picture1->ToPixel(d.x, animate.Drawing().Picture_Y(d.y)).toPoint();
            QTest::mousePress(animate.Picture1, Qt::LeftButton, Qt::ShiftModifier, at);
            QTest::mouseEvent(QTest::MouseMove, animate.Picture1, Qt::NoButton, Qt::ShiftModifier, at);
            QTest::mouseRelease(animate.Picture1, Qt::LeftButton, Qt::ShiftModifier, at);
            QVERIFY2(std::abs(f->m.L1 - 0.8f) < 0.02f, qPrintable(QString::number(f->m.L1)));
            verifyAnimationShows({"Grashof", ""});
            QVERIFY(f->ui.messages.empty());
        });
        verifyShows({"Grashof", ""});
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::GrashofLabelsTest)
#include "grashof_labels_test.moc"
