// What the drawing routines reach on the screen they draw on: the input
// screen and the animation screen both carry a picture area, an Autoscale
// box, a step bar and a step display.
#pragma once

#include "drawing/canvas.h"

namespace vantrel {

class DrawingScreen {
public:
    virtual ~DrawingScreen() = default;

    virtual Canvas& Picture1() = 0;
    virtual bool Autoscale_Checked() const = 0;
    // Setting the step bar's value raises its change event, as a user's move does.
    virtual void Set_Step_Bar_Max(int max) = 0;
    virtual void Set_Step_Bar_Value(int value) = 0;
    virtual void Hide_Step_Display() = 0;
};

}  // namespace vantrel
