// panel-sim: makes a pty line linked as COMn and plays the panel's end of it, so the program
// can be tried by hand. Start it, then start the program with LUMETRA_PORTS set as printed
// (the program's port number must match --port; the program's own default is 29). The panel
// starts from factory defaults and keeps what the program saves for as long as it runs, so a
// save followed by a load gives the configuration back; on exit it lists the records that
// differ from the factory's.

#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "panel/panelstore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto ignored = ::write(signalPipe[1], &c, 1);
}

QString hexBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("panel-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plays the panel's end of a serial line."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port number n of the link COMn (29)."),
                                        QStringLiteral("n"), QStringLiteral("29"));
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Folder for the link (default: a new temporary folder)."),
                                       QStringLiteral("folder"));
    const QCommandLineOption paceOption(QStringLiteral("pace"), QStringLiteral("Send at 960 bytes/s."));
    const QCommandLineOption firmwareOption(QStringLiteral("firmware"),
                                            QStringLiteral("Firmware version text (10A00)."),
                                            QStringLiteral("text"), QStringLiteral("10A00"));
    const QCommandLineOption noLinkOption(QStringLiteral("no-link"),
                                          QStringLiteral("The program link is not fitted."));
    const QCommandLineOption logOption(QStringLiteral("log-line"),
                                       QStringLiteral("A line of the event log sent after 'V' (repeatable)."),
                                       QStringLiteral("text"));
    parser.addOptions({portOption, dirOption, paceOption, firmwareOption, noLinkOption, logOption});
    parser.process(app);

    bool ok = false;
    const int port = parser.value(portOption).toInt(&ok);
    if (!ok || port <= 0) {
        std::fprintf(stderr, "panel-sim: bad port number\n");
        return 2;
    }
    QTemporaryDir temporary;
    const QString folder = parser.isSet(dirOption) ? parser.value(dirOption) : temporary.path();
    QDir().mkpath(folder);

    panel_sim::PanelLine line(folder, port);
    if (!line.isUp()) {
        std::fprintf(stderr, "panel-sim: %s\n", qPrintable(line.error()));
        return 1;
    }
    line.setPaced(parser.isSet(paceOption));
    panel_sim::PanelSimulator panel(line);
    panel.setFirmwareVersion(parser.value(firmwareOption).toLatin1());
    panel.setLinkFitted(!parser.isSet(noLinkOption));
    QList<QByteArray> log;
    for (const QString &text : parser.values(logOption))
        log.append(text.toLatin1());
    if (log.isEmpty())
        log = {"Panel simulator event log", "No events"};
    panel.setLogLines(log);
    panel.onFrame = [](const panel_sim::PcFrame &frame) {
        std::printf("frame %02X '%c' data [%s]%s\n", frame.type, frame.type >= 32 && frame.type < 127 ? frame.type : '?',
                    qPrintable(hexBytes(frame.data)), frame.checksumOK ? "" : " bad checksum");
        std::fflush(stdout);
    };

    std::printf("COM%d -> %s\nexport LUMETRA_PORTS=%s\n", port, qPrintable(line.slavePath()),
                qPrintable(QDir(folder).absolutePath()));
    std::fflush(stdout);

    if (::pipe(signalPipe) != 0)
        return 1;
    QSocketNotifier quitNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const int result = app.exec();

    panel_sim::PanelStore factory;
    factory.setFirmwareVersion(panel.store().firmwareVersion());
    const QStringList changed = panel.store().differences(factory);
    std::printf("changed from the factory's: %s\n", changed.isEmpty() ? "nothing" : qPrintable(changed.join(", ")));
    return result;
}
