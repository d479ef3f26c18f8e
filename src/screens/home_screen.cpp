// The home screen's controls and menu bar, laid out as designed.
#include "screens/home_screen.h"

#include <QMenuBar>

#include "platform/client_area.h"
#include "platform/menus.h"
#include "platform/twips.h"

namespace vantrel {

namespace {
// Every button sits on the top row, y = 0, and is 315 twips high; the width defaults to 1695.
QPushButton* Button(const char* caption, const char* name, int x, QWidget* parent, int width = 1695) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    PlaceTwips(button, x, 0, width, 315);
    return button;
}
}  // namespace

// The builders run before the wire functions because wiring connects to the buttons and menus the
// builders create. The Help menu wires its own items as it builds them.
frm_HomeScreen::frm_HomeScreen(AppContext& ctx) : Form(ctx, FormName) {
    buildButtons();
    buildStatusPanel();
    buildMenus();
    buildHelpMenu();
    wireEvents();
    wireFileMenu();
    wireModelMenus();
}

void frm_HomeScreen::buildButtons() {
    cmd_Input = Button("&Input", "cmd_Input", 0, Client());
    // Left edges step by 1675 while the buttons are 1695 wide, so each button overlaps the next by
    // 20. Quit starts at 10050 and is 1680 wide, so it ends at 11730, the status panel's width.
    cmd_Animate = Button("&Animate", "cmd_Animate", 1675, Client());
    cmd_Plot = Button("&Plot", "cmd_Plot", 3350, Client());
    cmd_Print = Button("P&rint", "cmd_Print", 5025, Client());
    cmd_Dynamics = Button("&Dynamics", "cmd_Dynamics", 6700, Client());
    cmd_Balance = Button("&Balance", "cmd_Balance", 8375, Client());
    cmd_Quit = Button("&Quit", "cmd_Quit", 10050, Client(), 1680);
    // Maps each button to the name of the screen it opens. Quit is not in the map.
    opens_ = {{cmd_Input, "frm_Inputnew"},  {cmd_Animate, "frm_Animate"},   {cmd_Plot, "frm_PlotType"},
              {cmd_Print, "frm_PrintSelect"}, {cmd_Dynamics, "frm_MassProp"}, {cmd_Balance, "frm_Balance"}};
    // At start the result buttons are off, while Input, Balance and Quit are on.
    for (QPushButton* button : {cmd_Animate, cmd_Plot, cmd_Print, cmd_Dynamics}) Enable(button, false);
    for (QPushButton* button : {cmd_Input, cmd_Balance, cmd_Quit}) Enable(button, true);
}

void frm_HomeScreen::buildStatusPanel() {
    pnl_Status = new QFrame(Client());
    pnl_Status->setObjectName("pnl_Status");
    pnl_Status->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PlaceTwips(pnl_Status, 0, 8310, 11730, 495);
    QFont small = pnl_Status->font();
    small.setPointSize(8);
    pnl_Status->setFont(small);
    auto* caption = new QLabel(" Status:", pnl_Status);
    PlaceTwips(caption, 60, 120, 840, 255);

    const char* standing[] = {"Calculated", "Link Driven", "Cam Driven", "Dynamics", "Balanced",
                              "FFT Done",   "Synthesized", "",           ""};
    // Nine labels, numbered 0 to 8, each 960 to the right of the one before and 915 wide, which
    // leaves a gap of 45. Label 8 starts at 960 + 7680 = 8640 and ends at 9555, before the Units
    // caption at 9960. The last two have no caption.
    for (int index = 0; index <= 8; ++index) {
        auto* label = new QLabel(standing[index], pnl_Status);
        label->setObjectName(QString("lbl_Status_%1").arg(index));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        PlaceTwips(label, 960 + 960 * index, 120, 915, 255);
        lbl_Status.add(index, label);
    }
    auto* units = new QLabel("Units", pnl_Status);
    PlaceTwips(units, 9960, 150, 555, 195);
    // Designed one line of its small type high; kept readable on a small
    // display, that type may need a pixel more.
    KeepLinesWhole(units, 1);
    // Designed off the panel and never changed: kept, not shown.
    auto* unitsAre = new QLabel("Units are:", Client());
    // Hidden and parented to the client area rather than the panel. It fills index 9, so the
    // entries run without a gap from 0 to 10.
    unitsAre->setObjectName("lbl_Status_9");
    unitsAre->hide();
    lbl_Status.add(9, unitsAre);
    auto* system = new QLabel(pnl_Status);
    system->setObjectName("lbl_Status_10");
    // Starts at 10560 and is 1140 wide, so it ends at 11700, inside the panel's 11730. It is
    // created without text.
    PlaceTwips(system, 10560, 120, 1140, 255);
    lbl_Status.add(10, system);
}

void frm_HomeScreen::buildMenus() {
    QMenuBar* bar = menuBar();
    mnu_File = AddMenu(bar, "&File", "mnu_File");
    mnu_New = AddItem(mnu_File, "&New", "mnu_New", Qt::CTRL | Qt::Key_N);
    mnu_Open = AddItem(mnu_File, "&Open", "mnu_Open", Qt::CTRL | Qt::Key_O);
    mnu_File->addSeparator();
    mnu_Save = AddItem(mnu_File, "&Save", "mnu_Save", Qt::CTRL | Qt::Key_S);
    mnu_Saveas = AddItem(mnu_File, "Save &as", "mnu_Saveas", Qt::CTRL | Qt::Key_A);
    mnu_File->addSeparator();
    mnu_Import = AddMenu(mnu_File, "&Import", "mnu_Import");
    mnu_Kestrum = AddItem(mnu_Import, " Kestrum Drive Data", "mnu_Kestrum");
    mnu_Link_Data_Import = AddItem(mnu_Import, " Linkage Drive Data", "mnu_Link_Data_Import");
    mnu_Export = AddMenu(mnu_File, "&Export", "mnu_Export");
    mnu_Link_Data_Export = AddItem(mnu_Export, " Link 4 Theta-Omega-Alpha Data", "mnu_Link_Data_Export");
    mnu_Export_Torque = AddItem(mnu_Export, " Link 2 Driving Torque Data", "mnu_Export_Torque");
    mnu_plx = AddItem(mnu_Export, " Pellion Input File", "mnu_plx");
    mnu_File->addSeparator();
    mnu_Quit = AddItem(mnu_File, "&Quit", "mnu_Quit", Qt::CTRL | Qt::Key_Q);

    mnu_Units = AddMenu(bar, "&Units", "mnu_Units");
    const char* systems[] = {"&in-lb-s", "&ft-lb-s", "m-kg-s (&SI)", "&cm-kg-s", "&mm-kg-s"};
    // The entries are numbered 1 to 5, so systems[index - 1] gives each one its caption. Entry 1,
    // in-lb-s, starts ticked.
    for (int index = 1; index <= 5; ++index)
        mnu_pick.add(index, AddTickItem(mnu_Units, systems[index - 1], QString("mnu_pick_%1").arg(index).toUtf8()));
    mnu_pick[1]->setChecked(true);

    mnu_Examples = AddMenu(bar, "&Examples", "mnu_Examples");
    mnu_Grashof = AddItem(mnu_Examples, "&Grashof Test Linkage", "mnu_Grashof");
    mnu_Hoekens = AddItem(mnu_Examples, "&Hoekens Straight Line Linkage", "mnu_Hoekens");
    mnu_Roberts = AddItem(mnu_Examples, "&Roberts Straight Line Linkage", "mnu_Roberts");
    mnu_Watts = AddItem(mnu_Examples, "&Watts Straight Line Linkage", "mnu_Watts");
    mnu_Cheby = AddItem(mnu_Examples, "&Chebychev Straight Line Linkage", "mnu_Cheby");
    mnu_Syntest = AddItem(mnu_Examples, "&Synthesis Test Linkage", "mnu_Syntest");

    mnu_Cognate = AddMenu(bar, "&Cognates", "mnu_Cognate");
    // The cognate entries are numbered 1 to 3, and Cognate 1 starts ticked.
    for (int index = 1; index <= 3; ++index)
        mnu_Cog.add(index, AddTickItem(mnu_Cognate, QString("Cognate &%1").arg(index).toUtf8(),
                                    QString("mnu_Cog_%1").arg(index).toUtf8()));
    mnu_Cog[1]->setChecked(true);
    mnu_Cayley = AddItem(mnu_Cognate, "Cayley &Diagram", "mnu_Cayley");

    mnu_Synthesis = AddMenu(bar, "&Synthesis", "mnu_Synthesis");
    mnu_Twopos = AddMenu(mnu_Synthesis, "T&wo Position", "mnu_Twopos");
    mnu_Twopos1 = AddItem(mnu_Twopos, "Assume Three &Angles", "mnu_Twopos1");
    mnu_Twopos2 = AddItem(mnu_Twopos, "Assume Mag and Angle of &Vector", "mnu_Twopos2");
    mnu_3pos = AddMenu(mnu_Synthesis, "T&hree Position", "mnu_3pos");
    mnu_Unspec = AddItem(mnu_3pos, "with &Unspecified Fixed Pivots", "mnu_Unspec");
    mnu_Spec = AddItem(mnu_3pos, "with &Specified Fixed Pivots", "mnu_Spec");

    mnu_FFT = AddMenu(bar, "&FFT", "mnu_FFT");
    mnu_CalcFFT = AddItem(mnu_FFT, "&Calculate FFT", "mnu_CalcFFT");

    mnu_User = AddMenu(bar, "&User", "mnu_User");
    mnu_UserName = AddItem(mnu_User, "User Name", "mnu_UserName");
    mnu_FilePath = AddItem(mnu_User, "File Path", "mnu_FilePath");
    mnu_AppPath = AddItem(mnu_User, "Application Path", "mnu_AppPath");
    mnu_ChangeUser = AddItem(mnu_User, "Change Project/File Name", "mnu_ChangeUser");

    mnu_Screen = AddMenu(bar, "Screen Size", "mnu_Screen");
    mnu_Standardsize = AddItem(mnu_Screen, "Standard", "mnu_Standardsize");
    mnu_Fullscreen = AddItem(mnu_Screen, "Maximize", "mnu_Fullscreen");
    mnu_Aspect = AddItem(mnu_Screen, "Aspect Ratio", "mnu_Aspect");

    mnu_HelpHeader = AddMenu(bar, "Help", "mnu_HelpHeader");

    mnu_Version = AddMenu(bar, "&About", "mnu_Version");
    mnu_About = AddItem(mnu_Version, "&About Vantrel", "mnu_About");
    mnu_Disclaimer = AddItem(mnu_Version, "&Disclaimer", "mnu_Disclaimer");

    // Several commands share a screen: three map to frm_Synth3. The examples, unit systems and
    // cognates added below all map to frm_Inputnew.
    opens_.insert({{mnu_Cayley, "frm_Cayley"}, {mnu_Twopos1, "frm_Synth2A"}, {mnu_Twopos2, "frm_Synth2B"},
                   {mnu_Unspec, "frm_Synth3"},  {mnu_Spec, "frm_Synth3"},     {mnu_Syntest, "frm_Synth3"},
                   {mnu_CalcFFT, "frm_FFT"}});
    for (QAction* example : {mnu_Grashof, mnu_Hoekens, mnu_Roberts, mnu_Watts, mnu_Cheby})
        opens_.insert({example, "frm_Inputnew"});
    for (int index = 1; index <= 5; ++index) opens_.insert({mnu_pick[index], "frm_Inputnew"});
    for (int index = 1; index <= 3; ++index) opens_.insert({mnu_Cog[index], "frm_Inputnew"});

    // Enables every QAction found among the window's children that has no submenu. This runs
    // before buildHelpMenu in the constructor, so the Help items are not covered here.
    for (QAction* item : findChildren<QAction*>())
        if (!item->menu()) Enable(item, true);
}

}  // namespace vantrel
