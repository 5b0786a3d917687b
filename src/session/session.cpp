// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "link/linkmanager.h"
#include "measure/acquisitions.h"

namespace ambrel {

TSession::TSession(TLinkManager& link, TDataMap& config, TSettingsStore& settings, QObject* parent)
    : QObject(parent), m_link(link), m_config(config), m_settings(settings) {
    m_strategyConsumer.Reply = [this](const TFrame& reply) { OnStrategyReply(reply); };
    m_blockOneConsumer.Reply = [this](const TFrame& reply) { OnBlockOne(reply); };
    m_blockOneConsumer.Failure = [this] { emit BasicConfigurationFailed(); };
    m_identConsumer.Reply = [this](const TFrame& reply) {
        QueueConfigurationReads(QString::fromLatin1(reply.FrameDataPart()));
    };
    // A refusal is heard while the link's queue is closed: the reads are queued from the
    // event loop, and only while the ECU is still there (after a time-out it is not).
    m_identConsumer.Failure = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_link.ECUisConnected())
                    QueueConfigurationReads(QString());
            },
            Qt::QueuedConnection);
    };
    m_countersConsumer.Reply = [this](const TFrame& reply) {
        m_counters = Answer::Counters(reply.FrameDataPart());
        emit CountersRead(m_counters);
    };
    connect(&m_link, &TLinkManager::EcuConnected, this, &TSession::OnEcuConnected);
    connect(&m_link, &TLinkManager::StrategyReported, &m_config, &TDataMap::OnStrategyReported);
    connect(&m_config, &TDataMap::ConfigurationRefreshed, this, &TSession::SyncMeasureSettings);
    // An undo or redo across a strategy switch: the ECU runs the strategy of the
    // configuration it is given (no defaults loaded: the configuration is the one restored).
    connect(&m_config, &TDataMap::StrategyRestored, this, [this](int strategyFlag) {
        if (m_link.ECUisConnected())
            SendStrategy(strategyFlag, 0);
    });
    m_link.RegisterPoll(&m_countersPoll);
}

// The owner shuts the link down first: the requests still waiting hear of it while the
// session's consumers exist.
int TSession::PollCounters() {
    // The window's periodic read; the tool reads the counters when a command asks.
    if (m_connectingSequence)
        m_link.SendCommand(Payload::CountersRead(), &m_countersConsumer, 0);
    return kCountersTicks;
}

TSession::~TSession() {
    m_link.UnregisterPoll(&m_countersPoll);
}

void TSession::SetAcquisitions(TAcquisitions* acquisitions) {
    m_acquisitions = acquisitions;
    SyncMeasureSettings();
}

TMeasureSettings TSession::MeasureSettingsOf(const TConfiguration& config) {
    TMeasureSettings settings;
    settings.TPSType = config.TPSType;
    settings.LambdaType = config.LambdaType;
    settings.Cylinders = config.Cylinders;
    return settings;
}

void TSession::SyncMeasureSettings() {
    if (m_acquisitions)
        m_acquisitions->SetSettings(MeasureSettingsOf(m_config.Config()));
}

// ---------------------------------------------------------------- connecting

void TSession::OnEcuConnected() {
    if (!m_connectingSequence)
        return;
    m_link.SendCommand(Payload::SolenoidDisable(false), &m_solenoidConsumer, 1);
    emit SolenoidReset();
    if (m_config.EcuOutOfDate() || m_config.HasUnseenEdits()) {
        // The model holds a whole write that failed part-way in one ECU, or edits an ECU
        // has not received: whether this is that ECU shows in its identification, asked
        // for here with an answer of our own.
        m_link.SendCommand(Payload::Plain(cmdReadIdent), &m_identConsumer, 0);
        return;
    }
    QueueConfigurationReads(QString());
}

void TSession::QueueConfigurationReads(const QString& identification) {
    m_config.OnEcuConnected(identification);
    // An ECU that still holds the model's unfinished write keeps its block 1 out of the
    // model too: the model's block 1 is what Download is to write. Nor does the block 1 of
    // an ECU whose configuration is weighed against the workbench's edits.
    if (!m_config.EcuOutOfDate() && !m_config.Reconciling())
        m_link.SendCommand(Payload::ReadBlock(1), &m_blockOneConsumer, 0);
    m_link.SendCommand(Payload::CountersRead(), &m_countersConsumer, 0);
}

void TSession::ReadBasicConfiguration() {
    m_basicKnown = false;
    m_link.SendCommand(Payload::ReadBlock(1), &m_blockOneConsumer, 0);
}

void TSession::OnBlockOne(const TFrame& reply) {
    if (m_config.RawData().ParseBlock(reply) != 1) {
        emit BasicConfigurationFailed();
        return;
    }
    m_config.DecodeImageParameters();
    m_basicKnown = true;
    emit BasicConfigurationRead();
    if (m_config.Config().ConfigDate == QLatin1String("000000"))
        emit WizardRequested();
}

// ---------------------------------------------------------------- strategy

void TSession::SendStrategy(int strategyFlag, quint8 flag) {
    m_link.SendCommand(Payload::Strategy(strategyFlag == strategyCompensated
                                             ? Payload::TStrategyRequest::SelectCompensated
                                             : Payload::TStrategyRequest::SelectSlave),
                       &m_strategyConsumer, flag);
}

void TSession::SwitchStrategy() {
    const int other = StrategyFlag() == strategySlave ? strategyCompensated : strategySlave;
    const bool connected = m_link.ECUisConnected();
    SendStrategy(other, 1);
    if (!connected)
        ApplyStrategy(other); // no ECU to confirm it: switched here
}

void TSession::ApplyStrategy(int strategyFlag, bool write) {
    TEdit edit;
    edit.Change = [strategyFlag](TDataMap& m) {
        m.SetStrategyFlag(strategyFlag);
        m.MutableConfig().SetLambdaDefaults(m.Config().StrategyFlag);
        m.MutableConfig().SetAdaptivityDefaults(m.Config().StrategyFlag);
    };
    if (write)
        edit.Blocks = {5, 2, 9};
    else
        edit.Write = false;
    m_config.ApplyEdit(edit);
}

void TSession::OnStrategyReply(const TFrame& reply) {
    const int answer = Answer::Strategy(reply.FrameDataPart());
    const bool known = answer == 1 || answer == 2;
    if (known && reply.Flag != 0) {
        // A selection of the user's that the ECU took: the new strategy's lambda and
        // adaptivity defaults go to the ECU, then the ECU is asked again what it runs.
        ApplyStrategy(answer - 1, true);
        m_link.SendCommand(Payload::Strategy(Payload::TStrategyRequest::Query), &m_link);
        m_link.SendCommand(Payload::Plain(cmdReadIdent), &m_link);
    } else if (known) {
        m_config.SetStrategyFlag(answer - 1);
    }
    emit StrategyConfirmed(m_config.Config().StrategyFlag);
}

// ---------------------------------------------------------------- firmware

int TSession::FirmwareFeatureLevel() const {
    if (m_link.FirmwareMajor() != 1)
        return 2202;
    const int release = m_link.FirmwareRelease();
    if (release <= 5)
        return 2101;
    if (release <= 10)
        return 2106;
    if (release <= 14)
        return 2201;
    return 2202;
}

} // namespace ambrel
