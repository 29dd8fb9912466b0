// The texts' tests run under a QCoreApplication, which the translations need. It is
// made after InitGoogleTest, so that listing the tests needs none.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
