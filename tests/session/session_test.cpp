// SPDX-License-Identifier: GPL-3.0-or-later
// The session controller over the real link and model, with the in-memory port: the
// connecting sequence in order, the strategy switch, and the live measures' sensor
// settings following the configuration.

#include "session/session.h"

#include "link/commands.h"
#include "link/framecodec.h"
#include "link/linkmanager.h"
#include "measure/acquisitions.h"
#include "support/configsetup.h"
#include "support/fakeport.h"
#include "support/qtprinters.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace ambrel;
using ambrel::test::TFakePortDirectory;
using ambrel::test::TFakeSerialPort;

namespace {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Ports = {"COM3"};
        model.SetLink(link);
        link.SetAcquisitionModes(&acq);
        session.SetAcquisitions(&acq);
        link.Start("COM3", false);
    }
    void TearDown() override {
        link.Shutdown();
        link.SetAcquisitionModes(nullptr);
    }
    // Ticks until the next request has gone out; returns its code.
    quint16 NextRequest() {
        const qsizetype before = port.Written.size();
        for (int i = 0; i < 400 && port.Written.size() == before; ++i)
            link.Tick();
        EXPECT_GT(port.Written.size(), before);
        return port.WrittenCodes().value(port.WrittenCodes().size() - 1);
    }
    void Answer(quint16 request, const QByteArray& data = {}) {
        EXPECT_EQ(NextRequest(), request);
        port.FeedPayload(MakePayload(ReplyCodeFor(request), data));
        link.DeliverPendingReplies();
    }
    // The ECU answers the connection check; the link's strategy query and identification follow.
    void Connect(int strategyAnswer = 1) {
        link.CheckConnection();
        Answer(cmdCheckConnection);
        Answer(cmdStrategy, QByteArray(1, static_cast<char>(strategyAnswer)));
        Answer(cmdReadIdent, "WUX-04 1.4.12 K35F62T9");
        ASSERT_TRUE(link.ECUisConnected());
        acq.SetStatusUpdate(false); // no status polls between the requests of a test
    }
    // What waits in the queue, as "code" or "code/first data byte", emptied as it is read.
    QStringList TakeQueued() {
        QStringList queued;
        TTXQueue& queue = link.Queue();
        while (TFrame* head = queue.HeadFrame()) {
            const QByteArray data = head->FrameDataPart();
            queued << HexWord(head->Code()) + (data.isEmpty() ? QString() : "/" + HexByte(quint8(data.at(0))));
            queue.Pop();
        }
        return queued;
    }
    // Block 1 of a configuration that differs from the defaults as `change` says.
    QByteArray BlockOne(const std::function<void(TConfiguration&)>& change) {
        TDataMap ecu;
        SetUpConfig(ecu, change);
        ecu.EncodeImage();
        return ecu.RawData().BuildBlock(1, 1);
    }

    TFakeSerialPort port;
    TFakePortDirectory dir;
    TMemorySettingsStore settings;
    TLinkManager link{port, dir, settings};
    TDataMap model{settings};
    TAcquisitions acq{link};
    TSession session{link, model, settings};
};

} // namespace

TEST_F(SessionTest, ConnectingQueuesSolenoidFullReadBlockOneAndCountersInThisOrder) {
    int solenoidResets = 0;
    QObject::connect(&session, &TSession::SolenoidReset, [&] { ++solenoidResets; });
    link.CheckConnection();
    Answer(cmdCheckConnection);
    ASSERT_TRUE(link.ECUisConnected());
    QStringList expected{"0013/03", "0006", "001B/00"};
    for (const char* read : {"01", "02", "03", "03", "04", "04", "05", "06", "07", "08", "08", "09", "0A", "0B",
                             "0C", "0D"})
        expected << QStringLiteral("0002/") + read;
    expected << "0002/01" << "0014/01";
    EXPECT_EQ(TakeQueued(), expected);
    EXPECT_EQ(solenoidResets, 1);
}

// After a whole write failed part-way, a connection first asks who answered. The ECU it
// failed on keeps the model as it is (no full read, no block 1 read over the block that
// Download is to write); another ECU goes through the whole sequence.
TEST_F(SessionTest, AfterAFailedWholeWriteTheConnectionAsksWhichEcuAnswered) {
    struct TView final : TConfigView {
        void ShowError(const QString& text) override { Errors << text; }
        QStringList Errors;
    } view;
    model.SetView(&view);
    const QByteArray first = "WUX-04 1.4.12 K35F62T9";
    struct Case {
        const char* what;
        QByteArray answer; // empty: the identification request is refused
        QStringList then;
    };
    QStringList wholeRead;
    for (const char* read :
         {"01", "02", "03", "03", "04", "04", "05", "06", "07", "08", "08", "09", "0A", "0B", "0C", "0D"})
        wholeRead << QStringLiteral("0002/") + read;
    const Case cases[] = {
        {"the same ECU", first, {"0014/01"}},
        {"an ECU that would not say", {}, {"0014/01"}},
        {"another ECU", "WUX-04 1.4.12 K35F62T8", wholeRead + QStringList{"0002/01", "0014/01"}},
    };
    model.SetVerifyWrites(false, false);
    // Every answer switches the status update on: it is kept off, so that no status poll
    // comes between the requests of the test.
    const auto answer = [&](quint16 request, const QByteArray& data = {}) {
        Answer(request, data);
        acq.SetStatusUpdate(false);
    };
    for (const Case& k : cases) {
        session.SetConnectingSequence(false);
        link.SetECUisConnected(false);
        link.CheckConnection();
        answer(cmdCheckConnection);
        answer(cmdStrategy, QByteArray(1, 1));
        answer(cmdReadIdent, first);
        ASSERT_TRUE(link.ECUisConnected()) << k.what;
        // A whole write into the first ECU, cut off by a flush of the link.
        model.DownloadAll("Download in progress", false);
        link.FlushLink();
        ASSERT_TRUE(model.EcuOutOfDate()) << k.what;
        ASSERT_EQ(model.PartlyWrittenEcu(), QString::fromLatin1(first)) << k.what;
        link.SetECUisConnected(false);
        TakeQueued();
        view.Errors.clear();

        session.SetConnectingSequence(true);
        link.CheckConnection();
        answer(cmdCheckConnection);
        answer(cmdStrategy, QByteArray(1, 1));
        answer(cmdReadIdent, first); // the link's own
        answer(cmdSolenoidDisable);
        // The session's question, answered or refused.
        EXPECT_EQ(NextRequest(), cmdReadIdent) << k.what;
        port.FeedPayload(k.answer.isEmpty() ? MakePayload(replyNack, {})
                                            : MakePayload(ReplyCodeFor(cmdReadIdent), k.answer));
        link.DeliverPendingReplies();
        QCoreApplication::sendPostedEvents(&session, QEvent::MetaCall);
        acq.SetStatusUpdate(false);
        EXPECT_EQ(TakeQueued(), k.then) << k.what;
        EXPECT_EQ(view.Errors.size(), k.then.size() == 1 ? 1 : 0) << k.what;
        EXPECT_EQ(model.EcuOutOfDate(), k.then.size() == 1) << k.what;
    }
    model.SetView(nullptr);
}

TEST_F(SessionTest, TheToolsSessionLeavesTheConnectionToTheLinkAlone) {
    session.SetConnectingSequence(false);
    link.CheckConnection();
    Answer(cmdCheckConnection);
    EXPECT_EQ(TakeQueued(), (QStringList{"0013/03", "0006"}));
}

TEST_F(SessionTest, BlockOneSetsTheSensorSettingsOfTheMeasuresAndAsksForTheWizardWhenNeverConfigured) {
    session.SetConnectingSequence(false);
    Connect();
    int wizard = 0, read = 0;
    QObject::connect(&session, &TSession::WizardRequested, [&] { ++wizard; });
    QObject::connect(&session, &TSession::BasicConfigurationRead, [&] { ++read; });
    struct Case {
        int lambda, tps, cylinders;
        const char* date;
        int wizards;
    };
    const Case cases[] = {{4, 2, 6, "150324", 0}, {2, 0, 3, "000000", 1}, {1, 1, 4, "010101", 1}};
    for (const Case& c : cases) {
        session.ReadBasicConfiguration();
        Answer(cmdReadBlock, BlockOne([&](TConfiguration& e) {
                   e.LambdaType = c.lambda;
                   e.TPSType = c.tps;
                   e.Cylinders = c.cylinders;
                   e.ConfigDate = QString::fromLatin1(c.date);
               }));
        EXPECT_TRUE(session.BasicConfigurationKnown());
        EXPECT_EQ(acq.Settings().LambdaType, c.lambda) << c.date;
        EXPECT_EQ(acq.Settings().TPSType, c.tps) << c.date;
        EXPECT_EQ(acq.Settings().Cylinders, c.cylinders) << c.date;
        EXPECT_EQ(wizard, c.wizards) << c.date;
    }
    EXPECT_EQ(read, 3);
}

TEST_F(SessionTest, UnansweredBlockOneIsReportedAsFailed) {
    session.SetConnectingSequence(false);
    Connect();
    int failed = 0;
    QObject::connect(&session, &TSession::BasicConfigurationFailed, [&] { ++failed; });
    session.ReadBasicConfiguration();
    for (int i = 0; i < 3 * (TLinkManager::kReplyTicks + 10); ++i)
        link.Tick();
    link.DeliverPendingReplies();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(session.BasicConfigurationKnown());
}

TEST_F(SessionTest, SensorSettingsFollowEveryEditFileAndUndo) {
    TEdit edit;
    edit.Change = [](TDataMap& m) {
        m.MutableConfig().LambdaType = 4;
        m.MutableConfig().Cylinders = 8;
    };
    edit.Blocks = {1};
    model.ApplyEdit(edit);
    EXPECT_EQ(acq.Settings().LambdaType, 4);
    EXPECT_EQ(acq.Settings().Cylinders, 8);
    model.Undo();
    EXPECT_EQ(acq.Settings().LambdaType, TMeasureSettings{}.LambdaType);
    EXPECT_EQ(acq.Settings().Cylinders, 4);
}

TEST_F(SessionTest, SwitchWithoutEcuLoadsTheOtherStrategysDefaultsAtOnce) {
    TDataMap reference;
    SetUpConfig(reference)->SetAdaptivityDefaults(strategyCompensated);
    ASSERT_EQ(model.Config().StrategyFlag, strategySlave);
    session.SwitchStrategy();
    EXPECT_EQ(model.Config().StrategyFlag, strategyCompensated);
    EXPECT_TRUE(model.Config().FuelTrim); // lambda defaults of Compensated
    EXPECT_EQ(model.Config().IntegralRich, 1.5);
    EXPECT_TRUE(model.Config().AdaptiveGas); // adaptivity defaults of Compensated
    EXPECT_EQ(model.Config().AdaptMaxRevs, reference.Config().AdaptMaxRevs);
    // The selection waits for the ECU behind a connection check.
    EXPECT_EQ(TakeQueued(), (QStringList{"0007", "0013/02"}));
}

TEST_F(SessionTest, SwitchWithEcuWaitsForItsAnswerThenWritesTheDefaultsAndAsksAgain) {
    session.SetConnectingSequence(false);
    Connect();
    int confirmed = 0;
    QObject::connect(&session, &TSession::StrategyConfirmed, [&] { ++confirmed; });
    session.SwitchStrategy();
    EXPECT_EQ(model.Config().StrategyFlag, strategySlave); // not before the ECU took it
    Answer(cmdStrategy, QByteArray(1, 2));
    EXPECT_EQ(model.Config().StrategyFlag, strategyCompensated);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(TakeQueued(), (QStringList{"0001/05", "0001/02", "0001/09", "0013/03", "0006"}));
}

TEST_F(SessionTest, FirmwareFeatureLevelFollowsTheIdentification) {
    const struct {
        const char* version;
        int level;
    } cases[] = {{"1.4.5", 2101}, {"1.4.6", 2106}, {"1.4.10", 2106}, {"1.4.14", 2201}, {"1.4.15", 2202}, {"2.0.1", 2202}};
    for (const auto& c : cases) {
        link.ParseIdentification(QByteArray("WUX-04 ") + c.version + " K35F62T9");
        EXPECT_EQ(session.FirmwareFeatureLevel(), c.level) << c.version;
    }
}

// Edits the ECU never received make a connection ask who answered, as a failed whole write
// does. The ECU they were made for is read into the model's image of it only (its block 1
// is not read over the edits either); another ECU goes through the whole sequence.
TEST_F(SessionTest, UnseenEditsMakeTheConnectionAskWhichEcuAnswered) {
    const QByteArray first = "WUX-04 1.4.12 K35F62T9";
    QStringList wholeRead;
    for (const char* read :
         {"01", "02", "03", "03", "04", "04", "05", "06", "07", "08", "08", "09", "0A", "0B", "0C", "0D"})
        wholeRead << QStringLiteral("0002/") + read;
    struct Case {
        const char* what;
        QByteArray answer;
        QStringList then;
        bool reconciling;
    };
    const Case cases[] = {
        {"the same ECU", first, wholeRead + QStringList{"0014/01"}, true},
        {"another ECU", "WUX-04 1.4.12 K35F62T8", wholeRead + QStringList{"0002/01", "0014/01"}, false},
    };
    const auto edit = [&](int rpm) {
        TEdit e;
        e.Change = [rpm](TDataMap& m) { m.MutableConfig().SwitchRPM = rpm; };
        e.Blocks = {2};
        model.ApplyEdit(e);
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        session.SetConnectingSequence(false);
        link.SetECUisConnected(false);
        Connect();
        TakeQueued();
        edit(2600);
        Answer(cmdWriteBlock); // the ECU takes this one
        acq.SetStatusUpdate(false);
        ASSERT_FALSE(model.HasUnseenEdits());
        link.SetECUisConnected(false);
        edit(3100); // and never hears of this one
        TakeQueued();
        ASSERT_TRUE(model.HasUnseenEdits());

        session.SetConnectingSequence(true);
        link.CheckConnection();
        Answer(cmdCheckConnection);
        Answer(cmdStrategy, QByteArray(1, 1));
        Answer(cmdReadIdent, k.answer); // the link's own
        Answer(cmdSolenoidDisable);
        acq.SetStatusUpdate(false);
        EXPECT_EQ(NextRequest(), cmdReadIdent);
        port.FeedPayload(MakePayload(ReplyCodeFor(cmdReadIdent), k.answer));
        link.DeliverPendingReplies();
        QCoreApplication::sendPostedEvents(&session, QEvent::MetaCall);
        acq.SetStatusUpdate(false);
        QStringList queued = TakeQueued();
        queued.removeAll("000B"); // a live status poll that came between
        EXPECT_EQ(queued, k.then);
        EXPECT_EQ(model.Reconciling(), k.reconciling);
        EXPECT_EQ(model.Config().SwitchRPM, 3100)
            << "nothing is read over the edit before the installer decides";
        link.SetECUisConnected(false);
    }
}
