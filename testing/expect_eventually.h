// Waiting on a condition inside a GoogleTest test of Qt widgets.
//
// QTRY_COMPARE and QTRY_VERIFY report to QtTest, not to GoogleTest: outside a
// QTest::qExec run their failures are never seen. These spin the event loop
// until the condition holds (up to 5 s), then check it with GoogleTest.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

#define EXPECT_EVENTUALLY(condition)                                                               \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }, 5000));                 \
        EXPECT_TRUE(condition);                                                                    \
    } while (false)
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                     \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, 5000));          \
        EXPECT_EQ(actual, expected);                                                               \
    } while (false)
