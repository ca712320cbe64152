/*
 * Checks how the menu is drawn: where button captions lie and which fonts its controls and
 * characters get. Each test starts its own program and reaches the controls through the start
 * window. The caption test grabs a button as a picture and looks for bands of dark pixels, first
 * down the picture for the lines, then across each line for its left and right ends. The font
 * tests ask Qt which face is really used, since a QFont by itself holds only the request.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

// Lightness runs from 0 to 255, so only clearly dark pixels count as text.
bool textInk(QColor colour)
{
    return colour.lightness() < 100;
}

struct CaptionCase {
    const char *name; // the button
    std::size_t lines;
};

class MenuButtonCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// A caption wider than its button is broken at a blank onto a further line; every line is centred.
TEST_P(MenuButtonCaptionTest, CaptionShowsOnItsLinesCentred)
{
    const CaptionCase &row = GetParam();
    auto program = startProgram();
    Window &menu = program->window(QString::fromUtf8(Program::StartWindow));
    QWidget *button = menu.control(QString::fromUtf8(row.name)).widget();
    const QImage image = button->grab().toImage();
    // The bevel and the focus frame stay out of the area searched for text.
    const QRect inside = image.rect().adjusted(5, 5, -5, -5);
    // One band for each line of text, so a caption broken once must give two.
    const auto lines = inkBands(image, inside, Qt::Vertical, textInk);
    ASSERT_EQ(lines.size(), row.lines);
    for (const InkBand &line : lines) {
        // The last row belongs to the band, hence the + 1: rows 10 to 19 make a height of 10.
        const QRect band(inside.left(), line.first, inside.width(), line.last - line.first + 1);
        const auto columns = inkBands(image, band, Qt::Horizontal, textInk);
        ASSERT_FALSE(columns.empty());
        // Gaps between characters split a line into several bands, so only the outer edges of the
        // first and last count. Bands from 20 to 30 and 35 to 60 give a centre of 40.
        const double centre = (columns.front().first + columns.back().last) / 2.0;
        // Pixels count from 0, so the middle of a picture 101 wide is column 50.
        EXPECT_NEAR(centre, (image.width() - 1) / 2.0, 4) << "line at row " << line.first;
    }
    const double middle = (lines.front().first + lines.back().last) / 2.0;
    EXPECT_NEAR(middle, (image.height() - 1) / 2.0, 4) << "the lines together are centred";
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuButtonCaptionTest,
                         ::testing::Values(CaptionCase{"Command9", 2}, CaptionCase{"Command10", 2},
                                           CaptionCase{"Command2", 1}, CaptionCase{"Command8", 1},
                                           CaptionCase{"Command11", 1}, CaptionCase{"Command1", 1}),
                         cases::ByName());

struct FontCase {
    const char *name; // the control
    int pixels;       // 0: the window font
    bool bold;
};

class MenuFontTest : public ::testing::TestWithParam<FontCase> {};

// Stored fonts are the Kai face at whole pixels; a control without one shows Chinese in the window font.
TEST_P(MenuFontTest, ControlShowsItsStoredFontOrTheWindowFont)
{
    const FontCase &row = GetParam();
    auto program = startProgram();
    const QFont font = program->window(QString::fromUtf8(Program::StartWindow))
                           .control(QString::fromUtf8(row.name))
                           .widget()
                           ->font();
    // QFontInfo describes the font found on the system, so a missing Kai face shows up as its
    // substitute's family name.
    const QFontInfo shown(font);
    if (row.pixels == 0) {
        EXPECT_EQ(font, QApplication::font());
    } else {
        EXPECT_TRUE(shown.family().contains(QStringLiteral("Kai"), Qt::CaseInsensitive))
            << shown.family().toStdString();
        EXPECT_EQ(shown.pixelSize(), row.pixels);
        EXPECT_EQ(shown.bold(), row.bold);
    }
    const QFontMetrics metrics(font);
    // Iterating over the literal also yields its closing zero, which the condition below skips.
    for (const char32_t character : U"現在時間歡迎光臨製作人豪華型離開")
        if (character)
            EXPECT_TRUE(metrics.inFontUcs4(character)) << "U+" << std::hex << unsigned(character);
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuFontTest,
                         ::testing::Values(FontCase{"Command10", 16, true}, FontCase{"Command9", 19, true},
                                           FontCase{"Command11", 21, true}, FontCase{"Command2", 29, true},
                                           FontCase{"Command1", 37, true}, FontCase{"Label1", 29, false},
                                           FontCase{"Label6", 0, false}),
                         cases::ByName());

// The window font, as on a Traditional Chinese desktop: Chinese characters in a Ming face,
// Latin letters, digits, blanks and marks in a proportional serif face.
TEST(WindowFont, ShowsChineseInMingAndLatinInAProportionalSerif)
{
    auto program = startProgram();
    const QFont font = program->window(QString::fromUtf8(Program::StartWindow))
                           .control(QStringLiteral("Label6"))
                           .widget()
                           ->font();
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    const QString text = QStringLiteral("》　現在時間 . . . 12/28 下午11:58:59 PM");
    QTextLayout layout(text, font);
    // Lines may only be created between beginLayout and endLayout, and the glyph runs can be read
    // once the layout is finished.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Asking for one character at a time ties each face to its character; a run over the whole
        // text could not show where the face changes.
        const QList<QGlyphRun> runs = layout.glyphRuns(int(i), 1);
        ASSERT_EQ(runs.size(), 1) << "character " << i;
        // Anything beyond ASCII is expected in the Ming face, including the full-width blank and
        // the mark 》, while ASCII blanks, digits and colons belong to the serif.
        const QString expected = text[i].unicode() > 0x7F ? QStringLiteral("AR PL UMing TW")
                                                           : QStringLiteral("Liberation Serif");
        EXPECT_EQ(runs[0].rawFont().familyName(), expected) << "character " << i << " of " << text.toStdString();
    }
}

} // namespace
