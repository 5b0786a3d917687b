// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two halves of TFlashProcedure share (flashprocedure.cpp: the steps and the
// bootloader's dialogue; flashrestore.cpp: the backup before the flash and the restore
// after it): the consumer of its framed requests, the translation.

#include "flashprocedure.h"

#include "link/frame.h"

#include <QCoreApplication>

namespace ambrel::flasher {

inline QString Tr(const char* text) {
    return QCoreApplication::translate("TFormFirmwareUpgrade", text);
}

class TFlashProcedure::TConsumer final : public TConsumerInterface {
public:
    TConsumer(TFlashProcedure& owner, TRequest kind) : m_owner(owner), m_kind(kind) {}
    void OnReply(const TFrame& reply) override { m_owner.OnReply(m_kind, reply); }
    void OnFailure() override { m_owner.OnFailed(m_kind, false); }
    void OnTimeout() override { m_owner.OnFailed(m_kind, true); }
    TRequest Kind() const { return m_kind; }

private:
    TFlashProcedure& m_owner;
    TRequest m_kind;
};

} // namespace ambrel::flasher
