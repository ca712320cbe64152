/*
 * Checks how the places and sizes of controls, held in twips, relate to the window's movable
 * origin, to pixels on the screen and to the client size. Each test builds its own window from one
 * shared description, changes the origin, a place or a size, and compares what the controls report
 * with the geometry of their Qt widgets. Expected screen places are the control's place minus the
 * origin, converted by one rounding helper.
 */
#include "controls.h"
#include "support.h"
#include "window.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cases::PrintTo;

// OriginTest needs a starting value of 1000 on the axis it moves. All three controls have it for
// Left, but HScroll1 has Top 2000, so a ScaleTop row for it would stop at the first assertion.
const ControlDescription coordinateControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 1000, .top = 1000, .width = 1200,
     .height = 450, .tabIndex = 1, .caption = "OK"},
    {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 1000, .top = 2000, .width = 2000,
     .height = 255, .tabIndex = 2},
    {.kind = ControlKind::Label, .name = "Label1", .left = 1000, .top = 1000, .width = 1500, .height = 300,
     .tabIndex = 0, .caption = "標籤"},
};

const WindowDescription coordinateWindow{.name = "Coordinates", .caption = "Coordinates", .clientWidth = 6000,
                                         .clientHeight = 4500, .controls = coordinateControls};

int pixels(Twips twips, const Window &window)
{
    return static_cast<int>(std::lround(twips / window.twipsPerPixel()));
}

struct OriginCase {
    const char *name;
    const char *control;
    bool horizontal; // ScaleLeft and Left, or ScaleTop and Top
};

class OriginTest : public ::testing::TestWithParam<OriginCase> {};

// Moving the origin moves nothing on the screen; Left and Top read larger by the same amount
// and Move places in the new coordinates.
TEST_P(OriginTest, MovingTheOriginMovesNothingAndMovePlacesInNewCoordinates)
{
    const OriginCase &row = GetParam();
    Window window(coordinateWindow);
    Control &control = window.control(QString::fromUtf8(row.control));
    // Both lambdas read the control when called, so the same expression serves before and after
    // the origin changes.
    auto reading = [&] { return row.horizontal ? control.left() : control.top(); };
    auto screen = [&] { return row.horizontal ? control.widget()->x() : control.widget()->y(); };
    ASSERT_EQ(reading(), 1000);
    ASSERT_EQ(screen(), pixels(1000, window));
    const QRect before = control.widget()->geometry();
    const Twips other = row.horizontal ? control.top() : control.left();

    if (row.horizontal)
        window.setScaleLeft(500);
    else
        window.setScaleTop(500);
    EXPECT_EQ(row.horizontal ? window.scaleLeft() : window.scaleTop(), 500);
    // The widget stays where it was while the origin grows by 500, so the reading has to grow too:
    // 1000 + 500 = 1500.
    EXPECT_EQ(reading(), 1500);
    EXPECT_EQ(control.widget()->geometry(), before);
    EXPECT_EQ(row.horizontal ? control.top() : control.left(), other) << "the other axis is unchanged";

    // The current reading is passed for the other axis, so that axis keeps its place and the move
    // acts along the tested one.
    if (row.horizontal)
        control.move(1000, control.top());
    else
        control.move(control.left(), 1000);
    EXPECT_EQ(reading(), 1000);
    // Left or Top 1000 with the origin at 500 is 500 twips from the client edge, which is pixel 33
    // at 15 twips per pixel.
    EXPECT_EQ(screen(), pixels(500, window)) << "500 twips before where it was";
}

INSTANTIATE_TEST_SUITE_P(Controls, OriginTest,
                         ::testing::Values(OriginCase{"ButtonScaleLeft", "Command1", true},
                                           OriginCase{"ButtonScaleTop", "Command1", false},
                                           OriginCase{"ScrollBarScaleLeft", "HScroll1", true},
                                           OriginCase{"LabelScaleTop", "Label1", false}),
                         cases::ByName());

TEST(WindowCoordinates, PlacesAndSizesReadBackExactlyWhatWasSet)
{
    Window window(coordinateWindow);
    window.setScaleLeft(-123.5);
    window.setScaleTop(77);
    for (Control *control : window.controls()) {
        // None of these is a multiple of 15. A control that kept pixels and converted them back
        // would read 1005 instead of 1007, so the exact twips must be stored beside the rounded
        // widget geometry.
        control->move(1007, 333, 1001, 251);
        EXPECT_EQ(control->left(), 1007) << control->name().toStdString();
        EXPECT_EQ(control->top(), 333) << control->name().toStdString();
        EXPECT_EQ(control->width(), 1001) << control->name().toStdString();
        EXPECT_EQ(control->height(), 251) << control->name().toStdString();
        // On the screen the control stands at (Left - ScaleLeft, Top - ScaleTop).
        EXPECT_EQ(control->widget()->pos(), QPoint(pixels(1007 + 123.5, window), pixels(333 - 77, window)));
    }
}

TEST(WindowCoordinates, NegativeSizeIsRefusedAndChangesNothing)
{
    Window window(coordinateWindow);
    Control &bar = window.control(QStringLiteral("HScroll1"));
    // The place (10, 20) is valid and the size is not. The whole call must be refused, so sizes
    // have to be checked before the place is stored; otherwise Left would read 10 below.
    EXPECT_THROW(bar.move(10, 20, -1), RuntimeError);
    EXPECT_THROW(bar.move(10, 20, 100, -1), RuntimeError);
    EXPECT_THROW(bar.setWidth(-15), RuntimeError);
    EXPECT_THROW(bar.setHeight(-15), RuntimeError);
    EXPECT_EQ(bar.left(), 1000);
    EXPECT_EQ(bar.top(), 2000);
    EXPECT_EQ(bar.width(), 2000);
    EXPECT_EQ(bar.height(), 255);
}

TEST(WindowCoordinates, ScaleSizeFollowsTheClientAreaAndResizingMovesNoControl)
{
    Window window(coordinateWindow);
    EXPECT_EQ(window.scaleWidth(), 6000);
    EXPECT_EQ(window.scaleHeight(), 4500);
    EXPECT_EQ(window.size(), QSize(pixels(6000, window), pixels(4500, window)));
    const QRect button = window.control(QStringLiteral("Command1")).widget()->geometry();

    // Moving the origin first shows that resizing leaves it alone: at the end Command1 still reads
    // 1000 + 700 = 1700.
    window.setScaleLeft(700);
    window.resizeClient(4005, 3333);
    EXPECT_EQ(window.scaleWidth(), 4005);
    // The scale size keeps the twips that were asked for. Derived from the 222 pixels of the
    // window it would be 3330.
    EXPECT_EQ(window.scaleHeight(), 3333);
    EXPECT_EQ(window.size(), QSize(pixels(4005, window), pixels(3333, window)));
    EXPECT_EQ(window.control(QStringLiteral("Command1")).widget()->geometry(), button);
    EXPECT_EQ(window.control(QStringLiteral("Command1")).left(), 1700);
}

} // namespace
