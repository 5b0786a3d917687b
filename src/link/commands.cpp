// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "framecodec.h"

namespace ambrel {

// The table is built once, on the first call. Both lookups below scan it in this order and stop at
// the first match.
const QList<TCommandInfo>& CommandTable() {
    static const QList<TCommandInfo> table = {
        {cmdWriteBlock, "cmdWriteBlock"},         {cmdReadBlock, "cmdReadBlock"},
        {cmdReadStatus, "cmdReadStatus"},         {cmdTroubleCodes, "cmdTroubleCodes"},
        {cmdReadComErrors, "cmdReadComErrors"},   {cmdReadIdent, "cmdReadIdent"},
        {cmdCheckConnection, "cmdCheckConnection"}, {cmdResetECU, "cmdResetECU"},
        {cmdReadStatusMin, "cmdReadStatusMin"},   {cmdFuelSwitch, "cmdFuelSwitch"},
        {cmdStrategy, "cmdStrategy"},             {cmdCounters, "cmdCounters"},
        {cmdReadDTCStatus, "cmdReadDTCStatus"},   {cmdVIN, "cmdVIN"},
        {cmdReadStatusExt, "cmdReadStatusExt"},   {cmdTestMode, "cmdTestMode"},
        {cmdTestCommand, "cmdTestCommand"},       {cmdReadFreezeFrame, "cmdReadFreezeFrame"},
        {cmdSolenoidDisable, "cmdSolenoidDisable"}, {cmdSolenoidTest, "cmdSolenoidTest"},
        {cmdReadTable32, "cmdReadTable32"},       {cmdReadOBD, "cmdReadOBD"},
        {cmdReadOBD2, "cmdReadOBD2"},             {cmdWriteMemory, "cmdWriteMemory"},
        {cmdReadMemory, "cmdReadMemory"},
    };
    return table;
}

// An unknown code gives an empty string rather than a number.
QString CommandName(quint16 code) {
    for (const auto& info : CommandTable())
        if (info.Code == code)
            return QString::fromLatin1(info.Name);
    return {};
}

// Names are tried first, ignoring case, so "CMDREADIDENT" works. Otherwise "0x" means hexadecimal
// and anything else is decimal, so "0x1A" gives 26, a bare "1A" fails, and values above 0xFFFF
// give nullopt.
std::optional<quint16> ParseCommandCode(const QString& text) {
    for (const auto& info : CommandTable())
        if (text.compare(QLatin1String(info.Name), Qt::CaseInsensitive) == 0)
            return info.Code;
    bool ok = false;
    const uint value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toUInt(&ok, 16)
                                                                                 : text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return static_cast<quint16>(value);
}

// These blocks take a bank byte after the block number. ReadBlock sends it and
// AnswerMatchesRequest expects it echoed.
bool IsBankedBlock(int block) {
    return block == 3 || block == 4 || block == 8;
}

int BlockImageSize(int block) {
    static constexpr int kSizes[kBlockCount] = {61, 25, 131, 131, 29, 68, 29, 131, 14, 65, 9, 169, 108};
    return (block >= 1 && block <= kBlockCount) ? kSizes[block - 1] : 0;
}

// Only the data parts of the frames are compared. Commands not listed below always match. lead
// gives -1 for empty data, so an empty request never looks like any sub-function.
bool AnswerMatchesRequest(const QByteArray& requestFrame, const QByteArray& replyFrame) {
    const QByteArray sent = FrameData(requestFrame);
    const QByteArray got = FrameData(replyFrame);
    // The first `n` bytes of the answer repeat those of the request.
    const auto echoes = [&](qsizetype n) { return sent.size() >= n && got.size() >= n && got.left(n) == sent.left(n); };
    const auto lead = [](const QByteArray& data) { return data.isEmpty() ? -1 : static_cast<quint8>(data.at(0)); };
    switch (FrameCode(requestFrame)) {
    case cmdReadBlock:
        // A banked block must echo both block and bank, and other blocks only the block number.
        return echoes(IsBankedBlock(lead(sent)) ? 2 : 1);
    case cmdCounters:
        // Only a read's answer is known to start with its sub-function; the answers to
        // clear and write are taken as they come.
        return lead(sent) != 1 || lead(got) == 1;
    case cmdVIN: {
        // A read answer is one starting with 2 that holds at least 18 bytes, the 2 and 17
        // characters. A read request needs one, and any other request must get something else.
        const bool readAnswer = lead(got) == 2 && got.size() >= 18;
        return lead(sent) == 2 ? readAnswer : !readAnswer;
    }
    case cmdTestCommand:
        return echoes(1);
    case cmdReadMemory:
        // The three address bytes and the size byte must come back unchanged.
        return echoes(4);
    default:
        return true;
    }
}

namespace Payload {

QByteArray Plain(quint16 code) {
    return MakePayload(code);
}

static QByteArray WithByte(quint16 code, quint8 b) {
    return MakePayload(code, QByteArray(1, static_cast<char>(b)));
}

QByteArray WriteBlock(const QByteArray& blockImage) {
    return MakePayload(cmdWriteBlock, blockImage);
}

// The bank byte is sent only for banked blocks, so for other blocks the bank argument is ignored.
QByteArray ReadBlock(int block, int bank) {
    TByteQueue q;
    q.WriteByte(block);
    if (IsBankedBlock(block))
        q.WriteByte(bank);
    return MakePayload(cmdReadBlock, q.GetData());
}

QByteArray TroubleCodes(TTroubleAction action) {
    return WithByte(cmdTroubleCodes, static_cast<quint8>(action));
}
QByteArray ResetECU() {
    return WithByte(cmdResetECU, 1);
}
QByteArray FuelSwitch(TFuelPress press) {
    return WithByte(cmdFuelSwitch, static_cast<quint8>(press));
}
QByteArray Strategy(TStrategyRequest request) {
    return WithByte(cmdStrategy, static_cast<quint8>(request));
}
QByteArray CountersRead() {
    return WithByte(cmdCounters, 1);
}
QByteArray CountersClear() {
    return WithByte(cmdCounters, 2);
}

// Low word first, so 0x00010002 goes out as 02 00 01 00.
static void WriteLong(TByteQueue& q, quint32 v) {
    q.WriteWord(v & 0xFFFF);
    q.WriteWord(v >> 16);
}

// The data is sub-function 3 followed by three 32-bit values, 13 bytes in all.
QByteArray CountersWrite(quint32 drivingCycles, quint32 minutesOnGas, quint32 minutesOnPetrol) {
    TByteQueue q;
    q.WriteByte(3);
    WriteLong(q, drivingCycles);
    WriteLong(q, minutesOnGas);
    WriteLong(q, minutesOnPetrol);
    return MakePayload(cmdCounters, q.GetData());
}
QByteArray VinRead() {
    return WithByte(cmdVIN, 2);
}
QByteArray VinWrite(const QByteArray& vin17) {
    // The VIN is cut to 17 bytes and padded with spaces, so a 10-byte VIN gets 7 spaces.
    // Sub-function 1 goes in front.
    QByteArray vin = vin17.left(17);
    vin.append(QByteArray(17 - vin.size(), ' '));
    return MakePayload(cmdVIN, QByteArray(1, '\x01') + vin);
}
QByteArray TestMode(bool enter) {
    return WithByte(cmdTestMode, enter ? 1 : 2);
}
QByteArray TestCommand(quint8 subFunction, const QByteArray& arguments) {
    return MakePayload(cmdTestCommand, QByteArray(1, static_cast<char>(subFunction)) + arguments);
}
QByteArray SolenoidDisable(bool disabled) {
    return WithByte(cmdSolenoidDisable, disabled ? 1 : 0);
}
QByteArray SolenoidTest(bool on) {
    return WithByte(cmdSolenoidTest, on ? 1 : 0);
}

// Only the low 24 bits go out, low byte first; higher bits are dropped.
static void WriteAddress(TByteQueue& q, quint32 address) {
    q.WriteByte(address & 0xFF);
    q.WriteByte((address >> 8) & 0xFF);
    q.WriteByte((address >> 16) & 0xFF);
}

// The data is the address, a count byte, then the values themselves.
QByteArray WriteMemory(quint32 address, const QByteArray& values) {
    TByteQueue q;
    WriteAddress(q, address);
    q.WriteByte(values.size());
    q.WriteBytes(values);
    return MakePayload(cmdWriteMemory, q.GetData());
}

QByteArray ReadMemory(quint32 address, quint8 size) {
    TByteQueue q;
    WriteAddress(q, address);
    q.WriteByte(size);
    return MakePayload(cmdReadMemory, q.GetData());
}

} // namespace Payload

QString TroubleCodeText(quint16 code) {
    static constexpr char kLetters[4] = {'P', 'C', 'B', 'U'};
    // The top two bits pick the letter, the next two give a digit, and the low 12 bits give three
    // hex digits. So 0x4123 gives 'C', 0 and "123", making "C0123".
    return QStringLiteral("%1%2%3")
        .arg(QLatin1Char(kLetters[code >> 14]))
        .arg((code >> 12) & 0x3)
        .arg(code & 0x0FFF, 3, 16, QLatin1Char('0'))
        .toUpper();
}

QString DtcStatusText(TDtcStatus status) {
    switch (status) {
    case TDtcStatus::NotReady:
        return QStringLiteral("Not ready");
    case TDtcStatus::Present:
        return QStringLiteral("Present");
    case TDtcStatus::Stored:
        return QStringLiteral("Stored");
    case TDtcStatus::Invalid:
        break;
    }
    // Invalid and any value outside the enum both end here.
    return QStringLiteral("Invalid");
}

namespace Answer {

static QList<quint16> WordList(TByteQueue& q) {
    QList<quint16> list;
    int w = 0;
    // Words are read until fewer than two bytes remain, so a trailing odd byte is dropped.
    while (q.ReadWord(w))
        list.append(static_cast<quint16>(w));
    return list;
}

QList<quint16> TroubleCodes(const QByteArray& data) {
    // Data must start with 1 and be longer than two bytes. The first two bytes are skipped and
    // codes follow as words.
    if (data.size() <= 2 || static_cast<quint8>(data.at(0)) != 1)
        return {};
    TByteQueue q(data.mid(2));
    return WordList(q);
}

QList<TDtcStatusEntry> DtcStatus(const QByteArray& data) {
    QList<TDtcStatusEntry> list;
    TByteQueue q(data);
    int lead = 0;
    // The lead byte is skipped. Each entry is then a code word and a status byte, and 1 or 2
    // leftover bytes are ignored.
    q.ReadByte(lead);
    while (q.Available(3)) {
        int code = 0, status = 0;
        q.ReadWord(code);
        q.ReadByte(status);
        TDtcStatusEntry entry;
        entry.Code = static_cast<quint16>(code);
        // Status values above 2 have no enum entry and become Invalid.
        entry.Status = status <= 2 ? static_cast<TDtcStatus>(status) : TDtcStatus::Invalid;
        list.append(entry);
    }
    return list;
}

QList<quint16> ComErrors(const QByteArray& data) {
    TByteQueue q(data);
    return WordList(q);
}

TCounters Counters(const QByteArray& data) {
    TCounters c;
    TByteQueue q(data);
    int lead = 0;
    // Reads leave their target alone when bytes run out, so a short answer keeps whatever
    // TCounters starts with for the missing fields.
    if (q.ReadByte(lead))
        c.Lead = static_cast<quint8>(lead);
    q.ReadLongWord(c.DrivingCycles);
    q.ReadLongWord(c.MinutesOnGas);
    q.ReadLongWord(c.MinutesOnPetrol);
    return c;
}

QByteArray Vin(const QByteArray& data) {
    if (data.isEmpty() || static_cast<quint8>(data.at(0)) != 2)
        return {};
    // Up to 17 bytes after the leading 2 are returned, fewer if the answer is short.
    return data.mid(1, 17);
}

TMemoryValue Memory(const QByteArray& data) {
    TMemoryValue m;
    TByteQueue q(data);
    int a0 = 0, a1 = 0, a2 = 0, size = 0;
    // Without the three address bytes and the size byte, the default value is returned.
    if (!q.Available(4))
        return m;
    q.ReadByte(a0);
    q.ReadByte(a1);
    q.ReadByte(a2);
    q.ReadByte(size);
    m.Address = static_cast<quint32>(a0 | a1 << 8 | a2 << 16);
    m.Size = static_cast<quint8>(size);
    quint32 value = 0;
    // At most four value bytes are taken, little-endian, and reading stops at the end of the data.
    // So 10 20 00 02 AA BB gives address 0x002010, size 2 and value 0xBBAA.
    for (int i = 0; i < size && i < 4; ++i) {
        int b = 0;
        if (!q.ReadByte(b))
            break;
        value |= static_cast<quint32>(b) << (8 * i);
    }
    m.Value = value;
    return m;
}

int TestMode(const QByteArray& data) {
    return data.isEmpty() ? 0 : static_cast<quint8>(data.at(0));
}

TTestAnswer TestCommand(const QByteArray& data) {
    TTestAnswer a;
    TByteQueue q(data);
    int sub = 0;
    if (!q.ReadByte(sub))
        return a;
    a.SubFunction = static_cast<quint8>(sub);
    int v = 0;
    // The sub-function sets the layout. testAnalogInput gives a byte then a word, testRpmPeriod
    // gives one word, and any other gives each remaining byte. Parts missing from a short answer
    // are simply left out of Values.
    switch (sub) {
    case testAnalogInput:
        if (q.ReadByte(v))
            a.Values.append(v);
        if (q.ReadWord(v))
            a.Values.append(v);
        break;
    case testRpmPeriod:
        if (q.ReadWord(v))
            a.Values.append(v);
        break;
    default:
        while (q.ReadByte(v))
            a.Values.append(v);
        break;
    }
    return a;
}

// Returns the first data byte, or 0 when the answer is empty.
int Strategy(const QByteArray& data) {
    return data.isEmpty() ? 0 : static_cast<quint8>(data.at(0));
}

} // namespace Answer

} // namespace ambrel
