// The balancing screen driven from the home screen as a user drives it, on
// the default crank-rocker after its dynamics were solved: the counterweights
// it offers, the balance it gives, the edits of its boxes, and what it shows
// when balancing is refused or fails.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QtCharts/QXYSeries>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "base/angle_constants.h"
#include "base/number_text.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics/flywheel_table.h"
#include "dynamics/ui/frm_balance.h"
#include "kinematics/drives.h"
#include "model/initialize.h"
#include "model/units.h"
#include "platform/chart_area.h"
#include "platform/picture_area.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/help_window.h"
#include "screens/home_screen.h"

namespace vantrel {

namespace {

// The counterweight a link needs, worked out from the centre of mass: the
// coupler's mass m3 at b3, phi3 from A is shared between A and B in the
// proportions of the coupler; the crank must carry m3 (b3/L3 e^(i phi3) - 1) L2,
// the rocker -m3 (b3/L3) e^(i phi3) L4, each less what its own mass carries.
struct Need {
    double product, angleDeg;
};
Need NeededCounterweight(const Model& m, int k) {
    const double L2 = m.Link[2], L3 = m.Link[3], L4 = m.Link[4];
    const double m3 = m.Mass[3], b3 = m.CG[3][0], phi3 = m.CG[3][1];
    double x = 0, y = 0;
    if (k == 2) {
        x = m3 * (b3 / L3 * std::cos(phi3) - 1) * L2;
        y = m3 * b3 / L3 * std::sin(phi3) * L2;
    } else {
        x = -m3 * b3 / L3 * std::cos(phi3) * L4;
        y = -m3 * b3 / L3 * std::sin(phi3) * L4;
    }
    x -= m.Mass[k] * m.CG[k][0] * std::cos(m.CG[k][1]);
    y -= m.Mass[k] * m.CG[k][0] * std::sin(m.CG[k][1]);
    double angle = std::atan2(y, x) * 180 / 3.14159265358979;
    if (angle < -90) angle += 360;
    return {std::hypot(x, y), angle};
}

double Shown(const QLineEdit* box) { return box->text().toDouble(); }

double Magnitude(const std::array<float, 2>& v) { return std::hypot(v[0], v[1]); }

double PeakShakingForce(const Model& m) {
    double peak = 0;
    for (int i = 0; i <= m.N_Steps; ++i) peak = std::max(peak, Magnitude(m.Force[i][7]));
    return peak;
}


// The moment the moving links exert on the frame, worked out from their
// angular momentum about O2, H = sum of I w + m (r x v) over links 2 to 4: with
// no loads it is dH/dt, here w2 dH/dtheta2 by central differences. Interior
// positions only; a linkage with its ground along x.
std::vector<double> MomentFromAngularMomentum(const Model& m) {
    auto momentum = [&m](int i) {
        const double w2 = m.Omega[i][0], w3 = m.Omega[i][1], w4 = m.Omega[i][2];
        const double t2 = m.Theta[i][0] * Deg2Rad, t3 = m.Theta[i][1] * Deg2Rad, t4 = m.Theta[i][2] * Deg2Rad;
        const double ax = m.Pos[i][0][0], ay = m.Pos[i][0][1], vax = m.Vel[i][0][0], vay = m.Vel[i][0][1];
        struct Body {
            double mass, inertia, x, y, vx, vy, w;
        };
        auto relative = [](double b, double angle) { return std::pair{b * std::cos(angle), b * std::sin(angle)}; };
        const auto [g2x, g2y] = relative(m.CG[2][0], t2 + m.CG[2][1]);
        const auto [g3x, g3y] = relative(m.CG[3][0], t3 + m.CG[3][1]);
        const auto [g4x, g4y] = relative(m.CG[4][0], t4 + m.CG[4][1]);
        const Body bodies[] = {
            {m.Mass[2], m.Inertia[2], g2x, g2y, -w2 * g2y, w2 * g2x, w2},
            {m.Mass[3], m.Inertia[3], ax + g3x, ay + g3y, vax - w3 * g3y, vay + w3 * g3x, w3},
            {m.Mass[4], m.Inertia[4], m.Link[1] + g4x, g4y, -w4 * g4y, w4 * g4x, w4},
        };
        double h = 0;
        for (const Body& b : bodies) h += b.inertia * b.w + b.mass * (b.x * b.vy - b.y * b.vx);
        return h;
    };
    std::vector<double> moment(m.N_Steps + 1, 0.0);
    for (int i = 1; i < m.N_Steps; ++i)
        moment[i] = m.Omega[i][0] * (momentum(i + 1) - momentum(i - 1)) / (2 * m.Delta_Theta);
    return moment;
}

// The values of the chart's set whose legend reads `legend`.
std::vector<double> SetValues(ChartArea& chart, const QString& legend) {
    std::vector<double> values;
    for (QAbstractSeries* series : chart.chart()->series())
        if (auto* line = qobject_cast<QXYSeries*>(series); line && line->name() == legend)
            for (const QPointF& point : line->points()) values.push_back(point.y());
    return values;
}

// Whether an image holds pixels of more than one colour.
bool PrintedSomething(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    return false;
}

}  // namespace

class BalanceScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;
    frm_HomeScreen* home = nullptr;

    // The default crank-rocker in a unit system, calculated over a crank
    // turn, its dynamics solved without loads.
    void solve(int units) {
        Initialize(f->m, f->hooks, f->ui);
        if (units != UnitSystem::InLbS) Change_Unit_System(f->m, units, f->ui);
        QVERIFY(f->CalculateCrankRun());
        QVERIFY(Solve_Dynamics(f->m, f->ui, f->hooks));
        f->ui.messages.clear();
    }

    // Home -> Balance; `work` runs on the modal balancing screen, which is
    // hidden afterwards if it is still shown.
    void onScreen(const std::function<void(frm_Balance&)>& work) {
        home->Form_Activate();
        QVERIFY(home->cmd_Balance->isEnabled());
        bool ran = false;
        test::Later([&] {
            auto& s = f->ctx.form<frm_Balance>();
            ran = true;
            if (s.isVisible() && QTest::qWaitForWindowActive(&s)) work(s);
            else QTest::qFail("the balancing screen is not shown", __FILE__, __LINE__);
            if (s.isVisible()) s.Hide();
        });
        test::Click(home->cmd_Balance);
        QVERIFY(ran);
    }

    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // Typed, then left with Tab.
    static void enter(QLineEdit* box, const QString& text) {
        type(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    static bool resultsShown(const frm_Balance& s) {
        return s.grf_Plot[0]->isVisible() && s.grf_Plot[1]->isVisible() && s.pct_Pict1->isVisible() &&
               s.cmd_Done->isEnabled() && s.cmd_Print->isEnabled() && s.cmd_Copy->isEnabled();
    }
    static bool resultsHidden(const frm_Balance& s) {
        return !s.grf_Plot[0]->isVisible() && !s.grf_Plot[1]->isVisible() && !s.pct_Pict1->isVisible() &&
               !s.cmd_Done->isEnabled() && !s.cmd_Print->isEnabled() && !s.cmd_Copy->isEnabled();
    }

private slots:
    void init() {
        f = std::make_unique<test::ProgramFixture>();
        home = &f->StartAtHome();
        QVERIFY(QTest::qWaitForWindowActive(home));
    }
    void cleanup() { f.reset(); }

    // Radius half the link, in the unit its label names; mass the needed
    // product over it; the product with its unit.
    void firstDisplayOffersTheNeededCounterweights_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("scale");
        QTest::newRow("in") << int(UnitSystem::InLbS) << 1.0;
        QTest::newRow("mm") << int(UnitSystem::MmKgS) << 1000.0;
    }
    void firstDisplayOffersTheNeededCounterweights() {
        QFETCH(int, units);
        QFETCH(double, scale);
        solve(units);
        onScreen([&](frm_Balance& s) {
            const Model& m = f->m;
            const std::string productUnit = m.Unit_Label[14] + "-" + m.Unit_Label[6];
            for (int k : {2, 4}) {
                const Need need = NeededCounterweight(m, k);
                const double radius = m.Link[k] / 2.0;
                QLabel* product = k == 2 ? s.lbl_MR2 : s.lbl_MR4;
                QLabel* angle = k == 2 ? s.lbl_Ang2 : s.lbl_Ang4;
                QVERIFY(std::abs(product->text().toDouble() - need.product * scale) <= 0.0005);
                QVERIFY(std::abs(angle->text().toDouble() - need.angleDeg) <= 0.005);
                QVERIFY(std::abs(Shown(s.txt_Radius[k]) - radius * scale) <= 0.0005);
                QVERIFY(std::abs(Shown(s.txt_BerkMass[k]) - need.product / radius) <= 0.0005);
                QVERIFY(std::abs(Shown(s.txt_MRproduct[k]) - need.product * scale) <= 0.0005);
                QCOMPARE(s.lbl_ProductUnit[k]->text(), ToQt(productUnit));
                QCOMPARE(s.lbl_MRUnit[k]->text(), ToQt(productUnit));
            }
            QCOMPARE(s.lbl_Unit[1]->text(), ToQt(m.Unit_Label[6]));
            QVERIFY(resultsHidden(s));
            QVERIFY(s.cmd_Calc->isEnabled() && s.cmd_Back->isEnabled());
        });
    }

    // Complete shaking-force balance at every point; with no loads the crank
    // does no net work over a turn, so the average torque is 0.
    void calculateBalancesTheShakingForce_data() {
        QTest::addColumn<int>("units");
        QTest::newRow("in") << int(UnitSystem::InLbS);
        QTest::newRow("mm") << int(UnitSystem::MmKgS);
    }
    void calculateBalancesTheShakingForce() {
        QFETCH(int, units);
        solve(units);
        onScreen([&](frm_Balance& s) {
            test::Click(s.cmd_Calc);
            const Model& m = f->m;
            QVERIFY(m.Balance_Done);
            QVERIFY(resultsShown(s));
            QVERIFY(f->ui.messages.empty());
            QVERIFY(!m.Saved);
            QVERIFY(home->lbl_Status[4]->isVisibleTo(home));  // "Balanced"
            // The pin forces are single precision and far larger than their
            // sum: the balanced force is measured against the unbalanced peak.
            const double peak = PeakShakingForce(m);
            QVERIFY(peak > 0);
            for (int i = 0; i <= m.N_Steps; ++i)
                QVERIFY2(Magnitude(m.Force_Balcd[i][7]) < 1e-5 * peak, qPrintable(QString::number(i)));
            // The full-precision counterweights, not the boxes' 3 decimals.
            for (int k : {2, 4})
                QCOMPARE(double(m.Bal_Mass[k]), double(m.Counterweight[k] / m.Bal_Radius[k]));


            // The table in its fixed-pitch font fits the picture whole. It ends
            // with the average torque: the crank does no net work over a turn,
            // and the trapezoid rule is exact enough over a period, so the
            // mean over the turn is 0 to the digits printed.
            const PulseTable table = Fly(f->m, f->ui, Default_Fluctuation, f->m.Torque_Balcd);
            const PictureArea& picture = *s.pct_Pict1;
            for (const std::string& line : table.Lines)
                QVERIFY2(picture.TextWidth(ToQt(line)) <= picture.ScaleWidth(), line.c_str());
            // Title lines, the heading, ten pulses of each sign and the average.
            constexpr int LongestTable = 7 + 2 + 10 + 3;
            QVERIFY(LongestTable * picture.TextHeight("0") <= picture.ScaleHeight());
            QVERIFY(table.Lines.size() >= 3);
            QCOMPARE(table.Lines[table.Lines.size() - 2], std::string("    Average Torque:"));
            const std::string& average = table.Lines.back();
            QVERIFY(average.ends_with("  " + m.Unit_Label[9]));
            QVERIFY(std::abs(std::stod(average)) <= 0.0051);
            QVERIFY(PrintedSomething(s.pct_Pict1->Image()));
        });
    }

    // A mass edit keeps the product: the radius follows, unrounded, and the
    // linkage stays balanced.
    void aMassEditKeepsTheProduct() {
        solve(UnitSystem::CmKgS);
        onScreen([&](frm_Balance& s) {
            const Model& m = f->m;
            const double product = double(m.Counterweight[2]);
            enter(s.txt_BerkMass[2], "0.5");
            QCOMPARE(m.Bal_Mass[2], 0.5f);
            QVERIFY(std::abs(m.Bal_Radius[2] - product / 0.5) <= 1e-6 * product / 0.5);
            QCOMPARE(s.txt_Radius[2]->text(), ToQt(PlainNumberText(float(m.Bal_Radius[2] * 100))));
            QVERIFY(m.Balance_Done);
            QVERIFY(resultsShown(s));
            // Leaving the product box untouched recalculates with the
            // counterweight as it is, not as the box rounds it.
            const float radius = m.Bal_Radius[2];
            s.txt_MRproduct[2]->setFocus();
            QTest::keyClick(s.txt_MRproduct[2], Qt::Key_Tab);
            QCOMPARE(m.Bal_Mass[2], 0.5f);
            QCOMPARE(m.Bal_Radius[2], radius);
            QVERIFY(resultsShown(s));
            const double peak = PeakShakingForce(m);
            for (int i = 0; i <= m.N_Steps; ++i) QVERIFY(Magnitude(m.Force_Balcd[i][7]) < 1e-5 * peak);
        });
    }

    // Enter in a mass-radius product box takes the product typed, as Enter in
    // the mass and radius boxes takes theirs: the radius stays, the mass
    // follows, the linkage is balanced again and Next takes the focus.
    void enterInAProductBoxTakesIt() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            const Model& m = f->m;
            const float radius = m.Bal_Radius[2];
            type(s.txt_MRproduct[2], "2");
            QTest::keyClick(s.txt_MRproduct[2], Qt::Key_Return);
            QCOMPARE(m.Bal_Radius[2], radius);
            QVERIFY(std::abs(double(m.Bal_Mass[2]) * radius - 2) < 1e-6);
            QVERIFY(m.Balance_Done);
            QVERIFY(resultsShown(s));
            QVERIFY(s.cmd_Done->hasFocus());
        });
    }

    // A coefficient of 1 leaves the driving torque as it is; anything outside
    // 0 < v <= 1 is refused and the box falls back to the default.
    void theFluctuationLiesInZeroToOne() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            type(s.txt_Fluct, "1");
            QTest::keyClick(s.txt_Fluct, Qt::Key_Return);
            QVERIFY(f->ui.messages.empty());
            QVERIFY(resultsShown(s));
            for (int i = 0; i <= f->m.N_Steps; ++i)
                QVERIFY(std::abs(f->m.Flywheel_Torque[i] - f->m.Torque[i][0]) <= 1e-5f * (1 + std::abs(f->m.Torque[i][0])));
            for (const char* typed : {"0", "-1", "1.5", ""}) {
                f->ui.messages.clear();
                enter(s.txt_Fluct, typed);
                QCOMPARE(f->ui.lastText(), std::string(" Coefficient of fluctuation must be between zero and one - Try .05 "));
                QCOMPARE(s.txt_Fluct->text(), QString(" .05"));
                QVERIFY(s.txt_Fluct->hasFocus());
            }
        });
    }

    // An entry the model cannot hold as a single, typed as a user would:
    // refused with the box's message, the model and its results unchanged.
    void entriesTheModelCannotHoldAreRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString positive = "This value must be positive.  Please redo.";
        const QString fluct = " Coefficient of fluctuation must be between zero and one - Try .05 ";
        QTest::newRow("mass 1E-45: infinite radius") << "mass" << "1E-45" << positive << "0.01";
        QTest::newRow("radius 1E-45: infinite mass") << "radius" << "1E-45" << positive << "0.01";
        QTest::newRow("coefficient 1e-50: a single 0") << "fluct" << "1e-50" << fluct << " .05";
    }
    void entriesTheModelCannotHoldAreRefused() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            const Model& m = f->m;
            test::Click(s.cmd_Calc);
            const auto mass = m.Bal_Mass, radius = m.Bal_Radius;
            const float torque = m.Flywheel_Torque[5];
            QLineEdit* edited = box == "mass" ? s.txt_BerkMass[2] : box == "radius" ? s.txt_Radius[2] : s.txt_Fluct;
            type(edited, typed);
            QTest::keyClick(edited, Qt::Key_Return);
            QCOMPARE(f->ui.messages.size(), std::size_t(1));
            QCOMPARE(f->ui.lastText(), FromQt(message));
            QCOMPARE(edited->text(), shown);
            QVERIFY(edited->hasFocus());
            QVERIFY(m.Bal_Mass == mass && m.Bal_Radius == radius);
            for (int k : {2, 4}) QVERIFY(std::isfinite(Shown(s.txt_Radius[k])) && std::isfinite(Shown(s.txt_BerkMass[k])));
            QVERIFY(m.Balance_Done);
            if (box != "fluct") QCOMPARE(m.Flywheel_Torque[5], torque);
        });
    }

    // A refused coefficient leaves the box at .05, and the smoothed torque
    // on show and passed on by Next is the one for .05, as Calculate gives it.
    void aRefusedCoefficientLeavesNoStaleTorque() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            const Model& m = f->m;
            type(s.txt_Fluct, "1");
            QTest::keyClick(s.txt_Fluct, Qt::Key_Return);
            QVERIFY(resultsShown(s));
            const auto atOne = m.Flywheel_Torque;
            enter(s.txt_Fluct, "1.5");
            QCOMPARE(s.txt_Fluct->text(), QString(" .05"));
            const auto afterRefusal = m.Flywheel_Torque;
            double change = 0;
            for (int i = 0; i <= m.N_Steps; ++i) change = std::max(change, double(std::abs(afterRefusal[i] - atOne[i])));
            QVERIFY(change > 1e-3);
            test::Click(s.cmd_Calc);
            QVERIFY(m.Flywheel_Torque == afterRefusal);
            enter(s.txt_Fluct, "1.5");
            f->m.Reload_Lists = false;
            test::Click(s.cmd_Done);
            QVERIFY(m.Flywheel_Torque == afterRefusal);
        });
    }

    // Balancing needs the dynamics of the calculated crank-angle run: without
    // them Calculate says so and shows nothing.
    void calculateNeedsTheRunItWasOpenedFor_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("File New") << "new" << "You must solve the dynamics of the calculated linkage before balancing it.";
        QTest::newRow("recalculated") << "recalculate"
                                      << "You must solve the dynamics of the calculated linkage before balancing it.";
        QTest::newRow("time steps") << "time steps"
                                    << "Cannot balance a linkage for Time Steps.\rPlease recalculate for multi-positions.";
    }
    void calculateNeedsTheRunItWasOpenedFor() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            test::Click(s.cmd_Calc);
            QVERIFY(resultsShown(s));
            if (change == "new") {
                f->ui.answers = {MsgAnswer::No};
                home->mnu_New->trigger();
            } else if (change == "recalculate") {
                f->CalculateCrankRun();
            } else {
                f->m.Calc_Type = 2;
            }
            if (change != "time steps") QVERIFY(resultsHidden(s));
            f->ui.messages.clear();
            test::Click(s.cmd_Calc);
            QCOMPARE(f->ui.lastText(), FromQt(message));
            QVERIFY(resultsHidden(s));
            // Leaving a box recalculates, and is refused the same way.
            f->ui.messages.clear();
            s.txt_Radius[2]->setFocus();
            QTest::keyClick(s.txt_Radius[2], Qt::Key_Tab);
            QCOMPARE(f->ui.lastText(), FromQt(message));
            QVERIFY(resultsHidden(s));
        });
    }

    // A balancing that fails on the way leaves no table, no charts and no Next.
    void aFailedBalancingShowsNothing() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            test::Click(s.cmd_Calc);
            QVERIFY(resultsShown(s));
            // A position where every link lies along the ground: the
            // counterweights' equations are singular there.
            f->m.Theta[9][0] = f->m.Theta[9][1] = f->m.Theta[9][2] = 0;
            f->m.Bal_Ang[2] = f->m.Bal_Ang[4] = 0;
            f->m.CG[3][1] = 0;
            f->ui.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
            test::Click(s.cmd_Calc);
            QVERIFY(!f->ui.messages.empty());
            QVERIFY(!f->m.Balance_Done);
            QVERIFY(resultsHidden(s));
        });
    }

    // A negative product is refused; a zero product is no counterweight, and
    // a later mass divides by nothing.
    void theProductBoxTakesNoNegativeValue() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            const Model& m = f->m;
            const float mass = m.Bal_Mass[2], radius = m.Bal_Radius[2];
            enter(s.txt_MRproduct[2], "-1");
            QCOMPARE(f->ui.lastText(), std::string("This value must be positive.  Please redo."));
            QCOMPARE(s.txt_MRproduct[2]->text(), QString("0.01"));
            QVERIFY(s.txt_MRproduct[2]->hasFocus());
            QCOMPARE(m.Bal_Mass[2], mass);
            QCOMPARE(m.Bal_Radius[2], radius);

            f->ui.messages.clear();
            enter(s.txt_MRproduct[2], "0");
            enter(s.txt_BerkMass[2], "2");
            QVERIFY(f->ui.messages.empty());
            QVERIFY(std::isfinite(m.Bal_Radius[2]) && std::isfinite(m.Bal_Mass[2]));
            QVERIFY(m.Balance_Done);
            QVERIFY(resultsShown(s));
            // No counterweight on the crank: its share of the force stays.
            for (int i = 0; i <= m.N_Steps; ++i)
                QVERIFY(std::isfinite(m.Force_Balcd[i][7][0]) && std::isfinite(m.Force_Balcd[i][7][1]));
            QVERIFY(Magnitude(m.Force_Balcd[3][7]) > 1e-3 * PeakShakingForce(m));
        });
    }

    // Back on a balanced linkage: the boxes show the counterweights that
    // produced the result, and the model keeps them.
    void aBalancedLinkageKeepsItsCounterweights() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            enter(s.txt_Radius[4], "2");
            QVERIFY(f->m.Balance_Done);
            test::Click(s.cmd_Back);
            QVERIFY(!s.isVisible());
        });
        const float mass = f->m.Bal_Mass[4];
        onScreen([&](frm_Balance& s) {
            QCOMPARE(f->m.Bal_Radius[4], 2.0f);
            QCOMPARE(f->m.Bal_Mass[4], mass);
            QCOMPARE(Shown(s.txt_Radius[4]), 2.0);
            QVERIFY(std::abs(Shown(s.txt_BerkMass[4]) - mass) <= 0.0005);
        });
    }

    // The chart titled "Shaking Torque" shows the shaking moment, the
    // frame's reaction to the links' angular momentum, not the driving torque;
    // the shaking-force chart shows the force and its balance.
    void theChartsShowTheShakingForceAndMoment() {
        Initialize(f->m, f->hooks, f->ui);
        f->m.Delta_Theta = 1 * Deg2Rad;
        f->m.N_Steps = 360;
        f->CalculateCrankRun();
        QVERIFY(Solve_Dynamics(f->m, f->ui, f->hooks));
        onScreen([&](frm_Balance& s) {
            test::Click(s.cmd_Calc);
            const Model& m = f->m;
            const QString torqueUnit = ToQt(m.Unit_Label[9]), forceUnit = ToQt(m.Unit_Label[10]);
            QCOMPARE(s.grf_Plot[0]->chart()->title(), QString("Shaking Force"));
            QCOMPARE(s.grf_Plot[1]->chart()->title(), QString("Shaking Torque"));
            const std::vector<double> force = SetValues(*s.grf_Plot[0], "Unbalanced Mag " + forceUnit);
            const std::vector<double> balanced = SetValues(*s.grf_Plot[0], "Balanced Mag " + forceUnit);
            QCOMPARE(int(force.size()), m.N_Steps + 1);
            QCOMPARE(int(balanced.size()), m.N_Steps + 1);
            const double peakForce = PeakShakingForce(m);
            for (int i = 0; i <= m.N_Steps; ++i) {
                QVERIFY(std::abs(force[i] - Magnitude(m.Force[i][7])) <= 1e-6 * peakForce);
                QVERIFY(balanced[i] < 1e-5 * peakForce);
            }

            const std::vector<double> moment = SetValues(*s.grf_Plot[1], "Unbalanced Mag " + torqueUnit);
            QCOMPARE(int(moment.size()), m.N_Steps + 1);
            QCOMPARE(int(SetValues(*s.grf_Plot[1], "Balanced Mag " + torqueUnit).size()), m.N_Steps + 1);
            const std::vector<double> expected = MomentFromAngularMomentum(m);
            const double peak = *std::max_element(expected.begin(), expected.end());
            QVERIFY(peak > 0);
            for (int i = 1; i < m.N_Steps; ++i)
                QVERIFY2(std::abs(moment[i] + expected[i]) <= 2e-3 * peak, qPrintable(QString::number(i)));
        });
    }

    // A background option redraws both charts on it; before Calculate they
    // stay hidden.
    void aBackgroundOptionRedrawsTheCharts() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            test::Click(s.opt_Back[2]);
            QVERIFY(resultsHidden(s));
            test::Click(s.cmd_Calc);
            test::Click(s.opt_Back[0]);
            QVERIFY(s.opt_Back[0]->isChecked());
            for (int c = 0; c < 2; ++c) {
                QCOMPARE(s.grf_Plot[c]->backgroundBrush().color(), QColor(Qt::white));
                QCOMPARE(s.grf_Plot[c]->chart()->series().isEmpty(), false);
            }
            test::Click(s.opt_Back[2]);
            QVERIFY(s.grf_Plot[1]->backgroundBrush().color() != QColor(Qt::white));
        });
    }

    // Help turns the help window to the balancing page over the screen,
    // which stays modal.
    void helpShowsTheBalancingPage() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            s.mnu_Help->trigger();
            auto& help = f->ctx.form<frm_Help>();
            QVERIFY(help.isVisible());
            QCOMPARE(help.WebBrowser1->source().fileName(), QString("balance.html"));
            QVERIFY(s.isVisible());
            QVERIFY(s.IsShownModal());
        });
    }

    // Link 2's counterweight mass typed as 0.5, then Help before leaving the
    // box: Help takes it first, as leaving the box does, and back on the
    // screen the box shows the mass the model took.
    void helpTakesTheTypedValueFirst() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            type(s.txt_BerkMass[2], "0.5");
            s.mnu_Help->trigger();
            QCOMPARE(f->m.Bal_Mass[2], 0.5f);
            QVERIFY(f->m.Balance_Done);
            QVERIFY(test::LookElsewhereAndBack(f->ctx.form<frm_Help>(), s));
            QCOMPARE(s.txt_BerkMass[2]->text().toDouble(), 0.5);
            QTest::keyClick(s.txt_BerkMass[2], Qt::Key_Tab);
            QCOMPARE(f->m.Bal_Mass[2], 0.5f);
        });
    }

    void printCopyBackAndNext() {
        solve(UnitSystem::InLbS);
        onScreen([&](frm_Balance& s) {
            test::VerifyInFrontAndModal(s, *home);
            test::Click(s.cmd_Calc);
            QVERIFY(f->PrintedPdfSize(s.cmd_Print) > 0);
            QCOMPARE(f->PrintFailureMessages(s.cmd_Print), test::PrinterFailureReport("frm_Balance.PrintForm"));
            QGuiApplication::clipboard()->clear();
            test::Click(s.cmd_Copy);
            QVERIFY(!QGuiApplication::clipboard()->image().isNull());
            f->m.Reload_Lists = false;
            test::Click(s.cmd_Done);
            QVERIFY(f->m.Reload_Lists);
            QVERIFY(!s.isVisible());
        });
        onScreen([&](frm_Balance& s) {
            QVERIFY(resultsHidden(s));
            f->m.Reload_Lists = false;
            test::Click(s.cmd_Back);
            QVERIFY(!f->m.Reload_Lists);
            QVERIFY(!s.isVisible());
        });
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::BalanceScreenTest)
#include "frm_balance_test.moc"
