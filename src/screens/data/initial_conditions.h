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

// Initial-condition box k of `screen` as a number: the model's `exact` value
// itself while the box reads as `previous`, the text the program shows for
// it; text without a number, or with one beyond range, is explained in a
// message naming the box, which gets `previous` back; then nothing is returned.
std::optional<float> Initial_Number(Ui& ui, DataForm& screen, int k, float exact, const std::string& previous);

// What the time boxes show: the start and end times to 3 decimals, the step to 4.
std::string Time_Text(float time);
std::string Time_Step_Text(float step);

// The crank-angle range into boxes 0..2 with its captions.
void Put_Angle_Initial_Conditions(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen);
// The time range into boxes 0..2 with its captions.
void Put_Time_Initial_Conditions(const Model& m, Ui& ui, DataScreens& screens, DataForm& screen);

// What Show_Time_Inputs puts into the input screen: txt_initial(0..4) the
// start, end and step times, crank speed and acceleration, then txt_Thetazero.
std::array<std::string, 6> Time_Input_Texts(const Model& m);

}  // namespace vantrel
