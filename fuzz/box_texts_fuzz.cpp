// Feeds arbitrary box texts (one box a line) to every rule that reads a
// typed box into the model: the number-box rule itself, the link data and
// the initial conditions of the input screen and its crank range, the
// dynamics screen's boxes, the synthesis boxes followed by the synthesis they
// start, and the table settings. The first byte picks the rule (its low
// three bits) and the model's set-up (the others). After each call the model
// either kept every value the rule may write, with a message saying why, or
// holds finite values inside the rule's ranges; a box read as a number holds
// that number and nothing else.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "fuzz_support.h"
#include "model/crank_range.h"
#include "model/units.h"
#include "output/table_settings.h"
#include "screens/data/fake_forms.h"
#include "screens/data/initial_conditions.h"
#include "screens/data/linkage_transfer.h"
#include "screens/data/mass_property_transfer.h"
#include "synthesis/synthesis_run.h"

namespace {

using namespace vantrel;
using namespace vantrel::fuzz;

enum Rule {
    LinkData,
    InitialConditions,
    MassProperties,
    TwoPosition,
    ThreePosition,
    TableSettings,
    CrankInputs,
    NumberBox,
    RuleCount
};

// The values Get_Linkage_Geometry may write.
struct Geometry {
    float L1, L2, L3, L4, Rpa, Delta3_Deg, Delta3, Theta1_Deg, Theta1_Rad, O4x, O4y, O4x_Rot, O4y_Rot, Arm_Angle;
    std::array<float, 9> Link;
    int Assembly_Mode;
    bool operator==(const Geometry&) const = default;
};

Geometry GeometryOf(const Model& m) {
    return {m.L1,  m.L2,  m.L3,      m.L4,      m.Rpa,       m.Delta3_Deg, m.Delta3, m.Theta1_Deg,
            m.Theta1_Rad, m.O4x, m.O4y, m.O4x_Rot, m.O4y_Rot, m.Arm_Angle, m.Link,  m.Assembly_Mode};
}

bool FiniteGeometry(const Geometry& g) {
    for (float v : {g.L1, g.L2, g.L3, g.L4, g.Rpa, g.Delta3_Deg, g.Delta3, g.Theta1_Deg, g.Theta1_Rad, g.O4x, g.O4y,
                    g.O4x_Rot, g.O4y_Rot, g.Arm_Angle})
        if (!Finite(v)) return false;
    for (float v : g.Link)
        if (!Finite(v)) return false;
    return true;
}

void FuzzLinkData(Model& m, std::uint8_t setup, const std::vector<std::string>& boxes) {
    m.Polar_Ground = setup & 8;
    m.Calc_Type = setup & 16 ? 5 : 3;
    test::FakeScreens screens;
    for (int k = 0; k <= 6; ++k) screens.input.linkout[k] = boxes[k];
    screens.input.linkout[15] = boxes[7];
    screens.input.linkout[16] = boxes[8];
    screens.input.initial[4] = boxes[9];
    const Geometry before = GeometryOf(m);
    SilentUi ui;
    if (!Get_Linkage_Geometry(m, ui, screens, screens.input)) {
        Require(ui.messages > 0 && GeometryOf(m) == before);
        return;
    }
    const Geometry after = GeometryOf(m);
    Require(FiniteGeometry(after));
    Require(m.L1 >= 0 && m.L2 >= 0 && m.L3 >= 0 && m.L4 >= 0 && m.Rpa >= 0);
}

// The values Get_Initial_Conditions may write.
struct Range {
    float Theta0, Min_Theta_Deg, Max_Theta_Deg, Delta_Theta_Deg, Min_Theta, Max_Theta, Delta_Theta;
    float Start_Time, End_Time, Delta_Time, Alpha2;
    int N_Steps;
};

Range RangeOf(const Model& m) {
    return {m.Theta0,     m.Min_Theta_Deg, m.Max_Theta_Deg, m.Delta_Theta_Deg, m.Min_Theta, m.Max_Theta,
            m.Delta_Theta, m.Start_Time,   m.End_Time,      m.Delta_Time,      m.Alpha2,    m.N_Steps};
}

bool FiniteRange(const Range& r) {
    for (float v : {r.Theta0, r.Min_Theta_Deg, r.Max_Theta_Deg, r.Delta_Theta_Deg, r.Min_Theta, r.Max_Theta,
                    r.Delta_Theta, r.Start_Time, r.End_Time, r.Delta_Time, r.Alpha2})
        if (!Finite(v)) return false;
    return true;
}

void FuzzInitialConditions(Model& m, std::uint8_t setup, const std::vector<std::string>& boxes) {
    m.Calc_Type = 1 + (setup >> 3) % 3;
    test::FakeScreens screens;
    for (int k = 0; k <= 2; ++k) screens.input.initial[k] = boxes[k];
    const Range before = RangeOf(m);
    SilentUi ui;
    const bool taken = Get_Initial_Conditions(m, ui, screens, screens.input);
    const Range after = RangeOf(m);
    // A refused range may keep the boxes it already took, but never a new count.
    Require(FiniteRange(after));
    if (!taken) {
        Require(ui.messages > 0 && after.N_Steps == before.N_Steps);
        return;
    }
    Require(after.N_Steps >= 0 && after.N_Steps <= MaxStep);
    if (m.Calc_Type == 3) Require(m.Min_Theta_Deg < m.Max_Theta_Deg && m.Delta_Theta_Deg > 0 && m.Delta_Theta > 0);
    if (m.Calc_Type == 2) Require(m.Start_Time < m.End_Time && m.Delta_Time > 0);
}

// The dynamics screen's boxes, one a line in the order of the screen's rows.
MassPropBoxTexts MassPropertyBoxes(const std::vector<std::string>& boxes) {
    MassPropBoxTexts t;
    auto next = boxes.begin();
    for (auto* row : {&t.Mass, &t.Inertia, &t.DistCG, &t.AngCG})
        for (int k = 2; k <= 4; ++k) (*row)[k] = *next++;
    for (auto* row : {&t.MagForce, &t.AngForce, &t.DistP, &t.AngP, &t.Torque})
        for (int k = 3; k <= 4; ++k) (*row)[k] = *next++;
    t.Frict3 = *next;
    return t;
}

// The values Store_Mass_Properties may write.
struct MassLoads {
    std::array<float, 5> Mass, Inertia, Force_Mag, Force_Ang, Ext_Torque;
    Table2<float, 5, 2> CG;
    float Force_Dist3, Force_Dist4, ForceP_Ang3, ForceP_Ang4, Friction3;
    bool operator==(const MassLoads&) const = default;
};

MassLoads MassLoadsOf(const Model& m) {
    return {m.Mass,        m.Inertia,     m.Force_Mag,   m.Force_Ang,   m.Ext_Torque, m.CG,
            m.Force_Dist3, m.Force_Dist4, m.ForceP_Ang3, m.ForceP_Ang4, m.Friction3};
}

void FuzzMassProperties(Model& m, const std::vector<std::string>& boxes) {
    const MassLoads before = MassLoadsOf(m);
    SilentUi ui;
    if (!Store_Mass_Properties(m, ui, MassPropertyBoxes(boxes), "fuzz")) {
        Require(ui.messages > 0 && MassLoadsOf(m) == before);
        return;
    }
    const MassLoads after = MassLoadsOf(m);
    for (const auto* row : {&after.Mass, &after.Inertia, &after.Force_Mag, &after.Force_Ang, &after.Ext_Torque})
        for (float v : *row) Require(Finite(v));
    for (const auto& cg : after.CG) Require(Finite(cg[0]) && Finite(cg[1]));
    for (float v : {after.Force_Dist3, after.Force_Dist4, after.ForceP_Ang3, after.ForceP_Ang4, after.Friction3})
        Require(Finite(v));
}

// A synthesis screen's typed box: its text, the value it sets, and whether
// it is a length (typed in cm or mm in those systems).
struct TypedBox {
    float* value;
    bool length;
};

// Every box is read before any is stored, as the synthesis screens do; a box
// without a number is named in a message and nothing is stored.
bool StoreTyped(Model& m, Ui& ui, const std::vector<TypedBox>& typed, const std::vector<std::string>& boxes) {
    std::vector<float> read;
    for (std::size_t k = 0; k < typed.size(); ++k) {
        const std::optional<float> x = Box_Number(ui, boxes[k], "box " + std::to_string(k));
        if (!x) return false;
        read.push_back(typed[k].length ? *x / Length_Scale(m.Units) : *x);
    }
    for (std::size_t k = 0; k < typed.size(); ++k) *typed[k].value = read[k];
    return true;
}

void RequireSynthesisResult(const Model& m, const Geometry& before, const SilentUi& ui, bool assembled) {
    if (!assembled) {
        Require(ui.messages > 0 && !m.Synth_Done && GeometryOf(m) == before);
        return;
    }
    Require(m.Synth_Done && FiniteGeometry(GeometryOf(m)));
    Require(m.L1 >= 0 && m.L2 >= 0 && m.L3 >= 0 && m.L4 >= 0 && m.Rpa >= 0);
}

void FuzzTwoPosition(Model& m, std::uint8_t setup, const std::vector<std::string>& boxes) {
    const int method = setup & 8 ? 2 : 1;
    std::vector<TypedBox> typed{{&m.P21x, true},  {&m.P21y, true},   {&m.Synth_Alpha2, false}, {&m.Beta2, false},
                                {&m.Phi, false},  {&m.Gamma2, false}, {&m.Xi, false}};
    if (method == 1) typed.insert(typed.end(), {{&m.Synth_Theta, false}, {&m.Sigma, false}});
    else typed.insert(typed.end(), {{&m.Zmag, true}, {&m.Smag, true}});
    SilentUi ui;
    const Geometry before = GeometryOf(m);
    if (!StoreTyped(m, ui, typed, boxes)) {
        Require(ui.messages > 0);
        return;
    }
    Hooks hooks;
    RequireSynthesisResult(m, before, ui, Two_Position_Synthesis(m, ui, hooks, method));
}

void FuzzThreePosition(Model& m, std::uint8_t setup, const std::vector<std::string>& boxes) {
    m.Specified_Pivots = setup & 8;
    std::vector<TypedBox> typed{{&m.P21x, true}, {&m.P21y, true}, {&m.P31x, true},
                                {&m.P31y, true}, {&m.Synth_Alpha2, false}, {&m.Synth_Alpha3, false}};
    if (m.Specified_Pivots)
        typed.insert(typed.end(), {{&m.Synth_O2x, true}, {&m.Synth_O2y, true}, {&m.Synth_O4x, true},
                                   {&m.Synth_O4y, true}, {&m.P1x, true}, {&m.P1y, true}});
    else
        typed.insert(typed.end(), {{&m.Beta2, false}, {&m.Beta3, false}, {&m.Gamma2, false}, {&m.Gamma3, false}});
    SilentUi ui;
    const Geometry before = GeometryOf(m);
    if (!StoreTyped(m, ui, typed, boxes)) {
        Require(ui.messages > 0);
        return;
    }
    Hooks hooks;
    RequireSynthesisResult(m, before, ui, Three_Position_Synthesis(m, ui, hooks));
}

void FuzzTableSettings(const std::vector<std::string>& boxes) {
    SilentUi ui;
    if (const auto step = Read_Print_Step(ui, boxes[0])) Require(*step >= MinPrintStep && *step <= MaxPrintStep);
    else Require(ui.messages == 1);
    ui.messages = 0;
    if (const auto places = Read_Decimal_Places(ui, boxes[1])) Require(*places >= MinDecimals && *places <= MaxDecimals);
    else Require(ui.messages == 1);
}

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// Every comma of a text read as a number stands between thousands: after
// one to three digits, or three after the comma before it, and before
// exactly three digits, all before any point or exponent.
bool CommasSeparateThousands(const std::string& text) {
    std::size_t digits = 0;
    bool grouped = false, fraction = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (Digit(c)) {
            ++digits;
            continue;
        }
        if (c == ',') {
            if (fraction || digits == 0 || digits > 3 || (grouped && digits != 3)) return false;
            if (!(i + 3 < text.size() && Digit(text[i + 1]) && Digit(text[i + 2]) && Digit(text[i + 3]))) return false;
            if (i + 4 < text.size() && Digit(text[i + 4])) return false;
            grouped = true;
            digits = 0;
            continue;
        }
        if (c == '.' || c == 'e' || c == 'E') fraction = true;
        digits = 0;
    }
    return true;
}

// The number-box rule against a reading of its own: a text taken as a number
// is, without its commas and the blanks around it, one number that the C++
// library reads whole to the same single; any text refused is told in one
// message and reads nothing.
void FuzzNumberBox(const std::string& text) {
    const BoxReading reading = Read_Box(text);
    SilentUi ui;
    const std::optional<float> read = Box_Number(ui, text, "box");
    Require(read.has_value() == (reading.kind == BoxText::Number) && ui.messages == (read ? 0 : 1));
    const std::size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    Require((reading.kind == BoxText::Blank) == (first == std::string::npos));
    if (reading.kind == BoxText::Comma) Require(text.find(',') != std::string::npos);
    if (reading.kind != BoxText::Number) return;
    Require(Finite(*read) && *read == reading.value);
    const std::string number = text.substr(first, last - first + 1);
    Require(CommasSeparateThousands(number));
    std::string plain;
    for (char c : number)
        if (c != ',') plain += c;
    if (plain[0] == '+') plain.erase(0, 1);
    Require(!plain.empty() && !Blank(plain[0]) && plain[0] != '+');
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    Require(end == plain.data() + plain.size());
    if (error == std::errc::result_out_of_range) Require(*read == 0);  // below the least double
    else Require(float(value) + 0.0f == *read);
}

// The crank-angle range and speed as the input screen shows them: a refused
// range (a reported error) leaves the model's range as it was; a taken one
// counts 0 to 2880 steps from finite values.
void FuzzCrankInputs(Model& m, const std::vector<std::string>& boxes) {
    const Range before = RangeOf(m);
    const float omegaBefore = m.Omega2_Input;
    try {
        Read_Crank_Inputs(m, {boxes[0], boxes[1], boxes[2], boxes[3]});
    } catch (const RunError&) {
        const Range after = RangeOf(m);
        Require(after.Min_Theta_Deg == before.Min_Theta_Deg && after.Max_Theta_Deg == before.Max_Theta_Deg);
        Require(after.Delta_Theta_Deg == before.Delta_Theta_Deg && after.N_Steps == before.N_Steps);
        Require(m.Omega2_Input == omegaBefore);
        return;
    }
    Require(FiniteRange(RangeOf(m)) && Finite(m.Omega2_Input));
    Require(m.N_Steps >= 0 && m.N_Steps <= MaxStep);
}

constexpr int UnitSystems[] = {1, 2, 3, 4, 5};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t setup = data[0];
    const int rule = (setup & 7) % RuleCount;
    const std::vector<std::string> boxes = BoxTexts(TextAfterSelector(data, size), 27);
    if (rule == TableSettings) {
        FuzzTableSettings(boxes);
        return 0;
    }
    if (rule == NumberBox) {
        for (const std::string& box : boxes) FuzzNumberBox(box);
        return 0;
    }
    auto model = std::make_unique<Model>(StartModel());
    Model& m = *model;
    Select_Unit_System(m, UnitSystems[(setup >> 5) % 5]);
    switch (rule) {
    case LinkData: FuzzLinkData(m, setup, boxes); break;
    case InitialConditions: FuzzInitialConditions(m, setup, boxes); break;
    case MassProperties: FuzzMassProperties(m, boxes); break;
    case TwoPosition: FuzzTwoPosition(m, setup, boxes); break;
    case ThreePosition: FuzzThreePosition(m, setup, boxes); break;
    case CrankInputs: FuzzCrankInputs(m, boxes); break;
    }
    return 0;
}
