// SPDX-License-Identifier: GPL-3.0-or-later
// ambrel-q7: the workbench window.
//   --port NAME   open this device instead of the stored port
//   --demo        talk to the simulated ECU in-process (on every system)
//   FILE.cfg      open this configuration file once the window is up

#include "link/version.h"
#include "ui/widgets/appicon.h"
#include "workbench.h"

#include "session/endsignals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {
// --help and --version are answered without a window system, so that they work on a
// console, over ssh and when the manual pages are made from them at build time.
bool AsksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v")
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> application;
    if (AsksOnlyForText(argc, argv))
        application = std::make_unique<QCoreApplication>(argc, argv);
    else
        application = std::make_unique<QApplication>(argc, argv);
    QCoreApplication& app = *application;
    // From here a signal waits for the event loop instead of killing the program.
    ambrel::TEndSignals endSignals;
    ambrel::app::SetApplicationIdentity(QStringLiteral("Ambrel Q7"));
    // Every window's icon: the desktop theme's when the package installed it, else our own.
    if (auto* gui = qobject_cast<QGuiApplication*>(&app))
        gui->setWindowIcon(QIcon::fromTheme(QStringLiteral("ambrel-q7"), ambrel::ui::ApplicationIcon()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Workbench for the gas-injection ECU"));
    parser.addHelpOption();
    // Our own --version: the application name is the settings' name ("Ambrel Q7"), and the
    // version line names the program as it is typed.
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Displays version information."));
    parser.addOption(versionOption);
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Open this serial device."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption demoOption(QStringLiteral("demo"), QStringLiteral("Run against the simulated ECU."));
    const QCommandLineOption driveOption(QStringLiteral("drive"),
                                         QStringLiteral("With --demo: what the simulated car does while no assistant "
                                                        "asks for more: cycle (idling and blips) or road-drive (7 "
                                                        "speeds at 6 loads, 5 s each, for the road tune)."),
                                         QStringLiteral("SCENARIO"));
    // For the start-up benchmark and tests: "shown", "connected" and "ident TEXT" on
    // stdout as they happen.
    QCommandLineOption reportOption(QStringLiteral("report-startup"),
                                          QStringLiteral("Print when the window is shown and the ECU connected."));
    reportOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(portOption);
    parser.addOption(demoOption);
    parser.addOption(driveOption);
    parser.addOption(reportOption);
    parser.addPositionalArgument(QStringLiteral("FILE.cfg"), QStringLiteral("Open this configuration file."),
                                 QStringLiteral("[FILE.cfg]"));
    parser.process(app);
    if (parser.isSet(versionOption)) {
        std::printf("ambrel-q7 %s\n", ambrel::VersionText());
        return 0;
    }

    ambrel::app::TWorkbenchOptions options;
    options.Port = parser.value(portOption);
    options.Demo = parser.isSet(demoOption);
    options.DemoDriver = options.Demo;
    if (parser.isSet(driveOption)) {
        const QString drive = parser.value(driveOption);
        if (drive == QLatin1String("road-drive")) {
            options.Engine.Scenario = ambrel::sim::TDriveScenario::RoadDrive;
        } else if (drive != QLatin1String("cycle")) {
            std::fprintf(stderr, "ambrel-q7: --drive: \"%s\" is neither cycle nor road-drive\n", qPrintable(drive));
            return 2;
        }
    }
    ambrel::app::TWorkbench workbench(options);
    // Ended from outside (logout, shutdown, kill, Ctrl+C or a closed terminal): the end
    // goes through the program's own shutdown, so that the ECU is taken out of test mode
    // first; the status is 128 + the signal's number, as a shell reports it.
    int endedBy = 0;
    QObject::connect(&endSignals, &ambrel::TEndSignals::Received, &app, [&](int signal) {
        if (endedBy)
            return;
        endedBy = signal;
        std::fprintf(stderr, "ambrel-q7: ended by %s\n", qPrintable(ambrel::SignalName(signal)));
        workbench.EndNow();
        QCoreApplication::exit(128 + signal);
    });
    if (parser.isSet(reportOption)) {
        QObject::connect(&workbench.Link(), &ambrel::TLinkManager::EcuConnected, [] {
            std::printf("connected\n");
            std::fflush(stdout);
        });
        QObject::connect(&workbench.Link(), &ambrel::TLinkManager::IdentificationChanged, [&workbench] {
            std::printf("ident %s\n", qPrintable(workbench.Link().Identification()));
            std::fflush(stdout);
        });
    }
    QString error;
    if (!workbench.Start(&error)) {
        std::fprintf(stderr, "ambrel-q7: cannot start: %s\n", qPrintable(error));
        return 1;
    }
    // The desktop session ends: asked as when the window is closed where the session
    // manager lets us ask, otherwise ended at once the same way.
    // Past --help and --version the application is always the window system's.
    auto* guiApp = static_cast<QGuiApplication*>(&app);
    QObject::connect(guiApp, &QGuiApplication::commitDataRequest, guiApp, [&](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        if (!workbench.EndOfSession(mayAsk))
            manager.cancel();
        else if (!mayAsk)
            QCoreApplication::exit(0);
        if (mayAsk)
            manager.release();
    });
    if (endedBy) // ended while starting
        return 128 + endedBy;
    workbench.ShowMain();
    // A configuration file named on the command line (as the desktop opens a .cfg) opens
    // once the window is up.
    if (const QStringList files = parser.positionalArguments(); !files.isEmpty()) {
        const QString file = files.first();
        QTimer::singleShot(0, &workbench.Main(), [&workbench, file] { workbench.Main().OpenFileAsked(file); });
    }
    if (parser.isSet(reportOption)) {
        QTimer::singleShot(0, [] { // after the first paint of the shown window
            std::printf("shown\n");
            std::fflush(stdout);
        });
    }
    return QApplication::exec();
}
