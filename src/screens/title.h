// The title screen frm_Title, the first thing the user sees: Start leads on
// to the notice and the home screen, Abort to the quit screen.
#pragma once

#include <QPushButton>

#include "platform/app_context.h"
#include "screens/title_panel.h"

namespace vantrel {

class frm_Title : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Title";
    explicit frm_Title(AppContext& ctx);

    // "Release 9.0 Rev 2.2   11/30/08".
    static std::string VersionLine(const Model& m);

private:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void cmd_Start_Click();
    void cmd_Start_KeyPress(int& keyAscii);
    void cmd_Abort_Click();

    TitlePanel panel_;
    QPushButton* cmd_Start;
    QPushButton* cmd_Abort;
};

}  // namespace vantrel
