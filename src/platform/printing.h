// Printing a screen's image (the printer dialog, then the window's picture
// scaled to fit the page) and pages of fixed-pitch text.
#pragma once

#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace vantrel {

class AppContext;

// Draws the widget's image on one page, scaled to fit and keeping its
// proportions. False when the printer could not be opened.
bool PrintWidgetImage(QWidget& widget, QPrinter& printer);

// The Print buttons' last step: the printer dialog (Cancel returns false
// silently), then the image on the chosen printer. A printer that cannot be
// opened is reported here, under the Print handler's error label, so that no
// screen can leave the failure unsaid.
bool PrintForm(AppContext& ctx, QWidget& form, const std::string& errorLabel);

// Text laid out in columns, one list of lines a sheet, in a fixed-pitch font
// small enough for the longest page and the widest line: the printer dialog,
// then the pages, reported as PrintForm does.
bool PrintTextPages(AppContext& ctx, const std::vector<std::vector<std::string>>& pages,
                    const std::string& errorLabel);

}  // namespace vantrel
