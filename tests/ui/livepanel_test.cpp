// SPDX-License-Identifier: GPL-3.0-or-later
// The live status panel at the bottom of the main window, driven by status replies of the
// simulated ECU's engine over the in-memory port, and read by the object names of its
// controls: its displays, lamps, change-over button, lambda chart and the injection
// sequence on the Drivability page.

#include "app/workbench.h"
#include "link/commands.h"
#include "sim/enginemodel.h"
#include "sim/statusrecords.h"
#include "support/configsetup.h"
#include "ui/diagnostics/formdiagnostics.h"
#include "ui/main/formdialog.h"
#include "ui/status/lambdachart.h"
#include "ui/status/livepanel.h"
#include "ui/widgets/lampbutton.h"
#include "ui/widgets/ledlamp.h"
#include "uitest.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cmath>

using namespace ambrel;
using namespace ambrel::test;

namespace {

// A snapshot of the simulated engine at a time of its drive (ms from the key turned).
sim::TEngineValues EngineAt(qint64 ms, int cylinders = 4) {
    // Builds a fresh model that starts at `ms` and returns its values there, without calling
    // Advance, so each call gives the same snapshot for the same arguments.
    sim::TEngineOptions options;
    options.StartMs = ms;
    options.Cylinders = cylinders;
    return sim::TEngineModel(options).Values();
}

// Model times of the simulated drive (started 4.5 s after the key, then a minute of idle
// and blips over and over): warm and idling on gas, and at the top of a blip on gas.
constexpr qint64 kIdleOnGasMs = 4500 + 60000 + 10000;
// Both times lie past the first minute. The display test asserts that OnPetrol is false at each,
// so a change in the model's timing shows up there first.
constexpr qint64 kRevvingOnGasMs = 4500 + 60000 + 25000;

// Fixture on the in-memory port: the ECU counts as connected, the link queue starts empty, and the
// panel has been found.
class LivePanel : public FakeWorkbench {
protected:
    // Order matters: CheckConnection queues the check, AnswerNext answers it so the link sees a
    // connected ECU, and FlushLink drops whatever connecting queued, so each test starts with
    // nothing pending.
    void SetUp() override {
        FakeWorkbench::SetUp();
        workbench->Link().CheckConnection();
        AnswerNext();
        workbench->Link().FlushLink();
        panel = workbench->Main().findChild<ui::TLivePanel*>();
        // An ASSERT in SetUp ends the test before its body runs, so no test reaches a null panel.
        ASSERT_NE(panel, nullptr);
    }
    // The standard and the short status replies carrying `values` (each carries part of
    // the measures), as the acquisitions hear them.
    void Reply(const sim::TEngineValues& values) {
        // Both records come from the same raw measures, so the two replies agree. They go straight
        // to Acquisitions().OnReply, without passing through the port or the link queue.
        const sim::TEngineRaw raw = sim::RawMeasures(values);
        for (const auto& [code, record] : {std::pair{cmdReadStatus, sim::StatusRecord(raw)},
                                           std::pair{cmdReadStatusMin, sim::StatusMinRecord(raw)}})
            workbench->Acquisitions().OnReply(
                TFrame{BuildFrame(MakePayload(ReplyCodeFor(code), record)), nullptr, 0, 0});
    }
    // Uses EXPECT rather than ASSERT so the helper can return a value: a missing name records a
    // failure and returns null.
    QLabel* Text(const char* name) {
        auto* label = workbench->Main().findChild<QLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label;
    }
    // Same as Text, for LED lamps; the name is a QString so callers can build it with arg().
    ui::TLedLamp* Lamp(const QString& name) {
        auto* lamp = workbench->Main().findChild<ui::TLedLamp*>(name);
        EXPECT_NE(lamp, nullptr) << qPrintable(name);
        return lamp;
    }
    ui::TLivePanel* panel = nullptr;
};

// Formats with the default locale, as the labels do, but without group separators. For example,
// 1234.5 with 1 decimal gives "1234.5" rather than "1,234.5".
QString Fixed(double value, int decimals) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

// Every display of the panel and of the Fuel trim page against the measures it shows.
struct TDisplayCase {
    const char* Name;
    // Takes the derived measures and the configuration, so the displays that depend on
    // configuration (sampling period, trim speeds) can be computed here.
    std::function<QString(const TDerivedMeasures&, const TDataMap&)> Expected;
    QColor Background; // invalid: not checked
};

// With two banks, the right-bank times read element 4 of the time arrays instead of 0, and the
// left-bank and second-trim displays are added.
std::vector<TDisplayCase> DisplayCases(bool twoBanks) {
    // Sampling period: below 1000 rpm it is 3 × MaxSamplingPeriod. From there it falls linearly
    // and reaches MinSamplingPeriod at 6000 rpm. Example with Max 300 and Min 100 at 3500 rpm: 300
    // − 200 × 2500 / 5000 = 200.
    const auto period = [](const TDerivedMeasures& m, const TDataMap& c) {
        return m.RPM < 1000 ? 3.0 * c.Config().MaxSamplingPeriod
                            : c.Config().MaxSamplingPeriod -
                                  (c.Config().MaxSamplingPeriod - c.Config().MinSamplingPeriod) *
                                      (m.RPM - 1000) / 5000.0;
    };
    // Window backgrounds of the petrol and gas time labels. The petrol test below expects the gas
    // label to keep skyBlue while empty.
    const QColor petrolGreen(200, 255, 200), skyBlue(166, 202, 240);
    std::vector<TDisplayCase> cases = {
        {"StatusRPM", [](const auto& m, const auto&) { return QString::number(m.RPM); }, {}},
        {"StatusMAP", [](const auto& m, const auto&) { return Fixed(m.MAP, 0).rightJustified(3); }, {}},
        {"StatusReducerTemp", [](const auto& m, const auto&) { return Fixed(m.ReducerTemp, 1); }, {}},
        {"StatusGasTemp", [](const auto& m, const auto&) { return Fixed(m.GasTemp, 1); }, {}},
        {"StatusPressure",
         [](const auto& m, const auto&) { return Fixed(m.GasPressure / 1000.0, 2) + " "; },
         {}},
        {"LabelStatusMode", [](const auto&, const auto&) { return QStringLiteral("Slave"); }, {}},
        {"StatusPetrolTimeR",
         [twoBanks](const auto& m, const auto&) { return Fixed(m.PetrolTime[twoBanks ? 4 : 0], 2); },
         petrolGreen},
        {"StatusGasTimeR",
         [twoBanks](const auto& m, const auto&) { return Fixed(m.GasTime[twoBanks ? 4 : 0], 2); }, skyBlue},
        {"StatusFuelTrim1", [](const auto& m, const auto&) { return Fixed(m.FuelTrim1, 1) + "%"; }, {}},
        {"StatusLambdaControlSamplingPeriod",
         [period](const auto& m, const auto& c) { return " " + QString::number(std::lround(period(m, c))); },
         {}},
        {"StatusTrimSpeedRich",
         [period](const auto& m, const auto& c) {
             // Trim speed is the integral per sampling period as a percentage. For example,
             // IntegralRich 2 with a period of 200 gives " 1.0".
             return " " + Fixed(c.Config().IntegralRich / period(m, c) * 100, 1);
         },
         {}},
        {"StatusTrimSpeedLean",
         [period](const auto& m, const auto& c) {
             // Same formula as the rich side, using IntegralLean.
             return " " + Fixed(c.Config().IntegralLean / period(m, c) * 100, 1);
         },
         {}},
    };
    // These labels exist on one bank too, but are hidden there; the test checks that they are not
    // visible.
    if (twoBanks) {
        cases.push_back({"StatusPetrolTimeL", [](const auto& m, const auto&) { return Fixed(m.PetrolTime[0], 2); },
                         petrolGreen});
        cases.push_back(
            {"StatusGasTimeL", [](const auto& m, const auto&) { return Fixed(m.GasTime[0], 2); }, skyBlue});
        cases.push_back({"StatusFuelTrim2", [](const auto& m, const auto&) { return Fixed(m.FuelTrim2, 1) + "%"; }, {}});
    }
    return cases;
}

} // namespace

// Runs every display case for one bank and for two, at idle and at a revving point, and checks the
// bank-only controls' visibility.
TEST_F(LivePanel, EveryDisplayShowsItsMeasureInItsFormat) {
    TDataMap& config = workbench->Config();
    // The trim must be switched on for the trim displays to follow the measures.
    SetUpConfig(config)->FuelTrim = true; // the trim displays follow the measures only while the trim is on
    for (const bool twoBanks : {false, true}) {
        SetUpConfig(config)->Banks = twoBanks ? 2 : 1;
        // RefreshViews lets the pages show or hide the bank-2 controls before any reply arrives.
        config.RefreshViews();
        for (const qint64 at : {kIdleOnGasMs, kRevvingOnGasMs}) {
            // Eight cylinders for two banks, so that index 4 of the time arrays is filled.
            Reply(EngineAt(at, twoBanks ? 8 : 4));
            const TDerivedMeasures& m = workbench->Acquisitions().Measures();
            // On petrol the gas fields empty (see the next test), which would make the gas
            // expectations meaningless.
            ASSERT_FALSE(m.OnPetrol) << at;
            // The cases are rebuilt for each bank count, because the right-bank index and the
            // extra rows depend on it.
            for (const TDisplayCase& c : DisplayCases(twoBanks)) {
                QLabel* label = Text(c.Name);
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), c.Expected(m, config)) << c.Name << " at " << at << " ms";
                if (c.Background.isValid()) {
                    EXPECT_EQ(label->palette().color(QPalette::Window), c.Background) << c.Name;
                }
            }
            // Field 1 of the status panel shows the engine state.
            EXPECT_EQ(workbench->Main().StatusPanelText(1), "Engine on");
        }
        // Checked after both times, since visibility follows the bank count and not the measures.
        for (const char* name : {"StatusPetrolTimeL", "StatusGasTimeL", "LabelStatusBank1", "LabelStatusBank2",
                                 "StatusFuelTrim2", "LabelFuelTrimBank1"})
            EXPECT_EQ(!Text(name)->isHidden(), twoBanks) << name;
    }
}

TEST_F(LivePanel, PetrolEmptiesTheGasFieldsAndTimesBeyondTwoRevolutionsShowRed) {
    sim::TEngineValues v = EngineAt(kIdleOnGasMs);
    v.OnPetrol = true;
    v.PowerMode = sim::powerForcedPetrol;
    v.Rpm = 6000;
    // At 6000 rpm one revolution takes 60000 / 6000 = 10 ms, so two take 20 ms.
    v.PetrolTimeMs[0] = 25; // beyond the 20 ms two revolutions take at 6000 rpm
    Reply(v);
    // The gas time is cleared, but the label keeps its sky-blue background.
    EXPECT_EQ(Text("StatusGasTimeR")->text(), "");
    EXPECT_EQ(Text("StatusGasTimeR")->palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(Text("StatusPressure")->text(), "");
    // A petrol time above the two-revolution limit turns its background pure red.
    EXPECT_EQ(Text("StatusPetrolTimeR")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(LivePanel, LampsFollowTheTankLevelStepsAndTheFuel) {
    struct TCase {
        double Level;
        int Lit; // level lamps lit from LedLevel1 up
        bool Reserve;
    };
    // Levels clear of the ECU's 1/255 steps on either side of 12, 38, 63 and 87 %.
    const TCase cases[] = {{0, 0, true},     {11.5, 0, true},  {12.5, 1, false}, {37.5, 1, false},
                           {38.5, 2, false}, {62.4, 2, false}, {63.5, 3, false}, {86.5, 3, false},
                           {87.5, 4, false}, {100, 4, false}};
    for (const TCase& c : cases) {
        // Each case starts from the same idle-on-gas snapshot and changes only the tank level.
        sim::TEngineValues v = EngineAt(kIdleOnGasMs);
        v.TankLevelPct = c.Level;
        Reply(v);
        // Lamps 1 up to Lit must be on, and the lamps above them off.
        for (int lamp = 1; lamp <= 4; ++lamp)
            EXPECT_EQ(Lamp(QStringLiteral("LedLevel%1").arg(lamp))->Lit(), lamp <= c.Lit) << c.Level << "% lamp " << lamp;
        EXPECT_EQ(Lamp("LedLevelR")->Lit(), c.Reserve) << c.Level;
        // On gas with no change-over pending, only the gas fuel lamp is lit.
        EXPECT_TRUE(Lamp("LedGas")->Lit());
        EXPECT_FALSE(Lamp("LedPetrol")->Lit());
    }
    sim::TEngineValues petrol = EngineAt(kIdleOnGasMs);
    petrol.OnPetrol = true;
    petrol.PowerMode = sim::powerForcedPetrol; // not changing over: kept on petrol
    Reply(petrol);
    EXPECT_FALSE(Lamp("LedGas")->Lit());
    EXPECT_TRUE(Lamp("LedPetrol")->Lit());

    // The ECU goes away: nothing of its last status stays lit but the petrol lamp.
    emit workbench->Link().EcuDisconnected();
    for (const char* name : {"LedLevel1", "LedLevel4", "LedLevelR", "LedGas"})
        EXPECT_FALSE(Lamp(name)->Lit()) << name;
    EXPECT_TRUE(Lamp("LedPetrol")->Lit());
}

TEST_F(LivePanel, GasLampFlashesWhileAChangeOverIsPendingAndTheBannerNamesTheFuel) {
    auto& banner = workbench->Window<ui::TFormGlowingLabel>(ui::TWindowId::Banner);
    // The simulated engine's first change-over: warm, revving past 1500 rpm, 1.5 s overlap.
    sim::TEngineModel engine(sim::TEngineOptions{});
    // Advances in 100 ms steps, for at most 600 steps (60 s of model time), until a change-over is
    // pending.
    for (int i = 0; i < 600 && !engine.Values().ChangeoverPending; ++i)
        engine.Advance(100);
    ASSERT_TRUE(engine.Values().ChangeoverPending);
    Reply(engine.Values());
    // While the change-over is pending, the gas lamp flashes and both fuel lamps are lit.
    EXPECT_TRUE(Lamp("LedGas")->Flashing());
    EXPECT_TRUE(Lamp("LedGas")->Lit());
    EXPECT_TRUE(Lamp("LedPetrol")->Lit());
    EXPECT_EQ(banner.Text(), "Petrol") << "the first status on petrol after connecting";

    // Runs the overlap out in 100 ms steps, until the model no longer reports a pending
    // change-over.
    while (engine.Values().ChangeoverPending)
        engine.Advance(100);
    Reply(engine.Values());
    EXPECT_FALSE(Lamp("LedGas")->Flashing());
    EXPECT_TRUE(Lamp("LedGas")->Lit());
    EXPECT_FALSE(Lamp("LedPetrol")->Lit());
    EXPECT_EQ(banner.Text(), "LPG");
    // On gas, the lambda chart's background changes to (0, 128, 128).
    EXPECT_EQ(workbench->Main().findChild<ui::TLambdaChart*>("StatusLambdaChart")->BackgroundColour(),
              QColor(0, 128, 128));
}

TEST_F(LivePanel, LowGasPressureFlashesThePressureLamp) {
    auto* pressure = workbench->Main().findChild<ui::TLampButton*>("StatusPressure");
    ASSERT_NE(pressure, nullptr);
    // The value at index 1 of the gas-pressure axis serves as the boundary; the test goes 50 mbar
    // below it, then 50 mbar above. static_cast drops any fraction.
    const double low = workbench->Config().Config().GetAxisValue(TMapTypeOfData::PressioneGas, 1);
    sim::TEngineValues v = EngineAt(kIdleOnGasMs);
    v.GasPressureMbar = static_cast<int>(low) - 50;
    Reply(v);
    // Below the boundary the pressure display flashes, and a reply above it stops the flashing.
    EXPECT_TRUE(pressure->Flashing());
    v.GasPressureMbar = static_cast<int>(low) + 50;
    Reply(v);
    EXPECT_FALSE(pressure->Flashing());
}

TEST_F(LivePanel, LambdaChartHoldsTenSecondsOfPollsAndShowsTheSeriesChosenInItsMenu) {
    qint64 ms = 0;
    // The chart takes its times from `ms` instead of the real clock, so the 10 ms per tick set
    // below fixes the time of each point.
    panel->SetClock([&ms] { return ms; });
    // Status-update mode makes the link poll the short status.
    workbench->Workflow().SetStatusUpdate(true);
    const QByteArray record = sim::StatusMinRecord(sim::RawMeasures(EngineAt(kIdleOnGasMs)));
    // 100 polls of the status-update mode, each answered; the chart's clock follows the ticks.
    int polls = 0;
    // `ms` advances on every tick, including silent ones, so polls land 150 ms apart in chart
    // time. The limit of 3000 ticks bounds the loop if polling stops.
    for (int tick = 0; tick < 3000 && polls < 100; ++tick) {
        const auto before = port.Written.size();
        workbench->Link().Tick();
        ms += 10;
        if (port.Written.size() == before)
            continue;
        const quint16 code = port.WrittenCodes().last();
        polls += code == cmdReadStatusMin ? 1 : 0;
        // Only short-status polls carry the record; any other request gets an empty payload, so
        // the link keeps going.
        port.FeedPayload(MakePayload(ReplyCodeFor(code), code == cmdReadStatusMin ? record : QByteArray()));
        workbench->Link().DeliverPendingReplies();
    }
    ASSERT_EQ(polls, 100);
    ui::TLambdaChart& chart = panel->Chart();
    const QList<double>& times = chart.History().Times();
    // Times are in seconds. The chart keeps 10 s; with polls 150 ms apart, the oldest point kept
    // is less than 0.15 s inside the window, so the span exceeds 9.85.
    const double span = times.last() - times.first();
    EXPECT_LE(span, 10.0);
    EXPECT_GT(span, 9.8) << "a poll every 150 ms";
    // 100 polls × 0.15 s = 15 s of polls.
    EXPECT_GT(times.last(), 14.5) << "fifteen seconds of polls went by";
    // Each of the seven series has one point per kept time, whether it is shown or not.
    for (int series = 0; series < 7; ++series)
        EXPECT_EQ(chart.PointCount(series), times.size()) << series;
    EXPECT_DOUBLE_EQ(chart.TimeAxisMin(), times.first());
    EXPECT_DOUBLE_EQ(chart.TimeAxisMax(), times.last());
    // Series 0 is Lambda 1, and its newest point is the last derived measure.
    EXPECT_DOUBLE_EQ(chart.History().Values(0).last(), workbench->Acquisitions().Measures().Lambda1);

    // The pop-up menu: its items take the series' state as it opens; a click toggles one.
    QMenu* menu = chart.PopupMenu();
    ASSERT_EQ(menu->objectName(), "PopupMenu1");
    const auto item = [&](const char* name) { return menu->findChild<QAction*>(QLatin1String(name)); };
    const char* items[] = {"LambdaChart_Lambda1",   "LambdaChart_Lambda2",    "LambdaChart_FuelTrim1",
                           "LambdaChart_FuelTrim2", "LambdaChart_Reference",  "LambdaChart_EmuLambda1",
                           "LambdaChart_EmuLambda2"};
    // Opening the menu copies each series' shown state onto the check of its item.
    chart.PopupMenu1Popup();
    for (int series = 0; series < 7; ++series) {
        ASSERT_NE(item(items[series]), nullptr) << items[series];
        EXPECT_EQ(item(items[series])->isChecked(), series == 0) << items[series] << ": one bank shows Lambda 1 only";
    }
    // Each trigger toggles one series: Reference (series 4) comes on and Lambda 1 goes off.
    item("LambdaChart_Reference")->trigger();
    item("LambdaChart_Lambda1")->trigger();
    EXPECT_TRUE(chart.SeriesShown(4));
    EXPECT_FALSE(chart.SeriesShown(0));
    EXPECT_EQ(chart.SeriesTitle(4), "Reference[V]");
    // Opening the menu again reads back the toggled states.
    chart.PopupMenu1Popup();
    EXPECT_TRUE(item("LambdaChart_Reference")->isChecked());
    EXPECT_FALSE(item("LambdaChart_Lambda1")->isChecked());
}

TEST_F(LivePanel, ChangeOverButtonSendsShortAndLongPresses) {
    auto* button = workbench->Main().findChild<QPushButton*>("PowerSwitchButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), "Toggle fuel");
    ui::TSoftTimers& timers = workbench->SoftTimers();
    // The fuel-switch requests queued since the last look, by their data byte.
    const auto sent = [&] {
        QList<int> presses;
        for (int i = 0; i < 20 && !workbench->Link().Queue().IsEmpty(); ++i) {
            const auto before = port.Written.size();
            Tick(1);
            if (port.Written.size() == before)
                continue;
            const QByteArray frame = port.Frames().last();
            if (port.WrittenCodes().last() == cmdFuelSwitch)
                presses << static_cast<quint8>(FrameData(frame).at(0));
            // Every request is answered, so the queue drains and the next case starts empty.
            port.FeedPayload(MakePayload(ReplyCodeFor(port.WrittenCodes().last())));
            workbench->Link().DeliverPendingReplies();
        }
        return presses;
    };
    struct TCase {
        const char* What;
        bool OnPetrol;
        int TicksHeld;
        QList<int> Presses;
    };
    // On petrol, the boundary between a short and a long press lies between 13 and 14 soft-timer
    // ticks. A long press on petrol sends two requests with data 2; on gas, a long press sends
    // nothing.
    const TCase cases[] = {
        {"short click on gas", false, 3, {1}},
        {"short click on petrol", true, 13, {1}},
        {"long press on petrol", true, 14, {2, 2}},
        {"long press on gas", false, 20, {}},
    };
    for (const TCase& c : cases) {
        sim::TEngineValues v = EngineAt(kIdleOnGasMs);
        v.OnPetrol = c.OnPetrol;
        Reply(v);
        // The signals are emitted directly, so the hold time is counted only in soft-timer ticks.
        emit button->pressed();
        for (int i = 0; i < c.TicksHeld; ++i)
            timers.Tick();
        emit button->released();
        EXPECT_EQ(sent(), c.Presses) << c.What;
        // After each release, the PowerSwitch soft timer is stopped (-1).
        EXPECT_EQ(timers.Get(ui::TSoftTimer::PowerSwitch), -1) << c.What;
    }
}

TEST_F(LivePanel, InjectionSequenceShowsOnTheDrivabilityPage) {
    // An engine-on status comes first, because the sequence is asked for only while the engine
    // runs.
    Reply(EngineAt(kIdleOnGasMs));
    workbench->Action(ui::TActionId::DiagnosticsInjectionSequence)->trigger();
    EXPECT_EQ(workbench->Main().Pages()->currentIndex(), ui::pageDrivability) << "the answer is shown there";
    ASSERT_TRUE(workbench->Link().Queue().Contains(cmdReadTable32));
    // Feeds the table reply straight to the acquisitions, as Reply does for status.
    const auto answerTable = [&](sim::TInjectionSequence kind) {
        sim::TEngineValues v = EngineAt(kIdleOnGasMs);
        v.Sequence = kind;
        workbench->Acquisitions().OnReply(TFrame{
            BuildFrame(MakePayload(ReplyCodeFor(cmdReadTable32), sim::InjectionTable(v))), nullptr, 0, 0});
    };
    answerTable(sim::TInjectionSequence::Sequential);
    auto* table = workbench->Main().findChild<QTableWidget*>("TabellaSequenza");
    auto* label = Text("LabelInjectionStrategy");
    ASSERT_NE(table, nullptr);
    // The sequence's channels, lettered by the injector assignment (A..D as delivered).
    const TSequenceResult& s = workbench->Acquisitions().Sequence();
    for (int c = 0; c < 8; ++c) {
        const int channel = s.SequenceInjector[static_cast<std::size_t>(c)];
        // Channel 1 gives 'A', channel 2 gives 'B', and so on; a channel of 0 leaves the cell
        // empty.
        EXPECT_EQ(table->item(0, c)->text(), channel > 0 ? QString(QChar('A' + channel - 1)) : QString()) << c;
    }
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(label->isHidden());

    // With a full-group sequence, the table and the label trade places, and the label names the
    // strategy.
    answerTable(sim::TInjectionSequence::FullGroup);
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(label->isHidden());
    EXPECT_TRUE(label->text().startsWith("Full-group")) << qPrintable(label->text());
}

TEST_F(LivePanel, CheckEngineLampSitsInThePanelAndOpensTheTroubleCodes) {
    auto* lamp = workbench->Main().findChild<ui::TCheckEngineLamp*>("CheckEngine");
    ASSERT_NE(lamp, nullptr);
    // The lamp's parent is the panel, not the status bar.
    EXPECT_NE(lamp->parentWidget()->objectName(), "StatusBar1");
    EXPECT_EQ(lamp->parentWidget()->objectName(), "PanelStatus");
    // Emitting Clicked is enough to open the trouble-code window.
    emit lamp->Clicked();
    EXPECT_TRUE(workbench->Window(ui::TWindowId::Diagnostics)->isVisible());
}

TEST_F(LivePanel, AccelerationIndicatorsLightOnGasOnly) {
    QWidget* top = workbench->Main().findChild<QWidget*>("GradientMAPfiredTop");
    ASSERT_NE(top, nullptr);
    sim::TEngineValues v = EngineAt(kRevvingOnGasMs);
    // The top indicator needs both the MAP correction and gas.
    v.MapCorrectionActive = true;
    Reply(v);
    EXPECT_FALSE(top->isHidden());
    // The same values on petrol hide the indicator again.
    v.OnPetrol = true;
    Reply(v);
    EXPECT_TRUE(top->isHidden());
}

TEST_F(LivePanel, TextsFollowALanguageChange) {
    Reply(EngineAt(kIdleOnGasMs));
    // The capitals translator translates only these contexts. processEvents delivers the language
    // change, so the widgets retranslate.
    TCapitalsTranslator capitals({"TLivePanel", "TLambdaChart", "TStatusPanel"});
    QCoreApplication::installTranslator(&capitals);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text("LabelStatusMode")->text(), "SLAVE");
    EXPECT_EQ(Text("LabelFuelTrimBank1")->text(), "BANK 1");
    EXPECT_EQ(panel->Chart().SeriesTitle(0), "LAMBDA1 [V]");
    EXPECT_EQ(panel->Chart().PopupMenu()->findChild<QAction*>("LambdaChart_Lambda2")->text(), "LAMBDA 2");
    EXPECT_EQ(workbench->Main().findChild<QPushButton*>("PowerSwitchButton")->toolTip(), "TOGGLE FUEL");
    // Removing the translator and processing events brings back the untranslated texts.
    QCoreApplication::removeTranslator(&capitals);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text("LabelStatusMode")->text(), "Slave");
}

// The whole road on the simulated ECU over a pseudo-terminal: polling, replies, panel.
class LivePanelDemo : public SimulatedDemoFixture {
protected:
    // Runs the simulated ECU over a pseudo-terminal; no reply is fed by hand.
    void SetUp() override { StartDemo(true); }
};

TEST_F(LivePanelDemo, FollowsTheSimulatedEngineAfterEveryReply) {
    int replies = 0;
    // Counts each MeasuresDerived signal, which the acquisitions emit after deriving the measures
    // from a reply.
    QObject::connect(&workbench->Acquisitions(), &TAcquisitions::MeasuresDerived, [&] { ++replies; });
    // Waits for five derived replies, giving up after a bound of 20000.
    ASSERT_TRUE(RunUntil([&] { return replies >= 5; }, 20000));
    auto* panel = workbench->Main().findChild<ui::TLivePanel*>();
    ASSERT_NE(panel, nullptr);
    const TDerivedMeasures& m = workbench->Acquisitions().Measures();
    auto* rpm = workbench->Main().findChild<QLabel*>("StatusRPM");
    ASSERT_NE(rpm, nullptr);
    EXPECT_EQ(rpm->text(), QString::number(m.RPM));
    EXPECT_EQ(workbench->Main().StatusPanelText(1), EngineStateText(m.EngineState));
    EXPECT_GT(panel->Chart().History().Times().size(), 1) << "the polls sampled the lambda chart";
    // The petrol lamp is lit on petrol and also during a pending change-over, as in the
    // change-over test.
    EXPECT_EQ(workbench->Main().findChild<ui::TLedLamp*>("LedPetrol")->Lit(), m.OnPetrol || m.ChangeoverPending);
}
