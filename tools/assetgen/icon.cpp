/*
 * Builds the program icon from one vector drawing. The drawing is rendered with transparency at
 * each size, its alpha is cut to a one-bit mask, and its colours are reduced to a small palette
 * and blacked out where the mask is set. The colours, depth and mask of three such images are then
 * packed into a single file.
 */
#include "bitmapfile.h"
#include "generators.h"
#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
// The sixteen colours of the classic Windows icon palette.
const QList<QRgb> WindowsColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// A steering wheel: rim, three spokes and a red horn pad, drawn in a 32-unit square.
void drawSteeringWheel(QPainter &p)
{
    // The inner disc is subtracted rather than painted over, so the gaps between the spokes stay
    // transparent and reach the mask as see-through.
    QPainterPath rim;
    rim.addEllipse(QPointF(16, 16), 14.5, 14.5);
    QPainterPath inner;
    inner.addEllipse(QPointF(16, 16), 10.5, 10.5);
    rim = rim.subtracted(inner);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPath(rim);
    p.setBrush(QColor(128, 128, 128));
    // One bar across makes two of the spokes. It runs from 5 to 27, half a unit past the rim's
    // inner edge on both sides, so no gap opens at the joint.
    p.drawRect(QRectF(5, 14, 22, 4));
    p.drawRect(QRectF(14, 16, 4, 12));
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(QPointF(16, 16), 5, 5);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(16, 16), 1.8, 1.8);
}

QImage seeThrough(const QImage &drawn)
{
    QImage mask(drawn.size(), QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The mask has no half tones: alpha 127 becomes index 1, see-through, and alpha 128 becomes
    // index 0, opaque.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            mask.setPixel(x, y, qAlpha(drawn.pixel(x, y)) < 128 ? 1 : 0);
    return mask;
}

// The colours where the icon is opaque; see-through pixels hold index 0 (black), as the AND mask needs.
QImage opaqueColours(const QImage &drawn, const QImage &mask, const QList<QRgb> &palette)
{
    QImage colours = toPalette(drawn, palette);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (mask.pixelIndex(x, y) == 1)
                colours.setPixel(x, y, 0);
    return colours;
}

IconImage iconImage(int size, int bitsPerPixel)
{
    // The factor is 8 for size 32 and 16 for size 16, so both are drawn at 256 pixels before
    // reduction. The division is whole, so a size that does not divide 256 would get a smaller
    // drawing.
    const QImage drawn = supersampled(size, size, 256 / size, Qt::transparent, [size](QPainter &p) {
        p.scale(size / 32.0, size / 32.0);
        drawSteeringWheel(p);
    });
    const QImage mask = seeThrough(drawn);
    const QList<QRgb> palette =
        bitsPerPixel == 1 ? QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)} : WindowsColours;
    return {opaqueColours(drawn, mask, palette), bitsPerPixel, mask};
}
} // namespace

void writeIcon(const QDir &icon)
{
    const QByteArray bytes = icoFile({iconImage(32, 1), iconImage(32, 4), iconImage(16, 4)});
    QFile file(icon.filePath(QStringLiteral("dravelin.ico")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("assetgen: cannot write %s", qPrintable(file.fileName()));
}
