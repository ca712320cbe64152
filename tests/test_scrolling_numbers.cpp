/*
 * Checks the arithmetic behind the scrolling layout without opening a window: rounding a double to
 * 16 bits, telling by name which controls are content, and measuring how far content reaches past
 * the client area. Table rows become tests of their own and go straight to toInt16,
 * isContentControl or measureOverflow. The overflow rows use the EVO3 page's extents, so several
 * of their results are the same maxima that test_scrolling.cpp expects from the real bars; a
 * change to the page's design places affects both.
 */
#include "overflow.h"
#include "runtimeerror.h"
#include "sixteenbit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr auto rowName = [](const auto &info) { return std::string(info.param.name); };

struct ConversionCase {
    const char *name;
    double value;
    std::optional<qint16> expected; // none: an overflow error
};

void PrintTo(const ConversionCase &row, std::ostream *out) { *out << row.name; }

class SixteenBitConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(SixteenBitConversion, RoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    const ConversionCase &row = GetParam();
    // This asks whether a value is present, not whether it is nonzero, so a row expecting 0 still
    // takes this branch.
    if (row.expected) {
        EXPECT_EQ(toInt16(row.value), *row.expected);
        return;
    }
    try {
        toInt16(row.value);
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // sees just what toInt16 threw.
        FAIL() << "no error for " << row.value;
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.number(), 6);
    }
}

// Ties go to the even neighbour, and the limits apply to the rounded number: 32767.5 becomes 32768
// and is refused, while -32768.5 becomes -32768 and fits. Testing the limits before rounding would
// wrongly refuse the second.
INSTANTIATE_TEST_SUITE_P(
    Values, SixteenBitConversion,
    testing::Values(ConversionCase{"Zero", 0, 0}, ConversionCase{"HalfGoesDownToZero", 0.5, 0},
                    ConversionCase{"OneAndAHalfGoesUpToTwo", 1.5, 2},
                    ConversionCase{"TwoAndAHalfGoesDownToTwo", 2.5, 2},
                    ConversionCase{"NegativeHalfGoesToZero", -0.5, 0},
                    ConversionCase{"NegativeOneAndAHalfGoesToMinusTwo", -1.5, -2},
                    ConversionCase{"JustAboveHalfGoesUp", 2.5001, 3},
                    ConversionCase{"JustBelowHalfGoesDown", 3.4999, 3},
                    ConversionCase{"LargestFits", 32767.4, 32767},
                    ConversionCase{"HalfAboveLargestRoundsOut", 32767.5, std::nullopt},
                    ConversionCase{"OneAboveLargest", 32768, std::nullopt},
                    ConversionCase{"HalfBelowSmallestRoundsIn", -32768.5, -32768},
                    ConversionCase{"BelowSmallest", -32768.6, std::nullopt},
                    ConversionCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                    ConversionCase{"Infinity", std::numeric_limits<double>::infinity(), std::nullopt}),
    rowName);

struct ContentNameCase {
    const char *name;
    bool isMenu;
    bool content;
};

void PrintTo(const ContentNameCase &row, std::ostream *out) { *out << row.name; }

class ContentTest : public testing::TestWithParam<ContentNameCase> {};

// Case and length both count, so hscroll1 and Picture10 are content although HScroll1 and Picture1
// are not. The name mnuFile is not a reserved one, so its row shows that the menu flag alone
// excludes a control.
TEST_P(ContentTest, ComparesTheWholeNameExactly)
{
    const ContentNameCase &row = GetParam();
    EXPECT_EQ(isContentControl(QString::fromUtf8(row.name), row.isMenu), row.content) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Names, ContentTest,
                         testing::Values(ContentNameCase{"HScroll1", false, false},
                                         ContentNameCase{"VScroll1", false, false},
                                         ContentNameCase{"Picture1", false, false},
                                         ContentNameCase{"hscroll1", false, true},
                                         ContentNameCase{"VSCROLL1", false, true},
                                         ContentNameCase{"Picture10", false, true},
                                         ContentNameCase{"HScroll", false, true},
                                         ContentNameCase{"Picture2", false, true},
                                         ContentNameCase{"Command1", false, true},
                                         ContentNameCase{"mnuFile", true, false}),
                         [](const testing::TestParamInfo<ContentNameCase> &info) {
                             // The suffix keeps a menu row's test name apart from that of a
                             // control row with the same name, as GoogleTest refuses duplicates.
                             return std::string(info.param.name) + (info.param.isMenu ? "Menu" : "");
                         });

// The design extents of the eight content controls of the EVO3 page.
constexpr std::array<ControlExtent, 8> evo3Content{{
    {960, 3720, 3135, 495},
    {6120, 720, 4215, 1215},
    {6600, 4560, 4215, 615},
    {0, 0, 4815, 3615},
    {8520, 8640, 2175, 735},
    {960, 4440, 3495, 5655},
    {5160, 2160, 5895, 1815},
    {5400, 5400, 5655, 1215},
}};

struct MeasureCase {
    const char *name;
    float scaleWidth;
    float scaleHeight;
    qint16 overflowX;
    qint16 overflowY;
};

void PrintTo(const MeasureCase &row, std::ostream *out) { *out << row.name; }

class Evo3Overflow : public testing::TestWithParam<MeasureCase> {};

// The thickness is reserved whether or not the other bar is needed: at 11970 by 10444 nothing
// overflows sideways, yet 10095 + 350 - 10444 still gives a vertical range of 1.
TEST_P(Evo3Overflow, ReservesTheOtherBarsThickness)
{
    const MeasureCase &row = GetParam();
    const Overflow overflow = measureOverflow(evo3Content, {row.scaleWidth, row.scaleHeight, 350, 350});
    EXPECT_EQ(overflow.x, row.overflowX);
    EXPECT_EQ(overflow.y, row.overflowY);
}

// At 11403.5 wide the range is 11405 - 11403.5 = 1.5, which rounds to 2. At 37214 the first
// control alone gives 4095 + 350 - 37214 = -32769, one below what qint16 holds, so the differences
// must not be narrowed before the largest is taken.
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, Evo3Overflow,
    testing::Values(MeasureCase{"StoredSize", 11970, 9690, 0, 755},
                    MeasureCase{"ExactlyWideEnough", 11405, 9690, 0, 755},
                    MeasureCase{"OneTwipTooNarrow", 11404, 9690, 1, 755},
                    MeasureCase{"ExactlyHighEnough", 11970, 10445, 0, 0},
                    MeasureCase{"OneTwipTooLow", 11970, 10444, 0, 1},
                    MeasureCase{"NoClientArea", 0, 0, 11405, 10445},
                    MeasureCase{"HalfTwipRoundsToEven", 11403.5f, 10443.5f, 2, 2},
                    // Far past the 16-bit range of a single control's distance to the edge.
                    MeasureCase{"VeryWide", 60000, 9690, 0, 755},
                    MeasureCase{"VeryTall", 11970, 60000, 0, 0},
                    MeasureCase{"JustPastTheOldWidthLimit", 37214, 9690, 0, 755},
                    MeasureCase{"HugeBothWays", 1e9f, 1e9f, 0, 0}),
    rowName);

// Here 10095 + 345 - 9690 = 750, against 755 for bars of 350, so a thickness fixed in the code
// would fail.
TEST(Overflow, UsesTheThicknessTheBarsReport)
{
    const Overflow overflow = measureOverflow(evo3Content, {11970, 9690, 345, 345});
    EXPECT_EQ(overflow.x, 0);
    EXPECT_EQ(overflow.y, 750);
}

// The range would be 40000 + 350 - 1000 = 39350, above 32767; it must raise an error and not wrap
// round or stop at the limit.
TEST(Overflow, ARangeBeyondSixteenBitsIsAnOverflowError)
{
    const std::array<ControlExtent, 1> tooWide{{{0, 0, 40000, 100}}};
    EXPECT_THROW(measureOverflow(tooWide, {1000, 1000, 350, 350}), RuntimeError);
}

// Without content the range stays 0 even for an empty client area; measuring from an assumed edge
// at 0 would give 0 + 350 - 0 = 350 and call for a bar.
TEST(Overflow, NoContentNeedsNoBar)
{
    EXPECT_EQ(measureOverflow({}, {0, 0, 350, 350}).x, 0);
    EXPECT_EQ(measureOverflow({}, {0, 0, 350, 350}).y, 0);
}

} // namespace
