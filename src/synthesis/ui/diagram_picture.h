// A synthesis screen's fixed diagram, drawn at the widget's size in the
// display's own pixels, so that it is as sharp as the controls on it at any
// size of the screen and any desktop scale.
#pragma once

#include <QWidget>

#include "synthesis/ui/synthesis_diagrams.h"

namespace vantrel {

class DiagramPicture : public QWidget {
public:
    DiagramPicture(const Diagram& diagram, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Diagram& diagram_;
};

}  // namespace vantrel
