#pragma once

#include "controls.h"
#include "program.h"
#include "runtimeerror.h"
#include "support.h"
#include "window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The EVO3 page as the main menu's Command3 opens it. A run-time error that would end the
// program is recorded instead and fails the test.
class Evo3Fixture : public testing::Test {
protected:
    void SetUp() override
    {
        setFatalErrorHandler([this](const RuntimeError &error) { fatalErrors.push_back(error.text()); });
        program = startProgram();
        menu().control<CommandButton>(QStringLiteral("Command3")).click();
        ASSERT_TRUE(fatalErrors.empty()) << fatalErrors.front().toStdString();
        page = &program->window(QStringLiteral("EVO3"));
        ASSERT_TRUE(waitFor([this] { return page->isVisible() && page->isActiveWindow(); }));
    }

    void TearDown() override
    {
        EXPECT_TRUE(fatalErrors.empty()) << fatalErrors.front().toStdString();
        program.reset();
        setFatalErrorHandler({});
    }

    Window &menu() const { return program->window(QStringLiteral("主題單")); }

    std::vector<QString> fatalErrors;
    std::unique_ptr<Program> program;
    Window *page = nullptr;
};
