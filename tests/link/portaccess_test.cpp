// SPDX-License-Identifier: GPL-3.0-or-later
// Why the system refused a serial device: held by another program, or not for this user,
// and then whether joining the device's group (or logging in again) mends it.

#include "link/portaccess.h"

#include "support/qtprinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ambrel;

TEST(PortAccessTest, TheRefusalFollowsFromTheDeviceAndTheUser) {
    using K = TPortRefusalKind;
    struct Case {
        const char* what;
        TDeviceAccess access;
        TPortRefusal expected;
    };
    const Case cases[] = {
        // Refused although the process may read and write it: a lock file or the device's
        // exclusive use, so another program has it. Root is never refused by permissions.
        {"held by another program", {.Exists = true, .ReadWrite = true, .Group = "dialout", .GroupMayUse = true,
                                     .ProcessInGroup = true},
         {K::InUse, {}}},
        {"held, the user not even in the group (root)", {.Exists = true, .ReadWrite = true, .Group = "dialout",
                                                         .GroupMayUse = true},
         {K::InUse, {}}},
        {"the user is not in the group", {.Exists = true, .Group = "dialout", .GroupMayUse = true},
         {K::NotInGroup, "dialout"}},
        {"another system's group", {.Exists = true, .Group = "uucp", .GroupMayUse = true}, {K::NotInGroup, "uucp"}},
        {"added, not logged in again", {.Exists = true, .Group = "dialout", .GroupMayUse = true,
                                        .UserListedInGroup = true},
         {K::NeedsLogin, "dialout"}},
        // In the group, or a group that may not use the device: joining does not help.
        {"in the group, still refused", {.Exists = true, .Group = "dialout", .GroupMayUse = true,
                                         .ProcessInGroup = true, .UserListedInGroup = true},
         {K::Denied, {}}},
        {"only root may use it", {.Exists = true, .Group = "root"}, {K::Denied, {}}},
        {"the group may only read it", {.Exists = true, .Group = "dialout"}, {K::Denied, {}}},
        {"no such device", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyRefusal(c.access), c.expected) << c.what;
}

// The facts come from the device node and the group database: a node of the serial group,
// read and write for the group, as the system's serial devices are.
TEST(PortAccessTest, TheFactsAreReadFromTheNodeAndTheGroups) {
    QTemporaryDir dir;
    const QString node = dir.filePath("ttyTEST0");
    QFile file(node);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const group* serial = ::getgrnam("dialout");
    if (!serial || ::chown(QFile::encodeName(node).constData(), static_cast<uid_t>(-1), serial->gr_gid) != 0)
        GTEST_SKIP() << "this user cannot give a file to the dialout group";
    ASSERT_EQ(::chmod(QFile::encodeName(node).constData(), 0660), 0);

    const TDeviceAccess access = ReadDeviceAccess(node);
    EXPECT_TRUE(access.Exists);
    EXPECT_EQ(access.Group, "dialout");
    EXPECT_TRUE(access.GroupMayUse);
    EXPECT_EQ(access.ReadWrite, ::access(QFile::encodeName(node).constData(), R_OK | W_OK) == 0);

    ASSERT_EQ(::chmod(QFile::encodeName(node).constData(), 0640), 0);
    EXPECT_FALSE(ReadDeviceAccess(node).GroupMayUse);
    EXPECT_FALSE(ReadDeviceAccess(dir.filePath("ttyNONE")).Exists);
}
