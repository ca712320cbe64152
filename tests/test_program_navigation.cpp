#include "controls.h"
#include "mainmenu.h"
#include "navigation.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <set>

namespace {

using cases::PrintTo;

// Stand-in pages with the two buttons that navigation buttons use, beside the real menu and
// the real navigation table.
const ControlDescription pageButtons[] = {
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 120, .top = 120, .width = 1500,
     .height = 495, .tabIndex = 0, .caption = "回主題單"},
    {.kind = ControlKind::CommandButton, .name = "Command2", .left = 1800, .top = 120, .width = 1500,
     .height = 495, .tabIndex = 1, .caption = "下一頁"},
};

// Together with the menu these cover the windows named in the parameter rows below. A row naming a
// window missing here would fail at the lookup, before its button could be pressed.
constexpr const char *pageNames[] = {"EVO3",  "EVO4",  "EVO7",    "Form4", "EVO歷史", "F355",  "Form5",
                                     "Form1", "Form6", "MotoRex", "Form7", "Form2",   "Form3", "Form8"};

std::vector<WindowKind> standInKinds()
{
    // The lambda runs on the first call, and later calls in the same process reuse its result. The
    // descriptions stay alive until the process ends, so they outlast each Program made from them.
    static const std::vector<WindowDescription> pages = [] {
        std::vector<WindowDescription> descriptions;
        for (const char *name : pageNames)
            descriptions.push_back({.name = name, .caption = name, .clientWidth = 4500, .clientHeight = 3000,
                                    .controls = pageButtons});
        return descriptions;
    }();
    // The pages get a description and nothing else, no binding function, so what their buttons do
    // comes from the navigation table alone.
    std::vector<WindowKind> kinds{mainMenuKind()};
    for (const WindowDescription &page : pages)
        kinds.push_back({page});
    return kinds;
}

// One expected jump: pressing button on window must lead to target. The name is a plain ASCII
// label, because window names may hold Chinese characters.
struct NavigationCase {
    const char *name;
    const char *window;
    const char *button;
    const char *target;
};

class NavigationTest : public ::testing::TestWithParam<NavigationCase> {};

// Every navigation button hides its window and shows its target, on every press, building
// the target once.
TEST_P(NavigationTest, ButtonShowsItsTarget)
{
    const NavigationCase &row = GetParam();
    Program program(standInKinds(), navigationButtons());
    program.setEndHandler([] {});
    {
        // The welcome box opens during start(), so the answerer has to exist before that call. It
        // is gone again before the first button is pressed.
        MessageBoxAnswerer welcome({QMessageBox::Ok});
        program.start();
    }
    Window &menu = program.window(QString::fromUtf8(Program::StartWindow));
    const QString own = QString::fromUtf8(row.window);
    const QString target = QString::fromUtf8(row.target);
    // The second press finds the target already built, so a build count still at 1 shows that the
    // window was reused. For Evo7Next, press 0 goes menu, EVO7, Form4, menu, and press 1 takes the
    // same path again. Both rounds must begin with the menu showing, hence the switch back at the
    // end.
    for (int press = 0; press < 2; ++press) {
        if (&program.window(own) != &menu)
            program.switchPage(menu, own);
        Window &from = program.window(own);
        ASSERT_TRUE(from.isVisible());
        from.control<CommandButton>(QString::fromUtf8(row.button)).click();
        Window &to = program.window(target);
        EXPECT_TRUE(to.isVisible()) << "press " << press;
        EXPECT_FALSE(from.isVisible()) << "press " << press;
        EXPECT_EQ(program.buildCount(target), 1);
        // Back to the menu for the next press.
        if (&to != &menu)
            program.switchPage(to, QString::fromUtf8(Program::StartWindow));
    }
}

// The 28 rows are written out by hand instead of being read from navigationButtons(), so a wrong
// target in the table shows up as a failure. A new button needs a row here and a new count in the
// test below.
INSTANTIATE_TEST_SUITE_P(Buttons, NavigationTest,
                         ::testing::Values(NavigationCase{"MenuEvo3", "主題單", "Command3", "EVO3"},
                                           NavigationCase{"MenuEvo4", "主題單", "Command4", "EVO4"},
                                           NavigationCase{"MenuEvo7", "主題單", "Command5", "EVO7"},
                                           NavigationCase{"MenuEvoHistory", "主題單", "Command6", "EVO歷史"},
                                           NavigationCase{"MenuF355", "主題單", "Command1", "F355"},
                                           NavigationCase{"Menu22B", "主題單", "Command7", "Form1"},
                                           NavigationCase{"MenuMotoRex", "主題單", "Command8", "MotoRex"},
                                           NavigationCase{"MenuLexus", "主題單", "Command9", "Form2"},
                                           NavigationCase{"MenuBmw", "主題單", "Command10", "Form3"},
                                           NavigationCase{"MenuCredits", "主題單", "Command11", "Form8"},
                                           NavigationCase{"Evo3Back", "EVO3", "Command1", "主題單"},
                                           NavigationCase{"Evo4Back", "EVO4", "Command1", "主題單"},
                                           NavigationCase{"Evo7Back", "EVO7", "Command1", "主題單"},
                                           NavigationCase{"Evo7Next", "EVO7", "Command2", "Form4"},
                                           NavigationCase{"EvoHistoryBack", "EVO歷史", "Command1", "主題單"},
                                           NavigationCase{"F355Back", "F355", "Command1", "主題單"},
                                           NavigationCase{"F355Next", "F355", "Command2", "Form5"},
                                           NavigationCase{"Form1Back", "Form1", "Command1", "主題單"},
                                           NavigationCase{"Form1Next", "Form1", "Command2", "Form6"},
                                           NavigationCase{"MotoRexBack", "MotoRex", "Command1", "主題單"},
                                           NavigationCase{"MotoRexNext", "MotoRex", "Command2", "Form7"},
                                           NavigationCase{"Form2Back", "Form2", "Command1", "主題單"},
                                           NavigationCase{"Form3Back", "Form3", "Command1", "主題單"},
                                           NavigationCase{"Form4Previous", "Form4", "Command1", "EVO7"},
                                           NavigationCase{"Form5Previous", "Form5", "Command1", "F355"},
                                           NavigationCase{"Form6Previous", "Form6", "Command1", "Form1"},
                                           NavigationCase{"Form7Previous", "Form7", "Command1", "MotoRex"},
                                           NavigationCase{"Form8Back", "Form8", "Command1", "主題單"}),
                         cases::ByName());

TEST(Navigation, TableHoldsTwentyEightDistinctButtons)
{
    // Button names repeat from window to window, so the pair of both names is the key. If one of
    // 28 entries repeated another's pair, the set would hold 27 and the first check would fail,
    // though the count of 28 still held.
    std::set<std::pair<QString, QString>> buttons;
    for (const NavigationButton &entry : navigationButtons())
        buttons.emplace(QString::fromUtf8(entry.window), QString::fromUtf8(entry.button));
    EXPECT_EQ(buttons.size(), navigationButtons().size()) << "a button wired twice";
    EXPECT_EQ(navigationButtons().size(), 28u);
}

} // namespace
