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
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A place and size in twips, measured from the client area's top-left corner.
struct TwipsRect {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

// What one layout pass of a scrolling page should leave at a given client size.
struct LayoutCase {
    const char *name;
    Twips clientWidth;
    Twips clientHeight;
    bool hVisible;
    int hMax;
    std::optional<TwipsRect> hPlace; // checked only where given
    bool vVisible;
    int vMax;
    std::optional<TwipsRect> vPlace;
    bool cornerVisible;
};

// One user action on a bar of a scrolling page at its stored size, and where a content
// control then shows.
struct PanCase {
    const char *name;
    const char *bar;
    QAbstractSlider::SliderAction action;
    int value;
    const char *control;
    Twips screenLeft;
    Twips screenTop;
};

// Tabs pressed on a freshly shown window, the control that then has the focus, and the
// window that Enter leads to.
struct KeyCase {
    const char *name;
    const char *window;
    const char *firstFocus;
    int tabs;
    const char *focused;
    const char *shown;
};

// Test output names a row by its name, not by its bytes.
inline void PrintTo(const LayoutCase &row, std::ostream *out) { *out << row.name; }
inline void PrintTo(const PanCase &row, std::ostream *out) { *out << row.name; }
inline void PrintTo(const KeyCase &row, std::ostream *out) { *out << row.name; }

template <class Case> std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

inline constexpr Twips BarThickness = 350;

// The real program, started with its menu shown, and the user's ways through it.
class CarPageSession {
public:
    CarPageSession() : m_program(startProgram()) {}

    Program &program() { return *m_program; }

    // Presses a button as the user would and returns the window that must then be shown.
    Window &press(const char *window, const char *button, const char *shown)
    {
        m_program->window(QString::fromUtf8(window)).control<CommandButton>(QString::fromUtf8(button)).click();
        Window &target = m_program->window(QString::fromUtf8(shown));
        EXPECT_TRUE(target.isVisible()) << shown << " after " << window << "." << button;
        return target;
    }

    // Where a control shows on the screen, in twips, as its widget stands.
    static TwipsRect onScreen(const Control &control)
    {
        const double tpp = control.window().twipsPerPixel();
        const QRect r = control.widget()->geometry();
        return {r.x() * tpp, r.y() * tpp, r.width() * tpp, r.height() * tpp};
    }

    // Checks a control's place both as the window reports it and as its widget shows it.
    static void expectPlace(const Control &control, const TwipsRect &expected)
    {
        SCOPED_TRACE(control.name().toStdString());
        const Window &window = control.window();
        EXPECT_DOUBLE_EQ(control.left() - window.scaleLeft(), expected.left);
        EXPECT_DOUBLE_EQ(control.top() - window.scaleTop(), expected.top);
        EXPECT_DOUBLE_EQ(control.width(), expected.width);
        EXPECT_DOUBLE_EQ(control.height(), expected.height);
        const TwipsRect shown = onScreen(control);
        const double pixel = window.twipsPerPixel();
        EXPECT_NEAR(shown.left, expected.left, pixel);
        EXPECT_NEAR(shown.top, expected.top, pixel);
        EXPECT_NEAR(shown.left + shown.width, expected.left + expected.width, pixel);
        EXPECT_NEAR(shown.top + shown.height, expected.top + expected.height, pixel);
    }

    static void sendKey(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    static bool waitForFocus(const Control &control)
    {
        return waitFor([&] { return QApplication::focusWidget() == control.widget(); });
    }

    void expectLayout(Window &page, const LayoutCase &layout)
    {
        page.resizeClient(layout.clientWidth, layout.clientHeight);
        auto &h = page.control<ScrollBar>(QStringLiteral("HScroll1"));
        auto &v = page.control<ScrollBar>(QStringLiteral("VScroll1"));
        auto &corner = page.control(QStringLiteral("Picture1"));
        EXPECT_EQ(h.visible(), layout.hVisible);
        EXPECT_EQ(h.widget()->isVisible(), layout.hVisible);
        EXPECT_EQ(v.visible(), layout.vVisible);
        EXPECT_EQ(v.widget()->isVisible(), layout.vVisible);
        EXPECT_EQ(corner.visible(), layout.cornerVisible);
        EXPECT_EQ(corner.widget()->isVisible(), layout.cornerVisible);
        EXPECT_EQ(h.max(), layout.hMax);
        EXPECT_EQ(v.max(), layout.vMax);
        if (layout.hPlace)
            expectPlace(h, *layout.hPlace);
        if (layout.vPlace)
            expectPlace(v, *layout.vPlace);
        if (layout.cornerVisible)
            expectPlace(corner, {layout.clientWidth - BarThickness, layout.clientHeight - BarThickness,
                                 BarThickness, BarThickness});
    }

    void expectPan(Window &page, const PanCase &pan)
    {
        auto &bar = page.control<ScrollBar>(QString::fromUtf8(pan.bar));
        auto &other = page.control<ScrollBar>(pan.bar[0] == 'H' ? QStringLiteral("VScroll1") : QStringLiteral("HScroll1"));
        const TwipsRect barBefore = onScreen(bar);
        const TwipsRect otherBefore = onScreen(other);
        bar.qScrollBar()->triggerAction(pan.action);
        EXPECT_EQ(bar.value(), pan.value);
        EXPECT_EQ(other.value(), 0);
        const bool horizontal = bar.kind() == ControlKind::HScrollBar;
        EXPECT_DOUBLE_EQ(horizontal ? page.scaleLeft() : page.scaleTop(), pan.value);
        EXPECT_DOUBLE_EQ(horizontal ? page.scaleTop() : page.scaleLeft(), 0);
        const Control &content = page.control(QString::fromUtf8(pan.control));
        expectPlace(content, {pan.screenLeft, pan.screenTop, content.width(), content.height()});
        const TwipsRect barAfter = onScreen(bar);
        const TwipsRect otherAfter = onScreen(other);
        EXPECT_EQ(barAfter.left, barBefore.left);
        EXPECT_EQ(barAfter.top, barBefore.top);
        EXPECT_EQ(otherAfter.left, otherBefore.left);
        EXPECT_EQ(otherAfter.top, otherBefore.top);
    }

    // Tabs through a window that was just shown, then presses Enter.
    void expectKeys(Window &window, const KeyCase &keys)
    {
        ASSERT_TRUE(waitForFocus(window.control(QString::fromUtf8(keys.firstFocus))));
        for (int i = 0; i < keys.tabs; ++i)
            sendKey(Qt::Key_Tab);
        ASSERT_TRUE(waitForFocus(window.control(QString::fromUtf8(keys.focused))));
        sendKey(Qt::Key_Return);
        Window &shown = m_program->window(QString::fromUtf8(keys.shown));
        EXPECT_TRUE(waitFor([&] { return shown.isVisible(); })) << keys.shown;
        EXPECT_EQ(visibleWindows(), std::vector<QWidget *>{&shown});
    }

    // The program's windows that are shown now.
    static std::vector<QWidget *> visibleWindows()
    {
        std::vector<QWidget *> shown;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (dynamic_cast<Window *>(widget) && widget->isVisible())
                shown.push_back(widget);
        return shown;
    }

private:
    FailOnRuntimeError m_failOnError;
    std::unique_ptr<Program> m_program;
};

// A table-driven test on the real program.
template <class Case> class CarPageTest : public ::testing::TestWithParam<Case>, protected CarPageSession {};
