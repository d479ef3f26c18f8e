// The polar plot of one vector function of a run: its vectors drawn from a
// common origin, the envelope through their tips, or both, in a window
// square about the origin; and the step mode that draws the run one
// position at a time with the current vector's magnitude and direction.
#pragma once

#include <array>
#include <string>

#include "base/ui.h"
#include "drawing/canvas.h"
#include "model/model.h"
#include "screens/data/label_sets.h"

namespace vantrel {

// The plot's state, kept for the life of the program.
struct PolarPlotState {
    // The vector tips of positions 0..N_Steps in the plot's frame; a
    // position without a value (the linkage not assembled) has no tip, and 0
    // in its place.
    std::array<float, PositionCount> Polar_X{}, Polar_Y{};
    std::array<bool, PositionCount> Has_Tip{};
    // The plot radius R: the largest |x| or |y| of the tips, at least 0.0001.
    float Plot_Scale = 0;
    bool Show_Vectors = false, Show_Envelope = false;
    int Plot_Mode = 0;  // 1 envelope only, 2 vectors only, 3 both
    // The last window was refused: nothing is drawn in it.
    bool Window_Error = false;
};

// The texts of the polar plot screen the drawing writes.
enum class PolarText {
    Header2, Header3,                    // header lines
    LeftTitle, PlotUnits,                // the function's name and unit
    Ymax, Ymin, Xmax, Xmin,              // scale labels
    StepLabel, StepNumber, StepUnit,     // the position drawn in step mode
    Magnitude, Direction,                // the vector drawn in step mode
    Coord,                               // the coordinate system
};

// The polar plot screen as the drawing reaches it.
class PolarPlotScreen {
public:
    virtual Canvas& Plot_Picture() = 0;  // pct_Plot(0)
    virtual ResultPanel& Side_Panel() = 0;
    virtual void Fill_Titlebox() = 0;     // lbl_Header
    virtual void Set_Text(PolarText label, const std::string& text) = 0;
    virtual void Show_Initial_Conditions(bool visible) = 0;  // fra_Initial
    virtual bool Envelope_Ticked() const = 0;
    virtual bool Vectors_Ticked() const = 0;

protected:
    ~PolarPlotScreen() = default;
};

// Plot_Mode from the two options; unchanged when neither is set.
void Set_Plot_Mode(PolarPlotState& plot);

// Prepares the screen: clears the picture, fills the header and the side
// panel, reads the options and sets the plot mode. Draws nothing.
void MyPolarPlotSetup(const Model& m, PolarPlotState& plot, PolarPlotScreen& screen);

// Computes the tips and the radius of plot channel 1 over the run and draws
// the whole plot in the current mode, the envelope broken where a position
// has no tip; `functionName` is the chosen function's caption. The spectrum is refused with a message. Returns
// whether the tips were computed, which the steps draw from.
bool MyPolarPlot(Model& m, Ui& ui, PolarPlotState& plot, PolarPlotScreen& screen, const std::string& functionName);

// Draws position i over what the picture holds, with the tips, radius and
// window of the last MyPolarPlot, and shows the position and its vector; a
// position without a tip draws nothing and shows no vector.
void MyPolarStep(const Model& m, Ui& ui, const PolarPlotState& plot, PolarPlotScreen& screen, int i);

// The window +-1.1 R across by +-1.115 R down, origin in the centre; R = 0
// becomes 0.0001. A window the picture cannot take is explained in a
// message and sets Window_Error.
void SetPolarWindow(Ui& ui, PolarPlotState& plot, Canvas& picture, float& R, const std::string& functionName);

// The axes from -R to R through the origin.
void PolarAxes(Canvas& picture, float R);

// Ticks across both axes every R / divisions from -R to R.
void PolarTicmarks(Canvas& picture, float R, int divisions);

}  // namespace vantrel
