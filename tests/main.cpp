#include "fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    // Headless unless a platform is asked for (the exerciser also runs on xcb under Xvfb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    installProgramFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
