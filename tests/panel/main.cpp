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

#include <algorithm>
#include <csignal>
#include <optional>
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

// A frame the panel answers late: its type, and the number it carries (-1: any), which is a
// request's last data byte and a written record's first.
struct LateRule
{
    quint8 type = 0;
    int number = -1;
    int ms = 0;

    bool matches(const panel_sim::PcFrame &frame) const
    {
        if (frame.type != type || number < 0)
            return frame.type == type;
        if (frame.data.isEmpty())
            return false;
        const char carried = panel_sim::PanelStore::isRequest(frame.type) ? frame.data.back() : frame.data.front();
        return quint8(carried) == number;
    }
};

// "I5:4600": device request 5 answered 4600 ms after each copy came; "B:4600": every 'B'.
std::optional<LateRule> parseLate(const QString &text)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 1 || text.at(0).unicode() > 0xFF)
        return std::nullopt;
    LateRule rule;
    rule.type = quint8(text.at(0).unicode());
    bool ok = true;
    const QString number = text.mid(1, colon - 1);
    if (!number.isEmpty())
        rule.number = number.toInt(&ok);
    if (!ok || rule.number > 255)
        return std::nullopt;
    rule.ms = text.mid(colon + 1).toInt(&ok);
    if (!ok || rule.ms < 0)
        return std::nullopt;
    return rule;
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
    const QCommandLineOption lateOption(
        QStringLiteral("late"),
        QStringLiteral("Answer frames of a type late, as a busy panel: TYPE[NUMBER]:MS, e.g. I5:4600 for device "
                       "request 5 and J5:4600 for device 5 written, answered 4.6 s after each copy came "
                       "(repeatable)."),
        QStringLiteral("rule"));
    const QCommandLineOption nakOption(QStringLiteral("nak-every"),
                                       QStringLiteral("Refuse every n-th frame that is not answered late."),
                                       QStringLiteral("n"));
    parser.addOptions({portOption, dirOption, paceOption, firmwareOption, noLinkOption, logOption, lateOption, nakOption});
    parser.process(app);

    bool ok = false;
    const int port = parser.value(portOption).toInt(&ok);
    if (!ok || port <= 0) {
        std::fprintf(stderr, "panel-sim: bad port number\n");
        return 2;
    }
    QList<LateRule> lateRules;
    for (const QString &text : parser.values(lateOption)) {
        const std::optional<LateRule> rule = parseLate(text);
        if (!rule) {
            std::fprintf(stderr, "panel-sim: bad --late rule %s\n", qPrintable(text));
            return 2;
        }
        lateRules << *rule;
    }
    const int nakEvery = parser.value(nakOption).toInt();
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
    int frames = 0;
    panel.onFrame = [&](const panel_sim::PcFrame &frame) {
        const auto late = std::find_if(lateRules.cbegin(), lateRules.cend(),
                                       [&](const LateRule &rule) { return rule.matches(frame); });
        const char *note = "";
        if (late != lateRules.cend()) {
            panel.answerLate(late->ms);
            note = " late";
        } else if (nakEvery > 0 && ++frames % nakEvery == 0) {
            panel.script(panel_sim::Reply::Nak);
            note = " refused";
        }
        std::printf("%8.3f frame %02X '%c' data [%s]%s%s\n", line.now() / 1000.0, frame.type,
                    frame.type >= 32 && frame.type < 127 ? frame.type : '?', qPrintable(hexBytes(frame.data)),
                    frame.checksumOK ? "" : " bad checksum", note);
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
