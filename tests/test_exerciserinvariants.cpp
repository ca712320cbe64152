/*
 * Checks the invariant checker and the exerciser by breaking the state of a running program on
 * purpose. The parameterised test first requires an empty report from a healthy program, then
 * applies one breakage and looks for its wording in the new report. The other tests let the
 * exerciser run from a seed or a script and compare the trail, step count and failure text of its
 * outcome. Tests start their own program, because breakages change windows, controls and handlers
 * in place. The expected strings are pieces of the messages, so rewording a message means changing
 * them here too.
 */
#include "exerciser.h"

#include "controls.h"
#include "program.h"
#include "runtimeerror.h"
#include "support.h"
#include "window.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

Window &menuOf(Program &program)
{
    return program.window(QString::fromUtf8(Program::StartWindow));
}

// Goes through the menu's button rather than showing the window directly, so the breakages start
// from a state that a user can reach.
Window &openEvo3(Program &program)
{
    menuOf(program).control<CommandButton>(QStringLiteral("Command3")).click();
    return program.window(QStringLiteral("EVO3"));
}

// A state that no sequence of user events may reach, and the words the checker must use for it.
struct Breakage {
    const char *name;
    std::function<void(Program &)> breakState;
    // Matched as a substring, so it may leave out the numbers and names around it.
    const char *reported;
};

const Breakage breakages[] = {
    {"SecondWindowShown",
     [](Program &p) {
         openEvo3(p);
         // The click has taken the menu off the screen, so showing it again leaves two windows up
         // at once.
         menuOf(p).show();
     },
     "2 windows of the program are shown"},
    {"NoWindowShown", [](Program &p) { menuOf(p).hide(); }, "0 windows of the program are shown"},
    {"ContentOffItsDesignPosition", [](Program &p) { openEvo3(p).control(QStringLiteral("Label3")).move(960, 4500); },
     "not its design position"},
    {"OriginApartFromTheBar", [](Program &p) { openEvo3(p).setScaleTop(100); }, "while the bars read"},
    {"MaxApartFromTheOverflow",
     [](Program &p) { openEvo3(p).control<ScrollBar>(QStringLiteral("VScroll1")).setMax(700); }, "not the overflow"},
    {"BarShownWithoutOverflow", [](Program &p) { openEvo3(p).control(QStringLiteral("HScroll1")).setVisible(true); },
     "shows HScroll1"},
    {"BarOffTheClientEdge",
     [](Program &p) {
         // The shift is small on purpose: a bar slightly off the client edge must be reported as
         // well as one far away.
         Control &bar = openEvo3(p).control(QStringLiteral("VScroll1"));
         bar.move(bar.left() - 15, bar.top());
     },
     "VScroll1 stands at"},
    {"ContentAboveTheBars", [](Program &p) { openEvo3(p).control(QStringLiteral("Command1")).zOrderTop(); },
     "not frontmost"},
    {"MenuButtonMoved", [](Program &p) { menuOf(p).control(QStringLiteral("Command3")).move(0, 0); }, "Command3 moved"},
    {"MenuButtonResized", [](Program &p) { menuOf(p).control(QStringLiteral("Command3")).setWidth(15); },
     "changed its size"},
    {"ClockLineWithoutItsPrefix",
     [](Program &p) { menuOf(p).control<Label>(QStringLiteral("Label6")).setCaption(QStringLiteral("12:00:00")); },
     "the clock line reads"},
    {"ClockLineWithAnOldDate",
     [](Program &p) {
         // The prefix and layout are right here and only the date is stale, so this case passes
         // only if the checker reads the date too.
         menuOf(p)
             .control<Label>(QStringLiteral("Label6"))
             .setCaption(QStringLiteral("》　現在時間 . . . 1/1/01 10:00:00 AM　《"));
     },
     "the clock line reads"},
};

void PrintTo(const Breakage &breakage, std::ostream *out)
{
    *out << breakage.name;
}

class InvariantBreakage : public ::testing::TestWithParam<Breakage> {};

TEST_P(InvariantBreakage, IsReported)
{
    auto program = startProgram();
    InvariantChecker checker(*program);
    // The clock line in the form the program gives it passes.
    menuOf(*program).control<Timer>(QStringLiteral("Timer1")).tick();
    // Without this baseline, a complaint that was there from the start could be mistaken for the
    // effect of the breakage.
    ASSERT_EQ(checker.check().toStdString(), "");
    GetParam().breakState(*program);
    EXPECT_TRUE(checker.check().contains(QString::fromUtf8(GetParam().reported))) << checker.check().toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, InvariantBreakage, ::testing::ValuesIn(breakages),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExerciserReplay, SameSeedTakesTheSameSteps)
{
    std::vector<ExerciserOutcome> outcomes;
    // Seed 11 runs twice and 12 once, each on a fresh program, so that the runs share a starting
    // state and differ in nothing but the seed.
    for (quint64 seed : {11, 11, 12}) {
        auto program = startProgram();
        Exerciser exerciser(*program);
        outcomes.push_back(exerciser.runRandom(seed, 300));
        ASSERT_TRUE(outcomes.back().failure.isEmpty()) << outcomes.back().failure.toStdString();
    }
    EXPECT_EQ(outcomes[0].trail, outcomes[1].trail);
    EXPECT_EQ(outcomes[0].steps, outcomes[1].steps);
    // Guards against a run that ignores its seed, which would satisfy the two equalities above.
    EXPECT_NE(outcomes[0].trail, outcomes[2].trail);
}

TEST(ExerciserReport, BrokenStateNamesSeedAndStep)
{
    auto program = startProgram();
    // The button is moved before the exerciser exists, so the failure has to surface at step 1 of
    // the 50 allowed.
    menuOf(*program).control(QStringLiteral("Command3")).move(0, 0);
    Exerciser exerciser(*program);
    const ExerciserOutcome outcome = exerciser.runRandom(7, 50);
    EXPECT_TRUE(outcome.failure.startsWith(QStringLiteral("seed 7, step 1: "))) << outcome.failure.toStdString();
    EXPECT_FALSE(outcome.ended);
}

TEST(ExerciserReport, RunTimeErrorInAHandlerFailsTheStep)
{
    auto program = startProgram();
    // Replaces the button's own handler. The exception must come back as failure text in the
    // outcome instead of escaping from runScript.
    menuOf(*program).control<CommandButton>(QStringLiteral("Command11")).setClickHandler([] {
        throw RuntimeError::overflow();
    });
    Exerciser exerciser(*program);
    const ExerciserOutcome outcome =
        exerciser.runScript(*parseScript(QStringLiteral("key 主題單 Tab; click 主題單 Command11")));
    // The Tab key is step 1 and passes; the click is step 2 and throws, so the trail has to hold
    // both.
    EXPECT_TRUE(outcome.failure.startsWith(QStringLiteral("script step 2: run-time error 6")))
        << outcome.failure.toStdString();
    EXPECT_TRUE(outcome.failure.contains(QStringLiteral("the last steps: key 主題單 Tab; click 主題單 Command11")));
}

TEST(ExerciserReport, ThumbThatDoesNotPanWhileHeldIsReported)
{
    auto program = startProgram();
    // With an empty handler the bar's value changes but the window's origin stays at 0,0.
    openEvo3(*program).control<ScrollBar>(QStringLiteral("VScroll1")).setScrollHandler([] {});
    Exerciser exerciser(*program);
    const ExerciserOutcome outcome = exerciser.runScript(*parseScript(QStringLiteral("drag EVO3 VScroll1 300 500")));
    // The report reads 300 and not 500: the state is checked at the first drag position, while the
    // thumb is still held, and the run stops there.
    EXPECT_TRUE(
        outcome.failure.startsWith(QStringLiteral("script step 1: EVO3's origin is 0,0 while the bars read 0,300")))
        << outcome.failure.toStdString();
}

} // namespace
