// The safety net around every event handler the platform calls: a run-time
// error that the handler did not trap itself is reported under the handler's
// label, and the program goes on.
#pragma once

#include <functional>
#include <string>

class QObject;

namespace vantrel {

class Ui;

void RunGuarded(Ui& ui, const std::string& label, const std::function<void()>& handler);

// The label of a control's event, "frm_User.txt_Filename_LostFocus", and the
// Ui of the screen that holds the control.
void RunGuarded(const QObject* control, const char* event, const std::function<void()>& handler);

}  // namespace vantrel
