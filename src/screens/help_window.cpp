// The help window's sizes and the help command.
#include "screens/help_window.h"

#include <QMenuBar>
#include <cmath>

#include "base/error_report.h"
#include "platform/control_events.h"
#include "platform/keyboard_habits.h"
#include "platform/menus.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/screen_services.h"

// The help pages are compiled into the help library.
static void LoadHelpPages() { Q_INIT_RESOURCE(help); }

namespace vantrel {

namespace {
constexpr int BrowserLeft = 60;
constexpr int BrowserTop = 60;
}  // namespace

frm_Help::frm_Help(AppContext& ctx) : Form(ctx, FormName) {
    LoadHelpPages();
    WebBrowser1 = new QTextBrowser(Client());
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setOpenExternalLinks(true);
    mnu_Resize = AddMenu(menuBar(), "Resize Form", "mnu_Resize");
    mnu_Full = AddItem(mnu_Resize, "Enlarge", "mnu_Full");
    mnu_Shrink = AddItem(mnu_Resize, "Shrink", "mnu_Shrink");
    mnu_Close = AddItem(menuBar(), "Close Form", "mnu_Close");

    On(mnu_Full).Click([this] { mnu_Full_Click(); });
    On(mnu_Shrink).Click([this] { mnu_Shrink_Click(); });
    On(mnu_Close).Click([this] { mnu_Close_Click(); });
    SetEscapeAction(*this, [this] { mnu_Close_Click(); });
}

void frm_Help::SetBrowserSize(int height, int width) { PlaceTwips(WebBrowser1, BrowserLeft, BrowserTop, width, height); }

// Created with a client area of 11895 by 9210 twips.
void frm_Help::Form_Load() {
    SetWidth(11895 + 120);
    SetHeight(9210 + 675);
    SetDesignSize(11895 + 120, 9210 + 675);
    SetBrowserSize(9105, 11805);
}

void frm_Help::Form_Activate() { setWindowTitle(ToQt("Help for " + m.Program_Title + "Help Screen")); }

// The close box unloads the window: the next help command brings it back at
// its first size.
bool frm_Help::Form_QueryUnload() {
    Hide();
    return false;
}

void frm_Help::mnu_Close_Click() { Hide(); }

void frm_Help::mnu_Full_Click() {
    const float H = ctx.screen.Display_Height;
    const float W = ctx.screen.Display_Width;
    const int windowHeight = static_cast<int>(std::lround(H * 0.97f * 0.97f));
    const int windowWidth = static_cast<int>(std::lround(W * 0.97f));
    SetHeight(windowHeight);
    SetWidth(windowWidth);
    // The menu's sizes are the design from here on: the browser keeps its
    // proportion when the user resizes the window.
    SetDesignSize(windowWidth, windowHeight);
    SetBrowserSize(static_cast<int>(std::lround(0.873f * windowHeight * 0.97f)),
                   static_cast<int>(std::lround(0.873f * windowWidth * H / W)));
    Centerform(ctx, *this);
}

void frm_Help::mnu_Shrink_Click() {
    SetHeight(9900);
    SetWidth(12015);
    SetDesignSize(12015, 9900);
    SetBrowserSize(8030, 8335);
    Centerform(ctx, *this);
}

namespace {
void ShowHelpOver(AppContext& ctx, Form* owner, const char* page, const char* label) {
    try {
        auto& help = ctx.form<frm_Help>();
        help.Hide();
        help.SetOwner(owner);
        help.WebBrowser1->setSource(QUrl(QStringLiteral("qrc:/help/") + QString::fromUtf8(page)));
        if (owner) owner->ShowAgain();
        Show_Centred(ctx, help, ShowMode::Modeless);
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, label);
    }
}
}  // namespace

void Show_Help(AppContext& ctx, const char* page, const char* label) { ShowHelpOver(ctx, nullptr, page, label); }

void Show_Help(AppContext& ctx, Form& screen, const char* page, const char* label) {
    ShowHelpOver(ctx, &screen, page, label);
}

}  // namespace vantrel
