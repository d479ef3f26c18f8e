// The central error reporter: every procedure that traps a run-time error
// hands its number and the procedure's own label to Error_Report.
#pragma once

#include <string>

#include "base/run_error.h"
#include "base/ui.h"

namespace vantrel {

// The message Error_Report shows: the error line, a blank line and, for
// memory, stack and disk errors, a line of advice.
std::string ErrorReportText(long number, const std::string& description, const std::string& label);

void Error_Report(Ui& ui, long number, const std::string& description, const std::string& label);
void Error_Report(Ui& ui, const RunError& error, const std::string& label);

}  // namespace vantrel
