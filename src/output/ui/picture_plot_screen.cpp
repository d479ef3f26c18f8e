// The events of the picture plot screens.
#include "output/ui/picture_plot_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "output/plot_labels.h"
#include "output/selection_model.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/form_timer.h"
#include "platform/handler_guard.h"
#include "platform/picture_area.h"
#include "platform/picture_canvas.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "screens/panels/result_side_panel.h"

namespace vantrel {

PicturePlotScreen::PicturePlotScreen(AppContext& ctx, const PicturePlotDesign& design)
    : Form(ctx, design.formName), design_(design) {
    // The controls exist only after Lay_Out, so it runs before the header is followed and the
    // events are wired.
    Lay_Out();
    Follow_Header(ctx, *lbl_Header);
    On(cmd_Replot).Click([this] { cmd_Replot_Click(); });
    On(cmd_Back).Click([this] { cmd_Back_Click(); });
    On(cmd_PlotDone).Click([this] { cmd_PlotDone_Click(); });
    On(cmd_PlotPrint).Click([this] { cmd_PlotPrint_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    // Each tick runs under RunGuarded, labelled with the form's name.
    connect(Timer1, &QTimer::timeout, this, [this] {
        RunGuarded(this->ctx.ui, Name() + ".Timer1_Timer", [this] { Timer1_Timer(); });
    });
}

void PicturePlotScreen::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void PicturePlotScreen::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    // Restarting the timer on every activation makes each showing redraw the plots.
    Start_Timer(ctx, *Timer1, 0);
    Titlebox(ctx, *lbl_Header);
    cmd_PlotPrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
    RestoreMousePointer();
}

void PicturePlotScreen::Prepare_Plot() {
    RunGuarded(ctx.ui, "MyPlotSetup", [this] {
        Titlebox(ctx, *lbl_Header);
        // Every plot gets the same bottom title.
        for (int k = 0; k < design_.plotCount; ++k) pnl_BottomTitle[k]->setText(Picture_Plot_Bottom_Title);
        Update_AngleSteps(m, *pnl_Results);
        pnl_Results->findChild<QGroupBox*>("fra_Initial")->setVisible(true);
        lbl_Coord->setText(ToQt(Coordinate_Label(m.Local_Coords)));
    });
}

// The drawing waits for the first tick after activation, so the screen is
// painted before the plots are computed.
void PicturePlotScreen::Timer1_Timer() {
    // Ticks before Replot_Delay seconds have passed do nothing; the timer stops before drawing, so
    // one activation draws once.
    if (Timer1->SecondsSinceTag() < ctx.screen.Replot_Delay) return;
    Timer1->stop();
    cmd_Replot_Click();
}

void PicturePlotScreen::cmd_Replot_Click() {
    // The captions come from the selection screen named in the design, which the Back button also
    // returns to.
    const SelectionModel& selection = Selection_Of(ctx, design_.labelScreen);
    std::vector<PictureCanvas> canvases;
    std::vector<Canvas*> pictures;
    std::vector<PlotCaption> captions;
    // The reserve is needed: pictures holds pointers into canvases, and without it a growing
    // vector could move the earlier canvases and leave those pointers dangling.
    canvases.reserve(design_.plotCount);
    for (int k = 0; k < design_.plotCount; ++k) {
        canvases.emplace_back(*pct_Plot[k]);
        pictures.push_back(&canvases.back());
        // Slots are numbered from 1, so plot 0 shows slot 1.
        const SlotState& slot = selection.slot(k + 1);
        captions.push_back({slot.functionCaption, slot.componentCaption});
    }
    const std::vector<PicturePlotTexts> texts = MyPlot(m, ctx.ui, pictures, captions);
    // Only as many plots as there are returned texts get their labels refreshed.
    for (int k = 0; k < static_cast<int>(texts.size()); ++k) Show_Texts(k, texts[k]);
}

void PicturePlotScreen::cmd_Back_Click() {
    RunGuarded(ctx.ui, design_.backLabel, [this] {
        Hide();
        Show_Centred(ctx, ctx.forms.get(design_.labelScreen), ShowMode::Modal);
    });
}

// Done only hides this screen.
void PicturePlotScreen::cmd_PlotDone_Click() { Hide(); }

void PicturePlotScreen::cmd_PlotPrint_Click() {
    RunGuarded(ctx.ui, design_.printLabel, [this] {
        // Printing goes ahead only when the user answers Yes to the warning.
        if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, design_.printLabel);
    });
}

void PicturePlotScreen::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

void PicturePlotScreen::Show_Texts(int k, const PicturePlotTexts& texts) {
    pnl_LeftTitle[k]->setText(ToQt(texts.leftTitle));
    pnl_Comp[k]->setText(ToQt(texts.component));
    pnl_PlotUnits[k]->setText(ToQt(texts.units));
    // The five x-axis labels, from Xmin to Xmax, take texts.x[0] to texts.x[4] in one loop.
    ControlArray<QLabel>* x[] = {&pnl_Xmin, &pnl_X1, &pnl_X2, &pnl_X3, &pnl_Xmax};
    for (int j = 0; j < 5; ++j) (*x[j])[k]->setText(ToQt(texts.x[j]));
    pnl_Ymax[k]->setText(ToQt(texts.yMax));
    pnl_Ymin[k]->setText(ToQt(texts.yMin));
    lbl_Max[k]->setText(ToQt(texts.max));
    lbl_Min[k]->setText(ToQt(texts.min));
    lbl_Peak[k]->setText(ToQt(texts.peak));
}

}  // namespace vantrel
