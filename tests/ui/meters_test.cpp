// SPDX-License-Identifier: GPL-3.0-or-later
// The meters and charts window as the user meets it: it keeps the simulated ECU polled
// while it shows and stops when it goes; Save records a trace that the reader behind
// trace-info reads back line for line; Load plays a file back with the file's maxima,
// thinned to the chart's width, and tells what it had to leave out.

#include "measure/acquisitions.h"
#include "measure/tracefile.h"
#include "sim/simecu.h"
#include "sim/simtrace.h"
#include "config/configuration.h"
#include "ui/meters/displaymeters.h"
#include "ui/meters/formdisplay.h"
#include "ui/meters/tracechart.h"
#include "ui/widgets/meter.h"
#include "uitest.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcustomplot.h>

using namespace ambrel;
using namespace ambrel::test;
using ui::TActionId;
using ui::TWindowId;

namespace {

// The window over the simulated ECU on simulated time: "nothing more is asked" is checked
// over simulated seconds, not by waiting.
class MetersWindow : public SimulatedDemoFixture {
protected:
    void SetUp() override {
        StartDemo(true);
        window = workbench->Window(TWindowId::Meters);
        ASSERT_NE(window, nullptr);
        acq = &workbench->Acquisitions();
        connect = QObject::connect(acq, &TAcquisitions::MeasuresDerived, acq, [this](quint16 code) {
            if (code == cmdReadStatus)
                ++statusReplies;
        });
    }
    void TearDown() override {
        QObject::disconnect(connect);
        SimulatedDemoFixture::TearDown();
    }
    void Open() {
        workbench->Action(TActionId::DiagnosticsDisplay1)->trigger();
        ASSERT_TRUE(window->isVisible());
    }
    template <class T>
    T* Child(const char* name) {
        auto* child = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    ui::TTraceChart* Chart() { return Child<ui::TTraceChart>("Chart1"); }

    QWidget* window = nullptr;
    TAcquisitions* acq = nullptr;
    QMetaObject::Connection connect;
    int statusReplies = 0;
};

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(MetersWindow, PollsWhileShownAndStopsWhenHidden) {
    EXPECT_FALSE(acq->StandardAcquisition());
    Open();
    EXPECT_TRUE(acq->StandardAcquisition());
    // Status replies arrive and reach the meters and the chart.
    ASSERT_TRUE(RunUntil([&] { return statusReplies >= 4 && Chart()->PointCount(0) >= 4; }));
    // Each display step shows the measures of the last reply (until the next one comes).
    auto* rpm = Child<ui::TMeter>("MeterRPM");
    EXPECT_TRUE(RunUntil([&] { return rpm->Value() > 0 && rpm->Value() == acq->Measures().RPM / 1000.0; }));
    EXPECT_TRUE(Child<QPushButton>("ButtonSave")->isEnabled());

    // Minimums from the Save button's pop-up, and back.
    Child<QAction>("MinAcq1")->trigger();
    EXPECT_TRUE(acq->MinimumsAcquisition());
    EXPECT_FALSE(acq->StandardAcquisition());
    EXPECT_FALSE(Child<QAction>("StdAcq1")->isChecked());
    EXPECT_TRUE(Child<QPushButton>("ButtonSave")->isEnabled());
    Child<QAction>("StdAcq1")->trigger();
    EXPECT_TRUE(acq->StandardAcquisition());
    EXPECT_FALSE(acq->MinimumsAcquisition());

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(acq->StandardAcquisition());
    EXPECT_FALSE(acq->MinimumsAcquisition());
    // What was asked before the window went may still be answered; nothing more is asked.
    RunUntil([&] { return !workbench->Link().Queue().Contains(cmdReadStatus); }, 5000);
    workbench->Link().DeliverPendingReplies();
    QCoreApplication::sendPostedEvents();
    const int before = statusReplies;
    const int chartPoints = Chart()->PointCount(0);
    EXPECT_FALSE(RunUntil([&] { return statusReplies > before; }, 1500));
    EXPECT_EQ(Chart()->PointCount(0), chartPoints);
}

TEST_F(MetersWindow, SaveRecordsATraceTheReaderReadsBackLineForLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drive"); // the window adds ".txt"
    Open();
    ASSERT_TRUE(RunUntil([&] { return statusReplies >= 1; }));
    dialogs.FileNames << path;
    auto* save = Child<QPushButton>("ButtonSave");
    save->click();
    ASSERT_TRUE(acq->Recording());
    EXPECT_TRUE(save->isChecked());
    EXPECT_FALSE(Child<QPushButton>("ButtonLoad")->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Display: saving to " + path + ".txt");
    EXPECT_EQ(Chart()->EndColour(), QColor(128, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return acq->LinesWritten() >= 6; }));

    dialogs.Answers << QMessageBox::Yes;
    save->click();
    EXPECT_TRUE(dialogs.Asked.contains("Do you want to stop saving the acquired data ?"));
    ASSERT_FALSE(acq->Recording());
    EXPECT_FALSE(save->isChecked());
    EXPECT_EQ(Chart()->EndColour(), QColor(0, 0, 128));
    EXPECT_EQ(window->windowTitle(), "Display");

    const QRegularExpressionMatch shown =
        QRegularExpression("^(\\d+) lines saved to drive.txt$").match(Child<QLabel>("LabelRecorded")->text());
    ASSERT_TRUE(shown.hasMatch()) << Child<QLabel>("LabelRecorded")->text().toStdString();
    TTraceSummary summary;
    ASSERT_FALSE(SummariseTrace(FileBytes(path + ".txt"), summary).Failed());
    EXPECT_EQ(summary.DataLines, shown.captured(1).toInt());
    EXPECT_EQ(summary.Titles.size(), kTraceCount);
    EXPECT_TRUE(summary.Report.Clean());
    ASSERT_EQ(summary.Scaling.size(), kTraceCount);
    EXPECT_EQ(summary.Scaling[0], "10000.0");
    EXPECT_EQ(summary.Scaling[1], "0");
}

// A file played back: its scaling line's maxima in the rows, only its shown traces on
// the chart, at most two points per pixel column of a long file, and the highest point
// where the file's highest value is.
TEST_F(MetersWindow, LoadShowsTheFileTracesWithItsMaxima) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hour.txt");
    TTraceSettings settings = InitialTraceSettings();
    settings[0] = {8000, true};
    settings[1] = {2500, true};
    settings[11] = {100, false};
    settings[15] = {100, false};
    settings[29] = {2000, false};
    QByteArray file = sim::SimulatedTrace(24000);
    file.truncate(file.lastIndexOf("SCALING"));
    file += TraceScalingLine(settings);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    double highest = 0;
    TTraceData data;
    TTraceReport report;
    ASSERT_FALSE(ScanTrace(file, report, &data).Failed());
    for (float v : data.Values[0])
        highest = std::max(highest, static_cast<double>(v));

    Open();
    dialogs.FileNames << path;
    auto* load = Child<QPushButton>("ButtonLoad");
    load->click();
    ASSERT_TRUE(acq->Playback()) << dialogs.Asked.join('\n').toStdString();
    EXPECT_TRUE(load->isChecked());
    EXPECT_FALSE(Child<QPushButton>("ButtonSave")->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Display: hour.txt");
    EXPECT_EQ(Chart()->EndColour(), QColor(128, 128, 0));
    EXPECT_EQ(Child<QLineEdit>("EditMaxTrace1")->text(), "8000");
    EXPECT_EQ(Child<QLineEdit>("EditMaxTrace2")->text(), "2500");
    EXPECT_TRUE(Child<QCheckBox>("CheckBoxTrace1")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>("CheckBoxTrace2")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>("CheckBoxTrace30")->isChecked());
    EXPECT_FALSE(Chart()->TraceShown(29));
    EXPECT_NEAR(Chart()->TimeTo(), report.PlayedLastTime, 1e-6);
    const int points = Chart()->PointCount(0);
    EXPECT_GT(points, 100);
    EXPECT_LE(points, 2 * Chart()->width() + 2);
    EXPECT_NEAR(Chart()->LargestPoint(0), highest * 100 / 8000, 1e-3);
    // A new maximum typed in redraws the trace at that height.
    auto* max = Child<QLineEdit>("EditMaxTrace1");
    max->setFocus();
    max->selectAll();
    for (const QChar c : QStringLiteral("4000"))
        Key(max, Qt::Key_0 + c.digitValue(), QString(c));
    Key(max, Qt::Key_Return);
    EXPECT_EQ(acq->TraceMax(0), 4000);
    EXPECT_NEAR(Chart()->LargestPoint(0), highest * 100 / 4000, 1e-3);
    // An emptied maximum confirmed with Enter is 0: the trace is drawn in its own units.
    max->setFocus();
    max->selectAll();
    Key(max, Qt::Key_Delete);
    Key(max, Qt::Key_Return);
    EXPECT_EQ(acq->TraceMax(0), 0);
    EXPECT_EQ(max->text(), "0");
    EXPECT_NEAR(Chart()->LargestPoint(0), highest, 1e-3);

    load->click();
    EXPECT_FALSE(acq->Playback());
    EXPECT_EQ(window->windowTitle(), "Display");
    EXPECT_FALSE(Chart()->HasData());
}

// A file with a field the format forbids is refused, naming the line, as is what is not a
// file at all; a last line without its line end plays back.
TEST_F(MetersWindow, FilesWithForbiddenFieldsAreRefusedNamingTheLine) {
    QTemporaryDir dir;
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    const QByteArray header = "time [s]\tRevs [RPM]\r\n0.00\t850.00\r\n";
    Open();
    const struct {
        QString Path;
        QString Refusal; // empty: plays
    } cases[] = {
        {write("comma.txt", header + "0.15\t1,5\r\n0.30\t900.00\r\n"),
         "comma.txt is not a valid file.\nline 3: \"1,5\" is not a number"},
        {write("plus.txt", header + "0.15\t+900\r\n"),
         "plus.txt is not a valid file.\nline 3: \"+900\" is not a number"},
        {write("scaling.txt", header + "SCALING\tabc"),
         "scaling.txt is not a valid file.\nline 3: \"abc\" is not a number"},
        {dir.path(), QFileInfo(dir.path()).fileName() + " is not a valid file.\nit is not a regular file"},
        {write("cut.txt", header + "0.15\t900.00"), QString()},
    };
    for (const auto& c : cases) {
        dialogs.Asked.clear();
        dialogs.FileNames << c.Path;
        Child<QPushButton>("ButtonLoad")->click();
        if (c.Refusal.isEmpty()) {
            ASSERT_TRUE(acq->Playback()) << dialogs.Asked.join('\n').toStdString();
            EXPECT_TRUE(dialogs.Asked.isEmpty()) << dialogs.Asked.join('\n').toStdString();
            EXPECT_EQ(Chart()->PointCount(0), 2);
            Child<QPushButton>("ButtonLoad")->click();
            continue;
        }
        EXPECT_FALSE(acq->Playback()) << c.Path.toStdString();
        EXPECT_FALSE(Child<QPushButton>("ButtonLoad")->isChecked());
        EXPECT_EQ(dialogs.Asked, QStringList{c.Refusal});
    }
}

// The recording goes straight into the chosen file: an existing file is recorded over only
// when the user says so, and No leaves it as it was.
TEST_F(MetersWindow, RecordingOntoAnExistingFileAsksFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drive.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an earlier drive");
    }
    Open();
    ASSERT_TRUE(RunUntil([&] { return statusReplies >= 1; }));
    auto* save = Child<QPushButton>("ButtonSave");
    const QString question = "drive.txt already exists.\nDo you want to overwrite it ?";
    // No: the dialog opens again (and is cancelled here); the file is untouched.
    dialogs.FileNames << dir.filePath("drive"); // the window adds ".txt"
    dialogs.Answers << QMessageBox::No;
    save->click();
    EXPECT_EQ(dialogs.Asked, QStringList{question});
    EXPECT_EQ(dialogs.FileDialogs.size(), 2);
    EXPECT_FALSE(acq->Recording());
    EXPECT_FALSE(save->isChecked());
    EXPECT_EQ(FileBytes(path), "an earlier drive");
    // Yes: the recording starts, in the file itself.
    dialogs.FileNames << path;
    dialogs.Answers << QMessageBox::Yes;
    save->click();
    ASSERT_TRUE(acq->Recording());
    EXPECT_EQ(dialogs.Asked.size(), 2);
    EXPECT_TRUE(FileBytes(path).startsWith(TraceHeaderLine() + "\r\n"));
    ASSERT_TRUE(RunUntil([&] { return FileBytes(path).count("\r\n") >= 3; }));
    // A new name is not asked about.
    dialogs.Answers << QMessageBox::Yes;
    save->click();
    ASSERT_FALSE(acq->Recording());
    dialogs.Asked.clear();
    dialogs.FileNames << dir.filePath("new.txt");
    save->click();
    EXPECT_TRUE(acq->Recording());
    EXPECT_TRUE(dialogs.Asked.isEmpty()) << dialogs.Asked.join('\n').toStdString();
    dialogs.Answers << QMessageBox::Yes;
    save->click();
}

namespace {

// The window over the in-memory port, ticked by hand, with a simulated ECU answering what
// the link writes at once; the test can keep it from answering status requests.
class MetersOnFakeLine : public FakeWorkbench {
protected:
    void SetUp() override {
        FakeWorkbench::SetUp();
        window = workbench->Window(TWindowId::Meters);
        ASSERT_NE(window, nullptr);
        acq = &workbench->Acquisitions();
        QObject::connect(&workbench->Link(), &TLinkManager::EcuConnected, [this] { ++connects; });
        QObject::connect(&workbench->Link(), &TLinkManager::EcuDisconnected, [this] { ++disconnects; });
    }
    // `ticks` of the link, the ECU answering every request as it goes out (unless told not to).
    void Run(int ticks) {
        for (int t = 0; t < ticks; ++t) {
            workbench->Link().Tick();
            now += 10;
            Answer();
            QCoreApplication::sendPostedEvents();
        }
    }
    void Answer() {
        for (; seen < port.Written.size(); ++seen) {
            TPacketCapture capture;
            QByteArray packet;
            const quint16 code = capture.Feed(port.Written[seen], packet) ? FrameCode(UnescapeFrame(packet)) : 0;
            if (!answering)
                continue;
            if (code == cmdReadStatus && silentStatus > 0) {
                --silentStatus;
                continue;
            }
            QByteArray reply;
            for (const auto& chunk : ecu.Feed(port.Written[seen], now))
                if (chunk.Kind == sim::TSimChunkKind::Reply)
                    reply += chunk.Bytes;
            if (code == cmdReadStatus && holdStatus) {
                held = reply;
                holdStatus = false;
                continue;
            }
            port.Feed(reply);
            workbench->Link().DeliverPendingReplies();
        }
    }
    // Ticks until the ECU is connected and its configuration read.
    void Connect() {
        workbench->Link().CheckConnection();
        for (int t = 0; t < 3000 && (!workbench->Link().ECUisConnected() || BlockReads() < 17); ++t)
            Run(1);
        ASSERT_TRUE(workbench->Link().ECUisConnected());
        Run(100);
    }
    int BlockReads() const {
        int reads = 0;
        for (const auto& r : ecu.Received())
            reads += r.Code == cmdReadBlock ? 1 : 0;
        return reads;
    }
    QPushButton* Save() { return window->findChild<QPushButton*>("ButtonSave"); }
    QAction* Menu(TActionId id) { return workbench->Action(id); }

    sim::TSimEcu ecu;
    QWidget* window = nullptr;
    TAcquisitions* acq = nullptr;
    bool answering = true;
    int silentStatus = 0;    // status requests the ECU leaves unanswered
    bool holdStatus = false; // the next status answer waits in `held`
    QByteArray held;
    qsizetype seen = 0;
    qint64 now = 0;
    int connects = 0, disconnects = 0;
};

} // namespace

// "Disable status update" stops the link's polling. An answer still on its way does not
// bring the menu back to "Disable" (nothing is asked for any more), and a recording with
// the meters open ends with its file complete instead of saying "saving to" while nothing
// is written. "Enable" gives both back.
TEST_F(MetersOnFakeLine, DisablingTheStatusUpdateShowsWhatStillRuns) {
    Connect();
    QTemporaryDir dir;
    workbench->Action(TActionId::DiagnosticsDisplay1)->trigger();
    Run(50);
    ASSERT_TRUE(acq->StandardAcquisition());
    ASSERT_TRUE(Save()->isEnabled());
    dialogs.FileNames << dir.filePath("drive.txt");
    Save()->click();
    ASSERT_TRUE(acq->Recording());
    Run(100);
    ASSERT_GT(acq->LinesWritten(), 0);
    ASSERT_TRUE(Menu(TActionId::DiagnosticsDisableStatusUpdate1)->isEnabled());

    // A status request is out, its answer not yet back, when the user disables the update.
    holdStatus = true;
    for (int t = 0; t < 100 && held.isEmpty(); ++t)
        Run(1);
    ASSERT_FALSE(held.isEmpty());
    Menu(TActionId::DiagnosticsDisableStatusUpdate1)->trigger();
    port.Feed(held);
    workbench->Link().DeliverPendingReplies();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(acq->StatusUpdate()) << "the answer sets the flag again, as any answer does";
    EXPECT_TRUE(Menu(TActionId::DiagnosticsEnableStatusUpdate1)->isEnabled());
    EXPECT_FALSE(Menu(TActionId::DiagnosticsDisableStatusUpdate1)->isEnabled());
    // The recording ended with its file whole; Save waits for the polling to come back.
    EXPECT_FALSE(acq->Recording());
    EXPECT_EQ(window->windowTitle(), "Display");
    EXPECT_FALSE(Save()->isEnabled());
    TTraceSummary summary;
    ASSERT_FALSE(SummariseTrace(FileBytes(dir.filePath("drive.txt")), summary).Failed());
    EXPECT_EQ(summary.DataLines, acq->LinesWritten());
    EXPECT_EQ(summary.Scaling.size(), kTraceCount);
    const auto sent = port.Written.size();
    Run(300);
    EXPECT_EQ(port.Written.size(), sent) << "nothing is polled";

    Menu(TActionId::DiagnosticsEnableStatusUpdate1)->trigger();
    EXPECT_FALSE(Menu(TActionId::DiagnosticsEnableStatusUpdate1)->isEnabled());
    EXPECT_TRUE(Menu(TActionId::DiagnosticsDisableStatusUpdate1)->isEnabled());
    EXPECT_TRUE(Save()->isEnabled());
    Run(50);
    EXPECT_GT(port.Written.size(), sent) << "the meters are polled again";
}

// Save is offered whenever the meters' acquisition runs against an ECU that answers: also
// when the ECU answered only once the window was open, and after the link came back from a
// status request the ECU left unanswered. Coming back reads the configuration once.
TEST_F(MetersOnFakeLine, SaveFollowsTheLinkAndAReconnectReadsTheConfigurationOnce) {
    // The meters are opened before the ECU answers: nothing to record yet.
    answering = false;
    workbench->Action(TActionId::DiagnosticsDisplay1)->trigger();
    Run(300);
    ASSERT_FALSE(workbench->Link().ECUisConnected());
    EXPECT_FALSE(Save()->isEnabled());
    answering = true;
    Connect();
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(acq->StandardAcquisition());
    EXPECT_TRUE(Save()->isEnabled());

    // One status request goes unanswered three times: the ECU counts as lost, answers the
    // next connection check, and the link is back. Then 30 s of steady running.
    ecu.ClearReceived();
    silentStatus = 3;
    Run(3000);
    EXPECT_EQ(silentStatus, 0);
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(connects, 2);
    EXPECT_TRUE(workbench->Link().ECUisConnected());
    // The 16 blocks and block 1 of the connecting sequence, once.
    EXPECT_EQ(BlockReads(), 17);
    EXPECT_TRUE(acq->StandardAcquisition());
    EXPECT_TRUE(Save()->isEnabled());
}

// What the meters take from the configuration when the window shows.
TEST(EngineMeters, RangesAndSectorsFollowTheConfiguration) {
    ui::TEngineMeters meters;
    const auto meter = [&](const char* name) { return meters.findChild<ui::TMeter*>(QLatin1String(name)); };
    TConfiguration c;
    // An 1800 mbar reducer: breakpoints 700 ... 2000 mbar, corrections 58 ... -6 %.
    c.PressioneGas = {700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1850, 1900, 2000};
    c.CorrPressioneGas = {58, 50, 42, 35, 28, 22, 16, 11, 9, 5, 2, 0, -2, -4, -6};
    c.LambdaType = 4;
    c.Supercharged = true;
    meters.Configure(c);
    EXPECT_EQ(meter("MeterPress")->Minimum(), 0.7);
    EXPECT_EQ(meter("MeterPress")->Maximum(), 2.0);
    EXPECT_EQ(meter("MeterPress")->Sector(0).To, 538);
    EXPECT_EQ(meter("MeterPress")->Sector(1).From, 538);
    EXPECT_EQ(meter("MeterPress")->Sector(1).To, 1000);
    EXPECT_EQ(meter("MeterPress")->Sector(2).From, 1000);
    EXPECT_EQ(meter("MeterPress")->Sector(2).To, 1000); // the third sector is empty
    EXPECT_EQ(meter("MeterMAP")->Maximum(), 2.5);
    for (const char* lambda : {"MeterLambda1", "MeterLambda2"}) {
        EXPECT_EQ(meter(lambda)->Minimum(), 0.8);
        EXPECT_EQ(meter(lambda)->Maximum(), 1.6);
    }
    // A probe type outside the list leaves the bars as they were; a flat curve, the dial.
    c.LambdaType = 7;
    c.Supercharged = false;
    c.PressioneGas.fill(1000);
    meters.Configure(c);
    EXPECT_EQ(meter("MeterLambda1")->Maximum(), 1.6);
    EXPECT_EQ(meter("MeterMAP")->Maximum(), 1.0);
    EXPECT_EQ(meter("MeterPress")->Sector(0).To, 538);
}

// On petrol every gas dial reads 0 whatever the last gas times were; each value display
// repeats its dial.
TEST(InjectorDials, GasDialsReadZeroOnPetrol) {
    ui::TInjectorDials dials;
    TDerivedMeasures m;
    m.GasInjectorTime.fill(6.5);
    m.PetrolTime.fill(4.25);
    dials.Refresh(m);
    EXPECT_EQ(dials.findChild<QLabel*>("InjGass3Value")->text(), "6.50");
    EXPECT_EQ(dials.findChild<QLabel*>("InjBenz8Value")->text(), "4.25");
    m.OnPetrol = true;
    dials.Refresh(m);
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(dials.findChild<ui::TMeter*>(QStringLiteral("InjGass%1").arg(n))->Value(), 0);
        EXPECT_EQ(dials.findChild<QLabel*>(QStringLiteral("InjGass%1Value").arg(n))->text(), "0.00");
    }
    EXPECT_EQ(dials.findChild<ui::TMeter*>("InjBenz1")->Value(), 4.25);
}

// The window is 860 px high: on the common 1366 x 768 laptop screen it would stand above
// the screen's top when centred, its title bar out of reach.
TEST(MetersWindowPlace, FitsTheScreenCentredOrIsMaximised) {
    const QSize window(1000, 860);
    struct Case {
        const char* screen;
        QRect available;
        bool maximised;
    };
    for (const Case& c : {Case{"1366 x 768 laptop, task bar below", QRect(0, 0, 1366, 728), true},
                          Case{"1024 x 768", QRect(0, 0, 1024, 738), true},
                          Case{"800 wide, tall enough", QRect(0, 0, 800, 1200), true},
                          Case{"1920 x 1080", QRect(0, 0, 1920, 1040), false},
                          Case{"second screen right of the first, task bar above", QRect(1920, 40, 1600, 1160), false},
                          Case{"exactly the window's size", QRect(0, 0, 1000, 860), false}}) {
        const std::optional<QPoint> at = ui::TFormDisplay::PlaceOnScreen(window, c.available);
        EXPECT_EQ(!at.has_value(), c.maximised) << c.screen;
        if (at)
            EXPECT_TRUE(c.available.contains(QRect(*at, window))) << c.screen << ": at " << at->x() << "," << at->y();
    }
}

// The time axis of a played-back file runs into the thousands; a grouped "3,500" would read
// as 3.5 in German.
TEST(TraceChartAxis, ThousandsAreWrittenWithoutASeparator) {
    ui::TTraceChart chart;
    chart.resize(600, 300);
    chart.SetTimeAxis(0, 3500);
    chart.Plot()->replot();
    const QVector<QString> labels = chart.Plot()->xAxis->tickVectorLabels();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_TRUE(labels.contains(QStringLiteral("3500"))) << labels.join(' ').toStdString();
    for (const QString& label : labels)
        EXPECT_FALSE(label.contains(',') || label.contains('.')) << label.toStdString();
}
