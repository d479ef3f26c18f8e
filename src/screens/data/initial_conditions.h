// The drive's initial conditions between the model and a screen's boxes: the
// crank-angle or time range read and checked, and written back with the
// captions each mode gives the rows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/ui.h"
#include "model/model.h"
#include "screens/data/data_form.h"

namespace vantrel {

// Reads the initial-condition boxes of `screen` by Calc_Type: the crank angle
// of one position, or a crank-angle or time range with its step count. A
// refused range is explained, its boxes get usable values back and N_Steps
// keeps its value; a box without a number gets the model's value back. An accepted range also goes to the animation screen and
// the result panels. True when the boxes were taken; then (and for the
// imported modes) the input screen's Animate and Next are disabled.
bool Get_Initial_Conditions(Model& m, Ui& ui, DataScreens& screens, DataForm& screen);

// Initial-condition box k of `screen` as a number: text without one, or with
// one beyond range, is explained in a message naming the box, which gets
// `previous` back; then nothing is returned.
std::optional<float> Initial_Number(Ui& ui, DataForm& screen, int k, const std::string& previous);

// The crank-angle range into boxes 0..2 with its captions.
void Put_Angle_Initial_Conditions(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen);
// The time range into boxes 0..2 with its captions.
void Put_Time_Initial_Conditions(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen);

// What Show_Time_Inputs puts into the input screen: txt_initial(0..4) the
// start, end and step times, crank speed and acceleration, then txt_Thetazero.
std::array<std::string, 6> Time_Input_Texts(const Model& m);

}  // namespace vantrel
