// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the link's events, shared by the window (status bar, communication list,
// message dialog) and the command line (--verbose). The texts are those the installer
// knows from the workbench and stay exactly as they are.

#include "link/linkevents.h"

#include <QString>

namespace ambrel {

QString LinkStateText(const TLinkStateEvent& event);
QString ComMessageText(const TComMessage& message);
QString LinkNoticeText(TLinkNotice notice);
// What to tell a user whom the system refused `port`, with how to mend it; `reason` is the
// system's, shown where nothing better is known.
QString PortRefusalText(const QString& port, const TPortRefusal& refusal, const QString& reason);
// How long a notice stays on screen, in milliseconds (0: an error box that waits).
int LinkNoticeMilliseconds(TLinkNotice notice);

} // namespace ambrel
