// The balancing screen sets its charts up itself (no Plot_Setup): titles,
// spacing by the crank range, patterned thin lines, and two channels per
// chart reading the unbalanced and the balanced results.
#include "screens/data/balance_charts.h"

#include <algorithm>
#include <cmath>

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

int Chart_Background(int option) {
    constexpr int colors[] = {ChartBackground::White, ChartBackground::Blue, ChartBackground::Gray};
    return option >= 0 && option < 3 ? colors[option] : ChartBackground::Blue;
}

std::array<ChartData, 2> Shaking_Charts(Model& m, Ui& ui, int background) {
    m.Num_Sets = 2;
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
        chart.BackColor = Chart_Background(background);
        setChannel(m, 1, Charts[c].unbalanced, Charts[c].column);
        setChannel(m, 2, Charts[c].balanced, Charts[c].column);
        (void)ui;
    }
    return charts;
}

}  // namespace vantrel
