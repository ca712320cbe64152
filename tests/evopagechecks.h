#pragma once

#include "controls.h"
#include "program.h"
#include "runtimeerror.h"
#include "support.h"
#include "window.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Helpers shared by the tests of the EVO pages: opening a page as the user does, where its
// controls stand on the screen, its tab cycle and its scroll bars.

namespace evopages {

// Rows of the tables of cases print as their names.
#define PRINTS_AS_ITS_NAME(Row) \
    friend void PrintTo(const Row &row, std::ostream *out) { *out << row.name; }

// Names each instantiated row of a table after the row's own name.
inline constexpr auto rowName = [](const auto &info) { return std::string(info.param.name); };

struct Place {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

// Where a control stands on the screen: twips from the client area's top-left corner.
inline Place onScreen(const Control &control)
{
    const Window &window = control.window();
    return {control.left() - window.scaleLeft(), control.top() - window.scaleTop(), control.width(),
            control.height()};
}

inline void expectPlace(const Control &control, const Place &expected)
{
    const Place actual = onScreen(control);
    EXPECT_DOUBLE_EQ(actual.left, expected.left) << control.name().toStdString();
    EXPECT_DOUBLE_EQ(actual.top, expected.top) << control.name().toStdString();
    EXPECT_DOUBLE_EQ(actual.width, expected.width) << control.name().toStdString();
    EXPECT_DOUBLE_EQ(actual.height, expected.height) << control.name().toStdString();
}

// Presses buttons in turn, each on its window, and returns the window shown last.
struct Press {
    const char *window;
    const char *button;
};

inline Window &pressInTurn(Program &program, const std::vector<Press> &presses, const char *shown)
{
    for (const Press &press : presses)
        program.window(QString::fromUtf8(press.window))
            .control<CommandButton>(QString::fromUtf8(press.button))
            .click();
    Window &window = program.window(QString::fromUtf8(shown));
    // Exposed: the platform has delivered the first showing, as before any user action.
    EXPECT_TRUE(waitFor([&] {
        return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed();
    })) << shown;
    return window;
}

// A started program with one page opened from the menu by its page button.
class OpenedPage : public ::testing::Test {
protected:
    OpenedPage(const char *menuButton, const char *page) : m_menuButton(menuButton), m_page(page) {}

    void SetUp() override
    {
        program = startProgram();
        window = &pressInTurn(*program, {{Program::StartWindow, m_menuButton}}, m_page);
    }

    Window &page() const { return *window; }
    ScrollBar &bar(const char *name) const { return window->control<ScrollBar>(QString::fromUtf8(name)); }
    Control &control(const char *name) const { return window->control(QString::fromUtf8(name)); }

    FailOnRuntimeError failOnError;
    std::unique_ptr<Program> program;
    Window *window = nullptr;

private:
    const char *m_menuButton;
    const char *m_page;
};

inline QString focusedControl(const Window &window)
{
    QWidget *focus = QApplication::focusWidget();
    for (Control *control : window.controls()) {
        QWidget *widget = control->widget();
        if (widget && focus && (widget == focus || widget->isAncestorOf(focus)))
            return control->name();
    }
    return QStringLiteral("(none)");
}

inline void pressKey(int key)
{
    QWidget *target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (QWidget *still = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(still, &release);
    }
}

// The controls that take the focus from the first one on, pressing Tab until the focus
// comes back to where it started (or twice the number of controls, if it never does).
inline QStringList tabCycle(const Window &window)
{
    waitFor([&] { return focusedControl(window) != QStringLiteral("(none)"); });
    const QString first = focusedControl(window);
    QStringList cycle{first};
    for (int i = 0; i < 2 * window.count(); ++i) {
        pressKey(Qt::Key_Tab);
        const QString next = focusedControl(window);
        if (next == first)
            return cycle;
        cycle << next;
    }
    return cycle;
}

// Enter on the control that has the focus when the window first shows: the window hides
// and target shows.
inline void expectEnterOnFirstFocusShows(Program &program, Window &window, const char *focused, const char *target)
{
    ASSERT_TRUE(waitFor([&] { return focusedControl(window) == QString::fromUtf8(focused); }))
        << focusedControl(window).toStdString();
    pressKey(Qt::Key_Return);
    Window &shown = program.window(QString::fromUtf8(target));
    EXPECT_TRUE(waitFor([&] { return shown.isVisible(); }));
    EXPECT_FALSE(window.isVisible());
}

// The values a bar takes, one user action after the other, until it stands at its Max.
inline std::vector<int> valuesToEnd(ScrollBar &bar, QAbstractSlider::SliderAction action)
{
    std::vector<int> values;
    while (bar.value() < bar.max() && values.size() < 1000) {
        bar.qScrollBar()->triggerAction(action);
        values.push_back(bar.value());
    }
    return values;
}

// The scroll bars after a layout pass: which show, their ranges, and that the shown ones
// stand at the client area's right and bottom edges, 350 twips thick.
struct BarLayout {
    bool horizontal;
    bool vertical;
    int horizontalMax;
    int verticalMax;
};

inline void expectBarLayout(Window &page, const BarLayout &expected)
{
    auto &hBar = page.control<ScrollBar>(QStringLiteral("HScroll1"));
    auto &vBar = page.control<ScrollBar>(QStringLiteral("VScroll1"));
    auto &corner = page.control(QStringLiteral("Picture1"));
    EXPECT_EQ(hBar.visible(), expected.horizontal);
    EXPECT_EQ(vBar.visible(), expected.vertical);
    EXPECT_EQ(corner.visible(), expected.horizontal && expected.vertical);
    EXPECT_EQ(hBar.max(), expected.horizontalMax);
    EXPECT_EQ(vBar.max(), expected.verticalMax);
    const Twips width = page.scaleWidth();
    const Twips height = page.scaleHeight();
    const Twips both = expected.horizontal && expected.vertical ? 350 : 0;
    if (expected.horizontal)
        expectPlace(hBar, {0, height - 350, width - both, 350});
    if (expected.vertical)
        expectPlace(vBar, {width - 350, 0, 350, height - both});
    if (expected.horizontal && expected.vertical)
        expectPlace(corner, {width - 350, height - 350, 350, 350});
}

// Rows of the pages' tables: a control's place at the stored size, a client size with the
// bar layout it gives, and a content control panned to a bar's end, where it then spans
// across (horizontal bar) or down (vertical bar) the client area.
struct StoredPlace {
    const char *name;
    Place place;
    PRINTS_AS_ITS_NAME(StoredPlace)
};

struct SizeCase {
    const char *name;
    Twips width;
    Twips height;
    BarLayout bars;
    PRINTS_AS_ITS_NAME(SizeCase)
};

struct PanCase {
    const char *name;
    const char *bar;
    const char *control;
    Twips from;
    Twips to;
    PRINTS_AS_ITS_NAME(PanCase)
};

} // namespace evopages
