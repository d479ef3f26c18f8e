// Feeds arbitrary bytes to the model-file and S-V-A readers. The first byte
// chooses the reader. Any file must leave the model either exactly as it was
// or holding values the program can use, and a model that was read must
// save and read back to the same bytes.
#include <cstdint>
#include <memory>
#include <string>

#include "files/model_file.h"
#include "files/model_file_items.h"
#include "files/motion_files.h"
#include "fuzz_support.h"

namespace {

using namespace vantrel;
using namespace vantrel::fuzz;

void RequireUsable(const Model& m) {
    Require(m.N_Steps >= 0 && m.N_Steps <= MaxStep);
    Require(m.Units >= 1 && m.Units <= 5);
    Require(m.Calc_Type >= 1 && m.Calc_Type <= 5);
    Require(m.Assembly_Mode >= 1 && m.Assembly_Mode <= 2);
    Require(m.Zoom > 0 && m.Anim_Cycles >= 1 && m.Anim_Delay >= 0 && m.Anim_Delay <= 32767);
    Require(m.Calc_Type != 3 || m.Delta_Theta != 0);
    // An imported torque has a value for each position of the run.
    Require(!m.Torque_Imported || m.Torque_Steps == m.N_Steps);
}

// A model that was read saves to a file that reads back and saves the same.
void RequireStableRoundTrip(const Model& m, Ui& ui, Hooks& hooks) {
    const std::string saved = ModelFileText(m);
    auto again = std::make_unique<Model>(StartModel());
    Require(ReadModelText(*again, saved, "again.vtr", ui, hooks).read);
    Require(ModelFileText(*again) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool camData = data[0] & 1;
    const std::string text = TextAfterSelector(data, size);
    SilentUi ui;
    Hooks hooks;
    auto model = std::make_unique<Model>(StartModel());
    Model& m = *model;

    const ReadResult result =
        camData ? ReadCamText(m, text, "fuzz.sva", ui, hooks) : ReadModelText(m, text, "fuzz.vtr", ui, hooks);
    if (!result.read) {
        RequireUnchanged(m, StartModel());
        return 0;
    }
    RequireUsable(m);
    RequireStableRoundTrip(m, ui, hooks);
    return 0;
}
