// What the three chart screens share: one, two or four charts in a picture
// frame, the header, the side panel, the grid, style and background options,
// Print, Copy, Back to the selection screen they came from and Next. The
// screens differ only in their chart count and in how they draw, which each
// says in Draw.
#pragma once

#include <span>
#include <vector>

#include "drawing/chart_data.h"
#include "output/chart_plots.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "screens/panels/result_side_panel.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrel {

class ChartArea;

class ChartScreen : public Form, public ResultScreen {
    Q_OBJECT

public:
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };

    ResultSidePanel& Side_Panel() override { return *pnl_Results; }

    ControlArray<ChartArea> grf_Plot;
    QFrame* pct_Frame;
    QLabel *lbl_Header, *lbl_Header2, *lbl_Header3, *lbl_Coord;
    QCheckBox *chk_HGrid, *chk_VGrid, *chk_Line, *chk_Sticks;
    ControlArray<QRadioButton> opt_Back;
    ResultSidePanel* pnl_Results;
    // The print button is cmd_PlotPrint, on the four-chart screen cmd_Print.
    QPushButton *cmd_Copy, *cmd_Replot, *cmd_Done, *cmd_PlotPrint;

protected:
    // A screen of `count` charts that reads its legends from, and goes back
    // to, the selection screen `selectionScreen`.
    ChartScreen(AppContext& ctx, const char* formName, int count, const char* selectionScreen,
                const char* printButton);

    // Writes the chosen functions into the prepared charts.
    virtual void Draw(std::span<ChartData> charts, const ChannelCaptions& captions) = 0;

    // Sets up the charts, draws them and shows them with the texts around them.
    void Redraw();

private:
    void Form_Load() override;
    void Form_Activate() override;
    void opt_Back_Click(int index);
    void cmd_Copy_Click();
    void cmd_PlotPrint_Click();
    void cmd_Replot_Click();
    void cmd_Done_Click();

    void Lay_Out_Charts(int count);
    void Apply_Background();
    GridStyleBoxes Boxes() const;
    void Fill_Side_Panel(const PlotFrame& frame);

    std::string selectionScreen_;
    std::vector<ChartData> charts_;
};

}  // namespace vantrel
