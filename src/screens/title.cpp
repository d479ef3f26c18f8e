// The title screen's events: sizing, the version line, Start and Abort.
#include "screens/title.h"

#include "platform/control_events.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "platform/screen_services.h"
#include "screens/disclaimer.h"
#include "screens/home_screen.h"
#include "screens/quit.h"

namespace vantrel {

// panel_ is built in the initialiser list, before the body runs, so the buttons can be parented to
// its pnl_Title. Start and Abort share one row at y 7000.
frm_Title::frm_Title(AppContext& ctx) : Form(ctx, FormName), panel_(BuildTitlePanel(Client())) {
    cmd_Start = new QPushButton("&Start >", panel_.pnl_Title);
    cmd_Start->setObjectName("cmd_Start");
    PlaceTwips(cmd_Start, 6600, 7000, 1800, 495);
    cmd_Abort = new QPushButton("< &Abort", panel_.pnl_Title);
    cmd_Abort->setObjectName("cmd_Abort");
    PlaceTwips(cmd_Abort, 3330, 7000, 1800, 495);
    setTabOrder(cmd_Start, cmd_Abort);

    On(cmd_Start).Click([this] { cmd_Start_Click(); }).KeyPress([this](int& key) { cmd_Start_KeyPress(key); });
    On(cmd_Abort).Click([this] { cmd_Abort_Click(); });
}

// With Version "1.0", Revision "3" and Release_Date text D, this gives "Release 1.0 Rev 3   D",
// with three spaces before D.
std::string frm_Title::VersionLine(const Model& m) {
    return "Release " + m.Version + " Rev " + m.Revision + "   " + m.Release_Date;
}

void frm_Title::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

// When Fit_Short_Display returns false, the screen is reset to its design size. The version line
// is rewritten from the model on every activation.
void frm_Title::Form_Activate() {
    if (!Fit_Short_Display(ctx, *this)) Reset_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    panel_.lbl_Version->setText(ToQt(VersionLine(m)));
    panel_.pnl_Title->update();
    cmd_Start->setFocus();
}

// Closing the title screen leaves no window to go on from: it asks to quit,
// as Abort does.
bool frm_Title::Form_QueryUnload() {
    cmd_Abort_Click();
    return true;
}

// The title is hidden before the disclaimer is shown modally, so it does not stay visible behind
// that notice.
void frm_Title::cmd_Start_Click() {
    ctx.form<frm_HomeScreen>();
    Centerform(ctx, ctx.form<frm_Disclaimer>());
    Hide();
    ctx.form<frm_Disclaimer>().Show(ShowMode::Modal);
}

// Only key code 13 (Enter) acts here. Zeroing it consumes the key before the click is run.
void frm_Title::cmd_Start_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    cmd_Start_Click();
}

void frm_Title::cmd_Abort_Click() { Show_Centred(ctx, ctx.form<frm_Quit>(), ShowMode::Modal); }

}  // namespace vantrel
