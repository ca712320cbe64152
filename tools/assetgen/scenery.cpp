/*
 * Paints the backgrounds, figures, lettering and grain that the car pictures are put together
 * from. The wall, showroom, car park and two road scenes work alike: they save the painter, clip
 * to the given rectangle, paint from back to front so that later shapes hide the feet of earlier
 * ones, and restore the painter. The race track is painted in an image of its own because it has
 * to be blurred before it reaches the caller's painter. Nothing is kept between calls, and the
 * scattered details come from seeded integer sequences, so equal arguments give equal pictures.
 */
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

// The size is in pixels rather than points, so lettering takes the same share of a picture
// whatever resolution its device reports. With hinting off, glyph outlines are not snapped to the
// pixel grid and keep their shape when the painter is scaled or rotated.
QFont latinFont(int pixelSize, QFont::Weight weight, bool italic)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont kaiFont(int pixelSize)
{
    QFont font(QStringLiteral("cwTeXKai"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void fillVertical(QPainter &p, const QRectF &rect, const QList<QColor> &colours)
{
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    // Colour i of n sits at i / (n - 1), so three colours land at 0, 0.5 and 1. A single colour is
    // placed at 0, which avoids dividing zero by zero and fills the rectangle evenly.
    for (qsizetype i = 0; i < colours.size(); ++i)
        g.setColorAt(colours.size() == 1 ? 0 : double(i) / double(colours.size() - 1), colours[i]);
    p.fillRect(rect, g);
}

// The loops step by panel until they pass the right and bottom edges, so panel must be above zero.
// Cells that stick out are cut by the clip; a rectangle 320 wide with panels of 50 gets seven
// columns, the last one showing 20.
void drawTriangleWall(QPainter &p, const QRectF &rect, const QColor &a, const QColor &b, double panel)
{
    p.save();
    p.setClipRect(rect);
    p.setPen(QPen(QColor(90, 80, 80), 1));
    for (int row = 0; rect.top() + row * panel < rect.bottom(); ++row) {
        for (int col = 0; rect.left() + col * panel < rect.right(); ++col) {
            const QRectF cell(rect.left() + col * panel, rect.top() + row * panel, panel, panel);
            // The diagonal changes direction on every other cell, like the colours of a
            // chessboard, so neighbouring diagonals meet in zigzags and diamonds. Corners c1 and
            // c2 are the ends of the diagonal. The other two are chosen so that colour a takes the
            // upper triangle and colour b the lower one in both cases.
            const bool flip = (row + col) % 2 == 1;
            const QPointF c1 = flip ? cell.topRight() : cell.topLeft();
            const QPointF c2 = flip ? cell.bottomLeft() : cell.bottomRight();
            const QPointF other1 = flip ? cell.topLeft() : cell.topRight();
            const QPointF other2 = flip ? cell.bottomRight() : cell.bottomLeft();
            QLinearGradient shade(cell.topLeft(), cell.bottomRight());
            shade.setColorAt(0, a.lighter(112));
            shade.setColorAt(1, a.darker(108));
            p.setBrush(shade);
            p.drawPolygon(QPolygonF({c1, other1, c2}));
            shade.setColorAt(0, b.lighter(108));
            shade.setColorAt(1, b.darker(112));
            p.setBrush(shade);
            p.drawPolygon(QPolygonF({c1, other2, c2}));
        }
    }
    // One light lies over the whole wall: faintly white a little above the centre, clear at 0.6 of
    // the radius, and darkening beyond that towards the corners. It has to follow the panels,
    // since it tints what is already there.
    QRadialGradient light(rect.center() - QPointF(0, rect.height() * 0.2), rect.width() * 0.75);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(0.6, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(rect, light);
    p.restore();
}

void drawShowroom(QPainter &p, const QRectF &rect, double floorY)
{
    p.save();
    p.setClipRect(rect);
    const QRectF wall(rect.left(), rect.top(), rect.width(), floorY - rect.top());
    fillVertical(p, wall, {QColor(214, 210, 200), QColor(238, 234, 226), QColor(222, 216, 206)});
    const double top = rect.top() + wall.height() * 0.16, bottom = floorY - wall.height() * 0.12;
    // Windows are one pane apart and 0.82 of a pane wide. The first starts 0.35 of a pane outside
    // the left edge and is cut by the clip; the sixth ends at 4.65 + 0.82 = 5.47 panes, just
    // inside the width of 5.5.
    const double pane = rect.width() / 5.5;
    for (int i = 0; i < 6; ++i) {
        const QRectF window(rect.left() + i * pane - pane * 0.35, top, pane * 0.82, bottom - top);
        fillVertical(p, window, {QColor(150, 190, 225), QColor(200, 224, 240), QColor(188, 206, 200)});
        p.fillRect(QRectF(window.left(), window.top() + window.height() * 0.72, window.width(),
                          window.height() * 0.28),
                   QColor(150, 168, 150, 120));
        p.setPen(QPen(QColor(120, 122, 126), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(window);
        p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));
    }
    // The ceiling strip ends at 0.1 of the wall height, above the window tops at 0.16. The lamps
    // are centred on its lower edge, so their glow falls on both ceiling and wall.
    p.fillRect(QRectF(rect.left(), rect.top(), rect.width(), wall.height() * 0.1), QColor(190, 186, 178));
    for (int i = 0; i < 6; ++i) {
        const QPointF lamp(rect.left() + (i + 0.5) * rect.width() / 6, rect.top() + wall.height() * 0.1);
        QRadialGradient glow(lamp, wall.height() * 0.2);
        glow.setColorAt(0, QColor(255, 255, 240, 230));
        glow.setColorAt(1, QColor(255, 255, 240, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(lamp, wall.height() * 0.2, wall.height() * 0.08);
    }
    const QRectF floor(rect.left(), floorY, rect.width(), rect.bottom() - floorY);
    fillVertical(p, floor, {QColor(196, 192, 186), QColor(226, 224, 220), QColor(176, 172, 168)});
    p.setPen(QPen(QColor(150, 146, 140, 150), 1));
    // The floor joints all aim at a point 1.6 floor heights above the floor's far edge. Only the
    // part below floorY is drawn: k is the share of the way from that point at which a line
    // crosses floorY, here 1.6 / 2.6, or about 0.615, for every line. The floor must have some
    // height, because k divides by a multiple of it.
    const QPointF vanish(rect.center().x(), floorY - floor.height() * 1.6);
    for (int i = -12; i <= 12; ++i) {
        const double x = rect.center().x() + i * rect.width() / 7;
        const QPointF bottomPoint(x, rect.bottom());
        const double k = (floorY - vanish.y()) / (rect.bottom() - vanish.y());
        p.drawLine(vanish + (bottomPoint - vanish) * k, bottomPoint);
    }
    // Growing the distance by a factor instead of a fixed step spreads the cross joints towards
    // the viewer. They fall at about 0.06, 0.10, 0.17, 0.29, 0.50 and 0.85 of the floor height.
    for (double d = 0.06; d < 1; d *= 1.7)
        p.drawLine(QPointF(rect.left(), floorY + floor.height() * d),
                   QPointF(rect.right(), floorY + floor.height() * d));
    p.restore();
}

namespace {
// Leaves its own pen and brush set on the painter, so the caller has to save and restore around
// it. The crown is four overlapping ellipses placed in fractions of the height; the highest
// reaches 0.8 + 0.21 of it, so a tree stands very slightly taller than asked.
void drawTree(QPainter &p, QPointF base, double height, const QColor &leaves)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 70, 50));
    p.drawRect(QRectF(base.x() - height * 0.04, base.y() - height * 0.45, height * 0.08, height * 0.45));
    const double r = height * 0.3;
    for (const QPointF &offset :
         {QPointF(0, -0.62), QPointF(-0.18, -0.5), QPointF(0.18, -0.52), QPointF(0, -0.8)}) {
        const QPointF c(base.x() + offset.x() * height, base.y() + offset.y() * height);
        // The gradient's centre is moved up and left of the ellipse, which puts the highlight on
        // that side of each clump.
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.4), r * 1.2);
        g.setColorAt(0, leaves.lighter(140));
        g.setColorAt(0.7, leaves);
        g.setColorAt(1, leaves.darker(150));
        p.setBrush(g);
        p.drawEllipse(c, r * 0.8, r * 0.7);
    }
}

// Replaces each pixel by the mean of its row neighbours up to radius away. The rows are read as
// QRgb, so the image must have a 32-bit format, and the result is opaque.
void blurHorizontally(QImage &image, int radius)
{
    // The means are read from a copy, because pixels already written to the left would otherwise
    // be averaged again and smear to the right.
    const QImage source = image.copy();
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            // The window is cut at the image sides and n counts what is left of it, so edges do
            // not darken. With radius 9, the first pixel averages 10 values and one in the middle
            // averages 19.
            for (int k = std::max(0, x - radius); k <= std::min(image.width() - 1, x + radius); ++k, ++n) {
                r += qRed(in[k]);
                g += qGreen(in[k]);
                b += qBlue(in[k]);
            }
            out[x] = qRgb(r / n, g / n, b / n);
        }
    }
}
} // namespace

void drawCarPark(QPainter &p, const QRectF &rect, double horizonY)
{
    p.save();
    p.setClipRect(rect);
    const QRectF sky(rect.left(), rect.top(), rect.width(), horizonY - rect.top());
    fillVertical(p, sky, {QColor(120, 168, 220), QColor(196, 220, 238)});
    const double h = sky.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 172, 164));
    p.drawRect(QRectF(rect.left() + rect.width() * 0.05, horizonY - h * 0.55, rect.width() * 0.6, h * 0.55));
    p.setBrush(QColor(150, 154, 160));
    p.drawRect(QRectF(rect.left() + rect.width() * 0.6, horizonY - h * 0.75, rect.width() * 0.32, h * 0.75));
    p.setBrush(QColor(80, 104, 130));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 20; ++col) {
            const double x = rect.left() + rect.width() * (0.07 + col * 0.043);
            const double y = horizonY - h * (0.7 - row * 0.17);
            // One window grid serves two buildings of different height. Rows start at 0.70, 0.53,
            // 0.36 and 0.19 of the sky height above the horizon. The lower two are drawn across
            // both buildings, the upper two only right of 0.6 of the width, where the taller
            // building stands.
            if (y > horizonY - h * 0.5 || x > rect.left() + rect.width() * 0.6)
                p.drawRect(QRectF(x, y, rect.width() * 0.025, h * 0.08));
        }
    }
    for (double x : {0.12, 0.45, 0.78}) {
        const double px = rect.left() + rect.width() * x;
        p.fillRect(QRectF(px, horizonY - h * 0.95, 2, h * 0.95), QColor(90, 92, 96));
        // The lamp head is 14 wide and starts 6 left of the post, which centres it on a post 2
        // wide.
        p.fillRect(QRectF(px - 6, horizonY - h * 0.95, 14, 3), QColor(70, 72, 76));
    }
    p.fillRect(QRectF(rect.left(), horizonY - 4, rect.width(), 4), QColor(120, 140, 100));
    const QRectF ground(rect.left(), horizonY, rect.width(), rect.bottom() - horizonY);
    fillVertical(p, ground, {QColor(112, 112, 114), QColor(88, 88, 92), QColor(70, 70, 74)});
    p.setPen(QPen(QColor(236, 236, 226), 2.5));
    const QPointF vanish(rect.center().x(), horizonY - ground.height() * 2);
    for (int i = -6; i <= 6; ++i) {
        const QPointF bottomPoint(rect.center().x() + i * rect.width() * 0.26, rect.bottom());
        // Works as in the showroom floor, but the lines begin 0.15 of the ground height below the
        // horizon. The vanishing point is 2 ground heights above it, so k is 2.15 / 3, about 0.72,
        // and the bay lines start exactly on the cross line drawn after them.
        const double k = (horizonY + ground.height() * 0.15 - vanish.y()) / (rect.bottom() - vanish.y());
        p.drawLine(vanish + (bottomPoint - vanish) * k, bottomPoint);
    }
    p.drawLine(QPointF(rect.left(), horizonY + ground.height() * 0.15),
               QPointF(rect.right(), horizonY + ground.height() * 0.15));
    p.restore();
}

void drawTreeRoad(QPainter &p, const QRectF &rect, double horizonY)
{
    p.save();
    p.setClipRect(rect);
    fillVertical(p, QRectF(rect.left(), rect.top(), rect.width(), horizonY - rect.top()),
                 {QColor(110, 160, 215), QColor(200, 222, 238)});
    const double h = horizonY - rect.top();
    for (int i = 0; i < 9; ++i) {
        // Remainders by 2 and 3 vary the spacing, height and green of the trees without random
        // numbers. Heights cycle through 0.75, 0.87 and 0.99 of the sky. Trunks end 2 below the
        // horizon so that the verge, painted next, covers their feet.
        const double x = rect.left() + rect.width() * (i * 0.125 - 0.02 + (i % 2) * 0.03);
        drawTree(p, QPointF(x, horizonY + 2), h * (0.75 + (i % 3) * 0.12),
                 QColor(60 + (i % 3) * 12, 112, 52));
    }
    p.fillRect(QRectF(rect.left(), horizonY, rect.width(), 6), QColor(96, 140, 70));
    const QRectF road(rect.left(), horizonY + 6, rect.width(), rect.bottom() - horizonY - 6);
    fillVertical(p, road, {QColor(118, 118, 120), QColor(92, 92, 96)});
    p.fillRect(QRectF(rect.left(), horizonY + 6, rect.width(), 2), QColor(220, 220, 214));
    QPen dash(QColor(240, 240, 236), 2.5);
    // Dash lengths count in pen widths, so at 2.5 the pattern is nominally 20 drawn and 15 left
    // open.
    dash.setDashPattern({8, 6});
    p.setPen(dash);
    p.drawLine(QPointF(rect.left(), road.top() + road.height() * 0.85),
               QPointF(rect.right(), road.top() + road.height() * 0.85));
    p.restore();
}

void drawOpenRoad(QPainter &p, const QRectF &rect, double horizonY)
{
    p.save();
    p.setClipRect(rect);
    fillVertical(p, QRectF(rect.left(), rect.top(), rect.width(), horizonY - rect.top()),
                 {QColor(238, 226, 170), QColor(250, 242, 200), QColor(255, 250, 226)});
    QRadialGradient sun(QPointF(rect.left() + rect.width() * 0.7, horizonY - 20), rect.width() * 0.35);
    sun.setColorAt(0, QColor(255, 255, 240, 220));
    sun.setColorAt(1, QColor(255, 250, 220, 0));
    p.fillRect(rect, sun);
    QPainterPath hills;
    hills.moveTo(rect.left(), horizonY);
    for (int i = 0; i <= 16; ++i) {
        const double x = rect.left() + rect.width() * i / 16.0;
        // Two sine waves of unrelated pitch make an uneven ridge around 14 above the horizon. Both
        // are zero at i = 0, so the left end starts at exactly 14.
        hills.lineTo(x, horizonY - 14 - 10 * std::sin(i * 1.3) - 6 * std::sin(i * 0.45));
    }
    hills.lineTo(rect.right(), horizonY);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 156, 140));
    p.drawPath(hills);
    const QRectF ground(rect.left(), horizonY, rect.width(), rect.bottom() - horizonY);
    fillVertical(p, ground, {QColor(176, 164, 120), QColor(140, 128, 96)});
    const QPointF vanish(rect.left() + rect.width() * 0.55, horizonY);
    // The road's near corners lie well outside the picture, at -0.6 and 1.5 of the width, so the
    // clipped tarmac fills the whole lower edge. Their middle, 0.45 of the width, is where the
    // centre line comes out.
    const QPointF leftEdge(rect.left() - rect.width() * 0.6, rect.bottom());
    const QPointF rightEdge(rect.right() + rect.width() * 0.5, rect.bottom());
    QLinearGradient tar(vanish, QPointF(vanish.x(), rect.bottom()));
    tar.setColorAt(0, QColor(150, 146, 136));
    tar.setColorAt(1, QColor(74, 74, 78));
    p.setBrush(tar);
    p.drawPolygon(QPolygonF({vanish - QPointF(2, 0), vanish + QPointF(2, 0), rightEdge, leftEdge}));
    p.setPen(QPen(QColor(244, 240, 226), 3));
    for (const QPointF &edge :
         {leftEdge + QPointF(rect.width() * 0.08, 0), rightEdge - QPointF(rect.width() * 0.08, 0)})
        p.drawLine(vanish, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 196, 70));
    const QPointF centreLine((leftEdge.x() + rightEdge.x()) / 2, rect.bottom());
    // Each dash runs from t to 1.25 t and the next begins at 1.55 t, so dashes and gaps lengthen
    // in proportion as they near the viewer. Starting at 0.02 this gives nine dashes, the last
    // from about 0.67 to 0.83. The half-width grows with t as well, from 1.12 to about 5 at the
    // start of the last dash.
    for (double t = 0.02; t < 1; t *= 1.55) {
        const double t2 = t * 1.25;
        const QPointF a = vanish + (centreLine - vanish) * t, b = vanish + (centreLine - vanish) * t2;
        const double w1 = 1 + t * 6, w2 = 1 + t2 * 6;
        p.drawPolygon(
            QPolygonF({a - QPointF(w1, 0), a + QPointF(w1, 0), b + QPointF(w2, 0), b - QPointF(w2, 0)}));
    }
    p.restore();
}

// The scene has its own origin, so kerbY is turned into ky, measured from the top of the
// rectangle. Bands above the kerb are fractions of ky that add up to 1; the kerb is a fixed 8
// pixels. Blurring a separate image leaves whatever the caller has already painted sharp.
void drawRaceTrack(QPainter &p, const QRectF &rect, double kerbY)
{
    QImage scene(rect.size().toSize(), QImage::Format_RGB32);
    QPainter s(&scene);
    s.setRenderHint(QPainter::Antialiasing);
    const double w = scene.width(), ky = kerbY - rect.top();
    fillVertical(s, QRectF(0, 0, w, ky * 0.35), {QColor(130, 176, 220), QColor(190, 214, 232)});
    fillVertical(s, QRectF(0, ky * 0.35, w, ky * 0.2), {QColor(70, 110, 60), QColor(60, 96, 54)});
    const QList<QColor> boards = {QColor(210, 30, 40), QColor(250, 250, 250), QColor(20, 70, 160),
                                  QColor(250, 210, 30)};
    for (int i = 0; i * 46 < w; ++i)
        s.fillRect(QRectF(i * 46, ky * 0.55, 44, ky * 0.22), boards[i % boards.size()]);
    s.fillRect(QRectF(0, ky * 0.77, w, ky * 0.06), QColor(200, 200, 204));
    fillVertical(s, QRectF(0, ky * 0.83, w, ky * 0.17), {QColor(90, 150, 70), QColor(70, 130, 60)});
    for (int i = 0; i * 18 < w; ++i)
        s.fillRect(QRectF(i * 18, ky, 18, 8), i % 2 ? QColor(250, 250, 250) : QColor(210, 30, 30));
    fillVertical(s, QRectF(0, ky + 8, w, scene.height() - ky - 8), {QColor(96, 96, 100), QColor(70, 70, 74)});
    quint32 seed = 7;
    s.setPen(QPen(QColor(120, 120, 124), 1));
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The lower limit of 1 keeps the divisor from becoming zero when hardly any tarmac lies
        // below the kerb. The width is a divisor too, so the rectangle must be at least one pixel
        // wide.
        const double y = ky + 12 + (seed >> 8) % quint32(std::max(1.0, scene.height() - ky - 12));
        const double x = (seed >> 4) % quint32(w);
        s.drawLine(QPointF(x, y), QPointF(x + 30, y));
    }
    // Painting has to be finished before the blur reads and rewrites the pixels directly.
    s.end();
    // Radius 9 averages 19 pixels, more than one 18-pixel kerb block, so away from the sides no
    // block keeps its pure colour.
    blurHorizontally(scene, 9);
    p.drawImage(rect.topLeft(), scene);
}

// The figure is drawn in units of a hundredth of its height, with the feet at the origin and
// negative y upwards. Pen widths scale along with it. The hair tops out at 103 units, so a height
// of 200 reaches 206 above the feet.
void drawPerson(QPainter &p, QPointF feet, double height, const QColor &clothes, const QColor &hair)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(feet);
    p.scale(height / 100, height / 100);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 46));
    p.drawRect(QRectF(-9, -50, 8, 48));
    p.drawRect(QRectF(1, -50, 8, 48));
    QLinearGradient coat(QPointF(-14, 0), QPointF(14, 0));
    coat.setColorAt(0, clothes.darker(130));
    coat.setColorAt(0.5, clothes.lighter(115));
    coat.setColorAt(1, clothes.darker(140));
    p.setBrush(coat);
    QPainterPath body;
    body.moveTo(-11, -84);
    body.quadTo(-16, -82, -16, -74);
    body.lineTo(-13, -46);
    body.lineTo(13, -46);
    body.lineTo(16, -74);
    body.quadTo(16, -82, 11, -84);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(clothes.darker(120));
    // Side is -1 or 1 and mirrors the sleeve about the body's middle; hands and eyes use the same
    // device. The hands come after the sleeves, and the head after the neck, to cover the joins.
    for (int side : {-1, 1}) {
        p.drawPolygon(QPolygonF({QPointF(side * 12, -82), QPointF(side * 17, -76), QPointF(side * 19, -48),
                                 QPointF(side * 14, -48), QPointF(side * 13, -70)}));
    }
    p.setBrush(QColor(226, 186, 156));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(side * 16.5, -45), 2.6, 3.4);
    p.setBrush(QColor(240, 240, 236));
    p.drawPolygon(QPolygonF({QPointF(-4, -84), QPointF(4, -84), QPointF(0, -72)}));
    p.setBrush(QColor(226, 186, 156));
    p.drawRect(QRectF(-3, -88, 6, 5));
    p.drawEllipse(QPointF(0, -94), 6.5, 8);
    p.setBrush(hair);
    // Angles are in sixteenths of a degree, so this is the upper half of the ellipse, a cap ending
    // at -96 above the eyes.
    p.drawChord(QRectF(-7, -103, 14, 14), 0, 180 * 16);
    p.setBrush(QColor(50, 36, 30));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(side * 2.4, -94.5), 0.8, 0.9);
    p.setPen(QPen(QColor(150, 90, 80), 0.7));
    p.drawLine(QPointF(-1.8, -90), QPointF(1.8, -90));
    p.restore();
}

void drawLines(QPainter &p, QPointF topLeft, const QStringList &lines, const QFont &font,
               const QColor &colour)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF metrics(font, p.device());
    // drawText takes a baseline, so the ascent is added to make the given point the top of the
    // first line. An empty string draws nothing but still moves down one line.
    QPointF at = topLeft + QPointF(0, metrics.ascent());
    for (const QString &line : lines) {
        p.drawText(at, line);
        at.ry() += metrics.lineSpacing();
    }
    p.restore();
}

void drawLinesRight(QPainter &p, QPointF topRight, const QStringList &lines, const QFont &font,
                    const QColor &colour)
{
    const QFontMetricsF metrics(font, p.device());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Each line is measured and handed to drawLines on its own, as its left end depends on its
        // width. The step of one lineSpacing matches drawLines, so both kinds of block line up
        // side by side.
        const QPointF topLeft(topRight.x() - metrics.horizontalAdvance(lines[i]),
                              topRight.y() + i * metrics.lineSpacing());
        drawLines(p, topLeft, {lines[i]}, font, colour);
    }
}

// The sequence runs on from pixel to pixel in row order, so the grain depends on the image width
// as well as the seed. Pixels are read as QRgb, which needs a 32-bit format, and come out opaque.
void addGrain(QImage &image, quint32 seed, int strength)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a sequence repeat quickly.
            // Strength 6 gives a remainder of 0 to 12 and so a shift of -6 to 6; strength 0
            // changes no colour. The same shift goes to red, green and blue, which alters
            // brightness rather than hue, and the clamp stops values wrapping round.
            const int d = int((seed >> 24) % quint32(2 * strength + 1)) - strength;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                          std::clamp(qBlue(c) + d, 0, 255));
        }
    }
}
