// The home screen's File menu as plain commands: a new model, opening and
// saving model files, importing drive data and exporting results. Each asks
// for its file through the user interface and hands it to the readers and
// writers of the files library, which own the formats.
#pragma once

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Before every command that puts another linkage or drive in the model's
// place: with unsaved work, offers to save it (Save as). True when the
// command may go on: no work to lose, No, or Yes and the model saved. Cancel
// in the Save dialog, or a save that failed, stops the command with the
// model as it was, since the question has no Cancel of its own. A cognate
// keeps the user's linkage as cognate 1 and asks nothing.
[[nodiscard]] bool Ask_Save_Unsaved(Model& m, Ui& ui, Hooks& hooks);

// The default model after confirmation. True when it was loaded.
bool File_New(Model& m, Ui& ui, Hooks& hooks);

// A model file chosen and read. The current results are cleared only once the
// file was read; a cancelled dialog or a refused file leaves the model, its
// results and flags as they were.
void File_Open(Model& m, Ui& ui, Hooks& hooks);

// Writes the model to its file when it was saved before, else Save as.
void File_Save(Model& m, Ui& ui, Hooks& hooks);

// The model written to a file chosen in the save dialog. The model's file
// name, path and Saved change only when the write succeeded. True then.
bool File_Save_As(Model& m, Ui& ui, Hooks& hooks);

// A cam follower's S-V-A export (.sva) or another linkage's link 4 motion
// (.out) read as the drive. A refused file changes nothing.
void Import_Kestrum(Model& m, Ui& ui, Hooks& hooks);
void Import_Linkage_Drive(Model& m, Ui& ui, Hooks& hooks);

// The exports write their file and leave the model as it is, its name, path
// and Saved included: an exported file is no model file.
void Export_Link4(const Model& m, Ui& ui);
void Export_Torque(const Model& m, Ui& ui);
void Export_Pellion(const Model& m, Ui& ui);

}  // namespace vantrel
