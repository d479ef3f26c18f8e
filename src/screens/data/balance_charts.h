// The balancing screen's two charts: the shaking force and the shaking
// moment of the linkage without and with its counterweights, against the
// crank angle.
#pragma once

#include <array>

#include "base/ui.h"
#include "drawing/chart_data.h"
#include "model/model.h"

namespace vantrel {

// Chart 0 "Shaking Force" and chart 1 "Shaking Torque" (the shaking moment),
// each with the unbalanced and the balanced set, on the background of a
// background option (BackOption); leaves plot channels 1 and 2 and Num_Sets
// as it drew them. A drawing abandoned after an error (reported by
// MultiPlot) keeps what it wrote.
std::array<ChartData, 2> Shaking_Charts(Model& m, Ui& ui, int backOption);

}  // namespace vantrel
