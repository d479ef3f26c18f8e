// The transfer's boxes on the input screen's and the animation screen's controls.
#include "screens/input/screen_data_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "animation/ui/frm_animate.h"
#include "platform/qt_text.h"
#include "screens/data/typed_numbers.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

namespace {

// A number text as an editable box takes it: without thousands separators.
QString BoxText(const std::string& text) { return ToQt(Without_Grouping(text)); }

}  // namespace

template <class I, class S>
std::string ScreenDataForm<I, S>::Linkout_Text(int k) const {
    return FromQt(s_.txt_Linkout[k]->text());
}
template <class I, class S>
void ScreenDataForm<I, S>::Set_Linkout_Text(int k, const std::string& text) {
    s_.txt_Linkout[k]->setText(BoxText(text));
}
template <class I, class S>
std::string ScreenDataForm<I, S>::Initial_Text(int k) const {
    return FromQt(s_.txt_initial[k]->text());
}
template <class I, class S>
void ScreenDataForm<I, S>::Set_Initial_Text(int k, const std::string& text) {
    s_.txt_initial[k]->setText(BoxText(text));
}
template <class I, class S>
void ScreenDataForm<I, S>::Focus_Initial(int k) {
    s_.txt_initial[k]->setFocus();
}
template <class I, class S>
void ScreenDataForm<I, S>::Set_Units_Caption(int k, const std::string& caption) {
    s_.lbl_Units[k]->setText(ToQt(caption));
}
template <class I, class S>
void ScreenDataForm<I, S>::Set_Initial_Caption(int k, const std::string& caption) {
    s_.lbl_Initial[k]->setText(ToQt(caption));
}
template <class I, class S>
std::string ScreenDataForm<I, S>::Initial_Caption(int k) const {
    return FromQt(s_.lbl_Initial[k]->text());
}
template <class I, class S>
void ScreenDataForm<I, S>::Set_Unit_Caption(int k, const std::string& caption) {
    s_.lbl_Unit[k]->setText(ToQt(caption));
}
template <class I, class S>
bool ScreenDataForm<I, S>::Open_Selected() const {
    return s_.opt_OpenCross[0]->isChecked();
}
// The model's own circuit shown in the options is no user's choice: it starts
// no calculation (a cognate or a model file waits for Calculate).
template <class I, class S>
void ScreenDataForm<I, S>::Select_Circuit(bool open) {
    const QSignalBlocker quiet0(s_.opt_OpenCross[0]), quiet1(s_.opt_OpenCross[1]);
    s_.opt_OpenCross[open ? 0 : 1]->setChecked(true);
}
template <class I, class S>
void ScreenDataForm<I, S>::Disable_Animate_And_Next() {
    s_.cmd_Animate->setEnabled(false);
    s_.cmd_Done->setEnabled(false);
}

template class ScreenDataForm<DataForm, frm_Inputnew>;
template class ScreenDataForm<AnimateForm, frm_Animate>;

}  // namespace vantrel
