// The quit screen frm_Quit: "Do you really want to Quit?" No returns to the
// screen that asked, Yes ends the program.
#pragma once

#include <QGroupBox>
#include <QPushButton>

#include "platform/app_context.h"

namespace vantrel {

class frm_Quit : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Quit";
    explicit frm_Quit(AppContext& ctx);

private:
    void Form_Load() override;
    void Form_Activate() override;
    void cmd_NoQuit_Click();
    void cmd_YesQuit_Click();

    QFrame* SSPanel1;
    QGroupBox* SSFrame1;
    QPushButton* cmd_NoQuit;
    QPushButton* cmd_YesQuit;
};

}  // namespace vantrel
