// SPDX-License-Identifier: GPL-3.0-or-later
#include "cfgfile.h"

#include "datamap.h"

#include "link/commands.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ambrel {

QByteArray ConfigFileBytes(const TRawData& raw, int strategyFlag) {
    QByteArray bytes = QByteArray::number(2.2, 'f', 2); // "2.20", whatever the locale
    bytes += strategyFlag == strategyCompensated ? QByteArrayLiteral("COMP") : QByteArrayLiteral("SLAV");
    bytes += raw.ToText();
    return bytes;
}

int StrategyFromTag(const QByteArray& tag) {
    if (tag == QByteArrayLiteral("SLAV"))
        return strategySlave;
    if (tag == QByteArrayLiteral("COMP"))
        return strategyCompensated;
    return -1;
}

namespace {
QString RecordName(const TBlockBank& bb) {
    return IsBankedBlock(bb.Block) ? QObject::tr("block %1, bank %2").arg(bb.Block).arg(bb.Bank)
                                   : QObject::tr("block %1").arg(bb.Block);
}

bool IsPadding(char c) {
    return c == '\r' || c == '\n' || c == ' ' || c == '\t' || c == '\0' || c == '\x1A';
}

QString NotARegularFile(const QString& path) {
    return QObject::tr("%1 is not a regular file (a device, a pipe or a socket), not a configuration file.")
        .arg(path);
}

// Opens `path` for reading only when it is a regular file. A named pipe would block the
// open until some other program writes to it, a terminal or a device would block a read or
// never end: such a path is refused at once, before anything waits on it. On Unix the
// check is made on what was opened (without waiting), so the path cannot change between
// the check and the read.
QString OpenRegularFile(const QString& path, QFile& file) {
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QObject::tr("Cannot open %1: %2").arg(path, qt_error_string(errno));
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return folder ? QObject::tr("%1 is a folder, not a configuration file.").arg(path)
                      : NotARegularFile(path);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QObject::tr("Cannot open %1: %2").arg(path, file.errorString());
    }
    return {};
#else
    const QFileInfo info(path);
    if (info.isDir())
        return QObject::tr("%1 is a folder, not a configuration file.").arg(path);
    if (info.exists() && !info.isFile())
        return NotARegularFile(path);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return QObject::tr("Cannot open %1: %2").arg(path, file.errorString());
    if (file.isSequential())
        return NotARegularFile(path);
    return {};
#endif
}

} // namespace

QString ConfigFileProblem(const QByteArray& bytes, qint64 fileSize) {
    if (bytes.size() < 4)
        return QObject::tr("it ends inside its version text");
    if (bytes.left(4) != QByteArrayLiteral("2.20"))
        return QObject::tr("it does not start with the version text \"2.20\"");
    if (bytes.size() < kConfigFileHeaderSize)
        return QObject::tr("it ends inside its strategy tag");
    if (StrategyFromTag(bytes.mid(4, 4)) < 0)
        return QObject::tr("its strategy tag is neither \"SLAV\" nor \"COMP\"");
    if (bytes.size() == kConfigFileHeaderSize)
        return QObject::tr("it ends before its record count");
    const int count = static_cast<quint8>(bytes.at(kConfigFileHeaderSize));
    if (count != kImageRecordCount)
        return QObject::tr("it announces %1 records instead of %2").arg(count).arg(kImageRecordCount);
    qsizetype at = kConfigFileHeaderSize + 1;
    for (int i = 0; i < kImageRecordCount; ++i) {
        const TBlockBank bb = ImageRecordBlock(i);
        const int size = BlockImageSize(bb.Block);
        if (at >= bytes.size() || at + 1 + static_cast<quint8>(bytes.at(at)) > bytes.size())
            return QObject::tr("it ends inside %1").arg(RecordName(bb));
        const int length = static_cast<quint8>(bytes.at(at));
        if (length != size)
            return QObject::tr("%1 holds %2 bytes instead of %3").arg(RecordName(bb)).arg(length).arg(size);
        const QByteArray image = bytes.mid(at + 1, length);
        const bool named = static_cast<quint8>(image.at(0)) == bb.Block &&
                           (!IsBankedBlock(bb.Block) || static_cast<quint8>(image.at(1)) == bb.Bank);
        if (!named)
            return QObject::tr("the record for %1 names another block or bank").arg(RecordName(bb));
        at += 1 + length;
    }
    const qint64 size = fileSize >= 0 ? std::max<qint64>(fileSize, bytes.size()) : bytes.size();
    const qint64 trailing = size - at;
    const QByteArrayView tail = QByteArrayView(bytes).sliced(at);
    if (trailing > kConfigFileTrailingTolerance || !std::all_of(tail.begin(), tail.end(), IsPadding))
        return trailing == 1 ? QObject::tr("it has 1 byte after its last record")
                             : QObject::tr("it has %1 bytes after its last record").arg(trailing);
    return {};
}

std::optional<TConfigFileContent> ReadConfigFile(const QByteArray& bytes, int fuel,
                                                 const QString& untitledName, QString* problem,
                                                 qint64 fileSize) {
    const QString fault = ConfigFileProblem(bytes, fileSize);
    if (problem)
        *problem = fault;
    if (!fault.isEmpty())
        return std::nullopt;
    TConfigFileContent content;
    TConfiguration& c = content.Configuration;
    c.StrategyFlag = static_cast<quint8>(StrategyFromTag(bytes.mid(4, 4)));
    c.ApplyDefaults(fuel, false, untitledName);
    TRawData raw;
    c.EncodeImage(raw.Record);
    content.Records = raw.FromText(bytes.mid(kConfigFileHeaderSize));
    c.DecodeMaps(raw.Record);
    c.DecodeParameters(raw.Record);
    content.Record = raw.Record;
    return content;
}

TFileResult TDataMap::SaveToFile(const QString& path) {
    EncodeImage();
    const QByteArray bytes = ConfigFileBytes(m_raw, StrategyFlag);
    // A read-only file is overwritten as the user asked: the attribute is taken off first,
    // and put back when the save fails, so that a failed save leaves the file as it was.
    QFileInfo info(path);
    const QFileDevice::Permissions oldPermissions = info.exists() ? QFile::permissions(path) : QFileDevice::Permissions();
    const bool unlocked = info.exists() && !info.isDir() && !(oldPermissions & QFileDevice::WriteOwner) &&
                          QFile::setPermissions(path, oldPermissions | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    const auto fail = [&](const QString& error) {
        // The "user" flags describe the caller's own access, not the file's mode; on Unix
        // Qt would turn them into owner bits, so only owner, group and other go back.
        if (unlocked)
            QFile::setPermissions(path, oldPermissions & ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                           QFileDevice::ExeUser));
        return TFileResult{tr("Cannot write %1: %2").arg(path, error)};
    };
    if (info.isDir())
        return fail(tr("it is a folder"));
    // The bytes go to a temporary file beside the target, which replaces the target only
    // once everything is written: a full disk or a crash never leaves half a file, and
    // never costs the old one. A replacement that fails removes the temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // A write cut short (a full disk, a size limit) can pass unnoticed by the buffered
    // writes and by commit(); the temporary file must hold every byte before it replaces
    // the target.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && file.size() == bytes.size();
    if (!written) {
        const QString error = file.error() != QFileDevice::NoError ? file.errorString() : tr("the file was cut short");
        file.cancelWriting();
        return fail(error);
    }
    if (!file.commit())
        return fail(file.errorString());
    FileName = path;
    SetSaved(true);
    m_view->ShowMessage(tr("File saved"), 1000);
    return {};
}

TFileResult TDataMap::LoadFromFile(const QString& path) {
    // The file is only read: its read-only attribute stays as it is.
    QFile file;
    if (const QString refused = OpenRegularFile(path, file); !refused.isEmpty())
        return {refused};
    const qint64 size = file.size();
    const QByteArray bytes = file.read(kConfigFileReadLimit);
    if (file.error() != QFileDevice::NoError)
        return {tr("Cannot read %1: %2").arg(path, file.errorString())};
    file.close();
    // The file is read into a configuration of its own; the current one is replaced only
    // when that worked, so a failed load loses nothing.
    QString problem;
    std::optional<TConfigFileContent> content =
        ReadConfigFile(bytes, Fuel, tr("Untitled.cfg"), &problem, size);
    if (!content)
        return {tr("%1 is not a complete configuration file: %2.").arg(path, problem)};

    m_mapRefresh = false;
    // The file replaces the configuration through the one edit operation: its date and
    // image stay the file's, it is saved as it stands, and it starts a new history (the
    // caller writes it to a connected ECU).
    TEdit load;
    load.Change = [this, &content, &path](TDataMap&) {
        const int oldStrategy = StrategyFlag;
        static_cast<TConfiguration&>(*this) = content->Configuration;
        FileName = path;
        if (StrategyFlag != oldStrategy) {
            m_view->StrategyChanged(StrategyFlag);
            emit StrategyFlagChanged(StrategyFlag);
        }
    };
    load.Image = content->Record;
    load.UndoPoint = false;
    load.Write = false;
    load.Unsaved = false;
    ApplyEdit(load);
    StartHistory(tr("Loaded %1").arg(QFileInfo(path).fileName()));
    return {};
}

} // namespace ambrel
