/*
 * Times how long each window takes to be built and first painted, against a plain Qt window built
 * from the same description. addWindowFigures makes one timed call for the program and one for the
 * plain window, lets measurePair run both, and adds a row with the ratio of their medians. Windows
 * with a metafile get a second row against a baseline that uses PNG pictures. The window kinds
 * come from benchKinds, which changes only how the start window is bound.
 */
#include "figures.h"
#include "firstpaint.h"
#include "mainmenu.h"
#include "navigation.h"
#include "pages.h"
#include "plainwindow.h"
#include "scrollinglayout.h"
#include "window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

void bindMenuWithoutWelcome(Window &menu, Program &program)
{
    // The load handler is cleared after the bind, so that one set by the bind does not run when
    // the menu is loaded.
    mainMenuKind().bind(menu, program);
    menu.setLoadHandler({});
}

// The target column spells this limit out as text, so the two have to be changed together.
constexpr double WindowTarget = 1.5;

} // namespace

std::vector<WindowKind> benchKinds()
{
    std::vector<WindowKind> kinds;
    for (const WindowKind &kind : allWindowKinds()) {
        const bool menu = QString::fromUtf8(kind.description.name) == QString::fromUtf8(Program::StartWindow);
        kinds.push_back({kind.description, menu ? bindMenuWithoutWelcome : kind.bind});
    }
    return kinds;
}

bool isScrollingPage(const WindowKind &kind)
{
    // Compares function pointers: a page that called attachScrollingLayout from a bind function of
    // its own would not be recognised.
    return kind.bind == attachScrollingLayout;
}

void addWindowFigures(const Settings &settings, Table &table)
{
    const std::vector<WindowKind> kinds = benchKinds();
    std::vector<const WindowDescription *> descriptions;
    for (const WindowKind &kind : kinds)
        descriptions.push_back(&kind.description);
    // Both picture sets are constructed before the loop, which keeps that work out of the timed
    // calls. The descriptions they receive point into kinds, which does not change from here on.
    const PlainPictures pictures(descriptions);
    const PlainPictures rasterPictures(descriptions, MetafileStandIn::Png);

    for (const WindowKind &kind : kinds) {
        const QString name = QString::fromUtf8(kind.description.name);
        // A fresh program each time, so the window is built from its description, bound,
        // loaded and shown for the first time; the program's teardown is not timed.
        const TimedCall program = [&] {
            // The program object is made before the clock starts, so only the window's own work
            // counts.
            auto fresh = std::make_unique<Program>(kinds, navigationButtons());
            fresh->setEndHandler([] {});
            QElapsedTimer clock;
            clock.start();
            Window &window = fresh->window(name);
            showAndWaitForPaint(window, [&] { window.showWindow(); });
            return static_cast<double>(clock.nsecsElapsed());
        };
        const auto plain = [&kind](const PlainPictures &pictures) -> TimedCall {
            // The returned call outlives the parameter, so it keeps the address of the picture
            // set, which lives until the function ends.
            return [&kind, shown = &pictures] {
                QElapsedTimer clock;
                clock.start();
                std::unique_ptr<QWidget> window = buildPlainWindow(kind.description, *shown);
                showAndWaitForPaint(*window, [&] { window->show(); });
                return static_cast<double>(clock.nsecsElapsed());
            };
        };
        const QString subject =
            QStringLiteral("%1 (%2 controls)").arg(name).arg(kind.description.controls.size());
        const auto [measured, baseline] = measurePair(settings.windows, program, plain(pictures));
        // Medians of 30 ms and 20 ms give 1.5, which still meets the target.
        const double ratio = measured.median / baseline.median;
        table.add({QStringLiteral("1 build and first show"), subject, describe(measured), describe(baseline),
                   ratioText(ratio), QStringLiteral("≤ 1.5"), ratio <= WindowTarget});
        if (pictures.hasMetafile(kind.description)) {
            // The program is timed again so that both sides of this ratio come from the same
            // measurePair call. The row has no target, so missed() passes over it.
            const auto [again, raster] = measurePair(settings.windows, program, plain(rasterPictures));
            const QString withPng = subject + QStringLiteral(", plain: PNG headings");
            table.add({QStringLiteral("1 build and first show"), withPng, describe(again), describe(raster),
                       ratioText(again.median / raster.median), {}, std::nullopt});
        }
    }
}
