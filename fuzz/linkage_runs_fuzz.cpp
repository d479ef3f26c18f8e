// Runs linkages drawn to sit at the edges of the position solution through
// a crank-angle or time run, and checks every position by the geometry
// alone (tests/kinematics/run_properties.h): an assembled position closes
// its loop and its speeds and accelerations satisfy the loop's derivatives,
// a refused one is in line or out of reach, and no torque ratio is missing
// off a dead point. The lengths are drawn to meet the equalities where the
// solution degenerates (kites, the rhombus, parallelograms, deltoids,
// special cases with s + l = p + q), the ranges to end at or near a toggle
// or to run over many turns.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/run_error.h"
#include "fuzz_support.h"
#include "kinematics/drives.h"
#include "kinematics/run_properties.h"
#include "model/crank_range.h"
#include "model/linkage.h"

namespace {

using namespace vantrel;
using namespace vantrel::fuzz;

// The input read as the linkage and its run.
class Bytes : public InputBytes {
public:
    using InputBytes::InputBytes;
    int signedByte() { return static_cast<std::int8_t>(byte()); }
    // 0.125 to 32 in eighths: lengths as a user types them, often equal.
    float length() { return (1 + byte()) / 8.0f; }
};

// Ground, crank, coupler and rocker of one of the shapes where the
// solution's quadratics degenerate, or of none.
void SetLengths(Model& m, int shape, Bytes& in) {
    const float p = in.length(), q = in.length(), r = in.length(), s = in.length();
    float L[4];
    switch (shape) {
    case 1: L[0] = L[3] = p, L[1] = L[2] = q; break;   // kite: ground = rocker, crank = coupler
    case 2: L[0] = L[1] = L[2] = L[3] = p; break;      // rhombus
    case 3: L[0] = L[2] = p, L[1] = L[3] = q; break;   // parallelogram
    case 4: L[0] = L[1] = p, L[2] = L[3] = q; break;   // deltoid: ground = crank
    case 5:                                            // s + l = p + q
        L[0] = p, L[1] = q, L[2] = r, L[3] = std::fabs(p + q - r) > 0 ? std::fabs(p + q - r) : s;
        break;
    case 6: L[0] = L[3] = p, L[1] = q, L[2] = r; break;
    case 7: L[0] = p, L[1] = L[2] = q, L[3] = s; break;
    default: L[0] = p, L[1] = q, L[2] = r, L[3] = s;
    }
    m.L1 = L[0], m.L2 = L[1], m.L3 = L[2], m.L4 = L[3];
    m.Rpa = in.byte() / 16.0f;
    m.Delta3_Deg = static_cast<float>(in.signedByte());
    m.Delta3 = static_cast<float>(m.Delta3_Deg * M_PI / 180);
    m.Theta1_Deg = m.Theta1_Rad = 0;
    m.O4x = m.O4x_Rot = m.L1;
    m.O4y = m.O4y_Rot = 0;
    m.Is_Parallelogram = IsParallelogram(m);
    LoadLinkArray(m);
}

// The crank angle (degrees) where coupler and rocker lie in line, stretched
// or folded, if the crank reaches it.
std::optional<double> ToggleAngle(const Model& m, bool folded) {
    const double a = m.L2, b = m.L3, c = m.L4, d = m.L1, reach = folded ? std::fabs(b - c) : b + c;
    const double cosine = (a * a + d * d - reach * reach) / (2 * a * d);
    if (std::fabs(cosine) > 1) return std::nullopt;
    return std::acos(cosine) * 180 / M_PI;
}

std::string Text(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", degrees);
    return text;
}

// A crank-angle range: whole turns, one that ends near a toggle (within a
// ten-thousandth of a degree or so), up to ten turns, or a few steps that
// need not fit it; the angles asked.
std::optional<std::vector<double>> CrankRun(Model& m, int kind, bool backwards, Bytes& in) {
    const double start = in.signedByte() * 3;
    const double step = (1 + in.byte()) / 8.0;
    const int extent = in.byte(), nearness = in.signedByte();
    const double speeds[] = {10, 1, 0, 250};
    const double speed = (backwards ? -1 : 1) * speeds[in.byte() % 4];
    double min = start, max = start + 360 * (1 + extent % 3);
    if (kind == 1) {
        if (const auto toggle = ToggleAngle(m, nearness & 1)) {
            min = std::round((-*toggle + nearness * 1e-5) * 1e4) / 1e4;
            max = std::round((*toggle - (nearness >> 1) * 1e-5) * 1e4) / 1e4;
        }
    } else if (kind == 2) {
        max = start + 360 * (1 + extent % 10);
    } else if (kind == 3) {
        max = start + (1 + extent % 16) * step * 1.5;
    }
    try {
        Read_Crank_Inputs(m, {Text(min), Text(max), Text(step), Text(speed)});
    } catch (const RunError&) {
        return std::nullopt;  // a range the input screen refuses
    }
    // The typed texts, read back: the angles the user asked for.
    min = std::strtod(Text(min).c_str(), nullptr), max = std::strtod(Text(max).c_str(), nullptr);
    const double from = speed > 0 ? min : max, end = speed > 0 ? max : min;
    const int direction = speed > 0 ? 1 : speed < 0 ? -1 : 0;
    std::vector<double> asked;
    for (int i = 0; i <= m.N_Steps; ++i) {
        const double angle = from + direction * i * step;
        asked.push_back((direction * (angle - end) > 0 ? end : angle) * M_PI / 180);
    }
    return asked;
}

// A time run under constant crank acceleration, in exact binary fractions,
// over at most some fourteen turns: the crank angle is stored in degrees as
// a single, and far beyond that it no longer places the crank pin to the
// loop's 1e-5.
std::vector<double> TimeRun(Model& m, bool backwards, Bytes& in) {
    m.Theta0 = static_cast<float>(in.signedByte() * 3);
    m.Omega2_Input = (backwards ? -1.0f : 1.0f) * (1 + in.byte()) / 64.0f;
    m.Alpha2 = in.signedByte() / 256.0f;
    m.Start_Time = in.byte() / 64.0f;
    m.Delta_Time = (1 + in.byte()) / 16384.0f;
    m.N_Steps = 2 * in.byte();
    std::vector<double> asked;
    for (int i = 0; i <= m.N_Steps; ++i) {
        const double t = m.Start_Time + i * double(m.Delta_Time);
        asked.push_back(m.Theta0 * M_PI / 180 + m.Omega2_Input * t + m.Alpha2 * t * t / 2);
    }
    return asked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Bytes in(data, size);
    const std::uint8_t choice = in.byte();
    auto model = std::make_unique<Model>(StartModel());
    Model& m = *model;
    SetLengths(m, choice & 7, in);
    m.Assembly_Mode = choice & 8 ? 2 : 1;
    const bool timeRun = choice & 16, backwards = choice & 128;
    m.Calc_Type = timeRun ? 2 : 3;
    std::vector<double> asked;
    if (timeRun) {
        asked = TimeRun(m, backwards, in);
    } else if (auto run = CrankRun(m, (choice >> 5) & 3, backwards, in)) {
        asked = *run;
    } else {
        return 0;
    }

    SilentUi ui;
    Hooks hooks;
    int answer = 0;
    const RunResult result = Calc_Setup(m, ui, hooks, m.Calc_Type, answer);
    if (result == RunResult::Refused) return 0;  // a linkage that cannot close
    Require(result == RunResult::Completed);
    const std::vector<std::string> faults = vantrel::test::Run_Faults(m, asked);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "L %g %g %g %g, %s: %s\n", m.L1, m.L2, m.L3, m.L4, m.Assembly_Str.c_str(), fault.c_str());
    Require(faults.empty());
    return 0;
}
