// The catalogue of plottable functions: the names the selection lists show,
// and for each the result array, column and kind it stands for. Every plot,
// table and transform chooses its functions here.
#pragma once

#include <array>
#include <string_view>

#include "model/model.h"

namespace vantrel {

// Var_Code: selects the result array and indexes Unit_Label.
namespace VarCode {
constexpr int None = 0;
constexpr int Angle = 1;                // Theta
constexpr int AngularVelocity = 2;      // Omega
constexpr int AngularAcceleration = 3;  // Alpha
constexpr int Velocity = 4;             // Vel
constexpr int Acceleration = 5;         // Acc
constexpr int Position = 6;             // Pos
constexpr int VelocityRatio = 7;        // W_Ratio
constexpr int TorqueRatio = 8;          // T_Ratio
constexpr int Torque = 9;               // Torque
constexpr int Force = 10;               // Force
constexpr int BalancedForce = 11;       // Force_Balcd
constexpr int BalancedTorque = 12;      // Torque_Balcd
constexpr int Spectrum = 14;            // FFT_Out
constexpr int FlywheelTorque = 18;      // Flywheel_Torque
}  // namespace VarCode

// Var_Component; for the spectrum the same numbers pick the real part, the
// imaginary part, the magnitude and the phase.
namespace Component {
constexpr int X = 0;
constexpr int Y = 1;
constexpr int Mag = 2;
constexpr int Ang = 3;
}  // namespace Component

struct PlotFunction {
    std::string_view name;
    int code = VarCode::None;
    int column = 0;          // KeepColumn: the channel keeps the column it had
    bool magOnly = false;    // the component is fixed to "Mag"
    bool vectorVar = false;  // Global or Local Rotating is offered
};

constexpr int KeepColumn = -1;
constexpr int VariableCount = 43;

namespace catalogue_rows {
constexpr PlotFunction Scalar(std::string_view name, int code, int column) {
    return {name, code, column, true, false};
}
// A vector whose coordinate system the user chooses.
constexpr PlotFunction Vector(std::string_view name, int code, int column) {
    return {name, code, column, false, true};
}
// A vector shown in the global frame only.
constexpr PlotFunction Point(std::string_view name, int code, int column) {
    return {name, code, column, false, false};
}
}  // namespace catalogue_rows

// Row k is function number k (1..43); row 0 is empty.
inline constexpr std::array<PlotFunction, VariableCount + 1> Plot_Catalogue = [] {
    using namespace catalogue_rows;
    namespace C = VarCode;
    return std::array<PlotFunction, VariableCount + 1>{{
        {},
        Scalar("Theta2", C::Angle, 0),
        Scalar("Theta3", C::Angle, 1),
        Scalar("Theta4", C::Angle, 2),
        Scalar("Trans Ang", C::Angle, 3),
        Scalar("Omega2", C::AngularVelocity, 0),
        Scalar("Omega3", C::AngularVelocity, 1),
        Scalar("Omega4", C::AngularVelocity, 2),
        Scalar("Alpha2", C::AngularAcceleration, 0),
        Scalar("Alpha3", C::AngularAcceleration, 1),
        Scalar("Alpha4", C::AngularAcceleration, 2),
        Vector("Veloc I 2,3", C::Velocity, 0),
        Vector("Veloc I 3,4", C::Velocity, 1),
        Vector("Veloc CP", C::Velocity, 2),
        Vector("Accel I 2,3", C::Acceleration, 0),
        Vector("Accel I 3,4", C::Acceleration, 1),
        Vector("Accel CP", C::Acceleration, 2),
        Point("Coupler Pt", C::Position, 2),
        Scalar("w4 / w2", C::VelocityRatio, 0),
        Scalar("T4 / T2", C::TorqueRatio, 0),
        Vector("Veloc CG 2", C::Velocity, 3),
        Vector("Veloc CG 3", C::Velocity, 5),
        Vector("Veloc CG 4", C::Velocity, 4),
        Vector("Accel CG 2", C::Acceleration, 6),
        Vector("Accel CG 3", C::Acceleration, 5),
        Vector("Accel CG 4", C::Acceleration, 7),
        Vector("Force 12", C::Force, 5),
        Vector("Force 32", C::Force, 0),
        Vector("Force 43", C::Force, 1),
        Vector("Force 14", C::Force, 6),
        Vector("F Shaking", C::Force, 7),
        // The driving torque offers the coordinate choice although its value
        // does not depend on it.
        PlotFunction{"Torque 12", C::Torque, 0, true, true},
        Scalar("M Shaking", C::Torque, 3),
        Scalar("Torque L3", C::Torque, 1),
        Scalar("Torque L4", C::Torque, 2),
        Vector("F Inertia L2", C::Force, 3),
        Vector("F Inertia L3", C::Force, 2),
        Vector("F Inertia L4", C::Force, 4),
        Point("F Shk Balcd", C::BalancedForce, 7),
        Scalar("MShk Balcd", C::BalancedTorque, 3),
        Point("F12 Balcd", C::BalancedForce, 5),
        Point("F14 Balcd", C::BalancedForce, 6),
        Scalar("Flywl Torque", C::FlywheelTorque, KeepColumn),
        // The spectrum's column is the channel's component.
        Point("Current FFT", C::Spectrum, KeepColumn),
    }};
}();

// Var_Name(1..43), the texts of the selection lists; 0 and 44..50 are empty.
inline constexpr std::array<std::string_view, 51> Var_Name = [] {
    std::array<std::string_view, 51> names{};
    for (int k = 1; k <= VariableCount; ++k) names[k] = Plot_Catalogue[k].name;
    return names;
}();

// Component_Name(1..4); component k is stored as Var_Component = k - 1.
inline constexpr std::array<std::string_view, 5> Component_Name{"", "X", "Y", "Mag", "Ang"};

// Points channel ch at the function called `name` (exact text) and sets
// Mag_Only, Vector_Var and FFT_Selected for it. An unknown name leaves the
// channel as it was and the three flags false. Throws RunError for a channel
// outside 0..4.
void Set_Plot_Variable(Model& m, std::string_view name, int ch);

// Whether the model holds the results that result array `code` (a Var_Code)
// holds in `column`: the run's angles, speeds, motions and ratios need
// Calc_Done; the centres of gravity, which the dynamics solution writes into
// Vel columns 3 to 5 and Acc columns 5 to 7, the forces and the torques
// Dynamics_Done; the balanced functions and the flywheel torque
// Balance_Done; the spectrum FFT_Done.
bool Results_Held(const Model& m, int code, int column);

// The Theta column whose angle orients the Local Rotating frame of a vector
// in result column `column`: A and the columns past the coupler point ride
// with the crank, B with the rocker, the coupler point with the coupler.
int Point_Link_Index(int column);

}  // namespace vantrel
