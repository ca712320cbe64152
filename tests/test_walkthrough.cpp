#include "support.h"

#include "controls.h"
#include "evopagechecks.h"
#include "pages.h"
#include "program.h"
#include "window.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <map>

#include <gtest/gtest.h>

namespace {

// One press of a navigation button: on window, the button with its caption leads to target.
struct Step {
    const char *window;
    const char *button;
    const char *caption;
    const char *target;
};

// From the menu through each of its ten page buttons, over every specification sheet and back.
const Step walk[] = {
    {"主題單", "Command3", "EVO3", "EVO3"},
    {"EVO3", "Command1", "主題單", "主題單"},
    {"主題單", "Command4", "EVO4", "EVO4"},
    {"EVO4", "Command1", "回主題單", "主題單"},
    {"主題單", "Command5", "EVO7", "EVO7"},
    {"EVO7", "Command2", "下一頁", "Form4"},
    {"Form4", "Command1", "上一頁", "EVO7"},
    {"EVO7", "Command1", "回主題單", "主題單"},
    {"主題單", "Command6", "EVO歷史", "EVO歷史"},
    {"EVO歷史", "Command1", "回主題單", "主題單"},
    {"主題單", "Command1", "F355", "F355"},
    {"F355", "Command2", "下一頁", "Form5"},
    {"Form5", "Command1", "上一頁", "F355"},
    {"F355", "Command1", "回主題單", "主題單"},
    {"主題單", "Command7", "22B", "Form1"},
    {"Form1", "Command2", "下一頁", "Form6"},
    {"Form6", "Command1", "上一頁", "Form1"},
    {"Form1", "Command1", "主題單", "主題單"},
    {"主題單", "Command8", "MotoRex", "MotoRex"},
    {"MotoRex", "Command2", "下一頁", "Form7"},
    {"Form7", "Command1", "上一頁", "MotoRex"},
    {"MotoRex", "Command1", "回主題單", "主題單"},
    {"主題單", "Command9", "2005 Lexus LS 430 4.3 豪華型", "Form2"},
    {"Form2", "Command1", "主題單", "主題單"},
    {"主題單", "Command10", "2006 BMW 3 Series 335i Coupe", "Form3"},
    {"Form3", "Command1", "回主題單", "主題單"},
    {"主題單", "Command11", "製作人", "Form8"},
    {"Form8", "Command1", "主題單", "主題單"},
};

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = dynamic_cast<Window *>(widget); window && window->isVisible())
            names << window->kindName();
    return names;
}

// Twice round the whole program: each press shows only its target, and every window is
// built once however often it is opened.
TEST(Walkthrough, EveryNavigationButtonLeadsToItsTargetAndBack)
{
    const FailOnRuntimeError fatalErrors;
    const auto program = startProgram();
    for (int round = 1; round <= 2; ++round) {
        for (const Step &step : walk) {
            SCOPED_TRACE(std::string(step.window) + " " + step.button + " round " + std::to_string(round));
            const QString target = QString::fromUtf8(step.target);
            auto &button = program->window(QString::fromUtf8(step.window)).control<CommandButton>(
                QString::fromUtf8(step.button));
            EXPECT_EQ(button.caption(), QString::fromUtf8(step.caption));
            button.click();
            ASSERT_TRUE(waitFor([&] { return program->window(target).isVisible(); }));
            EXPECT_EQ(visibleWindows(), QStringList{target});
        }
    }
    for (const WindowKind &kind : allWindowKinds())
        EXPECT_EQ(program->buildCount(QString::fromUtf8(kind.description.name)), 1) << kind.description.name;
}

// What the window shows on the screen, once its backing store has been drawn at its size.
QImage onScreen(Window &window)
{
    const bool drawn = waitFor([&] {
        const QBackingStore *store = window.backingStore();
        return store && store->size() == window.size();
    });
    if (!drawn)
        return {};
    return window.screen()->grabWindow(window.winId()).toImage();
}

// A hidden window gives back its pixels and draws itself afresh when it comes back; a page
// then looks exactly as it was left (the menu's clock has moved on, so only its store is checked).
TEST(Walkthrough, HiddenWindowsHoldNoPixelsAndComeBackAsTheyWereLeft)
{
    const FailOnRuntimeError fatalErrors;
    const auto program = startProgram();
    std::map<QString, QImage> firstLook;
    for (int round = 1; round <= 2; ++round) {
        for (const Step &step : walk) {
            SCOPED_TRACE(std::string(step.window) + " " + step.button + " round " + std::to_string(round));
            Window &own = program->window(QString::fromUtf8(step.window));
            Window &target = program->window(QString::fromUtf8(step.target));
            own.control<CommandButton>(QString::fromUtf8(step.button)).click();
            ASSERT_TRUE(waitFor([&] { return target.isVisible(); }));
            // Empty, not invalid: xcb would read an invalid size as 65535 by 65535 pixels.
            EXPECT_EQ(own.backingStore()->size(), QSize(0, 0));
            const QImage shown = onScreen(target);
            ASSERT_FALSE(shown.isNull());
            if (target.kindName() == QString::fromUtf8(Program::StartWindow))
                continue;
            const auto [earlier, first] = firstLook.try_emplace(target.kindName(), shown);
            if (!first)
                EXPECT_EQ(shown, earlier->second);
        }
    }
}

} // namespace
