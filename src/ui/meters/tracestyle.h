// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How each of the 41 traces is drawn, in trace order: its colour on the chart and as its
// row's gradient, its line width, and whether its line is dotted.

#include "measure/tracefile.h"

#include <QColor>

#include <array>

namespace ambrel::ui {

struct TTraceStyle {
    QRgb Colour;
    int Width = 1;
    bool Dotted = false;
};

namespace tracestyle {
constexpr QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}
constexpr TTraceStyle kGasA{Rgb(0, 255, 255)}, kGasE{Rgb(0, 128, 255)}, kPetrol1{Rgb(0, 255, 0)},
    kPetrol5{Rgb(0, 128, 64)}, kCurrent1{Rgb(255, 128, 64)}, kCurrent5{Rgb(255, 0, 0)};
} // namespace tracestyle

inline constexpr std::array<TTraceStyle, kTraceCount> kTraceStyles = {{
    {tracestyle::Rgb(255, 255, 0), 2},  // Revs
    {tracestyle::Rgb(255, 0, 128)},     // MAP
    {tracestyle::Rgb(128, 128, 255)},   // TPS
    tracestyle::kGasA, tracestyle::kGasA, tracestyle::kGasA, tracestyle::kGasA,
    tracestyle::kGasE, tracestyle::kGasE, tracestyle::kGasE, tracestyle::kGasE,
    tracestyle::kPetrol1, tracestyle::kPetrol1, tracestyle::kPetrol1, tracestyle::kPetrol1,
    tracestyle::kPetrol5, tracestyle::kPetrol5, tracestyle::kPetrol5, tracestyle::kPetrol5,
    {tracestyle::Rgb(0, 255, 0)},       // Lambda1
    {tracestyle::Rgb(0, 255, 255)},     // Lambda2
    {tracestyle::Rgb(192, 192, 192), 1, true}, // Reference, dotted
    {tracestyle::Rgb(255, 0, 0)},       // Gas trim 1
    {tracestyle::Rgb(255, 255, 0)},     // Gas trim 2
    {tracestyle::Rgb(255, 255, 255)},   // Emulate1
    {tracestyle::Rgb(192, 192, 192)},   // Emulate2
    {tracestyle::Rgb(255, 0, 0)},       // Delay
    {tracestyle::Rgb(128, 0, 128)},     // Gas temperature
    {tracestyle::Rgb(255, 128, 64)},    // Water temperature
    {tracestyle::Rgb(255, 128, 0)},     // Pressure
    {tracestyle::Rgb(64, 128, 128)},    // Gas level
    {tracestyle::Rgb(192, 192, 192)},   // Battery
    {tracestyle::Rgb(128, 128, 128)},   // Vcc
    tracestyle::kCurrent1, tracestyle::kCurrent1, tracestyle::kCurrent1, tracestyle::kCurrent1,
    tracestyle::kCurrent5, tracestyle::kCurrent5, tracestyle::kCurrent5, tracestyle::kCurrent5,
}};

// A colour as one 24-bit number, red in the low byte and blue in the high byte.
constexpr quint32 ColourNumber(QRgb c) {
    return static_cast<quint32>(qRed(c)) | static_cast<quint32>(qGreen(c)) << 8 | static_cast<quint32>(qBlue(c)) << 16;
}
constexpr QRgb ColourOfNumber(quint32 n) {
    return qRgb(static_cast<int>(n & 0xFF), static_cast<int>(n >> 8 & 0xFF), static_cast<int>(n >> 16 & 0xFF));
}
// A row's gradient runs to the colour whose number is half the trace colour's number
// (the whole number halved, not each channel).
constexpr QRgb RowGradientEnd(QRgb c) {
    return ColourOfNumber(ColourNumber(c) / 2);
}
// Light colours get black row text, dark ones white.
constexpr bool RowTextWhite(QRgb c) {
    return ColourNumber(c) <= 9227468.25;
}

} // namespace ambrel::ui
