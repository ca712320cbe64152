/*
 * Times layout passes, pans and drag steps on windows that have been shown and painted.
 * addScrollingFigures takes the program's own scrolling pages, addGrowthFigures synthetic pages of
 * rising size, and both share the same timed calls. Those calls flip between two states, such as a
 * panned and a zero position, so that one call after another causes work instead of setting a
 * value already in place. They hold the page or its bar by reference or pointer, so the page must
 * outlive them.
 */
#include "controls.h"
#include "figures.h"
#include "firstpaint.h"
#include "navigation.h"
#include "scrollinglayout.h"
#include "syntheticpage.h"
#include "window.h"

#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

// In nanoseconds, like the figures; the rows state the same limit as 20 µs.
constexpr double PassTargetNs = 20000;
constexpr double DragTarget = 1.10;
constexpr double GrowthTarget = 1.5;

// One layout pass at the stored size: the client area is set to the stored size and to one
// twip taller in turn, the same number of pixels, so each call raises Resize and nothing else.
TimedCall layoutPass(Window &page)
{
    const Twips width = page.description().clientWidth;
    const Twips height = page.description().clientHeight;
    return timed([&page, width, height, taller = false]() mutable {
        taller = !taller;
        page.resizeClient(width, taller ? height + 1 : height);
    });
}

// The bar that pans at the stored size, the vertical one where both show.
ScrollBar *panningBar(Window &page)
{
    // The order of the names gives the vertical bar precedence. A bar whose maximum is 0 has
    // nowhere to pan, and null is returned if neither can move.
    for (const char *name : {"VScroll1", "HScroll1"}) {
        auto &bar = page.control<ScrollBar>(QString::fromUtf8(name));
        if (bar.max() > 0)
            return &bar;
    }
    return nullptr;
}

// A short range is panned to its end: a maximum of 40 gives 40, one of 700 gives 100.
int panStep(const ScrollBar &bar)
{
    return std::min(bar.max(), 100);
}

// One pan through the bar's Change: the origin follows the new Value, then PlaceControls.
TimedCall changePan(ScrollBar &bar)
{
    // A QScrollBar signals a change only when its value differs from the last one, hence the
    // switching between the step and 0. The step is worked out once, outside the timed part.
    return timed([bar = bar.qScrollBar(), step = panStep(bar), away = false]() mutable {
        away = !away;
        bar->setValue(away ? step : 0);
    });
}

QString countOf(const Window &page)
{
    return QStringLiteral("%1 (%2 controls)").arg(page.kindName()).arg(page.count());
}

void addPassRows(const Settings &settings, Table &table, Window &page, ScrollBar *bar)
{
    const Figure pass = measure(settings.passes, layoutPass(page));
    table.add({QStringLiteral("2 layout pass (ArrangeScrollBars)"), countOf(page), describe(pass), {}, {},
               QStringLiteral("≤ 20 µs"), pass.median <= PassTargetNs});
    // A page without a usable bar still gets its pan row, with a note in place of a figure and no
    // verdict.
    if (!bar) {
        const QString noBar = QStringLiteral("no bar shows");
        table.add({QStringLiteral("2 pan (PlaceControls)"), countOf(page), noBar, {}, {}, {}, std::nullopt});
        return;
    }
    const Figure pan = measure(settings.passes, changePan(*bar));
    table.add({QStringLiteral("2 pan (PlaceControls)"), countOf(page), describe(pan), {}, {},
               QStringLiteral("≤ 20 µs"), pan.median <= PassTargetNs});
}

// A drag step is a Scroll event (the thumb moved while held down) with its pan, and the page
// drawn again; the baseline draws the page without moving anything.
void addDragRow(const Settings &settings, Table &table, Window &page, ScrollBar &bar)
{
    QScrollBar *thumb = bar.qScrollBar();
    // Made once and drawn over by both calls, so its allocation is in neither figure.
    QImage image(page.size(), QImage::Format_ARGB32_Premultiplied);
    // Qt emits sliderMoved only while the slider is held down, so the steps below need this state.
    thumb->setSliderDown(true);
    const TimedCall drag = timed([&, step = panStep(bar), away = false]() mutable {
        away = !away;
        thumb->setSliderPosition(away ? step : 0);
        page.render(&image);
    });
    const TimedCall repaint = timed([&] { page.render(&image); });
    const auto [measured, baseline] = measurePair(settings.paints, drag, repaint);
    // Put back to the start before the release, so that the bar comes to rest at 0.
    thumb->setSliderPosition(0);
    thumb->setSliderDown(false);
    const double ratio = measured.median / baseline.median;
    table.add({QStringLiteral("3 drag step: pan + repaint"), countOf(page), describe(measured),
               describe(baseline), ratioText(ratio), QStringLiteral("≤ 1.10"), ratio <= DragTarget});
}

} // namespace

void addScrollingFigures(const Settings &settings, Table &table)
{
    const std::vector<WindowKind> kinds = benchKinds();
    for (const WindowKind &kind : kinds) {
        if (!isScrollingPage(kind))
            continue;
        // Each page gets a Program of its own, so windows opened for one page are not alive while
        // the next is measured.
        auto program = std::make_unique<Program>(kinds, navigationButtons());
        program->setEndHandler([] {});
        Window &page = program->window(QString::fromUtf8(kind.description.name));
        // The first painting is over before any figure is taken, so its one-time cost stays out of
        // them.
        showAndWaitForPaint(page, [&] { page.showWindow(); });
        ScrollBar *bar = panningBar(page);
        addPassRows(settings, table, page, bar);
        if (bar)
            addDragRow(settings, table, page, *bar);
    }
}

void addGrowthFigures(const Settings &settings, Table &table)
{
    Program program({}, {});
    // Each of these is filled by the first size that yields a figure, so the sizes below must
    // start with the smallest.
    std::optional<double> passPerControl10;
    std::optional<double> panPerControl10;
    for (const int labels : {10, 100, 1000}) {
        // Declared before the page, so it is destroyed after the window built from its
        // description.
        const SyntheticPage synthetic(labels);
        Window page(synthetic.description());
        attachScrollingLayout(page, program);
        page.raiseLoad();
        showAndWaitForPaint(page, [&] { page.showWindow(); });
        Plan plan = settings.passes;
        // Larger pages get smaller batches to keep the work per sample level: a batch of 200 stays
        // 200 at 10 labels, then drops to 20 at 100 and 2 at 1000. A batch of 1 stays 1.
        plan.batch = std::max(1, std::min(plan.batch, 2000 / labels));
        const auto addRow = [&](const QString &what, const Figure &figure, std::optional<double> &first) {
            // Divides by the page's whole control count, not by the labels alone. Cost that rises
            // in step with the controls keeps the growth at 1; 50 ns per control at first and 60
            // ns later give 1.2.
            const double perControl = figure.median / page.count();
            if (!first)
                first = perControl;
            const double growth = perControl / *first;
            const QString subject =
                QStringLiteral("%1 labels (%2 controls): %3").arg(labels).arg(page.count()).arg(describe(figure));
            table.add({QStringLiteral("4 %1, per control").arg(what), subject, formatDuration(perControl), {},
                       ratioText(growth), QStringLiteral("≤ 1.5 × at 10"), growth <= GrowthTarget});
        };
        addRow(QStringLiteral("layout pass"), measure(plan, layoutPass(page)), passPerControl10);
        if (ScrollBar *bar = panningBar(page))
            addRow(QStringLiteral("pan"), measure(plan, changePan(*bar)), panPerControl10);
    }
}
