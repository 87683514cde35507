// Start-up to the first shown main window: starts mainwindow_start (the program's start up to
// its main window's first paint) and barewindow_start (a bare Qt main window) the same way, in
// turns, and times each from the moment it is started to the line it prints once its window is
// painted. Prints the medians, their ratio (target at most 2x), the main window's resident
// memory once shown (target under 60 MB), and the steps each start marked on its way (the
// application object, the services and status dialog, the window built), to show where the
// time goes.
//
//   startup_bench [runs]       offscreen unless QT_QPA_PLATFORM or DISPLAY says otherwise;
//   xvfb-run -a startup_bench  on an X server.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct tStart
{
    double processMs = 0; // from starting the process to its report
    double inMainMs = 0;  // from the child's main() to its first paint
    long residentKb = 0;
    // The steps the child marked, in order: name and ms since its main().
    std::vector<std::pair<QByteArray, double>> steps;
};

struct tProgram
{
    const char *name;
    std::vector<tStart> starts;
};

bool StartOnce(const QString &pPath, const QProcessEnvironment &pEnvironment, tStart &pStart)
{
    QProcess process;
    process.setProcessEnvironment(pEnvironment);
    process.setProgram(pPath);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start();
    QByteArray output;
    while (!output.contains('\n') && clock.elapsed() < 30000) {
        if (process.waitForReadyRead(100))
            output += process.readAllStandardOutput();
        else if (process.state() == QProcess::NotRunning)
            break;
    }
    pStart.processMs = double(clock.nsecsElapsed()) / 1e6;
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    const QList<QByteArray> words = output.trimmed().split(' ');
    if (words.size() < 3 || words[0] != "shown") {
        std::fprintf(stderr, "%s did not report its window: %s\n", qPrintable(pPath), output.constData());
        return false;
    }
    pStart.inMainMs = words[1].toDouble();
    pStart.residentKb = words[2].toLong();
    for (const QByteArray &word : words.mid(3)) {
        const qsizetype equals = word.indexOf('=');
        pStart.steps.emplace_back(word.left(equals), word.mid(equals + 1).toDouble());
    }
    return true;
}

template <typename F>
double Median(const std::vector<tStart> &pStarts, F pField)
{
    std::vector<double> values;
    for (const tStart &start : pStarts)
        values.push_back(double(pField(start)));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

template <typename F>
double Least(const std::vector<tStart> &pStarts, F pField)
{
    double least = 1e300;
    for (const tStart &start : pStarts)
        least = std::min(least, double(pField(start)));
    return least;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QDir here(QCoreApplication::applicationDirPath());

    // Settings and ports in folders of their own, so the window reads no user's settings and
    // its port opens nothing real; the same folders for every start, as a user's would be.
    QTemporaryDir scratch;
    QDir(scratch.path()).mkpath(QStringLiteral("home"));
    QDir(scratch.path()).mkpath(QStringLiteral("config"));
    QDir(scratch.path()).mkpath(QStringLiteral("ports"));
    QDir(scratch.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scratch.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("LUMETRA_PORTS"), scratch.filePath(QStringLiteral("ports")));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scratch.filePath(QStringLiteral("runtime")));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    tProgram programs[] = {{"barewindow_start", {}}, {"mainwindow_start", {}}};
    // One start each that is not counted: the first start fills the file caches.
    for (int run = -1; run < runs; ++run) {
        for (tProgram &program : programs) {
            tStart start;
            if (!StartOnce(here.filePath(QString::fromLatin1(program.name)), environment, start))
                return 1;
            if (run >= 0)
                program.starts.push_back(start);
        }
    }

    const auto process = [](const tStart &s) { return s.processMs; };
    const auto inMain = [](const tStart &s) { return s.inMainMs; };
    const auto resident = [](const tStart &s) { return s.residentKb; };
    std::printf("start-up to the first painted main window, %d starts each, platform %s\n", runs,
                qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"))));
    std::printf("  %-18s %14s %10s %14s %10s %12s\n", "program", "process (med)", "(min)", "in main (med)", "(min)",
                "resident MB");
    for (const tProgram &program : programs)
        std::printf("  %-18s %11.1f ms %7.1f ms %11.1f ms %7.1f ms %12.1f\n", program.name,
                    Median(program.starts, process), Least(program.starts, process), Median(program.starts, inMain),
                    Least(program.starts, inMain), Median(program.starts, resident) / 1024);
    // Where a start's time goes: each step's median time since main(), the first paint last.
    for (const tProgram &program : programs) {
        std::printf("  %-18s", program.name);
        for (std::size_t i = 0; i < program.starts.front().steps.size(); ++i)
            std::printf(" %s %.1f ms,", program.starts.front().steps[i].first.constData(),
                        Median(program.starts, [i](const tStart &s) { return s.steps.at(i).second; }));
        std::printf(" painted %.1f ms (medians since main())\n", Median(program.starts, inMain));
    }
    const double ratio = Median(programs[1].starts, process) / Median(programs[0].starts, process);
    std::printf("  ratio, process start to first paint: %.2f (target <= 2)\n", ratio);
    std::printf("  ratio, main() to first paint:        %.2f\n",
                Median(programs[1].starts, inMain) / Median(programs[0].starts, inMain));
    std::printf("  main window resident after start:    %.1f MB (target < 60)\n",
                Median(programs[1].starts, resident) / 1024);
    return 0;
}
