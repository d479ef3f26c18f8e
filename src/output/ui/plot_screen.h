// How selection screens and plot screens meet while knowing each other by
// name only. A selection screen's Next opens its plot screen; a plot screen
// that must prepare its plot once per Next (and not on every activation,
// which also follows Help) says so by being a PreparedPlot. A plot reads its
// legends and titles from the selection screen it came from, a LabelScreen.
#pragma once

#include <string>

namespace vantrel {

class AppContext;
class SelectionModel;

class PreparedPlot {
public:
    // Called by the selection screen's Next, after it has hidden itself and
    // before the plot screen is shown.
    virtual void Prepare_Plot() = 0;

protected:
    ~PreparedPlot() = default;
};

class LabelScreen {
public:
    // The chosen functions and components (each slot's captions).
    virtual const SelectionModel& Selection() const = 0;

protected:
    ~LabelScreen() = default;
};

// The named selection screen's choices.
const SelectionModel& Selection_Of(AppContext& ctx, const std::string& selectionScreen);

// Prepares the named plot screen when it is a PreparedPlot, centres it and
// shows it modally.
void Open_Plot_Screen(AppContext& ctx, const std::string& formName);

}  // namespace vantrel
