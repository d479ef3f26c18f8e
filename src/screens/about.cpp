// The about box's events.
#include "screens/about.h"

#include "platform/control_events.h"
#include "platform/keyboard_habits.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"

namespace vantrel {

// The client area, the title panel and its three labels each get the tooltip and a click that
// hides the box, so a click on anything shown closes it.
frm_About::frm_About(AppContext& ctx) : Form(ctx, FormName), panel_(BuildTitlePanel(Client())) {
    for (QWidget* control : {static_cast<QWidget*>(Client()), static_cast<QWidget*>(panel_.pnl_Title),
                             static_cast<QWidget*>(panel_.Label1), static_cast<QWidget*>(panel_.lblHeader),
                             static_cast<QWidget*>(panel_.lbl_Version)}) {
        control->setToolTip("Click here to close window");
        On(control).Click([this] { Any_Click(); });
    }
    SetEscapeAction(*this, [this] { Any_Click(); });
    On(this).KeyPress([this](int& key) { Form_KeyPress(key); });
}

std::string frm_About::VersionLine(const Model& m) {
    return "Release " + m.Version + " -" + " Rev " + m.Revision + "   " + m.Release_Date;
}

void frm_About::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
    // The version line comes from the model at load, after the design size is set.
    panel_.lbl_Version->setText(ToQt(VersionLine(m)));
}

void frm_About::Form_Activate() { Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width); }

void frm_About::Any_Click() { Hide(); }

// Enter and Space, the keys pressed on a box without a button, close it as
// a click does.
void frm_About::Form_KeyPress(int& key) {
    // 13 is the Enter key's code; any other key passes on unchanged, while these two are zeroed
    // through the reference before the box hides.
    if (key != 13 && key != ' ') return;
    key = 0;
    Any_Click();
}

}  // namespace vantrel
