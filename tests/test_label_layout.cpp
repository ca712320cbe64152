/*
 * Checks how LabelLayout breaks a caption into lines and places them, through three tables of
 * cases and two single tests. Layouts and expected widths use the same font from labelFont(), so
 * text widths are measured with QFontMetricsF rather than written down as pixel counts. Each test
 * builds a layout from a caption, a width and an alignment, then compares the text, position or
 * width of its lines with values worked out here.
 */
#include "controls.h"
#include "fonts.h"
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

// The one font for both layouts and measurements; with two different fonts the expected widths
// would no longer match the lines.
QFont labelFont()
{
    return storedFont(FontDescription{12}, 96);
}

double advance(const char *text)
{
    return QFontMetricsF(labelFont()).horizontalAdvance(QString::fromUtf8(text));
}

QStringList texts(const LabelLayout &layout)
{
    QStringList lines;
    for (const LaidOutLine &line : layout.lines())
        lines << line.text;
    return lines;
}

struct LineCase {
    const char *name;
    const char *caption;
    // Chosen so that a wrong break would have room to happen. With "ab km/" fitting, a break after
    // the slash would leave "ab km/" on the first line, while the row expects "ab " and then
    // "km/h".
    const char *fitting; // the widest text that fits the inner width
    // A blank at a break stays at the end of its line: "abc def " is expected although the width
    // is measured for "abc def" without it.
    QStringList lines;
};

class LabelLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LabelLinesTest, CaptionIsSplitAndBrokenIntoLines)
{
    const LineCase &row = GetParam();
    // The extra pixel keeps rounding from pushing the fitting text itself onto a second line.
    const LabelLayout layout(QString::fromUtf8(row.caption), labelFont(), advance(row.fitting) + 1,
                             Alignment::Left);
    EXPECT_EQ(texts(layout), row.lines);
    // Lines, empty ones included, follow each other from the top at one line height.
    const double lineHeight = QFontMetricsF(labelFont()).height();
    // For "一\r\n\r\n二" the third line must start at two line heights, so an empty line that took
    // no height would show here.
    for (std::size_t i = 0; i < layout.lines().size(); ++i)
        EXPECT_NEAR(layout.lines()[i].y, i * lineHeight, 1.0) << "line " << i;
}

// Inside this function texts is the parameter and hides the function of that name above.
QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Captions, LabelLinesTest,
    ::testing::Values(
        LineCase{"CrLfStartsANewLine", "第一行\r\n第二行", "第一行第二行", lines({"第一行", "第二行"})},
        LineCase{"FinalCrLfGivesAnEmptyLastLine", "一二\r\n", "一二三四", lines({"一二", ""})},
        LineCase{"EmptyLineBetweenTwoCrLf", "一\r\n\r\n二", "一二三四", lines({"一", "", "二"})},
        LineCase{"BreaksBetweenChineseCharacters", "一二三四五六七", "一二三", lines({"一二三", "四五六", "七"})},
        LineCase{"BreaksAtABlank", "abc def ghi", "abc def", lines({"abc def ", "ghi"})},
        LineCase{"EveryBlankCounts", "ab   cd", "ab   cd", lines({"ab   cd"})},
        LineCase{"BrokenLinesAfterACrLf", "標題\r\n一二三四五", "一二三", lines({"標題", "一二三", "四五"})},
        LineCase{"HyphenIsNoBreak", "ab E-CE9A", "ab E-C", lines({"ab ", "E-CE9A"})},
        LineCase{"SlashIsNoBreak", "ab km/h", "ab km/", lines({"ab ", "km/h"})},
        // A Chinese character and the ASCII character beside it stay on one line.
        LineCase{"NoBreakBetweenAsciiAndTheChineseAfterIt", "ab/cd一二", "ab/cd", lines({"ab/cd一", "二"})},
        LineCase{"BreaksBetweenTheChineseAfterAscii", "ABC一二", "ABC一", lines({"ABC一", "二"})},
        LineCase{"NoBreakBeforeAFigureAfterChinese", "最大馬力280ps", "最大馬力", lines({"最大馬", "力280ps"})},
        LineCase{"NoBreakAfterAFigureBeforeChinese", "km/h=4.7秒", "km/h=4.7", lines({"km/h=4.7秒"})},
        LineCase{"NoBreakAfterAFullWidthMarkBeforeAscii", "價格、Price", "價格、", lines({"價格", "、Price"})},
        LineCase{"BreaksAtABlankBetweenChineseAndAscii", "馬力 280ps", "馬力", lines({"馬力 ", "280ps"})},
        // A run with nowhere to break stays on its line and is cut at the right edge.
        LineCase{"WordWiderThanTheLabelIsNotBroken", "ABCDEFGHIJKLMNOP QR", "ABCD", lines({"ABCDEFGHIJKLMNOP ", "QR"})}),
    cases::ByName());
// clang-format on

struct TabCase {
    const char *name;
    const char *before; // text before the TAB
};

class LabelTabTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(LabelTabTest, TabAdvancesToTheNextStopEveryEightAverageCharacterWidths)
{
    const TabCase &row = GetParam();
    const QFontMetricsF metrics(labelFont());
    // A width of 1000 leaves room for the longest row, so the text, the TAB and the B stay on one
    // line.
    const LabelLayout layout(QString::fromUtf8(row.before) + QStringLiteral("\tB"), labelFont(), 1000,
                             Alignment::Left);
    const double stop = 8 * metrics.averageCharWidth();
    EXPECT_DOUBLE_EQ(layout.tabStopDistance(), stop);
    // The next stop lies strictly beyond the text. With stops every 48 pixels, a text of 50 gives
    // (1 + 1) * 48 = 96, and an empty text gives (0 + 1) * 48 = 48.
    const double tabbedTo = (std::floor(advance(row.before) / stop) + 1) * stop;
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_NEAR(layout.lines()[0].width, tabbedTo + metrics.horizontalAdvance(QStringLiteral("B")), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Texts, LabelTabTest,
                         ::testing::Values(TabCase{"AtTheStart", ""}, TabCase{"AfterAShortWord", "A"},
                                           TabCase{"AfterMoreThanOneStop", "AAAAAAAAAAAAAAAAAAAA"},
                                           TabCase{"AfterChineseText", "一二三四五六七"}),
                         cases::ByName());

struct AlignmentCase {
    const char *name;
    Alignment alignment;
    // With 300 pixels and a line of 48 the free width is 252, so the line starts at 0 for Left,
    // 252 for Right and 126 for Centre.
    double expectedLeft; // as a share of the free width
};

class LabelAlignmentTest : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(LabelAlignmentTest, EachLineIsPlacedByAlignment)
{
    const AlignmentCase &row = GetParam();
    const double inner = 300;
    const LabelLayout layout(QStringLiteral("一二\r\n一二三四"), labelFont(), inner, row.alignment);
    ASSERT_EQ(layout.lines().size(), 2u);
    // The two lines differ in length, so each has to be placed by its own width and not by that of
    // the widest.
    for (const LaidOutLine &line : layout.lines())
        EXPECT_NEAR(line.x, (inner - line.width) * row.expectedLeft, 1.0) << line.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelAlignmentTest,
                         ::testing::Values(AlignmentCase{"Left", Alignment::Left, 0},
                                           AlignmentCase{"Right", Alignment::Right, 1},
                                           AlignmentCase{"Centre", Alignment::Centre, 0.5}),
                         cases::ByName());

TEST(LabelLayout, BlanksEndingACaptionCountForAlignmentButBlanksAtABreakDoNot)
{
    const LabelLayout ending(QStringLiteral("一二   "), labelFont(), 300, Alignment::Right);
    ASSERT_EQ(ending.lines().size(), 1u);
    EXPECT_NEAR(ending.lines()[0].width, advance("一二   "), 0.5);
    // Right alignment puts the end of the last blank, not of the last character, at the edge.
    EXPECT_NEAR(ending.lines()[0].x + ending.lines()[0].width, 300, 0.5);

    // Room for two characters and one pixel more, so the caption has to break at its blank.
    const double inner = advance("一二") + 1;
    const LabelLayout broken(QStringLiteral("一二 三四"), labelFont(), inner, Alignment::Right);
    EXPECT_EQ(texts(broken), (QStringList{QStringLiteral("一二 "), QStringLiteral("三四")}));
    // The spare pixel is all the free width there is, so both lines start at 1. If the blank at
    // the break counted, the first line would start further left by the blank's width.
    for (const LaidOutLine &line : broken.lines())
        EXPECT_NEAR(line.x, 1, 0.5) << line.text.toStdString();
}

TEST(LabelLayout, NegativeOrZeroWidthGivesLinesWithoutFailing)
{
    // Only a lower bound is checked, because the CrLf alone forces two lines whatever the width;
    // how the rest breaks at such widths is left open.
    for (const double width : {0.0, -50.0}) {
        const LabelLayout layout(QStringLiteral("一二 三\r\n\t四"), labelFont(), width, Alignment::Centre);
        EXPECT_EQ(layout.lines().size() >= 2, true);
    }
}

} // namespace
