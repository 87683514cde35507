#pragma once

// A data module over the sample CFG file, a printer of known size, and a report laid out on
// it and played back as text runs per page.

#include "fakeprinter.h"
#include "textrunrecorder.h"

#include "model/datamodule.h"
#include "model/sitefile.h"
#include "reports/metafilecanvas.h"
#include "reports/previewprinter.h"
#include "reports/reportlayout.h"
#include "support/samplecfg.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace report_testing {

// Lines of an event-log view.
class FixedLogLines final : public tEventLogLines
{
public:
    QStringList lines;
    QStringList Lines() const override { return lines; }
};

struct LaidOutReport
{
    std::vector<RecordedPage> pages;
    int pageCountTotal = 0;
    int printPageCount = 0;
    bool partial = false;
};

class ReportFixture : public ::testing::Test
{
protected:
    ReportFixture()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Data = &data;
        data.SetEventLog(&log);
    }
    ~ReportFixture() override
    {
        Data = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    TLumetraSiteFileNew &Site() { return *data.SiteFile(); }

    static QDateTime Moment() { return QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5)); }

    // Lays the report out and plays every page back; pOptions sets the report's options.
    LaidOutReport Run(tPrintPages pPages, const std::function<void(TfrmReports &)> &pOptions = {},
                      TData *pData = nullptr)
    {
        TfrmReports report(pData ? *pData : data, &printer);
        report.Now = &Moment;
        if (pOptions)
            pOptions(report);
        report.PrintNew(pPages);
        LaidOutReport out;
        out.pageCountTotal = report.PageCountTotal;
        out.printPageCount = report.PrintPageCount;
        out.partial = report.PartialReport;
        report.ShowThePunter({});
        for (int i = 0; i < report.PrintReport().LastAvailPage(); ++i)
            out.pages.push_back(PlayPage(report.PrintReport().GetMetaFile(i)));
        return out;
    }

    // The width of a text as the report measures it on this printer.
    int Width(const QString &text, int points, bool bold = false)
    {
        QFont font = SansFont(points);
        font.setPixelSize(int(std::lround(points * printer.metrics.ppiy / 72.0)));
        font.setBold(bold);
        return int(std::lround(QFontMetricsF(font, &printer.device).horizontalAdvance(text)));
    }

    testing_support::TempSettings settings;
    TData data{nullptr, testing_support::SampleCfgFile()};
    FixedLogLines log;
    // A 100 dpi letter sheet: 850 x 1100 pixels, offsets 25 and 20.
    FakePrinter printer{100};
};

} // namespace report_testing
