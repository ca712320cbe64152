/*
 * Starts the complete program with its real windows and checks the order of events around the
 * welcome box. An inspector records the state of the windows while the box is open, and the test
 * compares that record once start() has returned. After that it checks the box itself, then the
 * menu's size, activation and focus, and that no other window was built early.
 */
#include "controls.h"
#include "navigation.h"
#include "pages.h"
#include "program.h"
#include "support.h"
#include "window.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using cases::PrintTo;

// The answer says how the box gets closed: by a button, or by one of the special values for the
// Enter key and the title bar.
struct WelcomeCase {
    const char *name;
    QMessageBox::StandardButton answer;
};

class StartUpTest : public ::testing::TestWithParam<WelcomeCase> {};

// The menu is built, greets the user from its Load while still hidden, and is shown only once
// the welcome box is closed, however it is closed.
TEST_P(StartUpTest, WelcomeBoxComesBeforeTheMenuIsVisible)
{
    Program program(allWindowKinds(), navigationButtons());
    program.setEndHandler([] {});
    const QString menuName = QString::fromUtf8(Program::StartWindow);
    // One box leaves exactly three entries here, so a second box would make the comparison fail as
    // well.
    QStringList whileOpen;
    MessageBoxAnswerer answerer({GetParam().answer});
    answerer.setInspector([&](QMessageBox &) {
        whileOpen << (program.isBuilt(menuName) ? QStringLiteral("menu built")
                                                : QStringLiteral("menu unbuilt"));
        whileOpen << (program.window(menuName).isVisible() ? QStringLiteral("menu shown")
                                                           : QStringLiteral("menu hidden"));
        int visibleWindows = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            visibleWindows += top->isVisible() && !qobject_cast<QMessageBox *>(top);
        whileOpen << QStringLiteral("%1 other windows shown").arg(visibleWindows);
    });
    program.start();

    // This has to stop the test on failure, because seen().at(0) below needs a recorded box.
    ASSERT_TRUE(answerer.allAnswered());
    EXPECT_EQ(whileOpen, (QStringList{QStringLiteral("menu built"), QStringLiteral("menu hidden"),
                                      QStringLiteral("0 other windows shown")}));
    const SeenMessageBox &welcome = answerer.seen().at(0);
    EXPECT_EQ(welcome.text, QStringLiteral("Ostrapen專題報告:Dravelin"));
    EXPECT_EQ(welcome.title, QStringLiteral("Dravelin"));
    EXPECT_EQ(welcome.icon, QMessageBox::NoIcon);
    EXPECT_EQ(welcome.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    Window &menu = program.window(menuName);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Orlesk"));
    // Both divisions are exact and give 572 by 460.
    EXPECT_EQ(menu.size(), QSize(8580 / 15, 6900 / 15));
    EXPECT_EQ(program.buildCount(menuName), 1);
    // Activation comes from the window system some time after the window is shown, and
    // focusWidget() stays null until then, so the focus check has to follow this wait.
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &menu; }));
    EXPECT_EQ(QApplication::focusWidget(), menu.control(QStringLiteral("Command2")).widget());
    for (const WindowKind &kind : allWindowKinds())
        if (QString::fromUtf8(kind.description.name) != menuName)
            EXPECT_FALSE(program.isBuilt(QString::fromUtf8(kind.description.name))) << kind.description.name;
}

INSTANTIATE_TEST_SUITE_P(Answers, StartUpTest,
                         ::testing::Values(WelcomeCase{"Ok", QMessageBox::Ok},
                                           WelcomeCase{"Enter", PressEnter},
                                           WelcomeCase{"Escape", QMessageBox::NoButton},
                                           WelcomeCase{"TitleBarClose", CloseByTitleBar}),
                         cases::ByName());

} // namespace
