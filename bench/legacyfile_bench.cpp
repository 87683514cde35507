// Importing the older tool's site file against the floor of reading the same file and splitting
// it into lines: a whole site as the export writes it, alone and behind 700,000 section headers
// that nothing reads (10.5 MB), as a damaged or hostile file may hold them.

#include "legacywindow.h"

#include "model/datamodule.h"
#include "model/sitefile.h"
#include "platform/textfile.h"
#include "ui/legacysitefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct tLegacySite
{
    tLegacySite() : data(nullptr, dir.filePath(QStringLiteral("none.cfg"))), window(data), legacy(data, window)
    {
        window.InitDeviceSummary();
        // Values the import takes without a warning.
        TLumetraSiteFileNew *site = data.SiteFile();
        site->SetMainVersion(QStringLiteral("10A00"));
        site->SetAL2Code(QStringLiteral("1231"));
        site->SetAL3Code(QStringLiteral("3213"));
        site->SetCallCode(QStringLiteral("UDAU"));
        site->SetAttackCode(QStringLiteral("ADUD"));
    }

    // The exported site behind pJunk section headers.
    QString Write(int pJunk)
    {
        const QString plain = dir.filePath(QStringLiteral("plain.LCF"));
        legacy.SetIniFilename(plain);
        if (!legacy.ExportVantorKitFile())
            qFatal("cannot export the benchmark file");
        QStringList lines;
        lines.reserve(pJunk);
        for (int i = 0; i < pJunk; ++i)
            lines << QStringLiteral("[Junk %1]").arg(i, 6, 10, QChar(u'0'));
        lines += platform::readTextFile(plain).lines;
        const QString path = dir.filePath(QStringLiteral("site-%1.LCF").arg(pJunk));
        if (!platform::writeTextFile(path, lines))
            qFatal("cannot write the benchmark file");
        return path;
    }

    QTemporaryDir dir;
    TData data;
    tLegacyBenchWindow window;
    TVantorKitFile legacy;
};

void Count(benchmark::State &state, const QString &pPath)
{
    state.counters["MB"] = double(QFileInfo(pPath).size()) / 1e6;
}

void BM_ReadLines(benchmark::State &state)
{
    tLegacySite site;
    const QString path = site.Write(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readTextFile(path).lines.size());
    Count(state, path);
}

// Sorting the read lines into sections, without the file.
void BM_SetLines(benchmark::State &state)
{
    tLegacySite site;
    const QString path = site.Write(int(state.range(0)));
    const QStringList lines = platform::readTextFile(path).lines;
    for (auto _ : state) {
        platform::IniFile ini;
        ini.setLines(lines);
        benchmark::DoNotOptimize(ini.sectionExists(QStringLiteral("Lumetra Header")));
    }
    Count(state, path);
}

// Reading the file and replacing the whole configuration with it, as the Import command does
// once the file is chosen.
void BM_Import(benchmark::State &state)
{
    tLegacySite site;
    const QString path = site.Write(int(state.range(0)));
    for (auto _ : state) {
        site.legacy.SetIniFilename(path);
        if (!site.legacy.Inifile().load(path) || !site.legacy.IsVantorKitFile()) {
            state.SkipWithError("the file did not read");
            break;
        }
        site.legacy.ImportVantorKitFile();
        site.legacy.Inifile().setLines({});
    }
    if (!site.legacy.ReplacedValues().isEmpty())
        state.SkipWithError("the import replaced values");
    if (site.data.SiteFile()->AL2Code() != QStringLiteral("1231"))
        state.SkipWithError("the import did not take the file's values");
    Count(state, path);
}

BENCHMARK(BM_ReadLines)->Arg(0)->Arg(700000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetLines)->Arg(0)->Arg(700000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(0)->Arg(700000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The data module's registry store writes on exit: not into the user's settings.
    QTemporaryDir settings;
    qputenv("HOME", settings.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
