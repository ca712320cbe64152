/*
 * Checks how scroll bars keep Value, Max and their step sizes in range and when they raise Change
 * and Scroll. A fixture builds a window with a vertical and a horizontal bar, sets known limits
 * and records every event. The tests then act through the program's setters or through the
 * underlying Qt scroll bar, as a user would, and compare the recorded list with the expected one.
 * Comparing whole lists also catches events that are missing, doubled or out of order.
 */
#include "controls.h"
#include "support.h"
#include "window.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

using cases::PrintTo;

const ControlDescription barControls[] = {
    {.kind = ControlKind::VScrollBar, .name = "VScroll1", .left = 4000, .top = 0, .width = 255,
     .height = 3000, .tabIndex = 0},
    {.kind = ControlKind::HScrollBar, .name = "HScroll1", .left = 0, .top = 3000, .width = 4000,
     .height = 255, .tabIndex = 1},
};

const WindowDescription barWindow{.name = "Bars", .caption = "Bars", .clientWidth = 4500,
                                  .clientHeight = 3500, .controls = barControls};

// A window with two bars set up as a layout pass would; every Change and Scroll is recorded
// with what Value and Max read inside the handler.
struct BarFixture {
    // Keeps what the bar reads while the handler runs, which the test could not tell from the
    // state afterwards. The defaulted comparison lets whole event lists be compared; kind is a
    // pointer, so equal kinds rely on identical literals sharing one address.
    struct Event {
        const char *kind;
        int value;
        int max;
        bool operator==(const Event &) const = default;
    };

    explicit BarFixture(const char *name = "HScroll1")
        : window(barWindow), bar(window.control<ScrollBar>(QString::fromUtf8(name)))
    {
        // The limits are set before the handlers are installed, so this preparation leaves no
        // events behind. Later tests count on these numbers: Max 100, small step 7, large step 30.
        bar.setMax(100);
        bar.setSmallChange(7);
        bar.setLargeChange(30);
        bar.setChangeHandler([this] { events.push_back({"Change", bar.value(), bar.max()}); });
        bar.setScrollHandler([this] { events.push_back({"Scroll", bar.value(), bar.max()}); });
    }
    // Brings the bar to a starting value and then drops the Change this may have raised, so the
    // list holds just what the test itself causes.
    void moveTo(int value)
    {
        bar.qScrollBar()->setValue(value);
        events.clear();
    }

    // Has to stay declared before bar, since members are initialised in this order and bar refers
    // to a control inside the window.
    Window window;
    ScrollBar &bar;
    std::vector<Event> events;
};

void PrintTo(const BarFixture::Event &event, std::ostream *out)
{
    *out << event.kind << "(value " << event.value << ", max " << event.max << ")";
}

struct MaxCase {
    const char *name;
    int value;
    int newMax;
    std::vector<BarFixture::Event> events;
};

class BarMaxTest : public ::testing::TestWithParam<MaxCase> {};

// Lowering Max below Value moves Value to Max and raises Change before the setter returns.
TEST_P(BarMaxTest, SettingMaxRaisesChangeOnlyWhenValueMoves)
{
    const MaxCase &row = GetParam();
    BarFixture fixture;
    fixture.moveTo(row.value);
    fixture.bar.setMax(row.newMax);
    // Compared straight after the setter with no event loop run in between, so a Change that was
    // queued for later would fail. The recorded Max also shows that the new limit is already in
    // force inside the handler.
    EXPECT_EQ(fixture.events, row.events) << "with no events processed after the setter";
    EXPECT_EQ(fixture.bar.max(), row.newMax);
    EXPECT_EQ(fixture.bar.value(), std::min(row.value, row.newMax));
}

// Lowering Max from 100 to 50 with Value at 80 gives one Change that reads 50 and 50. With Max set
// to exactly 80, Value has no need to move and no event may come.
INSTANTIATE_TEST_SUITE_P(Values, BarMaxTest,
                         ::testing::Values(MaxCase{"BelowValue", 80, 50, {{"Change", 50, 50}}},
                                           MaxCase{"ToZero", 80, 0, {{"Change", 0, 0}}},
                                           MaxCase{"EqualToValue", 80, 80, {}},
                                           MaxCase{"AboveValue", 80, 200, {}},
                                           MaxCase{"BelowZeroValueUnchanged", 0, 10, {}}),
                         cases::ByName());

TEST(ScrollBar, OutOfRangeSettingsAreRefused)
{
    BarFixture fixture;
    EXPECT_THROW(fixture.bar.setMax(-1), RuntimeError);
    // 32768 is the first number beyond a signed 16-bit integer.
    EXPECT_THROW(fixture.bar.setMax(32768), RuntimeError);
    EXPECT_THROW(fixture.bar.setSmallChange(-1), RuntimeError);
    EXPECT_THROW(fixture.bar.setLargeChange(0), RuntimeError);
    // A refused setter must leave the old setting in place, so these are still the fixture's
    // numbers.
    EXPECT_EQ(fixture.bar.max(), 100);
    EXPECT_EQ(fixture.bar.smallChange(), 7);
    EXPECT_EQ(fixture.bar.largeChange(), 30);
}

// One user action on one bar. The action is a stored function, so a row can trigger a slider
// action or press a key while the test body stays the same.
struct StepCase {
    const char *name;
    const char *bar;
    int start;
    std::function<void(ScrollBar &)> act;
    int expected;
};

class BarStepTest : public ::testing::TestWithParam<StepCase> {};

// Arrows step SmallChange, the track LargeChange, keys move a focused bar; every change of
// Value raises one Change, and Value stays between 0 and Max.
TEST_P(BarStepTest, UserMovesValueAndChangeFollows)
{
    const StepCase &row = GetParam();
    BarFixture fixture(row.bar);
    fixture.moveTo(row.start);
    row.act(fixture.bar);
    EXPECT_EQ(fixture.bar.value(), row.expected);
    // At a limit the action has no effect, and then even a Change that repeats the same value
    // would be wrong.
    if (row.expected == row.start)
        EXPECT_TRUE(fixture.events.empty());
    else
        EXPECT_EQ(fixture.events, (std::vector<BarFixture::Event>{{"Change", row.expected, 100}}));
}

// Returns a function that asks Qt for the action which a click on an arrow or on the track stands
// for, so no pixel positions are needed.
auto action(QAbstractSlider::SliderAction action)
{
    return [action](ScrollBar &bar) { bar.qScrollBar()->triggerAction(action); };
}

auto key(int key)
{
    return [key](ScrollBar &bar) { pressKey(key, Qt::NoModifier, bar.qScrollBar()); };
}

// Steps are cut at the limits but still reported: 3 - 7 stops at 0 and 90 + 30 stops at 100, each
// with a Change. In the free cases 10 + 7 = 17, 10 + 30 = 40 and 50 - 30 = 20.
INSTANTIATE_TEST_SUITE_P(
    Steps, BarStepTest,
    ::testing::Values(
        StepCase{"ArrowAdds", "HScroll1", 10, action(QAbstractSlider::SliderSingleStepAdd), 17},
        StepCase{"ArrowSubtracts", "HScroll1", 10, action(QAbstractSlider::SliderSingleStepSub), 3},
        StepCase{"ArrowStopsAtZero", "HScroll1", 3, action(QAbstractSlider::SliderSingleStepSub), 0},
        StepCase{"ArrowAtZeroChangesNothing", "HScroll1", 0, action(QAbstractSlider::SliderSingleStepSub), 0},
        StepCase{"TrackAdds", "VScroll1", 10, action(QAbstractSlider::SliderPageStepAdd), 40},
        StepCase{"TrackStopsAtMax", "VScroll1", 90, action(QAbstractSlider::SliderPageStepAdd), 100},
        StepCase{"RightKey", "HScroll1", 10, key(Qt::Key_Right), 17},
        StepCase{"LeftKey", "HScroll1", 10, key(Qt::Key_Left), 3},
        StepCase{"DownKey", "VScroll1", 10, key(Qt::Key_Down), 17},
        StepCase{"UpKey", "VScroll1", 10, key(Qt::Key_Up), 3},
        StepCase{"PageDownKey", "VScroll1", 10, key(Qt::Key_PageDown), 40},
        StepCase{"PageUpKey", "HScroll1", 50, key(Qt::Key_PageUp), 20},
        StepCase{"HomeKey", "VScroll1", 50, key(Qt::Key_Home), 0},
        StepCase{"EndKey", "HScroll1", 50, key(Qt::Key_End), 100}),
    cases::ByName());

TEST(ScrollBar, DraggingTheThumbRaisesScrollWithTheThumbPositionThenChangeWhenLetGo)
{
    BarFixture fixture("VScroll1");
    QScrollBar *bar = fixture.bar.qScrollBar();
    // Marks the thumb as held, which makes the following position changes count as a drag.
    bar->setSliderDown(true);
    bar->setSliderPosition(25);
    bar->setSliderPosition(40);
    // While the thumb is held there must be no Change, yet Value as read in the Scroll handler
    // already follows the thumb.
    EXPECT_EQ(fixture.events, (std::vector<BarFixture::Event>{{"Scroll", 25, 100}, {"Scroll", 40, 100}}));
    // Cleared so that the next comparison holds just what letting go raises: a single Change at
    // the last position, 40.
    fixture.events.clear();
    bar->setSliderDown(false);
    EXPECT_EQ(fixture.events, (std::vector<BarFixture::Event>{{"Change", 40, 100}}));
    EXPECT_EQ(fixture.bar.value(), 40);
}

} // namespace
