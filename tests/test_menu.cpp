/*
 * Starts the program, waits until the menu is visible, ticks its timer once and saves a picture to
 * /tmp/menu.png.
 */
#include "controls.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QApplication>

#include <gtest/gtest.h>

TEST(Scratch, Grab)
{
    auto program = startProgram();
    Window &menu = program->window(QStringLiteral("主題單"));
    ASSERT_TRUE(waitFor([&] { return menu.isVisible(); }));
    menu.control<Timer>(QStringLiteral("Timer1")).tick();
    menu.grab().save(QStringLiteral("/tmp/menu.png"));
}
