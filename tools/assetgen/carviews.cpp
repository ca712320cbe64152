/*
 * Paints a car seen head-on, in a model frame centred on the ground between the wheels. The
 * heights come from the body's profile, while the widths are fixed numbers on both sides of zero.
 * Tyres, rear wing, cabin and body are laid over one another in that order, then the shared face
 * drawing is stretched onto the front. Lit lamps come last, once the painter is back in device
 * coordinates.
 */
#include "carparts.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace {
// Half the nominal width in model units, used to turn the requested width into a scale. The door
// mirrors reach 21.8, so they stick out a little beyond that width.
constexpr double HalfWidth = 20;

// Seen head-on at eye level the bonnet shows as a thin band; the face reaches almost to the belt line.
double faceTop(const Profile &pr)
{
    return pr.cowl.y() - 1.6;
}

void drawFrontGreenhouse(QPainter &p, const Profile &pr, const CarLook &car)
{
    const double belt = pr.cowl.y(), roof = pr.roofFront.y();
    // An open car shows two seat backs through a translucent windscreen and has no roof to draw,
    // so it leaves before the closed cabin is built.
    if (pr.open) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(34, 30, 28));
        for (double x : {-9.0, 4.0})
            p.drawRoundedRect(QRectF(at(x, belt + 5), at(x + 5, belt - 0.5)), 1.5, 1.5);
        p.setPen(QPen(QColor(28, 28, 32), 0.35));
        p.setBrush(QColor(160, 180, 200, 110));
        p.drawPolygon(QPolygonF({at(-16, belt), at(-13.5, roof), at(13.5, roof), at(16, belt)}));
        return;
    }
    QPainterPath house;
    house.moveTo(at(-17.5, belt));
    house.lineTo(at(-13, roof - 0.6));
    house.quadTo(at(0, roof + 0.6), at(13, roof - 0.6));
    house.lineTo(at(17.5, belt));
    house.closeSubpath();
    p.setPen(QPen(car.paint.darker(260), 0.25));
    p.setBrush(pr.softTop ? QBrush(QColor(24, 24, 26))
                          : QBrush(paintGradient(car.paint, roof + 2, belt - 6)));
    p.drawPath(house);
    // The glass is set in from the cabin outline by 1.7 units at the belt and 1 unit at the top,
    // which leaves the pillars and the roof edge showing round it.
    const QPolygonF glass(
        {at(-15.8, belt + 0.6), at(-12, roof - 1.4), at(12, roof - 1.4), at(15.8, belt + 0.6)});
    p.setPen(QPen(QColor(20, 20, 24), 0.4));
    p.setBrush(glassGradient(roof, belt));
    p.drawPolygon(glass);
    // Head restraints and a slanting reflection go over the glass as translucent shapes, so the
    // gradient beneath them still shows.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24, 150));
    for (double x : {-10.5, 4.5})
        p.drawRoundedRect(QRectF(at(x, belt + 6.5), at(x + 6, belt + 2.5)), 1.5, 1.5);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPolygon(
        QPolygonF({at(-6, roof - 1.4), at(-1, roof - 1.4), at(-9, belt + 0.6), at(-14, belt + 0.6)}));
}

void drawFrontWing(QPainter &p, const Profile &pr, const CarLook &car)
{
    if (!car.rearWing)
        return;
    // The wing stands at the tail, so the caller paints it before the cabin and body, which then
    // hide whatever they overlap.
    const double h = wingHeight(pr, car);
    p.setPen(QPen(QColor(20, 20, 22), 0.2));
    p.setBrush(wingColour(car));
    p.drawRect(QRectF(at(-18.5, h + 1.2), at(18.5, h)));
    p.drawRect(QRectF(at(-19, h + 2.2), at(-18.2, h - 1)));
    p.drawRect(QRectF(at(18.2, h + 2.2), at(19, h - 1)));
}

void drawFrontBody(QPainter &p, const Profile &pr, const CarLook &car)
{
    const double belt = pr.cowl.y();
    // The outline climbs the left side, crosses the belt and comes down the right side with the
    // same numbers mirrored; a change to one side needs its twin on the other. The control point
    // at belt + 0.6 lifts the middle of the top edge to belt + 0.3.
    QPainterPath body;
    body.moveTo(at(-18.6, SillHeight));
    body.quadTo(at(-20.2, SillHeight), at(-20.4, 7.5));
    body.quadTo(at(-21, 11), at(-20.6, 14));
    body.quadTo(at(-20.2, belt - 0.4), at(-18.4, belt));
    body.quadTo(at(0, belt + 0.6), at(18.4, belt));
    body.quadTo(at(20.2, belt - 0.4), at(20.6, 14));
    body.quadTo(at(21, 11), at(20.4, 7.5));
    body.quadTo(at(20.2, SillHeight), at(18.6, SillHeight));
    body.closeSubpath();
    p.setPen(QPen(car.paint.darker(260), 0.25));
    p.setBrush(paintGradient(car.paint, belt + 4, SillHeight - 2));
    p.drawPath(body);
    p.save();
    // The bands below are plain rectangles reaching to 21 on either side, wider than the body, and
    // the clip trims them to its outline. The restore after them lifts the clip, without which the
    // door mirrors would be cut off.
    p.setClipPath(body);
    QLinearGradient round(at(-21, 0), at(21, 0));
    round.setColorAt(0, QColor(0, 0, 0, 130));
    round.setColorAt(0.14, QColor(0, 0, 0, 0));
    round.setColorAt(0.86, QColor(0, 0, 0, 0));
    round.setColorAt(1, QColor(0, 0, 0, 140));
    p.fillRect(QRectF(at(-21, belt + 1), at(21, 0)), round);
    // The bonnet band runs from belt + 0.6 down to faceTop at belt - 1.6, so it is 2.2 units high
    // and ends where the face begins.
    QLinearGradient hood(at(0, belt + 0.6), at(0, faceTop(pr)));
    hood.setColorAt(0, car.paint.lighter(185));
    hood.setColorAt(1, car.paint.lighter(110));
    p.fillRect(QRectF(at(-21, belt + 0.6), at(21, faceTop(pr))), hood);
    p.setPen(QPen(car.paint.darker(150), 0.18));
    for (double x : {-7.0, 7.0})
        p.drawLine(at(x, belt + 0.3), at(x * 1.3, faceTop(pr)));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(at(-21, 6.8), at(21, 0)), QColor(0, 0, 0, 70));
    p.setPen(QPen(car.paint.lighter(150), 0.2));
    p.drawLine(at(-19.8, 6.9), at(19.8, 6.9));
    p.restore();
    // Multiplying each x by side gives both mirrors from one set of coordinates.
    for (int side : {-1, 1}) {
        p.setBrush(QColor(30, 30, 34));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({at(side * 17.8, belt + 0.2), at(side * 19.2, belt + 0.6), at(side * 19.2, belt + 1.4),
                                 at(side * 17.8, belt + 1.2)}));
        p.setBrush(car.paint.darker(115));
        p.setPen(QPen(car.paint.darker(220), 0.2));
        QPainterPath mirror;
        mirror.moveTo(at(side * 19, belt + 0.6));
        mirror.quadTo(at(side * 21.6, belt + 0.6), at(side * 21.8, belt + 1.6));
        mirror.quadTo(at(side * 21.8, belt + 2.8), at(side * 20.2, belt + 2.8));
        mirror.quadTo(at(side * 19, belt + 2.8), at(side * 19, belt + 0.6));
        p.drawPath(mirror);
    }
}
} // namespace

void drawCarFront(QPainter &p, QPointF groundCentre, double width, const CarLook &car)
{
    const Profile pr = profileOf(car.body);
    // The model is 40 units wide, so a width of 300 gives 7.5 for each unit. As in the
    // three-quarter view, the final restore counts on beginModel having saved the painter.
    beginModel(p, groundCentre, width / (2 * HalfWidth));
    drawGroundShadow(p, at(0, 0.3), 25, 3.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 18, 20));
    for (double x : {-20, 15})
        p.drawRoundedRect(QRectF(at(x, 9), at(x + 5, 0)), 1.2, 1.2);
    drawFrontWing(p, pr, car);
    drawFrontGreenhouse(p, pr, car);
    drawFrontBody(p, pr, car);
    p.save();
    p.setTransform(unitSquareTo({at(-19.4, faceTop(pr)), at(19.4, faceTop(pr)), at(19.4, SillHeight + 0.3),
                                 at(-19.4, SillHeight + 0.3)}),
                   true);
    drawFace(p, car);
    p.restore();
    if (car.lampsLit) {
        // The transform is copied before the reset so that the lamp centres can still be mapped to
        // device points. Its m11 serves as the scale for the glow, which holds while the painter
        // is not rotated: at 7.5 the size is 33.75.
        const QTransform t = p.transform();
        p.resetTransform();
        for (double x : {-14.5, 14.5})
            drawLampGlow(p, t.map(at(x, faceTop(pr) - 2.6)), 4.5 * t.m11());
    }
    p.restore();
}
