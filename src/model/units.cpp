// Unit labels, display digits and the conversion of the stored model between
// the inch, foot and metre systems.
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/error_report.h"
#include "base/run_error.h"
#include "model/linkage.h"

namespace vantrel {

namespace {

bool IsUnitSystem(int system) { return system >= UnitSystem::InLbS && system <= UnitSystem::MmKgS; }

struct UnitNames {
    const char* length;
    const char* force;
    const char* mass;
    const char* inertia;
};

constexpr std::array<UnitNames, 5> Names{{
    {"in", "lb", "bl", "in-lb-s^2"},
    {"ft", "lb", "sl", "ft-lb-^2"},
    {"m", "N", "kg", "kg-m^2"},
    {"cm", "N", "kg", "kg-m^2"},
    {"mm", "N", "kg", "kg-m^2"},
}};

struct Digits {
    int length, lenDecimals, force, torque, mass, inertia;
};

constexpr std::array<Digits, 5> DigitsOf{{
    {3, 3, 2, 2, 4, 4},
    {3, 3, 2, 3, 3, 3},
    {4, 4, 2, 3, 3, 3},
    {4, 3, 2, 3, 3, 3},
    {4, 2, 2, 3, 3, 3},
}};

// Inch to metre and pound-force to newton as the program defines them; a
// blob (lbf s^2/in) is 386 in/s^2 times a pound mass of 1/2.2046225 kg.
constexpr double MetresPerInch = 0.0254;
constexpr double NewtonsPerPound = 4.448222;
constexpr double NewtonMetresPerPoundInch = 0.1129848388;
constexpr double KilogramsPerBlob = 386 / 2.2046225;

ConversionFactors Inverse(const ConversionFactors& f) {
    return {1 / f.Length, 1 / f.Force, 1 / f.Torque, 1 / f.Mass, 1 / f.Inertia};
}

// The factors of converting by `first` and then by `second`.
ConversionFactors Then(const ConversionFactors& first, const ConversionFactors& second) {
    return {first.Length * second.Length, first.Force * second.Force, first.Torque * second.Torque,
            first.Mass * second.Mass, first.Inertia * second.Inertia};
}

// Calls visit(value, factor) for every stored quantity that has a unit.
template <class Visit>
void ForEachDimensionedValue(Model& m, const ConversionFactors& f, Visit visit) {
    for (float* length : {&m.L2, &m.L3, &m.L4, &m.L1, &m.Rpa, &m.O4x, &m.O4y, &m.Force_Dist3, &m.Force_Dist4})
        visit(*length, f.Length);
    for (int i = 1; i <= 4; ++i) visit(m.CG[i][0], f.Length);
    for (float* force : {&m.Fx3, &m.Fy3, &m.Fx4, &m.Fy4, &m.Friction3}) visit(*force, f.Force);
    for (int i = 1; i <= 4; ++i) {
        visit(m.Force_Mag[i], f.Force);
        visit(m.Ext_Torque[i], f.Torque);
    }
    for (float* length : {&m.Arm_Length, &m.Cam_Radius, &m.Roller_Radius, &m.Cam_X, &m.Cam_Y, &m.P1x, &m.P1y,
                          &m.P21x, &m.P21y, &m.P31x, &m.P31y, &m.Smag, &m.Zmag, &m.Synth_O2x, &m.Synth_O2y,
                          &m.Synth_O4x, &m.Synth_O4y})
        visit(*length, f.Length);
    for (int i = 1; i <= 4; ++i) {
        visit(m.Mass[i], f.Mass);
        visit(m.Inertia[i], f.Inertia);
    }
    // The cognate tables describe the linkage: their lengths turn with it.
    for (int row = 1; row <= 3; ++row) {
        for (int col = 1; col <= 5; ++col) {
            visit(m.Cognate[row][col], f.Length);
            visit(m.Cognate_Pts[row][col], f.Length);
        }
    }
    // O4 turned into the ground-link frame is a length like O4 itself.
    visit(m.O4x_Rot, f.Length);
    visit(m.O4y_Rot, f.Length);
    // An imported torque on link 4 is a torque like any other load.
    if (m.Torque_Imported) {
        int last = std::min(m.N_Steps, MaxStep);
        for (int i = 0; i <= last; ++i) visit(m.Torque_Data[i], f.Torque);
    }
}

bool Overflows(float value, double factor) {
    return std::isfinite(value) && std::abs(value * factor) > std::numeric_limits<float>::max();
}

}  // namespace

std::string Unit_System_Name(int system) {
    constexpr std::array<const char*, 5> names{"in-lb-bl-s", "ft-lb-sl-s", "m-kg-N-s", "cm-kg-N-s", "mm-kg-N-s"};
    return IsUnitSystem(system) ? names[system - 1] : "";
}

float Length_Scale(int system) {
    if (system == UnitSystem::CmKgS) return 100;
    if (system == UnitSystem::MmKgS) return 1000;
    return 1;
}

void Set_Unit_Labels(int system, std::array<std::string, 21>& labels, int count) {
    if (count < 0 || count >= static_cast<int>(labels.size())) throw RunError(ErrorNumber::SubscriptOutOfRange);
    if (!IsUnitSystem(system)) return;
    const UnitNames& u = Names[system - 1];
    const std::string L = u.length, F = u.force;
    // Torques of the cm and mm systems stay in newton metres.
    const std::string torque = system > UnitSystem::MKgS ? F + "- m" : F + "-" + L;
    const std::array<std::string, 19> table{
        "",                    // 0 never written
        "degrees",             // 1 angle
        "rad/sec",             // 2 angular velocity
        "rad/sec^2",           // 3 angular acceleration
        L + "/sec",            // 4 velocity
        L + "/sec^2",          // 5 acceleration
        L,                     // 6 length
        "ratio", "ratio",      // 7, 8 velocity and torque ratios
        torque,                // 9 torque
        F, F,                  // 10, 11 force, balanced force
        torque,                // 12 balanced moment
        F,                     // 13 force
        u.mass,                // 14 mass
        u.inertia,             // 15 mass moment of inertia
        "rad/sec^3",           // 16 angular jerk
        L + "/sec^3",          // 17 linear jerk
        torque,                // 18 flywheel torque
    };
    for (int i = 1; i <= count; ++i) labels[i] = i < static_cast<int>(table.size()) ? table[i] : "";
}

void Set_Digits(Model& m, int system) {
    if (!IsUnitSystem(system)) return;
    const Digits& d = DigitsOf[system - 1];
    m.Digits_Length = d.length;
    m.Len_Decimals = d.lenDecimals;
    m.Digits_Force = d.force;
    m.Digits_Torque = d.torque;
    m.Digits_Mass = d.mass;
    m.Digits_Inertia = d.inertia;
}

void Select_Unit_System(Model& m, int system) {
    m.Units = system;
    Set_Unit_Labels(system, m.Unit_Label, m.Unit_Label_Count + 1);
    Set_Digits(m, system);
}

ConversionFactors Factors_In_To_SI() {
    return {MetresPerInch, NewtonsPerPound, NewtonMetresPerPoundInch, KilogramsPerBlob,
            MetresPerInch * MetresPerInch * KilogramsPerBlob};
}

ConversionFactors Factors_SI_To_In() { return Inverse(Factors_In_To_SI()); }

// A slug (lbf s^2/ft) is 12 blobs; a slug ft^2 is 12 blob in^2.
ConversionFactors Factors_In_To_Ft() { return {1.0 / 12, 1, 1.0 / 12, 12, 1.0 / 12}; }

ConversionFactors Factors_Ft_To_In() { return Inverse(Factors_In_To_Ft()); }

void Do_Conversion(Model& m, const ConversionFactors& factors) {
    ForEachDimensionedValue(m, factors, [](float& value, double factor) {
        if (Overflows(value, factor)) throw RunError(ErrorNumber::Overflow);
    });
    ForEachDimensionedValue(m, factors,
                            [](float& value, double factor) { value = static_cast<float>(value * factor); });
}

bool Convert_Units(Model& m, int oldSystem, int newSystem, Ui& ui) {
    const bool oldMetric = oldSystem >= UnitSystem::MKgS, newMetric = newSystem >= UnitSystem::MKgS;
    ConversionFactors toInches = oldSystem == UnitSystem::FtLbS ? Factors_Ft_To_In()
                                 : oldMetric                    ? Factors_SI_To_In()
                                                                : ConversionFactors{};
    ConversionFactors fromInches = newSystem == UnitSystem::FtLbS ? Factors_In_To_Ft()
                                   : newMetric                    ? Factors_In_To_SI()
                                                                  : ConversionFactors{};
    // The metric systems share their stored data.
    if (oldMetric && newMetric) toInches = fromInches = ConversionFactors{};
    bool converted = true;
    try {
        Do_Conversion(m, Then(toInches, fromInches));
    } catch (const RunError& error) {
        Error_Report(ui, error, "Do_Conversion");
        converted = false;
    }
    LoadLinkArray(m);
    return converted;
}

bool Change_Unit_System(Model& m, int newSystem, Ui& ui) {
    const int oldSystem = m.Units;
    if (newSystem == oldSystem || !IsUnitSystem(newSystem)) return false;
    Select_Unit_System(m, newSystem);
    if (!Convert_Units(m, oldSystem, newSystem, ui)) {
        Select_Unit_System(m, oldSystem);
        return false;
    }
    return true;
}

}  // namespace vantrel
