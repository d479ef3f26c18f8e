// The plot-type screen, first of the plot road: one of four layouts (one,
// two or four charts, or a polar plot) chosen by its option or its sketch,
// and Next opens that layout's selection screen. The choice stays for the
// whole run.
#pragma once

#include "platform/control_array.h"
#include "platform/form.h"

class QAction;
class QPushButton;
class QRadioButton;

namespace vantrel {

class PictureArea;

class frm_PlotType : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PlotType";
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };
    explicit frm_PlotType(AppContext& ctx);

    ControlArray<QRadioButton> opt_PickPlot;  // 0..3: layouts 1..4
    ControlArray<PictureArea> Picture;        // 1..8, the sketches
    QPushButton *cmd_CancelPickPlot, *cmd_PickPlotDone;
    QAction* mnu_Help;

private:
    void buildControls();
    void wireEvents();

    void Form_Load() override;
    void Form_Activate() override;
    void opt_PickPlot_Click();
    void opt_PickPlot_DblClick();
    void Picture_Click(int layout);
    void Picture_DblClick(int layout);
    void cmd_PickPlotDone_Click();
    void cmd_CancelPickPlot_Click();
    void mnu_Help_Click();
};

}  // namespace vantrel
