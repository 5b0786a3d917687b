// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set-up wizard's detections and derivations, without widgets: what it reads from the
// running engine (cylinders, RPM signal, injection sequence, petrol times, MAP, lambda and
// throttle signals while the engine is revved) and what it derives from that for the
// configuration (banks, lambda probe, emulation thresholds, extra-injection filter,
// throttle sensor, the Slave petrol-time axis, the nozzle check and the report).

#include "config/configuration.h"
#include "measure/measures.h"

#include <QStringList>

#include <optional>

namespace ambrel {

namespace wizard {

// Cylinders: the largest of the active petrol channels, the active gas channels and the
// channels with a petrol time above 0 and below 40 ms.
int DetectCylinders(const TDerivedMeasures& m);

// The RPM signal reading the wizard tries, in order.
struct TRpmReading {
    int Source = 1;       // 0 wasted spark coil, 1 direct coil, 2 crank/cam shaft
    int PulsesPerRev = 1;
    bool operator==(const TRpmReading&) const = default;
};
// An idle speed the wizard believes.
bool PlausibleIdle(int rpm);
// The next reading after one that gave an implausible speed; nothing: give up (the
// installer sets the signal by hand, the wizard writes wasted spark, 1 pulse).
std::optional<TRpmReading> NextRpmReading(const TRpmReading& tried, int cylinders);

// The full-group filter: 55 % for full-group and semi-sequential engines under Slave
// unless Flag7 is set, otherwise 5 %.
int FullGroupFilterFor(int injectionStrategy, bool slave, bool flag7);

// What the wizard gathers while the engine is revved (step "Timings").
struct TTimingStats {
    double IdlePetrol[2] = {0, 0};
    double MinPetrol[2] = {0, 0};
    double MaxPetrol[2] = {0, 0};
    double MinMap = 0, MaxMap = 0;
    double LambdaCutOff = 0;
    double LambdaLow[2] = {0, 0};
    double LambdaHigh[2] = {0, 0};
    // Throttle voltage at low load (MAP below 400 mbar) and at high load (above 600 mbar):
    // running means of the replies in each zone, so that they compare with volts.
    double ThrottleLow = 0, ThrottleHigh = 0;
    int ThrottleLowCount = 0, ThrottleHighCount = 0;
    int RevUps = 0;
    int LowestRpm = 0;
    double Floor = 2.0;    // petrol-axis floor (0 once a rev-up was seen)
    double Ceiling = 18.0; // petrol-axis ceiling
    int Tick = -1;         // replies counted after a rev-up; -1 = waiting for the next
    int Progress = 0;

    // The start of the step: everything from the current measures.
    void Start(const TDerivedMeasures& m);
    // The lambda envelopes begin (after the probes' delay).
    void StartEnvelopes(const TDerivedMeasures& m);
    // One status reply. `envelopes`: the lambda envelopes have begun.
    void Update(const TDerivedMeasures& m, bool envelopes, int limit = 16);
};

// The configuration the wizard derives once the engine was revved. Warnings to show come
// back as texts.
struct TDerivation {
    QStringList Warnings;
};
TDerivation DeriveConfiguration(TConfiguration& c, const TTimingStats& s, int injectionStrategy);

// The Slave petrol-time axis from the idle and maximum petrol times.
std::array<double, 12> PetrolAxis(const TTimingStats& s);

// The nozzle check: 0 nozzles too big, 1 nozzles ok, 2 nozzles too small; it sets the
// Slave delays on the way.
int NozzleCheck(TConfiguration& c);

// The report's lines. `rpmSources` and `lambdaTypes` are the list items the window shows.
QStringList Report(const TConfiguration& c, const QStringList& rpmSources, const QStringList& lambdaTypes,
                   int nozzles);

} // namespace wizard

} // namespace ambrel
