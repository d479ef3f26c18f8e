// Draws the synthesis screens' fixed pictures in twips: the linkage in its
// precision positions with its vectors, angles and axes, and the symbols
// beside which the screens show their values.
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <cmath>

#include "synthesis/ui/synthesis_diagrams.h"

namespace vantrel {
namespace {

// Grey maps to Qt's dark grey, Red and Blue to dark shades of those colours, and Black, along with
// any value the switch does not list, falls through to black.
QColor Ink(DiagramInk ink) {
    switch (ink) {
    case DiagramInk::Grey: return Qt::darkGray;
    case DiagramInk::Red: return QColor(160, 0, 0);
    case DiagramInk::Blue: return QColor(0, 0, 160);
    case DiagramInk::Black: break;
    }
    return Qt::black;
}

QPointF At(const DiagramMark& mark) { return QPointF(mark.x, mark.y); }

// Wraps a painter that has already been scaled to twips, so every pen width, offset and font size
// below is in twips. The constructor turns on antialiasing and sets the font, so each new Picture
// on the same painter resets them.
class Picture {
public:
    Picture(QPainter& painter, const Diagram& diagram) : p_(painter), diagram_(diagram) {
        p_.setRenderHint(QPainter::Antialiasing);
        QFont font("DejaVu Sans");
        font.setPixelSize(150);
        p_.setFont(font);
    }

    void Line(QPointF a, QPointF b, Qt::PenStyle style = Qt::SolidLine, QColor color = Qt::black) {
        p_.setPen(QPen(color, 14, style));
        p_.drawLine(a, b);
    }
    // The arrowhead's tip is at b and its base sits 110 twips back along the unit direction d, 40
    // twips to each side along the normal n. For example, a = (0,0) and b = (1000,0) give d =
    // (1,0), n = (0,1), and base corners (890,40) and (890,-40).
    void Vector(QPointF a, QPointF b, QColor color = Qt::black) {
        Line(a, b, Qt::SolidLine, color);
        const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF n(-d.y(), d.x());
        QPainterPath head;
        head.moveTo(b);
        head.lineTo(b - 110 * d + 40 * n);
        head.lineTo(b - 110 * d - 40 * n);
        head.closeSubpath();
        p_.fillPath(head, color);
    }
    // A white circle with ground hatching under it. Slanted strokes start every 60 twips along y =
    // 110 and run back one step to PivotHatchDepth. A level line at y = 110 then spans from
    // -PivotHatchRight to PivotHatchRight.
    void Pivot(QPointF o) {
        p_.setPen(QPen(Qt::black, 12));
        p_.setBrush(Qt::white);
        p_.drawEllipse(o, PivotRadius, PivotRadius);
        constexpr int step = 60;
        for (int x = step - PivotHatchLeft; x < PivotHatchRight; x += step)
            p_.drawLine(o + QPointF(x, 110), o + QPointF(x - step, PivotHatchDepth));
        p_.drawLine(o + QPointF(-PivotHatchRight, 110), o + QPointF(PivotHatchRight, 110));
    }
    void Joint(QPointF o) {
        p_.setPen(QPen(Qt::black, 12));
        p_.setBrush(Qt::white);
        p_.drawEllipse(o, JointRadius, JointRadius);
    }
    void Point(QPointF o) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawEllipse(o, PointRadius, PointRadius);
    }
    // An arc about `c` from angle `from` to `to`, degrees counter-clockwise
    // from the x axis, ending in an arrowhead.
    void Arc(QPointF c, double r, double from, double to, QColor color = QColor(0, 0, 160)) {
        p_.setPen(QPen(color, 10));
        p_.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise, and a negative span
        // draws clockwise. So Arc(O4, 520, 110, 81) sweeps 29 degrees clockwise. The int casts
        // drop fractions below a sixteenth.
        p_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(from * 16), int((to - from) * 16));
        const double t = to * M_PI / 180, sense = to > from ? 1 : -1;
        // The y term is negated because screen y grows downward, while the angles count
        // counter-clockwise from the x axis.
        const QPointF end = c + QPointF(r * std::cos(t), -r * std::sin(t));
        // The tangent of (cos t, -sin t) is (-sin t, -cos t), and `sense` turns it to the
        // direction of travel. For example, from = 0 and to = 90 puts `end` at c + (0,-r) with d =
        // (-1,0), so the head points left, the way a counter-clockwise sweep moves at the top.
        const QPointF d = sense * QPointF(-std::sin(t), -std::cos(t));
        const QPointF n(-d.y(), d.x());
        QPainterPath head;
        head.moveTo(end);
        head.lineTo(end - 80 * d + 30 * n);
        head.lineTo(end - 80 * d - 30 * n);
        head.closeSubpath();
        p_.fillPath(head, color);
    }
    void Text(const QString& text, double x, double y, QColor color = Qt::black) {
        p_.setPen(color);
        p_.drawText(QRectF(x, y, 700, 220), Qt::AlignLeft | Qt::AlignTop, text);
    }
    // The names and axes, and the symbols of the values the screen shows
    // on the picture, beside the lines.
    void Words() {
        // Fixed texts are drawn in their own ink; every value's symbol is drawn in blue.
        for (const DiagramText& t : diagram_.texts) Text(QString::fromUtf8(t.text), t.x, t.y, Ink(t.ink));
        for (const DiagramValue& v : diagram_.values)
            Text(QString::fromUtf8(v.symbol), v.symbolX, v.symbolY, QColor(0, 0, 160));
    }
    // The dotted leaders from the symbols set apart to their quantities.
    void Leaders() {
        for (const DiagramValue& v : diagram_.values) {
            // A value whose target is (0,0) gets no leader; the others get a dotted blue line
            // between the points LeaderOf returns.
            if (v.targetX == 0 && v.targetY == 0) continue;
            const DiagramLeader leader = LeaderOf(v);
            Line(QPointF(leader.fromX, leader.fromY), QPointF(leader.toX, leader.toY), Qt::DotLine, QColor(0, 0, 160));
        }
    }

private:
    // Held by reference, so the painter must outlive this Picture.
    QPainter& p_;
    const Diagram& diagram_;
};

}  // namespace

void DrawTwoPositionLines(QPainter& painter) {
    Picture d(painter, TwoPositionDiagram);
    const QPointF O2 = At(TwoPositionO2), O4 = At(TwoPositionO4), A1 = At(TwoPositionA[0]), A2 = At(TwoPositionA[1]),
                  B1 = At(TwoPositionB[0]), B2 = At(TwoPositionB[1]), P1 = At(TwoPositionP[0]),
                  P2 = At(TwoPositionP[1]);
    // The grey dashed x and y axes at P1: 1250 twips to the right and 1150 upward, since y is
    // subtracted.
    d.Line(P1, P1 + QPointF(1250, 0), Qt::DashLine, Qt::darkGray);
    d.Line(P1, P1 - QPointF(0, 1150), Qt::DashLine, Qt::darkGray);
    d.Line(O2, O2 + QPointF(800, 0), Qt::DotLine, Qt::darkGray);
    d.Line(O4, O4 + QPointF(600, 0), Qt::DotLine, Qt::darkGray);
    d.Vector(O2, O4, Qt::darkGray);
    // Only the first position's coupler line A1 to B1 is drawn, and it is dashed.
    d.Line(A1, B1, Qt::DashLine);
    d.Vector(O2, A1);
    d.Vector(O2, A2);
    d.Vector(A1, P1);
    d.Vector(A2, P2);
    d.Vector(O4, B1);
    d.Vector(O4, B2);
    d.Vector(B1, P1);
    d.Vector(B2, P2);
    d.Vector(P1, P2, QColor(160, 0, 0));
    // The arc angles are fixed numbers for this picture and are not computed from the marks, so
    // moving a mark in the diagram data leaves its arcs where they are.
    d.Arc(O2, 420, 0, 53.7);
    d.Arc(O2, 300, 53.7, 125);
    d.Arc(A1, 300, 0, 63);
    d.Arc(O4, 330, 0, 110);
    d.Arc(O4, 520, 110, 81);
    d.Arc(B1, 300, 0, 136);
    d.Arc(P1, 330, 0, 161);
    d.Arc(P2, 300, 71, 100);
    // Pivots, joints and points come after every vector, so their filled circles cover the vector
    // ends that meet there.
    for (QPointF o : {O2, O4}) d.Pivot(o);
    for (QPointF j : {A1, A2, B1, B2}) d.Joint(j);
    for (QPointF p : {P1, P2}) d.Point(p);
    d.Leaders();
}

// The words go on last, over the lines, through a fresh Picture, which sets the font again.
void DrawTwoPositionDiagram(QPainter& painter) {
    DrawTwoPositionLines(painter);
    Picture(painter, TwoPositionDiagram).Words();
}

void DrawThreePositionLines(QPainter& painter) {
    Picture d(painter, ThreePositionDiagram);
    const QPointF O2 = At(ThreePositionO2), O4 = At(ThreePositionO4);
    QPointF A[3], B[3], P[3];
    for (int j = 0; j < 3; ++j) {
        A[j] = At(ThreePositionA[j]);
        B[j] = At(ThreePositionB[j]);
        P[j] = At(ThreePositionP[j]);
    }
    const QPointF P1 = P[0], P2 = P[1], P3 = P[2];
    d.Line(P1, P1 + QPointF(600, 0), Qt::DashLine, Qt::darkGray);
    d.Line(P1, P1 - QPointF(0, 850), Qt::DashLine, Qt::darkGray);
    d.Line(O2, O2 + QPointF(500, 0), Qt::DotLine, Qt::darkGray);
    d.Line(O4, O4 + QPointF(250, 0), Qt::DotLine, Qt::darkGray);
    d.Vector(O2, O4, Qt::darkGray);
    // As in the two-position picture, only the first position's coupler is drawn dashed.
    d.Line(A[0], B[0], Qt::DashLine);
    for (int j = 0; j < 3; ++j) {
        d.Vector(O2, A[j]);
        d.Vector(A[j], P[j]);
        d.Vector(O4, B[j]);
        d.Vector(B[j], P[j]);
    }
    d.Vector(P1, P2, QColor(160, 0, 0));
    d.Vector(P1, P3, QColor(160, 0, 0));
    d.Arc(P1, 250, 0, 157);
    d.Arc(P1, 400, 0, 164);
    d.Arc(O2, 380, 0, 55);
    d.Arc(O2, 270, 55, 100);
    d.Arc(O2, 170, 55, 125);
    d.Arc(A[0], 280, 0, 38);
    d.Arc(O4, 300, 0, 110);
    d.Arc(O4, 480, 110, 118);
    d.Arc(O4, 600, 110, 128);
    d.Arc(B[0], 280, 0, 145);
    d.Arc(P2, 250, 95, 115);
    d.Arc(P3, 250, 100, 130);
    for (QPointF o : {O2, O4}) d.Pivot(o);
    // Joints and coupler points are drawn after all three positions' vectors, so the fills cover
    // the ends of those vectors.
    for (int j = 0; j < 3; ++j) {
        d.Joint(A[j]);
        d.Joint(B[j]);
        d.Point(P[j]);
    }
    d.Leaders();
}

void DrawThreePositionDiagram(QPainter& painter) {
    DrawThreePositionLines(painter);
    Picture(painter, ThreePositionDiagram).Words();
}

}  // namespace vantrel
