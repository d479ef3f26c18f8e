// A colour as the program stores it, and the named colours of its drawings.
#pragma once

namespace vantrel {

// red + 256 * green + 65536 * blue.
using Color = long;

constexpr Color Rgb(int red, int green, int blue) { return red + 256L * green + 65536L * blue; }
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

namespace Colors {
constexpr Color Red = Rgb(255, 0, 0);
constexpr Color Green = Rgb(0, 255, 0);
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color Black = 0;
constexpr Color White = Rgb(255, 255, 255);
constexpr Color Cyan = Rgb(0, 255, 255);
constexpr Color Magenta = Rgb(255, 0, 255);
}  // namespace Colors

}  // namespace vantrel
