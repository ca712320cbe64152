/*
 * Draws single labels in a small window and measures the result in pixels: line breaks, tabs,
 * alignment, borders, colours and redrawing. A fixture builds the window from a control
 * description and grabs the label, and inkBands turns the image into runs of rows or columns with
 * dark pixels. Those bands are compared with the label's own layout, with font metrics or with a
 * second grab. The captions are picked for their glyph shapes, so changing one can change the
 * number of bands without any change in the drawing.
 */
#include "controls.h"
#include "labellayout.h"
#include "support.h"
#include "widgets.h"
#include "window.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cases::PrintTo;

constexpr Colour White = 0x00FFFFFF;
constexpr Colour Black = 0x00000000;
// Blue is the high byte and red the low one: 0x00FFFF00 is full blue and green without red, the
// QColor(0, 255, 255) expected further down.
constexpr Colour Cyan = 0x00FFFF00;

bool dark(QColor colour)
{
    return colour.lightness() < 128;
}

// Captions use glyphs whose ink is connected from top to bottom (田, 中, 目 ...), so that
// each line of text shows as one band of rows.

// One label on a blue window, white with black text unless the case says otherwise.
struct LabelFixture {
    // The window is shown at once, so tests can grab right after construction. The description
    // refers to the control member through a span, so a copy of the fixture would still point into
    // the original.
    explicit LabelFixture(ControlDescription label)
        : control(label), description{.name = "Labels", .caption = "Labels", .clientWidth = 4500,
                                      .clientHeight = 3000, .backColor = 0x00FF0000,
                                      .controls = std::span(&control, 1)},
          window(description)
    {
        window.show();
    }
    Label &label() { return window.control<Label>(QString::fromUtf8(control.name)); }
    // The cast is unchecked and right only while the fixture is given descriptions of kind Label.
    LabelWidget &widget() { return *static_cast<LabelWidget *>(label().widget()); }
    // Grabs the label alone, so the blue window round it can't be taken for ink.
    QImage grab() { return label().widget()->grab().toImage(); }

    // These three must stay in this order: members are initialised as declared, the description
    // takes the address of the control, and the window is built from the description.
    ControlDescription control;
    WindowDescription description;
    Window window;
};

ControlDescription whiteLabel(const char *caption, Twips width, Twips height)
{
    return {.kind = ControlKind::Label, .name = "Label1", .left = 150, .top = 150, .width = width,
            .height = height, .tabIndex = 0, .caption = caption, .font = FontDescription{12},
            .backColor = White, .foreColor = Black};
}

struct BandCase {
    const char *name;
    const char *caption;
    Twips width;
    Twips height;
    // Counts lines with ink inside the label, which may be fewer than the lines in the layout.
    std::size_t bands; // lines of text that show
};

class LabelBandsTest : public ::testing::TestWithParam<BandCase> {};

// The lines drawn are the laid-out lines, from the top, cut at the bottom edge.
TEST_P(LabelBandsTest, DrawnLinesAreTheLaidOutLines)
{
    const BandCase &row = GetParam();
    LabelFixture fixture(whiteLabel(row.caption, row.width, row.height));
    const QImage image = fixture.grab();
    const auto bands = inkBands(image, image.rect(), Qt::Vertical, dark);
    // Bands are paired with lines by index below. That holds only if each visible line gives one
    // band, so captions in this table must not have an empty line between others.
    ASSERT_EQ(bands.size(), row.bands);
    const auto &lines = fixture.widget().layout().lines();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_GE(bands[i].first, lines[i].y) << "line " << i;
        // One pixel of slack, since line positions are fractional and rows are whole.
        EXPECT_LT(bands[i].last, lines[i].y + lines[i].height + 1) << "line " << i;
    }
}

// At 12 points a Chinese character is 240 twips wide, so 780 twips hold three (720) but not four
// (960), and seven characters break into 3 + 3 + 1. A height of 420 lets only two of four lines
// show.
INSTANTIATE_TEST_SUITE_P(
    Captions, LabelBandsTest,
    ::testing::Values(BandCase{"ThreeCrLfLines", "田\r\n中\r\n目", 3000, 1500, 3},
                      BandCase{"ChineseBrokenIntoThreeLines", "田中目甲申由日", 780, 1500, 3},
                      BandCase{"FinalCrLfAddsNothingVisible", "田中\r\n目\r\n", 3000, 1500, 2},
                      BandCase{"CutAtTheBottom", "田\r\n中\r\n目\r\n日", 3000, 420, 2}),
    cases::ByName());

TEST(LabelDrawing, EmptyLineKeepsItsPlace)
{
    LabelFixture fixture(whiteLabel("田\r\n\r\n目", 3000, 1500));
    const QImage image = fixture.grab();
    const auto bands = inkBands(image, image.rect(), Qt::Vertical, dark);
    const auto &lines = fixture.widget().layout().lines();
    ASSERT_EQ(bands.size(), 2u);
    ASSERT_EQ(lines.size(), 3u);
    // The empty line has no ink, so the second band belongs to the third line. If the empty line
    // were dropped, the band would start one line higher.
    EXPECT_GE(bands[1].first, lines[2].y) << "the third line stands two lines down";
}

TEST(LabelDrawing, WordWiderThanTheLabelRunsToTheRightEdgeOnOneLine)
{
    LabelFixture fixture(whiteLabel("WWWWWWWWWWWWWWWWWWWW", 900, 1500));
    const QImage image = fixture.grab();
    const auto rows = inkBands(image, image.rect(), Qt::Vertical, dark);
    // A single band of rows means the word was not broken, for lack of a place to break it.
    ASSERT_EQ(rows.size(), 1u);
    const auto columns = inkBands(image, image.rect(), Qt::Horizontal, dark);
    ASSERT_FALSE(columns.empty());
    // A few pixels of slack, because the cut may fall in a gap or a slanted stroke of the last
    // letter.
    EXPECT_GE(columns.back().last, image.width() - 3) << "cut at the right edge, not broken";
}

TEST(LabelDrawing, TabMovesTheNextCharacterToTheTabStop)
{
    // Builds a new label for each caption, so the two measurements share nothing but their
    // settings.
    auto inkColumns = [](const char *caption) {
        LabelFixture fixture(whiteLabel(caption, 3000, 600));
        const QImage image = fixture.grab();
        return inkBands(image, image.rect(), Qt::Horizontal, dark);
    };
    // The character by itself at the left edge gives the pattern of bands to find again, shifted,
    // after the tab.
    const auto alone = inkColumns("中");
    ASSERT_FALSE(alone.empty());

    LabelFixture fixture(whiteLabel("田\t中", 3000, 600));
    const double stop = fixture.widget().layout().tabStopDistance();
    auto columns = inkColumns("田\t中");
    ASSERT_FALSE(columns.empty());
    // The first character has to end before the stop; otherwise the filter below could not tell
    // its ink from that of the second.
    EXPECT_LT(columns.front().last, stop);
    // 中 is drawn from the first stop on, as it would be drawn from the inner left edge.
    std::erase_if(columns, [&](const InkBand &band) { return band.last < stop; });
    // A glyph can split into several bands of columns, so their number must agree before they are
    // paired by index.
    ASSERT_EQ(columns.size(), alone.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // A band over columns 1 to 14 with a stop at 64 has to reappear at 65 to 78, give or take
        // a pixel of rounding.
        EXPECT_NEAR(columns[i].first, alone[i].first + stop, 1) << "band " << i;
        EXPECT_NEAR(columns[i].last, alone[i].last + stop, 1) << "band " << i;
    }
}

struct AlignmentDrawCase {
    const char *name;
    Alignment alignment;
    double share; // where the text's free width goes: 0 right of it, 1 left of it
};

class LabelAlignmentDrawingTest : public ::testing::TestWithParam<AlignmentDrawCase> {};

TEST_P(LabelAlignmentDrawingTest, TextIsPlacedByAlignment)
{
    const AlignmentDrawCase &row = GetParam();
    ControlDescription description = whiteLabel("一二三", 3000, 600);
    description.alignment = row.alignment;
    LabelFixture fixture(description);
    const QImage image = fixture.grab();
    const auto columns = inkBands(image, image.rect(), Qt::Horizontal, dark);
    ASSERT_FALSE(columns.empty());
    const double textWidth =
        QFontMetricsF(fixture.label().font()).horizontalAdvance(QStringLiteral("一二三"));
    // Share of the width the text leaves free. For 200 pixels and text 48 wide, 152 are free: the
    // text starts at 0 for left, 152 for right and 76 for centre.
    const double expectedLeft = (image.width() - textWidth) * row.share;
    // Ink begins and ends slightly inside the advance width because of the glyphs' side bearings,
    // hence four pixels of slack.
    EXPECT_NEAR(columns.front().first, expectedLeft, 4);
    EXPECT_NEAR(columns.back().last, expectedLeft + textWidth, 4);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignmentDrawingTest,
                         ::testing::Values(AlignmentDrawCase{"Left", Alignment::Left, 0},
                                           AlignmentDrawCase{"Right", Alignment::Right, 1},
                                           AlignmentDrawCase{"Centre", Alignment::Centre, 0.5}),
                         cases::ByName());

struct BorderCase {
    const char *name;
    int borderStyle;
};

class LabelBorderTest : public ::testing::TestWithParam<BorderCase> {};

TEST_P(LabelBorderTest, BorderStyleOneDrawsASingleSunkenBorder)
{
    const BorderCase &row = GetParam();
    // The caption is empty so that no glyph lies on the sampled points, and the fill differs from
    // usual border greys.
    ControlDescription description{.kind = ControlKind::Label, .name = "Label6", .left = 120, .top = 600,
                                   .width = 3855, .height = 255, .tabIndex = 0, .caption = "",
                                   .backColor = Cyan, .foreColor = 0x00404040,
                                   .borderStyle = row.borderStyle};
    LabelFixture fixture(description);
    const QImage image = fixture.grab();
    const QColor cyan(0, 255, 255);
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    EXPECT_EQ(image.pixelColor(midX, midY), cyan);
    EXPECT_EQ(image.pixelColor(1, midY), cyan) << "the border is one pixel wide";
    const bool bordered = row.borderStyle == 1;
    // The middle of each side is sampled, which stays clear of the corners where light and dark
    // sides meet. Comparing with the flag covers both cases: without a border all four points must
    // be plain fill.
    for (const QPoint edge : {QPoint(0, midY), QPoint(midX, 0), QPoint(right, midY), QPoint(midX, bottom)})
        EXPECT_EQ(image.pixelColor(edge) != cyan, bordered) << edge.x() << "," << edge.y();
    if (bordered) {
        // Sunken: darker along the top and left than along the bottom and right.
        EXPECT_LT(image.pixelColor(midX, 0).lightness(), image.pixelColor(midX, bottom).lightness());
        EXPECT_LT(image.pixelColor(0, midY).lightness(), image.pixelColor(right, midY).lightness());
        // The text area loses one pixel on each side, so a label of 257 by 17 pixels leaves 255 by
        // 15.
        EXPECT_EQ(fixture.widget().innerRect(), QRect(1, 1, image.width() - 2, image.height() - 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Borders, LabelBorderTest,
                         ::testing::Values(BorderCase{"None", 0}, BorderCase{"FixedSingle", 1}),
                         cases::ByName());

TEST(LabelDrawing, TextCutOffAtTheEdgesLeavesTheBorderWhole)
{
    auto grabLabel = [](const char *caption) {
        LabelFixture fixture({.kind = ControlKind::Label, .name = "Label6", .left = 120, .top = 600,
                              .width = 1500, .height = 255, .tabIndex = 0, .caption = caption,
                              .font = FontDescription{12}, .backColor = Cyan, .foreColor = Black,
                              .borderStyle = 1});
        return fixture.grab();
    };
    // The same label without text is the reference for what an undisturbed border looks like.
    const QImage empty = grabLabel("");
    // The first line is too wide and the lines together are too tall for the label, so text
    // presses against both the right and the bottom edge.
    const QImage full =
        grabLabel("WWWWWWWWWWWWWWWWWWWWWWWW\r\n田田田田田田田田田田田田田田\r\n田田田田田田田田田田田田田田");
    ASSERT_EQ(empty.size(), full.size());
    // The outermost rows and columns are compared pixel by pixel. They stop at the first
    // difference, as a damaged side would otherwise fail at hundreds of points.
    for (int x = 0; x < full.width(); ++x)
        for (const int y : {0, full.height() - 1})
            ASSERT_EQ(full.pixelColor(x, y), empty.pixelColor(x, y)) << x << "," << y;
    for (int y = 0; y < full.height(); ++y)
        for (const int x : {0, full.width() - 1})
            ASSERT_EQ(full.pixelColor(x, y), empty.pixelColor(x, y)) << x << "," << y;
    // Covers the last seven columns inside the border, leaving out the border's own column and
    // rows. Ink here shows that the text is clipped at the border and not held back well before
    // it.
    const QRect nearTheRightEdge(full.width() - 8, 1, 7, full.height() - 2);
    EXPECT_FALSE(inkBands(full, nearTheRightEdge, Qt::Vertical, dark).empty())
        << "the text runs on to the inner edge";
}

TEST(LabelDrawing, LabelWithoutStoredColoursIsButtonFaceOnAColouredWindow)
{
    // Neither colour is given in this description, so the label has to fall back on its default
    // instead of the window's blue.
    LabelFixture fixture({.kind = ControlKind::Label, .name = "Label1", .left = 150, .top = 150,
                          .width = 1500, .height = 600, .tabIndex = 0, .caption = "一二"});
    // Grabs the whole window, so the label's fill and the surrounding colour come from one
    // picture.
    const QImage image = fixture.window.grab().toImage();
    // One pixel in from the corner is inside the label but ahead of the text's ink.
    const QPoint inside = fixture.label().widget()->geometry().topLeft() + QPoint(1, 1);
    EXPECT_EQ(image.pixelColor(inside), fixture.window.palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 0, 255)) << "the window around it stays blue";
}

TEST(LabelDrawing, SetCaptionIsDrawnAgain)
{
    LabelFixture fixture(whiteLabel("田", 3000, 1500));
    // Goes from one line to three, so a label that kept its old layout or old picture would still
    // show a single band.
    fixture.label().setCaption(QStringLiteral("田\r\n中\r\n目"));
    EXPECT_EQ(fixture.label().caption(), QStringLiteral("田\r\n中\r\n目"));
    const QImage image = fixture.grab();
    EXPECT_EQ(inkBands(image, image.rect(), Qt::Vertical, dark).size(), 3u);
}

} // namespace
