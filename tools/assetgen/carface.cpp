/*
 * Paints the front of a car inside a unit square, with v growing downwards. The caller must first
 * set a transform that maps the square to its place in the picture. drawFace lays out lamps,
 * grille, intake and plate, choosing shapes from the body style and grille of the CarLook, and
 * hands the finer work to the helpers. The helpers change pen and brush freely, so each sets what
 * it needs, and drawFace restores the painter at the end.
 */
#include "carparts.h"

#include <QPainter>
#include <QPolygonF>

namespace {
// A cosmetic pen stays one pixel wide under any transform; an ordinary pen of width 1 would be as
// thick as the whole unit square.
QPen hairline(const QColor &colour)
{
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    return pen;
}

// A headlamp in its slot; a slanted lamp narrows towards the middle of the car, as on a sports coupe.
void drawHeadlamp(QPainter &p, const QRectF &r, bool lit, bool slanted, bool rightHand)
{
    QPainterPath lamp;
    if (slanted) {
        // Only the inner top corner is lowered: the left lamp, 0.3 high, runs from v = 0.06 at its
        // outer edge down to 0.195 at its inner edge.
        const double drop = 0.45 * r.height();
        const QPointF outerTop = rightHand ? r.topRight() : r.topLeft();
        const QPointF innerTop = rightHand ? r.topLeft() : r.topRight();
        const QPointF innerBottom = rightHand ? r.bottomLeft() : r.bottomRight();
        const QPointF outerBottom = rightHand ? r.bottomRight() : r.bottomLeft();
        lamp.addPolygon(QPolygonF({outerTop, innerTop + QPointF(0, drop), innerBottom, outerBottom}));
        lamp.closeSubpath();
    } else {
        lamp.addRoundedRect(r, 0.35 * r.height(), 0.35 * r.height(), Qt::RelativeSize);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lit ? QColor(255, 255, 246) : QColor(214, 222, 232));
    g.setColorAt(1, lit ? QColor(255, 238, 190) : QColor(120, 132, 148));
    p.setPen(hairline(QColor(40, 40, 46)));
    p.setBrush(g);
    p.drawPath(lamp);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(255, 255, 255) : QColor(238, 242, 248));
    const double d = 0.5 * r.height();
    // In a slanted lamp the bulbs sit lower to stay under the sloping edge. At the inner bulb that
    // edge is 0.7 * 0.45 = 0.315 of the height down, and the bulb's top is at 0.62 - 0.25 = 0.37.
    const double y = slanted ? r.top() + 0.62 * r.height() : r.center().y();
    for (double k : {0.3, 0.7})
        p.drawEllipse(QPointF(r.left() + k * r.width(), y), 0.5 * d * 0.45, 0.5 * d);
}

void drawSlats(QPainter &p, const QRectF &r, int count, bool vertical, const QColor &colour)
{
    p.setPen(hairline(colour));
    // Draws the inner dividers only, so a count of 4 gives three lines, at 1/4, 1/2 and 3/4; the
    // outline comes from the caller.
    for (int i = 1; i < count; ++i) {
        const double k = double(i) / count;
        if (vertical)
            p.drawLine(QPointF(r.left() + k * r.width(), r.top()),
                       QPointF(r.left() + k * r.width(), r.bottom()));
        else
            p.drawLine(QPointF(r.left(), r.top() + k * r.height()),
                       QPointF(r.right(), r.top() + k * r.height()));
    }
}

void drawGrille(QPainter &p, const CarLook &car)
{
    const QColor dark(24, 24, 28), chrome(220, 224, 230);
    switch (car.grille) {
    case Grille::Slot: {
        const QRectF r(0.31, 0.1, 0.38, 0.26);
        p.setPen(hairline(chrome));
        p.setBrush(dark);
        p.drawRoundedRect(r, 20, 35, Qt::RelativeSize);
        drawSlats(p, r, 4, false, car.paint.darker(120));
        p.setBrush(chrome);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0.5, 0.23), 0.035, 0.07);
        break;
    }
    case Grille::Kidney:
        // The two halves span 0.375 to 0.49 and 0.51 to 0.625, mirrored about the middle at 0.5.
        for (double left : {0.375, 0.51}) {
            const QRectF r(left, 0.04, 0.115, 0.36);
            p.setPen(QPen(chrome, 0.012));
            p.setBrush(dark);
            p.drawRoundedRect(r, 35, 25, Qt::RelativeSize);
            drawSlats(p, r, 6, true, QColor(150, 154, 160));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 80, 160));
        // This badge lies above v = 0, so clipping the face to its square would remove it.
        p.drawEllipse(QPointF(0.5, -0.06), 0.03, 0.06);
        break;
    case Grille::Mesh: {
        const QRectF r(0.3, 0.14, 0.4, 0.24);
        p.setPen(hairline(chrome));
        p.setBrush(dark);
        p.drawRoundedRect(r, 15, 30, Qt::RelativeSize);
        p.setPen(hairline(QColor(90, 90, 96)));
        // Ten cells, each 0.04 wide and crossed by two diagonals, fill the width exactly from 0.3
        // to 0.7.
        for (int i = 0; i < 10; ++i) {
            const double x = r.left() + i * r.width() / 10;
            p.drawLine(QPointF(x, r.top()), QPointF(x + r.width() / 10, r.bottom()));
            p.drawLine(QPointF(x + r.width() / 10, r.top()), QPointF(x, r.bottom()));
        }
        break;
    }
    case Grille::IntakeOnly:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 220, 40));
        p.drawRect(QRectF(0.47, 0.18, 0.06, 0.12));
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(0.485, 0.2, 0.03, 0.08));
        break;
    }
}
} // namespace

void drawFace(QPainter &p, const CarLook &car)
{
    p.save();
    const bool lit = car.lampsLit;
    const bool slanted = car.body != BodyStyle::Saloon;
    drawHeadlamp(p, QRectF(0.03, 0.06, 0.25, 0.3), lit, slanted, false);
    // Mirrors the left lamp: 1 - 0.03 - 0.25 = 0.72.
    drawHeadlamp(p, QRectF(0.72, 0.06, 0.25, 0.3), lit, slanted, true);
    drawGrille(p, car);
    p.setPen(hairline(car.paint.lighter(150)));
    p.drawLine(QPointF(0.04, 0.44), QPointF(0.96, 0.44));
    const bool wideIntake = car.grille == Grille::IntakeOnly;
    // Both intakes end at v = 0.88, but the wide one starts at 0.52, where the plate would reach
    // down to 0.62; that is why the plate is left out with it.
    const QRectF intake = wideIntake ? QRectF(0.16, 0.52, 0.68, 0.36) : QRectF(0.22, 0.66, 0.56, 0.22);
    p.setPen(hairline(QColor(70, 70, 76)));
    p.setBrush(QColor(22, 22, 26));
    p.drawRoundedRect(intake, 18, 40, Qt::RelativeSize);
    drawSlats(p, intake, wideIntake ? 4 : 3, false, QColor(64, 64, 70));
    if (!wideIntake) {
        p.setPen(hairline(QColor(60, 60, 64)));
        p.setBrush(QColor(246, 246, 240));
        p.drawRect(QRectF(0.4, 0.47, 0.2, 0.15));
    }
    p.setPen(hairline(QColor(60, 60, 66)));
    p.setBrush(lit ? QColor(255, 250, 220) : QColor(200, 206, 214));
    // These lamps reach in to u = 0.14, just clear of the wide intake's edge at 0.16.
    for (double u : {0.1, 0.9})
        p.drawEllipse(QPointF(u, 0.75), 0.04, 0.07);
    p.restore();
}
