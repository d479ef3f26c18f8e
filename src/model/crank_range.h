// The crank range of the crank-angle mode in its three forms (typed text,
// degrees, radians), and its passage to and from the input screen's boxes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/model.h"

namespace vantrel {

// The step count of a range, Int(quotient + 0.5), when the result arrays hold
// that many steps (0..MaxStep); nothing otherwise, however far beyond.
std::optional<int> Run_Step_Count(double quotient);

// radians = degrees in radians; text = the degrees as signed number text
// (" 39.5", "-92.66").
void Deg_To_Rad_Str(float degrees, float& radians, std::string& text);

// Sets the range texts as given, and the degrees and radians they read as.
void Set_Crank_Range(Model& m, const std::string& minText, const std::string& maxText,
                     const std::string& stepText);

// Takes a crank range in degrees and the crank speed as they are: the
// degrees, their signed texts and their radians, and Omega2_Input.
void Store_Crank_Range(Model& m, float minDeg, float maxDeg, float stepDeg, float omega);

// The crank angle, in degrees, at which a crank-angle run starts: Min, or
// Max for a crank that turns down (a speed of 0 or less).
float Run_Start_Deg(const Model& m);

// What the input screen's boxes txt_initial(0..3) show of the model: the range
// texts read as numbers and written plainly ("45", not " 45"), then the crank speed.
std::array<std::string, 4> Crank_Input_Texts(const Model& m);

// Takes the range and crank speed typed in txt_initial(0..3): the degrees,
// their texts and radians, N_Steps, and Alpha2 = 0 (constant crank speed).
// A zero step throws RunError(DivisionByZero); a value beyond range, or a
// step count outside 0..MaxStep (a reversed range, a step too fine for the
// result arrays), throws RunError(Overflow); both before the model is changed.
void Read_Crank_Inputs(Model& m, const std::array<std::string, 4>& boxes);

}  // namespace vantrel
