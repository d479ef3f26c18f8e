// The home screen's status panel, its result buttons, and which commands
// the program can offer at all.
#include <QAction>

#include "platform/qt_text.h"
#include "base/number_text.h"
#include "kinematics/model_change.h"
#include "model/units.h"
#include "screens/home_screen.h"

namespace vantrel {

bool frm_HomeScreen::Available(const QObject* command) const {
    auto screen = opens_.find(command);
    return screen == opens_.end() || ctx.forms.has(screen->second);
}

void frm_HomeScreen::Enable(QAction* command, bool on) { command->setEnabled(on && Available(command)); }

void frm_HomeScreen::Enable(QMenu* submenu, bool on) { submenu->menuAction()->setEnabled(on); }

void frm_HomeScreen::Enable(QPushButton* command, bool on) { command->setEnabled(on && Available(command)); }

void Update_Status(AppContext& ctx) {
    const Model& m = ctx.m;
    auto& lbl_Status = ctx.form<frm_HomeScreen>().lbl_Status;
    if (const std::string system = Unit_System_Name(m.Units); !system.empty())
        lbl_Status[10]->setText(ToQt(system));
    if (!m.Calc_Done) {
        for (int index = 0; index <= 8; ++index) lbl_Status[index]->setVisible(false);
        return;
    }
    lbl_Status[0]->setText(m.Link_Driven || m.Cam_Driven ? "Imported" : m.From_DiskFile ? "DiskFile" : "Calculated");
    lbl_Status[0]->setVisible(true);
    lbl_Status[1]->setVisible(m.Link_Driven);
    lbl_Status[2]->setVisible(m.Cam_Driven);
    lbl_Status[3]->setVisible(m.Dynamics_Done);
    lbl_Status[4]->setVisible(m.Balance_Done);
    lbl_Status[5]->setVisible(m.FFT_Done);
    lbl_Status[6]->setVisible(m.Synth_Done);
    lbl_Status[7]->setText(ToQt("Cognate " + SignedNumberText(static_cast<float>(m.Current_Cognate))));
    lbl_Status[7]->setVisible(true);
    lbl_Status[8]->setText("Saved");
    lbl_Status[8]->setVisible(m.Saved);
}

// The commands on results follow them at once, not only when the home screen
// is next activated: a screen left open over it can withdraw them meanwhile.
void Set_Home_Buttons(AppContext& ctx) {
    const Model& m = ctx.m;
    auto& home = ctx.form<frm_HomeScreen>();
    home.Enable(home.cmd_Print, m.Calc_Done);
    home.Enable(home.cmd_Dynamics, m.Calc_Done);
    home.Enable(home.cmd_Plot, m.Calc_Done && m.Calc_Type > 1);
    home.Enable(home.cmd_Animate, m.Calc_Done);
    for (QAction* item : {home.mnu_Cayley, home.mnu_Cog[1], home.mnu_Cog[2], home.mnu_Cog[3]})
        home.Enable(item, m.Calc_Done);
    // A model file holds the inputs, not the results: work not yet in a file
    // saves whether or not it is calculated.
    for (QAction* item : {home.mnu_Save, home.mnu_Saveas}) home.Enable(item, m.Calc_Done || Unsaved_Work(m));
    home.Enable(home.mnu_Export, m.Calc_Done);
    home.Enable(home.mnu_CalcFFT, m.Calc_Done && m.Calc_Type == 3);
    home.Enable(home.cmd_Balance, m.Dynamics_Done);
    home.Enable(home.mnu_Export_Torque, m.Dynamics_Done);
}

}  // namespace vantrel
