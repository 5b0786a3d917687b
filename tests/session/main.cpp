// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qtenvironment.h"

// Google Test owns the Qt environment once it is added and sets it up before any test runs.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ambrel::test::TQtEnvironment<>);
    return RUN_ALL_TESTS();
}
