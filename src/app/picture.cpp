/*
 * Turns raw bytes into a drawable picture, held as either a decoded image or a parsed metafile.
 * load reads the file and passes its bytes to fromData, which chooses by content rather than by
 * file name: metafile signature first, then a JPEG or BMP check, then a length check before
 * decoding. Both forms sit behind shared pointers to const, so copies of a Picture share one set
 * of data.
 */
#include "picture.h"

#include "metafile.h"
#include "runtimeerror.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstdlib>

namespace {

// The casts matter where char is signed: 0xD7 would otherwise compare as -41 and never match.
bool looksLikeMetafile(const QByteArray &data)
{
    return data.size() >= 4 && static_cast<quint8>(data[0]) == 0xD7 && static_cast<quint8>(data[1]) == 0xCD &&
           static_cast<quint8>(data[2]) == 0xC6 && static_cast<quint8>(data[3]) == 0x9A;
}

// The caller must make sure that at + bytes lies inside data. Starting from the last byte, 36 04
// 00 00 becomes 0x0436, which is 1078.
quint32 littleEndian(const QByteArray &data, int at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(data[at + i]);
    return value;
}

// Qt decodes a file that ends early without complaint, filling in what is missing; the
// program refuses it instead.
bool isTruncated(const QByteArray &data, const QByteArray &format)
{
    if (format == "jpeg") {
        // Entropy-coded data never holds FF D9, so the end-of-image marker must follow the last scan.
        const qsizetype lastScan = data.lastIndexOf(QByteArrayLiteral("\xFF\xDA"));
        return lastScan < 0 || data.indexOf(QByteArrayLiteral("\xFF\xD9"), lastScan) < 0;
    }
    // The 14-byte file header and 40-byte info header must be present before the fields below are
    // read.
    constexpr int infoEnd = 14 + 40;
    if (data.size() < infoEnd)
        return true;
    const quint32 compression = littleEndian(data, 30, 4);
    // The row arithmetic below holds for uncompressed pixels only, so other bitmaps are left to
    // the decoder.
    if (compression != 0)
        return false;
    const qint64 width = static_cast<qint32>(littleEndian(data, 18, 4));
    // A negative height marks rows stored top-down. Widening before abs keeps the smallest 32-bit
    // value from overflowing.
    const qint64 height = std::abs(static_cast<qint64>(static_cast<qint32>(littleEndian(data, 22, 4))));
    const qint64 bitsPerPixel = littleEndian(data, 28, 2);
    // Rows are padded to 4 bytes: 5 pixels at 24 bits are 120 bits, and 151 / 32 = 4 words, or 16
    // bytes.
    const qint64 rowBytes = ((width * bitsPerPixel + 31) / 32) * 4;
    return data.size() < qint64(littleEndian(data, 10, 4)) + rowBytes * height;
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
    if (isTruncated(data, reader.format()))
        throw RuntimeError::invalidPicture(QStringLiteral("%1: the file ends early").arg(what));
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
    return QSizeF(0, 0);
}

void Picture::draw(QPainter &painter, QPointF topLeft, double twipsPerPixel) const
{
    if (m_image) {
        painter.drawImage(topLeft, *m_image);
    } else if (m_metafile) {
        // The frame is in twips: 3000 twips at 15 per pixel make 200 pixels.
        const QSizeF frame = m_metafile->frameTwips() / twipsPerPixel;
        m_metafile->draw(painter, QRectF(topLeft, frame));
    }
}

bool Picture::isMetafile() const
{
    return m_metafile != nullptr;
}

// Null for a metafile or an empty picture; the image stays owned by the Pictures that share it.
const QImage *Picture::image() const
{
    return m_image.get();
}
