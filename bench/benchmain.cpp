// Measures the program against plain Qt doing the same minimum, and prints one table.
// --quick takes every figure once, only to prove that each still runs.
#include "figures.h"
#include "firstpaint.h"
#include "fonts.h"
#include "runtimeerror.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <exception>

Settings Settings::full()
{
    return {.quick = false,
            .windows = {.warmups = 3, .samples = 21, .batch = 1},
            .passes = {.warmups = 3, .samples = 25, .batch = 200},
            .paints = {.warmups = 3, .samples = 25, .batch = 5},
            .processes = {.warmups = 2, .samples = 15, .batch = 1}};
}

Settings Settings::brief()
{
    const Plan once{.warmups = 0, .samples = 1, .batch = 1};
    return {.quick = true, .windows = once, .passes = once, .paints = once, .processes = once};
}

int main(int argc, char **argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    // The child processes inherit the platform with the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quietenOffscreenWarnings();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramFonts();
    setFatalErrorHandler([](const RuntimeError &error) {
        std::fprintf(stderr, "run-time error in a handler: %s\n", error.text().toUtf8().constData());
    });
    const Settings settings = quick ? Settings::brief() : Settings::full();
    Table table;
    try {
        addWindowFigures(settings, table);
        addScrollingFigures(settings, table);
        addGrowthFigures(settings, table);
        addProcessFigures(settings, table);
    } catch (const std::exception &error) {
        table.print();
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
    table.print();
    if (!quick)
        std::printf("%d figure(s) missed their target\n", table.missed());
    return 0;
}
