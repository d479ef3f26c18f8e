// The polar plot selection: one vector function (velocity, acceleration,
// position or force) in the global or, where the function has one, the
// link's rotating frame; Next goes on to the polar plot.
#pragma once

#include "output/ui/selection_form.h"

class QAction;

namespace vantrel {

class frm_PlotSelect4 : public SelectionForm {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PlotSelect4";
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };
    explicit frm_PlotSelect4(AppContext& ctx);

    QPushButton* cmd_CancelPlotData;
    QAction* mnu_Help;

private:
    void buildControls();
    void wireEvents();

    void Form_Load() override;
    void Form_Activate() override;
    void cmd_Done_Click() override;
    void cmd_CancelPlotData_Click();
    void mnu_Help_Click();
};

}  // namespace vantrel
