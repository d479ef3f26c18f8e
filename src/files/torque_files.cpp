// Writing and reading torque files, and the dynamics screen's torque import.
#include "files/torque_files.h"

#include <array>
#include <memory>

#include "base/error_report.h"
#include "files/dialog_folder.h"
#include "files/file_io.h"
#include "files/item_codec.h"
#include "kinematics/model_change.h"
#include "base/math.h"

namespace vantrel {

namespace {

// Status values of Import_Torque_Data; Import_Torque counts only TorqueRead as success.
constexpr int TorqueRead = 0;
constexpr int TorqueNotRead = 1;

// The dynamics screen as it was before the box was ticked.
void RestoreTorqueInput(Model& m, Hooks& hooks, int index) {
    // Undoes the screen changes made when the box was ticked: the torque box and Solve come back,
    // and the model no longer counts a torque as imported.
    hooks.EnableTorqueBox(index);
    hooks.EnableSolve();
    m.Torque_Imported = false;
    hooks.ClearTorqueCheck();
}

}  // namespace

// Nothing is written when N_Steps exceeds MaxStep. Otherwise the file holds the count, then
// N_Steps + 1 values from column 0 of Torque; N_Steps 36 gives 37 torques.
bool Export_Torque_Data(const Model& m, const std::string& path, Ui& ui) {
    try {
        if (m.N_Steps > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
        ItemWriter out;
        out.whole(m.N_Steps);
        for (int i = 0; i <= m.N_Steps; ++i) out.single(m.Torque[i][0]);
        WriteTextFile(path, out.str());
    } catch (const RunError& error) {
        Error_Report(ui, error, "Export_Torque_Data");
        return false;
    }
    return true;
}

// Values go into a separate buffer first, so Torque_Data changes only after every item has been
// read.
int Import_Torque_Data(Model& m, const std::string& text, Ui& ui) {
    ItemReader in(text);
    auto values = std::make_unique<std::array<float, PositionCount>>();
    try {
        const int count = in.integer("the number of positions");
        // A file with another count is refused with its own message, before the range check and
        // without an error report.
        if (count != m.N_Steps) {
            ui.MsgBox("This file has a different number of data than your current model and is incompatible",
                      MsgStyle::Exclamation);
            return TorqueNotRead;
        }
        if (count < 0 || count > MaxStep) throw RunError(ErrorNumber::SubscriptOutOfRange);
        for (int i = 0; i <= count; ++i) (*values)[i] = in.single("Torque_Data(" + std::to_string(i) + ")");
    } catch (const RunError& error) {
        ui.MsgBox("An error has occurred in the Import_Torque_Data routine", MsgStyle::Information);
        Error_Report(ui, error, "Import_Torque_Data");
        return TorqueNotRead;
    }
    // Positions 0..N_Steps inclusive, hence the + 1.
    std::copy(values->begin(), values->begin() + m.N_Steps + 1, m.Torque_Data.begin());
    m.Torque_Steps = m.N_Steps;
    return TorqueRead;
}

bool Import_Torque(Model& m, Ui& ui, Hooks& hooks, int index) {
    // The model's own file stays the one Save writes.
    const auto chosen =
        Choose_File_To_Open(m, ui, "Open a Torque Data file", "Torque Import (*.trq)|*.trq|(*.*)|*.*|", "*.trq");
    if (!chosen) {
        RestoreTorqueInput(m, hooks, index);
        return false;
    }
    std::string text;
    try {
        // Torque_File is set before the read, so it stays set even when the read fails.
        m.Torque_File = StripFilename(*chosen) + ".trq";
        text = ReadTextFile(*chosen);
    } catch (const RunError& error) {
        ui.MsgBox("An error has occurred in the Import_Torque routine", MsgStyle::Information);
        Error_Report(ui, error, "Import_Torque");
        RestoreTorqueInput(m, hooks, index);
        return false;
    }

    // After a success the dynamics inputs count as changed; the confirmation is shown only outside
    // start-up.
    const bool imported = Import_Torque_Data(m, text, ui) == TorqueRead;
    if (imported) {
        hooks.EnableSolve();
        m.Torque_Imported = true;
        Changed_Dynamics_Inputs(m, hooks);
        if (!m.Startup_Flag)
            ui.MsgBox("File " + *chosen + " of Torque data successfully read.", MsgStyle::Information);
    } else {
        RestoreTorqueInput(m, hooks, index);
    }
    // The status is refreshed after both a successful and a refused read, but not after Cancel or
    // a failed file read, which return earlier.
    hooks.UpdateStatus(m);
    return imported;
}

}  // namespace vantrel
