// The cognate screen worked from the home and input screens' Cognates menus
// as a user works it: what its activation shows, loading cognates through its
// options, the diagram centred on the coupler point at every zoom, the link
// table in the cm system, the parallelogram refused, the way back to the
// input screen, and Print, Copy, Back and Help. Run offscreen and on an X server.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <functional>

#include "kinematics/drives.h"
#include "model/crank_range.h"
#include "model/examples.h"
#include "model/linkage.h"
#include "model/units.h"
#include "platform/picture_area.h"
#include "program_fixture.h"
#include "screens/help_window.h"
#include "screen_flow.h"
#include "screens/home_screen.h"
#include "screens/input/frm_inputnew.h"
#include "synthesis/cognates.h"
#include "synthesis/ui/frm_cayley.h"

namespace vantrel {

namespace {

// The worked crank-rocker's diagram reaches 1.1 times O4's distance from
// the coupler point, 17.625 - (2 + 4.376 cos 39.5 deg), at zoom 1.
constexpr double NormalHalfWidth = 1.1 * (17.625 - 5.376629);

const QColor Magenta(255, 0, 255);

QStringList LinkTable(const frm_Cayley& s) {
    QStringList texts;
    for (int k = 0; k <= 5; ++k) texts << s.txt_Linkout[k]->text();
    return texts;
}

}  // namespace

class CayleyScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    frm_HomeScreen& home() { return f->ctx.form<frm_HomeScreen>(); }
    frm_Cayley& cayley() { return f->ctx.form<frm_Cayley>(); }

    // The crank-rocker L1 9.375, L2 2, L3 8.625, L4 7, coupler point 4.376
    // at 39.5 deg, its ground at `groundDeg`, calculated over a crank turn
    // and seeded, with every kind of result standing.
    void calculateWorkedLinkage(float groundDeg = 0) {
        Model& m = f->m;
        Testlinkagevtrl(m, f->hooks, f->ui);
        Read_Crank_Inputs(m, Crank_Input_Texts(m));
        m.Theta1_Deg = groundDeg;
        m.Theta1_Rad = float(groundDeg * M_PI / 180);
        m.O4x = float(m.L1 * std::cos(m.Theta1_Rad));
        m.O4y = float(m.L1 * std::sin(m.Theta1_Rad));
        LoadLinkArray(m);
        QVERIFY(f->CalculateCrankRun());
        SeedCognate(m, f->ui, f->hooks);
        m.Dynamics_Done = m.Balance_Done = m.Synth_Done = true;
        f->ui.messages.clear();
        home().Form_Activate();
    }

    // Cognates > Cayley Diagram on the home screen, `user` acting on the
    // screen it opens; Next leaves it unless the user left it already.
    void onTheCayleyScreen(const std::function<void(frm_Cayley&)>& user) {
        bool opened = false;
        test::Later([&] {
            opened = cayley().isVisible();
            if (opened) user(cayley());
            if (QTest::currentTestFailed()) f->ctx.forms.hideAll();
            else if (cayley().isVisible()) test::Click(cayley().cmd_Done);
        });
        QVERIFY(home().mnu_Cayley->isEnabled());
        home().mnu_Cayley->trigger();
        QVERIFY(opened);
        QVERIFY(!cayley().isVisible());
    }

    // Where P lands on the picture, against the picture's centre, and what
    // the window spans: square in user units per pixel, and at least
    // 2 x `halfWidth` across both ways with exactly that across the shorter.
    static void verifyCentredOnP(frm_Cayley& s, double halfWidth) {
        PictureArea& picture = *s.Picture1;
        const QPointF P = picture.ToPixel(0, 0);
        QVERIFY(std::abs(P.x() - picture.width() / 2.0) <= 1);
        QVERIFY(std::abs(P.y() - picture.height() / 2.0) <= 1);
        QCOMPARE(picture.Image().pixelColor(P.toPoint()), Magenta);
        const double across = picture.ScaleWidth(), down = std::abs(picture.ScaleHeight());
        QVERIFY(std::abs(across / picture.width() - down / picture.height()) < 1e-4 * across / picture.width());
        QVERIFY(std::abs(std::min(across, down) - 2 * halfWidth) < 1e-3);
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(&home()));
    }
    void cleanup() { f.reset(); }

    // With cognate 2 loaded and calculated, the screen ticks its option and
    // shows its data; nothing is loaded and no result is lost.
    void activationShowsTheCurrentCognateAndLoadsNothing() {
        calculateWorkedLinkage();
        QVERIFY(GetCognates(f->m, f->ui, 2));
        f->m.Calc_Done = true;
        f->ui.messages.clear();
        const auto before = std::make_unique<Model>(f->m);
        QObject listener;
        int discarded = 0;
        f->ctx.answers.ResultsDiscarded.Register(&listener, [&] { ++discarded; });
        onTheCayleyScreen([&](frm_Cayley& s) {
            QVERIFY(!s.opt_Cognate[0]->isChecked());
            QVERIFY(s.opt_Cognate[1]->isChecked());
            QVERIFY(!s.opt_Cognate[2]->isChecked());
            // Cognate 2 by hand: ground Rpa L1/L3, crank Rpa L4/L3, coupler
            // Rpa L2/L3, rocker Rpa, coupler point BP L2/L3 from its crank pin
            // (BP 5.9408 by the law of cosines) at the angle at P, 112.56 deg.
            QCOMPARE(LinkTable(s), QStringList({"4.757", "3.552", "1.015", "4.376", "1.378", "112.56"}));
            // Its coupler is the shortest link, and the sum rule holds.
            QCOMPARE(s.Pnl_Grashof->text(), QString("Grashof Double-Rocker"));
        });
        const Model& m = f->m;
        QCOMPARE(m.Current_Cognate, 2);
        QCOMPARE(m.L1, before->L1);
        QCOMPARE(m.L2, before->L2);
        QCOMPARE(m.Delta3, before->Delta3);
        QVERIFY(m.Calc_Done && m.Dynamics_Done && m.Balance_Done && m.Synth_Done);
        QCOMPARE(discarded, 0);
        QVERIFY(f->ui.messages.empty());
    }

    // Cognate 2, then cognate 1 again, through the options.
    void cognateTwoThenOneRestoresTheSeededLinkage() {
        calculateWorkedLinkage(30);
        const auto seeded = std::make_unique<Model>(f->m);
        // Result screens left open hear of every linkage loaded.
        QObject listener;
        int discarded = 0;
        f->ctx.answers.ResultsDiscarded.Register(&listener, [&] { ++discarded; });
        onTheCayleyScreen([&](frm_Cayley& s) {
            QCOMPARE(s.Pnl_Grashof->text(), QString("Linkage is Grashof"));
            test::Click(s.opt_Cognate[1]);
            QCOMPARE(discarded, 1);
            const Model& m = f->m;
            QCOMPARE(m.Current_Cognate, 2);
            QCOMPARE(m.L1, m.Cognate[2][1]);
            QVERIFY(!m.Calc_Done && !m.Dynamics_Done && !m.Balance_Done && !m.Synth_Done);
            QVERIFY(!home().mnu_Cog[1]->isChecked() && home().mnu_Cog[2]->isChecked());
            QCOMPARE(s.txt_Linkout[0]->text(), QString("4.757"));
            QCOMPARE(s.Pnl_Grashof->text(), QString("Grashof Double-Rocker"));

            test::Click(s.opt_Cognate[0]);
            QCOMPARE(discarded, 2);
            QCOMPARE(m.Current_Cognate, 1);
            QCOMPARE(m.L1, seeded->L1);
            QCOMPARE(m.L2, seeded->L2);
            QCOMPARE(m.L3, seeded->L3);
            QCOMPARE(m.L4, seeded->L4);
            QCOMPARE(m.Rpa, seeded->Rpa);
            QCOMPARE(m.Delta3, seeded->Delta3);
            QCOMPARE(m.Theta1_Deg, 30.0f);
            QVERIFY(std::abs(m.O4x - 9.375 * std::cos(M_PI / 6)) < 1e-5);
            QVERIFY(std::abs(m.O4y - 9.375 * std::sin(M_PI / 6)) < 1e-5);
            QCOMPARE(m.Min_Theta_Deg, seeded->Min_Theta_Deg);
            QCOMPARE(m.Max_Theta_Deg, seeded->Max_Theta_Deg);
            QVERIFY(home().mnu_Cog[1]->isChecked() && !home().mnu_Cog[2]->isChecked());
            QVERIFY(!m.Calc_Done);
            QCOMPARE(LinkTable(s), QStringList({"9.375", "2.000", "8.625", "7.000", "4.376", "39.50"}));
            QCOMPARE(s.Pnl_Grashof->text(), QString("Linkage is Grashof"));
        });
        // Both cognates changed the linkage: the results went, and the home
        // screen no longer offers what needs them.
        QVERIFY(!home().mnu_Cayley->isEnabled());
    }

    // Cognate 2 of the worked crank-rocker is a double-rocker: the notice of
    // its swing comes once the table shows it, as one paragraph.
    void theDoubleRockerNoticeFollowsItsTable() {
        calculateWorkedLinkage();
        onTheCayleyScreen([&](frm_Cayley& s) {
            QStringList tableWhileShown;
            QString classWhileShown;
            f->ui.whileShown = [&](const test::ShownMessage&) {
                tableWhileShown = LinkTable(s);
                classWhileShown = s.Pnl_Grashof->text();
            };
            test::Click(s.opt_Cognate[1]);
            f->ui.whileShown = nullptr;
            QCOMPARE(f->ui.messages.size(), std::size_t(1));
            const std::string notice = f->ui.lastText();
            QVERIFY(notice.starts_with("Cognate 2 is a Grashof double-rocker. "));
            QVERIFY(notice.find('\r') == std::string::npos && notice.find('\n') == std::string::npos);
            QCOMPARE(tableWhileShown, LinkTable(s));
            QCOMPARE(tableWhileShown[0], QString("4.757"));
            QCOMPARE(classWhileShown, QString("Grashof Double-Rocker"));
        });
    }

    // Roberts' cognate 3 has its coupler point at -321.06 deg, one turn
    // from the 38.94 the table shows.
    void aCognatesAngleShowsInTheUsualRange() {
        Model& m = f->m;
        Roberts(m, f->hooks, f->ui);
        Read_Crank_Inputs(m, Crank_Input_Texts(m));
        QVERIFY(f->CalculateCrankRun());
        SeedCognate(m, f->ui, f->hooks);
        home().Form_Activate();
        onTheCayleyScreen([&](frm_Cayley& s) {
            test::Click(s.opt_Cognate[2]);
            QCOMPARE(s.txt_Linkout[5]->text(), QString("38.94"));
        });
    }

    void thePictureStaysCentredOnTheCouplerPointAtEveryZoom() {
        calculateWorkedLinkage();
        onTheCayleyScreen([&](frm_Cayley& s) {
            verifyCentredOnP(s, NormalHalfWidth);
            for (int k = 0; k < 3; ++k) s.mnu_Plus->trigger();
            QVERIFY(std::abs(f->m.Zoom - 1 / 1.331) < 1e-6);
            verifyCentredOnP(s, NormalHalfWidth / 1.331);
            s.mnu_Normal->trigger();
            QCOMPARE(f->m.Zoom, 1.0f);
            verifyCentredOnP(s, NormalHalfWidth);
            s.mnu_Minus->trigger();
            verifyCentredOnP(s, NormalHalfWidth * 1.1);
        });
    }

    // Lengths are stored in metres and shown in the system's unit.
    void theCmSystemShowsCentimetres() {
        calculateWorkedLinkage();
        QVERIFY(Change_Unit_System(f->m, UnitSystem::CmKgS, f->ui));
        f->m.L1 = 0.5f;
        LoadLinkArray(f->m);
        onTheCayleyScreen([&](frm_Cayley& s) {
            QCOMPARE(s.txt_Linkout[0]->text(), QString("50.000"));
            QCOMPARE(s.txt_Linkout[1]->text(), QString("5.080"));  // 2 in
            for (int k = 0; k <= 4; ++k) QCOMPARE(s.lbl_Units[k]->text(), QString("cm"));
        });
    }

    void aParallelogramIsRefusedWithItsMessage() {
        calculateWorkedLinkage();
        Model& m = f->m;
        m.L3 = m.L1;
        m.L4 = m.L2;
        m.Is_Parallelogram = true;
        bool shown = false;
        // Hides the screen should it show; the refusal opens none, and the
        // watch ends with the test rather than fire into the next one.
        QObject watch;
        QTimer::singleShot(0, &watch, [&] {
            shown = f->ctx.isLoaded<frm_Cayley>() && cayley().isVisible();
            if (shown) cayley().Hide();
        });
        home().mnu_Cayley->trigger();
        QVERIFY(!shown);
        QCOMPARE(f->ui.messages.size(), std::size_t(1));
        QVERIFY(f->ui.lastText().find("parallelogram") != std::string::npos);
        QVERIFY(f->ui.lastText().find("Cayley diagram are") != std::string::npos);
        QCOMPARE(m.Current_Cognate, 1);
        QVERIFY(m.Calc_Done);
    }

    // Opened over the input screen, the cognate screen is in front and modal;
    // its Next brings the input screen back in front, still modal.
    void fromTheInputScreenNextReturnsToIt() {
        calculateWorkedLinkage();
        auto& input = f->ctx.form<frm_Inputnew>();
        test::UserScript user(f->ctx.forms);
        user.then([&] {
                test::VerifyInFrontAndModal(input, home());
                user.start();
                input.mnu_Cayley->trigger();
                QVERIFY(!cayley().isVisible());
                test::VerifyInFrontAndModal(input, home());
                user.press(input.cmd_Cancel);
            })
            .then([&] {
                test::VerifyInFrontAndModal(cayley(), input);
                QVERIFY(cayley().opt_Cognate[0]->isChecked());
                test::Click(cayley().cmd_Done);
            });
        user.press(home().cmd_Input);
        QVERIFY(user.finished());
        QVERIFY(!input.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&home()));
    }

    void printCopyHelpAndBack() {
        calculateWorkedLinkage();
        onTheCayleyScreen([&](frm_Cayley& s) {
            QVERIFY(f->PrintedPdfSize(s.cmd_Print) > 0);

            QGuiApplication::clipboard()->clear();
            test::Click(s.cmd_Copy);
            QVERIFY(!QGuiApplication::clipboard()->image().isNull());

            s.mnu_Help->trigger();
            auto& help = f->ctx.form<frm_Help>();
            QVERIFY(help.isVisible());
            QCOMPARE(help.WebBrowser1->source(), QUrl("qrc:/help/cognates.html"));
            QVERIFY(s.isVisible());

            test::Click(s.cmd_Back);
            QVERIFY(!s.isVisible());
            QVERIFY(!help.isVisible());
        });
        QTRY_COMPARE(QApplication::activeWindow(), &home());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::CayleyScreenTest)
#include "frm_cayley_test.moc"
