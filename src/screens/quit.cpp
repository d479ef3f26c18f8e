// The quit screen's events.
#include "screens/quit.h"

#include "platform/control_events.h"
#include "platform/frame_box.h"
#include "platform/placed_controls.h"
#include "platform/twips.h"
#include "platform/run_state.h"
#include "platform/screen_services.h"

namespace vantrel {

// The question frame sits inside the screen panel, and both buttons sit inside the frame at the
// same height, with No on the left and Yes on the right.
frm_Quit::frm_Quit(AppContext& ctx) : Form(ctx, FormName) {
    SSPanel1 = ScreenPanel(Client(), "SSPanel1");
    SSFrame1 = new FrameBox("Do you really want to Quit?", SSPanel1);
    SSFrame1->setObjectName("SSFrame1");
    // The frame's own font is copied and only its size is changed, so the family and style stay as
    // the frame had them.
    QFont large = SSFrame1->font();
    large.setPointSize(14);
    SSFrame1->setFont(large);
    PlaceTwips(SSFrame1, 3165, 2800, 5400, 2400);
    cmd_NoQuit = new QPushButton("< &No", SSFrame1);
    cmd_NoQuit->setObjectName("cmd_NoQuit");
    PlaceTwips(cmd_NoQuit, 600, 1200, 1800, 495);
    cmd_YesQuit = new QPushButton("&Yes >", SSFrame1);
    cmd_YesQuit->setObjectName("cmd_YesQuit");
    PlaceTwips(cmd_YesQuit, 3000, 1200, 1800, 495);

    On(cmd_NoQuit).Click([this] { cmd_NoQuit_Click(); });
    On(cmd_YesQuit).Click([this] { cmd_YesQuit_Click(); });
}

void frm_Quit::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_Quit::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    // Focus starts on No each time the screen is activated, so keyboard use begins on the choice
    // that keeps the program running.
    cmd_NoQuit->setFocus();
}

// Hiding rather than ending the program returns control to whichever screen showed this one.
void frm_Quit::cmd_NoQuit_Click() { Hide(); }

void frm_Quit::cmd_YesQuit_Click() { Terminate(ctx); }

}  // namespace vantrel
