// What a GoogleTest test does when something it needs is not installed: outside CI it
// is skipped with the reason; under CI (CI=true) it fails, naming what is missing, so
// that a set-up that did not install it cannot pass hollow.
#pragma once

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace chromohm::testing {

inline bool under_ci() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

} // namespace chromohm::testing

// Returns from the test (or its SetUp) like GTEST_SKIP and FAIL do.
#define CHROMOHM_SKIP_FOR_MISSING(what)                                                            \
    do {                                                                                           \
        if (::chromohm::testing::under_ci())                                                       \
            GTEST_FAIL() << (what) << " (CI=true: a missing tool fails the test)";                 \
        else                                                                                       \
            GTEST_SKIP() << (what);                                                                \
    } while (false)
