// The transfer's screens in the program: the input screen, the animation
// screen seen through its boxes, and the side panels of the result screens
// the program has; and the transfer the animation screen runs through.
#pragma once

#include <memory>

#include "animation/ui/animate_transfer.h"
#include "screens/data/data_form.h"
#include "screens/input/screen_data_form.h"

namespace vantrel {

class AppContext;
class frm_Animate;

// The animation screen's controls as the transfer reaches them.
class AnimateScreenForm : public ScreenDataForm<AnimateForm, frm_Animate> {
public:
    explicit AnimateScreenForm(frm_Animate& screen) : ScreenDataForm(screen) {}
    frm_Animate& Screen() const { return s_; }

    void Set_Line_Angle_Text(const std::string& text) override;
    void Set_Omega_Caption(const std::string& caption) override;
    void Set_Step_Label(const std::string& caption) override;
    void Set_Step_Unit(const std::string& caption) override;
};

class QtDataScreens : public DataScreens {
public:
    explicit QtDataScreens(AppContext& ctx) : ctx_(ctx) {}

    DataForm& Inputnew() override;
    AnimateForm* Animate() override;
    std::vector<ResultPanel*> Result_Panels() override;

private:
    AppContext& ctx_;
    std::unique_ptr<AnimateScreenForm> animate_;
};

// The animation screen's transfer: the same routines the input screen uses.
class AnimateScreenTransfer : public AnimateTransfer {
public:
    explicit AnimateScreenTransfer(AppContext& ctx) : ctx_(ctx), screens_(ctx) {}

    bool Linkage_Boxes_Show_The_Model(frm_Animate& screen) override;
    bool Get_Linkage_Geometry(frm_Animate& screen) override;
    bool Take_Circuit(frm_Animate& screen) override;
    void Put_Linkage_Geometry(frm_Animate& screen) override;
    void Put_Circuit(frm_Animate& screen) override;
    bool Get_Initial_Conditions(frm_Animate& screen) override;
    void Put_Angle_Initial_Conditions(frm_Animate& screen) override;
    void Put_Time_Initial_Conditions(frm_Animate& screen) override;

private:
    // Runs one transfer routine on the screen's boxes.
    template <class Transfer>
    auto Run(frm_Animate& screen, Transfer transfer);

    AppContext& ctx_;
    QtDataScreens screens_;
};

// Registers the input screen and the animation screen with its transfer, so
// that whichever part of the program loads the animation screen first finds
// its boxes connected to the model.
void Register_Input_Screens(AppContext& ctx);

}  // namespace vantrel
