// The program's fixed angle constants. Pi is the ten-digit value every stored
// angle was computed with, not the machine's value, so results stay comparable.
#pragma once

namespace vantrel {

constexpr double Pi = 3.141592654;
constexpr double HalfPi = 1.570796327;
constexpr double Deg2Rad = 0.017453292522222223;
constexpr double Rad2Deg = 57.29577950560105;

}  // namespace vantrel
