#pragma once

#include "program.h"

#include <QSizeF>
#include <QString>

#include <map>
#include <vector>

class Window;

// What must hold between any two user events, whatever came before: one window of the
// program shown, each built once, the scrolling pages laid out and panned by their rules,
// every other window untouched, and the menu's clock line in one of its two forms.
class InvariantChecker {
public:
    explicit InvariantChecker(Program &program);
    // The first broken invariant, or an empty text.
    QString check();

    // The client sizes at which a layout pass of a scrolling page changes course: bars
    // appear, the pass fails on a too small or too large client area.
    static std::vector<double> thresholdWidths(const WindowDescription &page);
    static std::vector<double> thresholdHeights(const WindowDescription &page);
    static bool isScrolling(const WindowDescription &description);

private:
    QString checkWindows() const;
    QString checkFocus(const Window &window) const;
    QString checkFixedFrame(const Window &window) const;
    QString checkScrollingPage(const Window &page) const;
    QString checkBars(const Window &page) const;
    QString checkStill(const Window &window) const;
    QString checkClock(const Window &menu) const;
    QString checkSizes(const Window &window);

    Program &m_program;
    std::vector<WindowKind> m_kinds;
    std::map<QString, std::vector<QSizeF>> m_builtSizes;
};
