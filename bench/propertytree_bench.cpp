// Loading and saving a site-file-shaped tree (an object array of compound records) of a given
// number of lines. Loading has to scale linearly: compare the time per line across the sizes.
// Also the text format's split of one crafted line.

#include "framework/fileproperty.h"
#include "framework/objectarray.h"
#include "framework/textformat.h"
#include "framework/typedproperties.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class tBenchRecord : public tPexCompoundProperty
{
public:
    tBenchRecord(const QString &pName, tPexCompoundProperty *pOwner)
        : tPexCompoundProperty(pName, pOwner)
    {
        Type = NewProperty<tPexIntegerProperty>(QStringLiteral("Type"), this);
        Zone = NewProperty<tPexIntegerProperty>(QStringLiteral("Zone"), this);
        TextPtr = NewProperty<tPexIntegerProperty>(QStringLiteral("TextPtr"), this);
        Suffix = NewProperty<tPexSimpleProperty>(QStringLiteral("Suffix"), this);
        Enabled = NewProperty<tPexBooleanProperty>(QStringLiteral("Enabled"), this);
        Note = NewProperty<tPexSimpleProperty>(QStringLiteral("Note"), this);
    }

    tPexIntegerProperty *Type;
    tPexIntegerProperty *Zone;
    tPexIntegerProperty *TextPtr;
    tPexSimpleProperty *Suffix;
    tPexBooleanProperty *Enabled;
    tPexSimpleProperty *Note;
};

struct tBenchSite
{
    tPropertyPtr<tPexFileProperty> file = NewRootProperty<tPexFileProperty>(QStringLiteral("Site"), nullptr);
    tPexObjectArray *records = NewProperty<tPexObjectArray>(QStringLiteral("Devices"), file.get(),
                                                            tPexBasePropertyClass::Of<tBenchRecord>());
};

// About nine lines a record (block header, six values, end line, and the "Max" line once).
constexpr int kLinesPerRecord = 9;

QString WriteSite(const QTemporaryDir &pDir, int pLines)
{
    tBenchSite site;
    const int records = pLines / kLinesPerRecord;
    site.records->SetMax(records - 1);
    for (int i = 0; i < records; ++i) {
        auto *r = static_cast<tBenchRecord *>(site.records->GetItem(i));
        r->Type->SetValue(QString::number(i % 12));
        r->Zone->SetValue(QString::number(i % 64));
        r->TextPtr->SetValue(QString::number(i % 300));
        r->Suffix->SetValue(QStringLiteral("Bed %1").arg(i % 10));
        r->Enabled->SetValue(QStringLiteral("TRUE"));
        r->Note->SetValue(QStringLiteral("Ward %1, room %2").arg(i / 40).arg(i % 40));
    }
    const QString path = pDir.filePath(QStringLiteral("site-%1.nlf").arg(pLines));
    if (!site.file->SaveAs(path, false))
        qFatal("cannot write the benchmark file");
    return path;
}

void BM_LoadSite(benchmark::State &state)
{
    QTemporaryDir dir;
    const int lines = int(state.range(0));
    const QString path = WriteSite(dir, lines);
    for (auto _ : state) {
        tBenchSite site;
        if (!site.file->Load(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(site.records->Count());
    }
    state.counters["lines"] = lines;
    state.counters["per_10k_lines"] = benchmark::Counter(
        double(lines) / 10000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SaveSite(benchmark::State &state)
{
    QTemporaryDir dir;
    const int lines = int(state.range(0));
    const QString path = WriteSite(dir, lines);
    tBenchSite site;
    site.file->Load(path);
    const QString out = dir.filePath(QStringLiteral("out.nlf"));
    for (auto _ : state) {
        if (!site.file->SaveAs(out, false))
            state.SkipWithError("save failed");
    }
    state.counters["lines"] = lines;
    state.counters["per_10k_lines"] = benchmark::Counter(
        double(lines) / 10000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A crafted line whose open index holds nothing but "=": each asks whether a ")" follows, so the
// split must stay linear in the line's length (compare the time per character across sizes).
void BM_SplitOpenIndex(benchmark::State &state)
{
    const QString equals(int(state.range(0)), u'=');
    const QString closed = QStringLiteral("A( ") + equals + QStringLiteral(" ) = 1");
    const QString open = QStringLiteral("A( ") + equals;
    QString name, index, value, comment;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitLine(closed, name, index, value, comment));
        benchmark::DoNotOptimize(SplitLine(open, name, index, value, comment));
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_SplitOpenIndex)->Arg(40000)->Arg(400000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSite)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSite)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
