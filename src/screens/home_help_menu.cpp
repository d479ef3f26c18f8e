// The home screen's Help menu: one help page for each item.
#include <initializer_list>

#include "screens/help_window.h"
#include "screens/home_screen.h"

#include "platform/control_events.h"
#include "platform/menus.h"

namespace vantrel {

namespace {
// One Help menu entry: the item's object name, its menu text, the help page it opens and the label
// under which errors are reported.
struct HelpItem {
    const char* name;
    const char* caption;
    const char* page;
    const char* label;
};
}  // namespace

void frm_HomeScreen::buildHelpMenu() {
    // Each item is copied by value into its click handler, so the handler keeps its page and label
    // after the initializer list is gone. Every entry goes through the ownerless Show_Help.
    auto addAll = [this](QMenu* menu, std::initializer_list<HelpItem> items) {
        for (const HelpItem& item : items)
            On(AddItem(menu, item.caption, item.name)).Click([this, item] { Show_Help(ctx, item.page, item.label); });
    };
    addAll(mnu_HelpHeader, {{"mnu_CopyHelp", "Copying to Clipboard", "copying.html", "frm_Homescreen.mnu_Copyhelp_Click"}});
    mnu_HelpHeader->addSeparator();

    // The Menu Items submenu holds a File submenu of three pages followed by five direct items.
    QMenu* menuItems = AddMenu(mnu_HelpHeader, "Menu Items", "mnu_Menu");
    addAll(AddMenu(menuItems, "File", "mnu_FileHelp"),
           {{"mnu_FileGeneral", "General", "file_menu.html", "frm_Homescreen.mnu_FileGeneral_Click"},
            {"mnu_ImportHelp", "Import", "import.html", "frm_Homescreen.mnu_Importhelp_Click"},
            {"mnu_ExportHelp", "Export", "export.html", "frm_Homescreen.mnu_Exporthelp_Click"}});
    addAll(menuItems, {{"mnu_UnitsHelp", "Units", "units.html", "frm_Homescreen.mnu_UnitsHelp_Click"},
                       {"mnu_ExampleHelp", "Examples", "examples.html", "frm_Homescreen.mnu_ExampleHelp_Click"},
                       {"mnu_CognateHelp", "Cognates", "cognates.html", "frm_Homescreen.mnu_CognateHelp_Click"},
                       {"mnu_SynthHelp", "Synthesis", "synthesis.html", "frm_Homescreen.mnu_SynthHelp_Click"},
                       {"mnu_FFTHelp", "FFT", "fft.html", "frm_Homescreen.mnu_FFThelp_Click"}});
    mnu_HelpHeader->addSeparator();

    // The Buttons submenu holds an Input submenu of two pages followed by one item for each of the
    // other result buttons.
    QMenu* buttons = AddMenu(mnu_HelpHeader, "Buttons", "mnu_Buttons");
    addAll(AddMenu(buttons, "Input", "mnu_InputHelp"),
           {{"mnu_Linkdata", "Linkage Data", "linkage_data.html", "frm_Homescreen.mnu_Linkdata_Click"},
            {"mnu_LinkCalc", "Calculation", "calculation.html", "frm_Homescreen.mnu_Linkdata_Click"}});
    addAll(buttons, {{"mnu_AnimateHelp", "Animate", "animate.html", "frm_Homescreen.mnu_AnimateHelp_Click"},
                     {"mnu_PlotHelp", "Plot", "plot.html", "frm_Homescreen.mnu_Plothelp_Click"},
                     {"mnu_PrintHelp", "Print", "print.html", "frm_Homescreen.mnu_PrintHelp_Click"},
                     {"mnu_DynamicsHelp", "Dynamics", "dynamics.html", "frm_Homescreen.mnu_DynamicsHelp_Click"},
                     {"mnu_BalanceHelp", "Balance", "balance.html", "frm_Homescreen.mnu_BalanceHelp_Click"}});
    mnu_HelpHeader->addSeparator();

    QMenu* general = AddMenu(mnu_HelpHeader, "General", "mnu_General");
    addAll(general, {{"mnu_Manual", "User Manual", "manual.html", "frm_Homescreen.mnu_Manual_Click"}});
    // The tutorial brings the home screen back in front of the help window.
    On(AddItem(general, "Video Tutorial", "mnu_Video1")).Click([this] {
        Hide();
        Show_Help(ctx, "tutorial.html", "frm_input.mnu_Video1_Click");
        Show();
    });
}

}  // namespace vantrel
