#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <variant>
#include <vector>

// The checked drawing commands of a placeable metafile, in the file's logical units.
namespace metafile {

struct SetWindowOrg {
    QPointF origin;
};
struct SetWindowExt {
    QSizeF extent;
};
struct SelectPen {
    QPen pen;
};
struct SelectBrush {
    QBrush brush;
};
struct SetFillRule {
    Qt::FillRule rule;
};
struct DrawPolygon {
    QPolygonF points;
};
struct DrawPolyPolygon {
    QPainterPath outlines;
};
struct DrawPolyline {
    QPolygonF points;
};
struct DrawRectangle {
    QRectF rect;
};
struct DrawEllipse {
    QRectF rect;
};

using Command = std::variant<SetWindowOrg, SetWindowExt, SelectPen, SelectBrush, SetFillRule, DrawPolygon,
                             DrawPolyPolygon, DrawPolyline, DrawRectangle, DrawEllipse>;

struct Drawing {
    QRectF bounds; // the bounding box, in logical units
    int unitsPerInch = 0;
    std::vector<Command> commands;
};

// Reads the whole file; throws RuntimeError (invalid picture) and never reads past the data.
Drawing parseDrawing(const QByteArray &data);

} // namespace metafile
