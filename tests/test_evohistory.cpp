/*
 * Checks a small page whose content would fit its window if the bars took no room: it ends at 6255
 * x 4695 inside 6540 x 4875. Each axis sets aside 350 for a bar, which leaves ranges of 65 and 170
 * and so brings up both bars. The fixture's tests pan, resize and maximise an opened page. The
 * last test starts the program itself, because it must maximise the page before any event is
 * handled.
 */
#include "evopagechecks.h"

#include <QScreen>

namespace {

using namespace evopages;

class EvoHistory : public OpenedPage {
protected:
    EvoHistory() : OpenedPage("Command6", "EVO歷史") {}
};

TEST_F(EvoHistory, StoredSizeShowsBothBarsAlthoughTheContentFits)
{
    EXPECT_DOUBLE_EQ(page().scaleWidth(), 6540);
    EXPECT_DOUBLE_EQ(page().scaleHeight(), 4875);
    // 6255 + 350 - 6540 = 65 and 4695 + 350 - 4875 = 170.
    expectBarLayout(page(), {true, true, 65, 170});
    expectPlace(control("Picture1"), {6190, 4525, 350, 350});
    expectPlace(bar("HScroll1"), {0, 4525, 6190, 350});
    expectPlace(bar("VScroll1"), {6190, 0, 350, 4525});
}

// The values that one user action after the other gives a bar, up to its end.
struct StepCase {
    const char *name;
    const char *bar;
    QAbstractSlider::SliderAction action;
    std::vector<int> values;
    PRINTS_AS_ITS_NAME(StepCase)
};

class EvoHistoryStepped : public EvoHistory, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EvoHistoryStepped, PansToTheEndInItsSteps)
{
    const StepCase &run = GetParam();
    // A step that would pass the end stops there: 65 is less than one arrow step of 100, and 170
    // takes one full step and a rest of 70. Comparing whole lists checks the number of steps as
    // well.
    EXPECT_EQ(valuesToEnd(bar(run.bar), run.action), run.values);
    const bool horizontal = bar(run.bar).kind() == ControlKind::HScrollBar;
    EXPECT_DOUBLE_EQ(horizontal ? page().scaleLeft() : page().scaleTop(), run.values.back());
    // The axis that was not moved must stay at its start.
    EXPECT_DOUBLE_EQ(horizontal ? page().scaleTop() : page().scaleLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EvoHistoryStepped,
    ::testing::Values(StepCase{"HorizontalArrow", "HScroll1", QAbstractSlider::SliderSingleStepAdd, {65}},
                      StepCase{"HorizontalTrough", "HScroll1", QAbstractSlider::SliderPageStepAdd, {65}},
                      StepCase{"VerticalArrow", "VScroll1", QAbstractSlider::SliderSingleStepAdd, {100, 170}},
                      StepCase{"VerticalTrough", "VScroll1", QAbstractSlider::SliderPageStepAdd, {170}}),
    rowName);

// Panned to a bar's end, the strip that the bar covered comes into view against the bar.
TEST_F(EvoHistory, PannedToEachEndTheHiddenStripMeetsTheBar)
{
    bar("HScroll1").qScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const Place label = onScreen(control("Label1"));
    // Label1 ends at 6255 by design; less 65 that is 6190, where the vertical bar begins.
    EXPECT_DOUBLE_EQ(label.left + label.width, onScreen(bar("VScroll1")).left);

    bar("VScroll1").qScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const Place back = onScreen(control("Command1"));
    // Command1 ends at 4695; less 170 that is 4525, the top of the horizontal bar.
    EXPECT_DOUBLE_EQ(back.top + back.height, onScreen(bar("HScroll1")).top);
    expectBarLayout(page(), {true, true, 65, 170});
}

class EvoHistoryResized : public EvoHistory, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(EvoHistoryResized, ShowsTheBarsThatTheContentNeeds)
{
    page().resizeClient(GetParam().width, GetParam().height);
    expectBarLayout(page(), GetParam().bars);
}

// The limits are 6255 + 350 = 6605 and 4695 + 350 = 5045.
INSTANTIATE_TEST_SUITE_P(Thresholds, EvoHistoryResized,
                         ::testing::Values(SizeCase{"WideEnough", 6605, 4875, {false, true, 0, 170}},
                                           SizeCase{"OneTwipNarrower", 6604, 4875, {true, true, 1, 170}},
                                           SizeCase{"HighEnough", 6540, 5045, {true, false, 65, 0}},
                                           SizeCase{"OneTwipLower", 6540, 5044, {true, true, 65, 1}}),
                         rowName);

TEST_F(EvoHistory, MaximisedShowsNeitherBarAndTheContentAtItsDesignPlace)
{
    // Both bars are moved away from 0 first, so that the design places checked at the end show
    // that the page has scrolled back.
    bar("HScroll1").qScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    bar("VScroll1").qScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    page().showMaximized();
    const QSize screen = page().screen()->availableGeometry().size();
    // The message gives the screen's size because a small screen can make this fail: at 15 twips a
    // pixel the window needs 441 x 337 pixels.
    ASSERT_TRUE(waitFor([&] { return page().scaleWidth() >= 6605 && page().scaleHeight() >= 5045; }))
        << "screen " << screen.width() << " x " << screen.height();
    ASSERT_TRUE(waitFor([&] { return !bar("HScroll1").visible() && !bar("VScroll1").visible(); }));
    expectBarLayout(page(), {false, false, 0, 0});
    expectPlace(control("Picture2"), {600, 240, 5175, 1215});
    expectPlace(control("Command1"), {4440, 3960, 1575, 735});
}

TEST_F(EvoHistory, TabVisitsTheBarsAndPicturesInTabIndexOrder)
{
    EXPECT_EQ(tabCycle(page()),
              QStringList({QStringLiteral("Command1"), QStringLiteral("VScroll1"), QStringLiteral("HScroll1"),
                           QStringLiteral("Picture2"), QStringLiteral("Picture1")}));
}

TEST_F(EvoHistory, EnterRightAfterOpeningReturnsToTheMenu)
{
    expectEnterOnFirstFocusShows(*program, page(), "Command1", Program::StartWindow);
}

// Maximised in the same turn as its first showing, before any event has been handled: the
// layout still follows the window's new size.
TEST(EvoHistoryFirstShowing, MaximisedAtOnceLaysOutAtTheMaximisedSize)
{
    FailOnRuntimeError failOnError;
    auto program = startProgram();
    // Nothing waits between this click and showMaximized(), so no event is handled while the page
    // has its first size.
    program->window(QString::fromUtf8(Program::StartWindow)).control<CommandButton>(QStringLiteral("Command6")).click();
    Window &page = program->window(QStringLiteral("EVO歷史"));
    page.showMaximized();
    ASSERT_TRUE(waitFor([&] { return page.scaleWidth() >= 6605 && page.scaleHeight() >= 5045; }));
    // The return type is written out because a lambda would otherwise deduce a plain ScrollBar and
    // try to copy the control.
    const auto &bar = [&](const char *name) -> ScrollBar & { return page.control<ScrollBar>(QString::fromUtf8(name)); };
    ASSERT_TRUE(waitFor([&] { return !bar("HScroll1").visible() && !bar("VScroll1").visible(); }));
}

} // namespace
