/*
 * Starts the program afresh for each case and drives its start window with simulated keys, then
 * compares which control holds the keyboard focus or which message boxes appeared. A test fetches
 * the menu with menuOf, waits until it is the active window, sends keys with pressKey and reads
 * the outcome through focusedName. The wait has to come before the keys, because Qt gives the
 * keyboard focus only to a widget in the active window. Expected focus sequences and key effects
 * stand in parameter tables, one row per run.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

Window &menuOf(Program &program)
{
    return program.window(QString::fromUtf8(Program::StartWindow));
}

// Matches by widget, since QApplication knows widgets and not controls. A control without a widget
// is passed over first; otherwise its null would equal the null that focusWidget() returns when
// nothing has the focus.
QString focusedName(Window &window)
{
    for (Control *control : window.controls())
        if (control->widget() && control->widget() == QApplication::focusWidget())
            return control->name();
    return QStringLiteral("(none)");
}

TEST(MenuFocus, FirstShowingFocusesTheExitButton)
{
    auto program = startProgram();
    Window &menu = menuOf(*program);
    ASSERT_TRUE(menu.isVisible());
    // Compared by address: it has to be the very object that control() returns. The check after
    // the wait then confirms that the real keyboard focus went there too.
    EXPECT_EQ(menu.firstFocusControl(), &menu.control(QStringLiteral("Command2")));
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &menu; }));
    EXPECT_EQ(focusedName(menu), QStringLiteral("Command2"));
}

struct TabCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *hidden; // a button hidden first, or none
    QStringList sequence;
};

class MenuTabOrderTest : public ::testing::TestWithParam<TabCase> {};

// Tab and Shift+Tab go through the visible buttons by TabIndex and wrap; the labels are skipped.
TEST_P(MenuTabOrderTest, FocusMovesThroughTheButtonsByTabIndex)
{
    const TabCase &row = GetParam();
    auto program = startProgram();
    Window &menu = menuOf(*program);
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &menu; }));
    if (row.hidden)
        menu.control(QString::fromUtf8(row.hidden)).setVisible(false);
    QStringList seen;
    for (qsizetype i = 0; i < row.sequence.size(); ++i) {
        pressKey(row.key, row.modifiers);
        seen << focusedName(menu);
    }
    EXPECT_EQ(seen, row.sequence);
}

QStringList names(std::initializer_list<int> numbers)
{
    QStringList list;
    for (int n : numbers)
        list << QStringLiteral("Command%1").arg(n);
    return list;
}

// Command2 has the focus at the start, so its number closes a round. Eleven Tab presses lead back
// to it and the twelfth shows the wrap to Command3; with Command4 hidden, ten presses make the
// round. Qt reports Shift+Tab as the key Backtab.
INSTANTIATE_TEST_SUITE_P(Keys, MenuTabOrderTest,
                         ::testing::Values(TabCase{"Tab", Qt::Key_Tab, Qt::NoModifier, nullptr,
                                                   names({3, 4, 5, 6, 1, 7, 8, 9, 10, 11, 2, 3})},
                                           TabCase{"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, nullptr,
                                                   names({11, 10, 9, 8, 7, 1, 6, 5, 4, 3, 2, 11})},
                                           TabCase{"TabSkipsAHiddenButton", Qt::Key_Tab, Qt::NoModifier,
                                                   "Command4", names({3, 5, 6, 1, 7, 8, 9, 10, 11, 2})}),
                         cases::ByName());

struct KeyCase {
    const char *name;
    const char *focus;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool asksToLeave;
};

class MenuKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Enter (on the keypad too), Return and Space press the focused button; Escape presses none.
TEST_P(MenuKeyTest, KeyOnTheFocusedButton)
{
    const KeyCase &row = GetParam();
    auto program = startProgram();
    Window &menu = menuOf(*program);
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &menu; }));
    menu.control(QString::fromUtf8(row.focus)).widget()->setFocus();
    ASSERT_EQ(focusedName(menu), QString::fromUtf8(row.focus));

    // The answers have to be in place before the key that may open the boxes. No turns the exit
    // question down, and Ok closes the box that follows it.
    MessageBoxAnswerer answerer({QMessageBox::No, QMessageBox::Ok});
    pressKey(row.key, row.modifiers);
    if (row.asksToLeave) {
        // Fatal on a wrong count, because the next line indexes the list.
        ASSERT_EQ(answerer.seen().size(), 2u);
        EXPECT_EQ(answerer.seen()[0].text, QStringLiteral("要離開?"));
    } else {
        EXPECT_TRUE(answerer.seen().empty());
    }
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(program->buildCount(QStringLiteral("EVO3")), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyTest,
    ::testing::Values(KeyCase{"KeypadEnterOnExitButton", "Command2", Qt::Key_Enter, Qt::KeypadModifier, true},
                      KeyCase{"ReturnOnExitButton", "Command2", Qt::Key_Return, Qt::NoModifier, true},
                      KeyCase{"SpaceOnExitButton", "Command2", Qt::Key_Space, Qt::NoModifier, true},
                      KeyCase{"EscapeOnExitButton", "Command2", Qt::Key_Escape, Qt::NoModifier, false},
                      KeyCase{"EscapeOnPageButton", "Command3", Qt::Key_Escape, Qt::NoModifier, false}),
    cases::ByName());

} // namespace
