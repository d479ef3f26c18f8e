// The home screen frm_HomeScreen, the program's main window: the buttons to
// every other screen, the status panel of valid results, and the menus.
// Its events are in home_commands.cpp, the status panel and the enabling of
// commands in home_status.cpp, the Help menu in home_help_menu.cpp, the File
// menu in home_file_menu.cpp and the Units, Examples, Cognates, Synthesis and
// FFT menus in home_model_menus.cpp.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <map>

#include "platform/app_context.h"
#include "platform/control_array.h"

namespace vantrel {

class frm_HomeScreen : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_HomeScreen";
    explicit frm_HomeScreen(AppContext& ctx);

    // Menus, buttons and the status panel from the flags; also run directly
    // by File > New and the aspect-ratio command.
    void Form_Activate() override;
    void cmd_Input_Click();
    void cmd_Quit_Click();

    // A command's enabled state: `on` when the program has the command's
    // handler and the screen it opens; disabled otherwise.
    void Enable(QAction* command, bool on);
    void Enable(QMenu* submenu, bool on);
    void Enable(QPushButton* command, bool on);
    bool Available(const QObject* command) const;

    QPushButton *cmd_Input, *cmd_Animate, *cmd_Plot, *cmd_Print, *cmd_Dynamics, *cmd_Balance, *cmd_Quit;
    QFrame* pnl_Status;
    ControlArray<QLabel> lbl_Status;

    QMenu *mnu_File, *mnu_Import, *mnu_Export;
    QAction *mnu_New, *mnu_Open, *mnu_Save, *mnu_Saveas, *mnu_Quit;
    QAction *mnu_Kestrum, *mnu_Link_Data_Import;
    QAction *mnu_Link_Data_Export, *mnu_Export_Torque, *mnu_plx;
    QMenu* mnu_Units;
    ControlArray<QAction> mnu_pick;
    QMenu* mnu_Examples;
    QAction *mnu_Grashof, *mnu_Hoekens, *mnu_Roberts, *mnu_Watts, *mnu_Cheby, *mnu_Syntest;
    QMenu* mnu_Cognate;
    ControlArray<QAction> mnu_Cog;
    QAction* mnu_Cayley;
    QMenu *mnu_Synthesis, *mnu_Twopos, *mnu_3pos;
    QAction *mnu_Twopos1, *mnu_Twopos2, *mnu_Unspec, *mnu_Spec;
    QMenu* mnu_FFT;
    QAction* mnu_CalcFFT;
    QMenu* mnu_User;
    QAction *mnu_UserName, *mnu_FilePath, *mnu_AppPath, *mnu_ChangeUser;
    QMenu* mnu_Screen;
    QAction *mnu_Standardsize, *mnu_Fullscreen, *mnu_Aspect;
    QMenu* mnu_HelpHeader;
    QMenu* mnu_Version;
    QAction *mnu_About, *mnu_Disclaimer;

private:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void cmd_Animate_Click();
    void cmd_Plot_Click();
    void cmd_Print_Click();
    void cmd_Dynamics_Click();
    void cmd_Balance_Click();
    void mnu_About_Click();
    void mnu_Disclaimer_Click();
    void mnu_Standardsize_Click();
    void mnu_Fullscreen_Click();
    void mnu_Aspect_Click();
    void mnu_UserName_Click();
    void mnu_FilePath_Click();
    void mnu_AppPath_Click();
    void mnu_ChangeUser_Click();
    void mnu_New_Click();
    void mnu_Open_Click();
    void mnu_Save_Click();
    void mnu_Saveas_Click();
    void mnu_Kestrum_Click();
    void mnu_Link_Data_Import_Click();
    void mnu_Link_Data_Export_Click();
    void mnu_Export_Torque_Click();
    void mnu_plx_Click();
    void mnu_pick_Click(int index);
    void mnu_Examples_Click();
    void mnu_Example_Click(void (*loader)(Model&, Hooks&, Ui&));
    void mnu_Syntest_Click();
    void mnu_Cog_Click(int index);
    void mnu_Cayley_Click();
    void mnu_Synthesis_Click(int synthType, bool specifiedPivots, const char* formName);
    void mnu_CalcFFT_Click();

    void buildButtons();
    void buildStatusPanel();
    void buildMenus();
    void buildHelpMenu();
    void wireEvents();
    void wireFileMenu();
    void wireModelMenus();
    // Centres the screen of another part of the program and shows it.
    void Open(const char* formName, ShowMode mode);

    // Commands that open another screen, with that screen's name.
    std::map<const QObject*, std::string> opens_;
};

// Refreshes the home screen's status panel from the result flags.
void Update_Status(AppContext& ctx);

// Enables the home screen's result buttons from Calc_Done and Calc_Type.
void Set_Home_Buttons(AppContext& ctx);

}  // namespace vantrel
