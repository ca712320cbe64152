#include "fonts.h"
#include "navigation.h"
#include "pages.h"
#include "program.h"
#include "qttranslation.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int, char *argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon/dravelin.ico")));
    installProgramFonts();
    const auto qtTexts = installQtTranslation(QLocale::system());
    Program program(allWindowKinds(), navigationButtons());
    program.start();
    return app.exec();
}
