// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the assistants' logic tests share: a configuration model whose block writes are
// recorded, a host that records what the run asked of the window and the link, and a
// scripted engine that answers the fuel switch and shows a petrol time on gas that grows
// as the gas map falls short of what it needs.

#include "assist/autotune.h"
#include "config/datamap.h"
#include "link/commands.h"

#include <QStringList>

#include <functional>

namespace ambrel::test {

class TRecordingSink final : public TRequestSink {
public:
    bool SendCommand(const QByteArray& payload, TConsumerInterface*, quint8) override {
        Sent.append(payload);
        return true;
    }
    bool ECUisConnected() const override { return true; }
    quint16 HeadCode() override { return 0; }
    // Block and bank of every block write, in order.
    QList<QPair<int, int>> Writes() const {
        QList<QPair<int, int>> writes;
        for (const QByteArray& p : Sent)
            if (p.size() > 2 && static_cast<quint8>(p[0]) == cmdWriteBlock) {
                const int block = static_cast<quint8>(p[2]);
                writes.append({block, IsBankedBlock(block) ? static_cast<quint8>(p[3]) : 0});
            }
        return writes;
    }
    QList<QByteArray> Sent;
};

class TRecordingHost : public TAutoTuneHost {
public:
    void SendCommand(const QByteArray& payload) override {
        Commands.append(payload);
        if (OnCommand)
            OnCommand(payload);
    }
    void SetStatusUpdate(bool on) override { StatusUpdate = on; }
    void ShowWarning(const QString& text) override { Warnings.append(text); }
    void ShowMessage(const QString& text, int) override { Messages.append(text); }
    void MapsChanged() override { ++MapsChangedCount; }
    bool WizardVisible() const override { return Wizard; }
    void WizardTuneFinished() override { ++WizardFinished; }
    void CloseWindow() override { ++Closed; }

    QList<QByteArray> Commands;
    QStringList Warnings, Messages;
    std::function<void(const QByteArray&)> OnCommand;
    bool StatusUpdate = false;
    bool Wizard = false;
    int MapsChangedCount = 0, WizardFinished = 0, Closed = 0;
};

inline QByteArray FuelSwitch(int press) {
    return Payload::FuelSwitch(press == 1 ? Payload::TFuelPress::Short : Payload::TFuelPress::Long);
}

} // namespace ambrel::test
