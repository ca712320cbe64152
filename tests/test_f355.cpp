/*
 * Checks one car page, F355, and the sheet behind it for scroll bar layout, panning and keyboard
 * use. The tests open the page from the menu and hand it, with a table row, to the shared expect
 * functions of the session class. The expected numbers are in twips and follow from the extent of
 * the content and the bar thickness of 350, so moving a control on the page means working them out
 * again.
 */
#include "carpages.h"

namespace {

using QAbstractSlider::SliderPageStepAdd;
using QAbstractSlider::SliderSingleStepAdd;
using QAbstractSlider::SliderToMaximum;

class F355Session : public CarPageSession {
protected:
    Window &openF355() { return press("主題單", "Command1", "F355"); }
};

// One template serves three row types; each instantiation is a class of its own, which lets
// GoogleTest treat the aliases below as separate suites.
template <class Case> class F355Test : public ::testing::TestWithParam<Case>, protected F355Session {};

// The page's content reaches 13575 to the right (Label4) and 12255 down (Label2); each bar
// also reserves the other bar's thickness, shown or not.
using F355Layout = F355Test<LayoutCase>;

// A bar's maximum is content extent plus 350 minus client size. At the stored size that is 13575 +
// 350 - 12645 = 1280 across and 12255 + 350 - 9645 = 2960 down. A result of zero or less hides the
// bar, so width 13925 is the first without one. At 13695 the content alone would fit, yet 230
// remains because the hidden vertical bar's thickness still counts.
TEST_P(F355Layout, BarsAndCornerBoxFollowTheClientSize)
{
    expectLayout(openF355(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, F355Layout,
    ::testing::Values(
        LayoutCase{"StoredSize", 12645, 9645, true, 1280, TwipsRect{0, 9295, 12295, 350}, true, 2960,
                   TwipsRect{12295, 0, 350, 9295}, true},
        LayoutCase{"WideEnoughForNoHorizontalBar", 13925, 9645, false, 0, {}, true, 2960,
                   TwipsRect{13575, 0, 350, 9645}, false},
        LayoutCase{"OnePixelTooNarrow", 13920, 9645, true, 5, TwipsRect{0, 9295, 13570, 350}, true, 2960,
                   TwipsRect{13570, 0, 350, 9295}, true},
        LayoutCase{"TallEnoughForNoVerticalBar", 12645, 12605, true, 1280, TwipsRect{0, 12255, 12645, 350},
                   false, 0, {}, false},
        LayoutCase{"OnePixelTooLow", 12645, 12600, true, 1280, TwipsRect{0, 12250, 12295, 350}, true, 5,
                   TwipsRect{12295, 0, 350, 12250}, true},
        LayoutCase{"ThicknessReservedForHiddenBar", 13695, 12705, true, 230, TwipsRect{0, 12355, 13695, 350},
                   false, 0, {}, false}),
    caseName<LayoutCase>);

using F355Pan = F355Test<PanCase>;

// The last two numbers of a row are the control's position after the bar has moved. Label2 starts
// at 5400: one arrow step of 100 puts it at 5300, and the maximum of 2960 puts it at 2440.
TEST_P(F355Pan, ContentMovesAndBarsStay)
{
    expectPan(openF355(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(AtStoredSize, F355Pan,
    ::testing::Values(
        // Label2's bottom edge then meets the top of the horizontal bar.
        PanCase{"DownToMaxTextLabel", "VScroll1", SliderToMaximum, 2960, "Label2", 120, 2440},
        PanCase{"DownToMaxPhoto", "VScroll1", SliderToMaximum, 2960, "Picture2", 0, -2960},
        PanCase{"DownToMaxHeadingOutOfView", "VScroll1", SliderToMaximum, 2960, "Label3", 7320, -2720},
        // Label4's right edge then meets the left edge of the vertical bar.
        PanCase{"RightToMaxTextLabel", "HScroll1", SliderToMaximum, 1280, "Label4", 5680, 960},
        PanCase{"RightToMaxHeading", "HScroll1", SliderToMaximum, 1280, "Label3", 6040, 240},
        PanCase{"RightToMaxBackButton", "HScroll1", SliderToMaximum, 1280, "Command1", 7960, 7080},
        PanCase{"ArrowStepDown", "VScroll1", SliderSingleStepAdd, 100, "Label2", 120, 5300},
        PanCase{"PageStepRight", "HScroll1", SliderPageStepAdd, 200, "Command2", 6760, 7080}),
    caseName<PanCase>);

using F355Keys = F355Test<KeyCase>;

TEST_P(F355Keys, FirstFocusTabsAndEnter)
{
    const KeyCase &keys = GetParam();
    // A pointer, because the window under test changes when the row asks for the sheet, which can
    // be reached only through the page.
    Window *window = &openF355();
    if (QString::fromUtf8(keys.window) == QStringLiteral("Form5"))
        window = &press("F355", "Command2", "Form5");
    expectKeys(*window, keys);
}

INSTANTIATE_TEST_SUITE_P(FirstShowing, F355Keys,
    ::testing::Values(KeyCase{"PageEnterGoesBack", "F355", "Command1", 0, "Command1", "主題單"},
                      KeyCase{"SheetEnterOnPhotoDoesNothing", "Form5", "Picture3", 0, "Picture3", "Form5"},
                      KeyCase{"SheetTabThenEnterGoesBack", "Form5", "Picture3", 1, "Command1", "F355"}),
    caseName<KeyCase>);

} // namespace
