// Makers for the controls screens lay out by hand.
#include "platform/placed_controls.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "platform/focus_scroll_bar.h"
#include "platform/frame_box.h"
#include "platform/keyboard_habits.h"
#include "platform/twips.h"

namespace vantrel {

// Indexed("Option", 3) gives "Option(3)".
QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

QLabel* Label(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* label = Named(new QLabel(text, parent), name);
    PlaceTwips(label, x, y, w, h);
    return label;
}

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h) {
    auto* frame = Named(new FrameBox(caption, parent), name);
    PlaceTwips(frame, x, y, w, h);
    return frame;
}

// The height is fixed at 255 twips, the same as a label's default.
QRadioButton* Option(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w) {
    auto* option = Named(new QRadioButton(caption, parent), name);
    PlaceTwips(option, x, y, w, 255);
    UseOptionKeys(*option);
    return option;
}

// The panel always sits at the parent's origin, 11730 by 8560 twips.
QFrame* ScreenPanel(QWidget* parent, const QString& name) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    PlaceTwips(panel, 0, 0, 11730, 8560);
    return panel;
}

QScrollBar* StepBar(QWidget* parent, const QString& name, int x, int y, int w) {
    auto* bar = Named(new FocusScrollBar(Qt::Horizontal, parent), name);
    PlaceTwips(bar, x, y, w, 255);
    // With tracking off, the value changes only when a thumb drag ends.
    bar->setTracking(false);
    // Page Up and Page Down go a tenth of the run, whatever its length.
    QObject::connect(bar, &QScrollBar::rangeChanged, bar,
                     [bar](int min, int max) { bar->setPageStep(std::max(1, (max - min + 5) / 10)); });
    // The page step follows range changes only: a range of 0 to 100 gives (100 + 5) / 10 = 10 and
    // one of 0 to 3 gives 0, raised to 1; until its range first changes the bar keeps Qt's default
    // step.
    return bar;
}

}  // namespace vantrel
