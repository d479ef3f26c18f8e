// The home screen's Units, Examples, Cognates, Synthesis and FFT menus. The
// synthesis, Cayley and Fourier items open screens of other parts of the
// program and are offered once the program has them.
#include "platform/control_events.h"
#include "platform/handler_guard.h"
#include "model/examples.h"
#include "model/units.h"
#include "screens/commands/cognate_commands.h"
#include "screens/commands/model_commands.h"
#include "screens/home_screen.h"

namespace vantrel {

void frm_HomeScreen::wireModelMenus() {
    // The init-capture copies the index, so each handler keeps the number of its own entry in
    // mnu_pick.
    for (auto [index, item] : mnu_pick) On(item).Click([this, index = index] { mnu_pick_Click(index); });
    // Runs each time the Examples menu is about to open, not on a click. RunGuarded wraps the
    // handler under the menu's name and the "Click" event.
    connect(mnu_Examples, &QMenu::aboutToShow, this,
            [this] { RunGuarded(mnu_Examples, "Click", [this] { mnu_Examples_Click(); }); });
    On(mnu_Grashof).Click([this] { mnu_Example_Click(Testlinkage_old); });
    On(mnu_Hoekens).Click([this] { mnu_Example_Click(Hoekens); });
    On(mnu_Roberts).Click([this] { mnu_Example_Click(Roberts); });
    On(mnu_Watts).Click([this] { mnu_Example_Click(Watts); });
    On(mnu_Cheby).Click([this] { mnu_Example_Click(Chebychev); });
    On(mnu_Syntest).Click([this] { mnu_Syntest_Click(); });
    for (auto [index, item] : mnu_Cog) On(item).Click([this, index = index] { mnu_Cog_Click(index); });
    On(mnu_Cayley).Click([this] { mnu_Cayley_Click(); });
    // The two-position items keep the model's current Specified_Pivots. The three-position items
    // set it to false or true.
    On(mnu_Twopos1).Click([this] { mnu_Synthesis_Click(1, m.Specified_Pivots, "frm_Synth2A"); });
    On(mnu_Twopos2).Click([this] { mnu_Synthesis_Click(1, m.Specified_Pivots, "frm_Synth2B"); });
    On(mnu_Unspec).Click([this] { mnu_Synthesis_Click(2, false, "frm_Synth3"); });
    On(mnu_Spec).Click([this] { mnu_Synthesis_Click(3, true, "frm_Synth3"); });
    On(mnu_CalcFFT).Click([this] { mnu_CalcFFT_Click(); });
}

void frm_HomeScreen::mnu_pick_Click(int index) { Choose_Unit_System(m, ctx.ui, ctx.hooks(), index); }

void frm_HomeScreen::mnu_Examples_Click() { Open_Examples_Menu(m, ctx.hooks()); }

void frm_HomeScreen::mnu_Example_Click(void (*loader)(Model&, Hooks&, Ui&)) {
    Calculated_Example(m, ctx.ui, ctx.hooks(), loader);
}

void frm_HomeScreen::mnu_Syntest_Click() {
    // When the test linkage is not set up, the command stops here. Otherwise frm_Synth3 opens, and
    // once Open returns the unit system changes to in-lb-s.
    if (!Synthesis_Test_Linkage(m, ctx.ui, ctx.hooks())) return;
    Open("frm_Synth3", ShowMode::Modal);
    Choose_Unit_System(m, ctx.ui, ctx.hooks(), UnitSystem::InLbS);
}

void frm_HomeScreen::mnu_Cog_Click(int index) { Choose_Cognate(m, ctx.ui, ctx.hooks(), index); }

void frm_HomeScreen::mnu_Cayley_Click() {
    // A parallelogram linkage gets a message instead of the Cayley screen.
    if (m.Is_Parallelogram) Parallelogram_Message(ctx.ui);
    else Open("frm_Cayley", ShowMode::Modal);
}

void frm_HomeScreen::mnu_Synthesis_Click(int synthType, bool specifiedPivots, const char* formName) {
    m.Synth_Type = synthType;
    m.Specified_Pivots = specifiedPivots;
    Open(formName, ShowMode::Modal);
}

void frm_HomeScreen::mnu_CalcFFT_Click() { Open("frm_FFT", ShowMode::Modal); }

}  // namespace vantrel
