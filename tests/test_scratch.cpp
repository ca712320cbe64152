/*
 * Starts the program, saves a picture of the menu window and logs its size, focus, active window
 * and style for reading by eye; nothing is asserted.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"
#include <QApplication>
#include <QStyle>
#include <gtest/gtest.h>
TEST(Scratch, Render) {
    auto program = startProgram();
    Window &menu = program->window(QStringLiteral("主題單"));
    menu.grab().save(QStringLiteral("/tmp/rt/menu.png"));
    qInfo() << menu.size() << menu.isVisible() << QApplication::focusWidget()
            << menu.control(QStringLiteral("Command2")).widget() << QApplication::activeWindow()
            << QApplication::style()->name();
}
