// The program's own start-up, as src/main.cpp does it, with a watch that answers the welcome
// box and ends the process once the main menu is painted. With --open-all it first opens
// every window once, as a user going through the pages, so the parent can read the peak
// resident memory.
#include "childreport.h"
#include "firstpaint.h"
#include "fonts.h"
#include "navigation.h"
#include "pages.h"
#include "program.h"
#include "window.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstring>

namespace {

void openEveryWindow(Program &program)
{
    Window *current = &program.window(QString::fromUtf8(Program::StartWindow));
    for (const WindowKind &kind : allWindowKinds()) {
        const QString name = QString::fromUtf8(kind.description.name);
        if (name == current->kindName())
            continue;
        Window &target = program.window(name);
        showAndWaitForPaint(target, [&] { program.switchPage(*current, name); });
        current = &target;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const bool openAll = argc > 1 && std::strcmp(argv[1], "--open-all") == 0;
    quietenOffscreenWarnings();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/dravelin.ico")));
    installProgramFonts();
    Program program(allWindowKinds(), navigationButtons());
    bool menuShown = false;
    PaintWatch watch([&](QWidget &) {
        if (menuShown)
            return;
        menuShown = true;
        // The menu counts as shown once the painting in progress is done; the process's
        // teardown is no part of start-up.
        QTimer::singleShot(0, &app, [&] {
            reportShown();
            if (openAll)
                openEveryWindow(program);
            reportPeakMemoryAndEnd();
        });
    });
    program.start();
    return app.exec();
}
