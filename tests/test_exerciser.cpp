/*
 * Lets an Exerciser work a freshly started program and checks the outcome: no failure text and a
 * run that ended. The steps come from a fixed seed, from a written script, or from a seed and
 * length set in the environment. The fixed seeds must also bring up every window.
 */
#include "exerciser.h"

#include "controls.h"
#include "pages.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <gtest/gtest.h>

namespace {

std::string text(const QString &string)
{
    return string.toStdString();
}

// A run reaches every window of the program.
void expectEveryWindowShown(const ExerciserOutcome &outcome)
{
    // The list comes from the program itself, so a new window kind is covered at once. EXPECT lets
    // the loop go on and name each window that was missed.
    for (const WindowKind &kind : allWindowKinds()) {
        const QString name = QString::fromUtf8(kind.description.name);
        EXPECT_TRUE(outcome.shown.contains(name)) << "the run never showed " << text(name);
    }
}

struct SeededRun {
    const char *name;
    quint64 seed;
    qint64 steps;
};

const SeededRun seededRuns[] = {
    {"Seed1", 1, 4000}, {"Seed2", 2, 4000}, {"Seed3", 3, 4000}, {"Seed4", 4, 4000}, {"Seed5", 5, 4000},
};

void PrintTo(const SeededRun &run, std::ostream *out)
{
    *out << run.name;
}

class ExerciserSeeded : public ::testing::TestWithParam<SeededRun> {};

TEST_P(ExerciserSeeded, KeepsEveryInvariantAndEndsOnYes)
{
    auto program = startProgram();
    Exerciser exerciser(*program);
    const ExerciserOutcome outcome = exerciser.runRandom(GetParam().seed, GetParam().steps);
    // Checked first, since after a failure the other results would say little; the text is what
    // explains it.
    ASSERT_TRUE(outcome.failure.isEmpty()) << text(outcome.failure);
    EXPECT_TRUE(outcome.ended);
    // A run may take more steps than were asked for, but not fewer.
    EXPECT_GE(outcome.steps, GetParam().steps);
    expectEveryWindowShown(outcome);
}

INSTANTIATE_TEST_SUITE_P(Runs, ExerciserSeeded, ::testing::ValuesIn(seededRuns),
                         [](const auto &info) { return std::string(info.param.name); });

// Step sequences in the syntax that a failing run prints: the edge paths of the program, and each
// fault that the exerciser found, replayed.
struct ScriptedRun {
    const char *name;
    const char *script;
};

// Steps are separated by semicolons: an action, then mostly a window, a control and values. No
// script answers Yes, yet each run must end, so that end is left to runScript(). In the long drag
// script, 755 is the end of EVO3's vertical bar.
const ScriptedRun scriptedRuns[] = {
    {"ExitQuestionAnsweredNoThenKeptOpenByEscapeAndClose",
     "click 主題單 Command2; answer No; answer Ok; close 主題單; answer Escape; answer Close"},
    {"EnterOnTheMenuAsksToLeave",
     "key 主題單 Return; answer No; answer Escape; key 主題單 Space; answer Escape; answer Close; answer No; "
     "answer Close"},
    {"TabThenEnterOpensEvo3", "key 主題單 Tab; key 主題單 Return; key EVO3 Return"},
    {"Evo3DraggedThenShrunkToNothing", "click 主題單 Command3; drag EVO3 VScroll1 100 700 755; resize EVO3 0 0; resize "
                                       "EVO3 11970 9690; minimise EVO3; arrow EVO3 VScroll1 +1; click EVO3 Command1"},
    {"Evo7SheetAndBackByKeys",
     "click 主題單 Command5; key EVO7 Backtab; key EVO7 Return; key Form4 Return; key EVO7 Return"},
};

void PrintTo(const ScriptedRun &run, std::ostream *out)
{
    *out << run.name;
}

class ExerciserScripted : public ::testing::TestWithParam<ScriptedRun> {};

TEST_P(ExerciserScripted, KeepsEveryInvariantAndEndsOnYes)
{
    const auto script = parseScript(QString::fromUtf8(GetParam().script));
    // The script is dereferenced below, which is allowed only if parsing gave a value.
    ASSERT_TRUE(script.has_value());
    auto program = startProgram();
    Exerciser exerciser(*program);
    const ExerciserOutcome outcome = exerciser.runScript(*script);
    ASSERT_TRUE(outcome.failure.isEmpty()) << text(outcome.failure);
    EXPECT_TRUE(outcome.ended);
}

INSTANTIATE_TEST_SUITE_P(Regressions, ExerciserScripted, ::testing::ValuesIn(scriptedRuns),
                         [](const auto &info) { return std::string(info.param.name); });

// A long run with a chosen seed: DRAVELIN_SOAK_STEPS (and DRAVELIN_SOAK_SEED, 1 if unset).
TEST(ExerciserSoak, ChosenSeedAndSteps)
{
    // An unset variable or one that is not a number gives 0, and the test is then skipped.
    const qint64 steps = qEnvironmentVariableIntValue("DRAVELIN_SOAK_STEPS");
    if (steps <= 0)
        GTEST_SKIP() << "set DRAVELIN_SOAK_STEPS to run a soak";
    bool seeded = false;
    const quint64 seed = qEnvironmentVariable("DRAVELIN_SOAK_SEED").toULongLong(&seeded);
    auto program = startProgram();
    Exerciser exerciser(*program);
    // The flag decides, not the value, so a seed of 0 is used as given; an unset or unreadable
    // seed becomes 1.
    const ExerciserOutcome outcome = exerciser.runRandom(seeded ? seed : 1, steps);
    ASSERT_TRUE(outcome.failure.isEmpty()) << text(outcome.failure);
    EXPECT_TRUE(outcome.ended);
}

} // namespace
