// The notice screen's events and texts.
#include "screens/disclaimer.h"

#include "platform/control_events.h"
#include "platform/frame_box.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"
#include "platform/screen_services.h"
#include "screens/home_screen.h"

namespace vantrel {

// Builds the notice screen: a panel with a large centred title, a framed no-warranty text and a
// Next button, all placed in twips. Every control, the client area included, gets the same tooltip
// and click handler, so a click anywhere acts as Next. Activation sizes the screen, fills the
// texts through Notice and focuses Next. Next hides the screen, and only while Startup_Flag is set
// does it centre and show the home screen; closing the window takes the same path.
frm_Disclaimer::frm_Disclaimer(AppContext& ctx) : Form(ctx, FormName) {
    SSPanel1 = ScreenPanel(Client(), "SSPanel1");

    auto* description = new QLabel(SSPanel1);
    description->setObjectName("Label1");
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    QFont large = description->font();
    large.setPointSize(16);
    large.setBold(true);
    description->setFont(large);
    PlaceTwips(description, 600, 600, 10530, 900);
    // The title is entry 0 of the Label1 control array, which is where Notice writes it.
    Label1.add(0, description);

    SSFrame3 = new FrameBox("Disclaimer", SSPanel1);
    SSFrame3->setObjectName("SSFrame3");
    PlaceTwips(SSFrame3, 1200, 1900, 9330, 4500);
    lbl_Disclaimer = new QLabel(SSFrame3);
    lbl_Disclaimer->setObjectName("lbl_Disclaimer");
    lbl_Disclaimer->setWordWrap(true);
    lbl_Disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont text = lbl_Disclaimer->font();
    text.setPointSize(12);
    lbl_Disclaimer->setFont(text);
    PlaceTwips(lbl_Disclaimer, 300, 450, 8730, 3800);

    cmd_Done = new QPushButton("&Next >", SSPanel1);
    cmd_Done->setObjectName("cmd_Done");
    PlaceTwips(cmd_Done, 4965, 7000, 1800, 495);

    // Every control is wired here, not only the button, so no part of the window ignores a click.
    for (QWidget* control : {static_cast<QWidget*>(Client()), static_cast<QWidget*>(SSPanel1),
                             static_cast<QWidget*>(description), static_cast<QWidget*>(SSFrame3),
                             static_cast<QWidget*>(lbl_Disclaimer), static_cast<QWidget*>(cmd_Done)}) {
        control->setToolTip("Click here to close window");
        On(control).Click([this] { cmd_Done_Click(); });
    }
}

void frm_Disclaimer::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_Disclaimer::Form_Activate() {
    // The design size is applied only when Fit_Short_Display returns false.
    if (!Fit_Short_Display(ctx, *this)) Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    // The texts are set again on each activation, so they are filled each time the screen is
    // shown.
    Notice(ctx);
    cmd_Done->setFocus();
}

// At start-up the close box would leave no window at all: it goes on to the
// home screen as Next does.
bool frm_Disclaimer::Form_QueryUnload() {
    cmd_Done_Click();
    return true;
}

void frm_Disclaimer::cmd_Done_Click() {
    Hide();
    // Once start-up is over, Next only hides the screen and opens nothing else.
    if (!m.Startup_Flag) return;
    auto& home = ctx.form<frm_HomeScreen>();
    Centerform(ctx, home);
    home.Show();
}

void Notice(AppContext& ctx) {
    auto& notice = ctx.form<frm_Disclaimer>();
    notice.Label1[0]->setText("A Program for the Design and Analysis of Vantrel Linkages.");
    notice.lbl_Disclaimer->setText(
        "Every effort has been made to ensure the accuracy of the algorithms used in this program.  "
        "Users are responsible for the quality of the designs they create with it, and should check "
        "every design before it is built.  "
        "The program is provided as it is, without warranty of any kind, express or implied.  "
        "No liability is accepted for incidental or consequential damages arising from the furnishing, "
        "performance, use or misuse of this software.  "
        "Using the program means accepting these terms.");
}

}  // namespace vantrel
