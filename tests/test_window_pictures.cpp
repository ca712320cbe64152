/*
 * Checks the loading of bitmap and JPEG pictures and how image controls and picture boxes show
 * them. The tests write their files into a temporary directory, either through Qt's image writer
 * or as bytes assembled by hand, then load them directly or by naming the path in a control
 * description from which a window is built. Good files are checked for natural size, clipping and
 * background, damaged or missing ones for the runtime error they must raise. Holders without any
 * picture are covered last.
 */
#include "controls.h"
#include "picture.h"
#include "support.h"
#include "widgets.h"
#include "window.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

// Red fills the natural-size pictures. Green and blue mark the body and the corner in the clipping
// test, where drawn pixels are compared with them exactly.
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);

// A BMP of 4 bits per pixel, every pixel palette entry 1 (red), as Qt cannot write one.
QByteArray fourBitBmp(int width, int height)
{
    // Bitmap rows are padded to whole groups of 4 bytes. A width of 5 needs 20 bits and takes (20
    // + 31) / 32 = 1 group, so 4 bytes; a width of 32 needs 128 bits and takes 16 bytes.
    const int rowBytes = ((width * 4 + 31) / 32) * 4;
    // File header, info header and 16 palette entries of 4 bytes make 118, the offset at which the
    // pixels start. The truncated test cases count from the same number.
    const int offset = 14 + 40 + 16 * 4;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, while every number in a bitmap header
    // is little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    // writeRawData puts down just the two letters; streaming the string with << would add a length
    // in front and shift every later field.
    out.writeRawData("BM", 2);
    out << quint32(offset + rowBytes * height) << quint16(0) << quint16(0) << quint32(offset);
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(4) << quint32(0)
        << quint32(rowBytes * height) << qint32(2835) << qint32(2835) << quint32(16) << quint32(0);
    for (int i = 0; i < 16; ++i)
        out << quint32(i == 1 ? 0x00FF0000 : 0); // 0x00RRGGBB as BGRA bytes
    // One byte holds two pixels, so 0x11 selects palette entry 1 for both. With a width of 5,
    // bytes 0 to 2 are 0x11 and byte 3 is zero padding. As all rows are alike, the bottom-up row
    // order of bitmaps needs no care.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < rowBytes; ++x)
            out << quint8(x * 2 < width ? 0x11 : 0);
    return data;
}

// Owns the directory in which a test's files live. QTemporaryDir deletes it on destruction, so the
// object has to outlive every use of the paths it returns.
class PictureFiles {
public:
    QString write(const QString &name, const QImage &image, const char *format, bool progressive = false)
    {
        const QString path = m_dir.filePath(name);
        QImageWriter writer(path, format);
        // Full quality keeps JPEG loss small, so a solid red picture still reads as clearly red
        // after loading.
        writer.setQuality(100);
        writer.setProgressiveScanWrite(progressive);
        // EXPECT does not stop the test, so after a failed write the path is still returned and
        // the later load fails as well.
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path;
    }
    QString writeBytes(const QString &name, const QByteArray &bytes)
    {
        // The QFile is closed when this method returns, which flushes the bytes before the caller
        // opens the path for reading.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

private:
    QTemporaryDir m_dir;
};

QImage solid(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

enum class Format { Bmp24, Bmp4, JpegBaseline, JpegProgressive };

struct NaturalSizeCase {
    const char *name;
    Format format;
    int width;
    int height;
};

// Turns a row into a file on disk and returns its path. The 4-bit format goes through hand-made
// bytes, the others through the image writer, and the two JPEG cases differ just in the
// progressive flag.
QString writePicture(PictureFiles &files, const NaturalSizeCase &row)
{
    switch (row.format) {
    case Format::Bmp24:
        return files.write(QStringLiteral("p.bmp"), solid(row.width, row.height, Red), "bmp");
    case Format::Bmp4:
        return files.writeBytes(QStringLiteral("p4.bmp"), fourBitBmp(row.width, row.height));
    case Format::JpegBaseline:
        return files.write(QStringLiteral("p.jpg"), solid(row.width, row.height, Red), "jpeg");
    case Format::JpegProgressive:
        return files.write(QStringLiteral("pp.jpg"), solid(row.width, row.height, Red), "jpeg", true);
    }
    return {};
}

class NaturalSizeTest : public ::testing::TestWithParam<NaturalSizeCase> {};

// The natural size is the pixel size at the screen's twips per pixel; an image takes it
// whatever size it stores.
TEST_P(NaturalSizeTest, PictureHasItsPixelSizeAndAnImageTakesIt)
{
    const NaturalSizeCase &row = GetParam();
    PictureFiles files;
    const QString path = writePicture(files, row);
    // The description below receives a raw pointer into these bytes. They are kept in a named
    // variable because a temporary would be gone before the window is built.
    const QByteArray pathUtf8 = path.toUtf8();

    const Picture picture = Picture::load(path);
    // An assertion that stops the test, because the lines below dereference the image.
    ASSERT_TRUE(picture.image());
    EXPECT_FALSE(picture.isMetafile());
    EXPECT_EQ(picture.image()->size(), QSize(row.width, row.height));
    EXPECT_EQ(picture.naturalSizeTwips(15), QSizeF(row.width * 15, row.height * 15));
    // JPEG does not return exact colours, so a strong red in the middle is enough; comparing with
    // pure red could fail for a good file.
    EXPECT_EQ(picture.image()->pixelColor(row.width / 2, row.height / 2).red() > 200, true);

    // The stored 4000 by 15 matches none of the pictures, so a control that kept its described
    // size would be noticed. The 130 by 30 bitmap must turn it into 1950 by 450 at 15 twips per
    // pixel.
    const ControlDescription controls[] = {
        {.kind = ControlKind::Image, .name = "Image1", .left = 300, .top = 300, .width = 4000, .height = 15,
         .picture = pathUtf8.constData()},
    };
    const WindowDescription description{.name = "Pictures", .caption = "Pictures", .clientWidth = 6000,
                                        .clientHeight = 4000, .controls = controls};
    Window window(description);
    Control &image = window.control(QStringLiteral("Image1"));
    const double tpp = window.twipsPerPixel();
    EXPECT_EQ(image.width(), row.width * tpp);
    EXPECT_EQ(image.height(), row.height * tpp);
    EXPECT_EQ(image.widget()->size(), QSize(row.width, row.height));
}

INSTANTIATE_TEST_SUITE_P(Formats, NaturalSizeTest,
                         ::testing::Values(NaturalSizeCase{"Bmp24Bits", Format::Bmp24, 130, 30},
                                           NaturalSizeCase{"Bmp4Bits", Format::Bmp4, 32, 32},
                                           NaturalSizeCase{"Bmp4BitsOddWidth", Format::Bmp4, 5, 3},
                                           NaturalSizeCase{"JpegBaseline", Format::JpegBaseline, 64, 48},
                                           NaturalSizeCase{"JpegProgressive", Format::JpegProgressive, 320,
                                                           240}),
                         cases::ByName());

struct ClippingCase {
    const char *name;
    QSize box;     // pixels, border included
    QSize picture; // pixels
};

class PictureBoxClippingTest : public ::testing::TestWithParam<ClippingCase> {};

// The picture sits at the top-left inside the 2-pixel sunken border, is cut at its inner
// edge, and leaves the background to its right and below.
TEST_P(PictureBoxClippingTest, PictureIsDrawnFromTheInnerTopLeftAndCutAtTheInnerEdge)
{
    const ClippingCase &row = GetParam();
    PictureFiles files;
    // The blue square of 3 by 3 pixels tells the picture's own corner from its body. A picture
    // that was centred, scaled or cut at the wrong side would not show blue exactly there.
    QImage content = solid(row.picture.width(), row.picture.height(), Green);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            content.setPixelColor(x, y, Blue); // marks the picture's top-left corner
    const QByteArray path = files.write(QStringLiteral("box.bmp"), content, "bmp").toUtf8();

    // The box sizes are given in pixels but a description wants twips, and the factor is read from
    // a window. This one exists to supply it before the real description is written.
    Window probe({.name = "Probe", .caption = "Probe", .clientWidth = 1500, .clientHeight = 1500});
    const double tpp = probe.twipsPerPixel();
    const ControlDescription controls[] = {
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 150, .top = 150,
         .width = row.box.width() * tpp, .height = row.box.height() * tpp, .tabIndex = 0,
         .picture = path.constData()},
    };
    // The window gets a background of its own, so the scan below can tell the button colour
    // expected inside the box from the window's colour showing through.
    const WindowDescription description{.name = "Pictures", .caption = "Pictures", .clientWidth = 6000,
                                        .clientHeight = 4000, .backColor = 0x00FF00FF, .controls = controls};
    Window window(description);
    window.show();
    QWidget *box = window.control(QStringLiteral("Picture1")).widget();
    ASSERT_EQ(box->size(), row.box);
    const QImage image = box->grab().toImage();
    const QColor face = window.palette().color(QPalette::Active, QPalette::Button);
    const int border = PictureWidget::BorderWidth;
    ASSERT_EQ(border, 2);
    // For a box of 60 by 40 this is the area of 56 by 36 pixels that starts at (2, 2).
    const QRect inner = QRect(QPoint(0, 0), row.box).adjusted(border, border, -border, -border);
    // The part of the picture that fits: 20 by 10 for the small picture, but 26 by 16 when 100 by
    // 100 pixels meet a box of 30 by 20. QRect's bottomRight lies inside the rectangle, so it can
    // be sampled directly.
    const QRect shown = QRect(inner.topLeft(), row.picture).intersected(inner);

    EXPECT_EQ(image.pixelColor(inner.topLeft()), Blue);
    EXPECT_EQ(image.pixelColor(inner.topLeft() + QPoint(2, 2)), Blue);
    // The first pixel past the blue square on the diagonal. Together with the check at (2, 2) it
    // fixes both the position and the scale of the picture.
    EXPECT_EQ(image.pixelColor(inner.topLeft() + QPoint(3, 3)), Green);
    EXPECT_EQ(image.pixelColor(shown.bottomRight()), Green);
    // Visits the whole box, border included. The stopping assertions end the test at the first
    // wrong pixel instead of reporting thousands.
    for (int x = 0; x < row.box.width(); ++x)
        for (int y = 0; y < row.box.height(); ++y) {
            const QColor colour = image.pixelColor(x, y);
            if (!inner.contains(x, y))
                ASSERT_NE(colour, Green) << "picture drawn over the border at " << x << "," << y;
            else if (!shown.contains(x, y))
                ASSERT_EQ(colour, face) << "background expected at " << x << "," << y;
        }
}

// Between them the rows leave background on two sides, on none because the picture is cut, below
// it alone, and on none because it fits exactly: a box of 24 by 14 less 2 pixels on each side is
// 20 by 10.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureBoxClippingTest,
                         ::testing::Values(ClippingCase{"SmallerThanTheBox", {60, 40}, {20, 10}},
                                           ClippingCase{"LargerThanTheBox", {30, 20}, {100, 100}},
                                           ClippingCase{"WiderOnly", {40, 40}, {100, 10}},
                                           ClippingCase{"ExactlyTheInnerArea", {24, 14}, {20, 10}}),
                         cases::ByName());

// Encodes a picture with a busy pattern. A flat colour would compress to little more than headers,
// while this gives the shortened files real pixel data to be cut in.
QByteArray jpegBytes(bool progressive)
{
    QImage image(64, 48, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

struct BadPictureCase {
    const char *name;
    QByteArray bytes;
};

class BadPictureTest : public ::testing::TestWithParam<BadPictureCase> {};

TEST_P(BadPictureTest, IsRefusedWithARuntimeErrorAlsoWhenAWindowIsBuilt)
{
    // The name bad.bin says nothing about the format, so the refusal has to come from the content.
    PictureFiles files;
    const QByteArray path = files.writeBytes(QStringLiteral("bad.bin"), GetParam().bytes).toUtf8();
    EXPECT_THROW(Picture::load(QString::fromUtf8(path)), RuntimeError);
    const ControlDescription controls[] = {
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 150, .top = 150, .width = 600,
         .height = 600, .tabIndex = 0, .picture = path.constData()},
    };
    const WindowDescription description{.name = "Pictures", .caption = "Pictures", .clientWidth = 6000,
                                        .clientHeight = 4000, .controls = controls};
    // The error must leave the constructor, so no half-built window with an empty picture box
    // remains.
    EXPECT_THROW(Window window(description), RuntimeError);
}

// The bitmap cuts fall at different depths: 14 bytes end after the file header, 80 end inside the
// palette, and 118 + 16 * 8 keep all headers but 8 of the 32 rows. The last of these is the subtle
// one, since a lenient decoder could return a partly filled image.
INSTANTIATE_TEST_SUITE_P(
    Files, BadPictureTest,
    ::testing::Values(BadPictureCase{"Empty", QByteArray()},
                      BadPictureCase{"NotAPicture", QByteArray("plain text, not a picture")},
                      BadPictureCase{"TruncatedBmp", fourBitBmp(32, 32).left(80)},
                      BadPictureCase{"BmpPixelsCutShort", fourBitBmp(32, 32).left(118 + 16 * 8)},
                      BadPictureCase{"BmpHeaderOnly", fourBitBmp(32, 32).left(14)},
                      BadPictureCase{"JpegHeaderOnly", QByteArray::fromHex("ffd8ffe000104a464946")},
                      BadPictureCase{"JpegCutShort", jpegBytes(false).left(jpegBytes(false).size() / 2)},
                      BadPictureCase{"ProgressiveJpegCutShort",
                                     jpegBytes(true).left(jpegBytes(true).size() * 2 / 3)}),
    cases::ByName());

TEST(Pictures, MissingFileIsRefusedWithARuntimeError)
{
    EXPECT_THROW(Picture::load(QStringLiteral("/nonexistent/picture.bmp")), RuntimeError);
}

TEST(Pictures, HolderWithoutAPictureHasNothingToShow)
{
    EXPECT_EQ(Picture().naturalSizeTwips(15), QSizeF(0, 0));
    const ControlDescription controls[] = {
        {.kind = ControlKind::Image, .name = "Image1", .left = 300, .top = 300, .width = 450, .height = 450},
        {.kind = ControlKind::PictureBox, .name = "Picture1", .left = 900, .top = 300, .width = 450,
         .height = 450, .tabIndex = 0},
    };
    const WindowDescription description{.name = "Pictures", .caption = "Pictures", .clientWidth = 3000,
                                        .clientHeight = 2000, .controls = controls};
    Window window(description);
    // An image takes the size of its picture, and with none that is zero despite the described
    // 450. A picture box keeps its described size.
    EXPECT_EQ(window.control(QStringLiteral("Image1")).width(), 0);
    EXPECT_EQ(window.control(QStringLiteral("Picture1")).width(), 450);
    // Grabbing paints the window, so drawing has to cope with both holders being empty.
    EXPECT_FALSE(window.grab().isNull());
}

} // namespace
