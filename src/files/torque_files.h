// Torque data files (.trq): the export of the link 2 driving torque and the
// import of an external link 4 torque, one value per position, on the
// dynamics screen.
#pragma once

#include <string>

#include "base/ui.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Writes N_Steps and the driving torque of positions 0..N_Steps; false, with
// any earlier file kept, when the write failed. No message on success.
bool Export_Torque_Data(const Model& m, const std::string& path, Ui& ui);

// The whole import of the dynamics screen's torque check box: asks for the
// file, reads it and enables the screen again; on failure or Cancel it also
// clears the check box and re-enables the torque box `index`. True when the
// torque was imported.
bool Import_Torque(Model& m, Ui& ui, Hooks& hooks, int index);

// Reads a torque file's text into Torque_Data, all or nothing: status 0 when
// read, 1 when refused (another number of positions than the model's) or
// failed, each with its message.
int Import_Torque_Data(Model& m, const std::string& text, Ui& ui);

}  // namespace vantrel
