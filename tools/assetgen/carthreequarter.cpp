/*
 * Paints a car seen from its front corner by setting flat parts into one slanted frame. Points of
 * the profile go through view, which shears them onto the near side, and adding a share of Depth
 * carries them across towards the far side. Painting runs from back to front: shadow, far wheels,
 * wing, tops, front face, then the near side, so later parts cover what they overlap. Lamp glow
 * goes on last, in device coordinates.
 */
#include "carparts.h"

#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace {
// The near side recedes to the right and a little upwards; the far side lies up and to the left of it.
const QTransform SideMap(0.86, 0.86 * ThreeQuarterGroundSlope, 0, 1, 0, 0);
// The offset across the full width of the car, in model units: Depth * 0.5 is the middle line and
// Depth * 0.92 lies just inside the far side.
const QPointF Depth(-22, -4.5);

QPointF view(QPointF xh)
{
    return SideMap.map(at(xh.x(), xh.y()));
}

// A surface across the car's top, between the profile line seen on the near side and on the far side;
// the insets pull both edges in, as a roof is narrower than the body.
QPolygonF strip(const QList<QPointF> &line, double insetFront, double insetRear)
{
    // The far edge is built by prepending, so near edge plus far edge runs once round the outline
    // without crossing itself. The line needs at least two points, because n - 1 is a divisor. The
    // inset follows the point's index, not its distance: 0.1 and 0.06 over three points give 0.08
    // at the middle one.
    QPolygonF nearEdge, farEdge;
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const double inset = insetFront + (insetRear - insetFront) * double(i) / double(n - 1);
        nearEdge << view(line[i]) + Depth * inset;
        farEdge.prepend(view(line[i]) + Depth * (1 - inset));
    }
    return nearEdge + farEdge;
}

QLinearGradient topGradient(const QColor &paint, QPointF from, QPointF to)
{
    // The gradient starts on the far side of one end and finishes on the near side of the other,
    // so the shading crosses the panel diagonally.
    QLinearGradient g(view(from) + Depth, view(to));
    g.setColorAt(0, paint.lighter(115));
    g.setColorAt(0.55, paint.lighter(140));
    g.setColorAt(1, paint.lighter(125));
    return g;
}

void drawTops(QPainter &p, const Profile &pr, const CarLook &car)
{
    const QPointF hoodFront(2.5, pr.noseHeight), hoodMid(9, pr.noseHeight + 1.6);
    // The panels go from tail to nose, so that the windscreen lies over the edge of the roof or
    // cockpit and the bonnet over the foot of the windscreen.
    p.setPen(QPen(car.paint.darker(220), 0.2));
    p.setBrush(topGradient(car.paint, pr.deck, pr.tailTop));
    p.drawPolygon(strip({pr.deck, pr.tailTop}, 0, 0));
    if (pr.open && !pr.softTop) {
        p.setBrush(QColor(40, 34, 30));
        p.drawPolygon(strip({pr.cowl, pr.deck}, 0.06, 0.06));
        p.setBrush(QColor(24, 20, 18));
        const double belt = pr.cowl.y();
        // Each seat back is placed by shares of the car's width: the feet span 0.2 to 0.44 and
        // 0.58 to 0.82, and the tops are 0.02 narrower at either end.
        for (double side : {0.2, 0.58}) {
            const QPointF foot = view({58, belt}), top = view({60, belt + 5.5});
            p.drawPolygon(QPolygonF({foot + Depth * side, foot + Depth * (side + 0.24), top + Depth * (side + 0.22),
                                     top + Depth * (side + 0.02)}));
        }
    } else if (!pr.open) {
        p.setBrush(glassGradient(pr.roofRear.y(), pr.deck.y()));
        p.drawPolygon(strip({pr.roofRear, pr.deck}, 0.1, 0.05));
        p.setBrush(topGradient(car.paint, pr.roofFront, pr.roofRear));
        p.drawPolygon(strip({pr.roofFront, pr.roofRear}, 0.1, 0.1));
    } else {
        p.setBrush(QColor(30, 30, 32));
        p.drawPolygon(strip({pr.roofFront, {62, pr.roofFront.y() + 1.2}, {76, pr.deck.y()}}, 0.1, 0.06));
    }
    p.setBrush(pr.open ? QBrush(QColor(170, 190, 210, 120))
                       : QBrush(glassGradient(pr.roofFront.y(), pr.cowl.y())));
    p.drawPolygon(strip({pr.cowl, pr.roofFront}, 0.03, 0.1));
    p.setBrush(topGradient(car.paint, hoodFront, pr.cowl));
    p.drawPolygon(strip({hoodFront, hoodMid, pr.cowl}, 0, 0));
}

void drawWingTop(QPainter &p, const Profile &pr, const CarLook &car)
{
    if (!car.rearWing)
        return;
    const double h = wingHeight(pr, car);
    p.setPen(QPen(QColor(20, 20, 22), 0.2));
    p.setBrush(wingColour(car).lighter(108));
    for (double inset : {0.12, 0.82}) {
        const QPointF foot = view({93.5, pr.deck.y()}) + Depth * inset, top = view({94, h}) + Depth * inset;
        p.drawPolygon(QPolygonF({foot, foot + QPointF(1.2, 0), top + QPointF(1.2, 0), top}));
    }
    p.drawPolygon(strip({{88.5, h + 0.4}, {100.2, h + 1.5}}, 0.02, 0.02));
}

QTransform faceTransform(const Profile &pr)
{
    // The corners go far top, near top, near bottom, far bottom. The face drawing and the lamp
    // positions both rely on this order, with u growing from the far side to the near side.
    const QPointF nearTop = view({2.5, pr.noseHeight}), nearBottom = view({1.5, SillHeight + 0.3});
    return unitSquareTo({nearTop + Depth, nearTop, nearBottom, nearBottom + Depth});
}

void drawFrontFace(QPainter &p, const Profile &pr, const CarLook &car)
{
    const QTransform face = faceTransform(pr);
    QLinearGradient g(view({2, pr.noseHeight}), view({2, SillHeight}));
    g.setColorAt(0, car.paint.lighter(105));
    g.setColorAt(1, car.paint.darker(190));
    p.setPen(QPen(car.paint.darker(260), 0.25));
    p.setBrush(g);
    // The panel is mapped here, before the painter takes on the face transform, so its pen and
    // gradient stay in model units. It reaches slightly beyond the unit square to leave a painted
    // border round the face.
    p.drawPolygon(face.map(QPolygonF(QRectF(-0.02, -0.05, 1.04, 1.1))));
    p.save();
    p.setTransform(face, true);
    drawFace(p, car);
    p.restore();
}
} // namespace

void drawCarThreeQuarter(QPainter &p, QPointF cornerGround, double length, const CarLook &car)
{
    const Profile pr = profileOf(car.body);
    // The model is 100 units long, so a length of 212 gives a scale of 2.12. The last restore in
    // this function has no save here to match it and relies on the one from beginModel.
    beginModel(p, cornerGround, length / 100);
    p.save();
    p.translate(view({45, 0}) + Depth * 0.5);
    p.rotate(-4);
    drawGroundShadow(p, QPointF(0, 0), 60, 11);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPolygon(
        QPolygonF({view({4, 0}), view({96, 0}), view({96, 0}) + Depth * 0.95, view({4, 0}) + Depth * 0.95}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 16, 18));
    for (double x : {pr.frontWheel, pr.rearWheel})
        p.drawEllipse(view({x, WheelRadius}) + Depth * 0.92, 6.2, WheelRadius);
    drawWingTop(p, pr, car);
    drawTops(p, pr, car);
    drawFrontFace(p, pr, car);
    p.save();
    p.setTransform(SideMap, true);
    drawSideBody(p, car);
    p.restore();
    if (car.lampsLit) {
        // The product applies the face mapping first and the painter's transform second. It must
        // be taken before the reset, which would lose the model's scale and position. The glow is
        // then sized straight from length, for instance 15.9 for a length of 212.
        const QTransform device = faceTransform(pr) * p.transform();
        p.resetTransform();
        for (double u : {0.15, 0.85})
            drawLampGlow(p, device.map(QPointF(u, 0.21)), 0.075 * length);
    }
    p.restore();
}
