// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtserialport.h"

#include "portaccess.h"
#include "portdiscovery.h"

#ifdef Q_OS_UNIX
#include <termios.h>
#endif

namespace ambrel {

TQtSerialPort::TQtSerialPort(QObject* parent) : TSerialPort(parent) {
    connect(&m_port, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = m_port.readAll();
        if (bytes.isEmpty())
            return;
        m_passingErrors = 0;
        emit BytesReceived(bytes);
    });
    connect(&m_port, &QSerialPort::bytesWritten, this, &TSerialPort::BytesSent);
    connect(&m_port, &QSerialPort::errorOccurred, this, &TQtSerialPort::HandleError);
}

TQtSerialPort::~TQtSerialPort() {
    Close();
}

static QString DeviceName(const QString& name) {
#ifdef Q_OS_WIN
    return name;
#else
    // "ttyUSB0" as listed by the port library opens as /dev/ttyUSB0; full paths open as given.
    return name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
#endif
}

// QSerialPort reports a port held by another program and one the user may not open alike,
// as a permission error (on Linux: its lock file taken, EBUSY, EACCES). The device is
// looked at again to tell them apart (portaccess.h). On Windows a port refused to us is one
// that another program holds.
static TPortRefusal RefusalOf(const QString& device) {
#ifdef Q_OS_WIN
    Q_UNUSED(device);
    return {TPortRefusalKind::InUse, {}};
#else
    TPortRefusal refusal = ClassifyRefusal(ReadDeviceAccess(device));
    if (refusal.Kind == TPortRefusalKind::None)
        refusal.Kind = TPortRefusalKind::Denied; // refused, though the node is not there to look at
    return refusal;
#endif
}

bool TQtSerialPort::Open(const QString& name, int baud, int stopBits) {
    Close();
    m_port.setPortName(DeviceName(name));
    m_refusal = {};
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_error = m_port.errorString();
        if (m_port.error() == QSerialPort::PermissionError)
            m_refusal = RefusalOf(DeviceName(name));
        return false;
    }
    if (!SetLineSettings(baud, stopBits) || !m_port.setDataBits(QSerialPort::Data8) ||
        !m_port.setParity(QSerialPort::NoParity) || !m_port.setFlowControl(QSerialPort::NoFlowControl)) {
        m_error = m_port.errorString();
        m_port.close();
        return false;
    }
    // DTR and RTS stay off: the interface cable powers its level shifter from the line.
    // Pseudo-terminals do not have these lines, so failures to set them are not errors.
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.clearError();
    m_error.clear();
    m_passingErrors = 0;
    return true;
}

void TQtSerialPort::Close() {
    if (!m_port.isOpen())
        return;
    // What was just written (a last request at shutdown) leaves before the port closes;
    // a dead line gives up quickly.
    if (m_port.bytesToWrite() > 0)
        m_port.waitForBytesWritten(200);
    m_port.close();
}

bool TQtSerialPort::IsOpen() const {
    return m_port.isOpen();
}

QString TQtSerialPort::Name() const {
    return m_port.portName();
}

bool TQtSerialPort::SetLineSettings(int baud, int stopBits) {
    const bool ok = m_port.setBaudRate(baud) &&
                    m_port.setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    if (!ok)
        m_error = m_port.errorString();
    return ok;
}

bool TQtSerialPort::Write(const QByteArray& bytes) {
    if (!m_port.isOpen()) {
        m_error = QStringLiteral("port not open");
        return false;
    }
    if (m_port.write(bytes) != bytes.size()) {
        m_error = m_port.errorString();
        return false;
    }
    // Hand the bytes to the driver now rather than on the next pass of the event loop: the
    // bootloader's download waits for each line's answer before the next line leaves.
    m_port.flush();
    return true;
}

bool TQtSerialPort::Flush() {
    if (!m_port.isOpen())
        return true;
    // A flush that the driver refuses leaves the device as it was: the port stays open.
    // The read after a flush may find nothing (below): that error is the flush's, not the
    // device's, and does not count towards a failing device.
    m_passingErrors = 0;
    const bool ok = m_port.clear(QSerialPort::AllDirections);
    if (!ok && m_port.isOpen()) {
        m_error = m_port.errorString();
        m_port.clearError();
    }
    return ok;
}

bool TQtSerialPort::DeviceAnswers() const {
#ifdef Q_OS_UNIX
    // A device that is gone (unplugged, the other end of a pseudo-terminal closed) is hung
    // up: every request on it fails. One that still reports its line settings is there.
    termios settings{};
    return ::tcgetattr(static_cast<int>(m_port.handle()), &settings) == 0;
#else
    return false;
#endif
}

QString TQtSerialPort::ErrorString() const {
    return m_error;
}

// Qt 6 no longer reports parity, framing or break conditions, so this port never raises
// LineErrorOccurred; a corrupted byte then shows up as a frame with a bad checksum, which
// the exchange engine retries the same way.
//
// A read error is not always a lost device: when a flush discards the input between the
// moment the system said bytes were waiting and the read, the read finds nothing and
// QSerialPort reports it as an error ("Inappropriate ioctl for device" on Linux). While
// the device still answers, such an error passes: the port stays open and reading goes
// on. Only a device that no longer answers, or errors that keep coming without a byte
// read or a flush between them, count as the port failing.
void TQtSerialPort::HandleError(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::NoError:
        return;
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
    case QSerialPort::WriteError: {
        if (!m_port.isOpen())
            return;
        m_error = m_port.errorString();
        m_port.clearError();
        if (DeviceAnswers() && ++m_passingErrors <= kMaxPassingErrors) {
            // QSerialPort stops reading after some of these errors; this starts it again.
            m_port.setReadBufferSize(m_port.readBufferSize());
            return;
        }
        // Close first: an unplugged device keeps raising the same error otherwise.
        m_port.close();
        emit Failed(m_error, true);
        return;
    }
    default:
        m_error = m_port.errorString();
        return;
    }
}

QStringList TSystemPortDirectory::PortList() const {
    return ChoosePorts(SystemPortRecords(), kSystemPortNaming).Ports;
}

QString TSystemPortDirectory::UsbCablePort() const {
    return ChoosePorts(SystemPortRecords(), kSystemPortNaming).UsbCable;
}

std::optional<TPortRecord> TSystemPortDirectory::Record(const QString& port) const {
    for (const TPortRecord& r : SystemPortRecords())
        if ((kSystemPortNaming == TPortNaming::Windows ? r.PortName : r.SystemLocation) == port)
            return r;
    return std::nullopt;
}

QString TSystemPortDirectory::StableName(const QString& port) const {
    return StableDeviceName(port, QStringLiteral("/dev/serial/by-id"));
}

QString TSystemPortDirectory::Resolve(const QString& stored) const {
    return ResolveStableName(stored, QStringLiteral("/dev/serial/by-id"));
}

} // namespace ambrel
