// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "serialport.h"

#include <QSerialPort>

namespace ambrel {

// TSerialPort over QSerialPort. A read, write or resource error of a device that is gone
// closes the port at once and is reported once through Failed: QSerialPort would otherwise
// repeat it in a tight loop. The same error from a device that is still there (a read
// that a flush left with nothing to read) passes, and the port stays open.
class TQtSerialPort final : public TSerialPort {
    Q_OBJECT
public:
    explicit TQtSerialPort(QObject* parent = nullptr);
    ~TQtSerialPort() override;

    bool Open(const QString& name, int baud, int stopBits) override;
    void Close() override;
    bool IsOpen() const override;
    QString Name() const override;
    bool SetLineSettings(int baud, int stopBits) override;
    bool Write(const QByteArray& bytes) override;
    bool Flush() override;
    QString ErrorString() const override;
    TPortRefusal Refusal() const override { return m_refusal; }

private:
    // Errors in a row, without a byte read or a flush between them, that a device still
    // there may raise before it counts as failed.
    static constexpr int kMaxPassingErrors = 8;

    void HandleError(QSerialPort::SerialPortError error);
    bool DeviceAnswers() const;
    QSerialPort m_port;
    QString m_error;
    TPortRefusal m_refusal;
    int m_passingErrors = 0;
};

// The ports of this system through QSerialPortInfo, on Windows too (portdiscovery.h).
class TSystemPortDirectory final : public TPortDirectory {
public:
    QStringList PortList() const override;
    QString UsbCablePort() const override;
    std::optional<TPortRecord> Record(const QString& port) const override;
    QString StableName(const QString& port) const override;
    QString Resolve(const QString& stored) const override;
};

} // namespace ambrel
