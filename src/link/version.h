// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workbench's one version, as every program, the About window and the package show it:
// "2.2.04" (major.minor.build, the build with two digits). Set in the top-level
// CMakeLists.txt.

namespace ambrel {
const char* VersionText();
} // namespace ambrel
