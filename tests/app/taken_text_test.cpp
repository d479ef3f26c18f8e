// Text typed into the dynamics, balancing, synthesis and user screens counts
// as typed only until the model takes it. On each screen the user types a
// value and has it taken (a commit, Solve, Calculate or Next); back on the
// screen, the box shows the value as the model holds it, or as another
// command left it, not the text typed before.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "animation/ui/frm_animate.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics/ui/frm_balance.h"
#include "dynamics/ui/frm_massprop.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "screens/user.h"
#include "synthesis/ui/frm_synth2a.h"
#include "synthesis/ui/frm_synth2b.h"
#include "synthesis/ui/frm_synth3.h"

namespace vantrel {

class TakenTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;
    QTemporaryDir folder;

    // Replaces the box's text letter by letter, as a user does.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    // User > Change Project/File Name: the user screen in front.
    frm_User& openUser() {
        home->mnu_ChangeUser->trigger();
        auto& user = f->ctx.form<frm_User>();
        if (!QTest::qWaitForWindowActive(&user)) QTest::qFail("the user screen is not active", __FILE__, __LINE__);
        return user;
    }
    static QLineEdit* userBox(frm_User& user, const char* name) { return user.findChild<QLineEdit*>(name); }
    static void userNext(frm_User& user) { test::Click(user.findChild<QPushButton*>("cmd_Done")); }

    // Once the animation screen shows: its header read into `header`, then "Next >".
    void readAnimationHeaderThenNext(QString& header) {
        test::Later([this, &header] {
            auto& animate = f->ctx.form<frm_Animate>();
            if (!QTest::qWaitForWindowActive(&animate)) QTest::qFail("no animation screen", __FILE__, __LINE__);
            header = animate.lbl_Header->text();
            test::Click(animate.cmd_Done);
        });
    }

    // Home, Animate: the header the animation screen showed.
    QString animationHeader() {
        QString header;
        readAnimationHeaderThenNext(header);
        test::Click(home->cmd_Animate);
        return header;
    }

    // Home, Input: Link 2 typed as 1.2 and committed, Calculate, "Next >": the
    // header the animation screen then showed.
    QString editLinkTwoAndGoOn() {
        QString header;
        test::Later([this, &header] {
            auto& input = f->ctx.form<frm_Inputnew>();
            if (!QTest::qWaitForWindowActive(&input)) QTest::qFail("no input screen", __FILE__, __LINE__);
            type(input.txt_Linkout[1], "1.2");
            QTest::keyClick(input.txt_Linkout[1], Qt::Key_Return);
            test::Click(input.cmd_Calc);
            readAnimationHeaderThenNext(header);
            test::Click(input.cmd_Done);
        });
        test::Click(home->cmd_Input);
        return header;
    }

    // Home, Dynamics: the modeless dynamics screen in front.
    frm_MassProp& openDynamics() {
        home->Form_Activate();
        test::Click(home->cmd_Dynamics);
        auto& s = f->ctx.form<frm_MassProp>();
        if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("the dynamics screen is not active", __FILE__, __LINE__);
        return s;
    }

    // Home, Balance; `work` runs on the modal balancing screen, then Back.
    void onBalance(const std::function<void(frm_Balance&)>& work) {
        home->Form_Activate();
        test::Later([this, work] {
            auto& s = f->ctx.form<frm_Balance>();
            if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("no balancing screen", __FILE__, __LINE__);
            else work(s);
            if (s.isVisible()) test::Click(s.cmd_Back);
        });
        test::Click(home->cmd_Balance);
    }

    // A synthesis screen shown as its menu shows it, but modeless, so that
    // the test drives it without a modal loop of its own.
    SynthesisScreen& openSynthesis(const QString& name) {
        auto& s = static_cast<SynthesisScreen&>(f->ctx.forms.get(FromQt(name)));
        Show_Centred(f->ctx, s, ShowMode::Modeless);
        if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("the synthesis screen is not active", __FILE__, __LINE__);
        return s;
    }

    // A design number typed and taken by Next, an edit on the input screen
    // raising it, and the user screen showing the raised number, which its
    // Next then keeps.
    void designNumber() {
        frm_User& user = openUser();
        type(userBox(user, "txt_UserName"), "Lab 3");
        type(userBox(user, "txt_DesignNo"), "5");
        userNext(user);
        QCOMPARE(f->m.Design_No, 5);

        QVERIFY(editLinkTwoAndGoOn().contains("Design No. 6"));

        openUser();
        QCOMPARE(userBox(user, "txt_DesignNo")->text(), QString("6"));
        userNext(user);
        QCOMPARE(f->m.Design_No, 6);
        QVERIFY(animationHeader().contains("Design No. 6"));
    }

    // A file name typed and taken on leaving its box; File > Save as another,
    // offered once the model is calculated.
    void fileName() {
        QVERIFY(f->CalculateCrankRun());
        frm_User& user = openUser();
        type(userBox(user, "txt_UserName"), "Lab 3");
        type(userBox(user, "txt_Filename"), "Pump");
        userNext(user);
        QCOMPARE(f->m.Model_Name, std::string("Pump"));

        f->ui.chosenFiles = {FromQt(folder.filePath("Crusher.vtr"))};
        home->mnu_Saveas->trigger();
        QCOMPARE(f->m.Model_Name, std::string("Crusher"));

        openUser();
        QCOMPARE(userBox(user, "txt_Filename")->text(), QString("Crusher"));
    }

    // Link 2's mass typed as "0.5" and solved; the dynamics screen closed
    // and opened again shows the mass the model took, with the four
    // decimals of this unit system.
    void mass() {
        QVERIFY(f->CalculateCrankRun());
        frm_MassProp& s = openDynamics();
        type(s.txt_Mass[2], "0.5");
        test::Click(s.cmd_Solve);
        QCOMPARE(f->m.Mass[2], 0.5f);
        s.close();
        QCOMPARE(openDynamics().txt_Mass[2]->text(), QString("0.5000"));
    }

    // A counterweight mass typed and taken on leaving its box; a new Solve
    // withdraws the balance, and the screen offers the counterweight it
    // offered first.
    void counterweight() {
        QVERIFY(f->CalculateCrankRun());
        QVERIFY(Solve_Dynamics(f->m, f->ui, f->hooks));
        QString offered;
        onBalance([this, &offered](frm_Balance& s) {
            offered = s.txt_BerkMass[2]->text();
            type(s.txt_BerkMass[2], "0.5");
            QTest::keyClick(s.txt_BerkMass[2], Qt::Key_Tab);
            QCOMPARE(f->m.Bal_Mass[2], 0.5f);
            QVERIFY(f->m.Balance_Done);
        });
        QVERIFY(offered.toDouble() != 0.5);

        frm_MassProp& dynamics = openDynamics();
        test::Click(dynamics.cmd_Solve);
        QVERIFY(!f->m.Balance_Done);
        dynamics.close();

        onBalance([&offered](frm_Balance& s) { QCOMPARE(s.txt_BerkMass[2]->text(), offered); });
    }

    // Examples > Synthesis Test Linkage, and Back on the three-position
    // screen it opens.
    void testLinkage() {
        test::Later([this] {
            auto& s = f->ctx.form<frm_Synth3>();
            if (!QTest::qWaitForWindowActive(&s)) QTest::qFail("no synthesis screen", __FILE__, __LINE__);
            test::Click(s.cmd_Cancel);
        });
        home->mnu_Syntest->trigger();
    }

    // On the Synthesis Test Linkage, P21x typed as "-.6" and calculated with
    // rotations that leave a dyad unsolved (`unsolvable`): Calculate takes
    // the values and stops at its message, with no new linkage to replace
    // the model. The screen hidden and shown again shows the P21x the model
    // took, with the three decimals of a length.
    void precisionPoint(const QString& screen, std::vector<std::pair<const char*, const char*>> unsolvable) {
        testLinkage();
        SynthesisScreen& s = openSynthesis(screen);
        auto* box = s.findChild<QLineEdit*>("txt_P21x");
        type(box, "-.6");
        for (const auto& [name, text] : unsolvable) type(s.findChild<QLineEdit*>(name), text);
        f->ui.messages.clear();
        f->ui.answers = {MsgAnswer::No};  // the values typed are not saved first
        test::Click(s.cmd_Calc);
        QCOMPARE(f->m.P21x, -0.6f);
        QVERIFY(!f->m.Synth_Done);
        QVERIFY(!f->ui.messages.empty());
        s.Hide();

        openSynthesis(screen);
        QCOMPARE(box->text(), QString("-0.600"));
    }

    // Each road by its name, over every screen that keeps typed text.
    std::vector<std::pair<const char*, std::function<void()>>> roads() {
        return {
            {"user, design number raised by an edit", [this] { designNumber(); }},
            {"user, file name after Save as", [this] { fileName(); }},
            {"dynamics, mass after its Solve", [this] { mass(); }},
            {"balancing, counterweight after a new Solve", [this] { counterweight(); }},
            // No rotation of the coupler: the assumed angles give no determinant.
            {"synthesis 2A, P21x after its Calculate",
             [this] { precisionPoint("frm_Synth2A", {{"txt_Alpha2", "0"}}); }},
            // No rotation of the crank: the assumed vector divides by zero.
            {"synthesis 2B, P21x after its Calculate", [this] { precisionPoint("frm_Synth2B", {{"txt_Beta2", "0"}}); }},
            // No rotation of the coupler to either position: a singular system.
            {"synthesis 3, P21x after its Calculate",
             [this] { precisionPoint("frm_Synth3", {{"txt_Alpha2", "0"}, {"txt_Alpha3", "0"}}); }},
        };
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
        f->ui.messages.clear();
    }
    void cleanup() { f.reset(); }

    void aBoxShowsWhatAnotherCommandMadeOfTheValueItGave_data() {
        QTest::addColumn<QString>("road");
        for (const auto& [name, walk] : roads()) QTest::newRow(name) << QString(name);
    }
    void aBoxShowsWhatAnotherCommandMadeOfTheValueItGave() {
        QFETCH(QString, road);
        for (const auto& [name, walk] : roads())
            if (road == name) walk();
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::TakenTextTest)
#include "taken_text_test.moc"
