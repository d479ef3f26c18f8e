// Time of the dynamics solution of a full crank-angle run: 2881 positions,
// each a 9 x 9 system, with masses and loads on every link.
#include <benchmark/benchmark.h>

#include "bench_linkage.h"
#include "dynamics/dynacalc.h"
#include "model/crank_range.h"
#include "model/initialize.h"

namespace vantrel {
namespace {

void BM_Dynacalc2881(benchmark::State& state) {
    auto m = std::make_unique<Model>();
    bench::SilentUi ui;
    Hooks hooks;
    Initialize(*m, hooks, ui);  // the default crank-rocker, with mass properties
    Read_Crank_Inputs(*m, {"0", "360", "0.125", "10"});
    m->Calc_Type = 3;
    m->Fx3 = 2, m->Fy3 = -1, m->Force_Dist3 = 0.5f, m->Ext_Torque[4] = 3, m->Friction3 = 0.2f;
    int answer = 0;
    if (Calc_Setup(*m, ui, hooks, 3, answer) != RunResult::Completed || m->N_Steps != MaxStep) {
        state.SkipWithError("the kinematic run did not complete");
        return;
    }
    const MassTable masses{m->Mass, m->Inertia, m->CG};
    bool solved = true;
    for (auto _ : state) {
        solved = solved && Dynacalc(*m, ui, hooks, DynamicsPass::Linkage, masses, m->Force, m->Torque);
        benchmark::DoNotOptimize(m->Torque[MaxStep][0]);
    }
    if (!solved) state.SkipWithError("a position could not be solved");
    state.SetItemsProcessed(state.iterations() * PositionCount);
}
BENCHMARK(BM_Dynacalc2881)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantrel
