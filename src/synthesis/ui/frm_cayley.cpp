// The cognate screen's events: activation shows the loaded cognate and draws
// the diagram; an option loads another cognate into the model; the Zoom menu
// redraws the diagram at another scale.
#include "synthesis/ui/frm_cayley.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/number_text.h"
#include "kinematics/grashof.h"
#include "kinematics/model_change.h"
#include "model/units.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/number_box.h"
#include "platform/picture_area.h"
#include "platform/picture_canvas.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "screens/commands/cognate_commands.h"
#include "screens/help_window.h"
#include "synthesis/cayley_drawing.h"

namespace vantrel {

namespace {

constexpr float ZoomStep = 1.1f;

}  // namespace

frm_Cayley::frm_Cayley(AppContext& ctx) : Form(ctx, FormName) {
    Build_Controls();
    canvas_ = std::make_unique<EqualAspectCanvas>(*Picture1);
    Wire_Events();
}

frm_Cayley::~frm_Cayley() = default;

void frm_Cayley::Wire_Events() {
    for (auto [k, option] : opt_Cognate) On(option).Click([this, k = k] { opt_Cognate_Click(k); }).Taken();
    On(cmd_Redraw).Click([this] { cmd_Redraw_Click(); });
    On(cmd_Print).Click([this] { cmd_Print_Click(); });
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(cmd_Back).Click([this] { cmd_Back_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(mnu_Plus).Click([this] { mnu_Plus_Click(); });
    On(mnu_Normal).Click([this] { mnu_Normal_Click(); });
    On(mnu_Minus).Click([this] { mnu_Minus_Click(); });
    On(mnu_Redraw).Click([this] { mnu_Redraw_Click(); });
    On(mnu_Help).Click([this] { mnu_Help_Click(); });

    // The Grashof test writes the class of whatever linkage it classifies here.
    ctx.answers.GrashofClass.Register(this, [this](const std::string& text) { Pnl_Grashof->setText(ToQt(text)); });
}

void frm_Cayley::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_Cayley::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    Tick_Current_Cognate();
    Grashof(m, ctx.hooks());
    Fill_Link_Table();
    DrawCayley();
}

// The option of the cognate loaded in the model; ticking it loads nothing.
void frm_Cayley::Tick_Current_Cognate() {
    QRadioButton* option = opt_Cognate[m.Current_Cognate - 1];
    Activating = true;
    option->setChecked(true);
    Activating = false;
}

// The lengths as the Link array holds them, in the unit system's length unit.
void frm_Cayley::Fill_Link_Table() {
    const float scale = Length_Scale(m.Units);
    const int linkOfRow[] = {1, 2, 3, 4, 0};
    for (int k = 0; k <= 4; ++k) {
        Put_Number_Text(txt_Linkout[k], FNRoundStr(m.Link[linkOfRow[k]] * scale, 3));
        lbl_Units[k]->setText(ToQt(m.Unit_Label[6]));
    }
    Put_Number_Text(txt_Linkout[5], FNRoundStr(m.Delta3_Deg, 2));
}

void frm_Cayley::DrawCayley() { vantrel::DrawCayley(*canvas_, ctx.ui, m.Cognate_Pts, m.Zoom); }

// The diagram shows all three cognates whichever is loaded: it stays as drawn.
// A refused choice puts the option back on the cognate still loaded.
void frm_Cayley::opt_Cognate_Click(int index) {
    if (Activating) return;
    const int cognate = index + 1;
    if (!Switch_To_Cognate(m, ctx.ui, ctx.hooks(), cognate)) {
        Tick_Current_Cognate();
        return;
    }
    ctx.hooks().CheckCognateMenu(cognate);
    Fill_Link_Table();
    Tell_Cognate_Swing(m, ctx.ui);
}

void frm_Cayley::cmd_Redraw_Click() { DrawCayley(); }

void frm_Cayley::cmd_Print_Click() {
    if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_Cayley.cmd_Print_Click");
}

void frm_Cayley::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

void frm_Cayley::cmd_Back_Click() { Hide(); }

void frm_Cayley::cmd_Done_Click() { Hide(); }

void frm_Cayley::mnu_Plus_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, m.Zoom / ZoomStep);
    DrawCayley();
}

void frm_Cayley::mnu_Normal_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, 1.0f);
    DrawCayley();
}

void frm_Cayley::mnu_Minus_Click() {
    Edited_Setting(m, ctx.hooks(), m.Zoom, m.Zoom * ZoomStep);
    DrawCayley();
}

void frm_Cayley::mnu_Redraw_Click() { DrawCayley(); }

void frm_Cayley::mnu_Help_Click() { Show_Help(ctx, *this, "cognates.html", "frm_Cayley.mnu_Help_Click"); }

}  // namespace vantrel
