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
#include <utility>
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

// Frames of a type, and of a number (-1: any), which is a request's last data byte and a written
// record's first.
struct FrameRule
{
    quint8 type = 0;
    int number = -1;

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

// "I5": device request 5; "B": every 'B'.
std::optional<FrameRule> parseFrames(const QString &text)
{
    if (text.isEmpty() || text.at(0).unicode() > 0xFF)
        return std::nullopt;
    FrameRule rule;
    rule.type = quint8(text.at(0).unicode());
    bool ok = true;
    if (text.size() > 1) {
        rule.number = text.mid(1).toInt(&ok);
        if (!ok || rule.number < 0 || rule.number > 255)
            return std::nullopt;
    }
    return rule;
}

// What the panel does with a frame a rule matches. Drop: the frame and the link's three resends
// of it go unanswered, and the handshake the link then falls back with is refused. Silent: the
// same, but the fall-back is answered. Stall: the same, but the fall-back gets the frame's late
// answer, and from then on nothing is answered. Again: the frame is answered, and once more
// ahead of the next frame's answer. Firmware: from that frame on the panel is of another firmware
// version, as one updated or swapped while the line was down; the frame is answered by it.
struct Action
{
    enum Kind { Late, Twice, Again, Nak, Drop, Silent, Stall, Firmware } kind = Late;
    int ms = 0;
    QByteArray firmware;
};

// "FRAMES:ACTION", the action a number of ms (late), "twice", "again", "nak", "drop", "silent",
// "stall" or "firmware=TEXT".
std::optional<std::pair<FrameRule, Action>> parseRule(const QString &text)
{
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    const std::optional<FrameRule> frames = colon < 1 ? std::nullopt : parseFrames(text.left(colon));
    if (!frames)
        return std::nullopt;
    const QString what = text.mid(colon + 1);
    Action action;
    const std::pair<const char *, Action::Kind> named[] = {
        {"twice", Action::Twice}, {"again", Action::Again}, {"nak", Action::Nak},
        {"drop", Action::Drop},   {"silent", Action::Silent}, {"stall", Action::Stall},
    };
    const auto name = std::find_if(std::cbegin(named), std::cend(named),
                                   [&](const auto &each) { return what == QLatin1String(each.first); });
    const QString firmware = QStringLiteral("firmware=");
    if (name != std::cend(named)) {
        action.kind = name->second;
    } else if (what.startsWith(firmware)) {
        action.kind = Action::Firmware;
        action.firmware = what.mid(firmware.size()).toLatin1();
    } else {
        bool ok = false;
        action.ms = what.toInt(&ok);
        if (!ok || action.ms < 0)
            return std::nullopt;
    }
    return std::make_pair(*frames, action);
}

void apply(panel_sim::PanelSimulator &panel, const Action &action)
{
    switch (action.kind) {
    case Action::Late:
        panel.answerLate(action.ms);
        break;
    case Action::Twice:
        panel.script(panel_sim::Reply::Twice);
        break;
    case Action::Again:
        panel.script(panel_sim::Reply::TwiceApart);
        break;
    case Action::Nak:
        panel.script(panel_sim::Reply::Nak);
        break;
    case Action::Drop:
        panel.dropOut(panel_sim::Reply::Nak);
        break;
    case Action::Silent:
    case Action::Stall:
        panel.dropOut(panel_sim::Reply::Normal);
        break;
    case Action::Firmware:
        panel.setFirmwareVersion(action.firmware);
        break;
    }
}

// The frames after the one an action matched that the action still answers: the link's three
// resends and its fall-back handshake.
int framesCovered(const Action &action)
{
    return action.kind == Action::Drop || action.kind == Action::Silent || action.kind == Action::Stall ? 4 : 0;
}

const char *noteOf(const Action &action)
{
    switch (action.kind) {
    case Action::Late: return " late";
    case Action::Twice: return " answered twice";
    case Action::Again: return " answered, and again later";
    case Action::Nak: return " refused";
    case Action::Drop:
    case Action::Silent:
    case Action::Stall: return " dropped out";
    case Action::Firmware: return " answered by the new firmware";
    }
    return "";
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
    const QCommandLineOption twiceOption(QStringLiteral("twice"),
                                         QStringLiteral("Answer frames of a type twice, having been asked once: "
                                                        "TYPE[NUMBER], e.g. I5 (repeatable)."),
                                         QStringLiteral("frames"));
    const QCommandLineOption dropOption(
        QStringLiteral("drop"),
        QStringLiteral("Never answer frames of a type: each time one comes, it and the link's three resends go "
                       "unanswered and the handshake the link falls back with is refused: TYPE[NUMBER], e.g. J2 "
                       "(repeatable)."),
        QStringLiteral("frames"));
    const QCommandLineOption thenOption(
        QStringLiteral("then"),
        QStringLiteral("One step of a sequence: the first frame that matches after the step before is answered "
                       "as said, TYPE[NUMBER]:ACTION with ACTION a delay in ms, twice (at once), again (once more "
                       "ahead of the next frame's answer), nak, drop (that frame and the link's three resends go "
                       "unanswered, and the handshake it falls back with is refused), silent (the same, but the "
                       "fall-back is answered), stall (the same, but the fall-back gets the frame's late answer, "
                       "and from then on the panel answers nothing) or firmware=TEXT (from that frame on the panel "
                       "has that firmware version, and answers the frame so); e.g. --then J2:drop --then '\\:4500' "
                       "--then A:drop, or --then J40:drop --then '\\:firmware=10A00' (repeatable, in order)."),
        QStringLiteral("step"));
    parser.addOptions({portOption, dirOption, paceOption, firmwareOption, noLinkOption, logOption, lateOption, nakOption,
                       twiceOption, dropOption, thenOption});
    parser.process(app);

    bool ok = false;
    const int port = parser.value(portOption).toInt(&ok);
    if (!ok || port <= 0) {
        std::fprintf(stderr, "panel-sim: bad port number\n");
        return 2;
    }
    // Rules that hold for every frame they match, then the steps taken once each, in order.
    QList<std::pair<FrameRule, Action>> rules;
    QList<std::pair<FrameRule, Action>> steps;
    for (const QString &text : parser.values(lateOption)) {
        const auto rule = parseRule(text);
        if (!rule || rule->second.kind != Action::Late) {
            std::fprintf(stderr, "panel-sim: bad --late rule %s\n", qPrintable(text));
            return 2;
        }
        rules << *rule;
    }
    // The options that name frames alone, and what is done with them.
    const std::pair<const QCommandLineOption *, Action::Kind> frameOptions[] = {{&twiceOption, Action::Twice},
                                                                                 {&dropOption, Action::Drop}};
    for (const auto &[option, kind] : frameOptions) {
        for (const QString &text : parser.values(*option)) {
            const std::optional<FrameRule> frames = parseFrames(text);
            if (!frames) {
                std::fprintf(stderr, "panel-sim: bad --%s frames %s\n", qPrintable(option->names().constFirst()),
                             qPrintable(text));
                return 2;
            }
            rules << std::make_pair(*frames, Action{kind, 0, {}});
        }
    }
    for (const QString &text : parser.values(thenOption)) {
        const auto step = parseRule(text);
        if (!step) {
            std::fprintf(stderr, "panel-sim: bad --then step %s\n", qPrintable(text));
            return 2;
        }
        steps << *step;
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
    // The frames after a drop-out's own that it still answers; none is taken for a step.
    int covered = 0;
    // The drop-out under way, and the frame whose late answer a stall gives its fall-back.
    Action dropOut;
    panel_sim::PcFrame stalled;
    panel.onFrame = [&](const panel_sim::PcFrame &frame) {
        const auto rule = std::find_if(rules.cbegin(), rules.cend(),
                                       [&](const auto &each) { return each.first.matches(frame); });
        const char *note = "";
        if (covered > 0) {
            note = " dropped out";
            if (--covered == 0) {
                // The fall-back handshake.
                note = dropOut.kind == Action::Drop ? " refused" : " answered";
                if (dropOut.kind == Action::Stall) {
                    panel.answerNow(stalled);
                    panel.setMuted(true);
                    note = " answered late, and the panel stalls";
                }
            }
        } else if (panel.muted()) {
            note = " stalled";
        } else if (!steps.isEmpty() && steps.first().first.matches(frame)) {
            const Action action = steps.takeFirst().second;
            apply(panel, action);
            note = noteOf(action);
            dropOut = action;
            stalled = frame;
            covered = framesCovered(action);
        } else if (rule != rules.cend()) {
            apply(panel, rule->second);
            note = noteOf(rule->second);
            dropOut = rule->second;
            covered = framesCovered(rule->second);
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
