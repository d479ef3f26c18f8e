// Reading the animation options of the animation screen.
#include "screens/data/animation_options.h"

#include "kinematics/math.h"
#include "kinematics/number_text.h"
#include "screens/data/typed_numbers.h"

namespace vantrel {

namespace {

const char* YesNo(bool checked) { return checked ? "Y" : "N"; }

}  // namespace

void Set_Drag_Target(Model& m, int selectedOption) {
    // Options 0..4 in screen order; Drag_Target numbers the joints differently.
    constexpr int Targets[] = {2, 0, 1, 3, 4};
    if (selectedOption >= 0 && selectedOption <= 4) m.Drag_Target = Targets[selectedOption];
}

void Check_Parameters(Model& m, Ui& ui, const AnimateForm& screen) {
    try {
        const AnimationControls c = screen.Animation_Controls();
        m.Anim_Delay = 32767 - c.Speed;
        m.Step_Inc = 1;
        m.Anim_Cycles = RoundToInt16(Typed_Single(c.Cycles));
        m.Line_Angle = Typed_Single(c.Line_Angle);
        // The box reads "Links": checked means the links are not hidden.
        m.Hide_Links = YesNo(!c.Show_Links);
        m.Cplr_Curve_Opt = YesNo(c.Coupler);
        m.Cplr_Lines_Opt = YesNo(c.Coupler_Lines);
        m.Centrode_Opt = YesNo(c.Centrodes);
        m.Trace_Opt = YesNo(c.Trace);
        Set_Drag_Target(m, c.Shift_Drag);
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Check_Parameters");
    }
}

}  // namespace vantrel
