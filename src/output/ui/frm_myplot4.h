// The polar plot screen: the vector function chosen on the polar selection
// screen drawn as vectors, envelope or both, redrawn shortly after each
// showing, and a step mode (Pause) that draws the run one position at a time.
#pragma once

#include <memory>

#include "output/polar_plot.h"
#include "output/ui/plot_screen.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class EqualAspectCanvas;
class FormTimer;
class PictureArea;
class ResultSidePanel;

class frm_MyPlot4 : public Form, public PreparedPlot, private PolarPlotScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_MyPlot4";
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };
    explicit frm_MyPlot4(AppContext& ctx);
    ~frm_MyPlot4() override;

    // The selection screen's Next: MyPolarPlotSetup before the screen is shown.
    void Prepare_Plot() override;

    QLabel *lbl_Header, *lbl_Header2, *lbl_Header3;
    ControlArray<PictureArea> pct_Plot;
    ControlArray<QLabel> pnl_Ymax, pnl_Ymin, pnl_Xmax, pnl_Xmin, pnl_LeftTitle;
    QLabel* pnl_PlotUnits;
    ControlArray<QLabel> pnl_name, pnl_vector;
    QPushButton* cmd_Step;
    QCheckBox* chk_Pause;
    QLabel *lbl_StepLabel, *lbl_StepNumber, *lbl_StepUnit;
    QCheckBox *chk_Envelope, *chk_Vectors;
    QLabel* lbl_Coord;
    ResultSidePanel* pnl_Results;
    QPushButton *cmd_Replot, *cmd_PlotPrint, *cmd_PlotDone, *cmd_Back, *cmd_Copy;
    FormTimer* Timer1;

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Timer1_Timer();
    void cmd_Replot_Click();
    void chk_Envelope_Click();
    void chk_Vectors_Click();
    void chk_Pause_Click();
    void cmd_Step_Click();
    void cmd_Copy_Click();
    void cmd_PlotPrint_Click();
    void cmd_Back_Click();
    void cmd_PlotDone_Click();

    void Build_Controls();
    void Polar_Replot();
    void Enter_Step_Mode();
    void Leave_Step_Mode();
    void Show_Step_Display(bool visible);
    void Draw_Step();

    // The screen as the polar drawing reaches it.
    Canvas& Plot_Picture() override;
    ResultPanel& Side_Panel() override;
    void Fill_Titlebox() override;
    void Set_Text(PolarText label, const std::string& text) override;
    void Show_Initial_Conditions(bool visible) override;
    bool Envelope_Ticked() const override;
    bool Vectors_Ticked() const override;

    std::unique_ptr<EqualAspectCanvas> picture_;
    PolarPlotState plot_;
    bool Paused = false;
    int Polar_Step = 0;
    // The tips of the present run and function are computed: set by a full
    // drawing in this showing, which the steps draw from.
    bool Drawn = false;
};

}  // namespace vantrel
