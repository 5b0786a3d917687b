// SPDX-License-Identifier: GPL-3.0-or-later
// Block transfers of the configuration model: the order and flags of the requests, the
// progress and messages the user sees, the page tables, time-outs, undo and the title.

#include "config/backups.h"
#include "config/configdiff.h"
#include "config/datamap.h"
#include "support/qtprinters.h"

#include "link/commands.h"
#include "link/framecodec.h"
#include "support/configsetup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ambrel;
using T = TMapTypeOfData;

namespace {

struct TRecordingSink final : TRequestSink {
    struct TRequest {
        QByteArray Payload;
        TConsumerInterface* Consumer;
        quint8 Flag;
    };
    bool SendCommand(const QByteArray& payload, TConsumerInterface* consumer, quint8 flag) override {
        Requests << TRequest{payload, consumer, flag};
        return true;
    }
    bool ECUisConnected() const override { return Connected; }
    quint16 HeadCode() override { return Head; }
    QString EcuIdentification() const override { return Ident; }

    // "8/2" for a banked block, "5" otherwise; writes are prefixed "w".
    QStringList Order() const {
        QStringList order;
        for (const TRequest& r : Requests) {
            const QByteArray data = r.Payload.mid(2);
            QString item = QString::number(static_cast<quint8>(data.at(0)));
            if (IsBankedBlock(static_cast<quint8>(data.at(0))))
                item += QStringLiteral("/%1").arg(static_cast<quint8>(data.at(1)));
            order << (PayloadCode(r.Payload) == cmdWriteBlock ? QStringLiteral("w") : QString()) + item;
        }
        return order;
    }
    QList<TRequest> Requests;
    bool Connected = true;
    quint16 Head = 0;
    QString Ident;
};

struct TRecordingView final : TConfigView {
    TConfigPage VisiblePage() const override { return Page; }
    void ShowProgress(const QString& text, int percent) override { Events << QStringLiteral("%1 %2").arg(text).arg(percent); }
    void SetProgress(int percent) override { Events << QString::number(percent); }
    void HideProgress() override { Events << "hide"; }
    void ShowMessage(const QString& text, int ms) override { Events << QStringLiteral("%1/%2").arg(text).arg(ms); }
    void ShowError(const QString& text) override { Events << "error: " + text; }
    void SetTitle(const QString& title) override { Title = title; }
    void SetUndoEnabled(bool on) override { Events << (on ? "undo on" : "undo off"); }
    void SetRedoEnabled(bool on) override { Events << (on ? "redo on" : "redo off"); }
    void ReadFromGUI(TConfiguration&) override { ++Reads; }
    bool KeepWorkbenchChanges(const QString& question) override {
        Questions << question;
        return Keep;
    }
    QStringList Questions;
    bool Keep = false;
    TConfigPage Page = TConfigPage::None;
    QStringList Events;
    QString Title;
    int Reads = 0;
};

TFrame Reply(quint16 requestCode, const QByteArray& data, quint8 flag) {
    return TFrame{BuildFrame(MakePayload(ReplyCodeFor(requestCode), data)), nullptr, 0, flag};
}

class Transfers : public ::testing::Test {
protected:
    void SetUp() override {
        map.SetRequestSink(&sink);
        map.SetView(&view);
    }
    // Answers every recorded read with the ECU's block image, in order.
    void AnswerReads(const TDataMap& ecu) {
        for (const auto& r : sink.Requests) {
            const QByteArray data = r.Payload.mid(2);
            const int block = static_cast<quint8>(data.at(0));
            const int bank = data.size() > 1 ? static_cast<quint8>(data.at(1)) : 1;
            r.Consumer->OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(block, bank), r.Flag));
        }
    }
    TRecordingSink sink;
    TRecordingView view;
    TDataMap map;
};

} // namespace

TEST_F(Transfers, FullUploadReadsInBlockOrderShowsProgressAndTakesTheEcuConfiguration) {
    TDataMap ecu;
    SetUpConfig(ecu)->StrategyFlag = strategySlave;
    ecu.ResetToDefaults(fuelCNG, true);
    SetUpConfig(ecu)->CarModel = "Van";
    SetUpConfig(ecu)->ConfigDate = "020304";
    SetUpConfig(ecu)->SwitchRPM = 2500;
    ecu.EncodeImage();

    map.UploadAll(1);
    EXPECT_FALSE(map.EnableMapRefresh());
    EXPECT_EQ(sink.Order().join(' '), "1 2 3/1 3/2 4/1 4/2 5 6 7 8/1 8/2 9 10 11 12 13");
    for (const auto& r : sink.Requests) {
        EXPECT_EQ(r.Flag, 1);
        EXPECT_NE(r.Consumer, nullptr);
    }
    AnswerReads(ecu);
    EXPECT_EQ(view.Events.join(','), "Upload in progress 7,15,23,23,30,30,38,46,53,61,61,69,76,84,92,Upload complete/500");
    EXPECT_TRUE(map.EnableMapRefresh());
    EXPECT_EQ(map.Config().Fuel, fuelCNG);
    EXPECT_TRUE(map.Config().Supercharged);
    EXPECT_EQ(map.Config().SwitchRPM, 2500);
    EXPECT_NEAR(map.Config().Rapporti_Slave_banco2[4][8], ecu.Config().Rapporti_Slave_banco2[4][8],
                1.0 / 256);
    // A full upload leaves the configuration unsaved, under its derived name.
    EXPECT_FALSE(map.Saved());
    EXPECT_EQ(map.Config().FileName, "Van 2004-03-02.cfg");
    EXPECT_EQ(view.Title, "Ambrel Q7 Diagnostic - Van 2004-03-02.cfg *");
}

// A full read takes a block only when the answer is the whole block asked for: one cut
// short or for the other bank leaves the model's block as it was and is told as a read
// that failed, while every other block is taken.
TEST_F(Transfers, AFullReadTakesOnlyWholeBlocksOfTheBankAskedFor) {
    TDataMap ecu;
    SetUpConfig(ecu, [](TConfiguration& c) {
        c.SwitchRPM = 2500;
        c.PressureSamples = 40;
        c.Benzina_banco2[0][0] = 7.5;
    });
    ecu.EncodeImage();
    struct Case {
        const char* What;
        int Block, Bank;
        std::function<QByteArray(QByteArray)> Spoil;
        std::function<bool(const TDataMap&)> Kept; // the model's own value of that block
    };
    const Case cases[] = {
        {"block 2 cut short", 2, 1, [](QByteArray image) { return image.left(image.size() - 3); },
         [](const TDataMap& m) { return m.Config().SwitchRPM == TDataMap().Config().SwitchRPM; }},
        {"block 3 answered for bank 1", 3, 2,
         [](QByteArray image) {
             image[1] = 1;
             return image;
         },
         [](const TDataMap& m) {
             return std::abs(m.Config().Benzina_banco2[0][0] - TDataMap().Config().Benzina_banco2[0][0]) < 0.01;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        TDataMap model;
        TRecordingSink requests;
        TRecordingView shown;
        model.SetRequestSink(&requests);
        model.SetView(&shown);
        int failed = 0;
        QObject::connect(&model, &TDataMap::RequestFailed, [&](bool timedOut) {
            EXPECT_TRUE(timedOut);
            ++failed;
        });
        model.UploadAll(1);
        ASSERT_EQ(requests.Requests.size(), 16);
        for (const auto& r : requests.Requests) {
            const QByteArray data = r.Payload.mid(2);
            const int block = static_cast<quint8>(data.at(0));
            const int bank = data.size() > 1 ? static_cast<quint8>(data.at(1)) : 1;
            QByteArray image = ecu.RawData().BuildBlock(block, bank);
            if (block == k.Block && bank == k.Bank)
                image = k.Spoil(image);
            r.Consumer->OnReply(Reply(cmdReadBlock, image, r.Flag));
        }
        EXPECT_EQ(failed, 1);
        EXPECT_TRUE(k.Kept(model));
        EXPECT_EQ(model.Config().PressureSamples, 40); // block 6, taken
        EXPECT_TRUE(shown.Events.contains("hide"));
    }
}

TEST_F(Transfers, BlocksOneMapsAndInjectorsKeepTheSavedState) {
    TDataMap ecu;
    SetUpConfig(ecu)->AssegnazioneIniettori = {2, 1, 3, 4, 5, 6, 7, 8};
    ecu.EncodeImage();
    bool advanced = false;
    struct TAdvanceView final : TConfigView {
        bool* Flag;
        void SetInjectorSequenceAdvanced(bool on) override { *Flag = on; }
    } advanceView;
    advanceView.Flag = &advanced;
    map.SetView(&advanceView);
    for (const auto& [block, bank] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{4, 1}, std::pair{8, 1}, std::pair{11, 1}})
        map.OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(block, bank), 0));
    EXPECT_TRUE(map.Saved());
    EXPECT_TRUE(advanced);
    map.OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(6, 1), 0));
    EXPECT_FALSE(map.Saved());
}

TEST_F(Transfers, FullDownloadWritesBlockOneLastWithTheFlagAndCountsProgress) {
    map.SetVerifyWrites(false, false); // the read back has its own test
    map.DownloadAll("Download in progress", true);
    EXPECT_EQ(view.Reads, 1);
    EXPECT_EQ(sink.Order().join(' '), "w13 w12 w11 w10 w9 w8/1 w8/2 w7 w6 w5 w4/1 w4/2 w3/1 w3/2 w2 w1");
    for (qsizetype i = 0; i < sink.Requests.size(); ++i) {
        const auto& r = sink.Requests[i];
        EXPECT_EQ(r.Flag, i == 15 ? 1 : 0) << i;
        const QByteArray image = r.Payload.mid(2);
        const int block = static_cast<quint8>(image.at(0));
        EXPECT_EQ(image, map.RawData().BuildBlock(block, IsBankedBlock(block) ? static_cast<quint8>(image.at(1)) : 1));
    }
    for (const auto& r : sink.Requests)
        r.Consumer->OnReply(Reply(cmdWriteBlock, {}, r.Flag));
    EXPECT_EQ(view.Events.join(','),
              "Download in progress 0,9,18,27,36,45,54,63,72,81,90,99,100,100,100,100,Download complete/500");
    EXPECT_FALSE(map.WholeWriteRunning());
    EXPECT_FALSE(map.EcuOutOfDate());

    // Not connected: no progress dialog; another consumer gets the writes and the flag.
    sink.Requests.clear();
    view.Events.clear();
    sink.Connected = false;
    map.DownloadAll("Clearing ECU", true);
    EXPECT_TRUE(view.Events.isEmpty());
    TDefaultConsumer other;
    sink.Requests.clear();
    map.DownloadAllTo(&other, 5);
    EXPECT_EQ(sink.Requests.size(), 16);
    EXPECT_EQ(sink.Requests.last().Consumer, &other);
    EXPECT_EQ(sink.Requests.last().Flag, 5);
    EXPECT_EQ(sink.Requests.first().Flag, 0);
}

// After every block of a whole write was acknowledged, each is read back and compared
// byte for byte; a block the ECU holds differently (or does not give back) fails the write
// and is named, and the model is read by nobody meanwhile.
TEST_F(Transfers, WholeWritesAreReadBackAndABlockThatDiffersFailsTheWrite) {
    QList<TBlockBank> left;
    bool ok = false;
    int outcomes = 0;
    QObject::connect(&map, &TDataMap::WholeWriteFinished, [&](bool success, const QList<TBlockBank>& blocks, const QString&) {
        ok = success;
        left = blocks;
        ++outcomes;
    });
    ASSERT_TRUE(map.VerifyWrites()); // on unless turned off
    const QString before = map.Config().CarModel;
    for (const bool spoil : {false, true}) {
        sink.Requests.clear();
        view.Events.clear();
        map.DownloadAll("Download in progress", true);
        for (const auto& r : sink.Requests)
            r.Consumer->OnReply(Reply(cmdWriteBlock, {}, r.Flag));
        EXPECT_EQ(outcomes, spoil ? 1 : 0) << "no outcome before the read back";
        QCoreApplication::sendPostedEvents(&map, QEvent::MetaCall);
        ASSERT_EQ(sink.Requests.size(), 32);
        EXPECT_EQ(sink.Order().mid(16).join(' '), "13 12 11 10 9 8/1 8/2 7 6 5 4/1 4/2 3/1 3/2 2 1");
        for (qsizetype i = 16; i < 32; ++i) {
            const auto& r = sink.Requests[i];
            EXPECT_NE(r.Consumer, &map) << "the read back leaves the model alone";
            QByteArray image = sink.Requests[i - 16].Payload.mid(2);
            if (spoil && i == 20) // block 9: one byte differs
                image[3] = static_cast<char>(image[3] ^ 0x01);
            if (spoil && i == 26) // block 4, bank 1: never given back
                r.Consumer->OnTimeout();
            else
                r.Consumer->OnReply(Reply(cmdReadBlock, image, 0));
        }
        EXPECT_EQ(map.Config().CarModel, before);
        EXPECT_FALSE(map.WholeWriteRunning());
        if (!spoil) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(view.Events.last(), "Download complete/500");
            EXPECT_TRUE(view.Events.contains("Verifying the written configuration 0"));
            continue;
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(left.size(), 2);
        EXPECT_EQ(TDataMap::BlockText(left[0]), "block 9");
        EXPECT_EQ(TDataMap::BlockText(left[1]), "block 4, bank 1");
        EXPECT_TRUE(map.EcuOutOfDate());
        EXPECT_TRUE(view.Events.last().startsWith("error: Verification failed.")) << view.Events.last().toStdString();
        EXPECT_TRUE(view.Events.last().contains("block 9; block 4, bank 1"));
    }
}

// A whole write that fails part-way writes the failed blocks once more; what still fails
// is named exactly, and the model stays marked as not yet in the ECU.
TEST_F(Transfers, FailedBlocksOfAWholeWriteGoAgainAndWhatIsLeftIsNamed) {
    struct Outcome {
        QList<TBlockBank> left;
        bool ok = false;
        int count = 0;
    } outcome;
    map.SetVerifyWrites(false, false);
    QObject::connect(&map, &TDataMap::WholeWriteFinished, [&](bool ok, const QList<TBlockBank>& left, const QString&) {
        outcome.ok = ok;
        outcome.left = left;
        ++outcome.count;
    });
    // Every second block write fails in the first pass; the second pass takes them all.
    map.DownloadAll("Download in progress", true);
    for (qsizetype i = 0; i < 16; ++i) {
        const auto& r = sink.Requests[i];
        i % 2 ? r.Consumer->OnFailure() : r.Consumer->OnReply(Reply(cmdWriteBlock, {}, r.Flag));
    }
    EXPECT_EQ(sink.Requests.size(), 16); // the second pass leaves from the event loop
    QCoreApplication::sendPostedEvents(&map, QEvent::MetaCall);
    ASSERT_EQ(sink.Requests.size(), 24);
    EXPECT_EQ(sink.Order().mid(16).join(' '), "w12 w10 w8/1 w7 w5 w4/2 w3/2 w1");
    EXPECT_EQ(sink.Requests.last().Flag, 1);
    EXPECT_TRUE(map.WholeWriteRunning());
    for (qsizetype i = 16; i < 24; ++i)
        sink.Requests[i].Consumer->OnReply(Reply(cmdWriteBlock, {}, 0));
    EXPECT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.ok);
    EXPECT_FALSE(map.EcuOutOfDate());
    EXPECT_EQ(view.Events.last(), "Download complete/500");

    // Two blocks fail twice: exactly they are named, and no third pass is made.
    sink.Requests.clear();
    view.Events.clear();
    map.DownloadAll("Download in progress", true);
    const auto fails = [](const QByteArray& payload) {
        const auto block = static_cast<quint8>(payload.at(2));
        return block == 6 || (block == 4 && static_cast<quint8>(payload.at(3)) == 2);
    };
    for (qsizetype i = 0; i < 16; ++i) {
        const auto& r = sink.Requests[i];
        fails(r.Payload) ? r.Consumer->OnTimeout() : r.Consumer->OnReply(Reply(cmdWriteBlock, {}, r.Flag));
    }
    QCoreApplication::sendPostedEvents(&map, QEvent::MetaCall);
    ASSERT_EQ(sink.Requests.size(), 18);
    sink.Requests[16].Consumer->OnFailure();
    sink.Requests[17].Consumer->OnTimeout();
    EXPECT_EQ(outcome.count, 2);
    EXPECT_FALSE(outcome.ok);
    ASSERT_EQ(outcome.left.size(), 2);
    EXPECT_EQ(outcome.left[0].Block, 6);
    EXPECT_EQ(outcome.left[1].Block, 4);
    EXPECT_EQ(outcome.left[1].Bank, 2);
    EXPECT_EQ(sink.Requests.size(), 18);
    EXPECT_TRUE(map.EcuOutOfDate());
    EXPECT_TRUE(view.Events.contains("hide"));
    EXPECT_TRUE(view.Events.last().contains("block 6; block 4, bank 2")) << view.Events.last().toStdString();
    // The connecting read would overwrite the configuration that is still to be written.
    sink.Requests.clear();
    map.OnEcuConnected();
    EXPECT_TRUE(sink.Requests.isEmpty());
    EXPECT_TRUE(view.Events.last().contains("Use Download"));
}

// A whole write that failed part-way belongs to the ECU it happened on. That ECU, when it
// connects again, is not read over the model still to be written, and the user is told to
// finish with Download; an ECU of another identification holds a configuration of its own
// and is read as any other (Download would put the first ECU's configuration into it).
// Where either identification is not known the ECU may be the one.
TEST_F(Transfers, TheHalfWrittenStateBelongsToTheEcuItHappenedOn) {
    const QString first = "WUX-04 1.4.12 K35F62T9";
    struct Case {
        const char* what;
        QString writtenTo;
        QString connected;
        bool advice; // else: the full read
    };
    const Case cases[] = {
        {"the same ECU", first, first, true},
        {"the same ECU, its text padded", first, first + " \r", true},
        {"an ECU that did not say who it is", first, QString(), true},
        {"another ECU of the same kind", first, "WUX-04 1.4.12 K35F62T8", false},
        {"another kind of ECU", first, "TOLA-2 2.2.1 A11B22C3", false},
        {"any ECU after a write to an unknown one", QString(), "TOLA-2 2.2.1 A11B22C3", true},
    };
    map.SetVerifyWrites(false, false);
    for (const Case& k : cases) {
        sink.Ident = k.writtenTo;
        sink.Requests.clear();
        map.DownloadAll("Download in progress", true);
        for (int pass = 0; pass < 2; ++pass) { // every block fails, and again in the second pass
            for (qsizetype i = 0; i < sink.Requests.size(); ++i)
                if (PayloadCode(sink.Requests[i].Payload) == cmdWriteBlock)
                    sink.Requests[i].Consumer->OnTimeout();
            sink.Requests.clear();
            QCoreApplication::sendPostedEvents(&map, QEvent::MetaCall);
        }
        ASSERT_FALSE(map.WholeWriteRunning()) << k.what;
        ASSERT_TRUE(map.EcuOutOfDate()) << k.what;
        EXPECT_EQ(map.PartlyWrittenEcu(), k.writtenTo) << k.what;
        view.Events.clear();
        sink.Requests.clear();
        map.OnEcuConnected(k.connected);
        if (k.advice) {
            EXPECT_TRUE(sink.Requests.isEmpty()) << k.what;
            ASSERT_FALSE(view.Events.isEmpty()) << k.what;
            EXPECT_TRUE(view.Events.last().contains("Use Download to finish writing it")) << k.what;
            EXPECT_TRUE(map.EcuOutOfDate()) << k.what;
        } else {
            EXPECT_EQ(sink.Order().join(' '), "1 2 3/1 3/2 4/1 4/2 5 6 7 8/1 8/2 9 10 11 12 13") << k.what;
            EXPECT_FALSE(view.Events.join('\n').contains("Use Download")) << k.what;
            EXPECT_FALSE(map.EcuOutOfDate()) << k.what;
            EXPECT_TRUE(map.PartlyWrittenEcu().isEmpty()) << k.what;
            // The first ECU, back again, is read too: the model no longer holds its write.
            sink.Requests.clear();
            map.OnEcuConnected(first);
            EXPECT_EQ(sink.Requests.size(), 16) << k.what;
        }
        // Nothing of this round may answer the next.
        for (const auto& r : sink.Requests)
            r.Consumer->OnFailure();
        sink.Requests.clear();
    }
}

TEST_F(Transfers, PagesAndMapTypesChooseTheirBlocks) {
    struct Case {
        TConfigPage page;
        int strategy;
        const char* writes;
        const char* reads;
    };
    const Case cases[] = {
        {TConfigPage::SpecialGeneral, strategySlave, "w1 w2", "1 2"},
        {TConfigPage::SpecialAdaptivity, strategySlave, "w2 w9 w5", "2 9 5"},
        {TConfigPage::General, strategySlave, "w1", "1 9"},
        {TConfigPage::Functions, strategySlave, "w2", "2 7"},
        {TConfigPage::PetrolMap, strategySlave, "", "3/2"},
        {TConfigPage::GasMap, strategySlave, "", "8/2"},
        {TConfigPage::GasMap, strategyCompensated, "", "4/2"},
        {TConfigPage::Drivability, strategySlave, "w7", "7 11"},
        {TConfigPage::Advance, strategySlave, "", "11"},
        {TConfigPage::Sensors, strategyCompensated, "w1", "1 12"},
        {TConfigPage::None, strategySlave, "", ""},
    };
    SetUpConfig(map)->Banks = 2;
    SetUpConfig(map)->CurrentBank = 2;
    for (const Case& k : cases) {
        view.Page = k.page;
        SetUpConfig(map)->StrategyFlag = static_cast<quint8>(k.strategy);
        sink.Requests.clear();
        map.DownloadPage();
        EXPECT_EQ(sink.Order().join(' '), k.writes) << static_cast<int>(k.page);
        sink.Requests.clear();
        map.UploadPage();
        EXPECT_EQ(sink.Order().join(' '), k.reads) << static_cast<int>(k.page);
    }
    const std::pair<T, const char*> types[] = {
        {T::Benzina_banco2, "w3/2"}, {T::Rapporti_Slave_banco1, "w8/1"}, {T::MAP_Comp, "w4/2"},
        {T::CorrPressioneGas, "w6"}, {T::RiferimentoSondaLambda, "w5"}, {T::TempoCicchetto, "w7"},
        {T::LivelloGas, "w9"},       {T::TempiGas_Slave_banco1, ""},    {T::Carichi_Emulazione, "w10"},
        {T::AssegnazioneIniettori, "w11"}, {T::TensioneIniettori, "w13"}, {T::SensoriPressione, "w12"},
    };
    for (const auto& [type, expected] : types) {
        sink.Requests.clear();
        map.DownloadMapType(type);
        EXPECT_EQ(sink.Order().join(' '), expected) << static_cast<int>(type);
    }
    sink.Requests.clear();
    map.DownloadBothBanks(true);
    EXPECT_EQ(sink.Order().join(' '), "w4/1 w4/2");
}

TEST_F(Transfers, AdaptedMapsAreReadOnlyOnTheirPageWhileTheEcuAdaptsThem) {
    struct Case {
        TConfigPage page;
        int strategy;
        bool acquire, adaptivePetrol, adaptiveGas, adaptiveSlave;
        const char* reads;
    };
    const Case cases[] = {
        {TConfigPage::PetrolMap, strategySlave, true, false, false, false, "3/1"},
        {TConfigPage::PetrolMap, strategySlave, false, false, true, true, ""},
        {TConfigPage::GasMap, strategyCompensated, false, false, true, false, "4/1"},
        {TConfigPage::GasMap, strategyCompensated, false, false, false, true, ""},
        {TConfigPage::GasMap, strategySlave, false, false, false, true, "8/1"},
        {TConfigPage::GasMap, strategySlave, false, false, true, false, "8/1"},
        {TConfigPage::General, strategySlave, true, true, true, true, ""},
    };
    for (const Case& k : cases) {
        view.Page = k.page;
        SetUpConfig(map)->StrategyFlag = static_cast<quint8>(k.strategy);
        SetUpConfig(map)->Acquire = k.acquire;
        SetUpConfig(map)->AdaptivePetrol = k.adaptivePetrol;
        SetUpConfig(map)->AdaptiveGas = k.adaptiveGas;
        SetUpConfig(map)->AdaptiveSlave = k.adaptiveSlave;
        sink.Requests.clear();
        map.RefreshAdaptedMaps();
        EXPECT_EQ(sink.Order().join(' '), k.reads);
        for (const auto& r : sink.Requests)
            EXPECT_EQ(r.Flag, 0);
    }
}

TEST_F(Transfers, UnansweredReadShowsNothingAndRefreshesTheMapsAgain) {
    map.UploadAll(1);
    sink.Head = cmdReadBlock;
    map.OnTimeout();
    EXPECT_EQ(view.Events.join(','), "hide");
    EXPECT_TRUE(map.EnableMapRefresh());
    // A reply naming no block changes nothing but lets the maps refresh again.
    map.SetEnableMapRefresh(false);
    const RMappatura before = map.RawData().Record;
    map.OnReply(Reply(cmdReadBlock, QByteArray(1, '\x20'), 1));
    EXPECT_TRUE(map.EnableMapRefresh());
    EXPECT_EQ(map.RawData().Record, before);
}

TEST_F(Transfers, AFailedWriteIsToldOnceAndTheModelGoesBackToWhatTheEcuHolds) {
    // What the ECU confirmed: its block 2 as read.
    TDataMap ecu;
    SetUpConfig(ecu)->SwitchRPM = 2400;
    SetUpConfig(ecu)->PressureSamples = 40;
    ecu.EncodeImage();
    map.OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(2, 1), 0));
    map.OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(6, 1), 0));
    ASSERT_EQ(map.Config().SwitchRPM, 2400);
    // One edit writes two blocks; the ECU takes neither (the first times out, the one
    // behind it fails with it).
    sink.Requests.clear();
    view.Events.clear();
    TEdit edit;
    edit.Change = [](TDataMap& m) {
        m.MutableConfig().SwitchRPM = 3000;
        m.MutableConfig().PressureSamples = 80;
    };
    edit.Blocks = {2, 6};
    map.ApplyEdit(edit);
    ASSERT_EQ(sink.Requests.size(), 2);
    EXPECT_EQ(map.Config().SwitchRPM, 3000);
    sink.Requests[0].Consumer->OnTimeout();
    sink.Requests[1].Consumer->OnFailure();
    EXPECT_EQ(view.Events.filter("error:"), QStringList{"error: Download failed: check connections."});
    EXPECT_EQ(map.Config().SwitchRPM, 2400);
    EXPECT_EQ(map.Config().PressureSamples, 40);
    EXPECT_EQ(map.EcuBlockImage(2, 1), ecu.RawData().BuildBlock(2, 1));

    // A later edit that fails is told again; one the ECU takes becomes what it holds.
    view.Events.clear();
    sink.Requests.clear();
    edit.Blocks = {2};
    map.ApplyEdit(edit);
    sink.Requests[0].Consumer->OnReply(Reply(cmdWriteBlock, {}, 0));
    EXPECT_EQ(map.Config().SwitchRPM, 3000);
    EXPECT_EQ(map.EcuBlockImage(2, 1), map.RawData().BuildBlock(2, 1));
    TEdit another;
    another.Change = [](TDataMap& m) { m.MutableConfig().SwitchRPM = 1000; };
    another.Blocks = {2};
    map.ApplyEdit(another);
    sink.Requests.last().Consumer->OnFailure();
    EXPECT_EQ(view.Events.filter("error:").size(), 1);
    EXPECT_EQ(map.Config().SwitchRPM, 3000);
}

// A read asked for before an edit (a page brought to the front, the live map refresh) is
// answered with what the ECU held before the edit's write reaches it: the model keeps the
// edit, and only the blocks that no write waits for are taken.
TEST_F(Transfers, AReadAnsweredBeforeAnEditsWriteLeavesTheEditInTheModel) {
    TDataMap ecu;
    SetUpConfig(ecu)->SwitchRPM = 2400;
    SetUpConfig(ecu)->SlaveDelayIdle = 7;
    SetUpConfig(ecu)->Benzina_banco1[0][0] = 5.5;
    SetUpConfig(ecu)->Benzina_banco2[0][0] = 6.5;
    ecu.EncodeImage();
    SetUpConfig(map)->CurrentBank = 2; // a one-bank block's write goes with the current bank
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.1; };
    struct Case {
        const char* What;
        std::function<void(TDataMap&)> Edit;
        QList<int> Blocks;
        int ReadBlock, ReadBank;
        std::function<bool(const TDataMap&)> Shows;
    };
    const Case cases[] = {
        {"the edited block",
         [](TDataMap& m) { m.MutableConfig().SwitchRPM = 3000; },
         {2},
         2,
         1,
         [](const TDataMap& m) { return m.Config().SwitchRPM == 3000; }},
        {"another block",
         [](TDataMap& m) { m.MutableConfig().SwitchRPM = 3100; },
         {2},
         7,
         1,
         [](const TDataMap& m) { return m.Config().SlaveDelayIdle == 7 && m.Config().SwitchRPM == 3100; }},
        {"the edited bank of a map",
         [](TDataMap& m) { m.MutableConfig().Benzina_banco2[0][0] = 9; },
         {},
         3,
         2,
         [near](const TDataMap& m) { return near(m.Config().Benzina_banco2[0][0], 9); }},
        {"the other bank of the map",
         [](TDataMap& m) { m.MutableConfig().Benzina_banco2[0][0] = 9.5; },
         {},
         3,
         1,
         [near](const TDataMap& m) {
             return near(m.Config().Benzina_banco1[0][0], 5.5) && near(m.Config().Benzina_banco2[0][0], 9.5);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.What);
        sink.Requests.clear();
        TEdit edit;
        edit.Change = k.Edit;
        edit.Blocks = k.Blocks;
        if (k.Blocks.isEmpty())
            edit.BankBlocks = {{3, 2}};
        map.ApplyEdit(edit);
        ASSERT_EQ(sink.Requests.size(), 1);
        map.OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(k.ReadBlock, k.ReadBank), 0));
        EXPECT_TRUE(k.Shows(map));
        // What the ECU held when it answered; the write's answer makes it the model's.
        EXPECT_EQ(map.EcuBlockImage(k.ReadBlock, k.ReadBank), ecu.RawData().BuildBlock(k.ReadBlock, k.ReadBank));
        sink.Requests[0].Consumer->OnReply(Reply(cmdWriteBlock, {}, 0));
        EXPECT_TRUE(k.Shows(map));
    }
    // A whole write takes every block: nothing read meanwhile overwrites the model.
    sink.Requests.clear();
    SetUpConfig(map)->SwitchRPM = 3500;
    map.DownloadAll("Download in progress", false);
    ASSERT_TRUE(map.WholeWriteRunning());
    map.OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(2, 1), 0));
    EXPECT_EQ(map.Config().SwitchRPM, 3500);
}

TEST_F(Transfers, AWriteThatFailsWithoutAnEcuKeepsTheEditForALaterDownload) {
    sink.Connected = false;
    TEdit edit;
    edit.Change = [](TDataMap& m) { m.MutableConfig().SwitchRPM = 3000; };
    edit.Blocks = {2};
    map.ApplyEdit(edit);
    sink.Requests.last().Consumer->OnFailure();
    EXPECT_EQ(map.Config().SwitchRPM, 3000);
    EXPECT_TRUE(view.Events.filter("error:").isEmpty());
}

TEST_F(Transfers, UndoRestoresTheModelOnceAndWritesTheBlocksThatChange) {
    map.SaveUndoPoint();
    EXPECT_TRUE(map.UndoAvailable());
    SetUpConfig(map)->SwitchRPM = 3000;
    SetUpConfig(map)->Rapporti_Slave_banco2[4][4] = 0.5;
    SetUpConfig(map)->Offset = 2.0;
    sink.Requests.clear();
    map.SetSaved(true);
    EXPECT_TRUE(map.Undo());
    EXPECT_EQ(map.Config().SwitchRPM, 1800);
    EXPECT_DOUBLE_EQ(map.Config().Offset, 0.8);
    EXPECT_NEAR(map.Config().Rapporti_Slave_banco2[4][4], TDataMap().Config().Rapporti_Slave_banco2[4][4],
                1.0 / 256);
    // The parameters' block and the changed bank of the Slave gas map, nothing else.
    EXPECT_EQ(sink.Order().join(' '), "w2 w8/2");
    EXPECT_EQ(view.Events.first(), "undo on");
    EXPECT_TRUE(view.Events.contains("undo off"));
    EXPECT_TRUE(view.Events.contains("redo on"));
    EXPECT_TRUE(map.EnableMapRefresh());
    EXPECT_FALSE(map.Saved());
    // Used once: the edit can be redone, not undone again.
    SetUpConfig(map)->SwitchRPM = 3000;
    EXPECT_FALSE(map.Undo());
    EXPECT_EQ(map.Config().SwitchRPM, 3000);
    EXPECT_TRUE(map.RedoAvailable());
}

TEST_F(Transfers, TitleShowsTheFileOnlyOnceTheConfigurationIsDated) {
    map.SetSaved(false);
    EXPECT_EQ(view.Title, "Ambrel Q7 Diagnostic");
    SetUpConfig(map)->ConfigDate = "250309";
    SetUpConfig(map)->CarModel = "Sedan 1.6";
    SetUpConfig(map)->StrategyFlag = strategyCompensated;
    map.SetSaved(false);
    EXPECT_EQ(view.Title, "Ambrel Q7 Diagnostic - Sedan 1.6 Comp. 2009-03-25.cfg *");
    map.SetSaved(true);
    EXPECT_EQ(view.Title, "Ambrel Q7 Diagnostic - Sedan 1.6 Comp. 2009-03-25.cfg");
}

TEST_F(Transfers, StrategyReportsSetTheFlag) {
    map.OnStrategyReported(strategyCompensated, false);
    EXPECT_EQ(map.Config().StrategyFlag, strategyCompensated);
    map.OnStrategyReported(-1, false);
    EXPECT_EQ(map.Config().StrategyFlag, strategyCompensated);
    map.OnStrategyReported(strategySlave, true);
    EXPECT_EQ(map.Config().StrategyFlag, strategySlave);
}

// Before a whole write the configuration the ECU held is read back into a backup file;
// the model is not touched by those reads, and the writes follow them.
TEST_F(Transfers, WholeWritesFirstSaveTheEcusConfigurationAsABackup) {
    QTemporaryDir dir;
    map.SetBackupFolder(dir.filePath("backups"));
    map.SetVerifyWrites(false, false);
    TDataMap ecu;
    SetUpConfig(ecu)->CarModel = "Held by the ECU";
    SetUpConfig(ecu)->SwitchRPM = 2100;
    ecu.EncodeImage();
    SetUpConfig(map)->CarModel = "New one";
    map.DownloadAll("Download in progress", true);
    ASSERT_EQ(sink.Order().join(' '), "13 12 11 10 9 8/1 8/2 7 6 5 4/1 4/2 3/1 3/2 2 1");
    for (const auto& r : sink.Requests) {
        const QByteArray data = r.Payload.mid(2);
        const int block = static_cast<quint8>(data.at(0));
        r.Consumer->OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(block, IsBankedBlock(block) ? data.at(1) : 1), 0));
    }
    EXPECT_EQ(map.Config().CarModel, "New one");
    EXPECT_EQ(sink.Requests.size(), 16); // the writes leave from the event loop
    QCoreApplication::sendPostedEvents(&map, QEvent::MetaCall);
    ASSERT_EQ(sink.Requests.size(), 32);
    EXPECT_EQ(sink.Order().mid(16).first(), "w13");

    const QString backup = map.LastBackup();
    ASSERT_FALSE(backup.isEmpty());
    EXPECT_TRUE(QFileInfo(backup).fileName().startsWith("ECU ")) << backup.toStdString(); // no identification here
    TDataMap restored;
    ASSERT_TRUE(restored.LoadFromFile(backup).Ok());
    EXPECT_EQ(restored.Config().CarModel, "Held by the ECU");
    EXPECT_EQ(restored.Config().SwitchRPM, 2100);
}

TEST(Backups, NewestFiftyAreKeptAndListedNewestFirst) {
    QTemporaryDir dir;
    const QDateTime start(QDate(2026, 12, 11), QTime(8, 0, 0));
    QStringList paths;
    for (int i = 0; i < 52; ++i)
        paths << SaveBackup(dir.path(), "WUX-04 1.4.12/K35", QByteArray("x"), start.addSecs(i * 60));
    // A second one in the same second neither overwrites the first nor sorts before it.
    const QString again = SaveBackup(dir.path(), "WUX-04 1.4.12/K35", QByteArray("y"), start.addSecs(51 * 60));
    EXPECT_TRUE(again.endsWith("WUX-04 1.4.12_K35 2026-12-11 08-51-00 (2).cfg")) << again.toStdString();
    const QList<TBackupEntry> list = ListBackups(dir.path());
    ASSERT_EQ(list.size(), kBackupsKept);
    EXPECT_EQ(list[0].Path, again);
    EXPECT_EQ(list[1].Path, paths[51]);
    EXPECT_FALSE(QFileInfo::exists(paths[0]));
    EXPECT_FALSE(QFileInfo::exists(paths[1]));
    EXPECT_FALSE(QFileInfo::exists(paths[2]));
    EXPECT_TRUE(QFileInfo::exists(paths[3]));
    EXPECT_TRUE(SaveBackup({}, "x", "y", start).isEmpty());
}

// Edits made while no ECU takes them (the cable pulled, the ECU off) are kept: the next
// connection to that ECU reads its configuration without letting it replace them, and the
// installer decides which to keep where the two differ. The workbench's goes to the ECU
// block by block as one edit of the history; the ECU's replaces the model and starts a new
// history.
class OfflineEdits : public Transfers {
protected:
    static constexpr const char* kEcu = "WUX-04 1.4.12 K35F62T9";
    void SetUp() override {
        Transfers::SetUp();
        map.SetClock([] { return QDate(2026, 12, 13); });
        SetUpConfig(ecu)->CarModel = "Van";
        SetUpConfig(ecu)->ConfigDate = "020304";
        SetUpConfig(ecu)->SwitchRPM = 2500;
        ecu.EncodeImage();
        sink.Ident = kEcu;
        Connect(kEcu);
        ASSERT_EQ(map.Config().SwitchRPM, 2500);
        ASSERT_FALSE(map.HasUnseenEdits());
        Unplug();
    }
    // The connecting read of `ident`, answered with `ecu`'s blocks.
    void Connect(const QString& ident) {
        sink.Connected = true;
        sink.Ident = ident;
        sink.Requests.clear();
        map.OnEcuConnected(ident);
        reads = sink.Order().join(' ');
        AnswerReads(ecu);
        sink.Requests.clear();
        QCoreApplication::sendPostedEvents(&map, QEvent::MetaCall);
    }
    // The cable is pulled: every write sent from now on is lost.
    void Unplug() { sink.Connected = false; }
    void LoseWrites() {
        for (const auto& r : sink.Requests)
            if (PayloadCode(r.Payload) == cmdWriteBlock)
                r.Consumer->OnTimeout();
        sink.Requests.clear();
    }
    void AcknowledgeWrites() {
        const auto requests = sink.Requests;
        sink.Requests.clear();
        for (const auto& r : requests)
            r.Consumer->OnReply(Reply(cmdWriteBlock, {}, r.Flag));
    }
    void Edit(std::function<void(TDataMap&)> change, QList<int> blocks, QList<TBlockBank> bankBlocks = {}) {
        TEdit edit;
        edit.Change = std::move(change);
        edit.Blocks = std::move(blocks);
        edit.BankBlocks = std::move(bankBlocks);
        map.ApplyEdit(edit);
    }
    bool ModelHoldsEcuBlocks(const TDataMap& source) const {
        for (int block = 1; block <= kBlockCount; ++block)
            for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
                if (map.RawData().BuildBlock(block, bank) != source.RawData().BuildBlock(block, bank))
                    return false;
        return true;
    }
    TDataMap ecu;
    QString reads;
};

TEST_F(OfflineEdits, TheInstallerChoosesWhichConfigurationToKeep) {
    struct Case {
        const char* what;
        std::function<void()> offline; // what happens while unplugged
        bool keep;
    };
    const auto editTwo = [this] {
        Edit([](TDataMap& m) { m.MutableConfig().SwitchRPM = 3100; }, {2});
        Edit([](TDataMap& m) { m.MutableConfig().Rapporti_Slave_banco2[4][4] = 0.5; }, {}, {{8, 2}});
        LoseWrites();
    };
    const Case cases[] = {
        {"edits kept", editTwo, true},
        {"edits given up for the ECU's", editTwo, false},
        {"an undo while unplugged, kept",
         [this] {
             sink.Connected = true; // an edit the ECU took before the cable was pulled
             Edit([](TDataMap& m) { m.MutableConfig().SwitchRPM = 2700; }, {2});
             AcknowledgeWrites();
             SetUpConfig(ecu)->SwitchRPM = 2700;
             ecu.EncodeImage();
             Unplug();
             ASSERT_FALSE(map.HasUnseenEdits());
             map.Undo();
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        map.StartHistory("fresh");
        SetUpConfig(ecu)->SwitchRPM = 2500;
        ecu.EncodeImage();
        view.Questions.clear();
        Connect(kEcu);
        Unplug();
        k.offline();
        ASSERT_TRUE(map.HasUnseenEdits());
        const int entries = map.HistoryPosition();
        const int wanted = map.Config().SwitchRPM;
        view.Keep = k.keep;
        view.Events.clear();
        Connect(kEcu);
        // The ECU's configuration is read as on every connection, into its image only.
        EXPECT_EQ(reads, "1 2 3/1 3/2 4/1 4/2 5 6 7 8/1 8/2 9 10 11 12 13");
        ASSERT_EQ(view.Questions.size(), 1);
        const QString& question = view.Questions.first();
        EXPECT_TRUE(question.startsWith("The workbench holds changes the ECU has not received:")) << question.toStdString();
        EXPECT_TRUE(
            question.contains(QStringLiteral("SwitchRPM [rpm]: workbench %1, ECU %2")
                                  .arg(wanted)
                                  .arg(ecu.Config().SwitchRPM)) ||
            question.contains(
                QStringLiteral("SwitchRPM: workbench %1, ECU %2").arg(wanted).arg(ecu.Config().SwitchRPM)))
            << question.toStdString();
        if (k.keep) {
            EXPECT_EQ(map.Config().SwitchRPM, wanted);
            ASSERT_EQ(map.HistoryPosition(), entries + 1);
            EXPECT_EQ(map.History()[entries].Text, "Kept the workbench's changes");
            ASSERT_FALSE(sink.Requests.isEmpty());
            for (const auto& r : sink.Requests)
                EXPECT_EQ(PayloadCode(r.Payload), cmdWriteBlock);
            AcknowledgeWrites();
            EXPECT_FALSE(map.HasUnseenEdits());
            for (int block = 1; block <= kBlockCount; ++block)
                for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
                    EXPECT_EQ(map.EcuBlockImage(block, bank), map.RawData().BuildBlock(block, bank))
                        << block << "/" << bank;
            // Undone, the entry gives the ECU's configuration back.
            ASSERT_TRUE(map.Undo());
            EXPECT_EQ(map.Config().SwitchRPM, ecu.Config().SwitchRPM);
        } else {
            EXPECT_TRUE(sink.Requests.isEmpty()) << sink.Order().join(' ').toStdString();
            EXPECT_EQ(map.Config().SwitchRPM, ecu.Config().SwitchRPM);
            EXPECT_TRUE(ModelHoldsEcuBlocks(ecu));
            EXPECT_TRUE(map.History().isEmpty());
            EXPECT_TRUE(map.HistoryStart().startsWith("Took the ECU's configuration")) << map.HistoryStart().toStdString();
            EXPECT_FALSE(map.HasUnseenEdits());
        }
        sink.Requests.clear();
    }
}

// The question comes only where edits the ECU never received differ from what it holds.
TEST_F(OfflineEdits, NothingIsAskedWithoutUnseenEditsThatDiffer) {
    struct Case {
        const char* what;
        std::function<void()> offline;
        QString connected; // the identification of the ECU connecting again
        int switchRpm;     // the model's afterwards
        const char* historyStart;
    };
    const Case cases[] = {
        {"nothing edited, the ECU changed meanwhile",
         [this] {
             SetUpConfig(ecu)->SwitchRPM = 2600;
             ecu.EncodeImage();
         },
         kEcu, 2600, "Read from the ECU"},
        {"the ECU holds the edit already",
         [this] {
             Edit([](TDataMap& m) { m.MutableConfig().SwitchRPM = 3100; }, {2});
             LoseWrites();
             SetUpConfig(ecu)->SwitchRPM = 3100;
             ecu.EncodeImage();
         },
         kEcu, 3100, "fresh"},
        {"another ECU: the edits belonged to another car",
         [this] {
             Edit([](TDataMap& m) { m.MutableConfig().SwitchRPM = 3100; }, {2});
             LoseWrites();
         },
         "TOLA-2 2.2.1 A11B22C3", 2500, "Another ECU is connected"},
        {"a file loaded after the edit",
         [this] {
             Edit([](TDataMap& m) { m.MutableConfig().SwitchRPM = 3100; }, {2});
             LoseWrites();
             QTemporaryDir dir;
             TDataMap file;
             SetUpConfig(file)->SwitchRPM = 3200;
             file.EncodeImage();
             const QString path = dir.filePath("file.cfg");
             ASSERT_TRUE(file.SaveToFile(path).Ok());
             ASSERT_TRUE(map.LoadFromFile(path).Ok());
         },
         kEcu, 2500, "Read from the ECU"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUpConfig(ecu)->SwitchRPM = 2500;
        ecu.EncodeImage();
        Connect(kEcu);
        map.StartHistory("fresh");
        Unplug();
        view.Questions.clear();
        view.Events.clear();
        k.offline();
        Connect(k.connected);
        EXPECT_TRUE(view.Questions.isEmpty()) << view.Questions.join('\n').toStdString();
        EXPECT_EQ(map.Config().SwitchRPM, k.switchRpm);
        EXPECT_TRUE(map.HistoryStart().startsWith(k.historyStart)) << map.HistoryStart().toStdString();
        EXPECT_FALSE(map.HasUnseenEdits());
        EXPECT_TRUE(ModelHoldsEcuBlocks(ecu));
        EXPECT_FALSE(map.Reconciling());
    }
}

// A model that never met an ECU has nothing its edits could be unseen by: the first
// connection reads the ECU as always.
TEST_F(Transfers, EditsOfAConfigurationNeverConnectedAreNotUnseen) {
    sink.Connected = false;
    TEdit edit;
    edit.Change = [](TDataMap& m) { m.MutableConfig().SwitchRPM = 3100; };
    edit.Blocks = {2};
    map.ApplyEdit(edit);
    sink.Requests.last().Consumer->OnTimeout();
    EXPECT_FALSE(map.HasUnseenEdits());
}

// A connecting read that does not come back whole decides nothing: the edits stay.
TEST_F(OfflineEdits, AReadThatFailsKeepsTheEditsWithoutAsking) {
    Edit([](TDataMap& m) { m.MutableConfig().SwitchRPM = 3100; }, {2});
    LoseWrites();
    sink.Connected = true;
    sink.Requests.clear();
    map.OnEcuConnected(kEcu);
    ASSERT_EQ(sink.Requests.size(), 16);
    const auto requests = sink.Requests;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const QByteArray data = requests[i].Payload.mid(2);
        const int block = static_cast<quint8>(data.at(0));
        const int bank = data.size() > 1 ? static_cast<quint8>(data.at(1)) : 1;
        if (i == 1)
            map.OnTimeout();
        else
            map.OnReply(Reply(cmdReadBlock, ecu.RawData().BuildBlock(block, bank), requests[i].Flag));
    }
    QCoreApplication::sendPostedEvents(&map, QEvent::MetaCall);
    EXPECT_TRUE(view.Questions.isEmpty());
    EXPECT_EQ(map.Config().SwitchRPM, 3100);
    EXPECT_TRUE(map.HasUnseenEdits());
    EXPECT_TRUE(view.Events.last().contains("could not be read completely")) << view.Events.last().toStdString();
}

// A long list of differences is cut short: the installer reads the first fifteen and how
// many more there are.
TEST_F(OfflineEdits, TheQuestionListsFifteenDifferencesAndCountsTheRest) {
    Edit(
        [](TDataMap& m) {
            for (int col = 0; col < 9; ++col)
                for (int row = 0; row < 2; ++row)
                    m.MutableConfig()
                        .Rapporti_Slave_banco1[static_cast<size_t>(row)][static_cast<size_t>(col)] += 0.25;
        },
        {}, {{8, 1}});
    LoseWrites();
    Connect(kEcu);
    ASSERT_EQ(view.Questions.size(), 1);
    const QStringList lines = view.Questions.first().split('\n');
    // The heading, fifteen cells, the rest counted, the choice.
    ASSERT_EQ(lines.size(), 18) << view.Questions.first().toStdString();
    EXPECT_EQ(lines.filter("Rapporti_Slave_banco1[").size(), 15);
    EXPECT_EQ(lines[16], "and 3 more");
    EXPECT_TRUE(lines.last().startsWith("Keep the workbench's configuration"));
}
