// The plain Qt counterpart of the program's start-up: one message box with the welcome text,
// then one window of the main menu's size, empty, or with --menu the main menu's controls as
// plain widgets in the same fonts. The same watch answers the box and ends the process once
// the window is painted.
#include "firstpaint.h"
#include "peakmemory.h"
#include "mainmenu.h"
#include "plainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool withMenu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
    quietenOffscreenWarnings();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PaintWatch watch([&](QWidget &) {
        QTimer::singleShot(0, &app, [] {
            reportPeakMemoryAndEnd();
        });
    });
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Dravelin"));
    box.setText(QStringLiteral("Ostrapen專題報告:Dravelin"));
    box.exec();
    std::unique_ptr<QWidget> window;
    if (withMenu) {
        QFont::insertSubstitution(QStringLiteral("標楷體"), QStringLiteral("cwTeXKai"));
        const WindowDescription *menu = &mainMenuKind().description;
        window = buildPlainWindow(*menu, PlainPictures({&menu, 1}));
    } else {
        window = std::make_unique<QWidget>();
        window->resize(572, 460);
    }
    window->show();
    return app.exec();
}
