// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial line as the link sees it: open and close by name, line settings at run time,
// write, purge, bytes in, line errors, and a failure that has already closed the port.
// TQtSerialPort is the real one; tests use an in-memory fake with the same contract.

#include "portdiscovery.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace ambrel {

enum class TLineError { Overrun, Parity, Framing, TxFull, Other };

// Why the system would not let us open a port that exists. What the user can do about it
// differs: close the other program, join the device's group, or log in again.
enum class TPortRefusalKind {
    None,       // not refused: opened, or failed for another reason (missing, broken)
    InUse,      // another program holds the device (its lock file, or the device's exclusive use)
    NotInGroup, // only the members of the device's group may use it, and the user is not one
    NeedsLogin, // the user was added to that group; it counts from the next login
    Denied,     // refused for a reason that joining a group does not mend
};

struct TPortRefusal {
    TPortRefusalKind Kind = TPortRefusalKind::None;
    QString Group; // NotInGroup, NeedsLogin: the device's group ("dialout")
    bool operator==(const TPortRefusal&) const = default;
};

class TSerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TSerialPort() override = default;

    // Opens the device with the given line settings (8 data bits, no parity, DTR and RTS off).
    virtual bool Open(const QString& name, int baud, int stopBits) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual QString Name() const = 0;
    virtual bool SetLineSettings(int baud, int stopBits) = 0;
    virtual bool Write(const QByteArray& bytes) = 0;
    // Discards whatever waits in the input and output buffers.
    virtual bool Flush() = 0;
    virtual QString ErrorString() const = 0;
    // Why the last Open failed when the system refused a device that exists (Kind None
    // otherwise). The user can mend a refusal, so it is told apart from a port that is
    // missing or broken, and a port in use apart from one the user may not open.
    virtual TPortRefusal Refusal() const { return {}; }

signals:
    void BytesReceived(const QByteArray& bytes);
    void BytesSent(qint64 count);
    void LineErrorOccurred(ambrel::TLineError kind, bool lineBreak);
    // The device failed while open (unplugged, I/O error); the port is already closed.
    void Failed(const QString& errorText, bool ioError);
};

// Where the serial ports of the system are listed: the devices the serial port library
// finds (TSystemPortDirectory), or a test's list.
class TPortDirectory {
public:
    virtual ~TPortDirectory() = default;
    // The ports of the system in natural order (COM2 before COM10).
    virtual QStringList PortList() const = 0;
    // The port that the USB interface cable got, or empty when it is not plugged in.
    virtual QString UsbCablePort() const = 0;
    // What the system says about one port of the list (description, USB ids), for the
    // port menu; nothing when it says nothing.
    virtual std::optional<TPortRecord> Record(const QString& port) const {
        Q_UNUSED(port)
        return std::nullopt;
    }
    // The name under which a port is stored: a USB adapter's stable name where the system
    // has one (/dev/serial/by-id/usb-FTDI_…-port0 keeps naming the same cable in any
    // socket), else the port's own name.
    virtual QString StableName(const QString& port) const { return port; }
    // The port a stored name stands for now: a stable name resolves to the device it
    // points at while the adapter is plugged in; other names are themselves.
    virtual QString Resolve(const QString& stored) const { return stored; }
    // Whether a port picked from the list is remembered for the next start: not one that
    // exists only in this run (the simulated ECU of the demo).
    virtual bool Storable(const QString& port) const {
        Q_UNUSED(port)
        return true;
    }
};

} // namespace ambrel
