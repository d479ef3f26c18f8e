// The cognate screen: the Cayley diagram of the three cognates, the link
// data and Grashof class of the one loaded in the model, and the choice of
// another cognate, which replaces the model's linkage and discards its results.
#pragma once

#include <memory>

#include "drawing/canvas.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace vantrel {

class PictureArea;

class frm_Cayley : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Cayley";
    explicit frm_Cayley(AppContext& ctx);
    ~frm_Cayley() override;

    ControlArray<QRadioButton> opt_Cognate;  // 0..2: cognates 1..3
    ControlArray<QLabel> pnl_CogLabel;
    ControlArray<QLineEdit> txt_Linkout;  // 0..3 L1..L4, 4 Rpa, 5 coupler-point angle
    ControlArray<QLabel> lbl_Units;       // 0..4
    QLabel* Pnl_Grashof;
    PictureArea* Picture1;
    QPushButton *cmd_Redraw, *cmd_Print, *cmd_Copy, *cmd_Back, *cmd_Done;
    QMenu* mnu_Zoom;
    QAction *mnu_Plus, *mnu_Normal, *mnu_Minus, *mnu_Redraw, *mnu_Help;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Build_Controls();
    void Wire_Events();

    // Procedures of the screen.
    void Tick_Current_Cognate();
    void Fill_Link_Table();
    void DrawCayley();

    // Event handlers.
    void opt_Cognate_Click(int index);
    void cmd_Redraw_Click();
    void cmd_Print_Click();
    void cmd_Copy_Click();
    void cmd_Back_Click();
    void cmd_Done_Click();
    void mnu_Plus_Click();
    void mnu_Normal_Click();
    void mnu_Minus_Click();
    void mnu_Redraw_Click();
    void mnu_Help_Click();

    // The diagram's canvas: x and y units equally long on the picture.
    std::unique_ptr<Canvas> canvas_;
    // Set while the screen ticks the loaded cognate's option itself: that
    // tick is no choice by the user.
    bool Activating = false;
};

}  // namespace vantrel
