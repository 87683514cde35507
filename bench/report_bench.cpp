// Laying out and recording the full installation report of a fully populated site: every page
// kind, every device, zone, group, area and caller ID, comments and an event log, on a 600 dpi
// printer. The counters give the time per page beside the time per report.

#include "fakeprinter.h"
#include "populatedsite.h"

#include "framework/memoproperty.h"
#include "model/datamodule.h"
#include "reports/previewprinter.h"
#include "reports/reportlayout.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Stands in for the event log. The report reads it only through Lines(), which returns the list
// BM_FullReport fills before SetEventLog.
class tLogLines final : public tEventLogLines
{
public:
    QStringList lines;
    QStringList Lines() const override { return lines; }
};

// Located from this source file's own directory through __FILE__, so it works from any working
// directory but not once the source tree has moved.
QString SampleCfg()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/lumetra-pc-tools.cfg"));
}

// Site, comments and log are built once, outside the timing. Each iteration then lays out and
// records a new report on the same data.
void BM_FullReport(benchmark::State &state)
{
    TData data(nullptr, SampleCfg());
    model_testing::Populate(data.SiteFile());
    QStringList comments;
    for (int i = 0; i < 60; ++i)
        comments << QStringLiteral("Comment line %1: call points checked, sounders tested, batteries replaced.").arg(i);
    data.Comments()->AssignFrom(comments);
    tLogLines log;
    for (int i = 0; i < 400; ++i)
        log.lines << QStringLiteral("14/12/26 09:%1 Call from Bed %2 Ward %3 accepted").arg(i % 60, 2, 10, QChar(u'0')).arg(i % 256).arg(i % 64);
    data.SetEventLog(&log);
    FakePrinter printer(600);
    // Every page kind in the mask except ppDeviceCfg.
    const tPrintPages all = tPrintPages(0x1FF) & ~tPrintPages(ppDeviceCfg);
    int pages = 0;
    for (auto _ : state) {
        TfrmReports report(data, &printer);
        report.fPrintAllZoneRoutingData = report.fPrintAllGroupRoutingData = report.fPrintAllCallerIDs = true;
        report.PrintNew(all);
        report.ShowThePunter({});
        pages = report.PrintReport().LastAvailPage();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    // Iterations times pages is the total page count. kIsRate divides it by the run's time, and
    // kInvert turns that into time per page: 10 iterations of 50 pages in 2 s give 4 ms.
    state.counters["per_page"] = benchmark::Counter(double(state.iterations()) * pages,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Without a display the report runs offscreen, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings written during the run go to this directory, which lives until main returns.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
