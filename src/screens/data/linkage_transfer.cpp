// Link data between the model and the boxes of the input and animation
// screens (and the three-position synthesis screen, which has no O4 boxes).
#include "screens/data/linkage_transfer.h"

#include <cmath>

#include "base/angle_constants.h"
#include "base/math.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "model/units.h"
#include "screens/data/typed_numbers.h"

namespace vantrel {

namespace {

constexpr int O4xBox = 15;
constexpr int O4yBox = 16;

// Everything Get_Linkage_Geometry stores, worked out before any of it is.
struct TypedGeometry {
    float L1 = 0, L2 = 0, L3 = 0, L4 = 0, Rpa = 0;
    float Delta3_Deg = 0, Theta1_Deg = 0, Theta1_Rad = 0;
    float O4x = 0, O4y = 0, O4x_Rot = 0, O4y_Rot = 0;
    float Arm_Angle = 0;
    bool Open = true;
    // The derived ground-link boxes: 15 and 16 when entered polar, else 0 and 6.
    int derivedBoxes[2] = {0, 0};
    std::string derivedTexts[2];
};

float TypedLength(Ui& ui, const DataForm& screen, int box, float scale) {
    float x = Typed_Single(screen.Linkout_Text(box));
    Check_Link_Positive(ui, x);
    return x / scale;
}

TypedGeometry ReadGeometry(const Model& m, Ui& ui, DataScreens& screens, const DataForm& screen) {
    const float f = Length_Scale(m.Units);
    TypedGeometry g;
    g.L2 = TypedLength(ui, screen, 1, f);
    g.L3 = TypedLength(ui, screen, 2, f);
    g.L4 = TypedLength(ui, screen, 3, f);
    g.Rpa = TypedLength(ui, screen, 4, f);
    g.Delta3_Deg = Typed_Single(screen.Linkout_Text(5));
    if (m.Polar_Ground) {
        g.L1 = TypedLength(ui, screen, 0, f);
        g.Theta1_Deg = Typed_Single(screen.Linkout_Text(6));
        g.Theta1_Rad = static_cast<float>(g.Theta1_Deg * Deg2Rad);
        g.O4x = g.L1 * std::cos(g.Theta1_Rad);
        g.O4y = g.L1 * std::sin(g.Theta1_Rad);
        g.derivedBoxes[0] = O4xBox;
        g.derivedBoxes[1] = O4yBox;
        g.derivedTexts[0] = Rounded_Text(g.O4x * f, m.Len_Decimals);
        g.derivedTexts[1] = Rounded_Text(g.O4y * f, m.Len_Decimals);
    } else {
        // Coordinates may be negative: no sign check.
        g.O4x = Typed_Single(screen.Linkout_Text(O4xBox)) / f;
        g.O4y = Typed_Single(screen.Linkout_Text(O4yBox)) / f;
        Cart_to_Polar(g.O4x, g.O4y, g.L1, g.Theta1_Deg);
        g.Theta1_Rad = static_cast<float>(g.Theta1_Deg * Deg2Rad);
        g.derivedBoxes[0] = 0;
        g.derivedBoxes[1] = 6;
        g.derivedTexts[0] = Rounded_Text(g.L1 * f, m.Len_Decimals);
        g.derivedTexts[1] = Rounded_Text(g.Theta1_Deg, 2);
    }
    Rotate(g.O4x, g.O4y, g.Theta1_Deg, -1, g.O4x_Rot, g.O4y_Rot);
    g.Open = screen.Open_Selected();
    g.Arm_Angle = m.Calc_Type == 5 ? Whole_Single(screens.Inputnew().Initial_Text(4)) : m.Arm_Angle;
    return g;
}

void SetCircuit(Model& m, bool open) {
    m.Assembly_Mode = open ? 1 : 2;
    Set_Assembly(m.Assembly_Mode, m.Branch_Sign, m.Assembly_Str);
}

void StoreGeometry(Model& m, const TypedGeometry& g) {
    m.L1 = g.L1;
    m.L2 = g.L2;
    m.L3 = g.L3;
    m.L4 = g.L4;
    m.Rpa = g.Rpa;
    m.Delta3_Deg = g.Delta3_Deg;
    Deg_To_Rad_Str(m.Delta3_Deg, m.Delta3, m.Delta3_Str);
    m.Theta1_Deg = g.Theta1_Deg;
    m.Theta1_Rad = g.Theta1_Rad;
    m.O4x = g.O4x;
    m.O4y = g.O4y;
    m.O4x_Rot = g.O4x_Rot;
    m.O4y_Rot = g.O4y_Rot;
    LoadLinkArray(m);
    SetCircuit(m, g.Open);
    m.Arm_Angle = g.Arm_Angle;
    // Exactly equal singles: a parallelogram has no distinct cognates.
    m.Is_Parallelogram = m.L2 == m.L4 && m.L3 == m.L1;
    m.Clear_Opt = "Y";
    Discard_FFT(m);
}

}  // namespace

bool Get_Linkage_Geometry(Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    try {
        const TypedGeometry g = ReadGeometry(m, ui, screens, screen);
        StoreGeometry(m, g);
        for (int i = 0; i < 2; ++i) screen.Set_Linkout_Text(g.derivedBoxes[i], g.derivedTexts[i]);
        screen.Disable_Animate_And_Next();
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Get_Linkage_Geometry");
        return false;
    }
}

void Put_Linkage_Geometry(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    try {
        const float f = Length_Scale(m.Units);
        for (int k = 0; k <= 3; ++k) screen.Set_Linkout_Text(k, Rounded_Text(m.Link[k + 1] * f, m.Len_Decimals));
        screen.Set_Linkout_Text(4, Rounded_Text(m.Link[0] * f, m.Len_Decimals));
        screen.Set_Linkout_Text(5, Rounded_Text(m.Delta3_Deg, 2));
        screen.Set_Linkout_Text(6, Rounded_Text(m.Theta1_Deg, 2));
        // A synthesis screen passed while its result is held has neither.
        if (!m.Synth_Done) {
            screen.Set_Linkout_Text(O4xBox, Rounded_Text(m.O4x * f, m.Len_Decimals));
            screen.Set_Linkout_Text(O4yBox, Rounded_Text(m.O4y * f, m.Len_Decimals));
            Put_Circuit(m, screen);
        }
        for (int k = 0; k <= 4; ++k) screen.Set_Units_Caption(k, m.Unit_Label[6]);
        if (AnimateForm* animate = screens.Animate()) animate->Set_Line_Angle_Text(Rounded_Text(m.Line_Angle, 0));
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Put_Linkage_Geometry");
    }
}

void Check_Link_Positive(Ui& ui, float& x) {
    if (x < 0) {
        ui.MsgBox("Link lengths must be positive - Have changed to positive value - Please check your data",
                  MsgStyle::Exclamation);
        x = -x;
    }
}

void Get_Circuit(Model& m, const DataForm& screen) { SetCircuit(m, screen.Open_Selected()); }

void Put_Circuit(const Model& m, DataForm& screen) { screen.Select_Circuit(m.Branch_Sign == -1); }

}  // namespace vantrel
