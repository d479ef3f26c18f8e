// The transfer's boxes on a screen's own controls: one implementation for the
// input screen and the animation screen, which name their boxes alike.
#pragma once

#include <string>

#include "screens/data/data_form.h"

namespace vantrel {

// Interface is DataForm or AnimateForm; Screen has the controls txt_Linkout,
// txt_initial, lbl_Units, lbl_Initial, lbl_Unit, opt_OpenCross, cmd_Animate
// and cmd_Done.
template <class Interface, class Screen>
class ScreenDataForm : public Interface {
public:
    explicit ScreenDataForm(Screen& screen) : s_(screen) {}

    std::string Linkout_Text(int k) const override;
    void Set_Linkout_Text(int k, const std::string& text) override;
    std::string Initial_Text(int k) const override;
    void Set_Initial_Text(int k, const std::string& text) override;
    void Focus_Initial(int k) override;
    void Set_Units_Caption(int k, const std::string& caption) override;
    void Set_Initial_Caption(int k, const std::string& caption) override;
    std::string Initial_Caption(int k) const override;
    void Set_Unit_Caption(int k, const std::string& caption) override;
    bool Open_Selected() const override;
    void Select_Circuit(bool open) override;
    void Disable_Animate_And_Next() override;

protected:
    Screen& s_;
};

}  // namespace vantrel
