// SPDX-License-Identifier: GPL-3.0-or-later
#include "portaccess.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>
#endif

namespace ambrel {

TPortRefusal ClassifyRefusal(const TDeviceAccess& access) {
    // A node that does not exist gives the default, empty refusal.
    if (!access.Exists)
        return {};
    // The order matters: a node the process may read and write counts as held by another program
    // before the group is looked at. Only when the group may use the node and the process lacks it
    // is the group named. For example, if the user is listed in the database, the result is
    // NeedsLogin.
    if (access.ReadWrite)
        return {TPortRefusalKind::InUse, {}};
    if (access.GroupMayUse && !access.ProcessInGroup)
        return {access.UserListedInGroup ? TPortRefusalKind::NeedsLogin : TPortRefusalKind::NotInGroup, access.Group};
    return {TPortRefusalKind::Denied, {}};
}

#ifdef Q_OS_UNIX

namespace {

bool ProcessCarriesGroup(gid_t group) {
    if (::getegid() == group)
        return true;
    // A first call with 0 returns the number of supplementary groups; an error or no groups gives
    // false. The second call's count bounds the loop in case the list shrank in between.
    const int count = ::getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<size_t>(i)] == group)
            return true;
    return false;
}

} // namespace

TDeviceAccess ReadDeviceAccess(const QString& path) {
    TDeviceAccess access;
    const QByteArray node = QFile::encodeName(path);
    struct stat info {};
    // If stat fails, every fact stays false and the group stays empty.
    if (::stat(node.constData(), &info) != 0)
        return access;
    access.Exists = true;
    // access(2) checks with the real user and group IDs.
    access.ReadWrite = ::access(node.constData(), R_OK | W_OK) == 0;
    access.GroupMayUse = info.st_gid != 0 && (info.st_mode & S_IRGRP) && (info.st_mode & S_IWGRP);
    access.ProcessInGroup = ProcessCarriesGroup(info.st_gid);

    // The group's name and members, and the user's own entry (whose primary group counts
    // as a membership too).
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    // The buffer falls back to 16384 bytes when sysconf gives no size, and it is doubled while the
    // lookup reports ERANGE.
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
    group entry {};
    group* found = nullptr;
    while (::getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found)
        access.Group = QString::fromLocal8Bit(found->gr_name);
    else
        access.Group = QString::number(info.st_gid);

    size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> userBuffer(static_cast<size_t>(size > 0 ? size : 16384));
    passwd user {};
    passwd* me = nullptr;
    while (::getpwuid_r(::getuid(), &user, userBuffer.data(), userBuffer.size(), &me) == ERANGE)
        userBuffer.resize(userBuffer.size() * 2);
    if (me) {
        // The user's primary group counts as a listing. The member list is searched only if the
        // group lookup succeeded. If the user lookup fails, the user counts as not listed.
        access.UserListedInGroup = me->pw_gid == info.st_gid;
        for (char** member = found ? found->gr_mem : nullptr; member && *member && !access.UserListedInGroup; ++member)
            access.UserListedInGroup = std::strcmp(*member, me->pw_name) == 0;
    }
    return access;
}

#else

TDeviceAccess ReadDeviceAccess(const QString&) {
    return {};
}

#endif

} // namespace ambrel
