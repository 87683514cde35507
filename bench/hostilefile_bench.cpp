// Opening damaged and hostile site, CFG and event-log files, beside the floors of reading the
// same file's bytes and of splitting it into lines; loading hostile event logs as the event-log
// page does, and importing a legacy INI file with one huge value as the Import command does.
// Each opening must stay under a second and under 100 MB. The counter "peak_MB" is how far one opening (or one read) raised the process's
// resident memory above where it started.

#include "hostilefiles.h"
#include "legacywindow.h"

#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "platform/dialogservice.h"
#include "platform/messageservice.h"
#include "platform/richtext.h"
#include "platform/textfile.h"
#include "ui/eventlogpage.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

enum class tKind { Nested, NestedCfg, Devices, CallerIDs, UnendedLine, UnendedLineCfg, OpenGroupsLog };

QByteArray Contents(tKind pKind, int pSize)
{
    switch (pKind) {
    case tKind::Nested: return hostile_files::NestedSiteFile(pSize);
    case tKind::NestedCfg: return hostile_files::NestedCfgFile(pSize);
    case tKind::Devices: return hostile_files::DeviceSiteFile(pSize);
    case tKind::CallerIDs: return hostile_files::CallerIDSiteFile(pSize);
    case tKind::UnendedLine: return hostile_files::UnendedLineSiteFile(pSize);
    case tKind::UnendedLineCfg: return hostile_files::UnendedLineCfgFile(pSize);
    case tKind::OpenGroupsLog: return hostile_files::OpenGroupsLogFile(pSize);
    }
    return QByteArray();
}

// One line of /proc/self/status, in kB.
long StatusKB(const std::string &pField)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(pField + ':', 0) == 0)
            return std::stol(line.substr(pField.size() + 1));
    }
    return 0;
}

// How far pRun raises the peak resident memory above the memory resident before it, in MB.
double PeakGrowthMB(const std::function<void()> &pRun)
{
    {
        // Resets the peak to what is resident now (Linux 4.0 on).
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
    }
    const long before = StatusKB("VmRSS");
    pRun();
    return double(StatusKB("VmHWM") - before) / 1024.0;
}

QString FileName(tKind pKind)
{
    switch (pKind) {
    case tKind::NestedCfg:
    case tKind::UnendedLineCfg:
        return QStringLiteral("case.cfg");
    case tKind::OpenGroupsLog:
        return QStringLiteral("case.log");
    default:
        return QStringLiteral("case.NLF");
    }
}

struct tWrittenFile
{
    tWrittenFile(tKind pKind, int pSize)
        : path(dir.filePath(FileName(pKind)))
    {
        QFile file(path);
        const QByteArray bytes = Contents(pKind, pSize);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark file");
        bytesWritten = double(bytes.size());
    }

    QTemporaryDir dir;
    QString path;
    double bytesWritten = 0;
};

void Describe(benchmark::State &state, const tWrittenFile &pFile, double pPeakMB)
{
    state.counters["file_MB"] = pFile.bytesWritten / (1024.0 * 1024.0);
    state.counters["peak_MB"] = pPeakMB;
}

// The floor of any reading: the file's bytes, a quarter of a megabyte at a time.
qint64 ReadBytes(const QString &pPath)
{
    QFile file(pPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        qFatal("cannot read the benchmark file");
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 n = file.read(buffer.data(), buffer.size()); n > 0; n = file.read(buffer.data(), buffer.size()))
        total += n;
    return total;
}

// Opens the written file once for the peak, then as often as the timing asks.
void Measure(benchmark::State &state, tKind pKind, const std::function<void(const QString &)> &pOpen)
{
    const tWrittenFile file(pKind, int(state.range(0)));
    const double peak = PeakGrowthMB([&] { pOpen(file.path); });
    for (auto _ : state)
        pOpen(file.path);
    Describe(state, file, peak);
}

void BM_ReadBytes(benchmark::State &state, tKind pKind)
{
    Measure(state, pKind, [](const QString &pPath) { benchmark::DoNotOptimize(ReadBytes(pPath)); });
}

void BM_ReadLines(benchmark::State &state, tKind pKind)
{
    Measure(state, pKind, [](const QString &pPath) { benchmark::DoNotOptimize(platform::readTextFile(pPath).lines.size()); });
}

// The program keeps one site tree and opens file after file into it.
void BM_OpenSiteFile(benchmark::State &state, tKind pKind)
{
    tPropertyPtr<TLumetraSiteFileNew> site =
        NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
    Measure(state, pKind, [&](const QString &pPath) { site->Load(pPath); });
    state.counters["problems"] = double(site->ErrorList()->Count());
}

// The CFG file is read once, into a new tree, at start.
void BM_OpenCfgFile(benchmark::State &state, tKind pKind)
{
    Measure(state, pKind, [](const QString &pPath) { NewRootProperty<TCfgFile>()->Load(pPath); });
}

// The event-log view reads the file as RTF.
void BM_OpenLogFile(benchmark::State &state, tKind pKind)
{
    Measure(state, pKind,
            [](const QString &pPath) { benchmark::DoNotOptimize(platform::readRichTextFile(pPath).lines.size()); });
}

constexpr int FiftyMB = 50 * 1024 * 1024;
constexpr int TwoHundredMB = 200 * 1024 * 1024;

BENCHMARK_CAPTURE(BM_ReadLines, nested, tKind::Nested)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, nested, tKind::Nested)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, nested_cfg, tKind::NestedCfg)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCfgFile, nested_cfg, tKind::NestedCfg)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBytes, unended_line, tKind::UnendedLine)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, unended_line, tKind::UnendedLine)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, unended_line, tKind::UnendedLine)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenCfgFile, unended_line_cfg, tKind::UnendedLineCfg)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadBytes, open_groups_log, tKind::OpenGroupsLog)->Arg(TwoHundredMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenLogFile, open_groups_log, tKind::OpenGroupsLog)->Arg(TwoHundredMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, devices, tKind::Devices)->Arg(300)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, devices, tKind::Devices)->Arg(300)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, caller_ids, tKind::CallerIDs)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, caller_ids, tKind::CallerIDs)->Arg(40000)->Unit(benchmark::kMillisecond);

// "Load Log from Disk" on the event-log page, the view holding the lines it gets: a log whose one
// line is pSize characters long, as plain text or as RTF without a paragraph mark.
class tLogLoad : public tEventLogView, public platform::DialogService, public platform::MessageService
{
public:
    tLogLoad(bool pRichText, int pSize)
        : fData(nullptr, fDir.filePath(QStringLiteral("none.cfg")))
        , fPath(fDir.filePath(QStringLiteral("hostile.log")))
    {
        const QByteArray line(pSize, 'x');
        const QByteArray contents = pRichText ? "{\\rtf1\\ansi " + line + "}" : line + "\r\n";
        QFile file(fPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write the benchmark file");
        bytesWritten = double(contents.size());
        fOldDialogs = platform::installDialogService(this);
        fOldMessages = platform::installMessageService(this);
    }
    ~tLogLoad() override
    {
        platform::installDialogService(fOldDialogs);
        platform::installMessageService(fOldMessages);
    }

    void Load()
    {
        fLines.clear();
        if (!fPage.LoadLogButtonClick())
            qFatal("the benchmark log did not load");
    }

    double bytesWritten = 0;
    qsizetype longestLine() const
    {
        qsizetype longest = 0;
        for (const QString &line : fLines)
            longest = std::max(longest, line.size());
        return longest;
    }
    int warnings = 0;

    // The page's view and the services it asks.
    QStringList LogLines() const override { return fLines; }
    void SetLogLines(const QStringList &pLines) override { fLines = pLines; }
    void AppendLogLine(const QString &pLine) override { fLines << pLine; }
    bool AskConvert(bool &) override { return false; }
    void RefreshConvertedPages() override {}
    platform::FileDialogResult execute(const platform::FileDialogRequest &) override { return {true, fPath, 1}; }
    platform::MessageButton show(const platform::MessageRequest &pRequest) override
    {
        warnings += pRequest.kind == platform::MessageKind::Warning;
        return platform::MessageButton::Ok;
    }
    void beep(unsigned) override {}

private:
    QTemporaryDir fDir;
    TData fData;
    QString fPath;
    QStringList fLines;
    TEventLogPage fPage{fData, *this};
    platform::DialogService *fOldDialogs = nullptr;
    platform::MessageService *fOldMessages = nullptr;
};

void BM_LoadLog(benchmark::State &state, bool pRichText)
{
    tLogLoad load(pRichText, int(state.range(0)));
    const double peak = PeakGrowthMB([&] { load.Load(); });
    for (auto _ : state)
        load.Load();
    state.counters["file_MB"] = load.bytesWritten / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peak;
    state.counters["longest_line"] = double(load.longestLine());
    state.counters["warnings"] = double(load.warnings);
}

BENCHMARK_CAPTURE(BM_LoadLog, one_line, false)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLog, rtf_without_par, true)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);

// --- a legacy INI site file with one huge value ------------------------------------------------

// Answers every box unseen, keeping the length of the last text it was given.
class tQuietMessages : public platform::MessageService
{
public:
    platform::MessageButton show(const platform::MessageRequest &request) override
    {
        lastLength = request.text.size();
        return platform::MessageButton::Ok;
    }
    void beep(unsigned) override {}

    qsizetype lastLength = 0;
};

// Importing the older tool's site file whose key pKey holds a value of state.range(0)
// characters, as the Import command does once the file is chosen: a refused value ("Day Mode
// Time") is named in the warning, a text ("Client Name") is cut to its edit's length.
void BM_ImportLegacyFile(benchmark::State &state, const char *pKey)
{
    // The data module's registry store writes on exit: not into the user's settings.
    static QTemporaryDir settings;
    qputenv("HOME", settings.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("case.LCF"));
    const QByteArray bytes = QByteArray("[Lumetra Header]\r\nFileType=Vantor Kit\r\n[Site Config]\r\n") + pKey + '='
                             + QByteArray(state.range(0), '7') + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the benchmark file");
    file.close();

    TData data(nullptr, dir.filePath(QStringLiteral("none.cfg")));
    tLegacyBenchWindow window(data);
    TVantorKitFile legacy(data, window);
    tQuietMessages messages;
    platform::MessageService *previous = platform::installMessageService(&messages);
    const auto import = [&] {
        legacy.SetIniFilename(path);
        if (!legacy.Inifile().load(path) || !legacy.IsVantorKitFile())
            qFatal("the benchmark file did not read");
        legacy.ImportVantorKitFile();
        legacy.Inifile().setLines({});
    };
    const double peak = PeakGrowthMB(import);
    for (auto _ : state)
        import();
    platform::installMessageService(previous);
    state.counters["file_MB"] = double(bytes.size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peak;
    state.counters["message_chars"] = double(messages.lastLength);
}

constexpr int TenMB = 10 * 1024 * 1024;

BENCHMARK_CAPTURE(BM_ImportLegacyFile, day_mode_time, "Day Mode Time")->Arg(TenMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportLegacyFile, client_name, "Client Name")->Arg(TenMB)->Unit(benchmark::kMillisecond);

} // namespace
