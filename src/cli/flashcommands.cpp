// The firmware subcommands: flashing new firmware through the ECU's bootloader with the
// same procedure as the flasher window, and the tools of the people who prepare firmware
// files (pack, unpack, check). Where the window would wait for the user without end (a
// monitor that never opens, an ECU that never answers) the command gives up after a few
// tries with exit status 3.

#include "clicommands.h"
#include "clisession.h"

#include "config/datamap.h"
#include "link/commands.h"
#include "link/framecodec.h"
#include "flasher/firmwarefile.h"
#include "flasher/flashprocedure.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace ambrel::cli {

namespace {

using namespace ambrel::flasher;

// The command line's limits of the waits that the window leaves to the user.
constexpr TFlashLimits kCliLimits{3, 1500, 5};
// Progress lines while the firmware is sent: every this many lines, and the last.
constexpr int kLineProgressEvery = 100;

bool AskYes(const QString& question) {
    TCliSession::Err() << question << " [y/N] " << Qt::flush;
    char answer[16] = {};
    if (!std::fgets(answer, sizeof answer, stdin))
        return false;
    return answer[0] == 'y' || answer[0] == 'Y';
}

class TCliFlasherView final : public TFlasherView {
public:
    TCliFlasherView(QString path, bool yes) : m_path(std::move(path)), m_yes(yes) {}
    QString ChooseFirmwareFile(const QList<TFileFilter>&) override { return std::exchange(m_path, {}); }
    bool ConfirmFlash(const TFirmwareFile& file) override {
        return m_yes || AskYes(QStringLiteral("Flash new firmware %1 ?").arg(file.BaseName));
    }
    bool AskResetToDefaults() override {
        return m_yes || AskYes(QStringLiteral("Reset ECU to default Slave LPG configuration ?"));
    }
    bool FlashWithoutConfiguration() override {
        return m_yes || AskYes(QStringLiteral("The configuration could not be read and would be lost. Flash anyway ?"));
    }
    void ShowError(const QString& text) override { TCliSession::Err() << "error: " << text << Qt::endl; }
    void ShowTimedMessage(const QString& text, int) override { TCliSession::Err() << text << Qt::endl; }

private:
    QString m_path;
    bool m_yes;
};

int ExitFor(TFlashOutcome outcome) {
    switch (outcome) {
    case TFlashOutcome::Succeeded:
        return exitOk;
    case TFlashOutcome::GaveUp:
    case TFlashOutcome::PortLost:
        return exitNoAnswer;
    case TFlashOutcome::Cancelled:
    case TFlashOutcome::EraseFailed:
    case TFlashOutcome::FlashFailed:
    case TFlashOutcome::BackupFailed:
    case TFlashOutcome::RestoreFailed:
        break;
    }
    return exitFailure;
}

QString CheckFlash(const QStringList& args) {
    if (args.size() == 2 && args[1] != QLatin1String("--yes"))
        return QStringLiteral("unknown option ") + args[1];
    return {};
}

int RunFlash(TCliSession* session, const QStringList& args) {
    const QString path = args[0];
    const bool yes = args.size() > 1;
    // The file is checked before anything is said to the ECU.
    const TFirmwareFile file = LoadFirmwareFile(path);
    if (!file.Valid()) {
        TCliSession::Err() << "error: " << file.BaseName << " is not a valid file: " << ProblemText(file) << Qt::endl;
        return exitFailure;
    }
    TCliSession::Err() << "firmware " << file.BaseName << ": " << file.Lines.size() << " lines" << Qt::endl;

    TCliFlasherView view(path, yes);
    TFlashProcedure procedure(session->Link(), session->Model(), view);
    procedure.SetBackupFolder(session->Model().BackupFolder());
    procedure.SetLimits(kCliLimits);
    QObject::connect(&procedure, &TFlashProcedure::StepStarted, [](int, const QString& text) {
        TCliSession::Err() << "step: " << text << Qt::endl;
    });
    QObject::connect(&procedure, &TFlashProcedure::CurrentRevisionChanged, [](const QString& text) {
        if (!text.isEmpty())
            TCliSession::Err() << "current revision: " << text << Qt::endl;
    });
    QObject::connect(&procedure, &TFlashProcedure::SectorErasing, [](int sector, int retry) {
        TCliSession::Err() << "erasing sector " << sector << (retry > 0 ? " (again)" : "") << Qt::endl;
    });
    QObject::connect(&procedure, &TFlashProcedure::LineSending, [](int index, int count, int retries) {
        if (index == 0)
            return;
        if (retries > 0)
            TCliSession::Err() << "line " << index << " of " << count << " refused, sending it again" << Qt::endl;
        else if (index % kLineProgressEvery == 0 || index == count)
            TCliSession::Err() << "line " << index << " of " << count << Qt::endl;
    });
    bool finished = false;
    TFlashOutcome outcome = TFlashOutcome::Cancelled;
    QString text;
    QObject::connect(&procedure, &TFlashProcedure::Finished, [&](TFlashOutcome o, const QString& t) {
        finished = true;
        outcome = o;
        text = t;
    });

    procedure.Start();
    // No deadline of its own: every wait of the procedure has its limit here.
    TCliSession::WaitUntil([&] { return finished; }, 24 * 3600 * 1000);
    // Closing: the bootloader gets RST when its monitor is open, so the ECU restarts into
    // whatever it holds (or announces itself again for the next run), and the link is
    // normal again before the program ends.
    procedure.Close();
    TCliSession::WaitUntil([&] { return !procedure.MonitorOpen() && !session->Link().BootloaderLineHeld(); }, 5000);

    if (!procedure.BackupPath().isEmpty()) {
        TCliSession::Err() << "configuration saved before the flash: " << procedure.BackupPath() << Qt::endl;
        if (!procedure.CountersBackupPath().isEmpty())
            TCliSession::Err() << "counters saved before the flash: " << procedure.CountersBackupPath() << Qt::endl;
    }
    if (outcome == TFlashOutcome::Succeeded) {
        TCliSession::Out() << "flashed " << file.BaseName << Qt::endl;
        return exitOk;
    }
    if (outcome != TFlashOutcome::EraseFailed && outcome != TFlashOutcome::FlashFailed &&
        outcome != TFlashOutcome::RestoreFailed && outcome != TFlashOutcome::BackupFailed &&
        outcome != TFlashOutcome::PortLost)
        TCliSession::Err() << "error: " << text << Qt::endl;
    if (outcome == TFlashOutcome::GaveUp || outcome == TFlashOutcome::PortLost ||
        outcome == TFlashOutcome::EraseFailed || outcome == TFlashOutcome::FlashFailed)
        TCliSession::Err() << "the flash can be run again: an ECU without its program still answers with its bootloader"
                           << Qt::endl;
    return ExitFor(outcome);
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        TCliSession::Err() << "error: cannot write " << path << ": " << out.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// A firmware file's bytes: a regular file within the firmware size limit.
std::optional<QByteArray> ReadWhole(const QString& path) {
    TFirmwareFile f;
    const std::optional<QByteArray> bytes = ReadLimitedFile(path, kFirmwareFileLimit, &f.Problem);
    if (!bytes)
        TCliSession::Err() << "error: " << path << ": " << ProblemText(f) << Qt::endl;
    return bytes;
}

// The plain text is checked under the name of the enciphered file it becomes: an installer
// sees that name and the flasher checks it.
int RunPack(TCliSession*, const QStringList& args) {
    const std::optional<QByteArray> text = ReadWhole(args[0]);
    if (!text)
        return exitFailure;
    const TFirmwareFile checked = CheckFirmwareText(args[1], *text);
    if (!checked.Valid()) {
        TCliSession::Err() << "error: not packed: " << checked.BaseName << ": " << ProblemText(checked) << Qt::endl;
        return exitFailure;
    }
    const QByteArray iv = RandomVector();
    if (iv.size() != 16) {
        TCliSession::Err() << "error: no random vector from the system" << Qt::endl;
        return exitFailure;
    }
    return WriteWhole(args[1], EncipherFlash(*text, iv)) ? exitOk : exitFailure;
}

int RunUnpack(TCliSession*, const QStringList& args) {
    const std::optional<QByteArray> bytes = ReadWhole(args[0]);
    if (!bytes)
        return exitFailure;
    const std::optional<QByteArray> text = DecipherFlash(*bytes);
    if (!text) {
        TFirmwareFile f;
        f.Problem = bytes->size() < 32 ? TFirmwareProblem::InvalidFormat : TFirmwareProblem::NotDecipherable;
        TCliSession::Err() << "error: " << QFileInfo(args[0]).completeBaseName() << " is not a valid file: "
                           << ProblemText(f) << Qt::endl;
        return exitFailure;
    }
    const TFirmwareFile checked = CheckFirmwareText(args[0], *text);
    if (!checked.Valid() && checked.Problem != TFirmwareProblem::NoVersionWord) {
        TCliSession::Err() << "error: not unpacked: " << ProblemText(checked) << Qt::endl;
        return exitFailure;
    }
    return WriteWhole(args[1], *text) ? exitOk : exitFailure;
}

int RunCheck(TCliSession*, const QStringList& args) {
    const TFirmwareFile file = LoadFirmwareFile(args[0]);
    QTextStream& out = TCliSession::Out();
    out << "file: " << file.BaseName << Qt::endl;
    out << "version: " << (file.Version.Word.isEmpty() ? QStringLiteral("-") : file.Version.Word) << Qt::endl;
    out << "hardware: " << file.Version.HardwareGeneration << Qt::endl;
    out << "lines: " << file.Lines.size() << Qt::endl;
    out << "valid: " << (file.Valid() ? QStringLiteral("yes") : QStringLiteral("no (") + ProblemText(file) + ')')
        << Qt::endl;
    return file.Valid() ? exitOk : exitFailure;
}

// The bytes of a counters file written beside a configuration backup before a flash.
std::optional<QByteArray> CountersFileBytes(const QString& path) {
    const std::optional<QByteArray> text = ReadWhole(path);
    if (!text)
        return std::nullopt;
    for (const QByteArray& line : text->split('\n')) {
        const QByteArray l = line.trimmed();
        if (!l.startsWith("bytes "))
            continue;
        const QByteArray bytes = QByteArray::fromHex(l.mid(6).replace(' ', ""));
        if (bytes.size() == 12)
            return bytes;
    }
    TCliSession::Err() << "error: " << path << " holds no counters (a line \"bytes\" with 12 bytes)" << Qt::endl;
    return std::nullopt;
}

QString CheckRestoreCounters(const QStringList& args) {
    return QFileInfo::exists(args[0]) ? QString() : args[0] + QStringLiteral(" does not exist");
}

int RunRestoreCounters(TCliSession* session, const QStringList& args) {
    const std::optional<QByteArray> bytes = CountersFileBytes(args[0]);
    if (!bytes)
        return exitFailure;
    const QByteArray payload = MakePayload(cmdCounters, QByteArray(1, 3) + *bytes);
    const TExchangeResult result = session->Exchange(payload);
    if (!result.Ok())
        return session->ReportFailure(result, payload);
    const QByteArray echoed = result.Reply.FrameDataPart().mid(1);
    if (echoed != *bytes) {
        TCliSession::Err() << "error: the ECU holds other counters than the file's" << Qt::endl;
        return exitFailure;
    }
    TCliSession::Out() << "counters written back from " << args[0] << Qt::endl;
    return exitOk;
}

} // namespace

const QList<TCliCommand>& FlasherCliCommands() {
    static const QList<TCliCommand> commands = {
        {"flash", "FILE.flash|FILE.mhx [--yes]",
         "write new firmware through the bootloader; the configuration and counters are saved first and written back",
         false, 1, 2, RunFlash, CheckFlash, [](const QStringList&) { return true; }, /*PortOnly=*/true},
        {"pack-firmware", "IN.mhx OUT.flash", "encipher a plain S-record file (a fresh random vector every time)",
         false, 2, 2, RunPack},
        {"unpack-firmware", "IN.flash OUT.mhx", "decipher a firmware file into plain S-records", false, 2, 2,
         RunUnpack},
        {"check-firmware", "FILE", "print a firmware file's version word, hardware generation, lines and validity",
         false, 1, 1, RunCheck},
        {"restore-counters", "FILE.counters",
         "write back the counters saved beside a configuration backup before a flash, and check them", true, 1, 1,
         RunRestoreCounters, CheckRestoreCounters},
    };
    return commands;
}

} // namespace ambrel::cli
