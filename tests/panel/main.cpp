// panel-sim: makes a pty line linked as COMn and plays the panel's end of it, so the program
// can be tried by hand. Start it, then start the program with LUMETRA_PORTS set as printed.

#include "panel/panelline.h"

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
    parser.addOptions({portOption, dirOption, paceOption});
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
    line.onReceived = [](const QByteArray &bytes) {
        std::printf("rx %s\n", qPrintable(hexBytes(bytes)));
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
    return app.exec();
}
