#include "fonts.h"
#include "navigation.h"
#include "pages.h"
#include "program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installProgramFonts();
    Program program(allWindowKinds(), navigationButtons());
    program.start();
    return app.exec();
}
