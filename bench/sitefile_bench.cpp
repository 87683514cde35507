// Opening and saving a fully populated site file, against the floor of reading the same file
// and splitting it into lines. The tenfold file repeats the "Config Data" block nine more times
// in a tree made for the benchmark, so that both sizes go through the site file's own reader.

#include "populatedsite.h"

#include "model/allcfgdata.h"
#include "platform/textfile.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The site file with (pCopies - 1) more configurations beside its own.
class tRepeatedSiteFile : public TLumetraSiteFileNew
{
public:
    tRepeatedSiteFile(const QString &pName, tPexCompoundProperty *pOwner, int pCopies)
        : TLumetraSiteFileNew(pName, pOwner)
    {
        for (int i = 2; i <= pCopies; ++i)
            NewProperty<tLAllCfgData>(QStringLiteral("Config Data %1").arg(i), this);
    }
};

tPropertyPtr<tRepeatedSiteFile> NewSite(int pCopies)
{
    return NewRootProperty<tRepeatedSiteFile>(QStringLiteral("Lumetra Site File"), nullptr, pCopies);
}

// The populated file, its "Config Data" block repeated for each further configuration.
QString WriteSite(const QTemporaryDir &pDir, int pCopies)
{
    auto site = NewSite(1);
    model_testing::Populate(site.get());
    QStringList lines;
    site->Save(lines, false, 0);
    const qsizetype begin = lines.indexOf(QStringLiteral("  Object Config Data"));
    const qsizetype end = lines.indexOf(QStringLiteral("  End Object"), begin);
    if (begin < 0 || end < 0)
        qFatal("no configuration block in the benchmark file");
    const QStringList block = lines.mid(begin + 1, end - begin);
    // The copies follow the comments, as the tree made for them writes them.
    const QString endLine = lines.takeLast();
    for (int i = 2; i <= pCopies; ++i)
        lines << QStringLiteral("  Object Config Data %1").arg(i) << block;
    lines << endLine;
    const QString path = pDir.filePath(QStringLiteral("site-%1.nlf").arg(pCopies));
    if (!platform::writeTextFile(path, lines))
        qFatal("cannot write the benchmark file");
    return path;
}

void Count(benchmark::State &state, const QString &pPath)
{
    state.counters["lines"] = double(platform::readTextFile(pPath).lines.size());
}

void BM_ReadLines(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = WriteSite(dir, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readTextFile(path).lines.size());
    Count(state, path);
}

// The written file and a tree of its size that has read it once.
struct tLoadedSite
{
    explicit tLoadedSite(int pCopies) : path(WriteSite(dir, pCopies)), site(NewSite(pCopies))
    {
        site->SetIsDirty(false);
        site->Load(path);
    }

    QTemporaryDir dir;
    QString path;
    tPropertyPtr<tRepeatedSiteFile> site;
};

// One tree opens the file again and again, as the program's one site file opens file after file.
void BM_LoadSiteFile(benchmark::State &state)
{
    tLoadedSite loaded(int(state.range(0)));
    for (auto _ : state) {
        if (!loaded.site->Load(loaded.path))
            state.SkipWithError("load failed");
    }
    if (loaded.site->ErrorList()->Count() != 0)
        state.SkipWithError("the file did not read cleanly");
    Count(state, loaded.path);
}

void BM_SaveSiteFile(benchmark::State &state)
{
    tLoadedSite loaded(int(state.range(0)));
    const QString out = loaded.dir.filePath(QStringLiteral("out.nlf"));
    for (auto _ : state) {
        if (!loaded.site->SaveAs(out, false))
            state.SkipWithError("save failed");
    }
    if (platform::readTextFile(out).lines != platform::readTextFile(loaded.path).lines)
        state.SkipWithError("the saved file differs from the loaded one");
    Count(state, loaded.path);
}

BENCHMARK(BM_ReadLines)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSiteFile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSiteFile)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
