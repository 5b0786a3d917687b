// SPDX-License-Identifier: GPL-3.0-or-later
#include "portdiscovery.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace ambrel {

namespace {

// A run of digits without its leading zeros (one zero stays for the number 0).
QStringView Significant(QStringView digits) {
    // For example, "007" becomes "7", and "000" becomes "0".
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    return digits;
}

// Names compared as text, except that runs of digits compare as numbers: COM2 < COM10.
// (QCollator's numeric mode depends on how Qt was built and on the locale.)
bool NaturalLess(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const qsizetype si = i, sj = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            const QStringView na = Significant(QStringView(a).mid(si, i - si));
            const QStringView nb = Significant(QStringView(b).mid(sj, j - sj));
            // After leading zeros are stripped, a shorter run is the smaller number, and runs of
            // equal length compare digit by digit. For example, in COM2 against COM10, "2" is
            // shorter than "10", so COM2 comes first. "01" and "1" compare equal, and the walk
            // goes on.
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (const int c = na.compare(nb); c != 0)
                return c < 0;
            continue;
        }
        // Characters outside digit runs compare case-folded, so "com3" and "COM3" match here.
        const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // When one name is a prefix of the other, the shorter remainder comes first: COM1 before
    // COM1A. Equal names give false.
    return a.size() - i < b.size() - j;
}

} // namespace

TPortChoice ChoosePorts(const QList<TPortRecord>& records, TPortNaming naming) {

    struct TNamed {
        QString Name;
        int CableRank; // 0 the cable's vendor, 1 another USB adapter, 2 not USB
    };
    QList<TNamed> named;
    for (const TPortRecord& r : records) {
        const QString name = naming == TPortNaming::Windows ? r.PortName : r.SystemLocation;
        if (name.isEmpty())
            continue;
        // A port with no vendor ID ranks 2, the cable vendor's ID ranks 0, and any other vendor
        // ranks 1.
        const int rank = !r.VendorId ? 2 : (*r.VendorId == kCableVendorId ? 0 : 1);
        // Names that differ only in case count as one port. The first spelling is kept, together
        // with the lowest rank seen.
        const auto same = std::find_if(named.begin(), named.end(), [&](const TNamed& n) {
            return n.Name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (same == named.end())
            named.append({name, rank});
        else
            same->CableRank = std::min(same->CableRank, rank); // listed twice: keep what is known
    }
    std::sort(named.begin(), named.end(),
              [](const TNamed& x, const TNamed& y) { return NaturalLess(x.Name, y.Name); });

    TPortChoice choice;
    // Because best starts at 2 and the test is strict, a port that is not USB never becomes
    // UsbCable. The first sorted port of the lowest rank wins: with ttyUSB0 at rank 1 and ttyUSB1
    // at rank 0, the cable is ttyUSB1.
    int best = 2;
    for (const TNamed& n : named) {
        choice.Ports << n.Name;
        if (n.CableRank < best) {
            best = n.CableRank;
            choice.UsbCable = n.Name;
        }
    }
    return choice;
}

TPortRecord PortRecord(const QSerialPortInfo& info) {
    TPortRecord r;
    r.PortName = info.portName();
    r.SystemLocation = info.systemLocation();
    r.Description = info.description();
    r.Manufacturer = info.manufacturer();
    // The vendor and product IDs are set only when the system reports them, so a missing ID stays
    // distinguishable from 0.
    if (info.hasVendorIdentifier())
        r.VendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier())
        r.ProductId = info.productIdentifier();
    return r;
}

QList<TPortRecord> SystemPortRecords() {
    QList<TPortRecord> records;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        records << PortRecord(info);
    return records;
}

QString StableDeviceName(const QString& device, const QString& folder) {
    // A device that does not exist has an empty canonical path and is returned unchanged. A
    // missing folder lists nothing, so the device comes back too.
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty())
        return device;
    const QDir links(folder);
    // The entries are scanned in name order, and the first link that resolves to the same
    // canonical path wins. QDir::System also lists device nodes and broken links.
    for (const QFileInfo& link : links.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        if (link.isSymLink() && link.canonicalFilePath() == target)
            return link.absoluteFilePath();
    return device;
}

QString ResolveStableName(const QString& name, const QString& folder) {
    const QFileInfo link(name);
    // Only a link that sits directly in the folder is resolved; any other name is returned as
    // given.
    if (link.absolutePath() != QDir(folder).absolutePath() || !link.isSymLink())
        return name;
    const QString target = link.canonicalFilePath(); // empty while the adapter is away
    return target.isEmpty() ? name : target;
}

} // namespace ambrel
