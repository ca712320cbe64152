// The plain Qt counterpart of the program's start-up: one message box, then one window of the
// main menu's size. The same watch answers the box and ends the process once the window is
// painted.
#include "firstpaint.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

int main(int, char *argv[])
{
    quietenOffscreenWarnings();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    PaintWatch watch([&](QWidget &) {
        QTimer::singleShot(0, &app, [] {
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        });
    });
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Plain"));
    box.setText(QStringLiteral("Welcome"));
    box.exec();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    window.resize(572, 460);
    window.show();
    return app.exec();
}
