// The about box frm_About: product name and version; any click closes it,
// and so do Escape, Enter and Space.
#pragma once

#include "platform/app_context.h"
#include "screens/title_panel.h"

namespace vantrel {

class frm_About : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_About";
    explicit frm_About(AppContext& ctx);

    // "Release 9.0 - Rev 2.2   11/30/08".
    static std::string VersionLine(const Model& m);

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Any_Click();
    void Form_KeyPress(int& key);

    TitlePanel panel_;
};

}  // namespace vantrel
