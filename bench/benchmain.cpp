// Measures the program against plain Qt doing the same minimum, and prints one table.
// --quick takes every figure once, only to prove that each still runs. Numbers pick groups:
// 1 window building, 2 layout passes, pans and drag steps, 4 growth, 5 start-up and memory.
#include "figures.h"
#include "firstpaint.h"
#include "fonts.h"
#include "runtimeerror.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <set>

Settings Settings::full()
{
    return {.windows = {.warmups = 3, .samples = 21, .batch = 1},
            .passes = {.warmups = 3, .samples = 25, .batch = 200},
            .paints = {.warmups = 3, .samples = 25, .batch = 5},
            .processes = {.warmups = 2, .samples = 15, .batch = 1}};
}

Settings Settings::brief()
{
    const Plan once{.warmups = 0, .samples = 1, .batch = 1};
    return {.windows = once, .passes = once, .paints = once, .processes = once};
}

int main(int argc, char **argv)
{
    bool quick = false;
    std::set<int> groups;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else
            groups.insert(std::atoi(argv[i]));
    }
    const auto wanted = [&](int group) { return groups.empty() || groups.contains(group); };
    // The child processes inherit the platform with the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    quietenOffscreenWarnings();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramFonts();
    // A handler's run-time error would end the program; here it is counted, and fails the run.
    int handlerErrors = 0;
    setFatalErrorHandler([&](const RuntimeError &error) {
        ++handlerErrors;
        std::fprintf(stderr, "run-time error in a handler: %s\n", error.text().toUtf8().constData());
    });
    const Settings settings = quick ? Settings::brief() : Settings::full();
    Table table;
    try {
        if (wanted(1))
            addWindowFigures(settings, table);
        if (wanted(2))
            addScrollingFigures(settings, table);
        if (wanted(4))
            addGrowthFigures(settings, table);
        if (wanted(5))
            addProcessFigures(settings, table);
    } catch (const std::exception &error) {
        table.print();
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 1;
    }
    table.print();
    if (!quick)
        std::printf("%d figure(s) missed their target\n", table.missed());
    return handlerErrors == 0 ? 0 : 1;
}
