// The program's identity strings and the caption prefix of every screen.
#pragma once

#include <string>

#include "model/model.h"

namespace vantrel {

// Program_Name, File_Tag, Version, Release_Date, Revision and Program_Title.
void Set_Identity(Model& m);

// "VANTREL   Release 9.0   Rev 2.2   11/30/08" followed by 20 blanks.
std::string ProgramTitleOf(const Model& m);

}  // namespace vantrel
