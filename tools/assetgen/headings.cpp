#include "generators.h"

#include "wmfwriter.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QPainterPath>
#include <QTransform>

#include <vector>

namespace {

// A run of lettering fills the room from where the previous run ended up to its right edge.
struct Run {
    const char *text;
    int right = 0; // twips; 0 for the right edge of the room
};

struct Heading {
    const char *file;
    QSize frame; // twips
    std::vector<Run> runs;
    bool edge; // a thin light-blue edge round each letter
};

// Letters twice as tall sit in the frames of 1507 twips; all others are 787 twips high. The
// specifications heading ends its Latin run early so that its box shows no Chinese letter.
const Heading headings[] = {
    {"evo3-picture5.wmf", {6384, 787}, {{"EVO3 GSR", 3000}, {"規格諸元"}}, false},
    {"evo3-picture4.wmf", {3264, 787}, {{"EVO3特色"}}, false},
    {"evo3-picture3.wmf", {6653, 1507}, {{"Lancer Evolution3介紹"}}, false},
    {"evo4-picture5.wmf", {3264, 787}, {{"EVO4規格"}}, true},
    {"evo4-picture4.wmf", {3264, 787}, {{"EVO4特色"}}, true},
    {"evo4-picture3.wmf", {3264, 1507}, {{"EVO4介紹"}}, true},
    {"evo7-picture5.wmf", {4387, 787}, {{"EVO7介紹"}}, true},
    {"evo7-picture4.wmf", {3264, 787}, {{"EVO7特色"}}, true},
    {"form4-picture3.wmf", {3264, 787}, {{"EVO7規格"}}, true},
};

const QColor letterBlue(0x00, 0x00, 0xFF);
const QColor shadowRed(0x80, 0x00, 0x00);
const QColor edgeBlue(0x99, 0xCC, 0xFF);
constexpr int margin = 30;
constexpr int runGap = 180;
constexpr int edgeWidth = 15;

// The lettering fills the frame less a margin and the shadow's offset: every run is as tall
// as the room and stretched or narrowed to its own width.
QPainterPath lettering(const Heading &heading, int shadow)
{
    QFont kai(QStringLiteral("cwTeXKai"));
    kai.setPixelSize(1000);
    // A substituted face would silently change every heading.
    if (QFontInfo(kai).family() != kai.family())
        qFatal("assetgen: the Kai face cwTeXKai is not installed");
    std::vector<QPainterPath> runs;
    QRectF all;
    for (const Run &run : heading.runs) {
        QPainterPath path;
        path.addText(0, 0, kai, QString::fromUtf8(run.text));
        all |= path.boundingRect();
        runs.push_back(path);
    }
    const int roomRight = heading.frame.width() - margin - shadow;
    const double sy = (heading.frame.height() - 2 * margin - shadow) / all.height();
    QPainterPath letters;
    double left = margin;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const QRectF natural = runs[i].boundingRect();
        const double right = heading.runs[i].right ? heading.runs[i].right : roomRight;
        QTransform place;
        place.translate(left, margin);
        place.scale((right - left) / natural.width(), sy);
        place.translate(-natural.left(), -all.top());
        letters.addPath(place.map(runs[i]));
        left = right + runGap;
    }
    return letters;
}

std::vector<QPolygon> outlines(const QPainterPath &path, QPoint offset)
{
    std::vector<QPolygon> polygons;
    for (const QPolygonF &subpath : path.toSubpathPolygons()) {
        QPolygon polygon;
        for (const QPointF &point : subpath) {
            const QPoint rounded = point.toPoint() + offset;
            if (polygon.isEmpty() || polygon.last() != rounded)
                polygon.append(rounded);
        }
        if (polygon.size() >= 3)
            polygons.push_back(polygon);
    }
    return polygons;
}

QByteArray headingFile(const Heading &heading)
{
    const int shadow = heading.frame.height() > 1000 ? 75 : 45;
    const QPainterPath letters = lettering(heading, shadow);
    const QRect frame(QPoint(0, 0), heading.frame);
    WmfWriter wmf;
    wmf.setWindow(frame);
    wmf.setWindingFill();
    const int noPen = wmf.createNullPen();
    const int shadowBrush = wmf.createBrush(shadowRed);
    const int letterBrush = wmf.createBrush(letterBlue);
    wmf.selectObject(noPen);
    wmf.selectObject(shadowBrush);
    wmf.polyPolygon(outlines(letters, QPoint(shadow, shadow)));
    if (heading.edge)
        wmf.selectObject(wmf.createPen(edgeBlue, edgeWidth));
    wmf.selectObject(letterBrush);
    wmf.polyPolygon(outlines(letters, QPoint(0, 0)));
    return wmf.finish(frame, 1440);
}

} // namespace

void writeHeadings(const QDir &pictures)
{
    for (const Heading &heading : headings) {
        QFile file(pictures.filePath(QString::fromUtf8(heading.file)));
        if (!file.open(QIODevice::WriteOnly) || file.write(headingFile(heading)) < 0)
            qFatal("assetgen: cannot write %s", heading.file);
    }
}
