// Feeds arbitrary text to the torque-file reader against a run of a chosen
// length (the first byte picks N_Steps). The reader either refuses with a
// message and leaves the imported torque as it was, or takes exactly one
// finite value for every position of the run and nothing beyond it.
#include <cstdint>
#include <memory>
#include <string>

#include "files/torque_files.h"
#include "fuzz_support.h"

namespace {

using namespace vantrel;
using namespace vantrel::fuzz;

constexpr int RunLengths[] = {0, 1, 2, 5, 36, 72, 360, MaxStep};

// Torque left by an earlier import, so that a partial read would show.
float EarlierTorque(int i) { return 1000.0f + i; }
// The run that earlier import was for, of a length no run here has.
constexpr int EarlierSteps = 3;

Model& FuzzModel() {
    static const std::unique_ptr<Model> model = std::make_unique<Model>(StartModel());
    return *model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Model& m = FuzzModel();
    m.N_Steps = RunLengths[data[0] % std::size(RunLengths)];
    for (int i = 0; i <= MaxStep; ++i) m.Torque_Data[i] = EarlierTorque(i);
    m.Torque_Steps = EarlierSteps;
    SilentUi ui;

    const int status = Import_Torque_Data(m, TextAfterSelector(data, size), ui);
    Require(status == 0 || status == 1);
    // The rows read are those of the run, and known to be.
    Require(m.Torque_Steps == (status == 0 ? m.N_Steps : EarlierSteps));
    const int firstKept = status == 0 ? m.N_Steps + 1 : 0;
    if (status == 0) {
        for (int i = 0; i < firstKept; ++i) Require(Finite(m.Torque_Data[i]));
    } else {
        Require(ui.messages > 0);
    }
    for (int i = firstKept; i <= MaxStep; ++i) Require(m.Torque_Data[i] == EarlierTorque(i));
    return 0;
}
