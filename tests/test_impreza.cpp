/*
 * Checks the page Form1 and the sheet it opens, Form6, for scroll bar layout, panning, keyboard
 * use and stacking of overlapping controls. The table tests open the page from the menu and pass
 * it with their row to the shared expect functions; two further tests look at which widget lies in
 * front. On this page the buttons start out beneath the vertical bar, which is why both the
 * pointer's and the keyboard's view of them are checked. Expected positions are in twips.
 */
#include "carpages.h"

#include <QImage>

namespace {

using QAbstractSlider::SliderToMaximum;

class Form1Session : public CarPageSession {
protected:
    Window &openForm1() { return press("主題單", "Command7", "Form1"); }
};

template <class Case> class Form1Test : public ::testing::TestWithParam<Case>, protected Form1Session {};

// The buttons reach 13095 to the right and Label2 11895 down.
using Form1Layout = Form1Test<LayoutCase>;

// With bars 350 thick, the maximum across is 13095 + 350 - 10995 = 2450 and down 11895 + 350 -
// 7815 = 4430. Width 13445 brings the first to zero and hides the bar, while 13440 leaves 5 and
// keeps it. A bar runs the full side of the client area when the other one is hidden.
TEST_P(Form1Layout, BarsAndCornerBoxFollowTheClientSize)
{
    expectLayout(openForm1(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, Form1Layout,
    ::testing::Values(
        LayoutCase{"StoredSize", 10995, 7815, true, 2450, TwipsRect{0, 7465, 10645, 350}, true, 4430,
                   TwipsRect{10645, 0, 350, 7465}, true},
        LayoutCase{"WideEnoughForNoHorizontalBar", 13445, 7815, false, 0, {}, true, 4430,
                   TwipsRect{13095, 0, 350, 7815}, false},
        LayoutCase{"OnePixelTooNarrow", 13440, 7815, true, 5, TwipsRect{0, 7465, 13090, 350}, true, 4430,
                   TwipsRect{13090, 0, 350, 7465}, true},
        LayoutCase{"TallEnoughForNoVerticalBar", 10995, 12245, true, 2450, TwipsRect{0, 11895, 10995, 350},
                   false, 0, {}, false}),
    caseName<LayoutCase>);

using Form1Pan = Form1Test<PanCase>;

// A row ends with the control's position after panning, its start minus the bar's value. Command1
// starts at 10680, so at 2450 it stands at 8230; Label2 starts at 5760 and at 4430 stands at 1330.
TEST_P(Form1Pan, ContentMovesAndBarsStay)
{
    expectPan(openForm1(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(AtStoredSize, Form1Pan,
    ::testing::Values(
        // The buttons' right edges then meet the left edge of the vertical bar.
        PanCase{"RightToMaxBackButton", "HScroll1", SliderToMaximum, 2450, "Command1", 8230, 960},
        PanCase{"RightToMaxNextButton", "HScroll1", SliderToMaximum, 2450, "Command2", 8230, 2280},
        PanCase{"RightToMaxPhoto", "HScroll1", SliderToMaximum, 2450, "Picture4", -2450, 0},
        // Label2's bottom edge then meets the top of the horizontal bar.
        PanCase{"DownToMaxTextLabel", "VScroll1", SliderToMaximum, 4430, "Label2", 240, 1330},
        PanCase{"DownToMaxTitle", "VScroll1", SliderToMaximum, 4430, "Label1", 2160, 490},
        PanCase{"DownToMaxPhoto", "VScroll1", SliderToMaximum, 4430, "Picture4", 0, -4430}),
    caseName<PanCase>);

class Form1Page : public ::testing::Test, protected Form1Session {};

// At the stored width the vertical bar begins at 10645 and the client area ends at 10995, so the
// buttons' only part inside the window, from 10680 on, is covered.
TEST_F(Form1Page, ButtonsLieUnderTheVerticalBarAtFirst)
{
    Window &page = openForm1();
    const QWidget *bar = page.control(QStringLiteral("VScroll1")).widget();
    for (const char *name : {"Command1", "Command2"}) {
        const Control &button = page.control(QString::fromUtf8(name));
        const TwipsRect shown = onScreen(button);
        const double tpp = page.twipsPerPixel();
        // Halfway between the button's left edge and the client's right edge, about 10837 twips at
        // the stored size. The button's own centre would lie outside the window, where childAt
        // finds nothing.
        const QPoint inClient(static_cast<int>((shown.left + page.scaleWidth()) / 2 / tpp),
                              static_cast<int>((shown.top + shown.height / 2) / tpp));
        EXPECT_EQ(page.childAt(inClient), bar) << name;
    }
}

using Form1Keys = Form1Test<KeyCase>;

TEST_P(Form1Keys, FirstFocusTabsAndEnter)
{
    const KeyCase &keys = GetParam();
    // A pointer, so that it can move on to the sheet when the row names Form6; the sheet opens
    // only from the page.
    Window *window = &openForm1();
    if (QString::fromUtf8(keys.window) == QStringLiteral("Form6"))
        window = &press("Form1", "Command2", "Form6");
    expectKeys(*window, keys);
}

INSTANTIATE_TEST_SUITE_P(FirstShowing, Form1Keys,
    ::testing::Values(KeyCase{"PageEnterOnCornerBoxDoesNothing", "Form1", "Picture1", 0, "Picture1", "Form1"},
                      // Both buttons take Enter while they lie hidden under the vertical bar.
                      KeyCase{"PageThreeTabsToBackButton", "Form1", "Picture1", 3, "Command1", "主題單"},
                      KeyCase{"PageFiveTabsToNextButton", "Form1", "Picture1", 5, "Command2", "Form6"},
                      KeyCase{"SheetEnterOnPhotoDoesNothing", "Form6", "Picture2", 0, "Picture2", "Form6"},
                      KeyCase{"SheetTabThenEnterGoesBack", "Form6", "Picture2", 1, "Command1", "Form1"}),
    caseName<KeyCase>);

// The sheet's label begins one pixel left of the photo box's right edge; the box lies above.
TEST_F(Form1Page, SheetPhotoCoversTheLabelsLeftStrip)
{
    // The sheet's button is on the page, so the page has to be opened first although nothing else
    // here uses it.
    openForm1();
    Window &sheet = press("Form1", "Command2", "Form6");
    const Control &photo = sheet.control(QStringLiteral("Picture2"));
    const Control &label = sheet.control(QStringLiteral("Label3"));
    const QRect strip = photo.widget()->geometry() & label.widget()->geometry();
    // Without an overlap there would be no rows to sample and the loop would prove nothing.
    ASSERT_FALSE(strip.isEmpty());
    const QImage window = sheet.grab().toImage();
    const QImage box = photo.widget()->grab().toImage();
    // Samples the strip at steps of an eighth of its height, enough to notice a label that covers
    // only part of it.
    for (int y = strip.top(); y <= strip.bottom(); y += strip.height() / 8) {
        const QPoint point(strip.left(), y);
        QWidget *top = sheet.childAt(point);
        // The box may hold a widget of its own for the picture, and childAt then returns that
        // inner one, so a descendant counts as the box.
        EXPECT_TRUE(top == photo.widget() || photo.widget()->isAncestorOf(top)) << y;
        // Stacking alone doesn't show what was painted, so the window's pixel is compared with the
        // box grabbed by itself. Subtracting the box's position turns window coordinates into its
        // own.
        EXPECT_EQ(window.pixel(point), box.pixel(point - photo.widget()->pos())) << y;
    }
}

} // namespace
