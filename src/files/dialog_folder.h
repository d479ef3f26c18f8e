// Where a file dialog starts: the folder of the last file chosen in any of
// them, at first that of the model's file or the save folder.
#pragma once

#include <string>

#include "model/model.h"

namespace vantrel {

std::string Dialog_Folder(const Model& m);

}  // namespace vantrel
