#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

enum class BodyStyle { Saloon, Coupe, OpenSpider, ClosedSpider };
enum class Grille { Slot, Kidney, Mesh, IntakeOnly };

// How one car looks; every picture of a car describes its car with one of these.
struct CarLook {
    BodyStyle body = BodyStyle::Saloon;
    QColor paint;
    QColor rims = QColor(196, 198, 204);
    Grille grille = Grille::Slot;
    bool rearWing = false;
    bool tallWing = false; // a wing standing up to roof height
    bool lampsLit = false;
    bool spinning = false; // wheels blurred by speed
};

// The car's length in pixels sets its size; it stands on the ground at the point given.
// Side view, nose to the left; the point is the ground below the front bumper.
void drawCarSide(QPainter &painter, QPointF frontGround, double length, const CarLook &car);
// Head-on view; the point is the ground below the middle of the car, width is the car's width.
void drawCarFront(QPainter &painter, QPointF groundCentre, double width, const CarLook &car);
// In the three-quarter view the ground line under the car's near side rises to the right at this slope.
constexpr double ThreeQuarterGroundSlope = -0.07 / 0.86;
// Seen from the front left: the front to the left of the nearest corner, the left side running back to the
// right; the point is the ground below that corner.
void drawCarThreeQuarter(QPainter &painter, QPointF cornerGround, double length, const CarLook &car);
