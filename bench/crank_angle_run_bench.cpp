// Time of one full crank-angle run: 2881 positions of kinematics and centrodes.
#include <benchmark/benchmark.h>

#include <memory>

#include "kinematics/drives.h"
#include "model/linkage.h"

namespace vantrel {
namespace {

class SilentUi : public Ui {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return MsgAnswer::Ignore; }
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

void BM_CrankAngleRun2881(benchmark::State& state) {
    auto m = std::make_unique<Model>();
    m->L1 = 4, m->L2 = 1.5f, m->L3 = 4.5f, m->L4 = 3, m->Rpa = 2;
    m->Delta3 = 0.5f;
    m->O4x = m->O4x_Rot = m->L1;
    m->Calc_Type = 3;
    m->Omega2_Input = 10;
    m->Min_Theta = 0;
    m->Max_Theta = 6.283185307f;
    m->Delta_Theta = m->Max_Theta / MaxStep;
    m->N_Steps = MaxStep;
    LoadLinkArray(*m);
    SilentUi ui;
    int answer = 0;
    for (auto _ : state) {
        Crankangle(*m, ui, answer);
        benchmark::DoNotOptimize(m->Moving_Centrode[MaxStep][0]);
    }
    if (!m->Calc_Done || !m->Centrode_Defined[MaxStep]) state.SkipWithError("the run did not solve every position");
    state.SetItemsProcessed(state.iterations() * PositionCount);
}
BENCHMARK(BM_CrankAngleRun2881)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
