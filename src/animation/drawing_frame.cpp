// The drawing frame: the set-up before every drawing, the automatic frame
// that holds the whole motion, marker sizes, colours and the coordinate axes.
#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "base/run_error.h"
#include "base/math.h"
#include "model/hooks.h"
#include "model/model.h"
#include "model/units.h"

namespace vantrel {

void Clamp_Display_Settings(Model& m) {
    m.Anim_Delay = std::clamp(m.Anim_Delay, 0L, 32767L);
    // Far beyond any zoom a user reaches, yet keeps the frame finite.
    constexpr float MinZoom = 1e-6f, MaxZoom = 1e6f;
    if (!std::isfinite(m.Zoom) || m.Zoom <= 0) m.Zoom = 1.0f;
    m.Zoom = std::clamp(m.Zoom, MinZoom, MaxZoom);
    if (m.Step_Inc < 1) m.Step_Inc = 1;
}

Animation::Animation(Model& m, Ui& ui, Hooks& hooks) : m_(m), ui_(ui), hooks_(hooks) {}

int Animation::Check_Position(int i) {
    if (i < 0 || i > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
    return i;
}

DrawPoint Animation::To_Drawing(float x, float y) const {
    if (m_.Theta1_Deg == 0) return {x, y};
    DrawPoint p;
    Rotate(x, y, m_.Theta1_Deg, 1, p.x, p.y);
    return p;
}

int Animation::Drag_Position() const {
    return std::clamp(Shown_Index, 0, std::clamp(m_.N_Steps, 0, MaxStep));
}

void Animation::Animate_Setup(DrawingScreen& screen) {
    try {
        Clamp_Display_Settings(m_);
        hooks_.CheckAnimationParameters(m_);
        Canvas& pic = screen.Picture1();
        if (m_.Clear_Opt == "N") pic.Clear();
        if (screen.Autoscale_Checked()) Autoscale();

        const float extent = std::abs(Extent_Max);
        Centrode_R = extent * 0.008f;
        Joint_R = extent * 0.015f;
        Coupler_Pt_R = extent * 0.012f;
        Pivot_R = extent * 0.03f;
        Cplr_Line_Len = Pivot_R;

        Trace_Color = Colors::Magenta;
        Pivot_Color = Colors::Blue;
        Trace_Joint_Color = Colors::Black;
        Draw_Color = Colors::Magenta;
        Cur_Color = Colors::Magenta;
        Erase_Color = Colors::White;
        Color_Step = Colors::White - Colors::Magenta;

        // A frame of no width is no coordinate system: the set-up ends here.
        if (!(Extent_Max > Extent_Min) || !std::isfinite(Extent_Max) || !std::isfinite(Extent_Min))
            throw RunError(ErrorNumber::IllegalFunctionCall);
        pic.Scale(Extent_Min, Extent_Min, Extent_Max, Extent_Max);
        pic.SetBackColor(Colors::White);

        hooks_.AnimationTitlebox(m_);
        Step_First = 0;
        Step_Last = m_.N_Steps;
        Step_By = m_.Step_Inc;
        Y_Flip = Extent_Min + Extent_Max;
        hooks_.PutAnimationSidePanels(m_);
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "Animate_Setup");
    }
}

void Animation::Autoscale() {
    try {
        const float f = Length_Scale(m_.Units);
        const bool links_shown = m_.Hide_Links == "N";
        // The origin O2 always belongs to the frame.
        Extent_Max = 0;
        Extent_Min = 0;
        auto take = [this](float v) {
            Extent_Max = std::max(Extent_Max, v);
            Extent_Min = std::min(Extent_Min, v);
        };
        for (int i = 0; i <= m_.N_Steps; ++i) {
            Check_Position(i);
            for (int j = links_shown ? 0 : 2; j <= 2; ++j) {
                const DrawPoint p = To_Drawing(m_.Pos[i][j][0], m_.Pos[i][j][1]);
                take(p.x);
                take(p.y);
            }
        }
        if (links_shown) {
            take(m_.L1 * f);
            take(0);
        }
        if (m_.Calc_Type == 4) {
            // The cam may only widen the frame downwards and to the left.
            auto sgn = [](float v) { return static_cast<float>((v > 0) - (v < 0)); };
            Extent_Min = std::min(Extent_Min, -(m_.Cam_X + sgn(m_.Cam_X) * m_.Cam_Radius / 2) * f);
            Extent_Min = std::min(Extent_Min, -(m_.Cam_Y + sgn(m_.Cam_Y) * m_.Cam_Radius / 2) * f);
        }
        const float margin = 0.25f * (m_.Link[1] + m_.Link[2] + m_.Link[3] + m_.Link[4]) * f / 4;
        Extent_Min -= margin;
        Extent_Max += margin;
        Extent_Max *= m_.Zoom;
        Extent_Min *= m_.Zoom;
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "Autoscale");
    }
}

void Animation::Axes(DrawingScreen& screen) {
    Canvas& pic = screen.Picture1();
    pic.Line(0.9f * Extent_Min, Y_Flip, 0.9f * Extent_Max, Y_Flip, Colors::Black);
    // The factors apply to picture coordinates, so the y axis stops short of the top.
    pic.Line(0, 0.9f * (Y_Flip - Extent_Min), 0, 0.85f * (Y_Flip - Extent_Max), Colors::Black);
}

}  // namespace vantrel
