// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated ECU's answers, one handler per command. A handler returns the answer's
// data, or nothing when the request lacks what the command needs (the ECU refuses it).

#include "simecu.h"
#include "statusrecords.h"

#include "link/bytequeue.h"
#include "link/commands.h"

#include "config/rawdata.h"
#include "config/configuration.h"

#include <algorithm>
#include <cmath>

namespace ambrel::sim {

namespace {

// Reads the byte as unsigned, so values 128 to 255 do not turn negative. Callers check the size
// first.
quint8 Byte(const QByteArray& data, int i) {
    return static_cast<quint8>(data.at(i));
}

QByteArray Bytes(std::initializer_list<int> values) {
    TByteQueue q;
    for (const int v : values)
        q.WriteByte(v);
    return q.GetData();
}

// Rounds to the nearest hundredth, for example 2.456 V gives 246.
int Hundredths(double v) {
    return static_cast<int>(std::lround(v * 100));
}

// A stored freeze frame: what the engine was doing when the first code was set.
struct TFreezeFrame {
    // Fixed values: every freeze frame reports these, and only its trouble code varies.
    int Rpm = 2450;
    double WaterC = 82.0;
    double GasC = 31.0;
    int PressureMbar = 1180;
    int MapMbar = 620;
    double Lambda1V = 0.62;
    double Lambda2V = 0.31;
    double Trim1Pct = 4.2;
    double Trim2Pct = -1.5;
    int PetrolUs[2] = {6850, 6790};
    int GasUs[2] = {9710, 9640};
    double LevelPct = 61.0;
    int EngineState = engineOn;
    int PowerMode = powerGas;
    double SystemTimeS = 3723.52;
    bool OnPetrol = false;
};

} // namespace

const QList<TSimEcu::TCommandEntry>& TSimEcu::CommandHandlers() {
    // A function-local static, built on the first call, that pairs each command code with the
    // member function that answers it.
    static const QList<TCommandEntry> table = {
        {cmdWriteBlock, &TSimEcu::OnWriteBlock},
        {cmdReadBlock, &TSimEcu::OnReadBlock},
        {cmdReadStatus, &TSimEcu::OnReadStatus},
        {cmdTroubleCodes, &TSimEcu::OnTroubleCodes},
        {cmdReadComErrors, &TSimEcu::OnReadComErrors},
        {cmdReadIdent, &TSimEcu::OnReadIdent},
        {cmdCheckConnection, &TSimEcu::OnCheckConnection},
        {cmdResetECU, &TSimEcu::OnResetECU},
        {cmdReadStatusMin, &TSimEcu::OnReadStatusMin},
        {cmdFuelSwitch, &TSimEcu::OnFuelSwitch},
        {cmdStrategy, &TSimEcu::OnStrategy},
        {cmdCounters, &TSimEcu::OnCounters},
        {cmdReadDTCStatus, &TSimEcu::OnReadDTCStatus},
        {cmdVIN, &TSimEcu::OnVIN},
        {cmdReadStatusExt, &TSimEcu::OnReadStatusExt},
        {cmdTestMode, &TSimEcu::OnTestMode},
        {cmdTestCommand, &TSimEcu::OnTestCommand},
        {cmdReadFreezeFrame, &TSimEcu::OnReadFreezeFrame},
        {cmdSolenoidDisable, &TSimEcu::OnSolenoidDisable},
        {cmdSolenoidTest, &TSimEcu::OnSolenoidTest},
        {cmdReadTable32, &TSimEcu::OnReadTable32},
        {cmdReadOBD, &TSimEcu::OnReadOBD},
        {cmdReadOBD2, &TSimEcu::OnReadOBD2},
        {cmdWriteMemory, &TSimEcu::OnWriteMemory},
        {cmdReadMemory, &TSimEcu::OnReadMemory},
    };
    return table;
}

// The configuration as the ECU leaves the factory bench: the workbench's own defaults
// for an LPG car under the ECU's strategy, encoded by the configuration model, with
// block 1 naming a demo car. Writes replace blocks whole and reads answer what is held.
void TSimEcu::ResetBlocks() {
    m_blocks.clear();
    TConfiguration defaults;
    defaults.StrategyFlag = m_strategy == TStrategy::Compensated ? strategyCompensated : strategySlave;
    // The same defaults are applied when decoding, so the bench image and the running engine start
    // from one base.
    defaults.ApplyDefaults(fuelLPG, false, QStringLiteral("Untitled.cfg"));
    defaults.CarMake = QStringLiteral("SIMULATED");
    defaults.CarModel = QStringLiteral("Demo 1.4 16V");
    defaults.ConfigDate = QStringLiteral("150324");
    TRawData image;
    defaults.EncodeImage(image.Record);
    // One encoded image yields every block. Banked blocks are stored twice, as bank 1 and bank 2.
    for (int block = 1; block <= kBlockCount; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank)
            m_blocks.insert(BlockKey(block, bank), image.BuildBlock(block, bank));
    UpdateEngineConfiguration();
}

// The engine runs on the configuration the ECU holds: decoded again after every write.
void TSimEcu::UpdateEngineConfiguration() {
    RMappatura record;
    for (int block = 1; block <= kBlockCount; ++block)
        for (int bank = 1; bank <= (IsBankedBlock(block) ? 2 : 1); ++bank) {
            const QByteArray image = m_blocks.value(BlockKey(block, bank));
            QByteArray& target = record.Image(block, bank);
            // Copies only as many bytes as both the stored image and the record's block hold. A
            // missing block leaves the record's bytes as they were.
            for (qsizetype i = 0; i < std::min(image.size(), target.size()); ++i)
                target[i] = image[i];
        }
    TConfiguration configuration;
    configuration.StrategyFlag = m_strategy == TStrategy::Compensated ? strategyCompensated : strategySlave;
    // Defaults are applied first so that parameters the blocks do not carry still have values.
    configuration.ApplyDefaults(fuelLPG, false, QString());
    configuration.DecodeParameters(record, QStringLiteral("000000"));
    configuration.DecodeMaps(record);
    m_engine.SetConfiguration(configuration);
}

std::optional<QByteArray> TSimEcu::OnWriteBlock(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    const int block = Byte(data, 0);
    // Only a whole image of a known block is taken; anything else would leave the ECU
    // with a configuration of the wrong shape.
    if (BlockImageSize(block) == 0 || data.size() != BlockImageSize(block))
        return std::nullopt;
    // A second byte of 1 selects bank 1, and any other value selects bank 2. Blocks without banks
    // are always bank 1.
    const int bank = IsBankedBlock(block) && Byte(data, 1) != 1 ? 2 : 1;
    m_blocks.insert(BlockKey(block, bank), data);
    UpdateEngineConfiguration();
    // An empty answer acknowledges the write.
    return QByteArray();
}

std::optional<QByteArray> TSimEcu::OnReadBlock(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    const int block = Byte(data, 0);
    // A banked block needs its bank byte. For blocks without banks, any extra bytes are ignored.
    if (BlockImageSize(block) == 0 || (IsBankedBlock(block) && data.size() < 2))
        return std::nullopt;
    const int bank = IsBankedBlock(block) && Byte(data, 1) != 1 ? 2 : 1;
    return m_blocks.value(BlockKey(block, bank));
}

TEngineValues TSimEcu::Snapshot() const {
    // Overlays the test outputs on the engine's own values. A solenoid test opens the solenoid
    // even outside test mode. Emulated lambda tenths of 6 read as 0.6 V.
    TEngineValues v = m_engine.Values();
    if (m_solenoidTestOn || m_testSolenoid)
        v.SolenoidOpen = true;
    if (m_testMode) {
        v.GasInjectorMask |= m_testGasInjectors;
        if (m_lambdaEmulation) {
            v.EmulatedLambda1V = m_emulatedLambdaTenths[0] / 10.0;
            v.EmulatedLambda2V = m_emulatedLambdaTenths[1] / 10.0;
        }
    }
    return v;
}

std::optional<QByteArray> TSimEcu::OnReadStatus(const QByteArray&) {
    return StatusRecord(RawMeasures(Snapshot()));
}

std::optional<QByteArray> TSimEcu::OnReadStatusMin(const QByteArray&) {
    return StatusMinRecord(RawMeasures(Snapshot()));
}

std::optional<QByteArray> TSimEcu::OnReadStatusExt(const QByteArray&) {
    return StatusExtRecord(RawMeasures(Snapshot()));
}

std::optional<QByteArray> TSimEcu::OnReadTable32(const QByteArray&) {
    // Reads the engine's values directly, without the test-mode overlay.
    return InjectionTable(m_engine.Values());
}

std::optional<QByteArray> TSimEcu::OnTroubleCodes(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    TByteQueue q;
    switch (Byte(data, 0)) {
    // Sub-command 1 lists the codes: bytes 1 and 0, then each code as a word.
    case 1:
        q.WriteByte(1);
        q.WriteByte(0);
        for (const auto& dtc : m_dtcs)
            q.WriteWord(dtc.Code);
        return q.GetData();
    // Sub-command 2 clears the codes and the stored freeze frame, then echoes 2.
    case 2:
        m_dtcs.clear();
        m_freezeFrameStored = false;
        return Bytes({2});
    default:
        return std::nullopt;
    }
}

std::optional<QByteArray> TSimEcu::OnReadDTCStatus(const QByteArray&) {
    TByteQueue q;
    // One count byte, then each code word followed by its status byte.
    q.WriteByte(m_dtcs.size());
    for (const auto& dtc : m_dtcs) {
        q.WriteWord(dtc.Code);
        q.WriteByte(dtc.Status);
    }
    return q.GetData();
}

std::optional<QByteArray> TSimEcu::OnReadComErrors(const QByteArray&) {
    TByteQueue q;
    if (m_comErrors.isEmpty())
        q.WriteWord(0x0000); // "no error"
    for (const quint16 code : m_comErrors)
        q.WriteWord(code);
    return q.GetData();
}

std::optional<QByteArray> TSimEcu::OnReadIdent(const QByteArray&) {
    return m_ident;
}

std::optional<QByteArray> TSimEcu::OnCheckConnection(const QByteArray&) {
    return QByteArray();
}

std::optional<QByteArray> TSimEcu::OnResetECU(const QByteArray&) {
    // What a restart undoes; the boot text itself is scheduled with the answer.
    LeaveTestMode();
    m_solenoidTestOn = false;
    m_engine.SetSolenoidDisabled(false);
    return QByteArray();
}

// Press types 1 and 2 are validated, but both act the same.
std::optional<QByteArray> TSimEcu::OnFuelSwitch(const QByteArray& data) {
    if (data.isEmpty() || (Byte(data, 0) != 1 && Byte(data, 0) != 2))
        return std::nullopt;
    // A short or a long press: either one calls off a pending change-over, goes back to
    // petrol from gas, or lets a kit held on petrol change over again.
    m_engine.PressFuelSwitch();
    return QByteArray();
}

std::optional<QByteArray> TSimEcu::OnStrategy(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    switch (Byte(data, 0)) {
    case 1:
        SetStrategy(TStrategy::Slave);
        break;
    case 2:
        SetStrategy(TStrategy::Compensated);
        break;
    // Sub-command 3 changes nothing. It answers with the current strategy as the enumerator's
    // underlying value.
    case 3:
        break;
    default:
        return std::nullopt;
    }
    return Bytes({static_cast<int>(m_strategy)});
}

std::optional<QByteArray> TSimEcu::OnCounters(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    const int action = Byte(data, 0);
    if (action == 2) {
        // Action 1 reads, 2 clears, and 3 sets the counters from three 32-bit values that follow
        // the action byte.
        SetCounters({});
    } else if (action == 3) {
        TByteQueue in(data.mid(1));
        quint32 cycles = 0, gas = 0, petrol = 0;
        if (!in.ReadLongWord(cycles) || !in.ReadLongWord(gas) || !in.ReadLongWord(petrol))
            return std::nullopt;
        SetCounters({cycles, gas, petrol});
    } else if (action != 1) {
        return std::nullopt;
    }
    // The counters are read back after any change, so the answer shows what was stored. Each
    // counter is sent low word first: 70000 minutes (0x11170) goes out as 0x1170, then 0x0001.
    const TEcuCounters c = Counters();
    TByteQueue q;
    q.WriteByte(action);
    for (const quint32 v : {c.DrivingCycles, c.MinutesOnGas, c.MinutesOnPetrol}) {
        q.WriteWord(v & 0xFFFF);
        q.WriteWord(v >> 16);
    }
    return q.GetData();
}

std::optional<QByteArray> TSimEcu::OnVIN(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    // Sub-command 2 reads, answering 02 followed by the stored VIN.
    if (Byte(data, 0) == 2)
        return QByteArray(1, '\x02') + m_vin;
    // Sub-command 1 writes, and only when exactly 17 characters follow the sub-command byte.
    if (Byte(data, 0) == 1 && data.size() == 18) {
        m_vin = data.mid(1);
        return Bytes({1});
    }
    return std::nullopt;
}

// Leaving test mode gives the outputs back to the ECU's normal control.
void TSimEcu::LeaveTestMode() {
    m_testMode = false;
    m_testSolenoid = false;
    m_testGasInjectors = 0;
    m_petrolConnected = true;
    m_lambdaEmulation = false;
    m_switchLeds = 0;
    m_emulatedLambdaTenths = {};
}

std::optional<QByteArray> TSimEcu::OnTestMode(const QByteArray& data) {
    if (data.isEmpty())
        return std::nullopt;
    if (Byte(data, 0) == 1) {
        m_testMode = true;
        return Bytes({1});
    }
    if (Byte(data, 0) == 2) {
        LeaveTestMode();
        return Bytes({2});
    }
    return std::nullopt;
}

std::optional<int> TSimEcu::AnalogChannelValue(int channel) const {
    const TEngineValues v = m_engine.Values();
    // Temperature senders read lower the warmer they are.
    const auto ntc = [](double c) { return 2.5 - 0.02 * (c - 20); };
    double volts = 0;
    switch (channel) {
    case 4:
    case 7:
        volts = 0;
        break; // ground
    case 5:
        volts = v.Lambda1V;
        break; // lambda probe bank 1
    case 6:
    case 9:
        volts = v.SupplyV;
        break; // switch and sensor power
    case 8:
        volts = v.BatteryV;
        break;
    case 10:
        volts = v.TpsVolts;
        break;
    case 11:
        // For example, 1000 mbar gives 4.7 V, reported as 470.
        volts = 0.2 + 0.0045 * v.MapMbar;
        break; // MAP sensor output
    case 12:
        volts = v.LevelSensorV;
        break;
    case 13:
        volts = ntc(v.GasTempC);
        break;
    case 14:
        volts = ntc(v.ReducerTempC);
        break;
    case 15:
        volts = 0.5 + 0.002 * v.GasPressureMbar;
        break; // differential pressure
    case 16:
    case 17:
    case 18:
    case 19:
        // Injector currents in amps go out in hundredths just like volts. Channels 16 to 19 map to
        // injectors 0 to 3.
        volts = v.InjectorCurrentA[static_cast<std::size_t>(channel - 16)];
        break;
    case 20:
    case 21:
    case 22:
    case 23:
        volts = 0;
        break;
    // Channels outside 4 to 23 have no value, so the test command that asked is refused.
    default:
        return std::nullopt;
    }
    return Hundredths(volts);
}

std::optional<QByteArray> TSimEcu::OnTestCommand(const QByteArray& data) {
    // Outside test mode the outputs belong to the ECU: it refuses to be driven.
    if (!m_testMode || data.isEmpty())
        return std::nullopt;
    const int sub = Byte(data, 0);
    // Counts the bytes after the sub-command byte. Every answer starts by echoing the sub-command.
    const auto needs = [&data](int n) { return data.size() >= 1 + n; };
    const TEngineValues v = m_engine.Values();
    TByteQueue q;
    q.WriteByte(sub);
    switch (sub) {
    case testSolenoid:
        if (!needs(1))
            return std::nullopt;
        m_testSolenoid = Byte(data, 1) != 0;
        q.WriteByte(m_testSolenoid ? 1 : 0);
        break;
    case testGasInjector: {
        if (!needs(2) || Byte(data, 1) > 7)
            return std::nullopt;
        // Sets or clears one injector's bit and answers with the whole mask. With mask 0x01,
        // switching on injector 2 gives 0x05.
        const auto bit = static_cast<quint8>(1u << Byte(data, 1));
        m_testGasInjectors = static_cast<quint8>(Byte(data, 2) != 0 ? (m_testGasInjectors | bit)
                                                                    : (m_testGasInjectors & ~bit));
        q.WriteByte(m_testGasInjectors);
        break;
    }
    case testPetrolInputs:
        q.WriteByte(v.PetrolInjectorMask);
        break;
    case testPetrolCut:
        if (!needs(1))
            return std::nullopt;
        m_petrolConnected = Byte(data, 1) != 0;
        q.WriteByte(m_petrolConnected ? 1 : 0);
        break;
    case testLambdaEmulation:
        if (!needs(1))
            return std::nullopt;
        m_lambdaEmulation = Byte(data, 1) != 0;
        q.WriteByte(m_lambdaEmulation ? 1 : 0);
        break;
    case testSwitchLeds:
        if (!needs(1) || Byte(data, 1) > 9)
            return std::nullopt;
        // The LED pattern, 0 to 9, is stored, and the answer carries only the sub-command.
        m_switchLeds = Byte(data, 1);
        break;
    case testButton:
        q.WriteByte(0);
        break; // nobody presses it in the simulation
    case testLambdaVoltage:
        if (!needs(2) || Byte(data, 1) > 1)
            return std::nullopt;
        // A bank index of 0 or 1 stores raw tenths of a volt. They show in the snapshot only while
        // test mode and lambda emulation are both on.
        m_emulatedLambdaTenths[Byte(data, 1)] = Byte(data, 2);
        break;
    case testAnalogInput: {
        if (!needs(1))
            return std::nullopt;
        const auto value = AnalogChannelValue(Byte(data, 1));
        if (!value)
            return std::nullopt;
        // The answer is the sub-command, the channel, then the value in hundredths as a word.
        q.WriteByte(Byte(data, 1));
        q.WriteWord(*value);
        break;
    }
    case testRpmPresent:
        q.WriteByte(v.Rpm > 0 ? 1 : 0);
        break;
    case testRpmPeriod: // one revolution, in hundredths of a millisecond
        // For example, 3000 rpm gives 6000000 / 3000 = 2000, which is 20 ms per revolution.
        q.WriteWord(v.Rpm > 0 ? std::lround(6000000.0 / v.Rpm) : 0);
        break;
    default:
        return std::nullopt;
    }
    return q.GetData();
}

std::optional<QByteArray> TSimEcu::OnReadFreezeFrame(const QByteArray&) {
    TByteQueue q;
    // A frame counts as stored only while the flag is set and codes remain. It reports the first
    // code.
    if (!m_freezeFrameStored || m_dtcs.isEmpty()) {
        q.WriteWord(0); // nothing stored
        return q.GetData();
    }
    const TFreezeFrame f;
    // Temperatures are sent as (degC + 20) * 4, so 82 degC is 408. Trims are centred on 32768, so
    // 4.2 % is 34144 and -1.5 % is 32276.
    const auto temp = [](double c) { return std::lround((c + 20) * 4); };
    const auto trim = [](double pct) { return std::lround(32768 * (1 + pct / 100)); };
    // System time is counted in units of 1024/100000 s: 3723.52 s becomes 363625 (0x58C69), sent
    // as low word 0x8C69, then 0x0005.
    const auto systemTime = static_cast<quint32>(std::lround(f.SystemTimeS * 100000 / 1024));
    q.WriteWord(m_dtcs.front().Code);
    q.WriteWord(f.Rpm);
    q.WriteWord(temp(f.WaterC));
    q.WriteWord(temp(f.GasC));
    q.WriteWord(f.PressureMbar);
    q.WriteWord(f.MapMbar);
    // Lambda volts are scaled by 255, so 0.62 V is 158. The level of 61 % becomes 156 out of 255.
    q.WriteByte(std::lround(f.Lambda1V * 255));
    q.WriteByte(std::lround(f.Lambda2V * 255));
    q.WriteWord(trim(f.Trim1Pct));
    q.WriteWord(trim(f.Trim2Pct));
    q.WriteWord(f.PetrolUs[0]);
    q.WriteWord(f.PetrolUs[1]);
    q.WriteWord(f.GasUs[0]);
    q.WriteWord(f.GasUs[1]);
    q.WriteWord(std::lround(f.LevelPct * 255 / 100));
    q.WriteByte(f.EngineState);
    q.WriteByte(f.PowerMode);
    q.WriteWord(systemTime & 0xFFFF);
    q.WriteWord(systemTime >> 16);
    q.WriteByte(f.OnPetrol ? 1 : 0);
    return q.GetData();
}

std::optional<QByteArray> TSimEcu::OnSolenoidDisable(const QByteArray& data) {
    if (data.isEmpty() || Byte(data, 0) > 1)
        return std::nullopt;
    // 1 disables the solenoid and 0 enables it again.
    m_engine.SetSolenoidDisabled(Byte(data, 0) == 1);
    return QByteArray();
}

std::optional<QByteArray> TSimEcu::OnSolenoidTest(const QByteArray& data) {
    if (data.isEmpty() || Byte(data, 0) > 1)
        return std::nullopt;
    // Only the snapshot sees this flag. The engine's own values are unchanged.
    m_solenoidTestOn = Byte(data, 0) == 1;
    return QByteArray();
}

// The car's coolant, which heats the gas reducer: it warms ahead of the reducer and its
// thermostat holds it at 90 degC once the reducer has reached 68.
static double CoolantC(const TEngineValues& v) {
    // The coolant rises 70 degrees over the reducer's first 48. A reducer at 44 degC gives 55
    // degC, and from 68 degC on it stays at 90.
    return 20 + std::min(70.0, (v.ReducerTempC - 20) * 70.0 / 48.0);
}

// The car's own diagnostics as the ECU passes them on: mode 01 answers as they came off
// the car's diagnostic line, each "41 PID A [B]". The values agree with the scan-tool
// record of the same moment.
std::optional<QByteArray> TSimEcu::OnReadOBD(const QByteArray&) {
    const TEngineValues v = m_engine.Values();
    const bool running = v.Rpm > 0 && v.EngineState == engineOn;
    // Engine speed in quarter revolutions per minute, high byte first. 2450 rpm is 9800, sent as
    // 0x26 then 0x48.
    const int rpm4 = v.Rpm * 4;
    // Load and coolant use the standard mode 01 scalings: load is zero when the engine is not
    // running, coolant and gas temperature are offset by 40, and vehicle speed is always 0.
    return Bytes({0x41, 0x04, static_cast<int>(std::lround(255 * v.MapMbar / 1013 * (running ? 1 : 0))),
                  0x41, 0x05, static_cast<int>(std::lround(CoolantC(v) + 40)),
                  0x41, 0x0B, static_cast<int>(std::lround(v.MapMbar / 10)),
                  0x41, 0x0C, rpm4 >> 8, rpm4 & 0xFF,
                  0x41, 0x0D, 0,
                  0x41, 0x0F, static_cast<int>(std::lround(v.GasTempC + 40)),
                  0x41, 0x11, static_cast<int>(std::lround(v.Throttle * 255))});
}

std::optional<QByteArray> TSimEcu::OnReadOBD2(const QByteArray&) {
    const TEngineValues v = m_engine.Values();
    // The parameters this car supports; parameter p is bit 32 - p.
    quint32 mask = 0;
    for (const int p : {0x01, 0x03, 0x04, 0x06, 0x07, 0x0B, 0x0C, 0x0D, 0x0E})
        mask |= 1u << (32 - p);
    const bool running = v.Rpm > 0 && v.EngineState == engineOn;
    // A lambda reading of exactly 0.45 V counts as open loop. The fuel system byte is 2 for closed
    // loop, 1 for open loop and 0 when stopped.
    const bool closedLoop = running && v.Lambda1V != 0.45;
    // Centred on 128 at 1.28 counts per percent, so -4.2 % gives 123.
    const auto trim = [](double pct) { return static_cast<int>(std::lround(128 + pct * 1.28)); };
    TByteQueue q;
    q.WriteWord(0x0041);
    q.WriteWord(mask & 0xFFFF);
    q.WriteWord(mask >> 16);
    q.WriteByte(0);                                                       // stored codes
    q.WriteByte(0);                                                       // MIL off
    q.WriteByte(running ? (closedLoop ? 2 : 1) : 0);                      // fuel system 1
    q.WriteByte(0);                                                       // fuel system 2
    q.WriteByte(std::lround(255 * v.MapMbar / 1013 * (running ? 1 : 0))); // load
    q.WriteByte(trim(v.OnPetrol ? 0 : -v.FuelTrim1Pct));                  // the car's ECU sees the kit's work
    q.WriteByte(trim(1.6));
    q.WriteByte(128);
    q.WriteByte(128);
    q.WriteByte(std::lround(v.MapMbar / 10)); // kPa
    q.WriteWord(v.Rpm * 4);
    q.WriteByte(0); // standing still
    // Timing advance is 10 degrees plus 15 at full throttle, encoded as (degrees + 64) * 2. 128
    // means zero while stopped.
    q.WriteByte(running ? std::lround((10 + 15 * v.Throttle + 64) * 2) : 128);
    return q.GetData();
}

std::optional<QByteArray> TSimEcu::OnWriteMemory(const QByteArray& data) {
    if (data.size() < 4)
        return std::nullopt;
    // A 24-bit address, low byte first: bytes 00 10 02 address 0x021000.
    const auto address = static_cast<quint32>(Byte(data, 0) | Byte(data, 1) << 8 | Byte(data, 2) << 16);
    const int count = Byte(data, 3);
    // Exactly `count` data bytes must follow the four header bytes.
    if (data.size() != 4 + count)
        return std::nullopt;
    for (int i = 0; i < count; ++i)
        WriteMemoryByte(address + static_cast<quint32>(i), Byte(data, 4 + i));
    return QByteArray();
}

std::optional<QByteArray> TSimEcu::OnReadMemory(const QByteArray& data) {
    if (data.size() != 4)
        return std::nullopt;
    const int size = Byte(data, 3);
    if (size != 1 && size != 2 && size != 4)
        return std::nullopt;
    const auto address = static_cast<quint32>(Byte(data, 0) | Byte(data, 1) << 8 | Byte(data, 2) << 16);
    // The answer echoes the four request bytes, followed by `size` bytes from consecutive
    // addresses, lowest address first.
    QByteArray answer = data.left(4);
    for (int i = 0; i < size; ++i)
        answer.append(static_cast<char>(MemoryByte(address + static_cast<quint32>(i))));
    return answer;
}

} // namespace ambrel::sim
