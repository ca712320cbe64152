// The plain Qt counterpart of the program's start-up: one message box with the welcome text,
// then one window of the main menu's size, empty. With --menu the window holds the main
// menu's controls as plain widgets in the same fonts; with --all every window of the program
// is built of plain widgets, shown once and hidden again, as the program's page tour does.
// The same watch answers the box; the process ends once the (last) window is painted.
#include "childreport.h"
#include "firstpaint.h"
#include "pages.h"
#include "plainwindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

std::vector<const WindowDescription *> allDescriptions()
{
    std::vector<const WindowDescription *> descriptions;
    for (const WindowKind &kind : allWindowKinds())
        descriptions.push_back(&kind.description);
    return descriptions;
}

[[noreturn]] void showEveryWindow()
{
    const std::vector<const WindowDescription *> descriptions = allDescriptions();
    const PlainPictures pictures(descriptions);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const WindowDescription *description : descriptions) {
        windows.push_back(buildPlainWindow(*description, pictures));
        showAndWaitForPaint(*windows.back(), [&] {
            if (windows.size() > 1)
                windows[windows.size() - 2]->hide();
            windows.back()->show();
        });
    }
    reportPeakMemoryAndEnd();
}

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "";
    quietenOffscreenWarnings();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const bool tour = std::strcmp(mode, "--all") == 0;
    PaintWatch watch([&](QWidget &) {
        if (!tour)
            QTimer::singleShot(0, &app, [] {
                reportShown();
                reportPeakMemoryAndEnd();
            });
    });
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Dravelin"));
    box.setText(QStringLiteral("Ostrapen專題報告:Dravelin"));
    box.exec();
    if (tour || std::strcmp(mode, "--menu") == 0)
        QFont::insertSubstitution(QStringLiteral("標楷體"), QStringLiteral("cwTeXKai"));
    if (tour)
        showEveryWindow();
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "--menu") == 0) {
        const std::vector<const WindowDescription *> menu{allDescriptions().front()};
        window = buildPlainWindow(*menu.front(), PlainPictures(menu));
    } else {
        window = std::make_unique<QWidget>();
        window->resize(572, 460);
    }
    window->show();
    return app.exec();
}
