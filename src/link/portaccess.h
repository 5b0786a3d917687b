// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the system refused to open a serial device that exists. The serial library reports
// every refusal alike (a permission error): the device held by another program (its lock
// file, or the device's exclusive use, EBUSY) as much as a user who may not use it
// (EACCES). What the user must do differs, so the refusal is looked at again here from
// what the system says of the device and of this process: whether the process may read
// and write the device node at all (access(2)), the device's group and its permissions,
// and whether the process and the user belong to that group. The decision is a pure
// function of those facts, so every case is tested without the devices.

#include "serialport.h"

#include <QString>

namespace ambrel {

// What the system says about a device node and this process, as far as opening it goes.
struct TDeviceAccess {
    bool Exists = false;
    bool ReadWrite = false;         // the system lets this process read and write the node
    QString Group;                  // the node's group ("dialout")
    bool GroupMayUse = false;       // that group may read and write the node, and it is not root's
    bool ProcessInGroup = false;    // this process carries the group now
    bool UserListedInGroup = false; // the group database names the user: it counts from the next login
};

// Why a device that the serial library refused would not open. A device the process may
// read and write was refused because another program holds it; one it may not, because
// of its permissions: the fix is the device's group when that group may use it.
TPortRefusal ClassifyRefusal(const TDeviceAccess& access);

// The facts for a device path from the system; on a system without device nodes and
// groups (Windows) nothing exists.
TDeviceAccess ReadDeviceAccess(const QString& path);

} // namespace ambrel
