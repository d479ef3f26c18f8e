// A frame as the screens were designed with it: its border line runs
// through the middle of its title, which breaks the line, so the controls
// placed inside the frame's design place stand inside its border. (The
// desktop styles draw the border below the whole title, across the controls
// of a frame designed only a few lines high.)
#pragma once

#include <QGroupBox>

namespace vantrel {

class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FrameBox(const QString& title, QWidget* parent = nullptr);

    // The rectangle of the border line, the room inside the line, and the
    // title's room, in the frame's own coordinates.
    QRect Border() const;
    QRect Inside() const;
    QRect TitleRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vantrel
