/*
 * Plays the parsed commands of a metafile onto a QPainter, scaled so that the file's frame fills
 * the target rectangle. Parsing happens once and its result is kept; each draw starts a new
 * playback state, so nothing selected in one draw leaks into the next.
 */
#include "metafile.h"

#include "metafilecommands.h"

#include <QTransform>

struct Metafile::Data {
    metafile::Drawing drawing;
};

namespace {

// The state a playback carries from one command to the next, starting as a fresh device context.
struct Playback {
    QPainter &painter;
    QTransform base;
    QRectF target;
    QPointF origin;
    QSizeF extent;
    Qt::FillRule fillRule = Qt::OddEvenFill;

    // The last call applies first: a point is shifted by the origin, scaled, then moved to the
    // target. With origin 0, extent 200 and a target 100 wide at x = 10, logical 50 lands at 35.
    // Starting from the saved base keeps the caller's transform and stops repeated window commands
    // from compounding. The extent must not be zero.
    void mapWindow()
    {
        QTransform window;
        window.translate(target.x(), target.y());
        window.scale(target.width() / extent.width(), target.height() / extent.height());
        window.translate(-origin.x(), -origin.y());
        painter.setTransform(window * base);
    }

    void operator()(const metafile::SetWindowOrg &c)
    {
        origin = c.origin;
        mapWindow();
    }
    void operator()(const metafile::SetWindowExt &c)
    {
        extent = c.extent;
        mapWindow();
    }
    void operator()(const metafile::SelectPen &c) { painter.setPen(c.pen); }
    void operator()(const metafile::SelectBrush &c) { painter.setBrush(c.brush); }
    // Kept here because QPainter takes the fill rule with each polygon rather than as painter
    // state.
    void operator()(const metafile::SetFillRule &c) { fillRule = c.rule; }
    void operator()(const metafile::DrawPolygon &c) { painter.drawPolygon(c.points, fillRule); }
    void operator()(const metafile::DrawPolyline &c) { painter.drawPolyline(c.points); }
    void operator()(const metafile::DrawRectangle &c) { painter.drawRect(c.rect); }
    void operator()(const metafile::DrawEllipse &c) { painter.drawEllipse(c.rect); }
    void operator()(const metafile::DrawPolyPolygon &c)
    {
        // A copy, because the command is const and the rule in force is known only during
        // playback.
        QPainterPath path = c.outlines;
        path.setFillRule(fillRule);
        painter.drawPath(path);
    }
};

} // namespace

Metafile::Metafile(std::unique_ptr<Data> data) : d(std::move(data)) {}
// Defined here, where Data is complete, as unique_ptr needs to delete it.
Metafile::~Metafile() = default;
Metafile::Metafile(Metafile &&) noexcept = default;
Metafile &Metafile::operator=(Metafile &&) noexcept = default;

Metafile Metafile::parse(const QByteArray &data)
{
    return Metafile(std::make_unique<Data>(Data{metafile::parseDrawing(data)}));
}

// A frame 2000 units wide at 1000 units per inch gives 2880 twips; the parser has already refused
// zero units per inch.
QSizeF Metafile::frameTwips() const
{
    return d->drawing.bounds.size() * 1440.0 / d->drawing.unitsPerInch;
}

void Metafile::draw(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A new device context draws with a thin black pen and a white brush.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // The frame serves as the window until the file sets its own origin or extent.
    const QRectF &bounds = d->drawing.bounds;
    Playback playback{painter, painter.transform(), target, bounds.topLeft(), bounds.size()};
    playback.mapWindow();
    for (const metafile::Command &command : d->drawing.commands)
        std::visit(playback, command);
    painter.restore();
}
