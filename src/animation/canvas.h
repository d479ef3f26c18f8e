// The picture area as the drawing routines see it: user coordinates, lines,
// circles and points in the program's colours. The Qt program puts a picture
// widget behind it; tests record the calls.
#pragma once

namespace vantrel {

// A colour as the program stores it: red + 256 * green + 65536 * blue.
using Color = long;

namespace Colors {
constexpr Color Red = 255;
constexpr Color Green = 65280;
constexpr Color Blue = 16711680;
constexpr Color Black = 0;
constexpr Color White = 16777215;
constexpr Color Cyan = 16776960;
constexpr Color Magenta = 16711935;
}  // namespace Colors

// Every operation leaves the current drawing position at its end point (a
// circle at its centre); pens are one pixel wide and replace the pixels they
// touch, so drawing a shape again in the background colour erases it.
class Canvas {
public:
    virtual ~Canvas() = default;

    // User coordinates: (left, top) is the top-left corner, (right, bottom)
    // the bottom-right one. The caller never passes a window of zero size.
    virtual void Scale(float left, float top, float right, float bottom) = 0;
    // Empties the picture.
    virtual void Clear() = 0;
    // Sets the background colour, which empties the picture as well.
    virtual void SetBackColor(Color color) = 0;

    virtual void Line(float x1, float y1, float x2, float y2, Color color) = 0;
    // A line from the current drawing position to (x, y).
    virtual void LineTo(float x, float y, Color color) = 0;
    // A circle outline; the radius is in horizontal user units.
    virtual void Circle(float x, float y, float radius, Color color) = 0;
    virtual void Point(float x, float y, Color color) = 0;
    // A point in the picture's foreground colour.
    virtual void ForePoint(float x, float y) = 0;
};

}  // namespace vantrel
