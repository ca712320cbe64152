/*
 * Builds BMP and ICO files in memory and returns their bytes. Both writers pack pixels with
 * packedRows, then send header, palette and rows in that order through a little-endian
 * QDataStream. Below 24 bits the packing reads palette indices as they stand, so such an image
 * must already be indexed, which is what toPalette produces. The bit depth passed in settles the
 * row length and the palette size, and the offsets follow from those.
 */
#include "bitmapfile.h"

#include <QDataStream>
#include <QIODevice>

namespace {
constexpr quint32 InfoHeaderSize = 40;
constexpr qint32 PixelsPerMetre = 3780; // 96 dots per inch

// Rounds a row up to whole 32-bit words: 17 pixels at 4 bits are 68 bits, (68 + 31) / 32 gives 3
// words, so 12 bytes.
int strideOf(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

int squaredDistance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    // Green differences weigh most and blue ones least; the largest sum, 9 * 255 * 255 = 585225,
    // fits an int.
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

// Rows bottom-up, each padded to a multiple of four bytes, as BMP and ICO store them.
QByteArray packedRows(const QImage &image, int bitsPerPixel)
{
    const int stride = strideOf(image.width(), bitsPerPixel);
    QByteArray bits(stride * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        char *row = bits.data() + (image.height() - 1 - y) * stride;
        for (int x = 0; x < image.width(); ++x) {
            if (bitsPerPixel == 24) {
                const QRgb c = image.pixel(x, y);
                row[3 * x] = char(qBlue(c));
                row[3 * x + 1] = char(qGreen(c));
                row[3 * x + 2] = char(qRed(c));
            } else {
                const int perByte = 8 / bitsPerPixel;
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0. Pixels are ORed in, so the buffer must start zeroed, and an index too
                // large for the depth would spill into its neighbour.
                const int shift = 8 - bitsPerPixel * (x % perByte + 1);
                row[x / perByte] = char(uchar(row[x / perByte]) | (image.pixelIndex(x, y) << shift));
            }
        }
    }
    return bits;
}

void writeInfoHeader(QDataStream &out, int width, int height, int bitsPerPixel, quint32 imageBytes,
                     quint32 coloursUsed)
{
    out << InfoHeaderSize << qint32(width) << qint32(height) << quint16(1) << quint16(bitsPerPixel)
        << quint32(0) << imageBytes << PixelsPerMetre << PixelsPerMetre << coloursUsed << quint32(0);
}

void writePalette(QDataStream &out, const QImage &image, int entries)
{
    const QList<QRgb> table = image.colorTable();
    for (int i = 0; i < entries; ++i) {
        // A short colour table is filled up with black, because the pixel offset in bmpFile counts
        // the full palette.
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
}

int paletteEntries(int bitsPerPixel)
{
    return bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
}
} // namespace

QImage toPalette(const QImage &image, const QList<QRgb> &palette)
{
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            int best = 0;
            for (int i = 1; i < palette.size(); ++i) {
                // The strict comparison lets the lowest index win a tie, so a duplicate palette
                // colour is not chosen.
                if (squaredDistance(c, palette[i]) < squaredDistance(c, palette[best]))
                    best = i;
            }
            indexed.setPixel(x, y, uint(best));
        }
    }
    return indexed;
}

QByteArray bmpFile(const QImage &image, int bitsPerPixel)
{
    const int entries = paletteEntries(bitsPerPixel);
    const QByteArray bits = packedRows(image, bitsPerPixel);
    // At 4 bits this is 14 + 40 + 4 * 16 = 118; at 24 bits there is no palette and it is 54.
    const quint32 offset = 14 + InfoHeaderSize + 4 * entries;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint8('B') << quint8('M') << quint32(offset + bits.size()) << quint32(0) << offset;
    writeInfoHeader(out, image.width(), image.height(), bitsPerPixel, quint32(bits.size()), quint32(entries));
    writePalette(out, image, entries);
    out.writeRawData(bits.constData(), int(bits.size()));
    return file;
}

QByteArray icoFile(const QList<IconImage> &images)
{
    // The bodies are built first because each directory entry needs the size of its body and the
    // offset after all earlier ones.
    QList<QByteArray> bodies;
    for (const IconImage &icon : images) {
        QImage mask = icon.transparent;
        if (mask.isNull()) {
            mask = QImage(icon.colours.size(), QImage::Format_Mono);
            mask.fill(0);
        }
        const QByteArray xorBits = packedRows(icon.colours, icon.bitsPerPixel);
        const QByteArray andBits = packedRows(mask, 1);
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        // The height is doubled to cover the colour rows and the mask rows after them. One width
        // serves both, so a mask must have the same size as its colours.
        writeInfoHeader(out, icon.colours.width(), 2 * icon.colours.height(), icon.bitsPerPixel,
                        quint32(xorBits.size() + andBits.size()), 0);
        writePalette(out, icon.colours, paletteEntries(icon.bitsPerPixel));
        out.writeRawData(xorBits.constData(), int(xorBits.size()));
        out.writeRawData(andBits.constData(), int(andBits.size()));
        bodies.append(body);
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // The first body follows the 6-byte header and 16 bytes per entry: with two images it starts
    // at 38.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const IconImage &icon = images[i];
        // These fields hold one byte, so a side of 256 is stored as 0, which the ICO format reads
        // as 256.
        out << quint8(icon.colours.width()) << quint8(icon.colours.height())
            << quint8(paletteEntries(icon.bitsPerPixel)) << quint8(0) << quint16(1)
            << quint16(icon.bitsPerPixel) << quint32(bodies[i].size()) << offset;
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        out.writeRawData(body.constData(), int(body.size()));
    return file;
}
