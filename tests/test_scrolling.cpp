/*
 * Drives the EVO3 page's two scroll bars and corner box and checks where everything stands after
 * resizes, clicks, drags and reopening. Each EVO3 test starts from the open page its fixture
 * provides, resizes it or acts on a Qt scroll bar, and compares places in two systems: a control's
 * own left and top, which content keeps through a pan, and its place on the screen, which the bars
 * keep. The last two tests build a one-label page in a Program of their own for cases EVO3 does
 * not offer. Sizes are twips, except widget geometry, which is pixels.
 */
#include "controls.h"
#include "program.h"
#include "scrollinglayout.h"
#include "support.h"
#include "test_scrolling_page.h"
#include "window.h"

#include <QAbstractSlider>
#include <QRectF>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// GoogleTest names each generated test with this, so row names must be unique within a table and
// hold only letters, digits and underscores.
constexpr auto rowName = [](const auto &info) { return std::string(info.param.name); };

// Where a control stands on the screen, twips from the client area's top-left corner.
QRectF screenPlace(const Window &page, const Control &control)
{
    // A pan moves the origin away from 0: with scaleTop at 755, a control whose top is 4440 stands
    // at 3685. Width and height do not depend on the origin.
    return {control.left() - page.scaleLeft(), control.top() - page.scaleTop(), control.width(),
            control.height()};
}

struct DesignPlace {
    const char *name;
    double left;
    double top;
};

// Picture1 and the two bars do not belong in this table, because their left and top change with
// the origin to keep them still on the screen.
constexpr std::array<DesignPlace, 8> evo3Content{{
    {"Picture5", 960, 3720},
    {"Picture4", 6120, 720},
    {"Picture3", 6600, 4560},
    {"Picture2", 0, 0},
    {"Command1", 8520, 8640},
    {"Label3", 960, 4440},
    {"Label2", 5160, 2160},
    {"Label1", 5400, 5400},
}};

class Evo3Scrolling : public Evo3Fixture {
protected:
    ScrollBar &horizontal() const { return page->control<ScrollBar>(QStringLiteral("HScroll1")); }
    ScrollBar &vertical() const { return page->control<ScrollBar>(QStringLiteral("VScroll1")); }
    Control &corner() const { return page->control(QStringLiteral("Picture1")); }
    QRectF onScreen(const Control &control) const { return screenPlace(*page, control); }
    QRectF onScreen(const char *name) const { return onScreen(page->control(QString::fromUtf8(name))); }

    // triggerAction moves the Qt bar by its own step and clamps to its range, so the page is
    // reached through the bar's value and not by a direct call.
    void click(ScrollBar &bar, QAbstractSlider::SliderAction action) { bar.qScrollBar()->triggerAction(action); }

    // After every pan the origin follows the bars and the content reads its design places.
    void expectPannedTo(int left, int top)
    {
        EXPECT_EQ(horizontal().value(), left);
        EXPECT_EQ(vertical().value(), top);
        EXPECT_EQ(page->scaleLeft(), left);
        EXPECT_EQ(page->scaleTop(), top);
        // These are the page's own coordinates, so a pan that moved the controls instead of the
        // origin would fail here.
        for (const DesignPlace &place : evo3Content) {
            const Control &control = page->control(QString::fromUtf8(place.name));
            EXPECT_EQ(control.left(), place.left) << place.name;
            EXPECT_EQ(control.top(), place.top) << place.name;
        }
    }
};

// A max of 0 means the content fits on that axis. Hidden bars have an expected place too, since a
// pass may leave them where an earlier one put them.
struct LayoutCase {
    const char *name;
    std::optional<QSizeF> before; // a size laid out first
    QSizeF client;
    int horizontalMax;
    int verticalMax;
    bool horizontalShown;
    bool verticalShown;
    bool cornerShown;
    QRectF horizontalPlace; // on the screen
    QRectF verticalPlace;
    QRectF cornerPlace;
};

// GoogleTest finds this through the argument's type and prints the name for a failing row; without
// it the row would appear as raw bytes.
void PrintTo(const LayoutCase &row, std::ostream *out) { *out << row.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class Evo3Layout : public Evo3Scrolling, public testing::WithParamInterface<LayoutCase> {};

// Where SaveLayout leaves the hidden bar and the corner box until a pass needs them.
const QRectF storedHorizontal{0, 3600, 2295, 350};
// The box keeps 495 by 495 until both bars show at once, when it becomes 350 by 350 to fill the
// gap where they meet.
const QRectF storedCorner{960, 2280, 495, 495};

TEST_P(Evo3Layout, PlacesSizesAndShowsTheBars)
{
    const LayoutCase &row = GetParam();
    // An earlier size lets the pass start from bars that have already been moved, which shows what
    // a later pass leaves alone.
    if (row.before)
        page->resizeClient(row.before->width(), row.before->height());
    // The page opens at 11970 by 9690, so the row with that size checks the layout made on
    // loading, without a resize.
    if (row.client != QSizeF(11970, 9690))
        page->resizeClient(row.client.width(), row.client.height());

    EXPECT_EQ(page->scaleWidth(), row.client.width());
    EXPECT_EQ(page->scaleHeight(), row.client.height());
    EXPECT_EQ(horizontal().max(), row.horizontalMax);
    EXPECT_EQ(vertical().max(), row.verticalMax);
    EXPECT_EQ(horizontal().visible(), row.horizontalShown);
    EXPECT_EQ(vertical().visible(), row.verticalShown);
    EXPECT_EQ(corner().visible(), row.cornerShown);
    // The widget's own state is compared apart from the control's property, so a flag that changes
    // without its widget following is noticed.
    EXPECT_EQ(horizontal().widget()->isVisible(), row.horizontalShown);
    EXPECT_EQ(vertical().widget()->isVisible(), row.verticalShown);
    EXPECT_EQ(corner().widget()->isVisible(), row.cornerShown);
    EXPECT_EQ(onScreen(horizontal()), row.horizontalPlace);
    EXPECT_EQ(onScreen(vertical()), row.verticalPlace);
    EXPECT_EQ(onScreen(corner()), row.cornerPlace);
    expectPannedTo(0, 0);
}

// Label2 ends at 5160 + 5895 = 11055 and Label3 at 4440 + 5655 = 10095. With 350 reserved for the
// other bar, the maxima are 11405 minus the width and 10445 minus the height, or 0 if negative:
// 10005 by 8010 gives 1400 and 2435. When both bars show, each ends 350 early, at 9655 and 7660.
// An unneeded horizontal bar or corner box keeps its old place. An unneeded vertical bar still
// moves when neither bar is needed, but stays put when only the horizontal one is.
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, Evo3Layout,
    testing::Values(
        LayoutCase{"StoredSize", {}, {11970, 9690}, 0, 755, false, true, false, storedHorizontal,
                   {11620, 0, 350, 9690}, storedCorner},
        LayoutCase{"ExactlyWideEnough", {}, {11405, 9690}, 0, 755, false, true, false, storedHorizontal,
                   {11055, 0, 350, 9690}, storedCorner},
        LayoutCase{"OneTwipTooNarrow", {}, {11404, 9690}, 1, 755, true, true, true, {0, 9340, 11054, 350},
                   {11054, 0, 350, 9340}, {11054, 9340, 350, 350}},
        LayoutCase{"ExactlyHighEnough", {}, {11970, 10445}, 0, 0, false, false, false, storedHorizontal,
                   {11620, 0, 350, 10445}, storedCorner},
        LayoutCase{"OneTwipTooLow", {}, {11970, 10444}, 0, 1, false, true, false, storedHorizontal,
                   {11620, 0, 350, 10444}, storedCorner},
        LayoutCase{"HorizontalBarOnly", {}, {10005, 12000}, 1400, 0, true, false, false, {0, 11650, 10005, 350},
                   {11620, 0, 350, 9690}, storedCorner},
        LayoutCase{"BothBars", {}, {10005, 8010}, 1400, 2435, true, true, true, {0, 7660, 9655, 350},
                   {9655, 0, 350, 7660}, {9655, 7660, 350, 350}},
        LayoutCase{"VeryWide", {}, {60000, 9690}, 0, 755, false, true, false, storedHorizontal,
                   {59650, 0, 350, 9690}, storedCorner},
        LayoutCase{"VeryTall", {}, {11970, 60000}, 0, 0, false, false, false, storedHorizontal,
                   {11620, 0, 350, 60000}, storedCorner},
        // Once the pass stopped here and left both bars in the middle of the window.
        LayoutCase{"VeryWideAfterBothBars", QSizeF(10005, 8010), {60000, 8010}, 0, 2435, false, true, false,
                   {0, 7660, 9655, 350}, {59650, 0, 350, 8010}, {9655, 7660, 350, 350}},
        LayoutCase{"VeryTallAfterBothBars", QSizeF(10005, 8010), {10005, 60000}, 1400, 0, true, false, false,
                   {0, 59650, 10005, 350}, {9655, 0, 350, 7660}, {9655, 7660, 350, 350}}),
    rowName);

TEST_F(Evo3Scrolling, AtTheBottomTheContentStandsHigherAndTheBarStays)
{
    const QRectF bar = onScreen(vertical());
    click(vertical(), QAbstractSlider::SliderToMaximum);

    expectPannedTo(0, 755);
    EXPECT_EQ(onScreen("Label3"), QRectF(960, 3685, 3495, 5655));
    // Label3 reaches lower than the other content, so at the end of the range its bottom edge
    // stops one bar's thickness above the client's: 3685 + 5655 = 9340 = 9690 - 350.
    EXPECT_EQ(onScreen("Label3").bottom(), page->scaleHeight() - 350);
    EXPECT_EQ(onScreen("Command1"), QRectF(8520, 7885, 2175, 735));
    EXPECT_EQ(onScreen(vertical()), bar);
    // The widgets follow: at 15 twips per pixel the label's top edge 3685 is pixel 246.
    ASSERT_EQ(page->twipsPerPixel(), 15);
    EXPECT_EQ(page->control(QStringLiteral("Label3")).widget()->y(), 246);
    // Pixels are rounded to the nearest: 7885 / 15 = 525.67 gives 526.
    EXPECT_EQ(page->control(QStringLiteral("Command1")).widget()->y(), 526);
    // Likewise 11620 / 15 = 774.67 gives 775 and 350 / 15 = 23.33 gives 23, while 9690 / 15 is
    // exactly 646.
    EXPECT_EQ(vertical().widget()->geometry(), QRect(775, 0, 23, 646));
    EXPECT_FALSE(horizontal().visible());
}

struct StepCase {
    const char *name;
    QAbstractSlider::SliderAction action;
    // The bar's value after each click in turn. The last entry must be the max, since the test
    // then clicks once more and expects no change.
    std::vector<int> values;
};

void PrintTo(const StepCase &row, std::ostream *out) { *out << row.name; }

class Evo3Steps : public Evo3Scrolling, public testing::WithParamInterface<StepCase> {};

TEST_P(Evo3Steps, EachClickPansByOneStepAndTheLastEndsAtMax)
{
    // The hidden bar and box are recorded as well: they too must follow the origin, or they would
    // drift across the screen by the panned distance.
    const QRectF bar = onScreen(vertical());
    const QRectF hidden = onScreen(horizontal());
    const QRectF box = onScreen(corner());
    for (int value : GetParam().values) {
        click(vertical(), GetParam().action);
        expectPannedTo(0, value);
        EXPECT_EQ(onScreen("Label3").top(), 4440 - value);
        EXPECT_EQ(onScreen(vertical()), bar);
        EXPECT_EQ(onScreen(horizontal()), hidden);
        EXPECT_EQ(onScreen(corner()), box);
        EXPECT_EQ(vertical().max(), 755);
    }
    click(vertical(), GetParam().action);
    expectPannedTo(0, 755);
}

// An arrow click moves 100 and a track click 200, and the last step is cut short at 755, because
// 700 + 100 and 600 + 200 both lie past it.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Evo3Steps,
    testing::Values(StepCase{"Arrow", QAbstractSlider::SliderSingleStepAdd, {100, 200, 300, 400, 500, 600, 700, 755}},
                    StepCase{"Track", QAbstractSlider::SliderPageStepAdd, {200, 400, 600, 755}}),
    rowName);

TEST_F(Evo3Scrolling, BothBarsPanTheirOwnAxisOnlyAndNeverMoveTheBars)
{
    page->resizeClient(10005, 8010);
    // Taken after the resize, which itself moves the bars and the box; from here on they must
    // stand still.
    const QRectF bars[] = {onScreen(horizontal()), onScreen(vertical()), onScreen(corner())};

    // The horizontal value goes from 0 to 200 and back to 100, while the vertical one goes to 100
    // and stays. Label2 then stands at 5160 - 100 = 5060 and 2160 - 100 = 2060.
    click(horizontal(), QAbstractSlider::SliderPageStepAdd);
    expectPannedTo(200, 0);
    click(vertical(), QAbstractSlider::SliderSingleStepAdd);
    expectPannedTo(200, 100);
    click(horizontal(), QAbstractSlider::SliderSingleStepSub);
    expectPannedTo(100, 100);
    EXPECT_EQ(onScreen("Label2"), QRectF(5060, 2060, 5895, 1815));

    EXPECT_EQ(onScreen(horizontal()), bars[0]);
    EXPECT_EQ(onScreen(vertical()), bars[1]);
    EXPECT_EQ(onScreen(corner()), bars[2]);
    EXPECT_EQ(horizontal().max(), 1400);
    EXPECT_EQ(vertical().max(), 2435);
    EXPECT_TRUE(corner().visible());
}

TEST_F(Evo3Scrolling, DraggingTheThumbPansAtEveryMove)
{
    QScrollBar *bar = vertical().qScrollBar();
    // With the slider down, setSliderPosition acts like a drag: Qt emits sliderMoved and, with
    // tracking on, changes the value at every move and not just on release.
    bar->setSliderDown(true);
    for (int position : {120, 390, 610}) {
        bar->setSliderPosition(position);
        EXPECT_EQ(page->scaleTop(), position);
        EXPECT_EQ(onScreen("Label3").top(), 4440 - position);
    }
    // Letting go must not move the page again, so the last dragged position stays.
    bar->setSliderDown(false);
    expectPannedTo(0, 610);
}

TEST_F(Evo3Scrolling, ALowerWindowKeepsThePanAndATallerOneEndsIt)
{
    click(vertical(), QAbstractSlider::SliderPageStepAdd);
    click(vertical(), QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(page->scaleTop(), 400);

    // The lower window raises the max from 755 to 10445 - 8010 = 2435, so 400 is still in range
    // and the pan survives.
    page->resizeClient(11970, 8010);
    EXPECT_EQ(vertical().max(), 2435);
    expectPannedTo(0, 400);
    EXPECT_EQ(onScreen("Label3").top(), 4040);
    EXPECT_EQ(onScreen(vertical()), QRectF(11620, 0, 350, 8010));

    // At this height the range is 0, so the value drops from 400 to 0 and the origin must follow;
    // otherwise the content would stay 400 twips too high with no bar to bring it back.
    page->resizeClient(11970, 10445);
    EXPECT_FALSE(vertical().visible());
    expectPannedTo(0, 0);
    EXPECT_EQ(onScreen("Label3").top(), 4440);
}

TEST_F(Evo3Scrolling, WideningWhileScrolledRightLowersTheValueInsideThePass)
{
    page->resizeClient(10005, 8010);
    click(horizontal(), QAbstractSlider::SliderToMaximum);
    expectPannedTo(1400, 0);

    // The range shrinks to 11405 - 11005 = 400 while the value is 1400, so the page pans during
    // its own layout. The bars and the box must still end at the new edges, 11005 - 350 = 10655
    // and 8010 - 350 = 7660, and not be shifted by the change of origin.
    page->resizeClient(11005, 8010);
    EXPECT_EQ(horizontal().max(), 400);
    expectPannedTo(400, 0);
    EXPECT_EQ(onScreen("Label2").left(), 5160 - 400);
    EXPECT_EQ(onScreen(horizontal()), QRectF(0, 7660, 10655, 350));
    EXPECT_EQ(onScreen(vertical()), QRectF(10655, 0, 350, 7660));
    EXPECT_EQ(onScreen(corner()), QRectF(10655, 7660, 350, 350));

    page->resizeClient(11405, 8010);
    EXPECT_FALSE(horizontal().visible());
    expectPannedTo(0, 0);
}

struct ThinCase {
    const char *name;
    QSizeF client;
    QRectF horizontalPlace; // what the stopped pass leaves
};

void PrintTo(const ThinCase &row, std::ostream *out) { *out << row.name; }

class Evo3ThinClientArea : public Evo3Scrolling, public testing::WithParamInterface<ThinCase> {};

TEST_P(Evo3ThinClientArea, EndsThePassAtTheFirstRefusedMoveAndLaysOutAgainAfter)
{
    const ThinCase &row = GetParam();
    // Panning first lets the test show that a stopped pass leaves the origin alone.
    click(vertical(), QAbstractSlider::SliderPageStepAdd);
    page->resizeClient(row.client.width(), row.client.height());

    EXPECT_EQ(onScreen(horizontal()), row.horizontalPlace);
    EXPECT_EQ(onScreen(vertical()), QRectF(11620, 0, 350, 9690));
    EXPECT_EQ(onScreen(corner()), storedCorner);
    // A width of 11000 would need a range of 405, yet the max stays 0: a pass stopped by a refused
    // move has changed neither ranges nor visibility.
    EXPECT_EQ(horizontal().max(), 0);
    EXPECT_EQ(vertical().max(), 755);
    EXPECT_FALSE(horizontal().visible());
    EXPECT_TRUE(vertical().visible());
    EXPECT_FALSE(corner().visible());
    expectPannedTo(0, 200);

    // A stopped pass must leave nothing behind that keeps the next one from running.
    page->resizeClient(11970, 9690);
    EXPECT_EQ(onScreen(vertical()), QRectF(11620, 0, 350, 9690));
    EXPECT_EQ(vertical().max(), 755);
    expectPannedTo(0, 200);
}

// A width of 300 would make the horizontal bar 300 - 350 = -50 wide, so it does not move at all.
// At 11000 by 300 its top becomes -50, which is accepted: a negative position is allowed, a
// negative size is not.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Evo3ThinClientArea,
    testing::Values(ThinCase{"NarrowerThanTheBar", {300, 9690}, storedHorizontal},
                    ThinCase{"NoClientArea", {0, 0}, storedHorizontal},
                    // The horizontal bar fits, then the vertical bar's height is negative.
                    ThinCase{"LowerThanTheBar", {11000, 300}, {0, -50, 10650, 350}}),
    rowName);

TEST_F(Evo3Scrolling, LeftScrolledItComesBackScrolledWithoutASecondLoad)
{
    click(vertical(), QAbstractSlider::SliderPageStepAdd);
    page->control<CommandButton>(QStringLiteral("Command1")).click();
    Window &menu = program->window(QStringLiteral("主題單"));
    ASSERT_TRUE(waitFor([&] { return menu.isVisible() && !page->isVisible(); }));

    menu.control<CommandButton>(QStringLiteral("Command3")).click();
    ASSERT_TRUE(waitFor([this] { return page->isVisible(); }));
    // A second build would start again at 0; the single build and the kept pan together show that
    // the same window came back.
    EXPECT_EQ(program->buildCount(QStringLiteral("EVO3")), 1);
    expectPannedTo(0, 200);
    click(vertical(), QAbstractSlider::SliderSingleStepAdd);
    expectPannedTo(0, 300);
    EXPECT_EQ(onScreen("Label3").top(), 4140);
}

// A small page of its own with the two bars, the corner box and one label; it must outlive
// the program that builds it.
struct LabelPage {
    // The bars and the box are 9000 twips each way against a client area of 600 by 900, so
    // measuring one by mistake would push the maxima into the thousands.
    LabelPage(const char *windowName, const char *labelName, Twips labelLeft)
        : controls{
              {.kind = ControlKind::PictureBox, .name = "Picture1", .width = 9000, .height = 9000, .tabIndex = 3},
              {.kind = ControlKind::HScrollBar, .name = "HScroll1", .width = 9000, .height = 9000, .tabIndex = 2},
              {.kind = ControlKind::VScrollBar, .name = "VScroll1", .width = 9000, .height = 9000, .tabIndex = 1},
              {.kind = ControlKind::Label, .name = labelName, .left = labelLeft, .top = 200, .width = 1000,
               .height = 1000, .tabIndex = 0, .caption = "x"}},
          window{.name = windowName, .caption = windowName, .clientWidth = 600, .clientHeight = 900,
                 .controls = controls}
    {
    }
    // Must stay declared before window: members are initialised in declaration order, and window's
    // initialiser uses controls.
    ControlDescription controls[4];
    WindowDescription window;
};

TEST(ScrollingPage, AControlNamedLikeABarInOtherLettersIsContent)
{
    const LabelPage description("Letters", "hscroll1", 100);
    Program program({{description.window, attachScrollingLayout}}, {});
    Window &page = program.window(QStringLiteral("Letters"));
    page.showWindow();
    auto &horizontal = page.control<ScrollBar>(QStringLiteral("HScroll1"));
    auto &vertical = page.control<ScrollBar>(QStringLiteral("VScroll1"));
    // The huge bars and corner box are not measured; only the label is.
    EXPECT_EQ(horizontal.max(), 100 + 1000 + 350 - 600);
    // The label ends at 1100 and 1200, so the maxima come to 850 across and 650 down.
    EXPECT_EQ(vertical.max(), 200 + 1000 + 350 - 900);

    // One arrow step of 100 brings the label to the left edge while its own left stays 100; if it
    // were treated as a bar, it would stand still on the screen.
    horizontal.qScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const Control &label = page.control(QStringLiteral("hscroll1"));
    EXPECT_EQ(label.left(), 100);
    EXPECT_EQ(screenPlace(page, label).left(), 0);
    page.hideWindow();
}

TEST(ScrollingPage, ADesignPlaceBeyondSixteenBitsFailsTheLoad)
{
    // 32767.5 rounds to 32768, one past the 16-bit range, so error 6 is raised while the page
    // loads and program.window does not return.
    const LabelPage description("Far", "Label1", 32767.5);
    Program program({{description.window, attachScrollingLayout}}, {});
    try {
        program.window(QStringLiteral("Far"));
        FAIL() << "the page loaded";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.number(), 6);
    }
}

} // namespace
