// The chart plots: the chosen plot channels of a calculated run as chart data
// against the time, the crank angle or the harmonic number. Plot_Setup
// prepares a screen's charts, MultiPlot overlays channels 1..Num_Sets in one
// chart, Plot gives each channel a chart of its own, and SetGridstyle turns a
// screen's grid and style boxes into chart settings. The screens render the
// charts (ChartArea::Show) and the texts around them; nothing here knows a
// screen.
#pragma once

#include <array>
#include <span>
#include <string>

#include "base/ui.h"
#include "drawing/chart_data.h"
#include "drawing/color.h"
#include "model/model.h"

namespace vantrel {

class SelectionModel;

// The grid and style check boxes of a chart screen, as they start.
struct GridStyleBoxes {
    bool HGrid = false;   // chk_HGrid "Horiz"
    bool VGrid = false;   // chk_VGrid "Vertic"
    bool Line = true;     // chk_Line: the points joined by a line
    bool Sticks = false;  // chk_Sticks: a stick or fill from the axis to each point
};

// The captions naming plot channels 1..4 (index 0 is channel 1): the chosen
// function and component as a selection screen shows them, or whatever a
// screen wants in its legends ("Unbalanced", "Mag").
struct ChannelCaptions {
    std::array<std::string, 4> Function;
    std::array<std::string, 4> Component;
};

// The confirmed captions of a selection screen's slots.
ChannelCaptions Captions_Of(const SelectionModel& selection);

// What Plot_Setup gives the screen around its charts.
struct PlotFrame {
    std::string Header2;  // lbl_Header2: "Selected Linkage Parameters"
    std::string Header3;  // lbl_Header3: the Fourier subtitle, or empty
    std::string Coord;    // lbl_Coord: "Global" or "Local Rotating"
    bool InitialConditionsVisible = true;  // fra_Initial: hidden for imported motion
};

// Channel ch (1..4) holds the spectrum: its points are the harmonics
// 0..Num_Harmonics, labelled by harmonic number. Decided by the channel's
// own function, so a plot of other functions is never taken for a spectrum.
bool Is_Spectrum_Channel(const Model& m, int ch);

// The points of channel ch: Num_Harmonics + 1 for a spectrum, else N_Steps + 1.
int Channel_Points(const Model& m, int ch);

// The unit a legend or title shows for channel ch: "Deg" for an "Ang"
// component (the phase of a spectrum included), the transformed function's
// unit for any other part of a spectrum, else the unit of the function's kind.
std::string Channel_Units(const Model& m, int ch);

// The unit a legend of the single chart shows for channel ch: that of
// Channel_Units, but none for a spectrum other than its phase's "Deg" (the
// chart's header names the function transformed).
std::string Legend_Units(const Model& m, int ch);

// The x label of point i of a chart whose first channel is `spectrum` or not:
// the harmonic number ("3"); the crank angle of a crank-angle run ("10.");
// the time of any other run ("0.25").
std::string Point_Label(const Model& m, int i, bool spectrum);

// The captions of the style boxes: "Envelope" and "Lines" over a spectrum,
// "Lines" and "Fills" otherwise.
struct StyleCaptions {
    const char* Line;
    const char* Sticks;
};
StyleCaptions Style_Captions(bool spectrum);

// The x axis of a spectrum: a tick and a label on every harmonic (the chart
// thins the labels evenly where they do not fit), and half a harmonic of room
// at each end so that the bars of the first and last harmonic show.
void Set_Harmonic_Axis(ChartData& chart);

// GridStyle and GraphStyle of every chart from the boxes.
void SetGridstyle(std::span<ChartData> charts, const GridStyleBoxes& boxes);

// Prepares the charts of a screen (one for MultiPlot, two or four for Plot;
// chart g belongs to channel g + 1): grid and style, tick and label spacing,
// set and point counts, x-axis title; writes the table headers the plots
// share. Draws no data. Errors are reported under "Plot_Setup".
PlotFrame Plot_Setup(Model& m, Ui& ui, std::span<ChartData> charts, const GridStyleBoxes& boxes);

// Writes channels 1..Num_Sets into sets 1..Num_Sets of the chart, each with
// its own line pattern and the legend "function component unit"; the x axis
// follows channel 1. The caller has prepared the chart (Plot_Setup, or its
// own titles and spacing). Returns false when the drawing was abandoned
// after an error, reported under "MultiPlot" (or "Transform_XY").
bool MultiPlot(Model& m, Ui& ui, ChartData& chart, const ChannelCaptions& captions);

// Writes channel g + 1 into set 1 of chart g, titled "function  (unit)" with
// the component as its legend; other sets of the chart show nothing. Returns
// false when the drawing was abandoned after an error, reported under "Plot"
// (or "Transform_XY").
bool Plot(Model& m, Ui& ui, std::span<ChartData> charts, const ChannelCaptions& captions);

// The background options of a chart screen and what each gives.
namespace BackOption {
constexpr int White = 0;
constexpr int Blue = 1;
constexpr int Gray = 2;
}  // namespace BackOption

struct ChartBackdrop {
    int ChartColor;    // the charts' palette index
    Color FrameColor;  // the picture frame around them
};
// White: white charts framed in navy; Blue: blue charts framed in white;
// Gray: gray charts framed in black. An unknown option is taken as Blue.
ChartBackdrop Backdrop_Of(int option);

}  // namespace vantrel
