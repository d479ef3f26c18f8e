// A benchmark that reports an error and ends normally, as a benchmark of the
// program does when what it times went wrong: the smoke run must fail on it.
#include <benchmark/benchmark.h>

static void BM_ReportsAnError(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.SkipWithError("what it timed went wrong");
}
BENCHMARK(BM_ReportsAnError);
