// Forwarding of the engine's hooks to the screens.
#include "app/qt_hooks.h"

#include "platform/screen_services.h"
#include "screens/home_screen.h"
#include "synthesis/cognates.h"

namespace vantrel {

void QtHooks::SeedCognate(Model& m) { vantrel::SeedCognate(m, ctx_.ui, *this); }

void QtHooks::SetHomeButtons(const Model&) { Set_Home_Buttons(ctx_); }

void QtHooks::UpdateStatus(const Model&) { Update_Status(ctx_); }

void QtHooks::CheckUnitsMenu(int units) { Check_mnu_Units(ctx_, ctx_.form<frm_HomeScreen>().mnu_pick, units); }

void QtHooks::CheckCognateMenu(int currentCognate) {
    auto& mnu_Cog = ctx_.form<frm_HomeScreen>().mnu_Cog;
    for (int index = 1; index <= 3; ++index) mnu_Cog[index]->setChecked(index == currentCognate);
}

}  // namespace vantrel
