// Driving the crank by motion computed elsewhere: the cam follower motion of
// an S-V-A export (.sva) and the link 4 motion of another linkage (.out), and
// the export of this linkage's link 4 motion for the next stage of a chain.
#pragma once

#include <string>

#include "base/ui.h"
#include "files/file_outcome.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Reads an S-V-A file into the imported-drive rows (and, from a four-bar's
// export, the linkage itself) and makes the drive cam-imported. All or
// nothing; a file in another unit system first converts the model to it.
ReadResult Read_Cam_Data(Model& m, const std::string& path, Ui& ui, Hooks& hooks);
ReadResult ReadCamText(Model& m, const std::string& text, const std::string& path, Ui& ui, Hooks& hooks);

// Reads a link 4 drive file into the imported-drive rows and makes the drive
// linkage-imported. All or nothing.
ReadResult Import_Linkage_Data(Model& m, const std::string& path, Ui& ui, Hooks& hooks);
ReadResult ReadLinkageDriveText(Model& m, const std::string& text, const std::string& path, Ui& ui, Hooks& hooks);

// Writes theta4, omega4 and alpha4 of positions 0..N_Steps and confirms it;
// false, with any earlier file kept, when the write failed.
bool Export_Link4_to_File(const Model& m, const std::string& path, Ui& ui);

}  // namespace vantrel
