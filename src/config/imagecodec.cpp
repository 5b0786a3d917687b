// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the configuration in engineering units and the ECU image: one
// Encode and one Decode rule per item, block by block in the order of the image.
//
// nearest(): the integer nearest to x, halves to the even integer. step(x, s): the
// multiple of s nearest to x, an exact half step going up. Values that leave a byte (or
// word) are held to its range as they are stored, never wrapped.

#include "configuration.h"
#include "rawdata.h"

#include "link/bytequeue.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// A real to a whole number for storing; not-a-number stores 0 and the infinities the
// ends of the range, so that no input can make the conversion undefined.
qint64 Whole(double x) {
    // The bound of 1e12 lies far inside the qint64 range, so the cast is always defined. For
    // example, +infinity stores 1e12 and NaN stores 0.
    if (std::isnan(x))
        return 0;
    return static_cast<qint64>(std::clamp(x, -1.0e12, 1.0e12));
}
// This relies on std::nearbyint in the default rounding mode, where 2.5 gives 2 and 3.5 gives 4.
// The clamp comes first so that a huge input reaches Whole as a finite value.
qint64 Nearest(double x) {
    return Whole(std::nearbyint(std::clamp(x, -1.0e12, 1.0e12)));
}
// Rounds up instead of to nearest. For BackupIdleTime 5, 1000*5/256 = 19.53 gives 20, and decoding
// 256*20/1000 = 5.12 rounds back to 5.
qint64 Ceil(double x) {
    return Whole(std::ceil(std::clamp(x, -1.0e12, 1.0e12)));
}
// For example, Step(16*93, 100) takes 1488 to 1500. This absorbs the coarse steps of the stored
// unit on decoding.
double Step(double x, double s) {
    return RoundToStep(x, s);
}
// With setValue the one helper writes either a single bit of a flag byte (0x01 to 0x20) or 255 for
// the switches that the image stores as all ones (FuelTrim, OpenLoop).
int Flag(bool on, int setValue = 1) {
    return on ? setValue : 0;
}

// These blocks hold one copy per bank. Both encoding and decoding pass the bank to the byte
// accessors, and each copy repeats the shared axes.
constexpr int kBankedBlocks[] = {3, 4, 8};
// The offsets run back to back: nine RPM bytes at 2..10, twelve load bytes at 11..22, then the
// cells from 23.
constexpr int kRpmAt = 2;    // nine RPM breakpoints
constexpr int kLoadAt = 11;  // twelve load breakpoints
constexpr int kCellsAt = 23; // 108 cells, column by column

// Cells are stored column by column, twelve rows to a column. For example, (row 3, col 2) is 23 +
// 24 + 3 = 50, and the last cell (11, 8) is 23 + 96 + 11 = 130.
int CellOffset(size_t row, size_t col) {
    return kCellsAt + 12 * static_cast<int>(col) + static_cast<int>(row);
}

// Each one-bank table's place in the image.
constexpr int kLambdaAt = 1;
// Block 6 is packed without gaps: nine temperatures and nine corrections for the reducer (1..18)
// and for the gas (19..36). Fifteen pressures follow at 37..51 and their corrections at 52..66,
// which leaves 67 for PressureSamples.
constexpr int kRedTempAt = 1, kRedCorrAt = 10, kGasTempAt = 19, kGasCorrAt = 28, kPressAt = 37, kPressCorrAt = 52;
// Six prime temperatures take 16..21 and six prime times take 22..27, which leaves 28 for
// Smoothness.
constexpr int kPrimeTempAt = 16, kPrimeTimeAt = 22;
// The four level thresholds (10..13) follow the nine adaptivity bytes at 1..9.
constexpr int kLevelAt = 10;
// Block 10 has twelve RPM bytes (1..12), four load bytes (13..16) and then 48 delays from 17.
constexpr int kEmuRpmAt = 1, kEmuLoadAt = 13, kEmuDelaysAt = 17;
// Block 13 has eleven pressures (1..11) and eight voltages (12..19). The 88 opening times follow
// from 20, row by row, eleven to a row.
constexpr int kInjPressAt = 1, kInjVoltAt = 12, kInjTimeAt = 20;

// Level sensor codes: the model's list order against the ECU's numbering.
constexpr int kLevelToEcu[7] = {0, 6, 5, 1, 4, 2, 3};
// Each From table is the inverse of its To table. For example, model level sensor 1 is written as
// 6, and kLevelFromEcu[6] reads it back as 1.
constexpr int kLevelFromEcu[7] = {0, 3, 5, 6, 4, 2, 1};
// The same inverse pairing holds here: model condition 2 goes to 4, and kSwitchFromEcu[4] gives 2.
constexpr int kSwitchToEcu[5] = {0, 1, 4, 2, 3};
constexpr int kSwitchFromEcu[5] = {0, 1, 3, 4, 2};

// The text fields are read from block 1 only, as Latin-1 bytes. mid() returns fewer bytes when the
// image ends early.
QString Text(const RMappatura& r, int offset, int size) {
    return QString::fromLatin1(r.Image(1).mid(offset, size));
}

// Cuts the text to size and pads it with spaces. The replace therefore always covers exactly size
// bytes, and later offsets in block 1 do not move.
void SetText(RMappatura& r, int offset, int size, const QString& text) {
    QByteArray bytes = text.left(size).toLatin1();
    bytes.append(QByteArray(size - bytes.size(), ' '));
    r.Image(1).replace(offset, size, bytes);
}

// Trailing blanks and control characters are the padding of the fixed-size field.
QString Trimmed(QString s) {
    // Only the tail is trimmed, so blanks inside a name are kept.
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back().unicode() < 32))
        s.chop(1);
    return s;
}

// The lambda voltage scaling of a sensor type; false for a type with no scaling (the
// values are then left as they are, both ways).
bool EncodeLambda(int type, double v, qint64& b) {
    // Types 0 and 1 map 0..1 V onto 0..255 and type 2 maps 0..5 V. Types 3 and 5 are 0..5 V
    // inverted, and type 4 covers 0.8..1.6 V. For example, type 2 at 2.5 V gives 127.5, which
    // rounds to the even 128. On false, b is not written and the caller skips the byte.
    switch (type) {
    case 0:
    case 1: b = Nearest(255 * v); return true;
    case 2: b = Nearest(255 * v / 5); return true;
    case 3:
    case 5: b = Nearest((5 - v) * 255 / 5); return true;
    case 4: b = v <= 0.8 ? 0 : Nearest((v - 0.8) * 255 / 0.8); return true;
    default: return false;
    }
}

// This is the inverse of EncodeLambda. For example, type 4 byte 255 reads 1.6 V. For an unknown
// type, v is untouched, so the model keeps its value.
bool DecodeLambda(int type, int b, double& v) {
    switch (type) {
    case 0:
    case 1: v = b / 255.0; return true;
    case 2: v = 5.0 * b / 255; return true;
    case 3:
    case 5: v = 5.0 * (255 - b) / 255; return true;
    case 4: v = 0.8 + 0.8 * b / 255; return true;
    default: return false;
    }
}

// The argument is the stored resistance byte in tenths of an ohm: 35 (3.5 ohm) is type 0. A
// resistance not in the list gives -1.
int InjectorTypeFor(int tenthsOfOhm) {
    switch (tenthsOfOhm) {
    case 35: return 0;
    case 80: return 1;
    case 50: return 2;
    case 30: return 3;
    case 25: return 4;
    default: return -1;
    }
}

// Byte 128 is 0 %, with 100/128 % per step: byte 0 is -100 % and byte 255 is +99.2 %.
// EncodeCorrection is the inverse: +50 % gives 192.
double Correction(int b) {
    return (b - 128) * 100.0 / 128;
}
qint64 EncodeCorrection(double v) {
    return Nearest(1.28 * v + 128);
}

} // namespace

// Writes only the bytes listed below. Every other byte of the image keeps what it held, and so do
// the lambda bytes when the type has no scaling and TPS byte 7/9 without a TPS. Block 12 is
// written here, but DecodeParameters never reads it back.
void TConfiguration::EncodeImage(RMappatura& r) {
    if (Banks == 1)
        CurrentBank = 1;

    // Block 1: identification, fuel, engine, sensors.
    SetText(r, 1, 20, CarMake);
    // The three text fields fill block 1 from 1 to 46 with no gap: make 1..20, model 21..40, date
    // 41..46.
    SetText(r, 21, 20, CarModel);
    SetText(r, 41, 6, ConfigDate);
    r.SetByte(1, 47, Fuel);
    r.SetByte(1, 48, Cylinders);
    // The RPM source is stored as a single bit: 0, 1 and 2 become 1, 2 and 4. Any other value
    // stores 0, which decoding ignores.
    r.SetByte(1, 49, RPMSource >= 0 && RPMSource <= 2 ? 1 << RPMSource : 0);
    r.SetByte(1, 50, 0);
    r.SetByte(1, 51, PulsesPerRev);
    // In tenths of an ohm: 3.5 is stored as 35. DecodeParameters feeds the same byte to
    // InjectorTypeFor.
    r.SetByte(1, 52, Nearest(10 * InjectorsResistance));
    r.SetByte(1, 53, LambdaType);
    r.SetByte(1, 54, Banks);
    // A value outside 0..6 is stored unchanged. On decoding, only bytes 0..6 are mapped back; any
    // other byte leaves LevelSensor as it is.
    r.SetByte(1, 55, LevelSensor >= 0 && LevelSensor <= 6 ? kLevelToEcu[LevelSensor] : LevelSensor);
    r.SetByte(1, 56, TPSType);
    r.SetByte(1, 57, MAPSensor);
    // This and WaterTempSensor are stored one higher, so model -1 is byte 0. Decoding subtracts
    // the 1.
    r.SetByte(1, 58, PressureSensor + 1);
    r.SetByte(1, 59, Reducer);
    r.SetByte(1, 60, WaterTempSensor + 1);

    // Block 2: change-over, back-up to petrol, injector drive, adaptivity switches.
    r.SetByte(2, 1, SwitchCondition >= 0 && SwitchCondition <= 4 ? kSwitchToEcu[SwitchCondition] : SwitchCondition);
    // In units of 16 rpm, truncated: 1500 gives 93. This reads back as 1488, which Step brings
    // back to 1500.
    r.SetByte(2, 2, SwitchRPM / 16);
    r.SetByte(2, 3, SwitchTemperature);
    // In units of 3, truncated: 10 stores 3 and reads back as 9.
    r.SetByte(2, 4, SwitchStartupDelay / 3);
    // Bits 6 and 7 are the ECU's own: they keep what was last read.
    const int flags = (r.Byte(2, 5) & 0xC0) | Flag(BackupLowLevel, 0x01) | Flag(BackupLowPress, 0x02) |
                      Flag(BackupIdle, 0x04) | Flag(BackupFullThrottle, 0x08) | Flag(BackupLowTemp, 0x10) |
                      Flag(Buzzer, 0x20);
    r.SetByte(2, 5, flags);
    r.SetByte(2, 6, BackupDelay);
    r.SetByte(2, 7, PeakTime);
    r.SetByte(2, 8, Nearest(100 * HoldCurrent));
    r.SetByte(2, 9, Nearest(10 * MinOpenTime));
    // Capped at 255 before storing: an Offset of 30 would give 300 and is stored as 255.
    r.SetByte(2, 10, std::min<qint64>(Nearest(10 * Offset), 255));
    r.SetByte(2, 11, Flag(Acquire));
    r.SetByte(2, 12, Flag(AdaptivePetrol));
    r.SetByte(2, 13, Flag(AdaptiveGas));
    r.SetByte(2, 14, Flag(AdaptiveSlave));
    r.SetByte(2, 15, SwitchTemperatureSource + 1);
    // In units of 32 rpm: 1000 gives 31.25, stored as 31. This reads back as 992, which Step(…,
    // 50) brings to 1000.
    r.SetByte(2, 16, Nearest(BackupIdleRevs / 32.0));
    r.SetByte(2, 17, Ceil(1000.0 * BackupIdleTime / 256));
    r.SetByte(2, 18, Nearest(BackupFullThrottleRevs / 32.0));
    // The byte holds either MAP in tens of mbar or a time in units of 128 ms, depending on
    // StrategyFlag. Nothing in the byte says which, so decoding needs the same StrategyFlag. For
    // example, a time of 1.0 gives 7.8125, stored as 8.
    r.SetByte(2, 19, StrategyFlag == strategyCompensated ? Nearest(BackupFullThrottleMAP / 10.0)
                                                         : Nearest(1000 * BackupFullThrottleTime / 128));
    r.SetByte(2, 20, Nearest(10 * SwitchFillupDelay));
    r.SetByte(2, 21, SwitchOverlapDelay);
    r.SetByte(2, 22, Nearest(10 * BackupLowTempDelay));
    r.SetByte(2, 23, BackupLowTempTime);
    // In tenths of a volt: 9.5 stores 95.
    r.SetByte(2, 24, Nearest(10 * VbatThresholdForStall));

    // Blocks 3, 4 and 8: the two-bank maps with their shared axes.
    for (const int block : kBankedBlocks) {
        // Block 3 is petrol, block 4 is compensated gas and block 8 is Slave. In block 8 the load
        // axis is the petrol time TempiBenzina_Slave.
        const std::array<int, 9>& rpm = block == 3 ? Giri_Benzina : block == 4 ? Giri_Comp : Giri_Slave;
        const std::array<double, 12>& load = block == 3 ? MAP_Benzina : block == 4 ? MAP_Comp : TempiBenzina_Slave;
        for (const int bank : {1, 2}) {
            const TMap12x9& cells = block == 3   ? (bank == 1 ? Benzina_banco1 : Benzina_banco2)
                                    : block == 4 ? (bank == 1 ? TempiGas_Comp_banco1 : TempiGas_Comp_banco2)
                                                 : (bank == 1 ? Rapporti_Slave_banco1 : Rapporti_Slave_banco2);
            // Each bank's copy receives the same axes, in units of 32 rpm.
            for (size_t c = 0; c < 9; ++c)
                r.SetByte(block, kRpmAt + static_cast<int>(c), Nearest(rpm[c] / 32.0), bank);
            // Blocks 3 and 4 store mbar in tens. Block 8 stores petrol time in units of 0.128 ms:
            // 3.2 ms gives 25.
            for (size_t i = 0; i < 12; ++i)
                r.SetByte(block, kLoadAt + static_cast<int>(i),
                          block == 8 ? Nearest(1000 * load[i] / 128) : Nearest(load[i] / 10), bank);
            // Block 8 cells are ratios in steps of 1/128 (1.25 gives 160). The other blocks store
            // tenths of a ms (4.37 gives 44).
            for (size_t row = 0; row < 12; ++row)
                for (size_t c = 0; c < 9; ++c)
                    r.SetByte(block, CellOffset(row, c),
                              block == 8 ? Nearest(128 * cells[row][c]) : Nearest(10 * cells[row][c]), bank);
        }
    }

    // Block 5: lambda reference, emulation, fuel trim, open loop.
    qint64 b = 0;
    // Without a scaling for LambdaType, the lambda bytes are left as they are. b is reused for all
    // fourteen calls.
    for (size_t i = 0; i < 12; ++i)
        if (EncodeLambda(LambdaType, RiferimentoSondaLambda[i], b))
            r.SetByte(5, kLambdaAt + static_cast<int>(i), b);
    if (EncodeLambda(LambdaType, AdaptLeanThreshold, b))
        r.SetByte(5, 13, b);
    if (EncodeLambda(LambdaType, AdaptRichThreshold, b))
        r.SetByte(5, 14, b);
    r.SetByte(5, 15, Nearest(10 * EmulationHigh));
    r.SetByte(5, 16, Nearest(10 * EmulationLow));
    // In units of 1000/32768: an integral of 20 gives 655.36, stored as 655.
    r.SetByte(5, 17, Nearest(32768 * IntegralRich / 1000));
    r.SetByte(5, 18, Nearest(32768 * IntegralLean / 1000));
    r.SetByte(5, 19, Nearest(10 * ProportionalRich));
    r.SetByte(5, 20, Nearest(10 * ProportionalLean));
    r.SetByte(5, 21, MinSamplingPeriod);
    r.SetByte(5, 22, MaxSamplingPeriod);
    r.SetByte(5, 23, Flag(FuelTrim, 255));
    r.SetByte(5, 24, Flag(LambdaEmulation));
    r.SetByte(5, 25, Nearest(OpenLoopRevs / 32.0));
    r.SetByte(5, 26, Nearest(OpenLoopMAP / 10.0));
    r.SetByte(5, 27, Flag(OpenLoop, 255));
    // Truncated to whole units and multiplied by 10, with no rounding. Decoding divides by 10 and
    // rounds.
    r.SetByte(5, 28, 10 * static_cast<qint64>(OpenLoopDelay));

    // Block 6: temperature and gas pressure corrections.
    for (size_t i = 0; i < 9; ++i) {
        const int k = static_cast<int>(i);
        // Temperatures are stored 20 above the value, so -20 °C is byte 0. Decoding subtracts 20.
        r.SetByte(6, kRedTempAt + k, Nearest(TemperaturaRiduttore[i] + 20));
        r.SetByte(6, kRedCorrAt + k, EncodeCorrection(CorrTemperaturaRiduttore[i]));
        r.SetByte(6, kGasTempAt + k, Nearest(TemperaturaGas[i] + 20));
        r.SetByte(6, kGasCorrAt + k, EncodeCorrection(CorrTemperaturaGas[i]));
    }
    for (size_t i = 0; i < 15; ++i) {
        // In units of 16 mbar: 1000 gives 62.5, which rounds to the even 62. This reads back as
        // 992, and Step(…, 50) gives 1000.
        r.SetByte(6, kPressAt + static_cast<int>(i), Nearest(PressioneGas[i] / 16));
        r.SetByte(6, kPressCorrAt + static_cast<int>(i), EncodeCorrection(CorrPressioneGas[i]));
    }
    r.SetByte(6, 67, PressureSamples);

    // Block 7: acceleration, throttle cut-off, Slave delays, prime time, smoothness.
    r.SetByte(7, 1, Nearest((MAPcorrection + 100) * 128 / 100));
    r.SetByte(7, 2, Nearest(MAPduration / 20));
    r.SetByte(7, 3, Nearest(MAPrecovery / 20));
    // Integer division truncates here: a gradient of 25 stores 2 and reads back as 20.
    r.SetByte(7, 4, MAPgradient / 10);
    r.SetByte(7, 5, MAPthreshold / 10);
    r.SetByte(7, 6, Flag(AccelerationControl));
    r.SetByte(7, 7, Flag(TPSCutOff));
    r.SetByte(7, 8, Nearest(TPSRPMThreshold / 32.0));
    // Without a TPS the threshold byte keeps its last value.
    if (TPSType == 1)
        r.SetByte(7, 9, Nearest(255 * TPSThreshold / 5));
    else if (TPSType == 2)
        r.SetByte(7, 9, Nearest(255 - 255 * TPSThreshold / 5));
    // The hysteresis is scaled as 0..5 V over 0..255 whatever the TPS type, and is never inverted.
    r.SetByte(7, 10, Nearest(255 * TPShisteresys / 5));
    r.SetByte(7, 11, Nearest(100 * TPSFallTime));
    // From percent to 0..255: 50 gives 127.5, stored as 128. This decodes to 50.2, which rounds to
    // 50.
    r.SetByte(7, 12, Nearest(255.0 * FullGroupFilter / 100));
    r.SetByte(7, 13, SlaveDelayIdle);
    r.SetByte(7, 14, Nearest(50 * SlaveDelay6000));
    r.SetByte(7, 15, Nearest(10 * ExtraInjection));
    for (size_t i = 0; i < 6; ++i) {
        r.SetByte(7, kPrimeTempAt + static_cast<int>(i), Nearest(TemperaturaCicchetto[i] + 20));
        r.SetByte(7, kPrimeTimeAt + static_cast<int>(i), Nearest(10 * TempoCicchetto[i]));
    }
    // 100 % is 124. Decoding caps the result at 100, since a byte above 124 would read above it.
    r.SetByte(7, 28, Nearest(124 * Smoothness / 100));

    // Block 9: adaptivity box and custom level thresholds.
    r.SetByte(9, 1, Nearest(AdaptMinRevs / 32.0));
    r.SetByte(9, 2, Nearest(AdaptMaxRevs / 32.0));
    // In units of 128 ms: 1.0 gives 7.8125, stored as 8.
    r.SetByte(9, 3, Nearest(1000 * AdaptMinTime / 128));
    r.SetByte(9, 4, Nearest(1000 * AdaptMaxTime / 128));
    r.SetByte(9, 5, Nearest(AdaptMinMAP / 10));
    r.SetByte(9, 6, Nearest(AdaptMaxMAP / 10));
    r.SetByte(9, 7, Nearest(10 * AdaptClipTime));
    r.SetByte(9, 8, Nearest(AdaptCorrectionSlave));
    r.SetByte(9, 9, Nearest(10 * AdaptCorrectionComp));
    for (size_t i = 0; i < 4; ++i)
        r.SetByte(9, kLevelAt + static_cast<int>(i), Nearest(LivelloGas[i] * 255 * 0.909 / 5));

    // Block 10: emulation delays, column by column.
    for (size_t c = 0; c < 12; ++c)
        r.SetByte(10, kEmuRpmAt + static_cast<int>(c), Nearest(Giri_Emulazione[c] / 32.0));
    for (size_t i = 0; i < 4; ++i)
        r.SetByte(10, kEmuLoadAt + static_cast<int>(i), Nearest(1000 * Carichi_Emulazione[i] / 128));
    // Delay (row, col) lives at 17 + 4*col + row. For example, (2, 5) is 39, and the last, (3,
    // 11), is 64.
    for (size_t c = 0; c < 12; ++c)
        for (size_t row = 0; row < 4; ++row)
            r.SetByte(10, kEmuDelaysAt + 4 * static_cast<int>(c) + static_cast<int>(row),
                      Nearest(Ritardi_Emulazione[row][c]));

    // Block 11: injector assignment.
    for (size_t i = 0; i < 8; ++i)
        r.SetByte(11, 1 + static_cast<int>(i), AssegnazioneIniettori[i] - 1);

    // Block 12: sensor curves, voltages as 16-bit counts of the 10-bit converter.
    for (size_t i = 0; i < 14; ++i) {
        // There are fourteen points per curve. Each curve has a byte table followed by a word
        // table two bytes per point: 1..14 and 15..42, 43..56 and 57..84, 85..98 and 99..126,
        // 127..140 and 141..168.
        const int k = static_cast<int>(i);
        r.SetByte(12, 1 + k, SensoriTempGas[i] + 20);
        // 1023 counts are 5 V: 2.5 V gives 511.5, stored as the even 512.
        r.SetWord(12, 15 + 2 * k, Nearest(1023 * SensoriVTempGas[i] / 5));
        r.SetByte(12, 43 + k, SensoriTempAcqua[i] + 20);
        r.SetWord(12, 57 + 2 * k, Nearest(1023 * SensoriVTempAcqua[i] / 5));
        r.SetByte(12, 85 + k, Nearest(SensoriPressione[i] / 20));
        r.SetWord(12, 99 + 2 * k, Nearest(1023 * SensoriVPressione[i] / 5));
        r.SetByte(12, 127 + k, Nearest(SensoriMAP[i] / 10));
        // The MAP voltage is scaled by 0.654 and shifted by 0.189 V before it is converted to
        // counts.
        r.SetWord(12, 141 + 2 * k, Nearest((0.654 * SensoriVMAP[i] + 0.189) * 1023 / 5));
    }

    // Block 13: injector opening time, row by row.
    for (size_t c = 0; c < 11; ++c)
        r.SetByte(13, kInjPressAt + static_cast<int>(c), Nearest(PressioneIniettori[c] / 20.0));
    // Pressures before this loop are in units of 20 mbar. Opening time (row, col) lives at 20 +
    // 11*row + col, up to 107 for (7, 10).
    for (size_t row = 0; row < 8; ++row) {
        r.SetByte(13, kInjVoltAt + static_cast<int>(row), Nearest(10 * TensioneIniettori[row]));
        for (size_t c = 0; c < 11; ++c)
            r.SetByte(13, kInjTimeAt + 11 * static_cast<int>(row) + static_cast<int>(c),
                      Nearest(10 * TempoAperturaIniettori[row][c]));
    }
}

// Reads the parameter blocks 1, 2, 5, 6, 7, 9, 10, 11 and 13; the two-bank maps are read by
// DecodeMap. Supercharged is taken from MAP_Comp, which only DecodeMaps fills from the image.
// Decoding the maps first lets the flag reflect the image.
void TConfiguration::DecodeParameters(const RMappatura& r, const QString& today) {
    // Block 1 first: the lambda and TPS types choose how blocks 5 and 7 are scaled.
    CarMake = Trimmed(Text(r, 1, 20));
    CarModel = Trimmed(Text(r, 21, 20));
    ConfigDate = Text(r, 41, 6);
    // isDigit also accepts non-ASCII digits, hence the second test. Any other character replaces
    // the whole date with today, or with the current date as ddMMyy.
    for (const QChar c : ConfigDate) {
        if (!c.isDigit() || c.unicode() > 127) {
            ConfigDate = today.isEmpty() ? QDate::currentDate().toString(QStringLiteral("ddMMyy")) : today;
            break;
        }
    }
    const auto byte = [&r](int block, int offset) { return static_cast<int>(r.Byte(block, offset)); };
    // Only 0 and 1 are taken; any other byte leaves Fuel as it was.
    if (byte(1, 47) <= 1)
        Fuel = byte(1, 47);
    Cylinders = byte(1, 48);
    // Only single-bit values set the source. A byte of 0, or one with more bits set, keeps the
    // current RPMSource.
    switch (byte(1, 49)) {
    case 1: RPMSource = 0; break;
    case 2: RPMSource = 1; break;
    case 4: RPMSource = 2; break;
    default: break;
    }
    PulsesPerRev = byte(1, 51);
    InjectorsResistance = byte(1, 52) / 10.0;
    InjectorType = InjectorTypeFor(byte(1, 52));
    LambdaType = byte(1, 53);
    Banks = byte(1, 54);
    if (byte(1, 55) <= 6)
        LevelSensor = kLevelFromEcu[byte(1, 55)];
    TPSType = byte(1, 56);
    MAPSensor = byte(1, 57);
    PressureSensor = byte(1, 58) - 1;
    Reducer = byte(1, 59);
    WaterTempSensor = byte(1, 60) - 1;

    // Block 2.
    SwitchCondition = byte(2, 1) <= 4 ? kSwitchFromEcu[byte(2, 1)] : 0;
    SwitchRPM = static_cast<int>(Step(16 * byte(2, 2), 100));
    SwitchTemperature = byte(2, 3);
    SwitchStartupDelay = 3 * byte(2, 4);
    const int flags = byte(2, 5);
    BackupLowLevel = flags & 0x01;
    BackupLowPress = flags & 0x02;
    BackupIdle = flags & 0x04;
    BackupFullThrottle = flags & 0x08;
    BackupLowTemp = flags & 0x10;
    Buzzer = flags & 0x20;
    // Bit 7 is read into Flag7, but EncodeImage never writes Flag7. It writes back bits 6 and 7 as
    // they stand in the image.
    Flag7 = flags & 0x80;
    BackupDelay = byte(2, 6);
    PeakTime = byte(2, 7);
    HoldCurrent = byte(2, 8) / 100.0;
    MinOpenTime = byte(2, 9) / 10.0;
    Offset = byte(2, 10) / 10.0;
    Acquire = byte(2, 11) != 0;
    AdaptivePetrol = byte(2, 12) != 0;
    AdaptiveGas = byte(2, 13) != 0;
    AdaptiveSlave = byte(2, 14) != 0;
    SwitchTemperatureSource = byte(2, 15) - 1;
    BackupIdleRevs = static_cast<int>(Step(32 * byte(2, 16), 50));
    // Byte 20 gives 5.12, which rounds to 5.
    BackupIdleTime = static_cast<int>(Nearest(256.0 * byte(2, 17) / 1000));
    BackupFullThrottleRevs = static_cast<int>(Step(32 * byte(2, 18), 100));
    // This depends on StrategyFlag as it stood when the image was encoded. Only one of the two
    // fields is updated.
    if (StrategyFlag == strategyCompensated)
        BackupFullThrottleMAP = 10 * byte(2, 19);
    else
        BackupFullThrottleTime = 128.0 * byte(2, 19) / 1000;
    SwitchFillupDelay = byte(2, 20) / 10.0;
    SwitchOverlapDelay = byte(2, 21);
    BackupLowTempDelay = byte(2, 22) / 10.0;
    BackupLowTempTime = byte(2, 23);
    VbatThresholdForStall = byte(2, 24) / 10.0;

    // Block 5.
    for (size_t i = 0; i < 12; ++i)
        DecodeLambda(LambdaType, byte(5, kLambdaAt + static_cast<int>(i)), RiferimentoSondaLambda[i]);
    DecodeLambda(LambdaType, byte(5, 13), AdaptLeanThreshold);
    DecodeLambda(LambdaType, byte(5, 14), AdaptRichThreshold);
    EmulationHigh = byte(5, 15) / 10.0;
    EmulationLow = byte(5, 16) / 10.0;
    IntegralRich = 1000.0 * byte(5, 17) / 32768;
    IntegralLean = 1000.0 * byte(5, 18) / 32768;
    ProportionalRich = byte(5, 19) / 10.0;
    ProportionalLean = byte(5, 20) / 10.0;
    MinSamplingPeriod = byte(5, 21);
    MaxSamplingPeriod = byte(5, 22);
    FuelTrim = byte(5, 23) != 0;
    LambdaEmulation = byte(5, 24) != 0;
    OpenLoopRevs = static_cast<int>(Step(32 * byte(5, 25), 100));
    OpenLoopMAP = 10 * byte(5, 26);
    OpenLoop = byte(5, 27) != 0;
    // Byte 50 gives 5.
    OpenLoopDelay = static_cast<int>(Nearest(byte(5, 28) / 10.0));

    // Block 6.
    for (size_t i = 0; i < 9; ++i) {
        const int k = static_cast<int>(i);
        TemperaturaRiduttore[i] = byte(6, kRedTempAt + k) - 20;
        CorrTemperaturaRiduttore[i] = Correction(byte(6, kRedCorrAt + k));
        TemperaturaGas[i] = byte(6, kGasTempAt + k) - 20;
        CorrTemperaturaGas[i] = Correction(byte(6, kGasCorrAt + k));
    }
    for (size_t i = 0; i < 15; ++i) {
        // Byte 62 gives 992, and Step brings it to 1000 mbar.
        PressioneGas[i] = Step(16 * byte(6, kPressAt + static_cast<int>(i)), 50);
        CorrPressioneGas[i] = Correction(byte(6, kPressCorrAt + static_cast<int>(i)));
    }
    PressureSamples = byte(6, 67);

    // Block 7.
    MAPcorrection = static_cast<double>(Nearest(100.0 * byte(7, 1) / 128) - 100);
    MAPduration = 20 * byte(7, 2);
    MAPrecovery = 20 * byte(7, 3);
    MAPgradient = 10 * byte(7, 4);
    MAPthreshold = 10 * byte(7, 5);
    AccelerationControl = byte(7, 6) != 0;
    TPSCutOff = byte(7, 7) != 0;
    TPSRPMThreshold = static_cast<int>(Step(32 * byte(7, 8), 100));
    // With type 0 (no TPS) the cut-off is forced off and the threshold keeps its model value.
    // Other types leave both fields as decoded.
    if (TPSType == 1)
        TPSThreshold = 5.0 * byte(7, 9) / 255;
    else if (TPSType == 2)
        TPSThreshold = 5.0 * (255 - byte(7, 9)) / 255;
    else if (TPSType == 0)
        TPSCutOff = false;
    TPShisteresys = 5.0 * byte(7, 10) / 255;
    TPSFallTime = byte(7, 11) / 100.0;
    FullGroupFilter = static_cast<int>(Nearest(100.0 * byte(7, 12) / 255));
    SlaveDelayIdle = byte(7, 13);
    SlaveDelay6000 = byte(7, 14) / 50.0;
    ExtraInjection = byte(7, 15) / 10.0;
    for (size_t i = 0; i < 6; ++i) {
        TemperaturaCicchetto[i] = byte(7, kPrimeTempAt + static_cast<int>(i)) - 20;
        TempoCicchetto[i] = byte(7, kPrimeTimeAt + static_cast<int>(i)) / 10.0;
    }
    Smoothness = std::min(100.0 * byte(7, 28) / 124, 100.0);

    // Block 9.
    AdaptMinRevs = static_cast<int>(Step(32 * byte(9, 1), 100));
    AdaptMaxRevs = static_cast<int>(Step(32 * byte(9, 2), 100));
    // Rounded to 100 ms before converting to seconds: byte 8 gives 1024, which becomes 1000 and
    // then 1.0.
    AdaptMinTime = Step(128 * byte(9, 3), 100) / 1000;
    AdaptMaxTime = Step(128 * byte(9, 4), 100) / 1000;
    AdaptMinMAP = 10 * byte(9, 5);
    AdaptMaxMAP = 10 * byte(9, 6);
    AdaptClipTime = byte(9, 7) / 10.0;
    AdaptCorrectionSlave = byte(9, 8);
    AdaptCorrectionComp = byte(9, 9) / 10.0;
    for (size_t i = 0; i < 4; ++i)
        LivelloGas[i] = 5.0 * byte(9, kLevelAt + static_cast<int>(i)) / 231.795;

    // Block 10.
    for (size_t c = 0; c < 12; ++c)
        Giri_Emulazione[c] = static_cast<int>(Step(32 * byte(10, kEmuRpmAt + static_cast<int>(c)), 100));
    for (size_t i = 0; i < 4; ++i)
        Carichi_Emulazione[i] = Step(128 * byte(10, kEmuLoadAt + static_cast<int>(i)), 500) / 1000;
    for (size_t c = 0; c < 12; ++c)
        for (size_t row = 0; row < 4; ++row)
            Ritardi_Emulazione[row][c] = byte(10, kEmuDelaysAt + 4 * static_cast<int>(c) + static_cast<int>(row));

    // Block 11.
    for (size_t i = 0; i < 8; ++i)
        AssegnazioneIniettori[i] = byte(11, 1 + static_cast<int>(i)) + 1;

    // Block 13.
    for (size_t c = 0; c < 11; ++c)
        PressioneIniettori[c] = 20 * byte(13, kInjPressAt + static_cast<int>(c));
    // Voltages are in tenths; the opening times are in tenths of a ms.
    for (size_t row = 0; row < 8; ++row) {
        TensioneIniettori[row] = byte(13, kInjVoltAt + static_cast<int>(row)) / 10.0;
        for (size_t c = 0; c < 11; ++c)
            TempoAperturaIniettori[row][c] =
                byte(13, kInjTimeAt + 11 * static_cast<int>(row) + static_cast<int>(c)) / 10.0;
    }

    // An engine whose highest MAP breakpoint lies above atmospheric pressure is boosted.
    Supercharged = MAP_Comp[11] > 1200;
}

// Any bank other than 1 is read as bank 2. A block other than 3, 4 or 8 changes nothing. The
// shared axes are overwritten from whichever bank is decoded last.
void TConfiguration::DecodeMap(const RMappatura& r, int block, int bank) {
    bank = bank == 1 ? 1 : 2;
    std::array<int, 9>* rpm = nullptr;
    std::array<double, 12>* load = nullptr;
    TMap12x9* cells = nullptr;
    switch (block) {
    case 3:
        rpm = &Giri_Benzina;
        load = &MAP_Benzina;
        cells = bank == 1 ? &Benzina_banco1 : &Benzina_banco2;
        break;
    case 4:
        rpm = &Giri_Comp;
        load = &MAP_Comp;
        cells = bank == 1 ? &TempiGas_Comp_banco1 : &TempiGas_Comp_banco2;
        break;
    case 8:
        rpm = &Giri_Slave;
        load = &TempiBenzina_Slave;
        cells = bank == 1 ? &Rapporti_Slave_banco1 : &Rapporti_Slave_banco2;
        break;
    default:
        return;
    }
    for (size_t c = 0; c < 9; ++c)
        (*rpm)[c] = static_cast<int>(Step(32 * r.Byte(block, kRpmAt + static_cast<int>(c), bank), 100));
    for (size_t i = 0; i < 12; ++i) {
        // Block 8 loads are petrol times: byte 25 gives 3200, which becomes 3000 and reads as 3.0
        // ms. Blocks 3 and 4 read tens of mbar.
        const int b = r.Byte(block, kLoadAt + static_cast<int>(i), bank);
        (*load)[i] = block == 8 ? Step(128 * b, 500) / 1000 : 10.0 * b;
    }
    for (size_t row = 0; row < 12; ++row)
        for (size_t c = 0; c < 9; ++c) {
            // Block 8 gives ratios (160 reads 1.25); the others give tenths of a ms.
            const int b = r.Byte(block, CellOffset(row, c), bank);
            (*cells)[row][c] = block == 8 ? b / 128.0 : b / 10.0;
        }
}

// Bank 2 is decoded after bank 1, so every shared axis ends up as bank 2's copy in the image.
void TConfiguration::DecodeMaps(const RMappatura& r) {
    for (const int block : {8, 4, 3})
        for (const int bank : {1, 2})
            DecodeMap(r, block, bank);
}

} // namespace ambrel
