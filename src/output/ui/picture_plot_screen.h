// The twin screens of the "Aligned" plots: two or four pictures one above
// the other, each with its titles, scale labels and extremes, beside the
// linkage's side panel. The selection screen's Next sets the screen up; the
// plots are drawn a moment after each activation, once the screen is
// painted, and again on Replot.
#pragma once

#include "output/picture_plot.h"
#include "output/ui/plot_screen.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class FormTimer;
class PictureArea;
class ResultSidePanel;

// What sets the twin screens apart.
struct PicturePlotDesign {
    const char* formName;
    int plotCount;              // 2 or 4
    const char* labelScreen;    // the selection screen it came from
    const char* printLabel;     // error labels of Print and Back
    const char* backLabel;
};

class PicturePlotScreen : public Form, public PreparedPlot {
    Q_OBJECT

public:
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };

    // MyPlotSetup: the header, the x-axis titles, the side panel and the
    // coordinate system of the run about to be plotted.
    void Prepare_Plot() override;

    QLabel* lbl_Header;
    ResultSidePanel* pnl_Results;
    QGroupBox* fra_Coord;
    QLabel* lbl_Coord;
    // Indexed by plot, 0 .. count - 1.
    ControlArray<PictureArea> pct_Plot;
    ControlArray<QLabel> pnl_LeftTitle, pnl_Comp, pnl_PlotUnits, pnl_BottomTitle;
    ControlArray<QLabel> pnl_Xmin, pnl_X1, pnl_X2, pnl_X3, pnl_Xmax, pnl_Ymax, pnl_Ymin;
    ControlArray<QLabel> lbl_Max, lbl_Min, lbl_Peak;
    QPushButton *cmd_Replot, *cmd_Back, *cmd_PlotDone, *cmd_PlotPrint, *cmd_Copy;
    FormTimer* Timer1;

protected:
    PicturePlotScreen(AppContext& ctx, const PicturePlotDesign& design);

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Timer1_Timer();
    void cmd_Replot_Click();
    void cmd_Back_Click();
    void cmd_PlotDone_Click();
    void cmd_PlotPrint_Click();
    void cmd_Copy_Click();

    void Lay_Out();
    void Lay_Out_Plot(int k, int top, int height);
    void Show_Texts(int k, const PicturePlotTexts& texts);

    const PicturePlotDesign design_;
};

}  // namespace vantrel
