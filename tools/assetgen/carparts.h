#pragma once

#include "cardrawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

// Car drawings use model units: the car is 100 long, 40 wide, and h is the height above the ground.
inline QPointF at(double x, double h)
{
    return {x, -h};
}

// The outline of a body style's side, in (x, h) model units.
struct Profile {
    QPointF cowl;      // the foot of the windscreen
    QPointF roofFront; // the top of the windscreen
    QPointF roofRear;
    QPointF deck; // the foot of the rear window, or the start of the rear deck of an open car
    QPointF tailTop;
    double noseHeight = 16;
    double frontWheel = 18;
    double rearWheel = 80;
    int doors = 4;
    bool open = false;
    bool softTop = false;
};

constexpr double WheelRadius = 7.5;
constexpr double SillHeight = 4.5;

Profile profileOf(BodyStyle body);
// Saves the painter and sets it up to draw in model units from the origin given, at the pixels per unit
// given; the caller restores it.
void beginModel(QPainter &painter, QPointF origin, double pixelsPerUnit);
// Takes the unit square onto the quadrilateral (top-left, top-right, bottom-right, bottom-left).
QTransform unitSquareTo(const QPolygonF &quad);
double wingHeight(const Profile &profile, const CarLook &car);
// A tall wing is bare carbon; a low one is painted like the body.
QColor wingColour(const CarLook &car);

QLinearGradient paintGradient(const QColor &paint, double topH, double bottomH);
QLinearGradient glassGradient(double topH, double bottomH);

QPainterPath sidePath(const Profile &profile);
void drawWheel(QPainter &painter, QPointF centre, const CarLook &car);
void drawGroundShadow(QPainter &painter, QPointF centre, double radiusX, double radiusY);
// Front details (lamps, grille, intake, plate) in a unit square: u from the car's right to its left as
// seen from ahead, v from the top of the bumper face down to its bottom.
void drawFace(QPainter &painter, const CarLook &car);
// The near side of a car with its wheels, in model units.
void drawSideBody(QPainter &painter, const CarLook &car);
// A soft light around a lit lamp, in device units.
void drawLampGlow(QPainter &painter, QPointF centre, double radius);
