// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window benchmarks share: the CPU this process has used, and running its event
// loop for a while (the workbench and its simulated ECU work meanwhile).

#include <QEventLoop>
#include <QTimer>
#include <ctime>

namespace ambrel::bench {

// Seconds of CPU this process has used, user and system together.
inline double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Runs the event loop for `ms` milliseconds.
inline void Run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace ambrel::bench
