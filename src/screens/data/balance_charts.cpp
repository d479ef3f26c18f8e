// The balancing screen sets its charts up itself (no Plot_Setup): titles,
// spacing by the crank range, patterned thin lines, and two channels per
// chart reading the unbalanced and the balanced results.
#include "screens/data/balance_charts.h"

#include <algorithm>
#include <cmath>

#include "output/chart_plots.h"
#include "output/plot_catalogue.h"

namespace vantrel {

namespace {

constexpr int ShakingForce = 7;   // Force and Force_Balcd column
constexpr int ShakingMoment = 3;  // Torque and Torque_Balcd column

struct ChartChannels {
    const char* title;
    int unbalanced, balanced, column;
};

constexpr ChartChannels Charts[2] = {
    {"Shaking Force", VarCode::Force, VarCode::BalancedForce, ShakingForce},
    {"Shaking Torque", VarCode::Torque, VarCode::BalancedTorque, ShakingMoment},
};

void setChannel(Model& m, int ch, int code, int column) {
    m.Var_Code[ch] = code;
    m.Var_Sub[ch] = column;
    m.Var_Component[ch] = Component::Mag;
}

}  // namespace

std::array<ChartData, 2> Shaking_Charts(Model& m, Ui& ui, int backOption) {
    m.Num_Sets = 2;
    ChannelCaptions legends;
    legends.Function[0] = "Unbalanced";
    legends.Function[1] = "Balanced";
    legends.Component[0] = legends.Component[1] = "Mag";
    std::array<ChartData, 2> charts;
    for (int c = 0; c < 2; ++c) {
        ChartData& chart = charts[c];
        chart.GraphTitle = Charts[c].title;
        chart.LeftTitle.clear();
        chart.TickEvery = chart.LabelEvery = std::max(std::abs(m.Max_Theta_Deg) / 30.0f, 1.0f);
        chart.BottomTitle = "Crank Angle (Deg)";
        chart.NumPoints = m.N_Steps + 1;
        chart.PatternedLines = true;
        chart.ThickLines = false;
        chart.BackColor = Backdrop_Of(backOption).ChartColor;
        setChannel(m, 1, Charts[c].unbalanced, Charts[c].column);
        setChannel(m, 2, Charts[c].balanced, Charts[c].column);
        if (!MultiPlot(m, ui, chart, legends)) break;
    }
    return charts;
}

}  // namespace vantrel
