// The animation's pictures are the same, pixel for pixel, whether the coupler
// curve is put back from the picture's still drawing or drawn again whole each
// time, as it always was before it was kept: after every frame of a run,
// after single steps, and after each event that changes what the curve shows
// or the picture it is put back on. A run does put it back. Run at 100 % and
// 200 % desktop scale, and on two displays of different scales.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "animation/animation.h"
#include "animation/animation_run.h"
#include "kinematics/drives.h"
#include "model/hooks.h"
#include "model/linkage.h"
#include "platform/picture_area.h"
#include "platform/picture_canvas.h"
#include "scripted_ui.h"

namespace vantrel::test {

namespace {

// A canvas that keeps no still drawing: the drawing routines draw the curve
// whole every time.
class WholeCurveCanvas : public PictureCanvas {
public:
    using PictureCanvas::PictureCanvas;
    void BeginStill() override {}
    void EndStill(std::uint64_t) override {}
    bool PutBackStill(std::uint64_t) override { return false; }
};

// The program's canvas, counting the times the still drawing came back
// whole, in place of the curve drawn again.
class StillCountingCanvas : public PictureCanvas {
public:
    using PictureCanvas::PictureCanvas;
    bool PutBackStill(std::uint64_t tag) override {
        const bool putBack = PictureCanvas::PutBackStill(tag);
        if (putBack) ++putBacks;
        return putBack;
    }
    int putBacks = 0;
};

// A crank-rocker over one turn in `steps` steps, with its coupler point off
// the coupler line. A crank longer than the ground and rocker allow cannot
// turn whole: the positions it cannot reach break the curve.
std::unique_ptr<Model> CrankRocker(int steps, float crank) {
    auto m = std::make_unique<Model>();
    m->L1 = 4, m->L2 = crank, m->L3 = 4.5f, m->L4 = 3, m->Rpa = 2;
    m->Delta3 = 0.5f;
    m->O4x = m->O4x_Rot = m->L1;
    m->Calc_Type = 3;
    m->Omega2_Input = 10;
    m->Min_Theta = 0;
    m->Max_Theta = 6.283185307f;
    m->Delta_Theta = m->Max_Theta / steps;
    m->N_Steps = steps;
    LoadLinkArray(*m);
    return m;
}

void Calculate(Model& m) {
    ScriptedUi ui;
    int answer = 0;
    Crankangle(m, ui, answer);
    m.Calc_Done = true;
}

// One picture with its own copy of the model, drawn by the program's drawing
// routines through the canvas given.
template <class PictureCanvasKind>
struct Side : DrawingScreen {
    explicit Side(const Model& start) : m(std::make_unique<Model>(start)) {
        picture.resize(330, 290);
        picture.show();
    }

    Canvas& Picture1() override { return canvas; }
    bool Autoscale_Checked() const override { return true; }
    void Set_Step_Bar_Max(int) override {}
    void Set_Step_Bar_Value(int) override {}
    void Hide_Step_Display() override {}

    std::unique_ptr<Model> m;
    ScriptedUi ui;
    Hooks hooks;
    PictureArea picture;
    PictureCanvasKind canvas{picture};
    Animation drawing{*m, ui, hooks};
    AnimationRun run{drawing};
};

// What the user or the program may do between two pictures; only what
// befalls the picture itself can come while a run goes on, for the screen
// takes no input meanwhile.
struct Event {
    std::function<void(Model&, PictureArea&)> act;
    bool alsoInARun = false;
};

void Recalculate(Model& m) {
    LoadLinkArray(m);
    Calculate(m);
}

void MoveToOtherDisplay(PictureArea& picture) {
    const QList<QScreen*> displays = QGuiApplication::screens();
    QScreen* other = displays[picture.screen() == displays[0] ? 1 : 0];
    picture.move(other->geometry().topLeft() + QPoint(50, 50));
    if (!QTest::qWaitFor([&] { return picture.devicePixelRatioF() == other->devicePixelRatio(); }))
        QTest::qFail("the picture never came to the other display", __FILE__, __LINE__);
}

const std::map<QString, Event>& Events() {
    static const std::map<QString, Event> events = {
        {"the coupler lines turned on", {[](Model& m, PictureArea&) { m.Cplr_Lines_Opt = "Y"; }}},
        {"the line angle changed", {[](Model& m, PictureArea&) { m.Line_Angle = 30; }}},
        {"the path turned off", {[](Model& m, PictureArea&) { m.Cplr_Curve_Opt = "N"; }}},
        {"trace turned on", {[](Model& m, PictureArea&) { m.Trace_Opt = "Y"; }}},
        {"zoomed in", {[](Model& m, PictureArea&) { m.Zoom /= 1.1f; }}},
        {"recalculated with a longer coupler", {[](Model& m, PictureArea&) {
             m.L3 += 0.3f;
             Recalculate(m);
         }}},
        {"recalculated in half the steps", {[](Model& m, PictureArea&) {
             m.Delta_Theta *= 2;
             m.N_Steps /= 2;
             Recalculate(m);
         }}},
        {"dragged to a new coupler point", {[](Model& m, PictureArea&) {
             m.Rpa += 0.4f;
             Recalculate(m);
         }}},
        {"the picture resized", {[](Model&, PictureArea& p) { p.resize(p.width() + 41, p.height() - 23); }, true}},
        {"the picture cleared", {[](Model&, PictureArea& p) { p.Cls(); }, true}},
        {"drawn over", {[](Model&, PictureArea& p) { p.Circle(0, 0, 2, Qt::blue); }, true}},
        {"moved to a display of another scale", {[](Model&, PictureArea& p) { MoveToOtherDisplay(p); }, true}},
    };
    return events;
}

}  // namespace

class StillCurveTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Side<StillCountingCanvas>> kept;
    std::unique_ptr<Side<WholeCurveCanvas>> whole;

    // Both sides, from the same model.
    void Start(const Model& m) {
        kept = std::make_unique<Side<StillCountingCanvas>>(m);
        whole = std::make_unique<Side<WholeCurveCanvas>>(m);
    }
    template <class Act>
    void Both(Act act) {
        act(*kept);
        act(*whole);
    }

    // Where the two pictures differ first, or nothing.
    QString Difference(const QString& when) {
        const QImage& a = kept->picture.Image();
        const QImage& b = whole->picture.Image();
        if (a == b) return {};
        if (a.size() != b.size()) return when + ": the pictures differ in size";
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return QString("%1: pixel %2,%3 is %4 with the still curve, %5 drawn whole")
                        .arg(when)
                        .arg(x)
                        .arg(y)
                        .arg(a.pixelColor(x, y).name(), b.pixelColor(x, y).name());
        return {};
    }

    void Compare(const QString& when) {
        const QString difference = Difference(when);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The run played through, the pictures compared after every frame. A
    // curve on show is put back from the still drawing, not drawn again: the
    // pictures would be the same either way, and only the cost would tell.
    void PlayCompared(int cycles) {
        Both([cycles](auto& s) {
            s.m->Anim_Cycles = cycles;
            s.m->Clear_Opt = "N";
            s.run.Animate(s);
        });
        kept->canvas.putBacks = 0;
        QString difference = Difference("after the set-up");
        for (int frame = 0; difference.isEmpty(); ++frame) {
            bool running = false;
            Both([&running](auto& s) { running = s.run.Tick().has_value(); });
            difference = Difference(QString("after frame %1").arg(frame));
            if (!running) break;
        }
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        if (kept->m->Cplr_Curve_Opt == "Y")
            QVERIFY2(kept->canvas.putBacks > 0, "the curve was drawn whole in every frame of the run");
    }

    void Step(int index) {
        Both([index](auto& s) {
            int i = index;
            s.drawing.Step(s, i);
        });
        Compare(QString("after a step to %1").arg(index));
    }

    void Options_Data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("centrodes");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<QString>("linksHidden");
        QTest::addColumn<float>("crank");
        QTest::addColumn<int>("calcType");
        QTest::newRow("path") << "Y" << "N" << "N" << "N" << "N" << 1.5f << 3;
        QTest::newRow("path, lines and centrodes") << "Y" << "Y" << "Y" << "N" << "N" << 1.5f << 3;
        QTest::newRow("no path, centrodes") << "N" << "N" << "Y" << "N" << "N" << 1.5f << 3;
        QTest::newRow("lines without the path") << "N" << "Y" << "N" << "N" << "N" << 1.5f << 3;
        QTest::newRow("trace, path and lines") << "Y" << "Y" << "N" << "Y" << "N" << 1.5f << 3;
        QTest::newRow("trace, path and centrodes") << "Y" << "N" << "Y" << "Y" << "N" << 1.5f << 3;
        QTest::newRow("breaks restarted in cyan") << "Y" << "Y" << "Y" << "N" << "N" << 3.2f << 3;
        QTest::newRow("dots in time steps") << "Y" << "Y" << "Y" << "N" << "N" << 1.5f << 2;
        QTest::newRow("links hidden") << "Y" << "Y" << "N" << "N" << "Y" << 1.5f << 3;
    }

    // The model of the row's options, calculated.
    void Start_With_Options() {
        QFETCH(QString, path);
        QFETCH(QString, lines);
        QFETCH(QString, centrodes);
        QFETCH(QString, trace);
        QFETCH(QString, linksHidden);
        QFETCH(float, crank);
        QFETCH(int, calcType);
        auto m = CrankRocker(72, crank);
        Calculate(*m);
        m->Calc_Type = calcType;
        m->Cplr_Curve_Opt = path.toStdString();
        m->Cplr_Lines_Opt = lines.toStdString();
        m->Centrode_Opt = centrodes.toStdString();
        m->Trace_Opt = trace.toStdString();
        m->Hide_Links = linksHidden.toStdString();
        Start(*m);
    }

private slots:
    void theTwoWaysAreComparedAtTheDesktopsScale() {
        Start(*CrankRocker(72, 1.5f));
        const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
        QCOMPARE(kept->picture.Image().devicePixelRatio(), factor.isEmpty() ? 1.0 : factor.toDouble());
    }

    void theBreaksOfTheCurveAreThere() {
        auto m = CrankRocker(72, 3.2f);
        Calculate(*m);
        QVERIFY(std::count(m->Assembled.begin(), m->Assembled.begin() + 73, false) > 0);
        QVERIFY(std::count(m->Assembled.begin(), m->Assembled.begin() + 73, true) > 0);
    }

    void runsLookAsWithTheCurveDrawnWhole_data() { Options_Data(); }
    void runsLookAsWithTheCurveDrawnWhole() {
        Start_With_Options();
        PlayCompared(2);
        // Stopped mid-cycle, the position is drawn again whole over the cut axes.
        Both([](auto& s) {
            s.run.Animate(s);
            for (int frame = 0; frame < 9; ++frame) s.run.Tick();
            s.run.Stop();
        });
        Compare("after a stop");
    }

    void stepsLookAsWithTheCurveDrawnWhole_data() { Options_Data(); }
    void stepsLookAsWithTheCurveDrawnWhole() {
        Start_With_Options();
        for (int stepped = 0; stepped < 3; ++stepped) {
            bool stepping = false;
            Both([&stepping](auto& s) { s.drawing.Step_Setup(s, stepping); });
            Compare(QString("after Step %1").arg(stepped + 1));
        }
        for (int index : {40, 41, 13, 72}) Step(index);
        Both([](auto& s) { s.drawing.Step_Reset(s); });
        Compare("after Reset");
    }

    // Each event between two steps, then a run: the curve put back is never
    // one the picture showed before the event.
    void eventsBetweenPicturesLeaveNoStaleCurve_data() {
        QTest::addColumn<QString>("event");
        for (const auto& [name, event] : Events())
            if (name != "moved to a display of another scale" || QGuiApplication::screens().size() > 1)
                QTest::newRow(qPrintable(name)) << name;
    }
    void eventsBetweenPicturesLeaveNoStaleCurve() {
        QFETCH(QString, event);
        auto m = CrankRocker(72, 1.5f);
        Calculate(*m);
        m->Centrode_Opt = "Y";
        Start(*m);
        Step(5);
        Both([&event](auto& s) { Events().at(event).act(*s.m, s.picture); });
        Step(9);
        PlayCompared(1);
        if (!Events().at(event).alsoInARun) return;
        // The same event within a run, between two frames.
        Both([](auto& s) {
            s.m->Anim_Cycles = 1;
            s.run.Animate(s);
            for (int frame = 0; frame < 20; ++frame) s.run.Tick();
        });
        Both([&event](auto& s) { Events().at(event).act(*s.m, s.picture); });
        QString difference;
        for (int frame = 20; difference.isEmpty() && kept->run.Running(); ++frame) {
            Both([](auto& s) { s.run.Tick(); });
            difference = Difference(QString("after frame %1 of a run").arg(frame));
        }
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

}  // namespace vantrel::test

QTEST_MAIN(vantrel::test::StillCurveTest)
#include "still_curve_test.moc"
