/*
 * Draws the two smallest pictures in vector form: a key on a disc and a lettered strip. The key
 * goes through supersampled, which paints it enlarged and shrinks it, and then through toPalette
 * with a fixed colour list. The strip is painted straight at its final size, with its text set by
 * drawLines.
 */
#include "bitmapfile.h"
#include "pictures.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage supersampled(int width, int height, int factor, const QColor &background,
                    const std::function<void(QPainter &)> &draw)
{
    QImage large(width * factor, height * factor, QImage::Format_ARGB32);
    large.fill(background);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets draw work in the coordinates of the final picture. For the key, 32
    // × 32 at factor 8 is painted on 256 × 256, so each final pixel blends roughly an 8 × 8 block.
    p.scale(factor, factor);
    draw(p);
    p.end();
    return large.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage cornerKey()
{
    const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(192, 192, 192), qRgb(255, 255, 255), qRgb(200, 230, 252),
        qRgb(150, 200, 242), qRgb(100, 160, 222), qRgb(56, 106, 180),  qRgb(255, 250, 196),
        qRgb(252, 224, 64),  qRgb(228, 184, 30),  qRgb(176, 128, 20),  qRgb(100, 70, 12),
        qRgb(120, 168, 210), qRgb(128, 128, 128), qRgb(170, 214, 248), qRgb(240, 206, 48)};
    const QImage drawn = supersampled(32, 32, 8, QColor(192, 192, 192), [](QPainter &p) {
        // The gradient's centre is up and left of the disc's centre at 16, 16, which makes the
        // disc look lit from there. Radius 14.5 plus half the pen leaves a margin of one pixel.
        QRadialGradient disc(QPointF(12, 11), 18);
        disc.setColorAt(0, QColor(210, 236, 255));
        disc.setColorAt(0.7, QColor(140, 196, 242));
        disc.setColorAt(1, QColor(90, 150, 218));
        p.setPen(QPen(QColor(56, 106, 180), 1));
        p.setBrush(disc);
        p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
        p.translate(16, 16);
        // The key is built lying along the x axis and turned by 45 degrees, so its ring points to
        // the upper left and its shaft to the lower right.
        p.rotate(45);
        QPainterPath key;
        key.addEllipse(QPointF(-7, 0), 5.5, 5.5);
        key.addRect(QRectF(-2.5, -1.8, 13, 3.6));
        key.addRect(QRectF(6, 1.5, 2, 3));
        key.addRect(QRectF(9, 1.5, 1.8, 2.2));
        QPainterPath hole;
        hole.addEllipse(QPointF(-8, 0), 2, 2);
        // Merging the parts first removes the edges inside the key, which the outline pen would
        // draw, and the overlaps, which the default odd-even fill would leave empty.
        key = key.simplified().subtracted(hole);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 170, 120));
        // The shift is made in the turned axes, where 1, 1 becomes about 1.4 straight down in the
        // picture. The shadow goes first so that the key covers most of it.
        p.drawPath(key.translated(1, 1));
        QLinearGradient metal(QPointF(0, -5), QPointF(0, 5));
        metal.setColorAt(0, QColor(255, 248, 190));
        metal.setColorAt(0.5, QColor(250, 220, 60));
        metal.setColorAt(1, QColor(200, 150, 24));
        p.setPen(QPen(QColor(110, 76, 12), 0.7));
        p.setBrush(metal);
        p.drawPath(key);
    });
    return toPalette(drawn, palette);
}

QImage logoStrip()
{
    QImage image(130, 30, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(QPointF(0, 0), QPointF(130, 0));
    band.setColorAt(0, QColor(12, 30, 90));
    band.setColorAt(1, QColor(40, 90, 180));
    p.fillRect(QRectF(0, 0, 130, 30), band);
    QPainterPath swoosh;
    swoosh.moveTo(2, 26);
    // One curve runs out to the right and a second returns slightly lower, giving a sliver that is
    // 2 high at the left and pointed at the right.
    swoosh.quadTo(60, 16, 128, 22);
    swoosh.quadTo(60, 20, 2, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 40));
    p.drawPath(swoosh);
    drawLines(p, QPointF(6, 1), {QStringLiteral("DRAVELIN")}, latinFont(17, QFont::Black, true),
              QColor(255, 255, 255));
    drawLines(p, QPointF(104, 4), {QString::fromUtf8("車訊")}, kaiFont(12), QColor(255, 220, 90));
    p.end();
    return image;
}
