// SPDX-License-Identifier: GPL-3.0-or-later
#include "srecords.h"

#include <QRandomGenerator>

namespace ambrel::sim {

QByteArray MakeSRecord(int type, quint32 address, const QByteArray& data) {
    // Types 2 and 8 carry 3 address bytes, types 3 and 7 carry 4, and every other type carries 2.
    int addressBytes = 2;
    if (type == 2 || type == 8)
        addressBytes = 3;
    else if (type == 3 || type == 7)
        addressBytes = 4;
    QByteArray bytes;
    // The count byte covers the address, the data and the checksum, but not itself.
    bytes.append(static_cast<char>(addressBytes + data.size() + 1));
    for (int k = addressBytes - 1; k >= 0; --k)
        bytes.append(static_cast<char>((address >> (8 * k)) & 0xFF));
    bytes.append(data);
    int sum = 0;
    for (const char b : bytes)
        sum += static_cast<quint8>(b);
    // The checksum is the ones' complement of the low byte of the sum of count, address and data.
    // Type 8 at 0 with no data gives 04 00 00 00, sum 4, checksum FB, so the record is
    // "S804000000FB".
    bytes.append(static_cast<char>(~sum & 0xFF));
    return "S" + QByteArray::number(type) + bytes.toHex().toUpper();
}

bool SRecordValid(const QByteArray& line) {
    // The line length must be even, because the "S" and the type digit leave an even run of hex
    // digits. Only upper-case hex passes.
    if (line.size() < 4 || line.size() % 2 != 0 || line.at(0) != 'S' || line.at(1) < '0' || line.at(1) > '9')
        return false;
    for (qsizetype i = 2; i < line.size(); ++i) {
        const char c = line.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    }
    const QByteArray bytes = QByteArray::fromHex(line.mid(2));
    const int count = static_cast<quint8>(bytes.at(0));
    // The decoded bytes must be exactly the count plus the count byte itself. The type digit is
    // not checked against the address width.
    if (bytes.size() != count + 1)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += static_cast<quint8>(bytes.at(i));
    return (~sum & 0xFF) == static_cast<quint8>(bytes.at(count));
}

QByteArray GenerateFirmwareText(int dataRecords, quint32 seed) {
    // The same seed always gives the same text.
    QRandomGenerator random(seed);
    QByteArray text = MakeSRecord(0, 0, "AMBREL SIM FIRMWARE") + "\r\n";
    constexpr int kRecordBytes = 32;
    for (int i = 0; i < dataRecords; ++i) {
        QByteArray data(kRecordBytes, '\0');
        for (char& b : data)
            b = static_cast<char>(random.bounded(256));
        // Records follow each other without gaps: record i starts at i × 32, on a 3-byte S2
        // address.
        text += MakeSRecord(2, static_cast<quint32>(i * kRecordBytes), data) + "\r\n";
    }
    return text + MakeSRecord(8, 0) + "\r\n";
}

} // namespace ambrel::sim
