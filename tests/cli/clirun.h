// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs ambrel-q7-cli as its own process while this process's event loop keeps running, so
// that a simulated ECU served from this process answers it.

#include <QEventLoop>
#include <QProcess>
#include <QDir>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace ambrel::test {

struct TRun {
    int exitCode = -1; // -1: did not finish in time; -2: crashed
    QString out;
    QString err;
    QByteArray outBytes; // stdout as it came, for binary output
};

// With an empty device the tool runs offline. `input` is what the user types (the answers
// to its questions); its input ends there, so a question nobody answers reads as No.
inline TRun RunCli(const QString& device, const QStringList& args, int timeoutMs = 60000,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const QByteArray& input = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(AMBREL_CLI_PATH), device.isEmpty() ? args : QStringList{"--port", device} + args);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    loop.exec();
    TRun run;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.outBytes = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.outBytes);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The tool's own settings and data folders, so that nothing of the user's is read or written.
inline QProcessEnvironment Sealed(const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QDir(home.path()).filePath("config"));
    environment.insert("XDG_DATA_HOME", QDir(home.path()).filePath("data"));
    return environment;
}

} // namespace ambrel::test
