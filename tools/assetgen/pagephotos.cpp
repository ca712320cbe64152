/*
 * Composes the individual pictures used on the pages. Each function hands painted a size, optional
 * grain and a drawing routine, and gets back a finished image. Inside a routine the order is from
 * far to near: scenery, then people or distant cars, then the main car, then captions and printed
 * effects. Coordinates are pixels of that one picture, so changing its size means moving its
 * contents too.
 */
#include "cardrawing.h"
#include "pictures.h"
#include "scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <functional>

namespace {
// Paint colours shared by the pictures below; using one constant keeps cars of the same colour
// alike from picture to picture.
const QColor Gold(200, 160, 78);
const QColor Silver(196, 200, 206);
const QColor SilverGrey(158, 164, 172);
const QColor Yellow(246, 204, 24);
const QColor RallyBlue(28, 64, 168);
const QColor Gunmetal(72, 74, 80);

// The car of the Impreza pages, seen from the side and from the front.
const CarLook BlueCoupe{BodyStyle::Coupe, RallyBlue, QColor(214, 176, 70), Grille::Mesh, true};
// Cars parked in the background of the car park.
const CarLook WhiteSaloon{BodyStyle::Saloon, QColor(230, 230, 226)};
const CarLook RedSaloon{BodyStyle::Saloon, QColor(120, 30, 34)};
const CarLook BlackSaloon{BodyStyle::Saloon, QColor(40, 40, 44)};

// The defaults mean no grain, so passing {} leaves a picture smooth. A photograph gives its own
// fixed seed, which keeps its noise the same from run to run.
struct Grain {
    quint32 seed = 0;
    int strength = 0;
};

// A picture drawn on white, with film grain where it is a photograph.
QImage painted(int width, int height, Grain grain, const std::function<void(QPainter &)> &draw)
{
    // RGB32 has no transparency, so the white fill is what shows wherever a routine paints
    // nothing.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // The painter has to let go of the image before addGrain changes its pixels directly. Grain
    // comes after all the drawing, so captions receive it as well.
    p.end();
    if (grain.strength > 0)
        addGrain(image, grain.seed, grain.strength);
    return image;
}

// Draws a car standing on a polished floor: first its faint mirror image in the ground line through
// groundPoint, then the car itself.
void drawOnPolishedFloor(QPainter &p, QPointF groundPoint, double slope,
                         const std::function<void(QPainter &)> &car)
{
    // The mapping keeps x and turns y into twice the ground line's height at that x, less y. With
    // slope 0 and ground at 262, a point at 200 lands at 324, while points on the ground line stay
    // put. The routine runs twice, so it must draw the same thing both times and leave the
    // painter's saved states balanced.
    p.save();
    p.setOpacity(0.2);
    p.setTransform(QTransform(1, 2 * slope, 0, -1, 0, 2 * (groundPoint.y() - slope * groundPoint.x())), true);
    car(p);
    p.restore();
    car(p);
}

} // namespace

QImage sharedPhoto()
{
    // The floor strip reaches to 202 and the caption panel starts at 200, so the two overlap and
    // no white line shows between them. The panel is painted after the car and covers any of its
    // shadow that falls lower.
    return painted(320, 240, {3, 3}, [](QPainter &p) {
        drawTriangleWall(p, QRectF(0, 0, 320, 168), QColor(196, 36, 40), QColor(242, 238, 232), 40);
        fillVertical(p, QRectF(0, 168, 320, 34), {QColor(120, 116, 112), QColor(170, 166, 160)});
        const CarLook car{BodyStyle::Saloon, Gold, QColor(210, 212, 216), Grille::Slot, true};
        drawCarThreeQuarter(p, QPointF(96, 190), 212, car);
        p.fillRect(QRectF(0, 200, 320, 40), QColor(250, 248, 242));
        p.fillRect(QRectF(0, 200, 320, 2), QColor(196, 36, 40));
        drawLines(p, QPointF(8, 204), {QStringLiteral("MITSUBISHI")}, latinFont(13, QFont::Bold),
                  QColor(190, 20, 30));
        drawLines(p, QPointF(8, 220), {QStringLiteral("LANCER EVOLUTION III")},
                  latinFont(11, QFont::Bold, true), QColor(30, 30, 34));
        drawLinesRight(p, QPointF(314, 205),
                       {QStringLiteral("4G63 DOHC 16V INTERCOOLER TURBO"),
                        QStringLiteral("270PS / 6250rpm  31.5kgm / 3000rpm"),
                        QStringLiteral("FULL-TIME 4WD  5-SPEED MANUAL"), QStringLiteral("GSR  1995")},
                       latinFont(7), QColor(60, 60, 64));
        p.fillRect(QRectF(250, 2, 70, 11), QColor(30, 20, 20, 150));
        drawLinesRight(p, QPointF(316, 3), {QStringLiteral("PHOTO: DRAVELIN")}, latinFont(7),
                       QColor(255, 255, 255));
    });
}

QImage evo4Photo()
{
    return painted(400, 289, {}, [](QPainter &p) {
        fillVertical(p, QRectF(0, 0, 400, 289),
                     {QColor(214, 222, 232), QColor(246, 248, 250), QColor(200, 204, 210)});
        const CarLook car{BodyStyle::Saloon, SilverGrey, QColor(214, 216, 220), Grille::Slot, true};
        const QPointF corner(112, 240);
        // The slope must be the one the three-quarter view is drawn with; otherwise the mirror
        // image would part from the car along the near side.
        drawOnPolishedFloor(p, corner, ThreeQuarterGroundSlope,
                            [&](QPainter &q) { drawCarThreeQuarter(q, corner, 285, car); });
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 20, 30));
        const QPointF emblem(30, 30);
        // Three diamonds share the point at (30, 30), turned by 0, 120 and 240 degrees. The save
        // and restore in each round stop the shifts and turns from adding up.
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(emblem);
            p.rotate(i * 120);
            p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-5, -9), QPointF(0, -18), QPointF(5, -9)}));
            p.restore();
        }
        drawLines(p, QPointF(12, 50), {QStringLiteral("MITSUBISHI")}, latinFont(9, QFont::Bold),
                  QColor(40, 40, 44));
        drawLinesRight(p, QPointF(390, 10), {QStringLiteral("Lancer Evolution IV")},
                       latinFont(20, QFont::Bold, true), QColor(20, 40, 110));
        drawLinesRight(p, QPointF(390, 38), {QStringLiteral("GSR / RS")}, latinFont(11, QFont::Bold),
                       QColor(190, 20, 30));
    });
}

QImage evo7Photo()
{
    return painted(344, 256, {17, 5}, [](QPainter &p) {
        drawRaceTrack(p, QRectF(0, 0, 344, 256), 150);
        // The flags after the grille are told apart by position alone, so they have to keep to the
        // order in which CarLook takes them.
        const CarLook car{
            BodyStyle::Saloon, Yellow, QColor(220, 222, 226), Grille::Slot, true, false, false, true};
        drawCarSide(p, QPointF(40, 208), 270, car);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
        // The remainder staggers the left ends of the streaks at 318, 322 and 326 in turn, while
        // all of them run out to the right edge at 344.
        for (int i = 0; i < 7; ++i)
            p.drawLine(QPointF(318 + (i % 3) * 4, 140 + i * 10), QPointF(344, 140 + i * 10));
        // Imitates the fold of a printed spread: a light line between two dark ones, fading out on
        // both sides. The stop at 0.5 falls at x 172, the middle of the 344-pixel picture.
        QLinearGradient fold(QPointF(156, 0), QPointF(188, 0));
        fold.setColorAt(0, QColor(0, 0, 0, 0));
        fold.setColorAt(0.45, QColor(0, 0, 0, 90));
        fold.setColorAt(0.5, QColor(255, 255, 255, 70));
        fold.setColorAt(0.56, QColor(0, 0, 0, 70));
        fold.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(156, 0, 32, 256), fold);
        p.fillRect(QRectF(232, 222, 106, 30), QColor(255, 255, 255, 200));
        drawLines(p, QPointF(236, 224),
                  {QStringLiteral("LANCER EVOLUTION VII GSR"), QStringLiteral("4G63 2.0L turbo  280PS"),
                   QStringLiteral("ACD + AYC  full-time 4WD")},
                  latinFont(7), QColor(20, 20, 24));
    });
}

QImage evoHistoryTitle()
{
    return painted(375, 137, {}, [](QPainter &p) {
        QPainterPath text;
        QFont latin = latinFont(40, QFont::Bold, true);
        latin.setStretch(QFont::Condensed);
        text.addText(QPointF(0, 0), latin, QStringLiteral("Lancer Evolution"));
        // The second run starts 4 units beyond the right edge of the first, which is measured
        // before the new text joins the path.
        text.addText(QPointF(text.boundingRect().right() + 4, 2), kaiFont(48), QString::fromUtf8("進化史"));
        const QRectF bounds = text.boundingRect();
        // The lettering is drawn tall and narrow so that it fills the upper half of the picture.
        QTransform fit;
        // These steps act on the text in reverse order: its corner moves to the origin, it is
        // scaled to 362 by 58, and then it is shifted to (5, 4). Its width and height are scaled
        // separately, so the fonts' own proportions are not kept.
        fit.translate(5, 4);
        fit.scale(362 / bounds.width(), 58 / bounds.height());
        fit.translate(-bounds.left(), -bounds.top());
        const QPainterPath lettering = fit.map(text);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 20, 24));
        // The red copy lies 3 pixels right and down and is painted first, so the blue lettering
        // covers all but its edge.
        p.drawPath(lettering.translated(3, 3));
        QLinearGradient blue(QPointF(0, 5), QPointF(0, 63));
        blue.setColorAt(0, QColor(70, 140, 240));
        blue.setColorAt(1, QColor(16, 40, 170));
        p.setBrush(blue);
        p.setPen(QPen(QColor(10, 24, 110), 0.8));
        p.drawPath(lettering);
    });
}

QImage f355Photo()
{
    return painted(400, 300, {29, 3}, [](QPainter &p) {
        drawShowroom(p, QRectF(0, 0, 400, 300), 176);
        const CarLook car{BodyStyle::OpenSpider, Yellow, QColor(206, 208, 212), Grille::IntakeOnly};
        const QPointF corner(118, 264);
        // The same corner serves as the car's position and as the mirror's ground point; if they
        // differed, the reflection would not meet the car.
        drawOnPolishedFloor(p, corner, ThreeQuarterGroundSlope,
                            [&](QPainter &q) { drawCarThreeQuarter(q, corner, 292, car); });
    });
}

QImage form5Photo()
{
    return painted(400, 300, {31, 3}, [](QPainter &p) {
        drawShowroom(p, QRectF(0, 0, 400, 300), 168);
        // The people are painted before the car, so it hides whatever part of them it overlaps.
        drawPerson(p, QPointF(150, 196), 148, QColor(40, 44, 60), QColor(30, 24, 20));
        drawPerson(p, QPointF(268, 192), 138, QColor(150, 130, 110), QColor(60, 40, 24));
        const CarLook car{BodyStyle::ClosedSpider, Yellow, QColor(206, 208, 212), Grille::IntakeOnly};
        const QPointF front(36, 262);
        // In the side view the ground line is level, hence slope 0.
        drawOnPolishedFloor(p, front, 0, [&](QPainter &q) { drawCarSide(q, front, 330, car); });
    });
}

QImage form1Photo()
{
    return painted(616, 289, {41, 3}, [](QPainter &p) {
        drawCarPark(p, QRectF(0, 0, 616, 289), 140);
        // The two parked cars look distant because they are short and stand high in the picture:
        // lengths of 130 and 126 near y 160, against 440 at y 266 for the main car.
        drawCarSide(p, QPointF(20, 160), 130, WhiteSaloon);
        drawCarSide(p, QPointF(470, 158), 126, RedSaloon);
        drawCarSide(p, QPointF(92, 266), 440, BlueCoupe);
    });
}

QImage form6Photo()
{
    return painted(438, 376, {43, 3}, [](QPainter &p) {
        drawCarPark(p, QRectF(0, 0, 438, 376), 176);
        // Depth is suggested as in the side-on car park, here with widths of 70 and 66 against
        // 300.
        drawCarFront(p, QPointF(40, 196), 70, WhiteSaloon);
        drawCarFront(p, QPointF(398, 194), 66, BlackSaloon);
        drawCarFront(p, QPointF(219, 336), 300, BlueCoupe);
    });
}

QImage motorexPhoto()
{
    return painted(640, 480, {53, 4}, [](QPainter &p) {
        drawOpenRoad(p, QRectF(0, 0, 640, 480), 248);
        const CarLook car{BodyStyle::Coupe, Gunmetal, QColor(92, 90, 86), Grille::Mesh, true, true, true};
        // The car is painted over the finished road scene, and the caption follows in the bottom
        // right corner.
        drawCarThreeQuarter(p, QPointF(228, 420), 410, car);
        drawLinesRight(p, QPointF(632, 464), {QStringLiteral("MotoRex BlackBird")}, latinFont(8),
                       QColor(250, 248, 236));
    });
}

QImage form2Photo()
{
    return painted(300, 200, {}, [](QPainter &p) {
        fillVertical(p, QRectF(0, 0, 300, 200),
                     {QColor(150, 152, 156), QColor(196, 198, 200), QColor(120, 122, 126)});
        const CarLook car{BodyStyle::Coupe, Silver, QColor(200, 202, 206), Grille::Kidney};
        // The x of 150 is half the picture's width, which centres the car; a width of 206 leaves
        // about 47 pixels free on either side.
        drawCarFront(p, QPointF(150, 184), 206, car);
    });
}

QImage form3Photo()
{
    return painted(300, 200, {}, [](QPainter &p) {
        drawTreeRoad(p, QRectF(0, 0, 300, 200), 108);
        const CarLook car{BodyStyle::Saloon, Silver, QColor(210, 212, 216), Grille::Slot};
        drawCarSide(p, QPointF(22, 180), 256, car);
    });
}
