// Opening damaged and hostile site and CFG files, beside the floor of reading the same file and
// splitting it into lines. Each opening must stay under a second and under 100 MB. The counter
// "peak_MB" is how far one opening (or one read) raised the process's resident memory above
// where it started.

#include "hostilefiles.h"

#include "model/cfgfile.h"
#include "model/sitefile.h"
#include "platform/textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

enum class tKind { Nested, NestedCfg, Devices, CallerIDs, UnendedLine };

QByteArray Contents(tKind pKind, int pSize)
{
    switch (pKind) {
    case tKind::Nested: return hostile_files::NestedSiteFile(pSize);
    case tKind::NestedCfg: return hostile_files::NestedCfgFile(pSize);
    case tKind::Devices: return hostile_files::DeviceSiteFile(pSize);
    case tKind::CallerIDs: return hostile_files::CallerIDSiteFile(pSize);
    case tKind::UnendedLine: return hostile_files::UnendedLineSiteFile(pSize);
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

struct tWrittenFile
{
    tWrittenFile(tKind pKind, int pSize)
        : path(dir.filePath(pKind == tKind::NestedCfg ? QStringLiteral("case.cfg") : QStringLiteral("case.NLF")))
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

void BM_ReadLines(benchmark::State &state, tKind pKind)
{
    const tWrittenFile file(pKind, int(state.range(0)));
    const double peak = PeakGrowthMB([&] { benchmark::DoNotOptimize(platform::readTextFile(file.path).lines.size()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readTextFile(file.path).lines.size());
    Describe(state, file, peak);
}

// The program keeps one site tree and opens file after file into it.
void BM_OpenSiteFile(benchmark::State &state, tKind pKind)
{
    const tWrittenFile file(pKind, int(state.range(0)));
    tPropertyPtr<TLumetraSiteFileNew> site =
        NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
    const double peak = PeakGrowthMB([&] { site->Load(file.path); });
    for (auto _ : state)
        site->Load(file.path);
    state.counters["problems"] = double(site->ErrorList()->Count());
    Describe(state, file, peak);
}

// The CFG file is read once, into a new tree, at start.
void BM_OpenCfgFile(benchmark::State &state)
{
    const tWrittenFile file(tKind::NestedCfg, int(state.range(0)));
    const double peak = PeakGrowthMB([&] { NewRootProperty<TCfgFile>()->Load(file.path); });
    for (auto _ : state)
        NewRootProperty<TCfgFile>()->Load(file.path);
    Describe(state, file, peak);
}

constexpr int FiftyMB = 50 * 1024 * 1024;

BENCHMARK_CAPTURE(BM_ReadLines, nested, tKind::Nested)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, nested, tKind::Nested)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, nested_cfg, tKind::NestedCfg)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCfgFile)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, unended_line, tKind::UnendedLine)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, unended_line, tKind::UnendedLine)->Arg(FiftyMB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, devices, tKind::Devices)->Arg(300)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, devices, tKind::Devices)->Arg(300)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLines, caller_ids, tKind::CallerIDs)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSiteFile, caller_ids, tKind::CallerIDs)->Arg(40000)->Unit(benchmark::kMillisecond);

} // namespace
