// The three-position screen's linkage table as the link-data transfer writes
// it: the link boxes 0..6 and their unit labels. The table has no O4 boxes,
// no circuit options and no crank-range boxes: writes to those fall away, and
// reading them is the missing-control error.
#pragma once

#include "platform/control_array.h"
#include "screens/data/data_form.h"

class QLabel;
class QLineEdit;

namespace vantrel {

class Synth3LinkTable : public DataForm {
public:
    Synth3LinkTable(const ControlArray<QLineEdit>& txt_Linkout, const ControlArray<QLabel>& lbl_Units)
        : txt_Linkout_(txt_Linkout), lbl_Units_(lbl_Units) {}

    std::string Linkout_Text(int k) const override;
    void Set_Linkout_Text(int k, const std::string& text) override;
    void Set_Units_Caption(int k, const std::string& caption) override;
    void Select_Circuit(bool) override {}
    bool Open_Selected() const override;
    std::string Initial_Text(int k) const override;
    void Set_Initial_Text(int k, const std::string&) override;
    void Focus_Initial(int k) override;
    void Set_Initial_Caption(int k, const std::string&) override;
    std::string Initial_Caption(int k) const override;
    void Set_Unit_Caption(int k, const std::string&) override;
    void Disable_Animate_And_Next() override {}

private:
    const ControlArray<QLineEdit>& txt_Linkout_;
    const ControlArray<QLabel>& lbl_Units_;
};

}  // namespace vantrel
