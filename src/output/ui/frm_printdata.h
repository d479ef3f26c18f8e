// The output screen: a screen table in its grid, the table's header lines and
// the side panel of the linkage the table belongs to. It is modeless; once
// the results it shows are withdrawn, new ones coming or not, it shows no
// numbers.
#pragma once

#include "output/table_grid.h"
#include "platform/form.h"
#include "screens/panels/result_side_panel.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vantrel {

class frm_PrintData : public Form, public ResultScreen {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_PrintData";
    struct DesignSize {
        static constexpr int Height = 8950, Width = 11850;
    };
    explicit frm_PrintData(AppContext& ctx);

    // Multiprint: the table replaces the whole grid, and the screen shows it.
    void Show_Table(const ResultTable& table);
    ResultSidePanel& Side_Panel() override { return *pnl_Results; }

    QLabel *lbl_Header, *lbl_Header2, *lbl_Header3;
    QTableWidget* grd_Data;
    ResultSidePanel* pnl_Results;
    QPushButton *cmd_Reprint, *cmd_Done, *cmd_PrintForm, *cmd_Copy;

private:
    void Form_Load() override;
    void Form_Activate() override;
    void cmd_Reprint_Click();
    void cmd_Done_Click();
    void cmd_PrintForm_Click();
    void cmd_Copy_Click();
    void Results_Discarded();

    void Render_Grid();

    ResultTable shown_;
    TableGrid grid_;
};

}  // namespace vantrel
