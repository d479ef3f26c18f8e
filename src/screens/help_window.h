// The help window frm_Help: our help pages in a text browser, shown centred
// in front of the screen that asked, with its Resize and Close Form menus;
// Escape closes it as Close Form does.
#pragma once

#include <QTextBrowser>

#include "platform/app_context.h"

namespace vantrel {

class frm_Help : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Help";
    explicit frm_Help(AppContext& ctx);

    QTextBrowser* WebBrowser1;
    QMenu* mnu_Resize;
    QAction *mnu_Full, *mnu_Shrink, *mnu_Close;

private:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void mnu_Full_Click();
    void mnu_Shrink_Click();
    void mnu_Close_Click();
    void SetBrowserSize(int height, int width);
};

// The help command of the home screen: the help window, hidden first, turns
// to `page` (a file of the help pages, "units.html") and is shown centred,
// modeless. Errors are reported under `label`.
void Show_Help(AppContext& ctx, const char* page, const char* label);
// The help command of any other screen: the same, with `screen` activated
// anew and the help window in front of it, usable while `screen` stays modal;
// closing it returns to `screen`.
void Show_Help(AppContext& ctx, Form& screen, const char* page, const char* label);

}  // namespace vantrel
