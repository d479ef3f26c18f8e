/*
 * Draws the small fixed layout previews used by the plot-type and polar selection screens.
 * Sketch_Pictures maps a layout type to picture numbers. Layout_Sketch splits a twips rectangle
 * into one, two stacked or four cells and makes a named PictureArea per number. It draws a polar
 * sketch in each cell for type 4 and a chart sketch for any other type.
 */
#include "output/ui/layout_sketch.h"

#include <QColor>
#include <cmath>

#include "platform/picture_area.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

// Axes and two curves, in a window of 0..100 both ways.
void Sketch_Chart(PictureArea& picture) {
    picture.SetBackColor(Qt::white);
    picture.Scale(0, 100, 100, 0);
    picture.Line(10, 10, 95, 10, Qt::black);
    picture.Line(10, 10, 10, 95, Qt::black);
    picture.SetCurrent(10, 50);
    // (x - 10) / 85 runs from 0 to 1 over x = 10 to 95, so each curve spans one full period of
    // about 2π.
    for (int x = 10; x <= 95; x += 5) picture.LineTo(float(x), 50 + 30 * std::sin((x - 10) / 85.0F * 6.2832F), Qt::blue);
    picture.SetCurrent(10, 30);
    for (int x = 10; x <= 95; x += 5) picture.LineTo(float(x), 45 + 25 * std::cos((x - 10) / 85.0F * 6.2832F), Qt::red);
}

// Rings and cross-hairs of a polar plot.
void Sketch_Polar(PictureArea& picture) {
    picture.SetBackColor(Qt::white);
    picture.ScaleEqualAspect(-50, 50, 50, -50);
    for (float r : {15.0F, 30.0F, 45.0F}) picture.Circle(0, 0, r, Qt::black);
    picture.Line(-48, 0, 48, 0, Qt::black);
    picture.Line(0, -48, 0, 48, Qt::black);
    picture.Line(0, 0, 28, 22, Qt::blue);
}

// The name carries the number, so the sketch for number 3 is Picture3, matching the plot-type
// screen's Picture keys.
PictureArea* Picture(QWidget* parent, int number, int x, int y, int w, int h) {
    auto* picture = Named(new PictureArea(parent), QString("Picture%1").arg(number));
    PlaceTwips(picture, x, y, w, h);
    return picture;
}

}  // namespace

std::vector<int> Sketch_Pictures(int plotType) {
    switch (plotType) {
    case 1: return {7};
    case 2: return {1, 2};
    case 3: return {3, 4, 5, 6};
    default: return {8};
    }
}

std::vector<PictureArea*> Layout_Sketch(QWidget* parent, int plotType, int x, int y, int w, int h) {
    const std::vector<int> numbers = Sketch_Pictures(plotType);
    // One window, two stacked, or four in two rows.
    const int columns = numbers.size() == 4 ? 2 : 1, rows = numbers.size() == 1 ? 1 : 2;
    // With the plot-type screen's 4800 by 2400 rectangle, four cells are (4800 - 60) / 2 = 2370
    // wide and (2400 - 60) / 2 = 1170 high.
    const int gap = 60, cellW = (w - (columns - 1) * gap) / columns, cellH = (h - (rows - 1) * gap) / rows;
    std::vector<PictureArea*> pictures;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // Cells fill row by row: k = 2 of four is row 1, column 0.
        const int column = int(k) % columns, row = int(k) / columns;
        PictureArea* picture = Picture(parent, numbers[k], x + column * (cellW + gap), y + row * (cellH + gap), cellW, cellH);
        if (plotType == 4) Sketch_Polar(*picture);
        else Sketch_Chart(*picture);
        pictures.push_back(picture);
    }
    return pictures;
}

}  // namespace vantrel
