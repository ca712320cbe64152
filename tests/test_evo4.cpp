/*
 * Checks a page whose content is larger than its stored window: where the bars stand, which client
 * sizes call for them, what panning brings into view, and what the keys and labels give. The
 * classes for the tables of cases derive from Evo4, so each test begins with the page newly opened
 * and unscrolled. Both ranges follow one sum: the content's edge plus 350 for a bar, less the
 * client size. With edges at 15015 and 10455, the stored 10125 x 7620 gives 5240 and 3185.
 */
#include "evopagechecks.h"

namespace {

using namespace evopages;

class Evo4 : public OpenedPage {
protected:
    Evo4() : OpenedPage("Command4", "EVO4") {}
};

class Evo4AtStoredSize : public Evo4, public ::testing::WithParamInterface<StoredPlace> {};

TEST_P(Evo4AtStoredSize, PlacesTheBarsAndTheCornerBox)
{
    EXPECT_DOUBLE_EQ(page().scaleWidth(), 10125);
    EXPECT_DOUBLE_EQ(page().scaleHeight(), 7620);
    const Control &shown = control(GetParam().name);
    EXPECT_TRUE(shown.visible());
    expectPlace(shown, GetParam().place);
}

// The bars stop short of the lower right corner and leave Picture1 a square of 350: 10125 - 350 =
// 9775 and 7620 - 350 = 7270.
INSTANTIATE_TEST_SUITE_P(Controls, Evo4AtStoredSize,
                         ::testing::Values(StoredPlace{"HScroll1", {0, 7270, 9775, 350}},
                                           StoredPlace{"VScroll1", {9775, 0, 350, 7270}},
                                           StoredPlace{"Picture1", {9775, 7270, 350, 350}}),
                         rowName);

TEST_F(Evo4, StoredSizeGivesBothRangesAtTheirStart)
{
    // The fields are the horizontal bar shown, the vertical bar shown, and then the two maxima in
    // the same order.
    expectBarLayout(page(), {true, true, 5240, 3185});
    EXPECT_EQ(bar("HScroll1").value(), 0);
    EXPECT_EQ(bar("VScroll1").value(), 0);
    EXPECT_EQ(bar("HScroll1").smallChange(), 100);
    EXPECT_EQ(bar("HScroll1").largeChange(), 200);
    EXPECT_EQ(bar("VScroll1").smallChange(), 100);
    EXPECT_EQ(bar("VScroll1").largeChange(), 200);
}

class Evo4Resized : public Evo4, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Evo4Resized, ShowsTheBarsThatTheContentNeeds)
{
    page().resizeClient(GetParam().width, GetParam().height);
    expectBarLayout(page(), GetParam().bars);
}

// Each limit is tried from both sides: at 15365 nothing is left to scroll and the horizontal bar
// goes, at 15364 one twip is left and it stays. The other range does not change with it: the
// vertical one is 3185 with or without a horizontal bar, because the 350 is counted either way.
INSTANTIATE_TEST_SUITE_P(Thresholds, Evo4Resized,
                         ::testing::Values(SizeCase{"WideEnough", 15365, 7620, {false, true, 0, 3185}},
                                           SizeCase{"OneTwipNarrower", 15364, 7620, {true, true, 1, 3185}},
                                           SizeCase{"HighEnough", 10125, 10805, {true, false, 5240, 0}},
                                           SizeCase{"OneTwipLower", 10125, 10804, {true, true, 5240, 1}},
                                           SizeCase{"EverythingFits", 15365, 10805, {false, false, 0, 0}}),
                         rowName);

class Evo4Panned : public Evo4, public ::testing::WithParamInterface<PanCase> {};

TEST_P(Evo4Panned, BringsTheHiddenPartIntoView)
{
    const PanCase &pan = GetParam();
    ScrollBar &moved = bar(pan.bar);
    const bool horizontal = moved.kind() == ControlKind::HScrollBar;
    // Read before the move, because the bar itself must not travel with the content.
    const Place hBarBefore = onScreen(bar("HScroll1"));
    moved.qScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(moved.value(), horizontal ? 5240 : 3185);
    EXPECT_DOUBLE_EQ(horizontal ? page().scaleLeft() : page().scaleTop(), moved.value());

    const Place place = onScreen(control(pan.control));
    // The expected edges are the design place less the bar's value. Label2 spans 9240 to 15015, so
    // at 5240 it runs from 4000 to 9775 and just meets the vertical bar.
    EXPECT_DOUBLE_EQ(horizontal ? place.left : place.top, pan.from);
    EXPECT_DOUBLE_EQ(horizontal ? place.left + place.width : place.top + place.height, pan.to);
    // The checks above use twips; this one reads where the widget really lies. Its geometry is in
    // whole pixels, hence the tolerance of 15 twips.
    const QRect pixels = control(pan.control).widget()->geometry();
    EXPECT_NEAR((horizontal ? pixels.x() : pixels.y()) * page().twipsPerPixel(), pan.from, 15);

    const Place hBarAfter = onScreen(bar("HScroll1"));
    EXPECT_DOUBLE_EQ(hBarAfter.left, hBarBefore.left);
    EXPECT_DOUBLE_EQ(hBarAfter.top, hBarBefore.top);
}

// A negative edge is above the window: Label3's top at 1200 moves to -1985, while its bottom at
// 10455 comes to rest on the horizontal bar at 7270.
INSTANTIATE_TEST_SUITE_P(ToMax, Evo4Panned,
                         ::testing::Values(PanCase{"Label2AcrossToVBar", "HScroll1", "Label2", 4000, 9775},
                                           PanCase{"Picture4IntoView", "HScroll1", "Picture4", 5680, 8215},
                                           PanCase{"BackButtonWhole", "HScroll1", "Command1", 4120, 6295},
                                           PanCase{"Label3DownToHBar", "VScroll1", "Label3", -1985, 7270},
                                           PanCase{"Label1Up", "VScroll1", "Label1", 2095, 5950}),
                         rowName);

struct ClickCase {
    const char *name;
    const char *bar;
    QAbstractSlider::SliderAction action;
    std::size_t clicks;
    int end;
    PRINTS_AS_ITS_NAME(ClickCase)
};

class Evo4Clicked : public Evo4, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Evo4Clicked, ReachesTheEndInItsSteps)
{
    const ClickCase &run = GetParam();
    const std::vector<int> values = valuesToEnd(bar(run.bar), run.action);
    // The count is the range divided by the step, rounded up: 5240 / 100 = 52.4 gives 53 clicks.
    ASSERT_EQ(values.size(), run.clicks);
    const int step = run.action == QAbstractSlider::SliderSingleStepAdd ? 100 : 200;
    // The last value is left to the check after the loop, since the end cuts that step short:
    // click 52 gives 5200 and click 53 gives 5240, not 5300. Writing i + 1 < size() also avoids
    // size() - 1, which would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < values.size(); ++i)
        EXPECT_EQ(values[i], static_cast<int>(i + 1) * step);
    EXPECT_EQ(values.back(), run.end);
    // Both axes are compared, so the bar that was not moved must agree with the page too.
    EXPECT_DOUBLE_EQ(bar("HScroll1").value(), page().scaleLeft());
    EXPECT_DOUBLE_EQ(bar("VScroll1").value(), page().scaleTop());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Evo4Clicked,
    ::testing::Values(ClickCase{"HorizontalArrow", "HScroll1", QAbstractSlider::SliderSingleStepAdd, 53, 5240},
                      ClickCase{"HorizontalTrack", "HScroll1", QAbstractSlider::SliderPageStepAdd, 27, 5240},
                      ClickCase{"VerticalArrow", "VScroll1", QAbstractSlider::SliderSingleStepAdd, 32, 3185},
                      ClickCase{"VerticalTrack", "VScroll1", QAbstractSlider::SliderPageStepAdd, 16, 3185}),
    rowName);

TEST_F(Evo4, FocusStartsOnTheHalfHiddenBackButtonAndEnterReturns)
{
    const Place back = onScreen(control("Command1"));
    // Command1 begins at 9360 and the bar at 9775, so 415 of the button's 2175 twips are in sight.
    EXPECT_DOUBLE_EQ(onScreen(bar("VScroll1")).left - back.left, 415);
    expectEnterOnFirstFocusShows(*program, page(), "Command1", Program::StartWindow);
}

TEST_F(Evo4, TabVisitsThePictureBoxesAndBarsInTabIndexOrder)
{
    EXPECT_EQ(tabCycle(page()),
              QStringList({QStringLiteral("Command1"), QStringLiteral("VScroll1"), QStringLiteral("HScroll1"),
                           QStringLiteral("Picture1"), QStringLiteral("Picture2"), QStringLiteral("Picture3"),
                           QStringLiteral("Picture4"), QStringLiteral("Picture5")}));
}

TEST_F(Evo4, IntroductionEndsWithTheWholeFeatureText)
{
    const QString features = window->control<Label>(QStringLiteral("Label2")).caption();
    const QString introduction = window->control<Label>(QStringLiteral("Label1")).caption();
    EXPECT_EQ(features.size(), 208);
    EXPECT_EQ(introduction.size(), 282);
    EXPECT_TRUE(introduction.endsWith(features));
    // 282 - 208 = 74, so the feature text starts right after these characters, and they must end
    // with a full stop of their own.
    EXPECT_TRUE(introduction.left(74).endsWith(QStringLiteral("。")));
}

TEST_F(Evo4, SpecificationLabelHoldsTwentyThreeLinesEndingInABreak)
{
    const QString sheet = window->control<Label>(QStringLiteral("Label3")).caption();
    EXPECT_EQ(sheet.size(), 318);
    EXPECT_EQ(sheet.count(QStringLiteral("\r\n")), 23);
    EXPECT_TRUE(sheet.startsWith(QStringLiteral("車型：E-CN9A\r\n")));
    EXPECT_TRUE(sheet.endsWith(QStringLiteral("輪胎規格 205/50R16\r\n")));
}

} // namespace
