// Small fixed sketches of the plot layouts: a chart per window (one, two or
// four) or the circles of a polar plot, drawn in picture boxes.
#pragma once

#include <vector>

class QWidget;

namespace vantrel {

class PictureArea;

// The numbers of the pictures that sketch plot layout `plotType` (1 one
// chart, 2 two, 3 four, 4 polar), as the plot-type screen names them:
// Picture7; Picture1 and Picture2; Picture3 to Picture6; Picture8.
std::vector<int> Sketch_Pictures(int plotType);

// Those pictures, sketched inside the twips rectangle x, y, w, h of
// `parent`, in the order of Sketch_Pictures.
std::vector<PictureArea*> Layout_Sketch(QWidget* parent, int plotType, int x, int y, int w, int h);

}  // namespace vantrel
