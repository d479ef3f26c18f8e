/*
 * Adapts the three-position screen's link boxes and unit labels to the DataForm interface: link
 * text is read and written through txt_Linkout and captions through lbl_Units. Every member for a
 * control the table lacks raises the missing-control run error naming that control.
 */
#include "synthesis/ui/synth3_link_table.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/number_box.h"
#include "platform/qt_text.h"

namespace vantrel {

namespace {

constexpr int LastTableBox = 6;

// Being noreturn lets each value-returning stub below end in this call with no return statement.
[[noreturn]] void Missing(const char* control, int k) {
    throw RunError(ErrorNumber::ControlArrayElementMissing,
                   std::string(control) + " element '" + std::to_string(k) + "' doesn't exist");
}

}  // namespace

std::string Synth3LinkTable::Linkout_Text(int k) const { return FromQt(txt_Linkout_[k]->text()); }

void Synth3LinkTable::Set_Linkout_Text(int k, const std::string& text) {
    // Writes to indices above 6 are dropped, so an O4 box the table lacks is skipped quietly
    // rather than raising an error.
    if (k <= LastTableBox) Put_Number_Text(txt_Linkout_[k], text);
}

void Synth3LinkTable::Set_Units_Caption(int k, const std::string& caption) { lbl_Units_[k]->setText(ToQt(caption)); }

bool Synth3LinkTable::Open_Selected() const { Missing("opt_OpenCross", 0); }
std::string Synth3LinkTable::Initial_Text(int k) const { Missing("txt_initial", k); }
void Synth3LinkTable::Set_Initial_Text(int k, const std::string&) { Missing("txt_initial", k); }
void Synth3LinkTable::Focus_Initial(int k) { Missing("txt_initial", k); }
void Synth3LinkTable::Set_Initial_Caption(int k, const std::string&) { Missing("lbl_Initial", k); }
std::string Synth3LinkTable::Initial_Caption(int k) const { Missing("lbl_Initial", k); }
void Synth3LinkTable::Set_Unit_Caption(int k, const std::string&) { Missing("lbl_Unit", k); }

}  // namespace vantrel
