// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Firmware text for the simulated ECU's bootloader, the tests and the benchmarks: Motorola
// S-records made here, so that no firmware file of a real ECU is ever needed.

#include <QByteArray>
#include <QList>

namespace ambrel::sim {

// One record: "S" + type, count, address (2, 3 or 4 bytes by type), data, checksum; upper
// case hexadecimal, no line end.
QByteArray MakeSRecord(int type, quint32 address, const QByteArray& data = {});

// Whether a line is a well-formed record: "S", a type digit, a count that matches the
// length, and the checksum (the bootloader's own check of every line it takes).
bool SRecordValid(const QByteArray& line);

// A firmware text of a header record, `dataRecords` S2 records of 32 bytes each from
// address 0x000000 (filled from `seed`), and an S8 end record, each line ended by CR LF.
// 0 data records gives the header and the end only.
QByteArray GenerateFirmwareText(int dataRecords, quint32 seed = 1);

} // namespace ambrel::sim
