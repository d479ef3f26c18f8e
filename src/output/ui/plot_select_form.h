// What the three Cartesian plot selection screens share: functions chosen
// by preset or one by one, the coordinate system, on the two- and four-window
// screens the plot style, and Next to the plot screen of the layout. Back
// returns to the plot-type screen. Each showing starts empty.
#pragma once

#include "output/ui/selection_form.h"

class QAction;

namespace vantrel {

// How one screen differs from the others.
struct PlotSelectDesign {
    const SelectionScreen& screen;
    int plotType;              // the layout, as the plot-type screen numbers it
    int numGraphs;             // charts or plots on the screen Next opens
    const char* layoutCaption; // the frame with the layout's sketch
    const char* chartScreen;   // "Annotated": the chart plot screen
    const char* pictureScreen; // "Aligned": the picture plot screen; none on the single window
    const char* backName;      // the Back button's control name
};

class PlotSelectForm : public SelectionForm {
    Q_OBJECT

public:
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };

    ControlArray<QRadioButton> opt_Plotstyle;  // 0 Aligned, 1 Annotated (two and four windows)
    QPushButton* cmd_Cancel;                   // "< &Back", named as the screen names it
    QAction* mnu_Help;

protected:
    PlotSelectForm(AppContext& ctx, const char* formName, const PlotSelectDesign& design);

private:
    void buildControls();
    void wireEvents();

    void Form_Load() override;
    void Form_Activate() override;
    void opt_Plotstyle_Click();
    void cmd_Done_Click() override;
    void cmd_Cancel_Click();
    void mnu_Help_Click();

    PlotSelectDesign design_;
};

}  // namespace vantrel
