// The plot road worked as a user works it: Home, Plot, a layout, a selection
// by preset or by Mix and Match, Next to the plot screen (a stand-in here
// that records what the plot would read), and Back at every depth.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <functional>
#include <vector>

#include "fake_plot_screen.h"
#include "kinematics/drives.h"
#include "output/selection_model.h"
#include "platform/placed_controls.h"
#include "program_fixture.h"
#include "screen_flow.h"
#include "screens/help_window.h"
#include "screens/home_screen.h"
#include "user_actions.h"

namespace vantrel::test {

namespace {

// The default linkage calculated over its crank-angle range, the home screen
// shown, and stand-ins for the six plot screens.
struct PlotRoad : ProgramFixture {
    frm_HomeScreen& home = StartAtHome();

    // The user's step on the plot-type screen: layout `layout`, then OK.
    std::function<void()> ChooseLayout(UserScript& user, int layout) {
        return [this, &user, layout] {
            Click(Screen("frm_PlotType"), qPrintable(Indexed("opt_PickPlot", layout)));
            user.press(Button("frm_PlotType", "cmd_PickPlotDone"));
        };
    }

    PlotRoad() {
        CalculateCrankRun();
        Set_Home_Buttons(ctx);
        StandInPlot<FakePlotScreen>("frm_Plot1", "frm_PlotSelect1");
        StandInPlot<FakePlotScreen>("frm_Plot2", "frm_PlotSelect2");
        StandInPlot<FakePlotScreen>("frm_Plot3", "frm_PlotSelect3");
        StandInPlot<FakePreparedPlotScreen>("frm_Myplot2", "frm_PlotSelect2");
        StandInPlot<FakePreparedPlotScreen>("frm_MyPlot3", "frm_PlotSelect3");
        StandInPlot<FakePreparedPlotScreen>("frm_MyPlot4", "frm_PlotSelect4");
    }
    template <class Fake>
    void StandInPlot(const char* name, const char* selection) {
        ctx.forms.add(name, [this, name, selection] { return std::make_unique<Fake>(ctx, name, selection); });
    }
    Form& Screen(const char* name) { return ctx.forms.get(name); }
    FakePlotScreen& Plot(const char* name) { return static_cast<FakePlotScreen&>(Screen(name)); }
    int Prepared(const char* name) { return dynamic_cast<FakePreparedPlotScreen&>(Screen(name)).prepared; }
    QPushButton* Button(const char* screen, const char* name) { return Find<QPushButton>(Screen(screen), name); }
    bool Checked(const char* screen, const QString& option) {
        return Find<QRadioButton>(Screen(screen), qPrintable(option))->isChecked();
    }

    // The one plot-type option selected (-1 for none or several).
    int ChosenLayout() {
        int chosen = -1, count = 0;
        for (int k = 0; k <= 3; ++k) {
            if (!Checked("frm_PlotType", Indexed("opt_PickPlot", k))) continue;
            chosen = k;
            ++count;
        }
        return count == 1 ? chosen : -1;
    }

    // The user ends on the home screen, free to work.
    void EndsAtHome(UserScript& user) { VerifyBackAt(user, home); }
};

// The coupler's own frame at position 5: x along A->B.
struct CouplerFrame {
    double ux, uy;
    explicit CouplerFrame(const Model& m) {
        const double dx = m.Pos[5][1][0] - m.Pos[5][0][0], dy = m.Pos[5][1][1] - m.Pos[5][0][1];
        const double length = std::hypot(dx, dy);
        ux = dx / length, uy = dy / length;
    }
    double X(double x, double y) const { return x * ux + y * uy; }
    double Y(double x, double y) const { return -x * uy + y * ux; }
};

struct Function {
    const char* variable;
    const char* component;  // "" for a magnitude-only function picked by hand
};

struct RoadCase {
    const char* name;
    int layout;  // the plot-type option, 0..3
    const char* selection;
    const char* preset;  // "" for Mix and Match
    // Mix and Match: what the user picks; a preset: the captions it confirms.
    std::vector<Function> functions;
    bool aligned, localRotating;
    int calcType;
    const char* plotScreen;
    int numSets, numGraphs, plotStyle, localCoords;
    // Channel ch's value at position 5, from the model's result arrays.
    std::function<double(const Model&, int ch)> expected;
    // Results besides the calculated linkage.
    std::function<void(Model&)> prepare = [](Model&) {};
};

const std::vector<Function> Thetas{{"Theta2", "Mag"}, {"Theta3", "Mag"}, {"Theta4", "Mag"}, {"Trans Ang", "Mag"}};
double Theta(const Model& m, int ch) { return m.Theta[5][ch - 1]; }

const std::vector<RoadCase>& Road_Cases() {
    static const std::vector<RoadCase> cases{
        {"one chart by preset", 0, "frm_PlotSelect1", "Theta magnitudes for all links", Thetas, false, false, 3,
         "frm_Plot1", 4, 1, 2, 0, Theta},
        {"one chart, two functions by hand", 0, "frm_PlotSelect1", "", {{"Veloc CP", "X"}, {"Omega3", ""}}, false,
         false, 3, "frm_Plot1", 2, 1, 2, 0,
         [](const Model& m, int ch) { return ch == 1 ? m.Vel[5][2][0] : m.Omega[5][1]; }},
        {"two charts by preset", 1, "frm_PlotSelect2", "Omega3 and Omega4 Magnitudes",
         {{"Omega3", "Mag"}, {"Omega4", "Mag"}}, false, false, 3, "frm_Plot2", 2, 2, 2, 0,
         [](const Model& m, int ch) { return m.Omega[5][ch]; }},
        {"two aligned plots by hand", 1, "frm_PlotSelect2", "", {{"Theta4", ""}, {"Coupler Pt", "Y"}}, true, false, 3,
         "frm_Myplot2", 2, 2, 1, 0, [](const Model& m, int ch) { return ch == 1 ? m.Theta[5][2] : m.Pos[5][2][1]; }},
        {"two windows on a time run: charts only", 1, "frm_PlotSelect2", "Theta3 and Theta4 Magnitudes",
         {{"Theta3", "Mag"}, {"Theta4", "Mag"}}, true, false, 2, "frm_Plot2", 2, 2, 2, 0,
         [](const Model& m, int ch) { return m.Theta[5][ch]; }},
        {"spectrum on two windows: charts whatever the style", 1, "frm_PlotSelect2", "Current FFT - Mag, Phase",
         {{"Current FFT", "Mag"}, {"Current FFT", "Ang"}}, true, false, 3, "frm_Plot2", 2, 2, 2, 0,
         [](const Model&, int ch) { return ch == 1 ? 2.5 : -30.0; },
         [](Model& m) {
             m.FFT_Done = true;
             m.FFT_Out[5] = {1.5F, -2.0F, 2.5F, -30.0F};  // harmonic 5: real, imaginary, magnitude, phase
         }},
        {"four aligned plots by preset", 2, "frm_PlotSelect3", "Theta magnitudes for all links", Thetas, true, false,
         3, "frm_MyPlot3", 4, 4, 1, 0, Theta},
        {"four charts by hand, coupler frame", 2, "frm_PlotSelect3", "",
         {{"Alpha4", ""}, {"w4 / w2", ""}, {"Veloc CP", "X"}, {"Veloc CP", "Y"}}, false, true, 3, "frm_Plot3", 4, 4, 2,
         2,
         [](const Model& m, int ch) -> double {
             const CouplerFrame frame(m);
             const double vx = m.Vel[5][2][0], vy = m.Vel[5][2][1];
             switch (ch) {
             case 1: return m.Alpha[5][2];
             case 2: return m.W_Ratio[5][0];
             case 3: return frame.X(vx, vy);
             default: return frame.Y(vx, vy);
             }
         }},
    };
    return cases;
}

// The user's choice on a selection screen, ending with Next enabled.
void Choose(Form& s, const RoadCase& c) {
    if (c.layout == 1 || c.layout == 2) {
        // Aligned plots need a crank-angle run: on a time run the user's try does nothing.
        auto* style = Find<QAbstractButton>(s, c.aligned ? "opt_Plotstyle(0)" : "opt_Plotstyle(1)");
        if (c.aligned && c.calcType != 3) ClickDisabled(style);
        else Click(style);
    }
    if (*c.preset) {
        Pick(s, "cmb_Preset", c.preset);
    } else {
        Click(s, "opt_PrintSet(1)");
        for (std::size_t k = 1; k <= c.functions.size(); ++k) {
            const Function& f = c.functions[k - 1];
            Pick(s, qPrintable(QString("cmb_Var%1").arg(k)), f.variable);
            if (*f.component) Pick(s, qPrintable(QString("cmb_Com%1").arg(k)), f.component);
            Click(s, qPrintable(QString("cmd_OK%1").arg(k)));
        }
    }
    if (c.localRotating) Click(s, "opt_Coord(1)");
    QVERIFY(Find<QPushButton>(s, "cmd_Done")->isEnabled());
}

// Every function box and Plot caption empty, Next off, "Global".
void VerifyEmpty(Form& s, int slotCount) {
    for (int k = 1; k <= slotCount; ++k) {
        QCOMPARE(Find<ComboBox>(s, qPrintable(QString("cmb_Var%1").arg(k)))->currentText(), QString());
        QCOMPARE(Find<QLabel>(s, qPrintable(Indexed("lbl_Function", k - 1)))->text(), QString());
    }
    QVERIFY(!Find<QPushButton>(s, "cmd_Done")->isEnabled());
    QVERIFY(Find<QRadioButton>(s, "opt_Coord(0)")->isChecked());
}

}  // namespace

class PlotRoadTest : public QObject {
    Q_OBJECT

private slots:
    // The layout chosen first is four windows; a sketch's click chooses its
    // layout and its double-click goes on; Back changes nothing; the choice
    // stays for the next visit.
    void plotTypeChoosesTheLayout() {
        PlotRoad f;
        QVERIFY(f.home.cmd_Plot->isEnabled());
        Form& type = f.Screen("frm_PlotType");
        UserScript user(f.ctx.forms);
        user.then([&] {
                VerifyInFrontAndModal(type, f.home);
                QCOMPARE(f.ChosenLayout(), 2);
                QVERIFY(f.Button("frm_PlotType", "cmd_PickPlotDone")->isEnabled());
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                VerifyInFrontAndModal(f.Screen("frm_PlotSelect3"), f.home);
                QCOMPARE(f.m.Plot_Type, 3);
                user.press(f.Button("frm_PlotSelect3", "cmd_Cancel"));
            })
            .then([&] {
                VerifyInFrontAndModal(type, f.home);
                for (const char* picture : {"Picture1", "Picture2"}) {
                    QTest::mouseClick(Find<QWidget>(type, "Picture7"), Qt::LeftButton);
                    QCOMPARE(f.ChosenLayout(), 0);
                    QTest::mouseClick(Find<QWidget>(type, picture), Qt::LeftButton);
                    QCOMPARE(f.ChosenLayout(), 1);
                }
                user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot"));
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QCOMPARE(f.m.Plot_Type, 3);

        UserScript again(f.ctx.forms);
        again.then([&] {
                QCOMPARE(f.ChosenLayout(), 1);
                Later([&] {
                    [&] {
                        VerifyInFrontAndModal(f.Screen("frm_PlotSelect4"), f.home);
                        QCOMPARE(f.m.Plot_Type, 4);
                    }();
                    again.press(f.Button("frm_PlotSelect4", "cmd_CancelPlotData"));
                });
                QTest::mouseDClick(Find<QWidget>(type, "Picture8"), Qt::LeftButton);
            })
            .then([&] {
                VerifyInFrontAndModal(type, f.home);
                QCOMPARE(f.ChosenLayout(), 3);
                again.press(f.Button("frm_PlotType", "cmd_CancelPickPlot"));
            });
        again.press(f.home.cmd_Plot);
        f.EndsAtHome(again);
        QCOMPARE(f.m.Plot_Type, 4);
    }

    void eachLayoutReachesItsPlotScreen_data() {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < Road_Cases().size(); ++row)
            QTest::newRow(Road_Cases()[row].name) << int(row);
    }
    // The plot screen of the layout and style opens once, and reads the
    // chosen functions: the model's state, each channel's values and the
    // selection screen's captions.
    void eachLayoutReachesItsPlotScreen() {
        QFETCH(int, row);
        const RoadCase& c = Road_Cases()[std::size_t(row)];
        PlotRoad f;
        f.m.Calc_Type = c.calcType;
        c.prepare(f.m);
        Form& select = f.Screen(c.selection);
        UserScript user(f.ctx.forms);
        user.then([&] {
                Click(f.Screen("frm_PlotType"), qPrintable(Indexed("opt_PickPlot", c.layout)));
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                Choose(select, c);
                user.press(f.Button(c.selection, "cmd_Done"));
            })
            .then([&] {
                VerifyInFrontAndModal(f.Plot(c.plotScreen), f.home);
                user.press(f.Plot(c.plotScreen).cmd_Next);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QVERIFY(!select.isVisible());

        const PlotInput& seen = f.Plot(c.plotScreen).seen;
        QCOMPARE(f.Plot(c.plotScreen).activations, 1);
        if (c.plotStyle == 1) QCOMPARE(f.Prepared(c.plotScreen), 1);
        QCOMPARE(seen.Plot_Type, c.layout + 1);
        QCOMPARE(seen.Num_Sets, c.numSets);
        QCOMPARE(seen.Num_Graphs, c.numGraphs);
        QCOMPARE(seen.Local_Coords, c.localCoords);
        if (c.layout > 0) QCOMPARE(seen.Plot_Style, c.plotStyle);
        for (int ch = 1; ch <= c.numSets; ++ch) {
            const Function& chosen = c.functions[std::size_t(ch - 1)];
            QCOMPARE(seen.function[ch], std::string(chosen.variable));
            QCOMPARE(seen.component[ch], std::string(*chosen.component ? chosen.component : "Mag"));
            const double want = c.expected(f.m, ch);
            QVERIFY2(std::abs(seen.channelAt5[ch] - want) <= 1e-4 * std::max(1.0, std::abs(want)),
                     qPrintable(QString("channel %1: %2, not %3").arg(ch).arg(seen.channelAt5[ch]).arg(want)));
        }
    }

    // A gap between functions is reported and keeps Next off. A double-click
    // (Enter on a picked entry) confirms its function as OK would and goes on
    // once all four are confirmed, with the function double-clicked.
    void singleWindowGapsAndDoubleClick() {
        PlotRoad f;
        Form& s = f.Screen("frm_PlotSelect1");
        const auto next = [&] { return f.Button("frm_PlotSelect1", "cmd_Done")->isEnabled(); };
        UserScript user(f.ctx.forms);
        user.then([&] {
                Click(f.Screen("frm_PlotType"), "opt_PickPlot(0)");
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                Click(s, "opt_PrintSet(1)");
                Pick(s, "cmb_Var1", "Theta2");
                Click(s, "cmd_OK1");
                QVERIFY(next());
                Pick(s, "cmb_Var3", "Theta4");
                Click(s, "cmd_OK3");
                QCOMPARE(f.ui.messages.size(), std::size_t(1));
                QCOMPARE(f.ui.messages[0].text, std::string(Gap_Message));
                QVERIFY(!next());

                // Double-clicked into the gap: three functions, no message,
                // and the screen stays for the fourth.
                Pick(s, "cmb_Var2", "Omega3");
                QTest::keyClick(Find<ComboBox>(s, "cmb_Var2"), Qt::Key_Return);
                QCOMPARE(Find<QLabel>(s, "lbl_Function(1)")->text(), QString("Omega3"));
                QCOMPARE(f.ui.messages.size(), std::size_t(1));
                QVERIFY(s.isVisible());
                QVERIFY(next());

                // The fourth function double-clicked completes the selection.
                Pick(s, "cmb_Var4", "Omega4");
                Later([&] {
                    [&] { VerifyInFrontAndModal(f.Plot("frm_Plot1"), f.home); }();
                    test::Click(f.Plot("frm_Plot1").cmd_Next);
                });
                QTest::keyClick(Find<ComboBox>(s, "cmb_Var4"), Qt::Key_Return);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QCOMPARE(f.ui.messages.size(), std::size_t(1));
        QCOMPARE(f.Plot("frm_Plot1").activations, 1);
        const PlotInput& seen = f.Plot("frm_Plot1").seen;
        QCOMPARE(seen.Num_Sets, 4);
        const char* plotted[] = {"", "Theta2", "Omega3", "Theta4", "Omega4"};
        for (int ch = 1; ch <= 4; ++ch) QCOMPARE(seen.function[ch], std::string(plotted[ch]));
        QVERIFY(std::abs(seen.channelAt5[4] - f.m.Omega[5][2]) < 1e-4 * std::max(1.0, std::abs(double(f.m.Omega[5][2]))));
    }

    void doubleClickWaitsForAChosenComponent_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("one chart") << 0;
        QTest::newRow("two charts") << 1;
    }
    // A double-click on a vector function confirms its slot only with a
    // component the user chose: the "Mag" a magnitude-only function left in
    // the disabled component box is none. "Mag" picked by the user is one.
    void doubleClickWaitsForAChosenComponent() {
        QFETCH(int, layout);
        const char* selection = layout == 0 ? "frm_PlotSelect1" : "frm_PlotSelect2";
        PlotRoad f;
        Form& s = f.Screen(selection);
        const auto caption = [&](const char* name) { return Find<QLabel>(s, name)->text(); };
        UserScript user(f.ctx.forms);
        user.then(f.ChooseLayout(user, layout))
            .then([&] {
                auto* com1 = Find<ComboBox>(s, "cmb_Com1");
                Click(s, "opt_PrintSet(1)");
                Pick(s, "cmb_Var1", "Theta3");
                QVERIFY(!com1->isEnabled());
                QCOMPARE(com1->currentText(), QString("Mag"));

                DoubleClickEntry(s, "cmb_Var1", "Veloc CP");
                QCOMPARE(caption("lbl_Function(0)"), QString());
                QVERIFY(com1->isEnabled());
                QVERIFY(!f.Button(selection, "cmd_OK1")->isEnabled());
                QVERIFY(!f.Button(selection, "cmd_Done")->isEnabled());

                ClickEntry(s, "cmb_Com1", "Mag");
                DoubleClickEntry(s, "cmb_Var1", "Accel CP");
                QCOMPARE(caption("lbl_Function(0)"), QString("Accel CP"));
                QCOMPARE(caption("lbl_Component(0)"), QString("Mag"));
                QVERIFY(s.isVisible());  // the other slots are still open
                user.press(f.Button(selection, layout == 0 ? "cmd_Cancel" : "cmd_CancelPlotData"));
            })
            .then([&] { user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot")); });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QVERIFY(f.ui.messages.empty());
    }

    void typedNamesAreTakenOnEnterOkOrLeaving_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("one chart") << 0;
        QTest::newRow("two charts") << 1;
        QTest::newRow("four charts") << 2;
        QTest::newRow("polar") << 3;
    }
    // A name typed letter by letter stays in its box and picks nothing until
    // Enter, OK or leaving the box takes it, whole and in any case; a name
    // not in the list, confirmed, is reported naming the box.
    void typedNamesAreTakenOnEnterOkOrLeaving() {
        QFETCH(int, layout);
        const char* selections[] = {"frm_PlotSelect1", "frm_PlotSelect2", "frm_PlotSelect3", "frm_PlotSelect4"};
        const char* backs[] = {"cmd_Cancel", "cmd_CancelPlotData", "cmd_Cancel", "cmd_CancelPlotData"};
        const bool polar = layout == 3;
        PlotRoad f;
        Form& s = f.Screen(selections[layout]);
        const auto caption = [&](const char* name) { return Find<QLabel>(s, name)->text(); };
        UserScript user(f.ctx.forms);
        user.then(f.ChooseLayout(user, layout))
            .then([&] {
                if (!polar) Click(s, "opt_PrintSet(1)");
                auto* var1 = Find<ComboBox>(s, "cmb_Var1");
                TypeInto(s, "cmb_Var1", "veloc cp");
                QCOMPARE(caption("lbl_Function(0)"), QString());
                QTest::keyClick(var1, Qt::Key_Return);
                QCOMPARE(var1->currentIndex(), var1->findText("Veloc CP"));
                QVERIFY(s.isVisible());  // taking a typed name is no double-click
                if (polar) {
                    QCOMPARE(caption("lbl_Function(0)"), QString("Veloc CP"));
                    QVERIFY(f.Button(selections[layout], "cmd_Done")->isEnabled());
                } else {
                    QVERIFY(Find<ComboBox>(s, "cmb_Com1")->hasFocus());
                    TypeInto(s, "cmb_Com1", "x");
                    Click(s, "cmd_OK1");
                    QCOMPARE(caption("lbl_Function(0)"), QString("Veloc CP"));
                    QCOMPARE(caption("lbl_Component(0)"), QString("X"));

                    // Leaving the box takes the name: a magnitude only, ready for OK.
                    TypeInto(s, "cmb_Var2", "ALPHA4");
                    QTest::keyClick(Find<ComboBox>(s, "cmb_Var2"), Qt::Key_Tab);
                    QCOMPARE(Find<ComboBox>(s, "cmb_Var2")->currentText(), QString("Alpha4"));
                    QCOMPARE(Find<ComboBox>(s, "cmb_Com2")->currentText(), QString("Mag"));
                    Click(s, "cmd_OK2");
                    QCOMPARE(caption("lbl_Function(1)"), QString("Alpha4"));
                }
                QVERIFY(f.ui.messages.empty());

                const std::string message = polar ? "of the Variable box." : "of the Variable box of Function 1.";
                TypeInto(s, "cmb_Var1", "Veloc");
                QTest::keyClick(var1, Qt::Key_Return);
                QCOMPARE(f.ui.messages.size(), std::size_t(1));
                QVERIFY(f.ui.messages[0].text.starts_with("\"Veloc\" is not in the list " + message));
                QCOMPARE(var1->currentText(), QString("Veloc"));
                if (!polar) {
                    Click(s, "cmd_OK1");
                    QCOMPARE(f.ui.messages.size(), std::size_t(2));
                    QVERIFY(f.ui.messages[1].text.starts_with("\"Veloc\" is not in the list " + message));
                }
                // What was confirmed before stays as it was.
                QCOMPARE(caption("lbl_Function(0)"), QString("Veloc CP"));
                user.press(f.Button(selections[layout], backs[layout]));
            })
            .then([&] { user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot")); });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
    }

    // Showing a plot or polar selection screen starts from the global frame
    // whatever the last plot used; the two-window preset box, clicked into,
    // selects its whole text so that typing replaces it.
    void activationStartsGlobalAndThePresetTextIsSelectedOnFocus() {
        PlotRoad f;
        for (int layout : {0, 1, 2, 3}) {
            const char* selections[] = {"frm_PlotSelect1", "frm_PlotSelect2", "frm_PlotSelect3", "frm_PlotSelect4"};
            const char* backs[] = {"cmd_Cancel", "cmd_CancelPlotData", "cmd_Cancel", "cmd_CancelPlotData"};
            Form& s = f.Screen(selections[layout]);
            f.m.Local_Coords = 2;
            UserScript user(f.ctx.forms);
            user.then(f.ChooseLayout(user, layout))
                .then([&] {
                    QCOMPARE(f.m.Local_Coords, 0);
                    if (layout == 1) {
                        auto* preset = Find<ComboBox>(s, "cmb_Preset");
                        Pick(s, "cmb_Preset", "Omega3 and Omega4 Magnitudes");
                        ClickDisabled(Find<QAbstractButton>(s, "opt_Coord(0)"));  // no coordinates for this preset
                        QVERIFY(!preset->hasFocus());
                        QTest::mouseClick(preset->lineEdit(), Qt::LeftButton);
                        QTRY_COMPARE(preset->lineEdit()->selectedText(), QString("Omega3 and Omega4 Magnitudes"));
                    }
                    user.press(f.Button(selections[layout], backs[layout]));
                })
                .then([&] { user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot")); });
            user.press(f.home.cmd_Plot);
            f.EndsAtHome(user);
        }
    }

    // The polar list holds the seven kinematic vectors; the coupler's frame is
    // offered for its acceleration, not for its position; Clear turns Next off;
    // a double-click goes on.
    void polarSelection() {
        PlotRoad f;
        Form& s = f.Screen("frm_PlotSelect4");
        auto* local = Find<QRadioButton>(s, "opt_Coord(1)");
        UserScript user(f.ctx.forms);
        user.then([&] {
                Click(f.Screen("frm_PlotType"), "opt_PickPlot(3)");
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                VerifyInFrontAndModal(s, f.home);
                auto* list = Find<ComboBox>(s, "cmb_Var1");
                const QStringList expected{"Veloc I 2,3", "Veloc I 3,4", "Veloc CP", "Accel I 2,3",
                                           "Accel I 3,4", "Accel CP",    "Coupler Pt"};
                QStringList shown;
                for (int k = 0; k < list->count(); ++k) shown << list->itemText(k);
                QCOMPARE(shown, expected);
                QCOMPARE(list->currentText(), QString());
                QVERIFY(!f.Button("frm_PlotSelect4", "cmd_Done")->isEnabled());
                QVERIFY(f.Checked("frm_PlotSelect4", "opt_Coord(0)"));
                QVERIFY(!local->isEnabled());

                Pick(s, "cmb_Var1", "Accel CP");
                QVERIFY(local->isEnabled());
                Click(s, "opt_Coord(1)");
                Pick(s, "cmb_Var1", "Coupler Pt");
                QVERIFY(f.Checked("frm_PlotSelect4", "opt_Coord(0)"));
                QVERIFY(!local->isEnabled());
                QCOMPARE(Find<QLabel>(s, "lbl_Function(0)")->text(), QString("Coupler Pt"));
                QVERIFY(f.Button("frm_PlotSelect4", "cmd_Done")->isEnabled());

                Click(s, "cmd_Clear1");
                QVERIFY(!f.Button("frm_PlotSelect4", "cmd_Done")->isEnabled());
                QCOMPARE(Find<QLabel>(s, "lbl_Function(0)")->text(), QString());

                // Enter on the picked entry, the keyboard's double-click, goes
                // straight on to the polar plot.
                Pick(s, "cmb_Var1", "Accel CP");
                Click(s, "opt_Coord(1)");
                Later([&] {
                    [&] { VerifyInFrontAndModal(f.Plot("frm_MyPlot4"), f.home); }();
                    test::Click(f.Plot("frm_MyPlot4").cmd_Next);
                });
                QTest::keyClick(Find<ComboBox>(s, "cmb_Var1"), Qt::Key_Return);
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QCOMPARE(f.Prepared("frm_MyPlot4"), 1);
        const PlotInput& seen = f.Plot("frm_MyPlot4").seen;
        QCOMPARE(seen.Local_Coords, 2);
        QCOMPARE(seen.Num_Sets, 1);
        QCOMPARE(seen.Num_Graphs, 1);
        QCOMPARE(seen.function[1], std::string("Accel CP"));
        // The magnitude does not depend on the frame.
        float mag = 0, ang = 0;
        QVERIFY(Select_PolarVariable(f.m, f.ui, 5, 1, mag, ang));
        QVERIFY(std::abs(mag - std::hypot(f.m.Acc[5][2][0], f.m.Acc[5][2][1])) < 1e-3);
    }

    // Help over the plot-type and selection screens shows the plot page and
    // leaves each screen modal; the selection screen comes back empty.
    void helpOverThePlotTypeAndSelectionScreens() {
        PlotRoad f;
        Form& type = f.Screen("frm_PlotType");
        Form& s = f.Screen("frm_PlotSelect2");
        auto& help = f.ctx.form<frm_Help>();
        const auto closeHelp = [&](Form& screen) {
            QVERIFY(help.isVisible());
            QCOMPARE(help.WebBrowser1->source(), QUrl("qrc:/help/plot.html"));
            QCOMPARE(QApplication::activeModalWidget(), &screen);
            help.mnu_Close->trigger();
            QVERIFY(!help.isVisible());
            VerifyInFrontAndModal(screen, f.home);
        };
        UserScript user(f.ctx.forms);
        user.then([&] {
                type.findChild<QAction*>("mnu_Help")->trigger();
                closeHelp(type);
                Click(type, "opt_PickPlot(1)");
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                Pick(s, "cmb_Preset", "Theta3 and Theta4 Magnitudes");
                QVERIFY(f.Button("frm_PlotSelect2", "cmd_Done")->isEnabled());
                s.findChild<QAction*>("mnu_Help")->trigger();
                VerifyEmpty(s, 2);
                closeHelp(s);
                user.press(f.Button("frm_PlotSelect2", "cmd_CancelPlotData"));
            })
            .then([&] { user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot")); });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
    }

    void backAtEveryDepth_data() {
        QTest::addColumn<int>("layout");
        QTest::newRow("one chart") << 0;
        QTest::newRow("two charts") << 1;
        QTest::newRow("four charts") << 2;
        QTest::newRow("polar") << 3;
    }
    // Home <- plot type <- selection <- plot: each Back brings the screen
    // below back in front, modal and activated; the selection screen empty.
    void backAtEveryDepth() {
        QFETCH(int, layout);
        const char* selections[] = {"frm_PlotSelect1", "frm_PlotSelect2", "frm_PlotSelect3", "frm_PlotSelect4"};
        const char* plots[] = {"frm_Plot1", "frm_Plot2", "frm_Plot3", "frm_MyPlot4"};
        const char* backs[] = {"cmd_Cancel", "cmd_CancelPlotData", "cmd_Cancel", "cmd_CancelPlotData"};
        const int slotCounts[] = {4, 2, 4, 1};
        PlotRoad f;
        f.m.Calc_Type = 2;  // the chart screens, whatever the style
        Form& type = f.Screen("frm_PlotType");
        Form& s = f.Screen(selections[layout]);
        UserScript user(f.ctx.forms);
        user.then([&] {
                Click(type, qPrintable(Indexed("opt_PickPlot", layout)));
                user.press(f.Button("frm_PlotType", "cmd_PickPlotDone"));
            })
            .then([&] {
                VerifyInFrontAndModal(s, f.home);
                if (layout == 3) Pick(s, "cmb_Var1", "Veloc CP");
                else if (layout == 1) Pick(s, "cmb_Preset", "Theta3 and Theta4 Magnitudes");
                else Pick(s, "cmb_Preset", "Theta magnitudes for all links");
                QVERIFY(!Find<QLabel>(s, "lbl_Function(0)")->text().isEmpty());
                user.press(f.Button(selections[layout], "cmd_Done"));
            })
            .then([&] {
                VerifyInFrontAndModal(f.Plot(plots[layout]), f.home);
                QVERIFY(!s.isVisible());
                user.press(f.Plot(plots[layout]).cmd_Back);
            })
            .then([&] {
                VerifyInFrontAndModal(s, f.home);
                QVERIFY(!f.Plot(plots[layout]).isVisible());
                VerifyEmpty(s, slotCounts[layout]);
                user.press(f.Button(selections[layout], backs[layout]));
            })
            .then([&] {
                VerifyInFrontAndModal(type, f.home);
                QVERIFY(!s.isVisible());
                user.press(f.Button("frm_PlotType", "cmd_CancelPickPlot"));
            });
        user.press(f.home.cmd_Plot);
        f.EndsAtHome(user);
        QVERIFY(!type.isVisible());
        QCOMPARE(f.Plot(plots[layout]).activations, 1);
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::PlotRoadTest)
#include "plot_road_test.moc"
