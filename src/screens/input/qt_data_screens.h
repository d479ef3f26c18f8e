// The transfer's screens in the program: the input screen, the animation
// screen seen through its boxes, and the side panels of the result screens
// the program has; and the transfer the animation screen runs through.
#pragma once

#include <memory>

#include "animation/ui/animate_transfer.h"
#include "screens/data/data_form.h"

namespace vantrel {

class AppContext;
class frm_Animate;

// The animation screen's controls as the transfer reaches them.
class AnimateScreenForm : public AnimateForm {
public:
    explicit AnimateScreenForm(frm_Animate& screen) : s_(screen) {}
    frm_Animate& Screen() const { return s_; }

    std::string Linkout_Text(int k) const override;
    void Set_Linkout_Text(int k, const std::string& text) override;
    std::string Initial_Text(int k) const override;
    void Set_Initial_Text(int k, const std::string& text) override;
    void Focus_Initial(int k) override;
    void Set_Units_Caption(int k, const std::string& caption) override;
    void Set_Initial_Caption(int k, const std::string& caption) override;
    void Set_Unit_Caption(int k, const std::string& caption) override;
    bool Open_Selected() const override;
    void Select_Circuit(bool open) override;
    void Disable_Animate_And_Next() override;
    void Set_Line_Angle_Text(const std::string& text) override;
    void Set_Omega_Caption(const std::string& caption) override;
    void Set_Step_Label(const std::string& caption) override;
    void Set_Step_Unit(const std::string& caption) override;

private:
    frm_Animate& s_;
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

    void Get_Linkage_Geometry(frm_Animate& screen) override;
    void Put_Linkage_Geometry(frm_Animate& screen) override;
    void Get_Initial_Conditions(frm_Animate& screen) override;
    void Put_Angle_Initial_Conditions(frm_Animate& screen) override;
    void Put_Time_Initial_Conditions(frm_Animate& screen) override;

private:
    AppContext& ctx_;
    QtDataScreens screens_;
};

// Registers the input screen and the animation screen with its transfer, so
// that whichever part of the program loads the animation screen first finds
// its boxes connected to the model.
void Register_Input_Screens(AppContext& ctx);

}  // namespace vantrel
