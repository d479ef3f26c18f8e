// How a selection screen's Next opens the plot screen it leads to. The
// selection screens know their plot screens by name only; a plot screen that
// must prepare its plot once per Next (and not on every activation, which
// also follows Help) says so by being a PreparedPlot.
#pragma once

#include <string>

namespace vantrel {

class AppContext;

class PreparedPlot {
public:
    // Called by the selection screen's Next, after it has hidden itself and
    // before the plot screen is shown.
    virtual void Prepare_Plot() = 0;

protected:
    ~PreparedPlot() = default;
};

// Prepares the named plot screen when it is a PreparedPlot, centres it and
// shows it modally.
void Open_Plot_Screen(AppContext& ctx, const std::string& formName);

}  // namespace vantrel
