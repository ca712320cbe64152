#include "picture.h"

#include "metafile.h"
#include "runtimeerror.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

bool looksLikeMetafile(const QByteArray &data)
{
    return data.size() >= 4 && static_cast<quint8>(data[0]) == 0xD7 && static_cast<quint8>(data[1]) == 0xCD &&
           static_cast<quint8>(data[2]) == 0xC6 && static_cast<quint8>(data[3]) == 0x9A;
}

} // namespace

Picture Picture::load(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError::invalidPicture(resourcePath);
    return fromData(file.readAll(), resourcePath);
}

Picture Picture::fromData(const QByteArray &data, const QString &what)
{
    Picture picture;
    if (looksLikeMetafile(data)) {
        picture.m_metafile = std::make_shared<const Metafile>(Metafile::parse(data));
        return picture;
    }
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    QImage image;
    if (reader.format() != "jpeg" && reader.format() != "bmp")
        throw RuntimeError::invalidPicture(what);
    if (!reader.read(&image) || image.isNull())
        throw RuntimeError::invalidPicture(QStringLiteral("%1: %2").arg(what, reader.errorString()));
    picture.m_image = std::make_shared<const QImage>(std::move(image));
    return picture;
}

QSizeF Picture::naturalSizeTwips(double twipsPerPixel) const
{
    if (m_metafile)
        return m_metafile->frameTwips();
    if (m_image)
        return QSizeF(m_image->width() * twipsPerPixel, m_image->height() * twipsPerPixel);
    return {};
}

void Picture::draw(QPainter &painter, QPointF topLeft, double twipsPerPixel) const
{
    if (m_image) {
        painter.drawImage(topLeft, *m_image);
    } else if (m_metafile) {
        const QSizeF frame = m_metafile->frameTwips() / twipsPerPixel;
        m_metafile->draw(painter, QRectF(topLeft, frame));
    }
}

bool Picture::isMetafile() const
{
    return m_metafile != nullptr;
}

const QImage *Picture::image() const
{
    return m_image.get();
}
