/*
 * Exercises page switching on a program of three small windows: a home window, a page that logs
 * its events, and a window whose Load fails. Button presses go through the fixture's own
 * navigation table. The page's handlers write to the shared eventLog, looking at the windows
 * through the global running pointer, while errors that escape a button handler are collected in
 * the fixture's errors list. The tests then compare visibility, build counts, log and errors.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QApplication>
#include <QCloseEvent>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

// A small program: a home window and a page, whose handlers log what they see of the two windows.
QStringList eventLog;
// Not owned. The fixture points it at its program and clears it again; visibility() dereferences
// it unchecked, so the logging handlers may run only while a fixture is alive.
Program *running = nullptr;

QString visibility(const char *name)
{
    // isBuilt() is asked first, so a window that does not exist yet is logged as unbuilt and is
    // not looked up.
    const QString kind = QString::fromUtf8(name);
    if (!running->isBuilt(kind))
        return QStringLiteral("%1 unbuilt").arg(kind);
    return QStringLiteral("%1 %2").arg(kind, running->window(kind).isVisible() ? QStringLiteral("shown")
                                                                               : QStringLiteral("hidden"));
}

void logEvent(const char *event)
{
    eventLog << QStringLiteral("%1: %2, %3")
                    .arg(QString::fromUtf8(event), visibility("主題單"), visibility("Page"));
}

const ControlDescription homeControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 120, .top = 120, .width = 1500,
     .height = 495, .tabIndex = 0, .caption = "Page"},
    {.kind = ControlKind::CommandButton, .name = "Command2", .left = 120, .top = 720, .width = 1500,
     .height = 495, .tabIndex = 1, .caption = "Nowhere"},
    {.kind = ControlKind::CommandButton, .name = "Command3", .left = 120, .top = 1320, .width = 1500,
     .height = 495, .tabIndex = 2, .caption = "Broken"},
};
const ControlDescription pageControls[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 120, .top = 120, .width = 1500,
     .height = 495, .tabIndex = 1, .caption = "回主題單"},
    {.kind = ControlKind::Label, .name = "Label1", .left = 120, .top = 720, .width = 3000, .height = 495,
     .tabIndex = 0, .caption = "頁"},
};
const WindowDescription homeDescription{.name = "主題單", .caption = "Home", .clientWidth = 4500,
                                        .clientHeight = 3000, .controls = homeControls};
const WindowDescription pageDescription{.name = "Page", .caption = "Page", .clientWidth = 6000,
                                        .clientHeight = 4000, .controls = pageControls};
// It has no controls at all, which is what makes the lookup in its Load handler fail.
const WindowDescription brokenDescription{.name = "Broken", .caption = "Broken", .clientWidth = 3000,
                                          .clientHeight = 2000};

void bindPage(Window &page, Program &)
{
    page.setLoadHandler([] { logEvent("Load"); });
    page.setResizeHandler([] { logEvent("Resize"); });
}

// The failure happens inside Load, after the switch has begun, unlike that of Command2, whose
// target cannot be found at all.
void bindBroken(Window &broken, Program &)
{
    broken.setLoadHandler([&broken] { broken.control(QStringLiteral("Label9")); });
}

// "Nowhere" matches no window given to the program. Constructing the program accepts such an
// entry, and the error appears when the button is pressed.
constexpr NavigationButton fixtureNavigation[] = {
    {"主題單", "Command1", "Page"},
    {"主題單", "Command2", "Nowhere"},
    {"主題單", "Command3", "Broken"},
    {"Page", "Command1", "主題單"},
};

class SwitchPageTest : public ::testing::Test {
protected:
    SwitchPageTest()
        : program({{homeDescription}, {pageDescription, bindPage}, {brokenDescription, bindBroken}},
                  fixtureNavigation)
    {
        // The log is global and would otherwise carry entries over from the previous test. The
        // running pointer is set before a window is shown, since handlers read it.
        eventLog.clear();
        running = &program;
        // Recording the error replaces the normal fatal ending, so press() returns and the test
        // can look at what was left behind.
        setFatalErrorHandler([this](const RuntimeError &error) { errors.push_back(error); });
        home().showWindow();
    }
    ~SwitchPageTest() override
    {
        // The handler captures this, so it must be removed before the fixture is destroyed.
        setFatalErrorHandler({});
        running = nullptr;
    }
    Window &home() { return program.window(QStringLiteral("主題單")); }
    Window &page() { return program.window(QStringLiteral("Page")); }
    void press(Window &window, const char *button)
    {
        window.control<CommandButton>(QString::fromUtf8(button)).click();
    }
    // Activation arrives asynchronously, so this waits for it instead of testing once.
    bool isActive(Window &window)
    {
        return waitFor([&] { return QApplication::activeWindow() == &window; });
    }

    Program program;
    std::vector<RuntimeError> errors;
};

TEST_F(SwitchPageTest, OwnWindowIsHiddenBeforeTheTargetIsBuiltAndLaidOut)
{
    EXPECT_FALSE(program.isBuilt(QStringLiteral("Page")));
    press(home(), "Command1");
    // The page reads as hidden and not as unbuilt, so it already counts as built while its own
    // Load runs. Resize follows Load, and both come before the page is shown.
    EXPECT_EQ(eventLog, (QStringList{QStringLiteral("Load: 主題單 hidden, Page hidden"),
                                     QStringLiteral("Resize: 主題單 hidden, Page hidden")}));
    EXPECT_TRUE(page().isVisible());
    EXPECT_FALSE(home().isVisible());
    EXPECT_TRUE(isActive(page()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SwitchPageTest, GoingBackAndForthBuildsAndLoadsEachWindowOnceAndKeepsThePage)
{
    press(home(), "Command1");
    // These two changes serve as markers: a page that was built or loaded afresh would come back
    // without them. The page is entered four times in total, yet the log must stay at two entries.
    page().setScaleLeft(300);
    page().control<Label>(QStringLiteral("Label1")).setCaption(QStringLiteral("改過"));
    for (int round = 0; round < 3; ++round) {
        press(page(), "Command1");
        EXPECT_TRUE(home().isVisible());
        EXPECT_FALSE(page().isVisible());
        EXPECT_TRUE(isActive(home()));
        press(home(), "Command1");
        EXPECT_TRUE(page().isVisible());
        EXPECT_FALSE(home().isVisible());
    }
    EXPECT_EQ(program.buildCount(QStringLiteral("Page")), 1);
    EXPECT_EQ(program.buildCount(QStringLiteral("主題單")), 1);
    EXPECT_EQ(eventLog.size(), 2) << "one Load and one first Resize: "
                                  << eventLog.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(page().scaleLeft(), 300);
    EXPECT_EQ(page().control<Label>(QStringLiteral("Label1")).caption(), QStringLiteral("改過"));
    EXPECT_TRUE(errors.empty());
}

struct CloseCase {
    const char *name;
    bool byEvent; // a close event as from the title bar, or QWidget::close()
};

class SwitchPageCloseTest : public SwitchPageTest, public ::testing::WithParamInterface<CloseCase> {};

// Closing a page by its title bar hides it and shows the home window, as its back button would.
TEST_P(SwitchPageCloseTest, ClosingAPageGoesBackHome)
{
    press(home(), "Command1");
    ASSERT_TRUE(page().isVisible());
    if (GetParam().byEvent) {
        // A QCloseEvent starts out accepted. Finding it ignored afterwards shows that the window
        // refused the close and did the hiding itself as part of the switch.
        QCloseEvent close;
        QApplication::sendEvent(&page(), &close);
        EXPECT_FALSE(close.isAccepted());
    } else {
        page().close();
    }
    EXPECT_FALSE(page().isVisible());
    EXPECT_TRUE(home().isVisible());
    EXPECT_TRUE(isActive(home()));
    EXPECT_EQ(program.buildCount(QStringLiteral("Page")), 1);
    // The page comes back as it was, without being built again.
    press(home(), "Command1");
    EXPECT_TRUE(page().isVisible());
    EXPECT_EQ(program.buildCount(QStringLiteral("Page")), 1);
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchPageCloseTest,
                         ::testing::Values(CloseCase{"CloseEvent", true}, CloseCase{"CloseCall", false}),
                         cases::ByName());

// The error field is the RuntimeError number expected after pressing button on the home window.
struct FailureCase {
    const char *name;
    const char *button;
    int error;
};

class SwitchPageFailureTest : public SwitchPageTest, public ::testing::WithParamInterface<FailureCase> {};

// An error in the page switch or in the target's Load is not caught: it reaches the fatal-error handler.
TEST_P(SwitchPageFailureTest, ErrorReachesTheFatalErrorHandler)
{
    const FailureCase &row = GetParam();
    press(home(), row.button);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].number(), row.error) << errors[0].text().toStdString();
    // Hiding comes before the target is looked up, and a failure does not undo it. With Command2,
    // home is hidden, then "Nowhere" raises 424 and no window takes its place.
    EXPECT_FALSE(home().isVisible()) << "the own window was hidden first";
}

INSTANTIATE_TEST_SUITE_P(Targets, SwitchPageFailureTest,
                         ::testing::Values(FailureCase{"UnknownWindow", "Command2", 424},
                                           FailureCase{"ErrorInLoad", "Command3", 730}),
                         cases::ByName());

TEST_F(SwitchPageTest, UnknownWindowNameRaisesARuntimeErrorNamingIt)
{
    // Called directly and not from a button handler, so the exception reaches this catch and not
    // the fatal-error handler.
    try {
        program.window(QStringLiteral("Nowhere"));
        FAIL() << "no error raised";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.number(), 424);
        EXPECT_TRUE(error.text().contains(QStringLiteral("Nowhere"))) << error.text().toStdString();
    }
    EXPECT_FALSE(program.isBuilt(QStringLiteral("Nowhere")));
}

} // namespace
