// The notice screen frm_Disclaimer: what the program is, and the
// no-warranty notice. At start-up its Next leads to the home screen; opened
// later from the About menu it only closes.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/app_context.h"
#include "platform/control_array.h"

namespace vantrel {

class frm_Disclaimer : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Disclaimer";
    explicit frm_Disclaimer(AppContext& ctx);

    QFrame* SSPanel1;
    ControlArray<QLabel> Label1;
    QGroupBox* SSFrame3;
    QLabel* lbl_Disclaimer;
    QPushButton* cmd_Done;

private:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void cmd_Done_Click();
};

// Fills the notice screen's texts.
void Notice(AppContext& ctx);

}  // namespace vantrel
