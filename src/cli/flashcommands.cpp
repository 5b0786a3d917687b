// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware subcommands: flashing new firmware through the ECU's bootloader with the
// same procedure as the flasher window, and the tools of the people who prepare firmware
// files (pack, unpack, check). Where the window would wait for the user without end (a
// monitor that never opens, an ECU that never answers) the command gives up after a few
// tries with exit status 3. The flash question is asked before a byte is sent; `--yes`
// answers it and nothing else: flashing without a backup of the configuration and
// flashing firmware made for other hardware each take their own option.

#include "clicommands.h"
#include "clisession.h"

#include "config/datamap.h"
#include "link/commands.h"
#include "link/framecodec.h"
#include "flasher/firmwarefile.h"
#include "flasher/flashbackups.h"
#include "flasher/flashprocedure.h"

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

const QString kYes = QStringLiteral("--yes");
const QString kWithoutBackup = QStringLiteral("--without-backup");
const QString kForceOtherHardware = QStringLiteral("--force-other-hardware");

// The command line's answers. The file was chosen and the flash confirmed before the run;
// the risky cases are answered by their options, and the choice of configuration after a
// flash through the bootloader is asked on the terminal (no answer: nothing is written).
class TCliFlasherView final : public TFlasherView {
public:
    TCliFlasherView(bool withoutBackup, bool otherHardware)
        : m_withoutBackup(withoutBackup), m_otherHardware(otherHardware) {}
    QString ChooseFirmwareFile(const QList<TFileFilter>&) override { return {}; }
    bool ConfirmFlash(const TFirmwareFile&) override { return true; }
    bool FlashOtherHardware(const TFirmwareFile&, const THardwareMismatch&) override {
        if (!m_otherHardware)
            m_hint = QStringLiteral("run again with %1 to flash firmware made for other hardware").arg(kForceOtherHardware);
        return m_otherHardware;
    }
    bool FlashWithoutBackup() override {
        if (!m_withoutBackup)
            m_hint = QStringLiteral("run again with %1 to flash without a backup (the configuration and counters "
                                    "may be lost)")
                         .arg(kWithoutBackup);
        return m_withoutBackup;
    }
    bool KeepEcuConfiguration() override {
        return AskYes(QStringLiteral("The ECU still holds a whole configuration. Keep it ?"));
    }
    bool RestoreBackup(const QString& path) override {
        return AskYes(QStringLiteral("Write back the newest backup of this ECU, %1 ?").arg(path));
    }
    bool AskResetToDefaults() override { return AskYes(QStringLiteral("Reset ECU to default Slave LPG configuration ?")); }
    void ShowError(const QString& text) override { TCliSession::Err() << "error: " << text << Qt::endl; }
    void ShowWarning(const QString& text) override { TCliSession::Err() << "warning: " << text << Qt::endl; }
    void ShowTimedMessage(const QString& text, int) override { TCliSession::Err() << text << Qt::endl; }

    // What would have let the run go on, after the error that ended it.
    QString Hint() const { return m_hint; }

private:
    bool m_withoutBackup;
    bool m_otherHardware;
    QString m_hint;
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
    case TFlashOutcome::Incomplete:
        break;
    }
    return exitFailure;
}

QString CheckFlash(const QStringList& args) {
    for (const QString& a : args.mid(1))
        if (a != kYes && a != kWithoutBackup && a != kForceOtherHardware)
            return QStringLiteral("unknown option ") + a;
    return {};
}

int RunFlash(TCliSession* session, const QStringList& args) {
    const QString path = args[0];
    const QStringList options = args.mid(1);
    // The file is checked, and the flash confirmed, before a byte is sent to the ECU:
    // declining costs nothing, not even a restart.
    const TFirmwareFile file = LoadFirmwareFile(path);
    if (!file.Valid()) {
        TCliSession::Err() << "error: " << file.BaseName << " is not a valid file: " << ProblemText(file) << Qt::endl;
        return exitFailure;
    }
    TCliSession::Err() << "firmware " << file.BaseName << ": " << file.Lines.size() << " lines" << Qt::endl;
    if (!options.contains(kYes) && !AskYes(QStringLiteral("Flash new firmware %1 ?").arg(file.BaseName))) {
        TCliSession::Err() << "not flashed: nothing has been sent to the ECU" << Qt::endl;
        return exitFailure;
    }

    TCliFlasherView view(options.contains(kWithoutBackup), options.contains(kForceOtherHardware));
    TFlashProcedure procedure(session->Link(), session->Model(), view);
    procedure.PresetFirmware(file);
    procedure.SetBackupFolder(session->Model().BackupFolder());
    procedure.SetLimits(kCliLimits);
    QObject::connect(&procedure, &TFlashProcedure::StepStarted, [](int, const QString& text) {
        TCliSession::Err() << "step: " << text << Qt::endl;
    });
    QObject::connect(&procedure, &TFlashProcedure::CurrentRevisionChanged, [](const QString& text) {
        if (!text.isEmpty())
            TCliSession::Err() << "current revision: " << text << Qt::endl;
    });
    QObject::connect(&procedure, &TFlashProcedure::SectorErasing, [](int sector, int waits) {
        TCliSession::Err() << "erasing sector " << sector << (waits > 0 ? " (still erasing, waiting)" : "") << Qt::endl;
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
    if (outcome == TFlashOutcome::Succeeded || outcome == TFlashOutcome::Incomplete) {
        // The new firmware runs; what did not come back was said above.
        TCliSession::Out() << "flashed " << file.BaseName << Qt::endl;
        return ExitFor(outcome);
    }
    // Those with a box of their own have said their text already.
    if (outcome != TFlashOutcome::EraseFailed && outcome != TFlashOutcome::FlashFailed &&
        outcome != TFlashOutcome::RestoreFailed && outcome != TFlashOutcome::BackupFailed &&
        outcome != TFlashOutcome::PortLost)
        TCliSession::Err() << "error: " << text << Qt::endl;
    if (!view.Hint().isEmpty())
        TCliSession::Err() << view.Hint() << Qt::endl;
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
    QString problem;
    const std::optional<QByteArray> bytes = ReadCountersFile(path, &problem);
    if (!bytes)
        TCliSession::Err() << "error: " << path << ": " << problem << Qt::endl;
    return bytes;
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
        {.Name = "flash",
         .Arguments = "FILE.flash|FILE.mhx [--yes] [--without-backup] [--force-other-hardware]",
         .Help = "write new firmware through the bootloader; the configuration and counters are saved first "
                 "and written back",
         .MinArgs = 1,
         .MaxArgs = 4,
         .Run = RunFlash,
         .Check = CheckFlash,
         .NeedsEcuFor = [](const QStringList&) { return true; },
         .PortOnly = true},
        {.Name = "pack-firmware",
         .Arguments = "IN.mhx OUT.flash",
         .Help = "encipher a plain S-record file (a fresh random vector every time)",
         .MinArgs = 2,
         .MaxArgs = 2,
         .Run = RunPack},
        {.Name = "unpack-firmware",
         .Arguments = "IN.flash OUT.mhx",
         .Help = "decipher a firmware file into plain S-records",
         .MinArgs = 2,
         .MaxArgs = 2,
         .Run = RunUnpack},
        {.Name = "check-firmware",
         .Arguments = "FILE",
         .Help = "print a firmware file's version word, hardware generation, lines and validity",
         .MinArgs = 1,
         .MaxArgs = 1,
         .Run = RunCheck},
        {.Name = "restore-counters",
         .Arguments = "FILE.counters",
         .Help = "write back the counters saved beside a configuration backup before a flash, and check them",
         .NeedsEcu = true,
         .MinArgs = 1,
         .MaxArgs = 1,
         .Run = RunRestoreCounters,
         .Check = CheckRestoreCounters},
    };
    return commands;
}

} // namespace ambrel::cli
