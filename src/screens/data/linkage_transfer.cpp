// Link data between the model and the boxes of the input and animation
// screens (and the three-position synthesis screen, which has no O4 boxes).
#include "screens/data/linkage_transfer.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/angle_constants.h"
#include "base/math.h"
#include "base/number_text.h"
#include "base/run_error.h"
#include "kinematics/model_change.h"
#include "model/crank_range.h"
#include "model/linkage.h"
#include "model/units.h"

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

// The names the screens give the link-data boxes, for messages.
std::string Linkout_Name(int box) {
    switch (box) {
    case 0: return "Link 1 mag";
    case 1: return "Link 2 (Crank)";
    case 2: return "Link 3 (Coupler)";
    case 3: return "Link 4 (Rocker)";
    case 4: return "Dist to Coupler Pt";
    case 5: return "Angle to Coupler Pt";
    case 6: return "Link 1 ang";
    case O4xBox: return "Pivot O4 x";
    default: return "Pivot O4 y";
    }
}

// What Put_Linkage_Geometry writes into link-data box k.
std::string Linkout_Model_Text(const Model& m, int box) {
    const float f = Length_Scale(m.Units);
    switch (box) {
    case 4: return Rounded_Text(m.Link[0] * f, m.Len_Decimals);
    case 5: return Rounded_Text(m.Delta3_Deg, 2);
    case 6: return Rounded_Text(m.Theta1_Deg, 2);
    case O4xBox: return Rounded_Text(m.O4x * f, m.Len_Decimals);
    case O4yBox: return Rounded_Text(m.O4y * f, m.Len_Decimals);
    default: return Rounded_Text(m.Link[box + 1] * f, m.Len_Decimals);
    }
}

// The model's own value behind link-data box k, in the model's units.
float Linkout_Model_Value(const Model& m, int box) {
    switch (box) {
    case 4: return m.Link[0];
    case 5: return m.Delta3_Deg;
    case 6: return m.Theta1_Deg;
    case O4xBox: return m.O4x;
    case O4yBox: return m.O4y;
    default: return m.Link[box + 1];
    }
}

bool Shows_The_Model(const Model& m, const DataForm& screen, int box) {
    return Box_Shows(screen.Linkout_Text(box), Linkout_Model_Text(m, box));
}

// A link-data box refused, already explained; the model stays as it was.
struct RefusedBox {};

// Box k as a number: a refused text is explained and the box gets the
// model's value back.
float TypedNumber(const Model& m, Ui& ui, DataForm& screen, int box) {
    const std::optional<float> x = Box_Number(ui, screen.Linkout_Text(box), Linkout_Name(box));
    if (!x) {
        screen.Set_Linkout_Text(box, Linkout_Model_Text(m, box));
        throw RefusedBox{};
    }
    return *x;
}

// Box k in the model's units (a length shown times `scale`): the model's
// exact value while the box shows it, else the number typed.
float TypedValue(const Model& m, Ui& ui, DataForm& screen, int box, float scale) {
    if (Shows_The_Model(m, screen, box)) return Linkout_Model_Value(m, box);
    return TypedNumber(m, ui, screen, box) / scale;
}

// The drive offset of a linkage drive is converted as a whole: a text that
// is not one number is a type mismatch, reported as a run-time error; a comma
// that separates no thousands is told as in every box.
float TypedDriveOffset(Ui& ui, DataForm& input) {
    const BoxReading reading = Read_Box(input.Initial_Text(4));
    switch (reading.kind) {
    case BoxText::Number: return reading.value;
    case BoxText::Comma:
        ui.MsgBox(Box_Refusal(reading.kind, input.Initial_Caption(4)), MsgStyle::Exclamation);
        throw RefusedBox{};
    case BoxText::TooLarge: throw RunError(ErrorNumber::Overflow);
    default: throw RunError(ErrorNumber::TypeMismatch);
    }
}

float TypedLength(const Model& m, Ui& ui, DataForm& screen, int box, float scale) {
    if (Shows_The_Model(m, screen, box)) return Linkout_Model_Value(m, box);
    float x = TypedNumber(m, ui, screen, box);
    Check_Link_Positive(ui, x);
    return x / scale;
}

TypedGeometry ReadGeometry(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    const float f = Length_Scale(m.Units);
    TypedGeometry g;
    g.L2 = TypedLength(m, ui, screen, 1, f);
    g.L3 = TypedLength(m, ui, screen, 2, f);
    g.L4 = TypedLength(m, ui, screen, 3, f);
    g.Rpa = TypedLength(m, ui, screen, 4, f);
    g.Delta3_Deg = TypedValue(m, ui, screen, 5, 1);
    if (m.Polar_Ground) {
        g.L1 = TypedLength(m, ui, screen, 0, f);
        g.Theta1_Deg = TypedValue(m, ui, screen, 6, 1);
        g.Theta1_Rad = static_cast<float>(g.Theta1_Deg * Deg2Rad);
        g.O4x = g.L1 * std::cos(g.Theta1_Rad);
        g.O4y = g.L1 * std::sin(g.Theta1_Rad);
        g.derivedBoxes[0] = O4xBox;
        g.derivedBoxes[1] = O4yBox;
        g.derivedTexts[0] = Rounded_Text(g.O4x * f, m.Len_Decimals);
        g.derivedTexts[1] = Rounded_Text(g.O4y * f, m.Len_Decimals);
    } else {
        // Coordinates may be negative: no sign check.
        g.O4x = TypedValue(m, ui, screen, O4xBox, f);
        g.O4y = TypedValue(m, ui, screen, O4yBox, f);
        Cart_to_Polar(g.O4x, g.O4y, g.L1, g.Theta1_Deg);
        g.Theta1_Rad = static_cast<float>(g.Theta1_Deg * Deg2Rad);
        g.derivedBoxes[0] = 0;
        g.derivedBoxes[1] = 6;
        g.derivedTexts[0] = Rounded_Text(g.L1 * f, m.Len_Decimals);
        g.derivedTexts[1] = Rounded_Text(g.Theta1_Deg, 2);
    }
    Rotate(g.O4x, g.O4y, g.Theta1_Deg, -1, g.O4x_Rot, g.O4y_Rot);
    g.Open = screen.Open_Selected();
    g.Arm_Angle = m.Calc_Type == 5 ? TypedDriveOffset(ui, screens.Inputnew()) : m.Arm_Angle;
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
    m.Is_Parallelogram = IsParallelogram(m);
    m.Clear_Opt = "Y";
}

}  // namespace

bool Get_Linkage_Geometry(Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    try {
        const TypedGeometry g = ReadGeometry(m, ui, screens, screen);
        StoreGeometry(m, g);
        for (int i = 0; i < 2; ++i) screen.Set_Linkout_Text(g.derivedBoxes[i], g.derivedTexts[i]);
        screen.Disable_Animate_And_Next();
        return true;
    } catch (const RefusedBox&) {
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Get_Linkage_Geometry");
    }
    // The circuit chosen with the refused boxes is no more the model's than they are.
    Put_Circuit(m, screen);
    return false;
}

bool Linkage_Boxes_Show_The_Model(const Model& m, const DataForm& screen) {
    try {
        const std::array<int, 2> ground = m.Polar_Ground ? std::array{0, 6} : std::array{O4xBox, O4yBox};
        for (int k : {1, 2, 3, 4, 5, ground[0], ground[1]})
            if (!Shows_The_Model(m, screen, k)) return false;
    } catch (const RunError&) {
        // A value the model cannot show is the transfer's to report.
        return false;
    }
    return screen.Open_Selected() == (m.Branch_Sign == -1);
}

void Put_Linkage_Geometry(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen) {
    try {
        // The model's own pivot, also after a synthesis (whose assembly sets
        // it): a pivot left in the boxes would be taken for the next linkage's.
        for (int k : {0, 1, 2, 3, 4, 5, 6, O4xBox, O4yBox}) screen.Set_Linkout_Text(k, Linkout_Model_Text(m, k));
        Put_Circuit(m, screen);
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

bool Take_Circuit(Model& m, Ui& ui, Hooks& hooks, DataScreens& screens, DataForm& screen) {
    const int circuit = m.Assembly_Mode;
    if (!Get_Linkage_Geometry(m, ui, screens, screen)) return false;
    if (m.Assembly_Mode != circuit) Edited_Run_Inputs(m, hooks);
    return true;
}

void Get_Circuit(Model& m, const DataForm& screen) { SetCircuit(m, screen.Open_Selected()); }

void Put_Circuit(const Model& m, DataForm& screen) { screen.Select_Circuit(m.Branch_Sign == -1); }

}  // namespace vantrel
