// The File menu's commands: dialogs, the order of steps, and what each leaves
// in the model.
#include "screens/commands/file_commands.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/error_report.h"
#include "files/dialog_folder.h"
#include "files/file_io.h"
#include "files/model_file.h"
#include "files/motion_files.h"
#include "files/pellion_export.h"
#include "files/torque_files.h"
#include "kinematics/model_change.h"
#include "base/math.h"
#include "model/assembled_positions.h"
#include "model/initialize.h"
#include "model/linkage.h"

namespace vantrel {

namespace {

// Runs a command's steps; a run-time error ends it and is reported under its label.
void Trapped(Ui& ui, const char* label, const std::function<void()>& steps) {
    try {
        steps();
    } catch (const RunError& error) {
        Report_Trapped(ui, error, label);
    }
}

using DriveReader = ReadResult (*)(Model&, const std::string&, Ui&, Hooks&);

// A drive file is no model file: Save keeps writing the model's own.
void Import_Drive(Model& m, Ui& ui, Hooks& hooks, const char* title, const char* filter, const char* extension,
                  DriveReader read) {
    if (!Ask_Save_Unsaved(m, ui, hooks)) return;
    const auto path = Choose_File_To_Open(m, ui, title, filter, std::string("*") + extension);
    if (!path) return;
    const std::string driveName = m.SVA_File_Name;
    m.SVA_File_Name = StripFilename(*path) + extension;
    if (!read(m, *path, ui, hooks).read) {
        m.SVA_File_Name = driveName;
        return;
    }
    ui.RestoreMousePointer();
    hooks.ClearInputPicture();
    hooks.UpdateStatus(m);
}

using Writer = bool (*)(const Model&, const std::string&, Ui&);

// An exported file is no model file: the model keeps its name and the file
// Save writes.
void Export(const Model& m, Ui& ui, const char* title, const char* filter, const std::string& fileName,
            Writer write) {
    if (const auto path = Choose_File_To_Save(m, ui, title, filter, fileName)) write(m, *path, ui);
    ui.RestoreMousePointer();
}

// A drive or torque file holds a value for every position of the cycle, and
// the program reading it takes each as real: a position the linkage could not
// be assembled in has none, so such a run is not exported.
bool Every_Position_To_Export(const Model& m, Ui& ui) {
    if (Every_Position_Assembled(m)) return true;
    ui.MsgBox(Unassembled_Text(m) + "\rThe export needs every position of the cycle: no file is written.",
              MsgStyle::Exclamation);
    return false;
}

// The five-bar file is written from the pose of position 0: without a
// solution there, it has no phase to give.
bool First_Position_To_Export(const Model& m, Ui& ui) {
    if (m.Assembled[0]) return true;
    ui.MsgBox(Unassembled_Text(m) +
                  "\rThe export is made from the first position, which is one of them: no file is written.",
              MsgStyle::Exclamation);
    return false;
}

}  // namespace

bool Ask_Save_Unsaved(Model& m, Ui& ui, Hooks& hooks) {
    if (!Unsaved_Work(m)) return true;
    if (ui.MsgBox("The current data has not been saved.  Do you want to save it before resetting?",
                  MsgStyle::YesNo) != MsgAnswer::Yes)
        return true;
    return File_Save_As(m, ui, hooks);
}

bool File_New(Model& m, Ui& ui, Hooks& hooks) {
    bool loaded = false;
    Trapped(ui, "frm_Homescreen.New", [&] {
        if (!Ask_Save_Unsaved(m, ui, hooks)) return;
        if (ui.MsgBox("Please confirm your order to reset all variables to their default values",
                      MsgStyle::OkCancel) != MsgAnswer::Ok)
            return;
        New_Linkage(m, hooks, ui);
        m.Cam_Driven = false;
        Another_Linkage(m, ui, hooks, Origin::Given);
        loaded = true;
    });
    return loaded;
}

void File_Open(Model& m, Ui& ui, Hooks& hooks) {
    Trapped(ui, "frm_Homescreen.Open", [&] {
        if (!Ask_Save_Unsaved(m, ui, hooks)) return;
        const auto path = Choose_File_To_Open(m, ui, "Open a model", "Vantrel (*.vtr)|*.vtr|All (*.*)|*.*|", "*.vtr");
        if (!path) return;
        // The model as it was, for a file that is refused.
        const auto before = std::make_unique<Model>(m);
        Clear_Arrays(m);
        m.Is_Cognate = false;
        // Named after its file before the input screen shows it.
        if (!Readfile(m, *path, ui, hooks, {.Model_Name = StripFilename(*path), .File_Path = *path}).read) {
            m = *before;
            return;
        }
        ui.RestoreMousePointer();
        hooks.ClearInputPicture();
        hooks.UpdateStatus(m);
    });
}

void File_Save(Model& m, Ui& ui, Hooks& hooks) {
    if (!m.Saved) {
        File_Save_As(m, ui, hooks);
        return;
    }
    Trapped(ui, "frm_Homescreen.Save", [&] {
        if (Writefile(m, m.File_Path, ui)) Work_Saved(m, hooks);
        ui.RestoreMousePointer();
    });
}

bool File_Save_As(Model& m, Ui& ui, Hooks& hooks) {
    bool written = false;
    Trapped(ui, "frm_Homescreen.SaveAs.vtr", [&] {
        const auto path = Choose_File_To_Save(m, ui, "Save the Model", "(*.vtr)|*.vtr", m.Model_Name + ".vtr");
        if (!path) return;
        written = Writefile(m, *path, ui);
        if (written) {
            Work_Saved(m, hooks);
            Renamed(m, hooks, Origin::Given, {.Model_Name = StripFilename(*path), .File_Path = *path});
        }
        ui.RestoreMousePointer();
    });
    return written;
}

void Import_Kestrum(Model& m, Ui& ui, Hooks& hooks) {
    Trapped(ui, "frm_Homescreen.Open", [&] {
        Import_Drive(m, ui, hooks, "Open a Kestrum export data file", "Kestrum Export (*.sva)|*.sva|(*.*)|*.*|",
                     ".sva", Read_Cam_Data);
    });
}

void Import_Linkage_Drive(Model& m, Ui& ui, Hooks& hooks) {
    Trapped(ui, "mnu_Link_Data_Import_Click", [&] {
        Import_Drive(m, ui, hooks, "Open a Linkage Drive Data file", "Vantrel Export (*.out)|*.out|(*.*)|*.*|",
                     ".out", Import_Linkage_Data);
    });
}

void Export_Link4(const Model& m, Ui& ui) {
    Trapped(ui, "mnu_link4_Click", [&] {
        if (!Every_Position_To_Export(m, ui)) return;
        Export(m, ui, "Export Link 4 Data", "Vantrel Export (*.out)|*.out|(*.*)|*.*|", m.Model_Name + "_vtrl.out",
               Export_Link4_to_File);
    });
}

void Export_Torque(const Model& m, Ui& ui) {
    Trapped(ui, "mnu_Torque_export_Click", [&] {
        if (!Every_Position_To_Export(m, ui)) return;
        Export(m, ui, "Export Link 2 Driving Torque Data", "Link 2 Torque Export (*.trq)|*.trq|(*.*)|*.*|",
               m.Model_Name + "_vtrl.trq", Export_Torque_Data);
    });
}

void Export_Pellion(const Model& m, Ui& ui) {
    Trapped(ui, "frm_Homescreen.SaveAs.plx", [&] {
        if (!First_Position_To_Export(m, ui)) return;
        Export(m, ui, "Export the Model to Pellion", "(*.plx)|*.plx", m.Model_Name + ".plx", Write_Pellion);
    });
}

}  // namespace vantrel
