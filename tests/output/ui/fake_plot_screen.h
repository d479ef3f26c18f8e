// A plot screen standing in for the real one at the end of the plot road: it
// records what the plot would read when it is shown, and its Back and Next
// do what a plot screen's do.
#pragma once

#include <QPushButton>
#include <array>
#include <cmath>
#include <string>

#include "output/channel_value.h"
#include "output/selection_model.h"
#include "output/ui/plot_screen.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/form.h"
#include "platform/screen_services.h"

namespace vantrel::test {

// What the plot reads from the model and from its selection screen.
struct PlotInput {
    int Num_Sets = 0, Num_Graphs = 0, Local_Coords = 0, Plot_Style = 0, Plot_Type = 0;
    std::array<float, 5> channelAt5{};  // each channel's value at position 5
    std::array<std::string, 5> function, component;  // the slots' captions
};

class FakePlotScreen : public Form {
public:
    FakePlotScreen(AppContext& ctx, const char* name, std::string selectionScreen)
        : Form(ctx, name), selectionScreen_(std::move(selectionScreen)) {
        cmd_Back = new QPushButton("< &Back", Client());
        cmd_Back->setObjectName("cmd_Back");
        cmd_Next = new QPushButton("&Next >", Client());
        cmd_Next->setObjectName("cmd_Next");
        cmd_Next->move(120, 0);
        On(cmd_Back).Click([this] {
            Hide();
            Show_Centred(this->ctx, this->ctx.forms.get(selectionScreen_), ShowMode::Modal);
        });
        On(cmd_Next).Click([this] { Hide(); });
    }

    QPushButton *cmd_Back, *cmd_Next;
    int activations = 0;
    PlotInput seen;

private:
    void Form_Activate() override {
        ++activations;
        seen = {m.Num_Sets, m.Num_Graphs, m.Local_Coords, m.Plot_Style, m.Plot_Type, {}, {}, {}};
        const SelectionModel& selection = Selection_Of(ctx, selectionScreen_);
        for (int ch = 1; ch <= 4; ++ch) seen.channelAt5[ch] = Channel_Value(m, 5, ch).value_or(std::nanf(""));
        for (int N = 1; N <= selection.slotCount(); ++N) {
            seen.function[N] = selection.slot(N).functionCaption;
            seen.component[N] = selection.slot(N).componentCaption;
        }
    }

    std::string selectionScreen_;
};

// A picture plot, which prepares its plot once per Next.
class FakePreparedPlotScreen : public FakePlotScreen, public PreparedPlot {
public:
    using FakePlotScreen::FakePlotScreen;
    int prepared = 0;
    void Prepare_Plot() override { ++prepared; }
};

}  // namespace vantrel::test
