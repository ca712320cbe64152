/*
 * Forces an uncaught RuntimeError in a child process and judges it from outside, by the exit
 * status and the text the child writes to stderr.
 */
#include "runtimeerror.h"
#include "support.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// An error that no handler catches ends the program with a message box naming it.
TEST(ProgramErrorsDeathTest, UncaughtErrorShowsItsMessageThenEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setFatalErrorHandler({});
            MessageBoxAnswerer answerer({QMessageBox::Ok});
            answerer.setInspector([](QMessageBox &box) {
                // Newlines become '|' so the regular expression can match title and text as one
                // line. Had runHandler returned, exit code 0 would fail the test.
                std::cerr << "box [" << box.windowTitle().toStdString() << "] ["
                          << box.text().replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString() << "]"
                          << std::endl;
            });
            runHandler([] { throw RuntimeError::windowNotFound(QStringLiteral("EVO9")); });
            std::cerr << "the handler came back" << std::endl;
            std::exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE),
        "box \\[Dravelin\\] \\[Run-time error '424':\\|\\|Object required: no window named 'EVO9'\\]");
}

} // namespace
