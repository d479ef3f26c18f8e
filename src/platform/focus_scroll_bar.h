// A scroll bar the keyboard reaches: Tab stops on it, the arrow keys move it,
// and a focus frame shows where the focus is (the desktop styles draw none
// on a scroll bar).
#pragma once

#include <QScrollBar>

namespace vantrel {

class FocusScrollBar : public QScrollBar {
public:
    FocusScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
