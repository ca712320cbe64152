/*
 * Renders the heading metafiles from the program's resources and counts pixels by colour to see
 * that the lettering came out. Each file is read, parsed and drawn once at natural size into a
 * transparent image with a margin round the frame. The census sorts the painted pixels into
 * lettering, shadow and edge colours and notes paint that strays into the margin. Limits are
 * shares of the frame's area, so one set serves headings of different sizes.
 */
#include "metafile.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct HeadingCase {
    const char *file;
    QSizeF frame; // twips
    bool edge;    // a light-blue edge round the letters
};

constexpr double twipsPerPixel = 15;
// Room on each side, in pixels, where stray paint can land and be counted instead of being clipped
// by the image.
constexpr int padding = 8;

struct Census {
    int blue = 0, shadow = 0, edge = 0, clear = 0, outsideFrame = 0;
};

// Counts the kinds of pixel of a heading drawn at natural size with a transparent margin around it.
Census census(const Metafile &heading)
{
    const QSizeF frame = heading.frameTwips() / twipsPerPixel;
    // Rounded up to whole pixels, so a part-covered last row or column still counts as inside: 787
    // twips are 52.47 pixels and give 53 rows.
    const QRect frameRect(padding, padding, qCeil(frame.width()), qCeil(frame.height()));
    QImage image(frameRect.size() + QSize(2 * padding, 2 * padding), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        heading.draw(painter, QRectF(frameRect.topLeft(), frame));
    }
    Census count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0) {
                ++count.clear;
                continue;
            }
            // Tested before the opacity limit below, so even a faint smoothed pixel outside the
            // frame is counted.
            if (!frameRect.contains(x, y))
                ++count.outsideFrame;
            // Half-transparent pixels are blends at the rim of a shape and would blur the colour
            // classes.
            if (c.alpha() < 200)
                continue;
            // The three classes cannot overlap: lettering needs green below 30, edge needs it
            // above 150, and shadow needs blue below 30. Other colours go uncounted.
            if (c.blue() > 220 && c.red() < 30 && c.green() < 30)
                ++count.blue;
            else if (c.red() > 100 && c.red() < 160 && c.green() < 30 && c.blue() < 30)
                ++count.shadow;
            else if (c.blue() > 220 && c.green() > 150 && c.red() > 100)
                ++count.edge;
        }
    }
    return count;
}

class HeadingPicture : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingPicture, IsBlueLetteringOverDarkRedShadowInsideItsFrame)
{
    const HeadingCase &row = GetParam();
    QFile file(QStringLiteral(":/pictures/%1").arg(QString::fromUtf8(row.file)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    ASSERT_GE(data.size(), 4);
    EXPECT_EQ(data.left(4), QByteArray::fromHex("d7cdc69a"));

    const Metafile heading = Metafile::parse(data);
    EXPECT_EQ(heading.frameTwips(), row.frame);

    const Census count = census(heading);
    // Twips squared to pixels: 6384 by 787 gives 22329, so that heading needs more than 1116 blue
    // and 223 shadow pixels.
    const int frameArea = int(row.frame.width() * row.frame.height() / (twipsPerPixel * twipsPerPixel));
    EXPECT_GT(count.blue, frameArea / 20);
    EXPECT_GT(count.shadow, frameArea / 100);
    EXPECT_GT(count.clear, frameArea / 3);
    EXPECT_EQ(count.outsideFrame, 0);
    // The edge is checked both ways, so a light-blue rim appearing on a heading without one fails
    // as well.
    if (row.edge)
        EXPECT_GT(count.edge, frameArea / 200);
    else
        EXPECT_EQ(count.edge, 0);
}

INSTANTIATE_TEST_SUITE_P(Assets, HeadingPicture,
                         ::testing::Values(HeadingCase{"evo3-picture5.wmf", {6384, 787}, false},
                                           HeadingCase{"evo3-picture4.wmf", {3264, 787}, false},
                                           HeadingCase{"evo3-picture3.wmf", {6653, 1507}, false},
                                           HeadingCase{"evo4-picture5.wmf", {3264, 787}, true},
                                           HeadingCase{"evo4-picture4.wmf", {3264, 787}, true},
                                           HeadingCase{"evo4-picture3.wmf", {3264, 1507}, true},
                                           HeadingCase{"evo7-picture5.wmf", {4387, 787}, true},
                                           HeadingCase{"evo7-picture4.wmf", {3264, 787}, true},
                                           HeadingCase{"form4-picture3.wmf", {3264, 787}, true}),
                         [](const auto &info) {
                             std::string name = info.param.file;
                             // GoogleTest accepts only letters, digits and underscores in such
                             // names, so the extension and hyphens go: evo3-picture5.wmf becomes
                             // evo3picture5.
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
