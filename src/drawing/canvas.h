// The picture area as the drawing routines see it: user coordinates, lines,
// circles, discs, points and text in the program's colours. The Qt program
// puts a picture widget behind it; tests record the calls.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/color.h"

namespace vantrel {

// Every drawing operation leaves the current drawing position at its end point
// (a circle or disc at its centre); pens replace the pixels they touch, so
// drawing a shape again in the background colour erases it.
class Canvas {
public:
    virtual ~Canvas() = default;

    // User coordinates: (left, top) is the top-left corner, (right, bottom)
    // the bottom-right one. A window the picture cannot represent (see
    // CheckUserWindow) throws RunError(IllegalFunctionCall) and the old
    // coordinates stay.
    virtual void Scale(float left, float top, float right, float bottom) = 0;
    // Empties the picture.
    virtual void Clear() = 0;
    // Sets the background colour, which empties the picture as well.
    virtual void SetBackColor(Color color) = 0;
    // The width in pixels of the lines, circles and points drawn after it; 1 at first.
    virtual void DrawWidth(int pixels) = 0;

    virtual void Line(float x1, float y1, float x2, float y2, Color color) = 0;
    // A line from the current drawing position to (x, y).
    virtual void LineTo(float x, float y, Color color) = 0;
    // A circle outline; the radius is in horizontal user units.
    virtual void Circle(float x, float y, float radius, Color color) = 0;
    // A filled circle with its outline, radius in horizontal user units.
    virtual void Disc(float x, float y, float radius, Color outline, Color fill) = 0;
    virtual void Point(float x, float y, Color color) = 0;
    // A point in the picture's foreground colour.
    virtual void ForePoint(float x, float y) = 0;
    // Text in a fixed-pitch font with its top-left corner at (x, y), so that
    // columns of figures line up; the position then moves to the start of the
    // next line.
    virtual void Text(float x, float y, const std::string& text, Color color) = 0;

    // A still drawing: shapes that others move over, such as a path under
    // the figure that runs along it. The shapes drawn between BeginStill and
    // EndStill are drawn as usual and kept as the picture's still drawing, in
    // place of the one before, under a tag that names what they show (0 for
    // shapes never to be put back). PutBackStill draws them again where
    // shapes drawn since covered them, which leaves the picture as drawing
    // them all again would, at a cost that does not grow with their number;
    // it draws nothing and returns false when the picture keeps no still
    // drawing of that tag. A canvas may keep none.
    virtual void BeginStill() {}
    virtual void EndStill(std::uint64_t /*tag*/) {}
    virtual bool PutBackStill(std::uint64_t /*tag*/) { return false; }
};

}  // namespace vantrel
