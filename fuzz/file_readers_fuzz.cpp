// Feeds arbitrary bytes to the model-file and S-V-A readers. The first byte
// chooses the reader. Any file must leave the model either exactly as it was
// or holding values the program can use, and a model that was read must
// save and read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "files/model_file.h"
#include "files/model_file_items.h"
#include "files/motion_files.h"
#include "model/initialize.h"

namespace {

using namespace vantrel;

class SilentUi : public Ui {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return MsgAnswer::Ok; }
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override { return std::nullopt; }
};

void Require(bool condition) {
    if (!condition) std::abort();
}

const Model& StartModel() {
    static const std::unique_ptr<Model> model = [] {
        auto m = std::make_unique<Model>();
        m->Program_Name = m->File_Tag = "VANTREL";
        m->Version = "9.0";
        m->Revision = "2.2";
        Hooks hooks;
        SilentUi ui;
        Initialize(*m, hooks, ui);
        m->Startup_Flag = true;
        return m;
    }();
    return *model;
}

void RequireUsable(const Model& m) {
    Require(m.N_Steps >= 0 && m.N_Steps <= MaxStep);
    Require(m.Units >= 1 && m.Units <= 5);
    Require(m.Calc_Type >= 1 && m.Calc_Type <= 5);
    Require(m.Assembly_Mode >= 1 && m.Assembly_Mode <= 2);
    Require(m.Zoom > 0 && m.Anim_Cycles >= 1 && m.Anim_Delay >= 0 && m.Anim_Delay <= 32767);
    Require(m.Calc_Type != 3 || m.Delta_Theta != 0);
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
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    SilentUi ui;
    Hooks hooks;
    static const std::string startText = ModelFileText(StartModel());
    auto model = std::make_unique<Model>(StartModel());
    Model& m = *model;

    const ReadResult result =
        camData ? ReadCamText(m, text, "fuzz.sva", ui, hooks) : ReadModelText(m, text, "fuzz.vtr", ui, hooks);
    if (!result.read) {
        const Model& start = StartModel();
        Require(ModelFileText(m) == startText && m.Drive_Pos == start.Drive_Pos && m.Torque_Data == start.Torque_Data);
        Require(m.Units == start.Units && m.Unit_Label == start.Unit_Label && m.From_DiskFile == start.From_DiskFile);
        return 0;
    }
    RequireUsable(m);
    RequireStableRoundTrip(m, ui, hooks);
    return 0;
}
