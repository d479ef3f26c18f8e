// Write_Pellion: the four-bar as a five-bar model whose second crank is
// replaced by the coupler point's distance and phase seen from B.
#include "files/pellion_export.h"

#include <cmath>

#include "files/file_outcome.h"
#include "files/item_codec.h"
#include "base/angle_constants.h"
#include "base/math.h"

namespace vantrel {

namespace {
constexpr int TrailingZeroItems = 28;
}

// A two-argument arc tangent keeps an obtuse angle at B, which an arc sine of
// the law of sines would fold back below 90 degrees.
CouplerFromB CouplerPointFromB(const Model& m) {
    const double alongBA = m.L3 - m.Rpa * std::cos(double(m.Delta3));
    const double across = m.Rpa * std::sin(double(m.Delta3));
    return {static_cast<float>(std::hypot(alongBA, across)), std::atan2(across, alongBA)};
}

std::string PellionText(const Model& m) {
    const CouplerFromB b = CouplerPointFromB(m);
    const float phase = static_cast<float>(m.Theta[0][0] - FNRound(b.AngleB * Rad2Deg + m.Theta[0][1], 2));

    ItemWriter out;
    out.text("PELLION");
    out.text(m.Version);
    out.text(m.Model_Name);
    out.text(m.User_Name);
    out.whole(m.Design_No);
    out.text(m.Model_Date);
    out.text(m.Model_Time);
    out.single(m.L1);
    out.single(m.Rpa);
    out.single(m.L2);
    out.single(m.L4);
    out.single(b.BP);
    out.single(m.L2);
    out.whole(0);
    out.whole(1);
    out.single(phase);
    out.single(m.Start_Time);
    out.single(m.End_Time);
    out.single(m.Delta_Time);
    out.single(m.Theta0);
    out.single(m.Omega2_Input);
    out.single(m.Alpha2);
    out.text(m.Min_Theta_Str);
    out.text(m.Max_Theta_Str);
    out.text(m.Delta_Theta_Str);
    out.whole(m.Assembly_Mode);
    out.whole(m.Calc_Type);
    out.whole(m.Units);
    out.text(m.Trace_Opt);
    out.text(m.Clear_Opt);
    out.text(m.Hide_Links);
    out.text(m.Centrode_Opt);
    out.text("");
    out.text("");
    out.text(m.Angle_Mode);
    out.whole(m.Print_Step);
    out.text(m.Description);
    out.text(m.Grashof_Code);
    out.text("");
    out.text("");
    for (int i = 0; i < TrailingZeroItems; ++i) out.whole(0);
    return out.str();
}

bool Write_Pellion(const Model& m, const std::string& path, Ui& ui) {
    return WriteConfirmed(path, ui, "Write_Pellion", [&] { return PellionText(m); });
}

}  // namespace vantrel
