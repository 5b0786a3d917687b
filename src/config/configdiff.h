// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comparing two configurations: every parameter, identification text, map cell, axis
// point and curve point whose value differs, with both values and the unit, in the order
// the configuration lists them. Values are compared as the ECU would hold them (both
// sides encoded to the image first), so a difference that the ECU cannot tell apart
// (a value below one step of its encoding) is not reported.
//
// A difference can be taken over into a configuration (TakeDifference), and the blocks a
// change touches are found by encoding before and after (ChangedBlocks), so that the
// caller writes exactly those through the one edit pipeline.

#include "configuration.h"
#include "rawdata.h"

#include <QList>
#include <QString>
#include <optional>

namespace ambrel {

struct TConfigDifference {
    enum class TKind { Text, Parameter, Cell };
    TKind Kind = TKind::Parameter;
    // The group a difference belongs to: "Identification", "Parameters", or the map's
    // name; a whole group can be taken over at once.
    QString Group;
    // "CarModel", "SwitchRPM", "Rapporti_Slave_banco1[3,5]" (row, column) or
    // "Giri_Slave[2]" (an axis or curve point).
    QString Name;
    QString Unit;
    double A = 0;
    double B = 0;
    QString TextA; // Kind Text only
    QString TextB;
    const TParameterInfo* Parameter = nullptr; // Kind Parameter
    TMapTypeOfData Map = TMapTypeOfData::Giri_Slave; // Kind Cell
    int Row = 0; // 0 for a one-dimensional type
    int Col = 0;
};

// What differs between `a` and `b` (both taken as they are; the strategy decides nothing).
QList<TConfigDifference> CompareConfigurations(const TConfiguration& a, const TConfiguration& b);

// Sets the B side's value of `d` into `target`.
void TakeDifference(TConfiguration& target, const TConfigDifference& d);

// The blocks (with their bank) whose ECU image differs between two configurations, in
// the image order.
QList<TBlockBank> ChangedBlocks(const TConfiguration& before, const TConfiguration& after);

// The factory defaults for the fuel, the aspiration and the strategy of `other`: the
// "defaults" side of a comparison, so that only what the installer calibrated differs.
TConfiguration FactoryDefaultsFor(const TConfiguration& other);

// A value as the lists show it: up to 10 significant digits.
QString DifferenceValueText(double value);

} // namespace ambrel
