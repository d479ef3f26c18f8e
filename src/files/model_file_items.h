// The items of the model file in their stored order, written from the model
// and read back into it, with the rules by which older versions are read.
#pragma once

#include <string>

#include "files/item_codec.h"
#include "model/model.h"

namespace vantrel {

// The whole model file: items 1 to 184, then the imported motion rows and the
// imported torque rows when the model has them. Throws RunError(9) when rows
// would go beyond position 2880.
std::string ModelFileText(const Model& m);

// The imported-drive rows of positions 0..N_Steps, three numbers each:
// Drive_Pos, Omega(i, 0), Alpha(i, 0). N_Steps must already be checked.
void ReadDriveRows(ItemReader& in, Model& m);

// Items 3 to 184 and the rows, into `m`, following the version rules of
// m.File_Version and the sub-version read as item 54. Throws RunError for
// unreadable items and RefusedValue for a value out of range.
void Read_Newfile(ItemReader& in, Model& m);

}  // namespace vantrel
