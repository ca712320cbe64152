/*
 * Checks the embedded pictures and the program icon twice over: once on the raw bytes, against the
 * sizes, depths and offsets their formats lay down, and once through Qt's decoder. resourceBytes
 * loads a file, Fields reads numbers from it and notes any read past the end, and firstFrame walks
 * the segments of a JPEG. The tables hold the expected values, so a picture that is replaced needs
 * its row changed as well.
 */
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

namespace {
enum class Format { ProgressiveJpeg, BaselineJpeg, Bmp };

struct PictureCase {
    const char *name;
    const char *resource;
    Format format;
    int width;
    int height;
    int bitsPerPixel; // BMP only
    int paletteSize;  // BMP only
    int minColours;   // fewer distinct colours than this means a blank or broken drawing
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the
// struct's raw bytes.
void PrintTo(const PictureCase &c, std::ostream *os)
{
    *os << c.resource;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so PictureTest
// asserts on isEmpty() before reading fields.
QByteArray resourceBytes(const char *path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads fixed-width fields; a field past the end reads as 0 and marks the reader as overrun.
class Fields {
public:
    explicit Fields(const QByteArray &data) : m_data(data) {}
    quint32 le(qsizetype at, int bytes) const { return read(at, bytes, false); }
    quint32 be(qsizetype at, int bytes) const { return read(at, bytes, true); }
    bool overrun() const { return m_overrun; }

private:
    quint32 read(qsizetype at, int bytes, bool bigEndian) const
    {
        if (at < 0 || at + bytes > m_data.size()) {
            m_overrun = true;
            return 0;
        }
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            // Takes the most significant byte first in either order: the little-endian bytes 28 00
            // 00 00 are read from last to first and give 40. More than four bytes would push the
            // top ones out of the result.
            const quint32 byte = uchar(m_data[at + (bigEndian ? i : bytes - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }
    // Held by reference, so the array has to outlive the reader.
    const QByteArray &m_data;
    // Mutable because the const reads set it. It is not reset, so one check after a group of reads
    // covers them all.
    mutable bool m_overrun = false;
};

struct JpegFrame {
    int marker;
    int width;
    int height;
};

// The first start-of-frame segment: SOF0 for a baseline JPEG, SOF2 for a progressive one.
std::optional<JpegFrame> firstFrame(const QByteArray &data)
{
    const Fields f(data);
    if (f.be(0, 2) != 0xFFD8)
        return std::nullopt;
    qsizetype at = 2;
    // A marker and its length field take four bytes; with fewer left there is no further segment
    // to examine.
    while (at + 4 <= data.size()) {
        if (f.be(at, 1) != 0xFF)
            return std::nullopt;
        const int marker = int(f.be(at + 1, 1));
        // An FF after an FF is padding before the marker, so move one byte on and look again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // C4, C8 and CC lie inside the range but start no frame: they stand for Huffman tables, a
        // reserved code and arithmetic-coding conditioning.
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            // After the marker come the length (2 bytes) and the precision (1 byte), so the height
            // is at 5 and the width at 7.
            const JpegFrame frame{marker, int(f.be(at + 7, 2)), int(f.be(at + 5, 2))};
            return f.overrun() ? std::nullopt : std::optional(frame);
        }
        // The length counts its own two bytes but not the marker. Even a length of 0 therefore
        // moves on by 2, and the loop ends.
        at += 2 + f.be(at + 2, 2);
    }
    return std::nullopt;
}

int rowBytes(int width, int bitsPerPixel)
{
    // Rounds up to whole 32-bit units: 130 pixels at 24 bits are 3120 bits or 390 bytes, padded to
    // 392.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// pixel() looks palette indexes up, so equal colours under two indexes count once.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

class PictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, FileHasItsFormatAndSize)
{
    const PictureCase &c = GetParam();
    const QByteArray data = resourceBytes(c.resource);
    ASSERT_FALSE(data.isEmpty()) << "missing resource";
    if (c.format == Format::Bmp) {
        const Fields f(data);
        EXPECT_EQ(f.be(0, 2), 0x424Du) << "BM signature";
        EXPECT_EQ(f.le(2, 4), quint32(data.size())) << "file size field";
        EXPECT_EQ(f.le(14, 4), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(int(f.le(18, 4)), c.width);
        // A top-down bitmap stores its height as a negative number and would fail here.
        EXPECT_EQ(int(f.le(22, 4)), c.height) << "bottom-up rows";
        EXPECT_EQ(f.le(26, 2), 1u) << "planes";
        EXPECT_EQ(int(f.le(28, 2)), c.bitsPerPixel);
        EXPECT_EQ(f.le(30, 4), 0u) << "uncompressed";
        const quint32 pixels = f.le(10, 4);
        // The pixels follow a 14-byte file header, a 40-byte info header and four bytes per
        // palette entry: 54 + 4 × 16 = 118 for CornerKey.
        EXPECT_EQ(int(pixels) - 54, 4 * c.paletteSize) << "palette entries";
        EXPECT_EQ(qsizetype(pixels) + rowBytes(c.width, c.bitsPerPixel) * c.height, data.size())
            << "pixel rows padded to four bytes";
        EXPECT_FALSE(f.overrun());
    } else {
        const std::optional<JpegFrame> frame = firstFrame(data);
        ASSERT_TRUE(frame.has_value()) << "no start-of-frame segment";
        EXPECT_EQ(frame->marker, c.format == Format::ProgressiveJpeg ? 0xC2 : 0xC0);
        EXPECT_EQ(frame->width, c.width);
        EXPECT_EQ(frame->height, c.height);
    }
}

TEST_P(PictureTest, DecodesToADrawingOfItsSize)
{
    const PictureCase &c = GetParam();
    const QImage image(QString::fromUtf8(c.resource));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    // colorCount() is 0 for an image without a palette, so only the indexed picture is compared.
    if (c.paletteSize > 0)
        EXPECT_EQ(image.colorCount(), c.paletteSize);
    EXPECT_GE(distinctColours(image), c.minColours);
}

const PictureCase Pictures[] = {
    {"SharedPhoto", ":/pictures/shared-photo.jpg", Format::ProgressiveJpeg, 320, 240, 0, 0, 500},
    {"CornerKey", ":/pictures/corner-key.bmp", Format::Bmp, 32, 32, 4, 16, 8},
    {"LogoStrip", ":/pictures/logo-strip.bmp", Format::Bmp, 130, 30, 24, 0, 50},
    {"Evo4Photo", ":/pictures/evo4-picture2.bmp", Format::Bmp, 400, 289, 24, 0, 500},
    {"Evo7Photo", ":/pictures/evo7-picture2.bmp", Format::Bmp, 344, 256, 24, 0, 500},
    {"EvoHistoryTitle", ":/pictures/evohistory-picture2.jpg", Format::BaselineJpeg, 375, 137, 0, 0, 50},
    {"F355Photo", ":/pictures/f355-picture2.jpg", Format::BaselineJpeg, 400, 300, 0, 0, 500},
    {"Form5Photo", ":/pictures/form5-picture3.jpg", Format::BaselineJpeg, 400, 300, 0, 0, 500},
    {"Form1Photo", ":/pictures/form1-picture4.jpg", Format::BaselineJpeg, 616, 289, 0, 0, 500},
    {"Form6Photo", ":/pictures/form6-picture2.jpg", Format::BaselineJpeg, 438, 376, 0, 0, 500},
    {"MotoRexPhoto", ":/pictures/motorex-picture2.jpg", Format::BaselineJpeg, 640, 480, 0, 0, 500},
    {"Form2Photo", ":/pictures/form2-image2.bmp", Format::Bmp, 300, 200, 24, 0, 500},
    {"Form3Photo", ":/pictures/form3-image2.bmp", Format::Bmp, 300, 200, 24, 0, 500},
};

INSTANTIATE_TEST_SUITE_P(RasterPictures, PictureTest, testing::ValuesIn(Pictures),
                         [](const testing::TestParamInfo<PictureCase> &info) { return info.param.name; });

struct IconCase {
    const char *name;
    int index;
    int size;
    int bitsPerPixel;
};

void PrintTo(const IconCase &c, std::ostream *os)
{
    *os << c.name;
}

constexpr const char *IconResource = ":/icon/dravelin.ico";

class IconTest : public testing::TestWithParam<IconCase> {
protected:
    // Fields keeps a reference, so the bytes live in a member beside it and not in a temporary.
    const QByteArray data = resourceBytes(IconResource);
    const Fields fields{data};
};

TEST(IconFile, DirectoryListsThreeImages)
{
    const QByteArray data = resourceBytes(IconResource);
    const Fields f(data);
    EXPECT_EQ(f.le(0, 2), 0u);
    EXPECT_EQ(f.le(2, 2), 1u) << "icon, not cursor";
    EXPECT_EQ(f.le(4, 2), 3u);
    QImageReader reader(QString::fromUtf8(IconResource));
    // Qt's reader has to find as many images as the directory claims.
    EXPECT_EQ(reader.imageCount(), 3);
}

TEST_P(IconTest, ImageHasItsSizeDepthAndMasks)
{
    const IconCase &c = GetParam();
    const Fields &f = fields;
    // The directory head takes 6 bytes and each entry 16, so the entry for index 2 starts at 38.
    const qsizetype entry = 6 + 16 * c.index;
    const int colours = 1 << c.bitsPerPixel;
    EXPECT_EQ(int(f.le(entry, 1)), c.size);
    EXPECT_EQ(int(f.le(entry + 1, 1)), c.size);
    EXPECT_EQ(int(f.le(entry + 2, 1)), colours);
    EXPECT_EQ(int(f.le(entry + 6, 2)), c.bitsPerPixel);
    const quint32 bytes = f.le(entry + 8, 4), offset = f.le(entry + 12, 4);
    const int xorBytes = rowBytes(c.size, c.bitsPerPixel) * c.size, andBytes = rowBytes(c.size, 1) * c.size;
    // Info header, palette, colour rows and mask rows: for Colour32 that is 40 + 64 + 512 + 128 =
    // 744.
    EXPECT_EQ(int(bytes), 40 + 4 * colours + xorBytes + andBytes);
    EXPECT_LE(qsizetype(offset) + bytes, data.size());
    EXPECT_EQ(f.le(offset, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(int(f.le(offset + 4, 4)), c.size);
    EXPECT_EQ(int(f.le(offset + 8, 4)), 2 * c.size) << "height counts the XOR and the AND mask";
    EXPECT_EQ(int(f.le(offset + 14, 2)), c.bitsPerPixel);
    ASSERT_FALSE(f.overrun());

    QImageReader reader(QString::fromUtf8(IconResource));
    // The jump has to precede read(), which decodes the reader's current image.
    ASSERT_TRUE(reader.jumpToImage(c.index));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
    EXPECT_EQ(image.size(), QSize(c.size, c.size));
    // Converted so that transparency can be read from the alpha of each pixel, whatever format the
    // decoder chose.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(argb.pixel(0, 0)), 0) << "the corner shows the desktop";
    EXPECT_EQ(qAlpha(argb.pixel(c.size / 2, c.size / 2)), 255) << "the motif is opaque";
    // For Mono32 the limit is 3 and the next line asks for at least 3, so that image has to show
    // both its colours and the transparent pixels.
    EXPECT_LE(distinctColours(argb), colours + 1) << "its colours and the see-through pixels";
    EXPECT_GE(distinctColours(argb), 3);
}

const IconCase IconImages[] = {
    {"Mono32", 0, 32, 1},
    {"Colour32", 1, 32, 4},
    {"Colour16", 2, 16, 4},
};

INSTANTIATE_TEST_SUITE_P(ProgramIcon, IconTest, testing::ValuesIn(IconImages),
                         [](const testing::TestParamInfo<IconCase> &info) { return info.param.name; });
} // namespace
