// Feeds arbitrary text to the drive-file readers (first byte even: a link 4
// drive file, odd: an S-V-A file) and runs the imported drive on whatever
// was read. A refused file leaves the model as it was; a refused run leaves
// the model as it was read; otherwise every position the run counts as
// assembled holds finite results only. The model holds a torque imported
// for link 4, which stays exactly while the drive has as many positions.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "files/model_file.h"
#include "files/motion_files.h"
#include "fuzz_support.h"
#include "kinematics/drives.h"

namespace {

using namespace vantrel;
using namespace vantrel::fuzz;

template <class Row>
bool AllFinite(const Row& row) {
    for (const auto& value : row)
        if constexpr (requires { value.size(); }) {
            if (!AllFinite(value)) return false;
        } else if (!Finite(value)) {
            return false;
        }
    return true;
}

void RequireFiniteWhereAssembled(const Model& m) {
    for (int i = 0; i <= m.N_Steps; ++i) {
        if (!m.Assembled[i]) continue;
        Require(AllFinite(m.Theta[i]) && AllFinite(m.Omega[i]) && AllFinite(m.Alpha[i]));
        Require(AllFinite(m.Pos[i]) && AllFinite(m.Vel[i]) && AllFinite(m.Acc[i]));
        Require(AllFinite(m.W_Ratio[i]) && AllFinite(m.T_Ratio[i]));
        if (m.Centrode_Defined[i]) Require(AllFinite(m.Fixed_Centrode[i]) && AllFinite(m.Moving_Centrode[i]));
    }
}

// The three shorter links together reach further than the longest.
bool CanClose(const Model& m) {
    std::array<float, 4> lengths = {m.L1, m.L2, m.L3, m.L4};
    std::sort(lengths.begin(), lengths.end());
    return lengths[0] + lengths[1] + lengths[2] > lengths[3];
}

// The start model with a torque imported for each of its positions.
const Model& TorqueModel() {
    static const std::unique_ptr<Model> model = [] {
        auto m = std::make_unique<Model>(StartModel());
        m->Torque_Imported = true;
        m->Torque_Steps = m->N_Steps;
        for (int i = 0; i <= m->N_Steps; ++i) m->Torque_Data[i] = 50;
        return m;
    }();
    return *model;
}

// The torques the engine reports withdrawn, each to be told to the user.
struct TorqueHooks : Hooks {
    int withdrawn = 0;
    void ImportedTorqueDoesNotFit(TorqueFate fate, int, int) override { withdrawn += fate == TorqueFate::Withdrawn; }
};

// The torque stays with a drive of as many positions and goes, reported, with any other.
void RequireTorqueOnlyForItsRun(const Model& m, const TorqueHooks& hooks) {
    const bool fits = m.N_Steps == TorqueModel().N_Steps;
    Require(m.Torque_Imported == fits);
    Require(fits || hooks.withdrawn > 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool camData = data[0] & 1;
    const std::string text = TextAfterSelector(data, size);
    SilentUi ui;
    TorqueHooks hooks;
    auto model = std::make_unique<Model>(TorqueModel());
    Model& m = *model;

    const ReadResult result = camData ? ReadCamText(m, text, "fuzz.sva", ui, hooks)
                                      : ReadLinkageDriveText(m, text, "fuzz.out", ui, hooks);
    if (!result.read) {
        RequireUnchanged(m, TorqueModel());
        return 0;
    }
    Require(m.N_Steps >= 0 && m.N_Steps <= MaxStep);
    Require(m.Calc_Type == (camData ? 4 : 5));
    RequireTorqueOnlyForItsRun(m, hooks);

    // Only lengths the solution cannot use, or that cannot close the linkage,
    // refuse the run; only then is the model as read kept to compare.
    const bool solvable = Finite(m.L1) && Finite(m.L2) && Finite(m.L3) && Finite(m.L4) && Finite(m.Rpa) &&
                          m.L1 > 0 && m.L2 > 0 && m.L3 > 0 && m.L4 > 0 && CanClose(m);
    const auto asRead = solvable ? nullptr : std::make_unique<Model>(m);
    int answer = 0;
    const RunResult run = Calc_Imported_Drive(m, ui, hooks, answer);
    Require((run == RunResult::Refused) == !solvable);
    if (run == RunResult::Refused) {
        Require(ui.messages > 0);
        RequireUnchanged(m, *asRead);
        return 0;
    }
    if (run == RunResult::Failed) Require(ui.messages > 0 && !m.Calc_Done);
    RequireFiniteWhereAssembled(m);
    RequireTorqueOnlyForItsRun(m, hooks);
    return 0;
}
