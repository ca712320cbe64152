/*
 * Draws a car from the side by painting layers from back to front in model units. drawSideBody
 * fetches the profile once and hands it to the helpers, which place windows, doors and lamps
 * relative to its points. What belongs behind the body, such as the wing and an open car's seats,
 * comes before the body outline; glass, details, lamps and wheels come after it. drawCarSide adds
 * the scale and the ground shadow, while drawSideBody expects the painter to be in model units
 * already.
 */
#include "carparts.h"

#include <QPainter>
#include <QPolygonF>

namespace {
const QColor Trim(28, 28, 32);

QPolygonF sideWindow(const Profile &pr)
{
    // An open car has no roof to frame a window, with the soft top up as well, since open is set
    // there too; drawSoftTop paints its own glass.
    if (pr.open)
        return {};
    return QPolygonF(
        {at(pr.cowl.x() + 2.4, pr.cowl.y() + 0.6), at(pr.roofFront.x() + 0.7, pr.roofFront.y() - 1.2),
         at(pr.roofRear.x() - 0.6, pr.roofRear.y() - 1.2), at(pr.deck.x() - 3.8, pr.deck.y() + 0.6)});
}

void drawWindows(QPainter &p, const Profile &pr)
{
    const QPolygonF window = sideWindow(pr);
    if (window.isEmpty())
        return;
    p.save();
    p.setPen(QPen(Trim, 0.5));
    p.setBrush(glassGradient(pr.roofFront.y(), pr.cowl.y()));
    p.drawPolygon(window);
    QPainterPath clip;
    clip.addPolygon(window);
    // The reflection and the pillars are drawn taller than the window, the pillars from h = 10 to
    // 40, and this clip trims them to the glass. The restore at the end removes it again.
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 46));
    const double h = pr.roofFront.y();
    p.drawPolygon(QPolygonF({at(pr.cowl.x() + 10, h), at(pr.cowl.x() + 15, h), at(pr.cowl.x() + 7, 18),
                             at(pr.cowl.x() + 2, 18)}));
    p.setBrush(Trim);
    const bool fourDoors = pr.doors == 4;
    // On a coupe the pillar starts at 62 - 1.5 = 60.5, so the door line that drawSideDetails puts
    // at 61.5 runs down from beneath it.
    const double pillar = fourDoors ? 57 : pr.roofRear.x() - 1.5;
    p.drawPolygon(
        QPolygonF({at(pillar, 40), at(pillar + 2, 40), at(pillar + 1.6, 10), at(pillar - 0.4, 10)}));
    if (fourDoors)
        p.drawPolygon(QPolygonF({at(74, 40), at(75.4, 40), at(76.5, 10), at(75.1, 10)}));
    p.restore();
}

void drawSoftTop(QPainter &p, const Profile &pr)
{
    const QPointF ws = pr.roofFront;
    QPainterPath top;
    top.moveTo(at(ws.x() - 1, ws.y()));
    // The fixed positions from 52 to 76 suit the spider shape, the one profile with a soft top;
    // another body style using it would need its own.
    top.quadTo(at(52, ws.y() + 2.2), at(62, ws.y() + 1.2));
    top.quadTo(at(71, 24), at(76, pr.deck.y() - 0.2));
    top.lineTo(at(pr.cowl.x() + 3, pr.cowl.y() - 0.2));
    top.closeSubpath();
    QLinearGradient g(at(0, ws.y() + 2), at(0, pr.cowl.y()));
    g.setColorAt(0, QColor(62, 62, 66));
    g.setColorAt(1, QColor(14, 14, 16));
    p.setPen(QPen(QColor(8, 8, 8), 0.3));
    p.setBrush(g);
    p.drawPath(top);
    p.setBrush(glassGradient(ws.y(), pr.cowl.y()));
    p.drawPolygon(QPolygonF({at(ws.x() + 1.2, ws.y() - 0.8), at(54, ws.y() + 0.4), at(54, pr.cowl.y() + 0.4),
                             at(pr.cowl.x() + 4, pr.cowl.y() + 0.4)}));
}

void drawOpenCockpit(QPainter &p, const Profile &pr)
{
    p.setPen(QPen(Trim, 0.35));
    p.setBrush(QColor(150, 170, 190, 120));
    const QPointF ws = pr.roofFront;
    // Seen from the side the windscreen is only a thin slanted sliver, less than two units wide,
    // in translucent glass.
    p.drawPolygon(QPolygonF({at(pr.cowl.x() + 0.5, pr.cowl.y()), at(ws.x(), ws.y()), at(ws.x() + 1.6, ws.y()),
                             at(pr.cowl.x() + 2.4, pr.cowl.y())}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 30, 28));
    for (double x : {56.0, 64.0}) {
        // The larger height goes first, because at() turns it into the smaller y and QRectF takes
        // its top-left corner first. The seats reach slightly below the belt line, where the body
        // painted later covers their lower ends.
        p.drawRoundedRect(QRectF(at(x, pr.cowl.y() + 5.5), at(x + 3.6, pr.cowl.y() - 0.2)), 1.2, 1.2);
    }
}

void drawWing(QPainter &p, const Profile &pr, const CarLook &car)
{
    if (!car.rearWing)
        return;
    const double h = wingHeight(pr, car);
    const QColor colour = wingColour(car);
    p.setPen(QPen(colour.darker(150), 0.2));
    p.setBrush(colour);
    // Two struts carry the blade, and both lean back towards the tail as they rise.
    for (double x : {90.0, 94.5})
        p.drawPolygon(QPolygonF(
            {at(x, pr.deck.y() + 0.8), at(x + 1.4, pr.deck.y() + 0.8), at(x + 2, h), at(x + 0.8, h)}));
    QLinearGradient g(at(0, h + 1.6), at(0, h - 0.2));
    g.setColorAt(0, colour.lighter(160));
    g.setColorAt(1, colour.darker(130));
    p.setBrush(g);
    // The blade climbs towards the rear and ends at 100.5, just past the tail at 100.
    p.drawPolygon(QPolygonF({at(88.5, h + 0.5), at(100.2, h + 1.6), at(100.5, h + 0.3), at(89, h - 0.4)}));
}

void drawSideDetails(QPainter &p, const Profile &pr, const CarLook &car)
{
    const QPen shut(car.paint.darker(190), 0.22);
    p.setPen(shut);
    p.setBrush(Qt::NoBrush);
    const double belt = pr.cowl.y();
    // The wheel arch has a radius of 9, so 11 leaves two units of metal before the door: with the
    // wheel at 18 the door starts at 29.
    const double doorFront = pr.frontWheel + 11;
    // A saloon's 57.5 falls beneath the pillar drawn from 57 to 59 in drawWindows, so the two must
    // be moved together.
    const double doorRear = pr.doors == 4 ? 57.5 : (pr.open ? 56 : pr.roofRear.x() - 0.5);
    p.drawLine(at(doorFront, belt - 0.3), at(doorFront + 0.6, 5.4));
    p.drawLine(at(doorRear, belt - 0.3), at(doorRear - 0.4, 5.4));
    if (pr.doors == 4) {
        QPainterPath rear;
        // The rear door's edge curves forward to clear the wheel arch: with the wheel at 80 it
        // ends at 70.4, while the arch reaches 71.
        rear.moveTo(at(76, belt - 0.8));
        rear.quadTo(at(75, 14), at(pr.rearWheel - 9.6, 9));
        p.drawPath(rear);
        p.drawLine(at(doorRear, 5.4), at(pr.rearWheel - 9.6, 5.4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(car.paint.darker(170));
    // The x given is the handle's front end, and its height hangs from the belt line. The front
    // door's handle starts 6 units ahead of the rear shut line, at 51.5 on a saloon.
    const auto handle = [&](double x) {
        p.drawRoundedRect(QRectF(at(x, belt - 2.2), at(x + 3.2, belt - 3)), 0.3, 0.3);
    };
    handle(doorRear - 6);
    if (pr.doors == 4)
        handle(71);
    if (pr.open) {
        p.setBrush(QColor(20, 20, 22));
        QPainterPath scoop;
        // The scoop lies between the door line at 56 and the rear arch, which begins at 69 on
        // these cars.
        scoop.moveTo(at(60, 15));
        scoop.quadTo(at(66, 15.5), at(69, 13));
        scoop.lineTo(at(68, 8.5));
        scoop.quadTo(at(63, 10), at(60, 15));
        p.drawPath(scoop);
    }
    p.setBrush(car.paint.darker(125));
    p.setPen(QPen(car.paint.darker(200), 0.2));
    // This piece stands on the belt line at the foot of the windscreen and overlaps the side
    // glass, so it has to be drawn after the windows.
    p.drawPolygon(QPolygonF({at(pr.cowl.x() + 1, belt + 0.2), at(pr.cowl.x() + 1.6, belt + 2.8),
                             at(pr.cowl.x() + 4.8, belt + 2.6), at(pr.cowl.x() + 4.2, belt + 0.4)}));
}

void drawSideLamps(QPainter &p, const Profile &pr, const CarLook &car)
{
    const double nose = pr.noseHeight;
    QLinearGradient head(at(0, nose + 1), at(0, nose - 3));
    head.setColorAt(0, car.lampsLit ? QColor(255, 255, 240) : QColor(230, 236, 244));
    head.setColorAt(1, car.lampsLit ? QColor(255, 230, 170) : QColor(110, 124, 140));
    p.setPen(QPen(Trim, 0.2));
    p.setBrush(head);
    // The lamp follows the rise of the nose and stays just below the bonnet line, 1.2 against 1.6
    // above the nose height at its rear end.
    p.drawPolygon(
        QPolygonF({at(0.8, nose - 2.6), at(2.6, nose - 0.2), at(9.5, nose + 1.2), at(9, nose - 1.2)}));
    p.setBrush(QColor(255, 150, 30));
    p.drawRect(QRectF(at(4, 10.5), at(6.5, 9.5)));
    const double tail = pr.tailTop.y();
    // The rear lamp keeps the same reds whether or not lampsLit is set; only the headlamp colours
    // change.
    QLinearGradient red(at(0, tail), at(0, tail - 4));
    red.setColorAt(0, QColor(240, 60, 50));
    red.setColorAt(1, QColor(130, 12, 12));
    p.setBrush(red);
    p.drawPolygon(
        QPolygonF({at(99.8, tail - 0.9), at(95.5, tail - 0.3), at(95.8, tail - 3.6), at(100, tail - 4.4)}));
}
} // namespace

// The near side of a car in model units, with its wheels; used by the side and three-quarter views.
void drawSideBody(QPainter &p, const CarLook &car)
{
    const Profile pr = profileOf(car.body);
    const QPainterPath body = sidePath(pr);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 14, 16));
    // These dark boxes show through the arches cut out of the body outline and form the wheel
    // wells. They are as wide as the arches, and the body covers their corners.
    for (double wheel : {pr.frontWheel, pr.rearWheel})
        p.drawRect(QRectF(at(wheel - 9, 16), at(wheel + 9, SillHeight)));
    drawWing(p, pr, car);
    // softTop has to be tested first, since a closed spider is marked open as well and would
    // otherwise get the open cockpit.
    if (pr.softTop)
        drawSoftTop(p, pr);
    else if (pr.open)
        drawOpenCockpit(p, pr);
    p.setPen(QPen(car.paint.darker(260), 0.25));
    // Shading starts at the windscreen top even on an open car, so a spider's body begins about a
    // third of the way down the gradient.
    p.setBrush(paintGradient(car.paint, pr.roofFront.y(), SillHeight));
    p.drawPath(body);
    p.save();
    // The sill shade runs from -1 to 101, beyond both ends of the car; the clip keeps it to the
    // body and out of the wheel arches.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(QRectF(at(-1, 7), at(101, 3)));
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.35));
    p.drawLine(at(3, 12.6), at(99, 14.2));
    p.restore();
    // The outline includes the roof and is filled solid, so windows painted any earlier would
    // disappear under it.
    drawWindows(p, pr);
    drawSideDetails(p, pr, car);
    drawSideLamps(p, pr, car);
    for (double wheel : {pr.frontWheel, pr.rearWheel})
        drawWheel(p, at(wheel, WheelRadius), car);
}

void drawCarSide(QPainter &p, QPointF frontGround, double length, const CarLook &car)
{
    // A length of 400 pixels gives 4 pixels per unit, and so wheels with a radius of 30 pixels.
    // The restore below pairs with the save made in this call.
    beginModel(p, frontGround, length / 100);
    // Centred halfway along the car, the shadow reaches 7 units past each end; it is drawn first
    // so that the car stands on it.
    drawGroundShadow(p, at(50, 0.3), 57, 4);
    drawSideBody(p, car);
    p.restore();
}
