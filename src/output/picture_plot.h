// The "Aligned" plots of a crank-angle run: each chosen function drawn in a
// picture of its own over the run's crank angle, the pictures one above the
// other, with the texts of the panels around each picture.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "base/ui.h"
#include "drawing/canvas.h"
#include "model/model.h"

namespace vantrel {

// The caption under every picture's x axis.
inline constexpr const char* Picture_Plot_Bottom_Title = "Crank Angle (Deg)";

// A confirmed slot of the selection screen: its function and component.
struct PlotCaption {
    std::string function, component;
};

// The texts around one picture, as MyPlot writes them.
struct PicturePlotTexts {
    std::string leftTitle, component, units;  // pnl_LeftTitle, pnl_Comp, pnl_PlotUnits
    std::array<std::string, 5> x;             // pnl_Xmin, pnl_X1, pnl_X2, pnl_X3, pnl_Xmax
    std::string yMax, yMin;                   // pnl_Ymax, pnl_Ymin
    std::string max, min, peak;               // lbl_Max, lbl_Min, lbl_Peak
};

// The crank angle the run reached at position i, unwrapped: from the start
// of the range in steps of Delta_Theta_Deg the way the crank turns, the last
// position held at the end of the range.
float Run_Crank_Angle(const Model& m, int i);

// The unit shown beside plot channel ch.
std::string Plot_Units(const Model& m, int ch);

// Draws plot k of pictures.size() (2 or 4) from channel k + 1, titled by
// captions[k] (one caption per picture), and returns the texts of every plot it began. A function too
// large for its picture leaves the picture cleared but its texts written;
// the other plots are drawn. A run-time error is reported under "MyPlot" and
// ends the drawing.
std::vector<PicturePlotTexts> MyPlot(Model& m, Ui& ui, std::span<Canvas* const> pictures,
                                     std::span<const PlotCaption> captions);

}  // namespace vantrel
