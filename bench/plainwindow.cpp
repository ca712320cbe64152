#include "plainwindow.h"

#include "picture.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// A twip is 1/1440 inch, so this is the scale of 96 dots per inch that applyFont uses too.
constexpr double TwipsPerPixel = 15;

// Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
int pixels(Twips twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// A caption asset takes precedence over the caption. A file that cannot be opened and a null
// caption both give an empty text.
QString textOf(const ControlDescription &control)
{
    if (control.captionAsset) {
        QFile file(QString::fromUtf8(control.captionAsset));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    return QString::fromUtf8(control.caption ? control.caption : "");
}

// Red is in the lowest byte: 0x00FF8000 becomes red 0, green 128, blue 255. A colour that is
// absent or has the top bit set leaves the palette entry as it was.
void applyColours(QWidget &widget, std::optional<Colour> background, std::optional<Colour> text)
{
    // System colours are the palette's own; only stored RGB values are set.
    const auto rgb = [](Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    QPalette palette = widget.palette();
    if (background && !(*background & 0x80000000))
        palette.setColor(QPalette::Window, rgb(*background));
    if (text && !(*text & 0x80000000))
        palette.setColor(QPalette::WindowText, rgb(*text));
    widget.setPalette(palette);
    // Without this a child widget would let its parent's background show through, whatever its
    // palette says.
    widget.setAutoFillBackground(true);
}

void applyFont(QWidget &widget, const ControlDescription &control)
{
    if (!control.font)
        return;
    QFont font(QStringLiteral("標楷體"));
    // Points become pixels at 96 dots per inch, so 12 points give 16 pixels whatever the screen
    // reports.
    font.setPixelSize(static_cast<int>(std::lround(control.font->points * 96 / 72)));
    font.setBold(control.font->bold);
    font.setUnderline(control.font->underline);
    widget.setFont(font);
}

// Returns the widget for the caller to place, or null where there is nothing to place. The window
// is the parent of whatever is made here and deletes it.
QWidget *plainControl(const ControlDescription &control, const PlainPictures &pictures, QWidget &window)
{
    switch (control.kind) {
    case ControlKind::CommandButton: {
        auto *button = new QPushButton(textOf(control), &window);
        applyFont(*button, control);
        return button;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(&window);
        label->setTextFormat(Qt::PlainText);
        // The format is already plain text here, so a caption that looks like markup is shown as
        // written.
        label->setText(textOf(control));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop | (control.alignment == Alignment::Centre  ? Qt::AlignHCenter
                                            : control.alignment == Alignment::Right ? Qt::AlignRight
                                                                                    : Qt::AlignLeft));
        if (control.borderStyle == 1)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        applyFont(*label, control);
        applyColours(*label, control.backColor, control.foreColor);
        return label;
    }
    case ControlKind::PictureBox:
    case ControlKind::Image: {
        auto *holder = new QLabel(&window);
        holder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (control.kind == ControlKind::PictureBox) {
            holder->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            holder->setLineWidth(2);
            applyColours(*holder, control.backColor, std::nullopt);
        }
        if (control.picture)
            pictures.show(*holder, control.picture);
        return holder;
    }
    case ControlKind::HScrollBar: return new QScrollBar(Qt::Horizontal, &window);
    case ControlKind::VScrollBar: return new QScrollBar(Qt::Vertical, &window);
    case ControlKind::Timer: {
        auto *timer = new QTimer(&window);
        // Nothing is connected to the timeout, so the timer only wakes the event loop.
        timer->start(control.interval);
        return nullptr;
    }
    }
    return nullptr;
}

// Draws the metafile once and returns the result as bytes, either the recorded QPicture commands
// or an encoded PNG; show() must read them back in the same form.
QByteArray standInFor(const Picture &metafile, MetafileStandIn standIn)
{
    QByteArray bytes;
    if (standIn == MetafileStandIn::VectorPicture) {
        QPicture recorded;
        QPainter painter(&recorded);
        metafile.draw(painter, QPointF(0, 0), TwipsPerPixel);
        // The recording is complete only once the painter has ended, so its bytes are taken after
        // this.
        painter.end();
        bytes = QByteArray(recorded.data(), recorded.size());
    } else {
        // The natural size comes in twips and is divided down to the pixel size of the image.
        const QSizeF frame = metafile.naturalSizeTwips(TwipsPerPixel) / TwipsPerPixel;
        QImage drawn(frame.toSize(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the metafile need not cover all of them.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        metafile.draw(painter, QPointF(0, 0), TwipsPerPixel);
        painter.end();
        QBuffer png(&bytes);
        png.open(QIODevice::WriteOnly);
        drawn.save(&png, "PNG");
    }
    return bytes;
}

} // namespace

PlainPictures::PlainPictures(std::span<const WindowDescription *const> windows, MetafileStandIn standIn)
    : m_standIn(standIn)
{
    std::set<QString> counted;
    for (const WindowDescription *window : windows) {
        for (const ControlDescription &control : window->controls) {
            if (!control.picture)
                continue;
            const QString path = QString::fromUtf8(control.picture);
            const Picture picture = Picture::load(path);
            // A path used by several controls adds its bytes once.
            const bool firstTime = counted.insert(path).second;
            if (picture.isMetafile()) {
                if (firstTime) {
                    QFile file(path);
                    m_programBytes += file.open(QIODevice::ReadOnly) ? file.size() : 0;
                }
                // Only metafiles get an entry; show() and hasMetafile() tell them from raster
                // pictures by it.
                m_standIns[path] = standInFor(picture, standIn);
            } else if (firstTime) {
                // Raster pictures count with their decoded pixels, not with the size of their
                // file.
                m_programBytes += picture.image()->sizeInBytes();
            }
        }
    }
}

// A raster picture is decoded anew at each call. A metafile that the constructor did not see would
// also be handed to QImage here.
void PlainPictures::show(QLabel &holder, const char *resourcePath) const
{
    const QString path = QString::fromUtf8(resourcePath);
    const auto standIn = m_standIns.find(path);
    if (standIn == m_standIns.end()) {
        holder.setPixmap(QPixmap::fromImage(QImage(path)));
    } else if (m_standIn == MetafileStandIn::Png) {
        holder.setPixmap(QPixmap::fromImage(QImage::fromData(standIn->second, "PNG")));
    } else {
        QPicture picture;
        picture.setData(standIn->second.constData(), static_cast<uint>(standIn->second.size()));
        holder.setPicture(picture);
    }
}

bool PlainPictures::hasMetafile(const WindowDescription &window) const
{
    return std::any_of(window.controls.begin(), window.controls.end(), [&](const ControlDescription &control) {
        return control.picture && m_standIns.contains(QString::fromUtf8(control.picture));
    });
}

// The caller owns the window, which is returned hidden. The pictures are needed only during the
// call, as the labels hold their own pixmaps and QPicture objects.
std::unique_ptr<QWidget> buildPlainWindow(const WindowDescription &description, const PlainPictures &pictures)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QString::fromUtf8(description.caption));
    window->resize(pixels(description.clientWidth), pixels(description.clientHeight));
    applyColours(*window, description.backColor, std::nullopt);
    // Children made later lie above those made earlier, so the topmost control comes last.
    for (auto it = description.controls.rbegin(); it != description.controls.rend(); ++it)
        if (QWidget *widget = plainControl(*it, pictures, *window))
            widget->setGeometry(pixels(it->left), pixels(it->top), pixels(it->width), pixels(it->height));
    return window;
}
