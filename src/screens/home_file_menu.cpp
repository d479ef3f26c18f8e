// The home screen's File menu: each item runs its command on the model and
// the home screen follows what the command changed.
#include "platform/control_events.h"
#include "screens/commands/file_commands.h"
#include "screens/home_screen.h"

namespace vantrel {

void frm_HomeScreen::wireFileMenu() {
    On(mnu_New).Click([this] { mnu_New_Click(); });
    On(mnu_Open).Click([this] { mnu_Open_Click(); });
    On(mnu_Save).Click([this] { mnu_Save_Click(); });
    On(mnu_Saveas).Click([this] { mnu_Saveas_Click(); });
    On(mnu_Kestrum).Click([this] { mnu_Kestrum_Click(); });
    On(mnu_Link_Data_Import).Click([this] { mnu_Link_Data_Import_Click(); });
    On(mnu_Link_Data_Export).Click([this] { mnu_Link_Data_Export_Click(); });
    On(mnu_Export_Torque).Click([this] { mnu_Export_Torque_Click(); });
    On(mnu_plx).Click([this] { mnu_plx_Click(); });
}

void frm_HomeScreen::mnu_New_Click() {
    // The menus follow the default model at once.
    if (File_New(m, ctx.ui, ctx.hooks())) Form_Activate();
}

void frm_HomeScreen::mnu_Open_Click() { File_Open(m, ctx.ui, ctx.hooks()); }
void frm_HomeScreen::mnu_Save_Click() { File_Save(m, ctx.ui, ctx.hooks()); }
void frm_HomeScreen::mnu_Saveas_Click() { File_Save_As(m, ctx.ui, ctx.hooks()); }
void frm_HomeScreen::mnu_Kestrum_Click() { Import_Kestrum(m, ctx.ui, ctx.hooks()); }
void frm_HomeScreen::mnu_Link_Data_Import_Click() { Import_Linkage_Drive(m, ctx.ui, ctx.hooks()); }
void frm_HomeScreen::mnu_Link_Data_Export_Click() { Export_Link4(m, ctx.ui); }
void frm_HomeScreen::mnu_Export_Torque_Click() { Export_Torque(m, ctx.ui); }
void frm_HomeScreen::mnu_plx_Click() { Export_Pellion(m, ctx.ui); }

}  // namespace vantrel
