// The drawing module of the calculated linkage: the drawing frame and its
// scale, the linkage figure, the coupler curve and lines, the mass markers and
// single stepping. One object serves the input and the animation screens, so
// a frame computed on one is the frame the other reuses.
#pragma once

#include <cstdint>
#include <string>

#include "drawing/canvas.h"
#include "animation/drawing_screen.h"

namespace vantrel {

struct Model;
class Ui;
class Hooks;

// A point of the drawing frame (the ground-link frame turned by Theta1_Deg).
struct DrawPoint {
    float x = 0, y = 0;
};

// Brings settings that may come from a model file into their working range:
// Anim_Delay into 0..32767 and a Zoom that is not a positive finite number to 1.
void Clamp_Display_Settings(Model& m);

class Animation {
public:
    Animation(Model& m, Ui& ui, Hooks& hooks);

    Model& model() { return m_; }
    Ui& ui() { return ui_; }

    // Drawing frame and scaling.
    void Animate_Setup(DrawingScreen& screen);
    void Autoscale();
    void Axes(DrawingScreen& screen);

    // Linkage figure at position i, the fixed pivots, and the centrode marks.
    void Drawsub(int i, DrawingScreen& screen);
    void Drawpivots(DrawingScreen& screen);
    void PlotCentrodeCircles(int i, DrawingScreen& screen);

    // The path of the coupler point over the run, with the coupler lines: put
    // back from the picture's still drawing when that shows them, drawn into
    // it otherwise.
    void DrawCouplerCurve(DrawingScreen& screen);
    // The same while nothing it is drawn from can change (within a run): the
    // curve last drawn or put back is put back without looking at the run again.
    void PutBackCouplerCurve(DrawingScreen& screen);

    // Single stepping, shared by the input and the animation screens.
    void Step(DrawingScreen& screen, int& index);
    void DrawLinkage(DrawingScreen& screen, int& index);
    void Step_Setup(DrawingScreen& screen, bool& Stepping);
    void Step_Reset(DrawingScreen& screen);

    // The position a drag measures against: the one drawn last, kept within
    // the calculated range.
    int Drag_Position() const;

    // The position itself, or "Subscript out of range" for one the result arrays do not hold.
    static int Check_Position(int i);

    // Picture coordinates of a drawing-frame y.
    float Picture_Y(float y) const { return Y_Flip - y; }
    // A point of the ground-link frame turned into the drawing frame.
    DrawPoint To_Drawing(float x, float y) const;

    // Frame and markers (written by Animate_Setup and Autoscale).
    float Extent_Max = 0, Extent_Min = 0;
    float Y_Flip = 0;
    float Centrode_R = 0, Joint_R = 0, Coupler_Pt_R = 0, Pivot_R = 0, Cplr_Line_Len = 0;
    int Step_First = 0, Step_By = 1, Step_Last = 0;

    // Colours of the figure and of the animation passes.
    Color Cur_Color = 0, Draw_Color = 0, Erase_Color = 0, Color_Step = 0;
    Color Trace_Color = 0, Pivot_Color = 0, Trace_Joint_Color = 0;

    // The figure last drawn by Drawsub; the mass markers read it.
    DrawPoint Draw_A, Draw_B, Draw_O4, Draw_P, Draw_Arm;
    // First drawable coupler point (ground-link frame) and the point in hand.
    float Curve_Px = 0, Curve_Py = 0;
    float Curve_Local_X = 0, Curve_Local_Y = 0;

    // The position drawn last at rest or by the animation; -1 before any.
    int Shown_Index = -1;

private:
    std::uint64_t Coupler_Curve_Tag() const;
    // False when an error cut the curve short.
    bool Draw_Coupler_Curve(Canvas& pic);
    void Draw_Coupler_Lines(Canvas& pic);
    void Draw_CG_Points(int i, Canvas& pic);
    void Draw_Balance_Masses(int i, Canvas& pic);
    void Put_Step_Caption(int& index);

    Model& m_;
    Ui& ui_;
    Hooks& hooks_;
    std::uint64_t curveTag_ = 0;  // of the coupler curve last drawn or put back
};

}  // namespace vantrel
