// Preparing, drawing and stepping the polar plot.
#include "output/polar_plot.h"

#include <cmath>
#include <optional>
#include <span>

#include "base/angle_constants.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/shown_angles.h"
#include "output/channel_value.h"
#include "output/checked_index.h"
#include "output/plot_labels.h"
#include "output/table_headers.h"

namespace vantrel {

namespace {

// The polar plot always shows plot channel 1.
constexpr int PolarChannel = 1;

struct Tip {
    float x, y;
};

std::optional<Tip> TipOf(const PolarPlotState& plot, int k) {
    if (!Checked(plot.Has_Tip, k)) return std::nullopt;
    return Tip{Checked(plot.Polar_X, k), Checked(plot.Polar_Y, k)};
}

// The plot's dots are black.
void Dot(Canvas& picture, Tip tip) { picture.Point(tip.x, tip.y, Colors::Black); }

void LineTo(Canvas& picture, Tip tip, Color color) { picture.LineTo(tip.x, tip.y, color); }

// A dot at the origin and the vector to the tip.
void Vector(Canvas& picture, Tip tip) {
    Dot(picture, {0, 0});
    LineTo(picture, tip, Colors::Green);
}

void Draw_Whole_Plot(Canvas& picture, const PolarPlotState& plot, int N) {
    switch (plot.Plot_Mode) {
    case 1: {
        // A position without a tip breaks the envelope; the next tip starts it again.
        bool penUp = true;
        for (int k = 0; k <= N; ++k) {
            const auto tip = TipOf(plot, k);
            if (!tip) {
                penUp = true;
                continue;
            }
            if (penUp) Dot(picture, *tip);
            penUp = false;
            LineTo(picture, *tip, Colors::Blue);
        }
        break;
    }
    case 2:
        for (int k = 0; k <= N; ++k)
            if (const auto tip = TipOf(plot, k)) Vector(picture, *tip);
        break;
    case 3:
        // Each vector, then on from its tip to the next one.
        for (int k = 0; k < N; ++k) {
            const auto tip = TipOf(plot, k);
            const auto next = TipOf(plot, k + 1);
            if (tip) Vector(picture, *tip);
            if (tip && next) LineTo(picture, *next, Colors::Blue);
        }
        if (const auto tip = TipOf(plot, N)) Vector(picture, *tip);
        break;
    default: break;
    }
}

// The envelope's segment from position i back to the tip before, where there is one.
void EnvelopeBack(Canvas& picture, const PolarPlotState& plot, int i) {
    if (i == 0) return;
    if (const auto before = TipOf(plot, i - 1)) LineTo(picture, *before, Colors::Blue);
}

// Position i only; the envelope grows by the segment back to the tip before.
void Draw_Step(Canvas& picture, const PolarPlotState& plot, int i) {
    const auto tip = TipOf(plot, i);
    if (!tip) return;
    switch (plot.Plot_Mode) {
    case 1:
        Dot(picture, *tip);
        EnvelopeBack(picture, plot, i);
        break;
    case 2: Vector(picture, *tip); break;
    case 3:
        Vector(picture, *tip);
        EnvelopeBack(picture, plot, i);
        break;
    default: break;
    }
}

void Write_Scale_Labels(PolarPlotScreen& screen, float R) {
    const int d = Scale_Label_Decimals(R);
    screen.Set_Text(PolarText::Ymax, FNRoundStr(R, d));
    screen.Set_Text(PolarText::Ymin, FNRoundStr(-R, d));
    screen.Set_Text(PolarText::Xmax, FNRoundStr(R, d));
    screen.Set_Text(PolarText::Xmin, FNRoundStr(-R, d));
}

void Compute_Tips(const Model& m, Ui& ui, PolarPlotState& plot, int N) {
    // A position whose vector cannot be read keeps the one before it, as
    // the evaluation leaves its outputs alone then.
    float mag = 0, ang = 0;
    for (int i = 0; i <= N; ++i) {
        // 0 in place of a missing tip leaves the radius, the largest |x| or |y|, as it is.
        Checked(plot.Has_Tip, i) = Has_Value(m, i, PolarChannel);
        if (!plot.Has_Tip[i]) {
            plot.Polar_X[i] = plot.Polar_Y[i] = 0;
            continue;
        }
        Select_PolarVariable(m, ui, i, PolarChannel, mag, ang);
        const double radians = ang * Deg2Rad;
        Checked(plot.Polar_X, i) = static_cast<float>(mag * std::cos(radians));
        Checked(plot.Polar_Y, i) = static_cast<float>(mag * std::sin(radians));
    }
}

}  // namespace

void Set_Plot_Mode(PolarPlotState& plot) {
    if (plot.Show_Envelope && plot.Show_Vectors) plot.Plot_Mode = 3;
    else if (plot.Show_Envelope) plot.Plot_Mode = 1;
    else if (plot.Show_Vectors) plot.Plot_Mode = 2;
}

void MyPolarPlotSetup(const Model& m, PolarPlotState& plot, PolarPlotScreen& screen) {
    screen.Plot_Picture().Clear();
    screen.Fill_Titlebox();
    switch (m.Calc_Type) {
    case 1:
    case 3: Update_AngleSteps(m, screen.Side_Panel()); break;
    case 2:
    case 4:
    case 5: Update_TimeSteps(m, screen.Side_Panel()); break;
    default: break;
    }
    plot.Show_Vectors = screen.Vectors_Ticked();
    plot.Show_Envelope = screen.Envelope_Ticked();
    screen.Show_Initial_Conditions(m.Calc_Type <= 3);
    screen.Set_Text(PolarText::Coord, Coordinate_Label(m.Local_Coords));
    Set_Plot_Mode(plot);
}

bool MyPolarPlot(Model& m, Ui& ui, PolarPlotState& plot, PolarPlotScreen& screen, const std::string& functionName) {
    if (m.FFT_Selected) {
        ui.MsgBox("FFT data are not suited to polar plots.\rUse a cartesian plot format instead.");
        return false;
    }
    bool computed = false;
    try {
        const int N = m.N_Steps;
        const std::string& unit = Checked(m.Unit_Label, m.Var_Code[PolarChannel]);
        screen.Set_Text(PolarText::Header2, "Linkage " + functionName + "  -  " + unit);
        screen.Set_Text(PolarText::Header3, Set_Subtitle(m, ""));  // no spectrum gets this far
        m.Cur_Channel = PolarChannel;
        screen.Set_Text(PolarText::LeftTitle, functionName);
        screen.Set_Text(PolarText::PlotUnits, unit);

        Compute_Tips(m, ui, plot, N);
        computed = true;
        GlobalMax(plot.Polar_X, plot.Polar_Y, 0, N, plot.Plot_Scale);
        Canvas& picture = screen.Plot_Picture();
        SetPolarWindow(ui, plot, picture, plot.Plot_Scale, functionName);
        if (!plot.Window_Error) {
            PolarAxes(picture, plot.Plot_Scale);
            PolarTicmarks(picture, plot.Plot_Scale, 10);
            Draw_Whole_Plot(picture, plot, N);
        }
        Write_Scale_Labels(screen, plot.Plot_Scale);
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "MyPolarPlot");
    }
    return computed;
}

void MyPolarStep(const Model& m, Ui& ui, const PolarPlotState& plot, PolarPlotScreen& screen, int i) {
    try {
        Canvas& picture = screen.Plot_Picture();
        // A refused window keeps the picture's old coordinates: nothing belongs in them.
        if (!plot.Window_Error) {
            PolarAxes(picture, plot.Plot_Scale);
            PolarTicmarks(picture, plot.Plot_Scale, 10);
        }
        if (m.Calc_Type == 3) {
            screen.Set_Text(PolarText::StepLabel, "Theta2");
            screen.Set_Text(PolarText::StepUnit, "deg");
            screen.Set_Text(PolarText::StepNumber, FNRoundStr(Crank_Angle(m, i), 1));
        } else {
            screen.Set_Text(PolarText::StepLabel, "Time");
            screen.Set_Text(PolarText::StepUnit, "sec");
            screen.Set_Text(PolarText::StepNumber, FNRoundStr(i * m.Delta_Time + m.Start_Time, 2));
        }
        if (!plot.Window_Error) Draw_Step(picture, plot, i);
        const auto tip = TipOf(plot, i);
        float magnitude = 0, direction = 0;
        if (tip) Cart_to_Polar(tip->x, tip->y, magnitude, direction);
        screen.Set_Text(PolarText::Magnitude, tip ? Rounded_Text(magnitude, 0) : std::string());
        screen.Set_Text(PolarText::Direction, tip ? Rounded_Text(direction, 0) : std::string());
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "MyPolarStep");
    }
}

}  // namespace vantrel
