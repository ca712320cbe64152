#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStringList>

class QPainter;

// Settings and printed matter shared by the car pictures.

QFont latinFont(int pixelSize, QFont::Weight weight = QFont::Normal, bool italic = false);
QFont kaiFont(int pixelSize);

// Fills the rectangle with a top-to-bottom gradient through the colours, evenly spaced.
void fillVertical(QPainter &painter, const QRectF &rect, const QList<QColor> &colours);
// A wall of panels, each square split corner to corner into two triangles of the two colours.
void drawTriangleWall(QPainter &painter, const QRectF &rect, const QColor &a, const QColor &b, double panel);
// A bright showroom: back wall with tall windows, ceiling lamps, and a polished tiled floor below floorY.
void drawShowroom(QPainter &painter, const QRectF &rect, double floorY);
// An open car park: buildings and sky above horizonY, asphalt with bay lines below it.
void drawCarPark(QPainter &painter, const QRectF &rect, double horizonY);
// A road across the picture with a verge and a row of trees behind it.
void drawTreeRoad(QPainter &painter, const QRectF &rect, double horizonY);
// A road running away to the horizon under a pale yellow evening sky.
void drawOpenRoad(QPainter &painter, const QRectF &rect, double horizonY);
// A race track seen from the side: barrier, kerb and tarmac, blurred by the camera following the car.
void drawRaceTrack(QPainter &painter, const QRectF &rect, double kerbY);
// A standing person seen from the front, feet at the point given.
void drawPerson(QPainter &painter, QPointF feet, double height, const QColor &clothes, const QColor &hair);
// Lines of text, top to bottom from the top-left point.
void drawLines(QPainter &painter, QPointF topLeft, const QStringList &lines, const QFont &font,
               const QColor &colour);
// Lines of text, each ending at the right of the point given.
void drawLinesRight(QPainter &painter, QPointF topRight, const QStringList &lines, const QFont &font,
                    const QColor &colour);
// Film grain, the same on every run for the same seed.
void addGrain(QImage &image, quint32 seed, int strength);
