// Where a file dialog starts, and what it leaves behind: every file dialog
// (open, save, the imports, the exports, the torque file, the table file)
// starts in the folder of the last file chosen in any of them, at first that
// of the model's file or the save folder, and records the file chosen in it
// (Ui::Last_File_Chosen: the dialogs' memory, not the model's, so that a
// command that leaves the model as it is, an export, still records it).
#pragma once

#include <optional>
#include <string>

#include "base/ui.h"
#include "model/model.h"

namespace vantrel {

std::string Dialog_Folder(const Model& m, const Ui& ui);

// The file chosen in an open or a save dialog of that title, filter and
// offered name, started in Dialog_Folder; nothing for Cancel.
std::optional<std::string> Choose_File_To_Open(const Model& m, Ui& ui, const std::string& title,
                                               const std::string& filter, const std::string& fileName);
std::optional<std::string> Choose_File_To_Save(const Model& m, Ui& ui, const std::string& title,
                                               const std::string& filter, const std::string& fileName);

}  // namespace vantrel
