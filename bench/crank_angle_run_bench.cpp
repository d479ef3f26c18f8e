// Time of one full crank-angle run: 2881 positions of kinematics and centrodes.
#include <benchmark/benchmark.h>

#include "bench_linkage.h"

namespace vantrel {
namespace {

void BM_CrankAngleRun2881(benchmark::State& state) {
    auto m = bench::CrankRockerOverOneTurn();
    bench::SilentUi ui;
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
