// Single stepping: one position drawn at rest with its step display, the
// advance to the next position, and the return to the first.
#include "animation/animation.h"
#include "base/run_error.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/hooks.h"
#include "model/model.h"
#include "model/shown_angles.h"

namespace vantrel {

// Captions the step: Alpha2 for type 1, the time of the position for types 2, 4 and 5, and the
// crank angle for type 3, which also goes to the theta-zero box.
void Animation::Put_Step_Caption(int& index) {
    switch (m_.Calc_Type) {
    case 1:
        hooks_.SetStepNumber(PlainNumberText(m_.Alpha2));
        break;
    case 2:
    case 4:
    case 5: {
        // Time runs on from Start_Time: index 10 with Delta_Time 0.05 and Start_Time 0 gives 0.5,
        // rounded to two places.
        const float time = static_cast<float>(index) * m_.Delta_Time + m_.Start_Time;
        hooks_.SetStepNumber(FNRoundStr(time, 2));
        break;
    }
    case 3: {
        // An index past the last position wraps to 0, and the caller's index changes with it.
        if (index > m_.N_Steps) index = 0;
        Check_Position(index);
        const std::string angle = FNRoundStr(Crank_Angle(m_, index), 1);
        hooks_.SetStepNumber(angle);
        hooks_.PutThetaZero(angle);
        break;
    }
    default:
        break;
    }
}

void Animation::Step(DrawingScreen& screen, int& index) {
    try {
        Animate_Setup(screen);
        hooks_.ShowStepDisplay();
        // The caption comes first because a type 3 caption can wrap the index the linkage is then
        // drawn at.
        Put_Step_Caption(index);
        DrawLinkage(screen, index);
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "Step");
    }
}

void Animation::DrawLinkage(DrawingScreen& screen, int& index) {
    try {
        Drawpivots(screen);
        Axes(screen);
        // The coupler curve goes down before the linkage, so the figure lies over it.
        if (m_.Cplr_Curve_Opt == "Y") DrawCouplerCurve(screen);
        Drawsub(index, screen);
        Shown_Index = index;
        Cur_Color = Draw_Color;
        if (m_.Centrode_Opt == "Y") PlotCentrodeCircles(index, screen);
        // Pivots and axes again, on top of the linkage.
        Drawpivots(screen);
        Axes(screen);
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "DrawLinkage");
    }
}

void Animation::Step_Setup(DrawingScreen& screen, bool& Stepping) {
    // The caller's flag must never stay set, or its step bar would stop answering.
    struct Reset_Stepping {
        bool& flag;
        ~Reset_Stepping() { flag = false; }
    } reset{Stepping};
    try {
        // With Clear_Opt at "Y" the set-up skips its own Clear.
        m_.Clear_Opt = "Y";
        // Stepping is set before the bar value changes, since that raises the bar's change event.
        Stepping = true;
        screen.Set_Step_Bar_Max(m_.N_Steps);
        if (m_.Calc_Type == 1) {
            m_.Step_Index = 0;
        } else if (m_.Calc_Type >= 2 && m_.Calc_Type <= 5) {
            // Types 2 to 5 draw the position at Step_Index, then move it on by one: with N_Steps
            // 36, an index of 37 wraps to 0, position 0 is drawn, and 1 is left for the next call.
            if (m_.Step_Index > m_.N_Steps) m_.Step_Index = 0;
            screen.Set_Step_Bar_Value(m_.Step_Index);
            Step(screen, m_.Step_Index);
        }
        if (m_.Calc_Type > 1) m_.Step_Index = m_.Step_Index + 1;
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "Step_Setup");
    }
}

void Animation::Step_Reset(DrawingScreen& screen) {
    try {
        int first = 0;
        Step(screen, first);
        screen.Set_Step_Bar_Value(0);
        // Position 0 is now drawn, so the next Step_Setup draws position 1.
        m_.Step_Index = 1;
    } catch (const RunError& e) {
        Report_Trapped(ui_, e, "Step_Reset");
    }
}

}  // namespace vantrel
