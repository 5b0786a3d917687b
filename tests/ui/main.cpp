// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtenvironment.h"

#include <QApplication>

// Registers the Qt environment, which gtest owns and deletes, before running every test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ambrel::test::TQtEnvironment<QApplication>);
    return RUN_ALL_TESTS();
}
