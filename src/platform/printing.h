// Printing a screen's image: the printer dialog, then the window's picture
// scaled to fit the page.
#pragma once

class QPrinter;
class QWidget;

namespace vantrel {

class AppContext;

// Draws the widget's image on one page, scaled to fit and keeping its
// proportions. False when the printer could not be opened.
bool PrintWidgetImage(QWidget& widget, QPrinter& printer);

// The Print buttons' last step: the printer dialog (Cancel returns false
// silently), then the image on the chosen printer.
bool PrintForm(AppContext& ctx, QWidget& form);

}  // namespace vantrel
