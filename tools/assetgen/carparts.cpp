/*
 * Holds the shapes, colours and transforms from which car views are put together. profileOf turns
 * a body style into key points, sidePath joins those into a closed outline, and the gradient and
 * wheel functions supply the shading. Heights go through at(), which negates them because the
 * painter's y axis points down. Most drawing functions here leave their pen and brush set, so a
 * caller must choose its own before drawing on.
 */
#include "carparts.h"

#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

// The values follow the field order of Profile, so a field added in the middle there shifts every
// row here.
Profile profileOf(BodyStyle body)
{
    switch (body) {
    case BodyStyle::Saloon:
        return {{33, 20.5}, {46, 31}, {69, 31}, {84, 22.5}, {98, 21.5}, 16, 18, 80, 4, false, false};
    case BodyStyle::Coupe:
        return {{34, 20}, {46, 29}, {62, 29.3}, {86, 21.5}, {98, 21}, 15, 18, 80, 2, false, false};
    case BodyStyle::OpenSpider:
        return {{38, 19.5}, {44, 26.5}, {61, 27.8}, {84, 20.3}, {98, 20.5}, 13.5, 18, 78, 2, true, false};
    case BodyStyle::ClosedSpider:
        // Differs from the open car only in softTop; open stays true, so the body outline and the
        // door lines are the same with the roof up.
        return {{38, 19.5}, {44, 26.5}, {61, 27.8}, {84, 20.3}, {98, 20.5}, 13.5, 18, 78, 2, true, true};
    }
    return {};
}

// Translating before scaling keeps the origin in the caller's units. The scale is positive both
// ways, as at() already does the vertical flip.
void beginModel(QPainter &p, QPointF origin, double pixelsPerUnit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(origin);
    p.scale(pixelsPerUnit, pixelsPerUnit);
}

QTransform unitSquareTo(const QPolygonF &quad)
{
    QTransform t;
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)}), quad, t);
    return t;
}

// Depends on the deck and not on rearWing: a coupe's deck at 21.5 gives 24.7 for a low wing and 28
// for a tall one.
double wingHeight(const Profile &profile, const CarLook &car)
{
    return profile.deck.y() + (car.tallWing ? 6.5 : 3.2);
}

QColor wingColour(const CarLook &car)
{
    return car.tallWing ? QColor(38, 38, 42) : car.paint.darker(112);
}

QLinearGradient paintGradient(const QColor &paint, double topH, double bottomH)
{
    QLinearGradient g(at(0, topH), at(0, bottomH));
    g.setColorAt(0, paint.lighter(150));
    g.setColorAt(0.3, paint.lighter(118));
    // The bright stop close above the plain paint at 0.52 makes a crease of light along the flank.
    // On a saloon, shaded from 31 down to 4.5, it lies at about h = 18.8.
    g.setColorAt(0.46, paint.lighter(165));
    g.setColorAt(0.52, paint);
    g.setColorAt(0.8, paint.darker(135));
    g.setColorAt(1, paint.darker(210));
    return g;
}

QLinearGradient glassGradient(double topH, double bottomH)
{
    QLinearGradient g(at(0, topH), at(0, bottomH));
    g.setColorAt(0, QColor(28, 34, 46));
    g.setColorAt(0.55, QColor(70, 86, 104));
    g.setColorAt(1, QColor(132, 150, 168));
    return g;
}

// Runs from the front sill up over the nose, along the top to the tail and back along the bottom,
// cutting out the wheel arches. An open car skips both roof points and goes from cowl to deck with
// a slight sag.
QPainterPath sidePath(const Profile &pr)
{
    const double nose = pr.noseHeight;
    QPainterPath path;
    path.moveTo(at(2, SillHeight));
    path.quadTo(at(0, 5), at(0, 9));
    path.quadTo(at(0, nose - 1.5), at(2.5, nose));
    path.quadTo(at(5, nose + 1.4), at(9, nose + 1.6));
    path.lineTo(at(pr.cowl.x(), pr.cowl.y()));
    if (pr.open) {
        path.quadTo(at((pr.cowl.x() + pr.deck.x()) / 2, pr.cowl.y() - 0.4), at(pr.deck.x(), pr.deck.y()));
    } else {
        const QPointF rf = pr.roofFront, rr = pr.roofRear, dk = pr.deck;
        // The control point lies above the straight line, so the windscreen bulges. For a saloon
        // it is (41.06, 29.4), where the line would be at about 27.
        path.quadTo(
            at(pr.cowl.x() + 0.62 * (rf.x() - pr.cowl.x()), pr.cowl.y() + 0.85 * (rf.y() - pr.cowl.y())),
            at(rf.x(), rf.y()));
        path.quadTo(at((rf.x() + rr.x()) / 2, rf.y() + 0.9), at(rr.x(), rr.y()));
        path.quadTo(at(rr.x() + 0.55 * (dk.x() - rr.x()), rr.y() - 0.3 * (rr.y() - dk.y())),
                    at(dk.x(), dk.y()));
    }
    path.quadTo(at(pr.deck.x() + 6, pr.deck.y() + 0.3), at(pr.tailTop.x(), pr.tailTop.y()));
    path.quadTo(at(100, pr.tailTop.y() - 0.5), at(100, pr.tailTop.y() - 5));
    path.lineTo(at(100, 8));
    path.quadTo(at(100, SillHeight), at(97, SillHeight));
    const double arch = 9;
    // The angle at which the arch circle meets the sill: -asin(3 / 9) is about -19.5 degrees, and
    // the sweep of about 219 degrees ends at sill height on the other side.
    const double start = -std::asin((WheelRadius - SillHeight) / arch) * 180 / std::numbers::pi;
    // The rear wheel comes first because the path is travelling from tail to nose; the other order
    // would make the outline cross itself.
    for (double wheel : {pr.rearWheel, pr.frontWheel}) {
        path.arcTo(QRectF(wheel - arch, -(WheelRadius + arch), 2 * arch, 2 * arch), start, 180 - 2 * start);
    }
    path.closeSubpath();
    return path;
}

void drawWheel(QPainter &p, QPointF c, const CarLook &car)
{
    const double r = WheelRadius, rim = 0.66 * WheelRadius;
    QRadialGradient tyre(c, r);
    tyre.setColorAt(0.6, QColor(44, 44, 48));
    tyre.setColorAt(0.9, QColor(26, 26, 28));
    tyre.setColorAt(1, QColor(12, 12, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(tyre);
    p.drawEllipse(c, r, r);
    QRadialGradient metal(c - QPointF(0.25 * rim, 0.3 * rim), 1.3 * rim);
    metal.setColorAt(0, car.rims.lighter(145));
    metal.setColorAt(0.6, car.rims);
    metal.setColorAt(1, car.rims.darker(170));
    p.setBrush(metal);
    p.drawEllipse(c, rim, rim);
    if (car.spinning) {
        p.setBrush(Qt::NoBrush);
        for (double k : {0.35, 0.62, 0.85}) {
            p.setPen(QPen(QColor(60, 60, 64, 110), 0.55 * rim * 0.25));
            p.drawEllipse(c, k * rim, k * rim);
        }
    } else {
        p.setBrush(QColor(46, 46, 52));
        for (int i = 0; i < 5; ++i) {
            QPainterPath hole;
            // The first hole spans 68 to 112 degrees, centred on the top, and the 72-degree step
            // leaves spokes of 28 degrees.
            const double a0 = i * 72 + 54 + 14, span = 44;
            const QRectF outer(c.x() - 0.86 * rim, c.y() - 0.86 * rim, 1.72 * rim, 1.72 * rim);
            const QRectF inner(c.x() - 0.34 * rim, c.y() - 0.34 * rim, 0.68 * rim, 0.68 * rim);
            hole.arcMoveTo(outer, a0);
            hole.arcTo(outer, a0, span);
            // The inner arc runs backwards so that the outline returns to its start as a ring
            // segment.
            hole.arcTo(inner, a0 + span, -span);
            hole.closeSubpath();
            p.drawPath(hole);
        }
    }
    p.setBrush(car.rims.lighter(125));
    p.setPen(QPen(car.rims.darker(160), 0.12));
    p.drawEllipse(c, 0.24 * rim, 0.24 * rim);
    p.setBrush(QColor(40, 40, 44));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 0.08 * rim, 0.08 * rim);
    // Without clearing the brush, this bright edge would fill the rim and hide everything drawn on
    // it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(car.rims.lighter(160), 0.25));
    p.drawEllipse(c, rim, rim);
}

void drawGroundShadow(QPainter &p, QPointF centre, double radiusX, double radiusY)
{
    p.save();
    p.translate(centre);
    // Squashing the painter turns the round gradient into an elliptical one that fades evenly to
    // the rim; radiusX must not be zero.
    p.scale(1, radiusY / radiusX);
    QRadialGradient g(QPointF(0, 0), radiusX);
    g.setColorAt(0, QColor(0, 0, 0, 190));
    g.setColorAt(0.75, QColor(0, 0, 0, 120));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), radiusX, radiusX);
    p.restore();
}

void drawLampGlow(QPainter &p, QPointF centre, double radius)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, QColor(255, 255, 240, 255));
    g.setColorAt(0.15, QColor(255, 250, 215, 220));
    g.setColorAt(0.45, QColor(255, 236, 170, 80));
    // Zero alpha at the rim lets the glow fade out without a visible edge.
    g.setColorAt(1, QColor(255, 230, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}
