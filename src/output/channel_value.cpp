// Evaluating plot channels: scalars as stored, vectors turned from the
// ground-link frame into the global frame or into a link's rotating frame.
#include "output/channel_value.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/math.h"
#include "model/assembled_positions.h"
#include "output/checked_index.h"
#include "output/plot_catalogue.h"

namespace vantrel {

namespace {

struct StoredVector {
    float x, y;
};

template <class Table>
float Cell(const Table& table, int i, int column) {
    return Checked(Checked(table, i), column);
}

template <class Points>
StoredVector Stored_Point(const Points& table, int i, int column) {
    const auto& point = Checked(Checked(table, i), column);
    return {point[0], point[1]};
}

// The (x, y) of a vector channel as stored, in the ground-link frame; nothing
// when the channel's function is not a vector.
std::optional<StoredVector> Stored_Vector(const Model& m, int i, int ch) {
    const int column = Checked(m.Var_Sub, ch);
    switch (Checked(m.Var_Code, ch)) {
        case VarCode::Velocity: return Stored_Point(m.Vel, i, column);
        case VarCode::Acceleration: return Stored_Point(m.Acc, i, column);
        case VarCode::Position: return Stored_Point(m.Pos, i, column);
        case VarCode::Force: return Stored_Point(m.Force, i, column);
        case VarCode::BalancedForce: return Stored_Point(m.Force_Balcd, i, column);
        default: return std::nullopt;
    }
}

// X, Y, Mag and Ang of a stored vector: turned by the ground angle into the
// global frame and, under Local Rotating, back by the angle of the channel's
// frame link so that x runs along that link.
std::array<float, 4> Transform_XY_Vector(const Model& m, int i, int ch, StoredVector v) {
    float x = 0, y = 0;
    Rotate(v.x, v.y, m.Theta1_Deg, +1, x, y);
    if (m.Local_Coords != 0) {
        const float linkAngle = Cell(m.Theta, i, Point_Link_Index(m.Var_Sub[ch]));
        Rotate(x, y, linkAngle, -1, x, y);
    }
    if (std::fabs(x) < Epsilon) x = 0;
    if (std::fabs(y) < Epsilon) y = 0;
    std::array<float, 4> c{x, y, 0, 0};
    Cart_to_Polar(x, y, c[Component::Mag], c[Component::Ang]);
    return c;
}

// The channel's value, or nothing for a code the catalogue does not list (0
// while nothing was chosen).
std::optional<float> Listed_Value(const Model& m, int i, int ch) {
    if (const auto v = Stored_Vector(m, i, ch)) {
        const auto components = Transform_XY_Vector(m, i, ch, *v);
        return Checked(components, m.Var_Component[ch]);
    }
    const int column = m.Var_Sub[ch];
    switch (m.Var_Code[ch]) {
        case VarCode::Angle: return Cell(m.Theta, i, column);
        case VarCode::AngularVelocity: return Cell(m.Omega, i, column);
        case VarCode::AngularAcceleration: return Cell(m.Alpha, i, column);
        case VarCode::Torque: return Cell(m.Torque, i, column);
        case VarCode::BalancedTorque: return Cell(m.Torque_Balcd, i, column);
        case VarCode::VelocityRatio: return Cell(m.W_Ratio, i, 0);
        case VarCode::TorqueRatio: return Cell(m.T_Ratio, i, 0);
        case VarCode::FlywheelTorque: return Checked(m.Flywheel_Torque, i);
        case VarCode::Spectrum: return Cell(m.FFT_Out, i, m.Var_Component[ch]);
        default: return std::nullopt;
    }
}

}  // namespace

bool Has_Value(const Model& m, int i, int ch) {
    const int code = Checked(m.Var_Code, ch);
    if (code == VarCode::Spectrum) return true;
    if (!Checked(m.Assembled, i)) return false;
    switch (code) {
        case VarCode::TorqueRatio: return m.T_Ratio_Defined[i];
        case VarCode::FlywheelTorque: return Every_Position_Assembled(m);
        default: return true;
    }
}

int Positions_Without_Value(const Model& m, int ch) {
    int missing = 0;
    for (int i = 0; i < Run_Positions(m); ++i) missing += !Has_Value(m, i, ch);
    return missing;
}

std::optional<float> Channel_Value(const Model& m, int i, int ch) {
    if (!Has_Value(m, i, ch)) return std::nullopt;
    return Listed_Value(m, i, ch).value_or(0);
}

bool Transform_XY(const Model& m, Ui& ui, int i, int ch, std::optional<float>& value) {
    try {
        if (!Has_Value(m, i, ch)) value.reset();
        else if (const auto listed = Listed_Value(m, i, ch)) value = *listed;
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Transform_XY");
        return false;
    }
}

bool Select_PolarVariable(const Model& m, Ui& ui, int i, int ch, float& mag, float& ang) {
    std::optional<StoredVector> v;
    try {
        v = Stored_Vector(m, i, ch);
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Select_PolarVariable");
        return false;
    }
    if (!v) return false;
    try {
        const auto c = Transform_XY_Vector(m, i, ch, *v);
        mag = c[Component::Mag];
        ang = c[Component::Ang];
        return true;
    } catch (const RunError& error) {
        Report_Trapped(ui, error, "Transform_XY");
        return false;
    }
}

}  // namespace vantrel
