// SPDX-FileCopyrightText: 2026 Prognoz pogody authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application.h"

#include <QTest>

// Like QTEST_MAIN, but with the program's own application object, so that its fonts, its
// error box and its event dispatch are the ones under test.
#define PLATFORM_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv)                        \
    {                                                      \
        TApplication application(argc, argv);              \
        TestClass test;                                    \
        return QTest::qExec(&test, argc, argv);            \
    }
