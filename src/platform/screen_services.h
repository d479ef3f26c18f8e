// The small routines every screen calls: sizing and centring a screen on
// activation, the deferred-drawing timer, the model header of result
// screens, the units-menu tick and the questions asked before printing.
#pragma once

#include <string>

#include "platform/app_context.h"
#include "platform/control_array.h"

class QAction;
class QLabel;

namespace vantrel {

class FormTimer;

// Design sizes in twips.
namespace DesignSize {
constexpr int Width = 11850;
constexpr int Height = 8950;
constexpr int HomeHeight = 9480;
}  // namespace DesignSize

// Display height kept free for the taskbar and the window frame, in twips.
constexpr int TaskbarAllowance = 400;

// The display here is the available area (DisplayArea, platform/twips.h),
// and what these routines keep on it is the screen's frame, title bar
// included; a screen whose frame is larger than the display is first made
// as large as the display allows, at its proportions.

// The screen's size from the display: the home screen as large as the
// display allows at its design aspect, every other screen the home screen's
// width.
void Maximize_Screen(AppContext& ctx, Form& form, int designHeight, int designWidth);
// The screen at its design size (at most the home screen's width), centred.
// The home screen on a display too short or too narrow for its design is
// maximised instead.
void Reset_Screen(AppContext& ctx, Form& form, int designHeight, int designWidth);
// Horizontally centred, its top at the home screen's top, moved only as far
// as it takes to keep the whole screen (and always its title bar) on the display.
void Centerform(AppContext& ctx, Form& form);
// What most commands do to open a screen: Centerform, then show it.
void Show_Centred(AppContext& ctx, Form& form, ShowMode mode);
// The sizing every screen's activation does: Maximize_Screen in Maximize
// mode, Reset_Screen in Standard mode.
void Size_Screen(AppContext& ctx, Form& form, int designHeight, int designWidth);
// The title, notice and user screens on a display too short for their
// design height: the full height less the taskbar, at the design aspect, at
// the top. Returns false, doing nothing, when the display is tall enough.
bool Fit_Short_Display(AppContext& ctx, Form& form);

// Starts the screen's Timer1; its handler draws once `delay` seconds have
// passed since the start (the first tick for 0).
void Start_Timer(AppContext& ctx, FormTimer& timer, int delay);

// The result screens' header: user, design number, model date and time and,
// once the model has a file, its name. Titlebox writes it into the label and
// keeps its lines whole (KeepLinesWhole, platform/client_area.h), since a
// screen made smaller than its design does not make its font smaller.
std::string TitleboxText(const Model& m);
void Titlebox(AppContext& ctx, QLabel& lbl_Header);

// A screen's header follows every change of what it shows (HeaderChanged),
// whether the screen is shown or not; the screen writes it on activation too.
void Follow_Header(AppContext& ctx, QLabel& lbl_Header);

// Ticks mnu_pick(units) and unticks the other systems; units below 1 become 1.
void Check_mnu_Units(AppContext& ctx, ControlArray<QAction>& mnu_pick, int& units);

// The questions before a screen is printed; they return 6 (Yes) or 7 (No).
int Print_Form_Warning(Ui& ui);
int Print_Image_Warning(Ui& ui);

}  // namespace vantrel
