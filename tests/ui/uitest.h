// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the window tests: run the event loop until a condition holds, and the
// workbench over the in-memory port.

#include "app/workbench.h"
#include "link/commands.h"
#include "link/framecodec.h"
#include "link/settings.h"
#include "sim/simport.h"
#include "sim/simserver.h"
#include "sim/simtime.h"
#include "support/bytes.h"
#include "support/fakeport.h"
#include "support/scripteddialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ambrel::test {

// The blocks written to the simulated ECU since its log was cleared: "2", "8/1".
template <class TSim> // the pseudo-terminal server or the in-process port
QStringList WrittenBlocks(TSim& sim) {
    QStringList blocks;
    for (const auto& r : sim.Ecu().Received())
        if (r.Code == cmdWriteBlock && !r.Data.isEmpty()) {
            const int block = static_cast<quint8>(r.Data.at(0));
            QString item = QString::number(block);
            if (IsBankedBlock(block) && r.Data.size() > 1)
                item += QStringLiteral("/%1").arg(static_cast<quint8>(r.Data.at(1)));
            blocks << item;
        }
    return blocks;
}

// Runs the event loop until `done` or `timeoutMs`; returns whether `done` came true.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents();
    }
    return true;
}

// The window over the in-memory port, ticked by hand: no wall-clock waiting.
class FakeWorkbench : public ::testing::Test {
protected:
    void SetUp() override {
        directory.Ports = {"COM1", "COM3", "COM4"};
        StartWorkbench();
    }
    // A workbench on the fixture's port, port list, dialogs and settings: again after a
    // reset, it is the program started once more with the same settings.
    void StartWorkbench() {
        app::TWorkbenchOptions options;
        options.Port = "COM3";
        options.SerialPort = &port;
        options.Directory = &directory;
        options.Dialogs = &dialogs;
        options.Settings = &settings;
        options.RunMasterTimer = false;
        workbench = std::make_unique<app::TWorkbench>(options);
        ASSERT_TRUE(workbench->Start());
    }
    void Tick(int n) {
        for (int i = 0; i < n; ++i)
            workbench->Link().Tick();
    }
    // Answers whatever the link sends next with its reply code and `data`.
    void AnswerNext(const QByteArray& data = {}) {
        const auto before = port.Written.size();
        for (int i = 0; i < 100 && port.Written.size() == before; ++i)
            workbench->Link().Tick();
        ASSERT_GT(port.Written.size(), before);
        port.FeedPayload(MakePayload(ReplyCodeFor(port.WrittenCodes().last()), data));
        workbench->Link().DeliverPendingReplies();
    }
    // Plays the ECU for the reads a whole write starts with (the backup of what the ECU
    // held): each block as the model holds it. The writes then leave from the event loop.
    void AnswerBlockReads(int count = 16) {
        for (int i = 0; i < count; ++i) {
            const auto before = port.Written.size();
            for (int t = 0; t < 100 && port.Written.size() == before; ++t)
                workbench->Link().Tick();
            ASSERT_GT(port.Written.size(), before);
            ASSERT_EQ(port.WrittenCodes().last(), cmdReadBlock);
            const QByteArray data = FrameData(port.Frames().last());
            const int block = static_cast<quint8>(data.at(0));
            const int bank = data.size() > 1 ? static_cast<quint8>(data.at(1)) : 1;
            port.FeedPayload(
                MakePayload(ReplyCodeFor(cmdReadBlock), workbench->Config().RawData().BuildBlock(block, bank)));
            workbench->Link().DeliverPendingReplies();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    TFakeSerialPort port;
    TFakePortDirectory directory;
    TScriptedDialogs dialogs;
    TMemorySettingsStore settings;
    std::unique_ptr<app::TWorkbench> workbench;
};

// The demo's options: the simulated ECU in-process, the dialogs answered by the test.
inline app::TWorkbenchOptions DemoOptions(bool driver, TScriptedDialogs& dialogs) {
    app::TWorkbenchOptions options;
    options.Demo = true;
    options.DemoDriver = driver;
    options.Dialogs = &dialogs;
    return options;
}

// The window on the simulated ECU, started in-process and run by the real event loop.
class DemoFixture : public ::testing::Test {
protected:
    void StartDemo(bool waitConnected, bool driver = false) {
        const app::TWorkbenchOptions options = DemoOptions(driver, dialogs);
        workbench = std::make_unique<app::TWorkbench>(options);
        ASSERT_TRUE(workbench->Start());
        if (waitConnected) {
            ASSERT_TRUE(WaitFor([&] { return workbench->Link().ECUisConnected(); }));
        }
    }
    TScriptedDialogs dialogs;
    std::unique_ptr<app::TWorkbench> workbench;
};

// The window on the simulated ECU in-process, on simulated time: each step is one tick of
// the link and 10 ms of the ECU's clock, with the event loop run between steps. Tests run
// the clock until what they wait for has happened, and what they count is in simulated
// milliseconds, whatever the load of the machine.
class SimulatedDemoFixture : public ::testing::Test {
protected:
    void StartDemo(bool waitConnected, bool driver = false) {
        app::TWorkbenchOptions options = DemoOptions(driver, dialogs);
        options.Settings = &settingsStore;
        options.RunMasterTimer = false;
        workbench = std::make_unique<app::TWorkbench>(options);
        time = std::make_unique<sim::TSimulatedTime>(workbench->Link(), *workbench->Simulator());
        ASSERT_TRUE(workbench->Start());
        if (waitConnected) {
            ASSERT_TRUE(RunUntil([&] { return workbench->Link().ECUisConnected(); }));
        }
    }
    void TearDown() override {
        workbench.reset();
        time.reset();
    }
    // Runs simulated time until `done` holds, for at most `ms`; whether it held.
    bool RunUntil(const std::function<bool()>& done, qint64 ms = 10000) { return time->RunUntil(done, ms); }
    void Run(qint64 ms) { time->Run(ms); }
    qint64 Now() const { return time->NowMs(); }
    sim::TSimEcu& Ecu() { return workbench->Simulator()->Ecu(); }

    TScriptedDialogs dialogs;
    TMemorySettingsStore settingsStore;
    std::unique_ptr<app::TWorkbench> workbench;
    std::unique_ptr<sim::TSimulatedTime> time;
};

// A key pressed and let go on a widget.
inline void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(w, &release);
}

// The configuration the simulated ECU holds, decoded as the workbench decodes a read: over
// `ecu`, which keeps what a read leaves alone (the sensor curves, the file's own fields).
template <class TSim> // the pseudo-terminal server or the in-process port
TConfiguration EcuConfiguration(TSim& sim, TConfiguration ecu) {
    TRawData raw;
    ecu.EncodeImage(raw.Record);
    for (int block = 1; block <= kBlockCount; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
            raw.ParseBlockImage(sim.Ecu().BlockImage(block, bank));
    ecu.DecodeMaps(raw.Record);
    ecu.DecodeParameters(raw.Record);
    return ecu;
}

// The same over a new model's configuration under a strategy.
template <class TSim>
TConfiguration EcuConfiguration(TSim& sim, int strategyFlag) {
    TConfiguration base = TDataMap().Config();
    base.StrategyFlag = static_cast<quint8>(strategyFlag);
    return EcuConfiguration(sim, base);
}

// How many block reads the simulated ECU has been sent.
inline int BlockReads(sim::TSimPort& sim) {
    int reads = 0;
    for (const auto& r : sim.Ecu().Received())
        reads += r.Code == cmdReadBlock ? 1 : 0;
    return reads;
}

// A language in which the texts of the given contexts read in capitals (a context named
// with or without its namespace), and every other text stays as it is.
class TCapitalsTranslator final : public QTranslator {
public:
    explicit TCapitalsTranslator(QStringList contexts) : m_contexts(std::move(contexts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString c = QLatin1String(context);
        for (const QString& name : m_contexts)
            if (c == name || c.endsWith(QLatin1String("::") + name))
                return QString::fromUtf8(source).toUpper();
        return QString();
    }

private:
    QStringList m_contexts;
};

} // namespace ambrel::test
