// The synthesis screens worked as a user works them: worked examples whose
// linkages the kinematic engine must then move through the precision
// positions (worked out by hand here), failures that must leave the model
// alone, lengths in the mm system, and Print, Copy, Next, Back and Help.
#include <QClipboard>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "../four_bar_pose.h"
#include "../solve_position.h"
#include "files/model_file.h"
#include "model/linkage.h"
#include "model/units.h"
#include "platform/number_box.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/help_window.h"
#include "screens/commands/file_commands.h"
#include "screens/commands/model_commands.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/ui/frm_synth2a.h"
#include "synthesis/ui/frm_synth2b.h"
#include "synthesis/ui/frm_synth3.h"
#include "synthesis/ui/synthesis_diagrams.h"

namespace vantrel {

using test::Vec;

namespace {

constexpr const char* Summary = " The resulting link lengths and coupler point location are:";
// The data typed are the user's work, offered for saving before a Calculate
// puts another linkage in the model's place.
constexpr const char* UnsavedQuestion = "The current data has not been saved.  Do you want to save it before resetting?";

// A precision position: the crank's global angle there, where the coupler
// point must be and how far the coupler has turned from position 1 (degrees).
struct Precision {
    double crank;
    Vec P;
    double couplerTurn;
};

// Whether the model's linkage, solved by the kinematic engine on one of its
// circuits (the user tries both), puts its coupler point on every precision
// position. O2 and the ground angle are the values worked out by hand: the
// engine's results are in the ground-link frame.
bool MovesThrough(const Model& model, Ui& ui, Vec O2, double groundDeg, const std::vector<Precision>& positions) {
    const Vec ground = std::polar(1.0, test::RadiansOf(groundDeg));
    for (int mode : {1, 2}) {
        auto trial = std::make_unique<Model>(model);
        trial->Assembly_Mode = mode;
        Set_Assembly(mode, trial->Branch_Sign, trial->Assembly_Str);
        bool all = true;
        double theta3First = 0;
        for (const Precision& p : positions) {
            const auto solved = test::SolvePosition(*trial, ui, test::RadiansOf(p.crank - groundDeg));
            if (!solved) {
                all = false;
                break;
            }
            if (&p == &positions.front()) theta3First = solved->theta3;
            all = all && std::abs(O2 + ground * solved->P - p.P) < 2e-3 &&
                  std::abs(test::AngleGap(solved->theta3 - theta3First, p.couplerTurn)) < 0.02;
        }
        if (all) return true;
    }
    return false;
}

double Shown(const QLineEdit* box) { return box->text().toDouble(); }
double Shown(const QLabel* label) { return label->text().toDouble(); }

}  // namespace

class SynthesisScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;

    // The screen shown as its home-screen command shows it, but modeless, so
    // the test drives it without a modal loop of its own.
    template <class Screen>
    Screen& open(bool specifiedPivots = false) {
        m().Specified_Pivots = specifiedPivots;
        auto& s = f->ctx.template form<Screen>();
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("the screen is not active", __FILE__, __LINE__);
        f->ui.messages.clear();
        return s;
    }

    Model& m() { return f->m; }

    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Boxes by their names, typed in turn.
    static void typeAll(QWidget& s, const std::vector<std::pair<const char*, const char*>>& entries) {
        for (const auto& [name, text] : entries) type(s.findChild<QLineEdit*>(name), text);
    }

    static bool outputsEnabled(const SynthesisScreen& s) {
        return s.cmd_Done->isEnabled() && s.cmd_Copy->isEnabled() && s.cmd_Print->isEnabled();
    }
    static bool outputsDisabled(const SynthesisScreen& s) {
        return !s.cmd_Done->isEnabled() && !s.cmd_Copy->isEnabled() && !s.cmd_Print->isEnabled();
    }

    int summaries() const {
        int n = 0;
        for (const auto& message : f->ui.messages) n += message.text.rfind(Summary, 0) == 0;
        return n;
    }

    // The worked example of two positions: P21 = (-2, 0), alpha2 = 90.
    // Left dyad W = (1, 0), Z = (0, 1) with beta2 = 90; right dyad
    // U = 2 e^(-i30), S = (0, 2) with gamma2 = 60:
    // U (e^(i60) - 1) + S (e^(i90) - 1) = 2 e^(i90) + 2i (i - 1) = -2.
    static constexpr std::pair<const char*, const char*> Given[] = {{"txt_P21x", "-2"}, {"txt_P21y", "0"}, {"txt_Alpha2", "90"}};

    // The three-position example with its fixed pivots.
    void giveThreePositionExample() {
        m().P1x = m().P1y = 0;
        m().P21x = -0.575f, m().P21y = 0.803f, m().P31x = -1.928f, m().P31y = 0.553f;
        m().Synth_Alpha2 = -8.686f, m().Synth_Alpha3 = -10.961f;
        m().Synth_O2x = -2.264f, m().Synth_O2y = -5.279f, m().Synth_O4x = 7.111f, m().Synth_O4y = -5.279f;
    }

    // The example as the menu shows it, calculated, then edited and calculated again.
    void calculateTheExample(frm_Synth3& s) {
        QVERIFY(s.IsShownModal());
        QVERIFY(s.fra_Pivot[0]->isVisible() && s.fra_Pivot[2]->isVisible());
        QVERIFY(s.txt_Beta2->text().isEmpty());
        QCOMPARE(Back_Color(s.txt_Beta2), DerivedColor);
        QCOMPARE(Shown(s.txt_O4[0]), 7.111);
        QVERIFY(outputsDisabled(s));
        f->ui.messages.clear();
        test::Click(s.cmd_Calc);

        QCOMPARE(int(f->ui.messages.size()), 1);
        QCOMPARE(summaries(), 1);
        // The rotations found, shown with three decimals.
        const std::tuple<QLineEdit*, float, double> rotations[] = {{s.txt_Beta2, m().Beta2, 45.044},
                                                                   {s.txt_Beta3, m().Beta3, 90.034},
                                                                   {s.txt_Gamma2, m().Gamma2, 3.406},
                                                                   {s.txt_Gamma3, m().Gamma3, 15.072}};
        for (const auto& [box, found, expected] : rotations) {
            QVERIFY2(std::abs(found - expected) <= 0.001, qPrintable(QString::number(found, 'f', 5)));
            QCOMPARE(box->text(), QString::number(found, 'f', 3));
        }
        QCOMPARE(s.lbl_Beta2->text(), s.txt_Beta2->text());
        const std::pair<int, double> table[] = {{0, 9.375}, {6, 0}, {1, 2.00}, {2, 8.62}, {3, 6.97}, {4, 4.31}};
        for (const auto& [k, expected] : table) QVERIFY2(std::abs(Shown(s.txt_Linkout[k]) - expected) < 0.006,
                                                        qPrintable(s.txt_Linkout[k]->text()));
        QVERIFY(std::abs(Shown(s.txt_Linkout[5]) - 40.2) < 0.06);
        QCOMPARE(s.lbl_Units[4]->text(), QString("in"));
        QVERIFY(std::abs(Shown(s.lbl_Theta[1]) - 30.0) < 0.05);
        QVERIFY(outputsEnabled(s));

        // An edit of point 1 leaves nothing to pass on; Calculate again does.
        type(s.txt_P1[1], "0");
        QVERIFY(outputsDisabled(s));
        f->ui.answers = {MsgAnswer::No};  // the linkage before is not saved first
        test::Click(s.cmd_Calc);
        QVERIFY(outputsEnabled(s));
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    // Assumed angles: both magnitudes of the left dyad come out 1; Next
    // hands the linkage to the input screen, and the engine moves it from
    // P1 = (0, 0) with the crank at 0 deg to P2 = (-2, 0) at 90 deg, the
    // coupler turning 90. Pivots: O2 = -(W + Z) = (-1, -1), O4 = -(U + S) =
    // (-1.732, -1): ground 0.732 at 180; coupler A1B1 = (0, -1)(0, -2), 1 long.
    void assumedAnglesGiveTheWorkedExample() {
        auto& s = open<frm_Synth2A>();
        typeAll(s, {Given[0], Given[1], Given[2], {"txt_Theta", "0"}, {"txt_Beta2", "90"}, {"txt_Phi", "90"},
                    {"txt_Sigma", "-30"}, {"txt_Gamma2", "60"}, {"txt_Xi", "90"}});
        f->ui.answers = {MsgAnswer::No};
        test::Click(s.cmd_Calc);

        QCOMPARE(int(f->ui.messages.size()), 2);
        QCOMPARE(f->ui.messages.front().text, std::string(UnsavedQuestion));
        QCOMPARE(summaries(), 1);
        for (int k : {0, 1}) {
            QCOMPARE(s.lbl_Wmag[k]->text(), QString("1"));
            QCOMPARE(s.lbl_Zmag[k]->text(), QString("1"));
            QCOMPARE(s.lbl_Umag[k]->text(), QString("2"));
            QCOMPARE(s.lbl_Smag[k]->text(), QString("2"));
            QCOMPARE(s.lbl_Theta1[k]->text(), QString("180"));
        }
        QCOMPARE(s.lbl_P21mag->text(), QString("2.000"));
        QCOMPARE(s.lbl_Delta->text(), QString("180.00"));
        QVERIFY(m().Synth_Done);
        QVERIFY(outputsEnabled(s));

        test::Click(s.cmd_Done);
        QVERIFY(!s.isVisible());
        auto& input = f->ctx.form<frm_Inputnew>();
        QVERIFY(input.isVisible());
        QVERIFY(!input.IsShownModal());
        QVERIFY(std::abs(Shown(input.txt_Linkout[0]) - (std::sqrt(3.0) - 1)) < 1e-3);
        QCOMPARE(Shown(input.txt_Linkout[1]), 1.0);
        QCOMPARE(Shown(input.txt_Linkout[2]), 1.0);
        QCOMPARE(Shown(input.txt_Linkout[3]), 2.0);
        QVERIFY(MovesThrough(m(), f->ui, {-1, -1}, 180, {{0, {0, 0}, 0}, {90, {-2, 0}, 90}}));
    }

    // Assumed vectors: Z = (0, 1) with beta2 = 180 gives W = (0.5, -0.5)
    // (|W| = 0.707 at -45); S = (0, 2) with gamma2 = 60 gives U = 2 e^(-i30)
    // as above. O2 = (-0.5, -0.5), O4 = (-1.732, -1): ground 1.3296 at 202.089.
    void assumedVectorsGiveTheWorkedExample() {
        auto& s = open<frm_Synth2B>();
        typeAll(s, {Given[0], Given[1], Given[2], {"txt_Zmag", "1"}, {"txt_Phi", "90"}, {"txt_Beta2", "180"},
                    {"txt_Smag", "2"}, {"txt_Gamma2", "60"}, {"txt_Xi", "90"}});
        f->ui.answers = {MsgAnswer::No};
        test::Click(s.cmd_Calc);

        QCOMPARE(int(f->ui.messages.size()), 2);
        QCOMPARE(f->ui.messages.front().text, std::string(UnsavedQuestion));
        QCOMPARE(summaries(), 1);
        QCOMPARE(s.txt_Wmag->text(), QString("0.707"));
        QCOMPARE(s.txt_Theta->text(), QString("-45"));
        QCOMPARE(s.txt_Umag->text(), QString("2"));
        QCOMPARE(s.txt_Sigma->text(), QString("-30"));
        QCOMPARE(s.lbl_Wmag->text(), QString("0.707"));
        QCOMPARE(s.lbl_Theta->text(), QString("-45"));
        QCOMPARE(s.lbl_Zmag->text(), QString("1"));
        QVERIFY(std::abs(Shown(s.lbl_Theta1[0]) - 202.09) < 0.006);
        QVERIFY(outputsEnabled(s));

        test::Click(s.cmd_Done);
        auto& input = f->ctx.form<frm_Inputnew>();
        QVERIFY(input.isVisible());
        QVERIFY(std::abs(Shown(input.txt_Linkout[0]) - 1.3296) < 1e-3);
        QVERIFY(MovesThrough(m(), f->ui, {-0.5, -0.5}, 202.0887, {{-45, {0, 0}, 0}, {135, {-2, 0}, 90}}));
    }

    // Examples > Synthesis Test Linkage opens the screen with the pivots
    // specified; Calculate finds the rotations from them and assembles the
    // linkage whose coupler point the engine takes through P1 = (0, 0),
    // P1 + P21 and P1 + P31 with the coupler turning by alpha2 and alpha3.
    void specifiedPivotsFromTheExamplesMenu() {
        bool checked = false;
        test::Later([&] {
            auto& s = f->ctx.form<frm_Synth3>();
            calculateTheExample(s);
            checked = !QTest::currentTestFailed();
            test::Click(s.cmd_Done);
            if (s.isVisible()) s.Hide();
        });
        home->mnu_Syntest->trigger();
        QVERIFY(checked);
        QVERIFY(f->ctx.form<frm_Inputnew>().isVisible());
        const double thetaW = m().Min_Theta_Deg, beta2 = 45.044, beta3 = 90.034;
        QVERIFY(std::abs(thetaW - 30.0) < 0.05);
        QVERIFY(MovesThrough(m(), f->ui, {-2.264, -5.279}, 0,
                             {{thetaW, {0, 0}, 0},
                              {thetaW + beta2, {-0.575, 0.803}, -8.686},
                              {thetaW + beta3, {-1.928, 0.553}, -10.961}}));
    }

    // Examples > Synthesis Test Linkage empties the rotation boxes for the
    // results of its specified pivots; Back, then Three Position with
    // Unspecified Fixed Pivots: the boxes show the example's rotations again,
    // as typed values, and Calculate takes them.
    void rotationsTheScreenEmptiedComeBackForFreePivots() {
        test::Later([&] {
            auto& s = f->ctx.form<frm_Synth3>();
            QVERIFY(QTest::qWaitForWindowActive(&s));
            QVERIFY(s.txt_Beta2->text().isEmpty());
            test::Click(s.cmd_Cancel);
        });
        home->mnu_Syntest->trigger();
        f->ui.messages.clear();
        test::Later([&] {
            auto& s = f->ctx.form<frm_Synth3>();
            QVERIFY(QTest::qWaitForWindowActive(&s));
            const std::pair<QLineEdit*, double> shown[] = {
                {s.txt_Beta2, 45}, {s.txt_Beta3, 90}, {s.txt_Gamma2, 3.355}, {s.txt_Gamma3, 14.972}};
            for (const auto& [box, rotation] : shown)
                QVERIFY2(!box->text().isEmpty() && std::abs(Shown(box) - rotation) <= 0.005,
                         qPrintable(box->objectName() + ": " + box->text()));
            test::Click(s.cmd_Calc);
            QVERIFY(outputsEnabled(s));
            test::Click(s.cmd_Cancel);
            if (s.isVisible()) s.Hide();
        });
        home->mnu_Unspec->trigger();
        for (const test::ShownMessage& message : f->ui.messages)
            QVERIFY2(!message.text.starts_with("The box"), message.text.c_str());
    }

    // After a good Calculate, a step that cannot be solved stops the next one
    // after the engine's own messages: no summary, no dyad shown, the linkage
    // and its result flag as they were, nothing to pass on; the next
    // Calculate with good data runs to the end.
    void failuresChangeNothing() {
        struct Case {
            const char* name;
            const char* screen;
            const char* result;  // shows a dyad result, none after a failure
            bool specifiedPivots;
            std::vector<std::pair<const char*, const char*>> bad, good;
            std::deque<int> answers;
            std::vector<std::string> messages;
        };
        const std::vector<std::pair<const char*, const char*>> rotations{
            {"txt_Beta2", "0"}, {"txt_Beta3", "0"}, {"txt_Gamma2", "0"}, {"txt_Gamma3", "0"},
            {"txt_Alpha2", "0"}, {"txt_Alpha3", "0"}};
        const std::vector<std::pair<const char*, const char*>> example{
            {"txt_Beta2", "45.044"},  {"txt_Beta3", "90.034"},  {"txt_Gamma2", "3.406"}, {"txt_Gamma3", "15.072"},
            {"txt_Alpha2", "-8.686"}, {"txt_Alpha3", "-10.961"}};
        const std::string singular = "An error has occurred in Simq - check your data - matrix is singular - Threepos";
        const std::vector<Case> cases{
            {"2A alpha2 = 0", "frm_Synth2A", "lbl_Wmag(1)", false,
             {Given[0], Given[1], {"txt_Alpha2", "0"}, {"txt_Theta", "0"}, {"txt_Beta2", "90"}, {"txt_Phi", "90"},
              {"txt_Sigma", "-30"}, {"txt_Gamma2", "60"}, {"txt_Xi", "90"}},
             {{"txt_Alpha2", "90"}}, {}, {" Attempting to divide by zero in TwoPosition, Method 1"}},
            {"2B beta2 = 0", "frm_Synth2B", "txt_Wmag", false,
             {Given[0], Given[1], Given[2], {"txt_Zmag", "1"}, {"txt_Phi", "90"}, {"txt_Beta2", "0"},
              {"txt_Smag", "2"}, {"txt_Gamma2", "60"}, {"txt_Xi", "90"}},
             {{"txt_Beta2", "180"}}, {}, {" Attempting to divide by zero in TwoPosition, Method 2"}},
            {"no rotations, Retry", "frm_Synth3", "lbl_Wmag(1)", false, rotations, example, {MsgAnswer::Ok, MsgAnswer::Retry},
             {"There is a zero value on diagonal in column 1", singular}},
            {"no rotations, Cancel", "frm_Synth3", "lbl_Wmag(1)", false, rotations, example, {MsgAnswer::Ok, MsgAnswer::Cancel},
             {"There is a zero value on diagonal in column 1", singular}},
            // Both roots of the pivot's closure condition meet: rounding
            // leaves the discriminant just below zero.
            {"negative discriminant", "frm_Synth3", "lbl_Wmag(1)", true,
             {{"txt_O2(0)", "0"}, {"txt_O2(1)", "-1"}, {"txt_P1(0)", "1"}, {"txt_P1(1)", "0"}, {"txt_P21x", "-2"},
              {"txt_P21y", "0"}, {"txt_P31x", "-2"}, {"txt_P31y", "-1"}, {"txt_Alpha2", "90"}, {"txt_Alpha3", "180"}},
             {{"txt_O2(0)", "-2.264"}, {"txt_O2(1)", "-5.279"}, {"txt_P1(0)", "0"}, {"txt_P1(1)", "0"},
              {"txt_P21x", "-0.575"}, {"txt_P21y", "0.803"}, {"txt_P31x", "-1.928"}, {"txt_P31y", "0.553"},
              {"txt_Alpha2", "-8.686"}, {"txt_Alpha3", "-10.961"}},
             {},
             {"Something is wrong - trying to take the square root of a negative number in FixedPivots"}},
        };
        for (const Case& c : cases) {
            cleanup();
            init();
            giveThreePositionExample();
            m().Specified_Pivots = c.specifiedPivots;
            auto& s = static_cast<SynthesisScreen&>(f->ctx.forms.get(c.screen));
            Show_Centred(f->ctx, s, ShowMode::Modeless);
            QVERIFY(QTest::qWaitForWindowActive(&s));
            typeAll(s, c.bad);
            typeAll(s, c.good);
            f->ui.answers = {MsgAnswer::No};
            test::Click(s.cmd_Calc);
            QVERIFY2(m().Synth_Done, c.name);
            const float linkage[] = {m().L1, m().L2, m().L3, m().L4, m().Rpa, m().Delta3_Deg, m().Theta1_Deg};

            // The synthesised linkage is offered for saving first.
            typeAll(s, c.bad);
            f->ui.messages.clear();
            f->ui.answers = c.answers;
            f->ui.answers.push_front(MsgAnswer::No);
            test::Click(s.cmd_Calc);
            std::vector<std::string> shown;
            for (const auto& message : f->ui.messages) shown.push_back(message.text);
            std::vector<std::string> expected{UnsavedQuestion};
            expected.insert(expected.end(), c.messages.begin(), c.messages.end());
            QVERIFY2(shown == expected, c.name);
            const float kept[] = {m().L1, m().L2, m().L3, m().L4, m().Rpa, m().Delta3_Deg, m().Theta1_Deg};
            QVERIFY2(std::equal(std::begin(kept), std::end(kept), std::begin(linkage)), c.name);
            QVERIFY2(m().Synth_Done, c.name);
            QVERIFY2(outputsDisabled(s), c.name);
            QVERIFY2(s.findChild<QWidget*>(c.result)->property("text").toString().isEmpty(), c.name);

            typeAll(s, c.good);
            f->ui.messages.clear();
            f->ui.answers = {MsgAnswer::No};
            test::Click(s.cmd_Calc);
            QVERIFY2(summaries() == 1, c.name);
            QVERIFY2(m().Synth_Done && outputsEnabled(s), c.name);
        }
    }

    // A box commits on Enter: a box without a number is named and refused,
    // shows the model's value again, and the model is as it was.
    void aBoxWithoutANumberStoresNothing() {
        giveThreePositionExample();
        m().P1x = 1.25f;
        auto& s = open<frm_Synth3>(true);
        type(s.txt_P1[0], "abc");
        QTest::keyClick(s.txt_P1[0], Qt::Key_Return);
        QCOMPARE(int(f->ui.messages.size()), 1);
        QCOMPARE(f->ui.lastText(), std::string("The box \"P1x\" holds no number.\rPlease type a number there."));
        QCOMPARE(Shown(s.txt_P1[0]), 1.25);
        QCOMPARE(m().P1x, 1.25f);
        QVERIFY(!m().Synth_Done);
        QVERIFY(outputsDisabled(s));
    }

    // A committed box is the model's at once, in the model's units, and is
    // work to save with no Calculate after it; Save writes it.
    void aCommittedBoxIsWhatSaveWrites() {
        Choose_Unit_System(m(), f->ui, f->hooks, UnitSystem::MmKgS);
        f->ctx.form<frm_Inputnew>().Hide();
        QTemporaryDir folder;
        f->ui.chosenFiles = {FromQt(folder.filePath("synthesis.vtr"))};
        File_Save_As(m(), f->ui, f->hooks);
        QVERIFY(m().Saved);
        auto& s = open<frm_Synth2A>();
        type(s.txt_P21x, "-250");
        QTest::keyClick(s.txt_P21x, Qt::Key_Tab);
        QCOMPARE(m().P21x, -0.25f);
        QVERIFY(!m().Saved);

        s.Hide();
        f->ui.chosenFiles = {FromQt(folder.filePath("synthesis.vtr"))};
        File_Save(m(), f->ui, f->hooks);
        auto file = std::make_unique<Model>(m());
        Hooks none;
        test::ScriptedUi quiet;
        QVERIFY(Readfile(*file, FromQt(folder.filePath("synthesis.vtr")), quiet, none).read);
        QCOMPARE(file->P21x, -0.25f);
    }

    // Every synthesis screen takes a comma only between digit groups of
    // three and names a box with any other, storing nothing, when the box is
    // left: "1,0" is no 10.
    void everyScreenTakesACommaOnlyBetweenThousands() {
        const auto comma = [](const char* box) {
            return "The box \"" + std::string(box) +
                   "\" holds no valid number: a comma may only separate thousands, as in 1,234.5.\rPlease type "
                   "decimals with a point.";
        };
        giveThreePositionExample();
        auto& three = open<frm_Synth3>(true);
        const float o2x = m().Synth_O2x;
        type(three.txt_O2[0], "1,0");
        QTest::keyClick(three.txt_O2[0], Qt::Key_Tab);
        QCOMPARE(f->ui.lastText(), comma("O2x"));
        QCOMPARE(m().Synth_O2x, o2x);
        type(three.txt_O2[0], "1,000.5");
        QTest::keyClick(three.txt_O2[0], Qt::Key_Tab);
        QCOMPARE(m().Synth_O2x, 1000.5f);
        three.Hide();

        auto& two = open<frm_Synth2A>();
        f->ui.messages.clear();
        type(two.txt_P21x, "1,5");
        QTest::keyClick(two.txt_P21x, Qt::Key_Tab);
        QCOMPARE(f->ui.lastText(), comma("P21x"));
        QCOMPARE(m().P21x, -0.575f);
    }

    // In the mm system a stored 1.2 m shows as 1200, without grouping, and a
    // Calculate without edits stores it unchanged; typed 1000 mm is 1 m.
    void millimetres() {
        giveThreePositionExample();
        Select_Unit_System(m(), UnitSystem::MmKgS);
        m().P21x = 1.2f;
        auto& two = open<frm_Synth2A>();
        QVERIFY(!two.txt_P21x->text().contains(','));
        QCOMPARE(Shown(two.txt_P21x), 1200.0);
        QCOMPARE(two.findChild<QLabel*>("lbl_Length(0)")->text(), QString("mm"));
        test::Click(two.cmd_Calc);
        QCOMPARE(m().P21x, 1.2f);
        two.Hide();

        auto& three = open<frm_Synth3>(true);
        QCOMPARE(Shown(three.txt_P21x), 1200.0);
        type(three.txt_O2[0], "1000");
        f->ui.answers = {MsgAnswer::No};  // the linkage assembled before is not saved first
        test::Click(three.cmd_Calc);
        QCOMPARE(m().Synth_O2x, 1.0f);
        QCOMPARE(m().P21x, 1.2f);
        QCOMPARE(three.findChild<QLabel*>("lbl_Length(0)")->text(), QString("mm"));
    }

    // The boxes show the stored values in their formats while the model keeps
    // them exactly: Calculate without an edit, Next, and Calculate again on
    // the screen leave the inputs and the assembled linkage bit for bit.
    // Every value label on the screen shows its text whole.
    void anUneditedRoundTripKeepsTheModel() {
        Model& model = m();
        model.P21x = -0.2443217f, model.P21y = 0.01312345f, model.P31x = -0.5423456f, model.P31y = 0.02912345f;
        model.Synth_Alpha2 = -11.345678f, model.Synth_Alpha3 = -22.191234f;
        model.Beta2 = 11.973456f, model.Beta3 = 23.974567f, model.Gamma2 = 2.7812345f, model.Gamma3 = 9.9612345f;
        auto& s = open<frm_Synth3>();
        QCOMPARE(s.txt_P21x->text(), QString("-0.244"));
        QCOMPARE(s.txt_P31y->text(), QString("0.029"));
        QCOMPARE(s.txt_Alpha2->text(), QString("-11.35"));
        QCOMPARE(s.txt_Gamma3->text(), QString("9.96"));
        const auto given = std::make_unique<Model>(model);
        const auto inputs = [](const Model& x) {
            return std::vector<float>{x.P21x, x.P21y, x.P31x, x.P31y, x.Synth_Alpha2, x.Synth_Alpha3,
                                      x.Beta2, x.Beta3, x.Gamma2, x.Gamma3};
        };
        const auto linkage = [](const Model& x) {
            return std::vector<float>{x.L1, x.L2, x.L3, x.L4, x.Rpa, x.Delta3, x.Theta1_Deg, x.O4x, x.O4y,
                                      x.Min_Theta_Deg, x.Max_Theta_Deg, x.Delta_Theta_Deg};
        };
        const auto same = [](const std::vector<float>& a, const std::vector<float>& b) {
            return std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
        };

        test::Click(s.cmd_Calc);
        QVERIFY(model.Synth_Done);
        QVERIFY(same(inputs(model), inputs(*given)));
        for (const QLabel* label : s.findChildren<QLabel*>())
            if (label->isVisible() && label->pixmap().isNull())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(label->objectName() + " \"" + label->text() + "\""));
        const std::vector<float> assembled = linkage(model);

        test::Click(s.cmd_Done);
        auto& input = f->ctx.form<frm_Inputnew>();
        QVERIFY(input.isVisible());
        for (int k : {0, 1, 2}) {
            const QString range = input.txt_initial[k]->text();
            QVERIFY2(!range.contains('.') || range.size() - range.indexOf('.') <= 3, qPrintable(range));
        }
        input.Hide();
        auto& again = open<frm_Synth3>();
        f->ui.answers = {MsgAnswer::No};  // the linkage assembled before is not saved first
        test::Click(again.cmd_Calc);
        QVERIFY(same(inputs(model), inputs(*given)));
        QVERIFY(same(linkage(model), assembled));
    }

    // The crank range reaches the input screen in hundredths of a degree,
    // whole degrees bare, and keeps that form when the user comes back to
    // the input screen from the home screen. Two positions: with P21 = (-2, 0) and alpha2 =
    // beta2 = phi = 90, W + Z = 1 + i, so W lies along the typed theta and
    // the range runs from 30.123 to 120.123 by 90. Three positions: W =
    // e^(i 12.3433), Z = i, beta2 = 20, beta3 = 40, alpha2 = 10, alpha3 = 25
    // give P21 = W (e^(i20) - 1) + Z (e^(i10) - 1) and P31 likewise; the run
    // goes from 12.3433 through the middle to 52.3433.
    void theCrankRangeReachesTheInputScreenInHundredths() {
        struct Case {
            const char* screen;
            std::vector<std::pair<const char*, const char*>> typed;
            QStringList range;
        };
        const std::vector<Case> cases{
            {"frm_Synth2A",
             {Given[0], Given[1], Given[2], {"txt_Theta", "30.123"}, {"txt_Beta2", "90"}, {"txt_Phi", "90"},
              {"txt_Sigma", "-30"}, {"txt_Gamma2", "60"}, {"txt_Xi", "90"}},
             {"30.12", "120.12", "90"}},
            {"frm_Synth3",
             {{"txt_P21x", "-0.305675"}, {"txt_P21y", "0.306030"}, {"txt_P31x", "-0.788574"},
              {"txt_P31y", "0.484225"}, {"txt_Alpha2", "10"}, {"txt_Alpha3", "25"}, {"txt_Beta2", "20"},
              {"txt_Beta3", "40"}, {"txt_Gamma2", "30"}, {"txt_Gamma3", "50"}},
             {"12.34", "52.34", "20"}},
        };
        for (const Case& c : cases) {
            cleanup();
            init();
            auto& s = static_cast<SynthesisScreen&>(f->ctx.forms.get(c.screen));
            Show_Centred(f->ctx, s, ShowMode::Modeless);
            QVERIFY(QTest::qWaitForWindowActive(&s));
            typeAll(s, c.typed);
            f->ui.answers = {MsgAnswer::No};  // the values typed are not saved first
            test::Click(s.cmd_Calc);
            QVERIFY2(summaries() == 1, c.screen);
            test::Click(s.cmd_Done);
            auto& input = f->ctx.form<frm_Inputnew>();
            const auto range = [&] {
                return QStringList({input.txt_initial[0]->text(), input.txt_initial[1]->text(),
                                    input.txt_initial[2]->text()});
            };
            QVERIFY(input.isVisible());
            QCOMPARE(range(), c.range);
            test::Click(input.cmd_Cancel);
            QStringList again;
            test::Later([&] {
                again = range();
                test::Click(input.cmd_Cancel);
            });
            home->cmd_Input_Click();
            QCOMPARE(again, c.range);
        }
    }

    // Hoekens has no Z or S magnitudes of its own: the assumed-vector screen
    // offers those from before (the default linkage's). A synthesis whose
    // linkage would have a link of no length is refused with a message, and
    // the linkage stays the example's.
    void anExampleKeepsTheMagnitudesItHasNoneOf() {
        bool checked = false;
        test::Later([&] {
            auto& input = f->ctx.form<frm_Inputnew>();
            test::Click(input.cmd_Cancel);
        });
        home->mnu_Hoekens->trigger();
        f->ui.messages.clear();
        test::Later([&] {
            auto& s = f->ctx.form<frm_Synth2B>();
            [&] {
                QCOMPARE(s.txt_Zmag->text(), QString("4.307"));
                QCOMPARE(s.txt_Smag->text(), QString("5.970"));
                type(s.txt_Zmag, "0");
                type(s.txt_Smag, "0");
                f->ui.answers = {MsgAnswer::No};  // Hoekens' linkage is not saved first
                test::Click(s.cmd_Calc);
                QCOMPARE(summaries(), 0);
                QCOMPARE(f->ui.lastText(),
                         std::string("Something is wrong - the synthesised linkage has a link of zero length (L3) - "
                                     "check your data. The linkage is not changed."));
                QVERIFY(outputsDisabled(s));
                checked = true;
            }();
            test::Click(s.cmd_Cancel);
        });
        home->mnu_Twopos2->trigger();
        QVERIFY(checked);
        const float linkage[] = {m().L1, m().L2, m().L3, m().L4, m().Rpa};
        const float hoekens[] = {2, 1, 2.5f, 2.5f, 5};
        QVERIFY(std::equal(std::begin(linkage), std::end(linkage), std::begin(hoekens)));
        QVERIFY(!m().Synth_Done);
        QVERIFY(m().Calc_Done);
    }

    // The assumed-vector screen shows both dyads before the assembly's report.
    void theDyadsAreShownBeforeTheAssemblyReports() {
        auto& s = open<frm_Synth2B>();
        typeAll(s, {Given[0], Given[1], Given[2], {"txt_Zmag", "1"}, {"txt_Phi", "90"}, {"txt_Beta2", "180"},
                    {"txt_Smag", "2"}, {"txt_Gamma2", "60"}, {"txt_Xi", "90"}});
        QStringList shownWithReport;
        f->ui.whileShown = [&](const test::ShownMessage& message) {
            if (message.text.rfind(Summary, 0) == 0)
                shownWithReport = {s.txt_Wmag->text(), s.txt_Theta->text(), s.txt_Umag->text(), s.lbl_Wmag->text()};
        };
        f->ui.answers = {MsgAnswer::No};  // the values typed are not saved first
        test::Click(s.cmd_Calc);
        f->ui.whileShown = nullptr;
        QCOMPARE(shownWithReport, QStringList({"0.707", "-45", "2", "0.707"}));
    }

    // So does the three-position screen, in its frames and on its diagram:
    // for the example, a crank 2 long at 30 deg.
    void theThreePositionDyadsAreShownBeforeTheAssemblyReports() {
        giveThreePositionExample();
        auto& s = open<frm_Synth3>(true);
        const auto dyads = [&s] {
            QStringList texts;
            for (auto* labels : {&s.lbl_Wmag, &s.lbl_Theta, &s.lbl_Zmag, &s.lbl_Phi, &s.lbl_Umag, &s.lbl_Sigma,
                                 &s.lbl_Smag, &s.lbl_Xi})
                for (auto [k, label] : *labels) texts << label->text();
            return texts;
        };
        QStringList shownWithReport;
        f->ui.whileShown = [&](const test::ShownMessage& message) {
            if (message.text.rfind(Summary, 0) == 0) shownWithReport = dyads();
        };
        test::Click(s.cmd_Calc);
        f->ui.whileShown = nullptr;
        QCOMPARE(shownWithReport, dyads());
        QVERIFY(std::abs(Shown(s.lbl_Wmag[0]) - 2.0) < 0.006);
        QVERIFY(std::abs(Shown(s.lbl_Theta[0]) - 30.0) < 0.05);
    }

    // On the three-position screen every value label is cyan, the angles of
    // P21 and P31 keep "Deg", and no value covers a symbol of the diagram.
    void theThreePositionScreenMarksEveryValueAsComputed() {
        auto& s = open<frm_Synth3>();
        const QList<QLabel*> values = {s.lbl_Alpha2, s.lbl_Alpha3, s.lbl_Beta2, s.lbl_Beta3, s.lbl_Gamma2,
                                       s.lbl_Gamma3, s.lbl_P21mag, s.lbl_Delta2, s.lbl_P31mag, s.lbl_Delta3,
                                       s.lbl_Wmag[0], s.lbl_Wmag[1], s.lbl_Umag[0], s.lbl_Xi[1], s.lbl_Theta1};
        for (QLabel* label : values)
            QVERIFY2(label->palette().color(QPalette::Window) == DerivedColor, qPrintable(label->objectName()));
        QCOMPARE(s.findChild<QLabel*>("lbl_Delta2_Unit")->text(), QString("Deg"));
        QCOMPARE(s.findChild<QLabel*>("lbl_Delta3_Unit")->text(), QString("Deg"));
        QCOMPARE(s.findChild<QLabel*>("txt_Alpha2_Unit")->text(), QString("deg"));

        // Each symbol as the picture writes it, in the picture's font, in
        // screen pixels; no value label may reach into it.
        const QWidget* picture = s.findChild<QWidget*>("Image1");
        const double scale = picture->width() / double(ThreePositionDiagram.width);
        QFont font("DejaVu Sans");
        font.setPixelSize(150);
        const QFontMetricsF metrics(font);
        for (const DiagramValue& v : ThreePositionDiagram.values) {
            // Written from the top of a line: its baseline lies an ascent down.
            const QRectF symbol =
                metrics.boundingRect(QString::fromUtf8(v.symbol)).translated(v.symbolX, v.symbolY + metrics.ascent());
            const QRectF onScreen(picture->x() + symbol.x() * scale, picture->y() + symbol.y() * scale,
                                  symbol.width() * scale, symbol.height() * scale);
            for (const QWidget* value : s.Client()->findChildren<QWidget*>()) {
                if (value == picture || !value->isVisible() || value->parentWidget() != s.Client()) continue;
                if (!qobject_cast<const QLabel*>(value) && !qobject_cast<const QLineEdit*>(value)) continue;
                QVERIFY2(!QRectF(value->geometry()).intersects(onScreen),
                         qPrintable(value->objectName() + " covers " + QString::fromUtf8(v.symbol)));
            }
        }
    }

    // On the three-position diagram each dotted leader runs from beside its
    // value to its quantity without crossing a symbol or a value, its own
    // included, and no value covers a pivot, a joint or a precision point.
    void theThreePositionLeadersAndValuesKeepClear() {
        auto& s = open<frm_Synth3>();
        const QWidget* picture = s.findChild<QWidget*>("Image1");
        const double scale = picture->width() / double(ThreePositionDiagram.width);
        const auto onScreen = [&](const QRectF& twips) {
            return QRectF(picture->x() + twips.x() * scale, picture->y() + twips.y() * scale, twips.width() * scale,
                          twips.height() * scale);
        };
        const auto pointOnScreen = [&](double x, double y) {
            return QPointF(picture->x() + x * scale, picture->y() + y * scale);
        };
        QFont font("DejaVu Sans");
        font.setPixelSize(150);
        const QFontMetricsF metrics(font);
        std::vector<std::pair<QString, QRectF>> symbols, values;
        for (const DiagramValue& v : ThreePositionDiagram.values) {
            const QString symbol = QString::fromUtf8(v.symbol);
            symbols.emplace_back(symbol, onScreen(metrics.boundingRect(symbol).translated(v.symbolX,
                                                                                         v.symbolY + metrics.ascent())));
            const QString key = QString("lbl_") + v.key;
            const QLabel* value = s.findChild<QLabel*>(key + "(0)");
            if (!value) value = s.findChild<QLabel*>(key);
            QVERIFY2(value, qPrintable(key));
            values.emplace_back(key, QRectF(value->geometry()));
        }
        // A segment crosses a box when it starts or ends inside or meets an edge.
        const auto crosses = [](const QLineF& line, const QRectF& box) {
            if (box.contains(line.p1()) || box.contains(line.p2())) return true;
            const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                                    {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
            return std::any_of(std::begin(edges), std::end(edges), [&line](const QLineF& edge) {
                return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
            });
        };
        for (const DiagramValue& v : ThreePositionDiagram.values) {
            const DiagramLeader leader = LeaderOf(v);
            const QLineF line(pointOnScreen(leader.fromX, leader.fromY), pointOnScreen(leader.toX, leader.toY));
            for (const auto& [name, box] : symbols)
                QVERIFY2(!crosses(line, box), qPrintable(QString("the leader of %1 crosses %2").arg(v.key, name)));
            for (const auto& [name, box] : values)
                QVERIFY2(!crosses(line, box), qPrintable(QString("the leader of %1 crosses %2").arg(v.key, name)));
        }

        // Each marker with the half width of its outline (12 twips); a pivot
        // with its ground hatching.
        std::vector<std::pair<QString, QRectF>> marks;
        const auto mark = [&](const QString& name, const DiagramMark& m) {
            const double r = m.radius + 6;
            marks.emplace_back(name, onScreen(QRectF(m.x - r, m.y - r, 2 * r, 2 * r)));
        };
        for (const auto& [name, pivot] : {std::pair{"O2", ThreePositionO2}, std::pair{"O4", ThreePositionO4}}) {
            mark(name, pivot);
            marks.emplace_back(QString(name) + " ground",
                               onScreen(QRectF(pivot.x - PivotHatchLeft - 6, pivot.y,
                                               PivotHatchLeft + PivotHatchRight + 12, PivotHatchDepth + 6)));
        }
        for (int j = 0; j < 3; ++j) {
            mark(QString("A%1").arg(j + 1), ThreePositionA[j]);
            mark(QString("B%1").arg(j + 1), ThreePositionB[j]);
            mark(QString("P%1").arg(j + 1), ThreePositionP[j]);
        }
        for (const auto& [valueName, value] : values)
            for (const auto& [markName, box] : marks)
                QVERIFY2(!value.intersects(box), qPrintable(valueName + " covers " + markName));
    }

    // The words of a diagram (names, axes, the values' symbols) written over
    // its lines: drawn a third of a twip per twip, no letter of a word
    // covers a pixel of the lines and marks drawn alone.
    static QStringList WordsOverLines(const Diagram& diagram, const QFont& font) {
        constexpr double scale = 1.0 / 3;
        const QSize size = QSize(diagram.width, diagram.height) * scale;
        const auto drawn = [&](const std::function<void(QPainter&)>& draw) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            painter.setFont(font);
            draw(painter);
            return image;
        };
        const QImage lines = drawn(diagram.drawLines);
        QStringList crossed;
        const auto check = [&](const char* text, int x, int y) {
            const QString shown = QString::fromUtf8(text);
            const QImage word = drawn([&](QPainter& painter) {
                painter.drawText(QRectF(x, y, 700, 220), Qt::AlignLeft | Qt::AlignTop, shown);
            });
            for (int row = 0; row < size.height(); ++row)
                for (int column = 0; column < size.width(); ++column)
                    if (qGray(word.pixel(column, row)) < 128 && qGray(lines.pixel(column, row)) < 192) {
                        crossed << shown;
                        return;
                    }
        };
        for (const DiagramText& t : diagram.texts) check(t.text, t.x, t.y);
        for (const DiagramValue& v : diagram.values) check(v.symbol, v.symbolX, v.symbolY);
        return crossed;
    }

    // On each synthesis diagram every value stays clear of every word the
    // picture writes (names, axes and the values' symbols), of its pivots
    // with their ground hatching, and of its joints and points; and no word
    // stands over a line.
    void everyDiagramValueKeepsClear_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("two positions, assumed angles") << "frm_Synth2A";
        QTest::newRow("two positions, assumed vectors") << "frm_Synth2B";
        QTest::newRow("three positions") << "frm_Synth3";
    }
    void everyDiagramValueKeepsClear() {
        QFETCH(QString, screen);
        const bool three = screen == "frm_Synth3";
        const Diagram& diagram = three ? ThreePositionDiagram : TwoPositionDiagram;
        std::vector<DiagramMark> pivots{three ? ThreePositionO2 : TwoPositionO2, three ? ThreePositionO4 : TwoPositionO4};
        std::vector<DiagramMark> marks;
        const auto add = [&marks](std::span<const DiagramMark> some) { marks.insert(marks.end(), some.begin(), some.end()); };
        if (three) add(ThreePositionA), add(ThreePositionB), add(ThreePositionP);
        else add(TwoPositionA), add(TwoPositionB), add(TwoPositionP);
        Form& s = f->ctx.forms.get(FromQt(screen));
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&s));

        const QWidget* picture = s.findChild<QWidget*>("Image1");
        QVERIFY(picture);
        const double scale = picture->width() / double(diagram.width);
        const auto onScreen = [&](const QRectF& twips) {
            return QRectF(picture->x() + twips.x() * scale, picture->y() + twips.y() * scale, twips.width() * scale,
                          twips.height() * scale);
        };
        // Each word in the picture's font, written from the top of its line.
        QFont font("DejaVu Sans");
        font.setPixelSize(150);
        const QFontMetricsF metrics(font);
        std::vector<std::pair<QString, QRectF>> shapes;
        const auto word = [&](const char* text, int x, int y) {
            const QString shown = QString::fromUtf8(text);
            shapes.emplace_back(shown, onScreen(metrics.boundingRect(shown).translated(x, y + metrics.ascent())));
        };
        for (const DiagramText& t : diagram.texts) word(t.text, t.x, t.y);
        for (const DiagramValue& v : diagram.values) word(v.symbol, v.symbolX, v.symbolY);
        // A pivot with its ground; a marker with the half width of its outline.
        for (const DiagramMark& p : pivots) {
            marks.push_back(p);
            shapes.emplace_back("a pivot's ground", onScreen(QRectF(p.x - PivotHatchLeft - 6, p.y,
                                                                    PivotHatchLeft + PivotHatchRight + 12,
                                                                    PivotHatchDepth + 6)));
        }
        for (const DiagramMark& m : marks) {
            const double r = m.radius + 6;
            shapes.emplace_back("a marker", onScreen(QRectF(m.x - r, m.y - r, 2 * r, 2 * r)));
        }
        QStringList covered;
        for (const DiagramValue& v : diagram.values) {
            const QString key = QString("lbl_") + v.key;
            const QLabel* value = s.findChild<QLabel*>(key + "(0)");
            if (!value) value = s.findChild<QLabel*>(key);
            QVERIFY2(value, qPrintable(key));
            for (const auto& [name, shape] : shapes)
                if (QRectF(value->geometry()).intersects(shape)) covered << key + " covers " + name;
        }
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(", ")));
        const QStringList crossed = WordsOverLines(diagram, font);
        QVERIFY2(crossed.isEmpty(), qPrintable("over a line: " + crossed.join(", ")));
    }

    // P21x typed as -3 and Help opened before Calculate: Help takes it first,
    // as leaving the box does, and back on the screen the box shows it as
    // the model holds it.
    void helpTakesTheTypedValueFirst_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("2A") << "frm_Synth2A";
        QTest::newRow("2B") << "frm_Synth2B";
        QTest::newRow("3") << "frm_Synth3";
    }
    void helpTakesTheTypedValueFirst() {
        QFETCH(QString, screen);
        auto& s = static_cast<SynthesisScreen&>(f->ctx.forms.get(FromQt(screen)));
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        auto* box = s.findChild<QLineEdit*>("txt_P21x");
        type(box, "-3");
        s.mnu_Help->trigger();
        QCOMPARE(m().P21x, -3.0f);
        QVERIFY(test::LookElsewhereAndBack(f->ctx.form<frm_Help>(), s));
        QCOMPARE(box->text().toDouble(), -3.0);
        test::Click(s.cmd_Calc);
        QCOMPARE(m().P21x, -3.0f);
    }

    // Print and Copy once a linkage is assembled; Help shows the synthesis
    // page over the screen; Back hides the screen, the three-position one
    // also giving up its result.
    void printCopyHelpAndBack_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("keepsResult");
        QTest::addColumn<QString>("printLabel");
        QTest::newRow("2A") << "frm_Synth2A" << true << "frm_Synth2a.Print";
        QTest::newRow("2B") << "frm_Synth2B" << true << "frm_Synth2b.Print";
        QTest::newRow("3") << "frm_Synth3" << false << "frm_Synth3.Print";
    }
    void printCopyHelpAndBack() {
        QFETCH(QString, screen);
        QFETCH(bool, keepsResult);
        QFETCH(QString, printLabel);
        giveThreePositionExample();
        m().Beta2 = 45.044f, m().Beta3 = 90.034f, m().Gamma2 = 3.406f, m().Gamma3 = 15.072f;
        m().Synth_Theta = 0, m().Phi = 90, m().Sigma = 90, m().Xi = 0, m().Zmag = 1, m().Smag = 2;
        auto& s = static_cast<SynthesisScreen&>(f->ctx.forms.get(FromQt(screen)));
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        test::Click(s.cmd_Calc);
        QVERIFY(outputsEnabled(s));

        QVERIFY(f->PrintedPdfSize(s.cmd_Print) > 0);
        QCOMPARE(f->PrintFailureMessages(s.cmd_Print), test::PrinterFailureReport(FromQt(printLabel)));
        QGuiApplication::clipboard()->clear();
        test::Click(s.cmd_Copy);
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());

        s.mnu_Help->trigger();
        auto& help = f->ctx.form<frm_Help>();
        QVERIFY(help.isVisible());
        QVERIFY(help.WebBrowser1->source().toString().endsWith("synthesis.html"));
        help.Hide();

        f->ui.answers = {MsgAnswer::No};  // the linkage assembled before is not saved first
        test::Click(s.cmd_Calc);
        QVERIFY(m().Synth_Done);
        test::Click(s.cmd_Cancel);
        QVERIFY(!s.isVisible());
        QCOMPARE(bool(m().Synth_Done), keepsResult);
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::SynthesisScreensTest)
#include "synthesis_screens_test.moc"
