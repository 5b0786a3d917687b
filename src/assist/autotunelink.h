// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLinkedAutoTune: the auto-tune wired to the link and the live measures, as the window,
// the command line and the end-to-end tests use it. Its requests go through the link
// without a consumer, the live status is the measures' status update, every status reply
// is a sample, and a lost ECU or port ends a run as Cancel would (the gas map from before
// the run is written back as soon as the link can carry it). What a window shows of the
// run goes to the view host given with SetView.

#include "autotune.h"

#include <QObject>

namespace ambrel {

class TAcquisitions;
class TLinkManager;

class TLinkedAutoTune : public QObject, public TAutoTuneHost {
    Q_OBJECT
public:
    TLinkedAutoTune(TLinkManager& link, TAcquisitions& acquisitions, TDataMap& model, QObject* parent = nullptr);

    TAutoTune& Tune() { return m_tune; }
    const TAutoTune& Tune() const { return m_tune; }
    // The window's side: warnings, messages, map refreshes, the wizard (nothing: none).
    void SetView(TAutoTuneHost* view) { m_view = view ? view : &m_none; }
    // Status replies sampled since the object was made.
    int Replies() const { return m_replies; }
    // A gas map waits to be written back when the ECU answers again.
    bool RestoreOwed() const { return m_owed.has_value(); }

    void SendCommand(const QByteArray& payload) override;
    void SetStatusUpdate(bool on) override;
    void ShowWarning(const QString& text) override { m_view->ShowWarning(text); }
    void ShowMessage(const QString& text, int ms) override { m_view->ShowMessage(text, ms); }
    void MapsChanged() override { m_view->MapsChanged(); }
    bool WizardVisible() const override { return m_view->WizardVisible(); }
    void WizardTuneFinished() override { m_view->WizardTuneFinished(); }
    void CloseWindow() override { m_view->CloseWindow(); }

private:
    void LinkLost();

    TLinkManager& m_link;
    TDataMap& m_model;
    std::optional<TConfiguration> m_owed;
    TAcquisitions& m_acquisitions;
    TAutoTuneHost m_none;
    TAutoTuneHost* m_view = &m_none;
    TAutoTune m_tune;
    int m_replies = 0;
};

} // namespace ambrel
