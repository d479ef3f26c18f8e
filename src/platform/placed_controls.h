// Makers for the controls screens lay out by hand: each gets its design name
// and its place in twips, so a screen's layout reads as a list of controls.
#pragma once

#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace vantrel {

// Gives a control its design name, by which tests and handlers find it.
template <class W>
W* Named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The design name of element `index` of a control array: "name(index)".
QString Indexed(const char* name, int index);

QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h = 255);
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h);
QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w);

// The raised panel that fills a full-screen screen's client area.
QFrame* ScreenPanel(QWidget* parent, const QString& name);

// A horizontal step bar: its change follows the end of a thumb drag, the drag
// itself being its scroll. Tab reaches it; the arrow keys step one position,
// Page Up and Page Down a tenth of the run.
QScrollBar* StepBar(QWidget* parent, const QString& name, int x, int y, int w);

}  // namespace vantrel
