/*
 * Runs the shared car-page checks on the MotoRex window: bar layout at several client sizes,
 * panning, visibility of its text, and keyboard focus. Each test first reaches the page through
 * openMotoRex, then hands it with a table row to expectLayout, expectPan or expectKeys, or
 * inspects it directly. Sizes are in twips, and the bars are 350 thick.
 */
#include "carpages.h"

namespace {

using QAbstractSlider::SliderToMaximum;

class MotoRexSession : public CarPageSession {
protected:
    Window &openMotoRex() { return press("主題單", "Command8", "MotoRex"); }
};

template <class Case> class MotoRexTest : public ::testing::TestWithParam<Case>, protected MotoRexSession {};

// The buttons reach 12015 to the right and Label2 14535 down.
using MotoRexLayout = MotoRexTest<LayoutCase>;

TEST_P(MotoRexLayout, BarsAndCornerBoxFollowTheClientSize)
{
    expectLayout(openMotoRex(), GetParam());
}

// A bar's maximum is the content size less the client size reduced by 350: 12015 - (11445 - 350) =
// 920 and 14535 - (7980 - 350) = 6905. The 350 comes off even when the other bar is hidden, so
// 6905 stays at width 12365. That width is 12015 + 350, the smallest that needs no horizontal bar.
INSTANTIATE_TEST_SUITE_P(Sizes, MotoRexLayout,
    ::testing::Values(
        LayoutCase{"StoredSize", 11445, 7980, true, 920, TwipsRect{0, 7630, 11095, 350}, true, 6905,
                   TwipsRect{11095, 0, 350, 7630}, true},
        LayoutCase{"WideEnoughForNoHorizontalBar", 12365, 7980, false, 0, {}, true, 6905,
                   TwipsRect{12015, 0, 350, 7980}, false},
        LayoutCase{"OneTwipTooNarrow", 12364, 7980, true, 1, TwipsRect{0, 7630, 12014, 350}, true, 6905,
                   TwipsRect{12014, 0, 350, 7630}, true},
        LayoutCase{"TallEnoughForNoVerticalBar", 11445, 14885, true, 920, TwipsRect{0, 14535, 11445, 350},
                   false, 0, {}, false}),
    caseName<LayoutCase>);

using MotoRexPan = MotoRexTest<PanCase>;

TEST_P(MotoRexPan, ContentMovesAndBarsStay)
{
    expectPan(openMotoRex(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(AtStoredSize, MotoRexPan,
    ::testing::Values(
        // Label2's bottom edge then meets the top of the horizontal bar.
        PanCase{"DownToMaxTextLabel", "VScroll1", SliderToMaximum, 6905, "Label2", 480, 1495},
        PanCase{"DownToMaxTitle", "VScroll1", SliderToMaximum, 6905, "Label1", 1560, 775},
        // The buttons' right edges then meet the left edge of the vertical bar.
        PanCase{"RightToMaxBackButton", "HScroll1", SliderToMaximum, 920, "Command1", 8920, 240},
        PanCase{"RightToMaxNextButton", "HScroll1", SliderToMaximum, 920, "Command2", 8920, 1200}),
    caseName<PanCase>);

class MotoRexPage : public ::testing::Test, protected MotoRexSession {};

TEST_F(MotoRexPage, TextLabelLiesBelowTheWindowUntilScrolled)
{
    Window &page = openMotoRex();
    const Control &label = page.control(QStringLiteral("Label2"));
    // Label2 starts at 8400 (1495 after scrolling by 6905), below the stored height of 7980.
    // Subtracting scaleTop makes its top relative to the client area.
    EXPECT_GE(label.top() - page.scaleTop(), page.scaleHeight());
    EXPECT_TRUE(label.widget()->visibleRegion().isEmpty());
    // triggerAction emits the slider's signals as a user's action does.
    page.control<ScrollBar>(QStringLiteral("VScroll1")).qScrollBar()->triggerAction(SliderToMaximum);
    EXPECT_FALSE(label.widget()->visibleRegion().isEmpty());
}

using MotoRexKeys = MotoRexTest<KeyCase>;

TEST_P(MotoRexKeys, FirstFocusTabsAndEnter)
{
    const KeyCase &keys = GetParam();
    // A pointer, because the window under test can change: Form7 is opened from MotoRex, so that
    // page has to come first in either case.
    Window *window = &openMotoRex();
    if (QString::fromUtf8(keys.window) == QStringLiteral("Form7"))
        window = &press("MotoRex", "Command2", "Form7");
    expectKeys(*window, keys);
}

INSTANTIATE_TEST_SUITE_P(FirstShowing, MotoRexKeys,
    ::testing::Values(KeyCase{"PageEnterOnCornerBoxDoesNothing", "MotoRex", "Picture1", 0, "Picture1", "MotoRex"},
                      // The previous-page button is the sheet's only control that takes the focus.
                      KeyCase{"SheetEnterGoesBack", "Form7", "Command1", 0, "Command1", "MotoRex"},
                      KeyCase{"SheetTabStaysOnItsButton", "Form7", "Command1", 1, "Command1", "MotoRex"}),
    caseName<KeyCase>);

} // namespace
