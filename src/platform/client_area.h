// A screen's client area. The controls placed on it in twips keep their
// design proportions: when the area is larger or smaller than its design
// size they are laid out again at one scale for both directions, from the
// top and centred across. Smaller than its design, its text gets smaller by
// the same scale, so every caption keeps the room the design gave it;
// larger, it keeps the desktop's font.
#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QWidget>

namespace vantrel {

class ClientArea : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent);

    // The size in twips the controls were placed for; empty until the
    // screen is sized, and then the controls keep their design places.
    void SetDesignSize(QSize twips);
    QSize DesignSize() const { return design_; }

    // Puts a control at its twips place (relative to its parent), scaled
    // to the area's present size.
    void Place(QWidget* control) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void fitFonts();

    QSize design_;
    double scale_ = 1.0;
    // What the present scale leaves of the desktop font's text width and
    // line height: below 1 the text shrinks.
    QSizeF fontFactors_;
    QPointF offset_;
};

// Remembers a control's place in twips and puts it there on its screen.
void PlaceInTwips(QWidget* control, const QRect& twips);

// Keeps a control placed in twips at least `lines` lines of its font high:
// where its font shrinks less than its place, on a screen made smaller than
// its design, it grows about its design centre into the room around it.
void KeepLinesWhole(QWidget* control, int lines);

}  // namespace vantrel
