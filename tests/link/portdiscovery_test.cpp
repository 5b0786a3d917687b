// SPDX-License-Identifier: GPL-3.0-or-later
// Which ports the workbench offers and which one it follows as the USB cable, decided over
// port lists as QSerialPortInfo reported them on real machines.

#include "link/portdiscovery.h"
#include "support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ambrel;

namespace {

// Gives the record a USB identity with vendor and product ids and the fixed description "USB
// Serial Port". The fields follow the order name, location, description, maker, vendor, product,
// and the maker stays empty unless a case names it.
TPortRecord Usb(const char* name, const char* location, quint16 vendor, quint16 product, const char* maker = "") {
    TPortRecord r{name, location, "USB Serial Port", maker, vendor, product};
    return r;
}

// Leaves vendor and product as nullopt with no maker, which is how a case marks a port that was
// reported without a USB identity, such as a built-in or Bluetooth port.
TPortRecord Plain(const char* name, const char* location, const char* description = "Communications Port") {
    return TPortRecord{name, location, description, "", std::nullopt, std::nullopt};
}

} // namespace

// Each case gives the records in the order they were reported, with the expected port list and the
// expected cable. The lists come back in natural numeric order, so COM1, COM3, COM10 rather than
// the text order COM1, COM10, COM3. Windows naming lists port names, and Device naming lists the
// location paths. Vendor 0x0403 wins over 0x067B even when listed after it, a lone adapter of
// another vendor is still taken, and the two COM6 entries collapse into one.
TEST(PortDiscovery, RecordedListsGiveThePortsInNaturalOrderAndTheCable) {
    struct Case {
        const char* what;
        QList<TPortRecord> records;
        TPortNaming naming;
        QStringList ports;
        // An empty string means no cable is expected; this is compared after fromLatin1, so it
        // must match an empty UsbCable.
        const char* cable;
    };
    const Case cases[] = {
        {"Windows laptop: built-in port, Bluetooth, the cable on COM10",
         {Usb("COM10", "\\\\.\\COM10", 0x0403, 0x6001, "FTDI"), Plain("COM1", "\\\\.\\COM1"),
          Plain("COM3", "\\\\.\\COM3", "Standard Serial over Bluetooth link")},
         TPortNaming::Windows,
         {"COM1", "COM3", "COM10"},
         "COM10"},
        {"Windows: another USB adapter plugged in before the cable",
         {Usb("COM4", "\\\\.\\COM4", 0x067B, 0x2303, "Prolific"), Usb("COM7", "\\\\.\\COM7", 0x0403, 0x6015, "FTDI")},
         TPortNaming::Windows,
         {"COM4", "COM7"},
         "COM7"},
        {"Windows: only a foreign USB adapter, taken as the cable",
         {Plain("COM1", "\\\\.\\COM1"), Usb("COM5", "\\\\.\\COM5", 0x1A86, 0x7523)},
         TPortNaming::Windows,
         {"COM1", "COM5"},
         "COM5"},
        {"Windows: the same port listed twice, once without its USB identity",
         {Plain("COM6", "\\\\.\\COM6"), Usb("COM6", "\\\\.\\COM6", 0x0403, 0x6001)},
         TPortNaming::Windows,
         {"COM6"},
         "COM6"},
        {"Windows desktop without USB adapters", {Plain("COM2", "\\\\.\\COM2"), Plain("COM1", "\\\\.\\COM1")},
         TPortNaming::Windows, {"COM1", "COM2"}, ""},
        {"no serial ports at all", {}, TPortNaming::Windows, {}, ""},
        {"Linux: two cables of the same vendor, the lower one is followed",
         {Usb("ttyUSB1", "/dev/ttyUSB1", 0x0403, 0x6001), Usb("ttyUSB0", "/dev/ttyUSB0", 0x0403, 0x6001),
          Plain("ttyS0", "/dev/ttyS0", "")},
         TPortNaming::Device,
         {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyUSB1"},
         "/dev/ttyUSB0"},
        {"Linux: an ACM modem beside the cable",
         {Usb("ttyACM0", "/dev/ttyACM0", 0x2341, 0x0043), Usb("ttyUSB0", "/dev/ttyUSB0", 0x0403, 0x6001)},
         TPortNaming::Device,
         {"/dev/ttyACM0", "/dev/ttyUSB0"},
         "/dev/ttyUSB0"},
    };
    for (const Case& c : cases) {
        const TPortChoice choice = ChoosePorts(c.records, c.naming);
        EXPECT_EQ(choice.Ports, c.ports) << c.what;
        // The case text is streamed onto each failure, so a failing expectation names its machine.
        EXPECT_EQ(choice.UsbCable, QString::fromLatin1(c.cable)) << c.what;
    }
}

// The stable names of USB adapters (/dev/serial/by-id links): the link naming a device,
// and the device a stored link names now, as the adapter moves between sockets or is away.
TEST(PortDiscovery, StableNamesFollowTheAdapterFromSocketToSocket) {
    // A temporary tree copies the layout of /dev and /dev/serial/by-id. Plain empty files stand
    // for the device nodes, so no real adapter is needed.
    QTemporaryDir root;
    QDir dev(root.path());
    ASSERT_TRUE(dev.mkpath("dev") && dev.mkpath("by-id"));
    for (const char* name : {"dev/ttyUSB0", "dev/ttyUSB1", "dev/ttyS0"}) {
        QFile f(dev.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString byId = dev.filePath("by-id");
    const QString link = dev.filePath("by-id/usb-FTDI_FT232R_A1B2-if00-port0");
    // ResolveStableName is expected to return the canonical target, and the temporary path may
    // itself pass through symlinks. The expected value is therefore canonicalised the same way
    // rather than built from the plain path.
    const auto device = [&](const char* name) { return QFileInfo(dev.filePath(name)).canonicalFilePath(); };
    ASSERT_TRUE(QFile::link(dev.filePath("dev/ttyUSB1"), link));
    // The device is found by searching the by-id folder for a link whose target it is, and the
    // link's own path is returned.
    EXPECT_EQ(StableDeviceName(dev.filePath("dev/ttyUSB1"), byId), link);
    EXPECT_EQ(StableDeviceName(dev.filePath("dev/ttyS0"), byId), dev.filePath("dev/ttyS0")); // no link names it
    // When the by-id folder is missing, the device path comes back unchanged rather than empty.
    EXPECT_EQ(StableDeviceName(dev.filePath("dev/ttyUSB1"), dev.filePath("no-such-folder")),
              dev.filePath("dev/ttyUSB1"));
    EXPECT_EQ(ResolveStableName(link, byId), device("dev/ttyUSB1"));
    // A name that is not a link is returned as given, not canonicalised.
    EXPECT_EQ(ResolveStableName(dev.filePath("dev/ttyS0"), byId), dev.filePath("dev/ttyS0"));
    // Plugged into another socket: the same link now points at ttyUSB0.
    ASSERT_TRUE(QFile::remove(link) && QFile::link(dev.filePath("dev/ttyUSB0"), link));
    // The same stored link now resolves to the new socket, so a saved setting keeps following the
    // adapter.
    EXPECT_EQ(ResolveStableName(link, byId), device("dev/ttyUSB0"));
    // Unplugged: the link dangles and the stored name stays as it is.
    ASSERT_TRUE(QFile::remove(dev.filePath("dev/ttyUSB0")));
    // The target is gone, so the link cannot be resolved and the stored name is kept rather than
    // cleared.
    EXPECT_EQ(ResolveStableName(link, byId), link);
}
