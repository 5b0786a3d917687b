// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, painted: a dial with its green and yellow arcs and the needle, over
// "Q7". It is the same picture as packaging/ambrel-q7.svg (the desktop's and the package's
// icon) but needs no SVG support at run time, so every window has it on every platform.

#include <QIcon>

namespace ambrel::ui {

// The icon at the sizes the platforms ask for (16 to 256 pixels).
QIcon ApplicationIcon();
// One size of it, for writing the Windows icon file.
QImage ApplicationIconImage(int size);

} // namespace ambrel::ui
