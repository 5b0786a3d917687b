// SPDX-License-Identifier: GPL-3.0-or-later
// The recorder in TAcquisitions: a recording as the meters window makes it, the file on
// the disk line by line, the chart's 100 s window, playback with its scaling and its
// "is not a valid file." error, and the buttons through all of it.

#include "measure/acquisitions.h"

#include "fakeview.h"
#include "link/commands.h"
#include "link/framecodec.h"
#include "link/linkmanager.h"
#include "support/fakeport.h"
#include "support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <sys/stat.h>

using namespace ambrel;
using ambrel::test::TFakePortDirectory;
using ambrel::test::TFakeSerialPort;
using ambrel::test::TFakeTraceView;

namespace {

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        acq.SetTraceView(&view);
        acq.SetClock([this] { return nowMs; });
        acq.SetTraceFileName(Path());
        // The meters record from an ECU that answers the link's polling.
        ports.Ports = {"COM3"};
        link.Start("COM3", false);
        link.CheckConnection();
        for (int i = 0; i < 100 && port.Written.isEmpty(); ++i)
            link.Tick();
        port.FeedPayload(MakePayload(ReplyCodeFor(cmdCheckConnection)));
        link.DeliverPendingReplies();
        ASSERT_TRUE(link.ECUisConnected());
        acq.SetStandardAcquisition(true);
        acq.Derive(); // as the acquisition's first answer does
    }
    QString Path(const char* name = "trace.txt") const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray FileBytes(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<QByteArray> Lines(const QString& path) const { return FileBytes(path).split('\n'); }
    void SetRpm(int rpm) {
        acq.Raw().EngineSpeed = rpm;
        acq.Derive();
    }
    // One meters refresh, `ms` after the previous one.
    void Refresh(qint64 ms = 150) {
        nowMs += ms;
        acq.SampleTraces();
    }

    QTemporaryDir dir;
    TFakeSerialPort port;
    TFakePortDirectory ports;
    TMemorySettingsStore settings;
    TLinkManager link{port, ports, settings};
    TAcquisitions acq{link};
    TFakeTraceView view;
    qint64 nowMs = 1000;
};

} // namespace

TEST_F(RecorderTest, ThreeRefreshesWriteHeaderAndTimedLines) {
    SetRpm(850);
    acq.SetRecording(true);
    ASSERT_TRUE(acq.Recording());
    Refresh(0);
    Refresh(150);
    Refresh(1260);
    acq.SetRecording(false);
    const QList<QByteArray> lines = Lines(Path());
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].split('\t').size(), 42);
    EXPECT_TRUE(lines[0].endsWith('\r'));
    const QList<QByteArray> times = {"0.00", "0.15", "1.41"}; // 0.001, 0.151, 1.411
    for (int i = 0; i < 3; ++i) {
        const QList<QByteArray> fields = lines[i + 1].trimmed().split('\t');
        ASSERT_EQ(fields.size(), 42);
        EXPECT_EQ(fields[0], times[i]);
        EXPECT_EQ(fields[1], "850.00");
    }
    EXPECT_TRUE(lines[4].startsWith("SCALING\t10000.0\t0\t"));
    EXPECT_FALSE(FileBytes(Path()).endsWith('\n'));
    EXPECT_EQ(view.Points[0].last(), QPointF(1.411, 8.5)); // drawn as a percentage of 10000
}

// The recording is the chosen file itself, each line on the disk as soon as it is written:
// whatever ends the program (a kill, a crash) leaves every line written under that name.
TEST_F(RecorderTest, EveryLineIsInTheChosenFileAsSoonAsItIsWritten) {
    acq.SetRecording(true);
    EXPECT_EQ(FileBytes(Path()), TraceHeaderLine() + "\r\n");
    for (int i = 1; i <= 3; ++i) {
        Refresh();
        EXPECT_EQ(FileBytes(Path()).count("\r\n"), i + 1) << i;
        EXPECT_TRUE(FileBytes(Path()).endsWith("\r\n")) << i;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"trace.txt"});
    acq.SetRecording(false);
    EXPECT_EQ(FileBytes(Path()).count("\r\n"), 4);
    EXPECT_TRUE(FileBytes(Path()).endsWith(TraceScalingLine(acq.TraceSettings())));
    // An ordinary file others may read.
    EXPECT_TRUE(QFile::permissions(Path()) & QFileDevice::ReadOther);
}

// Recording onto an earlier file (the callers ask first) starts it afresh: nothing of the
// earlier one is left behind the new lines.
TEST_F(RecorderTest, AnExistingFileIsRecordedOverFromItsStart) {
    {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100000, 'x'));
    }
    acq.SetRecording(true);
    Refresh();
    Refresh();
    EXPECT_EQ(Lines(Path()).size(), 4); // header, two lines, nothing after the last line end
    EXPECT_FALSE(FileBytes(Path()).contains('x'));
    acq.SetRecording(false);
    EXPECT_EQ(Lines(Path()).size(), 4);
    EXPECT_TRUE(view.Errors.isEmpty()) << view.Errors.join('\n').toStdString();
}

// A pipe or a folder is never recorded to: a pipe would hold the program until something
// read from it.
TEST_F(RecorderTest, WhatIsNotARegularFileIsNotRecordedTo) {
    const QString fifo = Path("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, dir.path()}) {
        view.Errors.clear();
        acq.SetTraceFileName(path);
        acq.SetRecording(true);
        EXPECT_FALSE(acq.Recording()) << path.toStdString();
        ASSERT_EQ(view.Errors.size(), 1) << path.toStdString();
        EXPECT_EQ(view.Errors[0], path + ": it is not a regular file");
        EXPECT_TRUE(view.LoadEnabled);
    }
}

// Until the acquisition's first answer the measures are the cleared record's zeros: no
// line of them is written, no point drawn, and the time starts with the first answer.
TEST_F(RecorderTest, NothingIsSampledBeforeTheFirstAnswer) {
    acq.SetStandardAcquisition(false);
    acq.SetStandardAcquisition(true); // a new acquisition: its record is cleared
    acq.SetRecording(true);
    Refresh();
    Refresh();
    EXPECT_EQ(FileBytes(Path()), TraceHeaderLine() + "\r\n");
    EXPECT_EQ(view.Points[0], QList<QPointF>{QPointF(0, 0)});
    QByteArray status(TRawMeasures::kStatusSize, '\0');
    status[0] = 0x52; // engine speed 850 (0x0352), as the ECU sends it
    status[1] = 0x03;
    acq.OnReply(TFrame{BuildFrame(MakePayload(ReplyCodeFor(cmdReadStatus), status)), nullptr, 0, 0});
    ASSERT_NE(acq.Measures().RPM, 0);
    Refresh();
    acq.SetRecording(false);
    const QList<QByteArray> lines = Lines(Path());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("0.00\t" + FormatFixed(acq.Measures().RPM, 4, 2) + "\t"))
        << lines[1].toStdString();
    EXPECT_EQ(acq.LinesWritten(), 1);
}

TEST_F(RecorderTest, GermanLocaleDoesNotChangeTheFile) {
    const auto record = [this](const char* name) {
        nowMs = 1000;
        acq.SetTraceFileName(Path(name));
        acq.Raw().Slot[30] = 100;
        acq.Raw().Battery = 1385;
        acq.Derive();
        acq.SetRecording(true);
        Refresh(0);
        Refresh(1234);
        acq.SetRecording(false);
        return FileBytes(Path(name));
    };
    const QByteArray plain = record("c.txt");
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray german = record("de.txt");
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(german, plain);
    EXPECT_TRUE(plain.contains("\t13.85\t"));
    EXPECT_FALSE(plain.contains(','));
}

TEST_F(RecorderTest, ChartKeepsTheLastHundredSecondsAndTheFileEverything) {
    acq.SetRecording(true);
    for (int i = 0; i < 800; ++i)
        Refresh(150);
    acq.SetRecording(false);
    const QList<QPointF>& revs = view.Points[0];
    EXPECT_LE(revs.last().x() - revs.first().x(), 100.0);
    EXPECT_GT(revs.last().x() - revs.first().x(), 99.8);
    EXPECT_EQ(view.TimeAxis.first, revs.first().x());
    EXPECT_EQ(view.TimeAxis.second, revs.last().x());
    EXPECT_EQ(view.Points[40].size(), revs.size());
    EXPECT_EQ(Lines(Path()).size(), 802);
}

TEST_F(RecorderTest, WrittenFileReadsBackAsTheSameTraces) {
    for (int i = 0; i < kTraceCount; ++i) {
        acq.SetTraceShown(i, true);
        acq.SetTraceMax(i, 10 + i);
    }
    acq.Raw().Slot[38] = 0; // on gas, so the gas traces carry values
    acq.Raw().Slot[32] = 1150;
    acq.Raw().Slot[53] = 4321;
    acq.SetRecording(true);
    for (int i = 0; i < 20; ++i) {
        SetRpm(800 + 10 * i);
        Refresh();
    }
    acq.SetRecording(false);
    const auto recorded = view.Points;

    for (int i = 0; i < kTraceCount; ++i) {
        acq.SetTraceShown(i, false);
        acq.SetTraceMax(i, 1);
    }
    acq.SetPlayback(true);
    ASSERT_TRUE(acq.Playback()) << view.Errors.join('\n').toStdString();
    for (int i = 0; i < kTraceCount; ++i) {
        EXPECT_TRUE(acq.TraceShown(i)) << i;
        EXPECT_EQ(acq.TraceMax(i), 10 + i) << i;
        const auto& got = view.Points[static_cast<std::size_t>(i)];
        const auto& want = recorded[static_cast<std::size_t>(i)];
        ASSERT_EQ(got.size(), want.size()) << i;
        for (qsizetype k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].x(), want[k].x(), 0.005) << i;
            EXPECT_NEAR(got[k].y(), want[k].y(), 0.005 * 100 / (10 + i)) << i;
        }
    }
    EXPECT_EQ(view.State, TRecorderState::Playback);
    EXPECT_EQ(view.Caption, "Display: trace.txt");
    EXPECT_FALSE(view.SaveEnabled);
    EXPECT_TRUE(view.LoadPressed);
    EXPECT_NEAR(view.TimeAxis.second, 0.001 + 19 * 0.15, 0.005);

    // A new maximum redraws the trace at the height it asks for.
    const double before = view.Points[0].last().y();
    acq.SetTraceMax(0, 5);
    ASSERT_TRUE(acq.ReloadTrace());
    EXPECT_NEAR(view.Points[0].last().y(), before * 2, 1e-9);

    acq.SetPlayback(false);
    EXPECT_EQ(view.State, TRecorderState::Idle);
    EXPECT_TRUE(view.SaveEnabled);
    EXPECT_FALSE(view.LoadPressed);
}

// Save starts a recording only while one can run (an acquisition on, the link polling an
// ECU that answers, no file playing back) and always stops one that runs; with the
// polling stopped nothing is measured, and a recording ends with its file complete.
TEST_F(RecorderTest, SaveIsOfferedWhileARecordingCanRunAndPollingStopsOne) {
    struct Step {
        const char* What;
        std::function<void()> Do;
        bool SaveEnabled;
        bool Recording;
    };
    const Step steps[] = {
        {"Standard against an answering ECU", [] {}, true, false},
        {"polling stopped", [&] { link.StopPolling(); }, false, false},
        {"polling again", [&] { link.StartPolling(); }, true, false},
        {"Minimums instead",
         [&] {
             acq.SetStandardAcquisition(false);
             acq.SetMinimumsAcquisition(true);
         },
         true, false},
        {"recording", [&] { acq.SetRecording(true); }, true, true},
        {"the ECU lost while recording: still stoppable", [&] { link.SetECUisConnected(false); }, true, true},
        {"polling stopped while recording", [&] { link.StopPolling(); }, false, false},
        {"polling again, no ECU yet", [&] { link.StartPolling(); }, false, false},
        {"no acquisition", [&] { acq.SetMinimumsAcquisition(false); }, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do();
        EXPECT_EQ(acq.SaveButtonEnabled(), step.SaveEnabled);
        EXPECT_EQ(view.SaveEnabled, step.SaveEnabled);
        EXPECT_EQ(acq.Recording(), step.Recording);
        EXPECT_EQ(view.SavePressed, step.Recording);
    }
    // The recording that the stopped polling ended is whole: header, lines, scaling line.
    EXPECT_EQ(view.State, TRecorderState::Idle);
    const QList<QByteArray> lines = Lines(Path());
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().startsWith("SCALING"));
}

TEST_F(RecorderTest, InvalidFileIsReportedAndPlaybackStaysOff) {
    const struct {
        const char* Name;
        QByteArray Content; // nothing: no file at all
    } cases[] = {
        {"missing.txt", {}},
        {"noscaledata.txt", "time [s]\tRevs [RPM]\r\nSCALING\t10000.0"},
        {"noline.txt", "time [s]\tRevs [RPM]\r\n0.00\t1,5\r\nSCALING\t10000.0"},
    };
    for (const auto& c : cases) {
        if (!c.Content.isEmpty()) {
            QFile f(Path(c.Name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.Content);
        }
        view.Errors.clear();
        acq.SetTraceFileName(Path(c.Name));
        acq.SetPlayback(true);
        EXPECT_FALSE(acq.Playback()) << c.Name;
        EXPECT_FALSE(view.LoadPressed) << c.Name;
        ASSERT_EQ(view.Errors.size(), 1) << c.Name;
        EXPECT_TRUE(view.Errors[0].startsWith(QString::fromLatin1(c.Name) + " is not a valid file.\n"))
            << view.Errors[0].toStdString();
    }
    EXPECT_TRUE(view.Errors[0].endsWith("line 2: \"1,5\" is not a number")) << view.Errors[0].toStdString();
}

// A file without its scaling line whose last line has no line end (a recording that
// ended without being stopped, a file cut by hand) plays every line, quietly.
TEST_F(RecorderTest, ALastLineWithoutItsLineEndPlaysBack) {
    QFile f(Path("cut.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("time [s]\tRevs [RPM]\r\n0.00\t850.00\r\n0.15\t860.00\r\n0.30\t870.00");
    f.close();
    acq.SetTraceFileName(Path("cut.txt"));
    acq.SetPlayback(true);
    ASSERT_TRUE(acq.Playback()) << view.Errors.join('\n').toStdString();
    EXPECT_EQ(view.Points[0].size(), 4); // (0, 0) and three lines
    EXPECT_EQ(view.Points[0].last(), QPointF(0.30, 8.7));
    EXPECT_TRUE(view.Notices.isEmpty()) << view.Notices.join('\n').toStdString();
}

TEST_F(RecorderTest, FileThatCannotBeCreatedLeavesTheRecorderIdle) {
    acq.SetTraceFileName(dir.filePath("no/such/folder/trace.txt"));
    acq.SetRecording(true);
    EXPECT_FALSE(acq.Recording());
    ASSERT_EQ(view.Errors.size(), 1);
    // The Load button is usable again and Save is not shown pressed.
    EXPECT_TRUE(view.LoadEnabled);
    EXPECT_FALSE(view.SavePressed);
}

TEST_F(RecorderTest, RecordingAndPlaybackExcludeEachOther) {
    acq.SetRecording(true);
    Refresh();
    EXPECT_FALSE(view.LoadEnabled);
    acq.SetPlayback(true);
    EXPECT_FALSE(acq.Playback());
    acq.SetRecording(false);
    EXPECT_TRUE(view.LoadEnabled);
    acq.SetPlayback(true);
    ASSERT_TRUE(acq.Playback());
    acq.SetRecording(true);
    EXPECT_FALSE(acq.Recording());
    acq.SetPlayback(false);
}

TEST_F(RecorderTest, SwitchingTheAcquisitionRestartsTheTimeColumn) {
    acq.SetRecording(true);
    for (int i = 0; i < 5; ++i)
        Refresh(1000);
    acq.SetStandardAcquisition(false);
    acq.SetMinimumsAcquisition(true);
    acq.Derive(); // its first answer
    Refresh(1000);
    acq.SetRecording(false);
    const QList<QByteArray> lines = Lines(Path());
    EXPECT_TRUE(lines[5].startsWith("4.00\t"));
    EXPECT_TRUE(lines[6].startsWith("0.00\t"));
    EXPECT_TRUE(view.MinimumsChecked);
    EXPECT_FALSE(view.StandardChecked);
}
