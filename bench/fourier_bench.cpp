// Speed of the Fourier transform over the longest run the program holds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "output/fourier.h"
#include "output/plot_catalogue.h"

namespace {

void BM_FourierOf2880Points(benchmark::State& state) {
    auto m = std::make_unique<vantrel::Model>();
    for (int p = 0; p <= vantrel::MaxStep; ++p) {
        m->Omega[p][1] = static_cast<float>(std::cos(p * 0.01) + 0.3 * std::sin(p * 0.05));
        // The transform takes a run whose every position was solved.
        m->Assembled[p] = true;
    }
    vantrel::Set_Plot_Variable(*m, "Omega3", 1);
    for (auto _ : state) {
        vantrel::Calc_FFT(*m, vantrel::MaxStep);
        benchmark::DoNotOptimize(m->FFT_Out[1][2]);
    }
}
BENCHMARK(BM_FourierOf2880Points)->Unit(benchmark::kMicrosecond);

}  // namespace
