// Start-up to the title screen shown, for a whole process: spawn the
// program, wait until its title screen is painted. It must stay under half
// a second. Runs on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {
namespace fs = std::filesystem;

int RunProbe(const std::string& documents) {
    std::string probe = STARTUP_PROBE;
    char* argv[] = {probe.data(), const_cast<char*>(documents.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, probe.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartupToTitleScreen(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path scratch = fs::temp_directory_path() / ("vantrel_startup_bench_" + std::to_string(getpid()));
    // The file type is registered once; later starts find it in place.
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    fs::create_directories(scratch / "data");
    fs::create_directories(scratch / "runtime");
    fs::permissions(scratch / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 0);
    RunProbe((scratch / "warm-up").string());
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path documents = scratch / std::to_string(run++);
        state.ResumeTiming();
        if (RunProbe(documents.string()) != 0) state.SkipWithError("the title screen was not shown");
    }
    fs::remove_all(scratch);
}

}  // namespace

BENCHMARK(BM_StartupToTitleScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
