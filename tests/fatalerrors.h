#pragma once

#include "runtimeerror.h"

#include <gtest/gtest.h>

// While it lives, a run-time error that would end the program fails the running test
// instead, so that a test never waits on the error's message box.
class FatalErrorsFailTheTest {
public:
    FatalErrorsFailTheTest()
    {
        setFatalErrorHandler([](const RuntimeError &error) { ADD_FAILURE() << error.text().toStdString(); });
    }
    ~FatalErrorsFailTheTest() { setFatalErrorHandler(nullptr); }
    FatalErrorsFailTheTest(const FatalErrorsFailTheTest &) = delete;
    FatalErrorsFailTheTest &operator=(const FatalErrorsFailTheTest &) = delete;
};
