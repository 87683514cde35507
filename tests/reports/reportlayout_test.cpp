// The report's frame: page kinds and the partial mark, page numbers in both passes, the
// column-fitting rule, the new-page rule, the footer's place and the width failures.

#include "pagecollisions.h"
#include "reportfixture.h"

#include "framework/memoproperty.h"
#include "model/allcfgdata.h"
#include "model/callerids.h"
#include "model/loopzones.h"
#include "model/areaarray.h"
#include "model/equationtext.h"
#include "platform/exception.h"

#include "model/populatedsite.h"

#include <memory>
#include <set>

using namespace report_testing;

namespace {

// The three texts every footer holds.
bool IsFooterText(const QString &text)
{
    return text.startsWith(QLatin1String("Printed: ")) || text.startsWith(QLatin1String("Page ")) ||
           text == QLatin1String("St Elsewhere");
}

QString FooterPageText(const RecordedPage &page)
{
    for (const TextRun &run : page.runs)
        if (run.text.startsWith(QLatin1String("Page ")) && run.text.contains(QLatin1String(" of ")))
            return run.text;
    return QString();
}

class ReportLayout : public ReportFixture
{
protected:
    void SetZoneEquation(int zone, std::initializer_list<int> areas)
    {
        tLAreaArray *eqn = Site().ZoneList()->Zone()->Item(zone)->AreaEqn();
        int term = 1;
        for (int area : areas)
            eqn->SetIntegerItem(term++, area);
    }
    // Vertical extent of a text run in its own font.
    int RunHeight(const TextRun &run)
    {
        QFont font = SansFont(10);
        font.setPixelSize(run.pixelSize);
        font.setBold(run.bold);
        return int(std::lround(QFontMetricsF(font, &printer.device).height()));
    }
};

} // namespace

TEST_F(ReportLayout, CoverAloneIsOnePageOfOneMarkedPartial)
{
    const LaidOutReport report = Run({});
    ASSERT_EQ(report.pages.size(), 1u);
    EXPECT_TRUE(report.partial);
    EXPECT_EQ(FooterPageText(report.pages[0]), QStringLiteral("Page 1 of 1"));
    EXPECT_NE(report.pages[0].Find(QStringLiteral("Installation Report (Partial)")), nullptr);
}

TEST_F(ReportLayout, PartialMarkFollowsTheKindsLeftOutAndTheVersion)
{
    const tPrintPages allButLog = tPrintPages(0x1FF) & ~tPrintPages(ppDeviceCfg | ppLog);
    struct Case
    {
        const char *version;
        tPrintPages pages;
        bool partial;
    };
    const Case cases[] = {
        {"10A00", allButLog, false},                        // the log never counts as left out
        {"10A00", allButLog & ~tPrintPages(ppCallerIDs), true},
        {"09A00", allButLog & ~tPrintPages(ppCallerIDs), false}, // 09A00 offers no caller IDs
        {"09A00", allButLog & ~tPrintPages(ppPagerCfg), true},
        {"08A00", allButLog & ~tPrintPages(ppPagerCfg | ppCallerIDs), false},
        {"07A99", allButLog & ~tPrintPages(ppPagerCfg | ppCallerIDs), false},
        {"10A00", allButLog & ~tPrintPages(ppLoopCfg), true},
        {"10A00", allButLog & ~tPrintPages(ppComments), true},
    };
    for (const Case &c : cases) {
        Site().SetMainVersion(QString::fromLatin1(c.version));
        const LaidOutReport report = Run(c.pages);
        EXPECT_EQ(report.partial, c.partial) << c.version << " pages " << int(c.pages);
        const bool titled = report.pages[0].Find(QStringLiteral("Installation Report (Partial)")) != nullptr;
        EXPECT_EQ(titled, c.partial) << c.version;
    }
}

TEST_F(ReportLayout, OldFirmwarePrintsNoPagerOrCallerIDPages)
{
    model_testing::Populate(&Site());
    Site().SetMainVersion(QStringLiteral("08A00"));
    const LaidOutReport report = Run(ppPagerCfg | ppCallerIDs);
    EXPECT_EQ(report.pages.size(), 1u);
}

TEST_F(ReportLayout, EveryPageIsNumberedOfTheTotalTheCountingPassFound)
{
    model_testing::Populate(&Site());
    Site().Comments()->AssignFrom({QStringLiteral("First comment"), QStringLiteral("Second comment")});
    for (int i = 0; i < 90; ++i)
        log.lines << QStringLiteral("Event %1").arg(i);
    for (const bool grouped : {false, true}) {
        const LaidOutReport report = Run(tPrintPages(0x1FF) & ~tPrintPages(ppDeviceCfg), [&](TfrmReports &r) {
            r.fGroupSimilarPagerAreas = grouped;
            r.fPrintAllCallerIDs = true;
            r.fPrintAllZoneRoutingData = true;
        });
        const int n = int(report.pages.size());
        EXPECT_GT(n, 10);
        EXPECT_EQ(report.pageCountTotal, n);
        EXPECT_EQ(report.printPageCount, n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(FooterPageText(report.pages[std::size_t(i)]), QStringLiteral("Page %1 of %2").arg(i + 1).arg(n));
    }
}

TEST_F(ReportLayout, SectionsWithNothingToPrintMakeNoPage)
{
    // A new setup: nothing fitted, no equation, default caller names, no comment, no log.
    const LaidOutReport report = Run(ppZoneCfg | ppCallerIDs | ppComments | ppLog | ppLoopCfg,
                                     [](TfrmReports &r) { r.fPrintOnlyFitted = true; });
    ASSERT_EQ(report.pages.size(), 1u) << report.pages[1].Texts().join(u'|').toStdString();
    EXPECT_EQ(report.pageCountTotal, 1);
    // With "All", the 256 alike devices are one range, the last device included.
    const LaidOutReport all = Run(ppLoopCfg);
    ASSERT_EQ(all.pages.size(), 2u);
    EXPECT_NE(all.pages[1].Find(QStringLiteral("1-256")), nullptr) << all.pages[1].Texts().join(u'|').toStdString();
}

// The zone table with one equation: the number column keeps the probe's margin, the two
// equation columns share what three quarters of the page leave.
TEST_F(ReportLayout, ColumnsFitByThePageWidth)
{
    SetZoneEquation(5, {0, 1, 2});
    const int m0 = Width(QStringLiteral("1"), 10);
    const int W0 = Width(QStringLiteral("Zone"), 11, true);
    const QString equation = EquationText(*Site().ZoneList()->Zone()->Item(5)->AreaEqn(), tEquationTerms::Areas, data.GUIType());
    ASSERT_FALSE(equation.isEmpty());
    const int W1 = std::max(Width(QStringLiteral("Area Equation"), 11, true), Width(equation, 10));
    const int W2 = Width(QStringLiteral("Device Equation"), 11, true);
    const int T = W0 + W1 + W2 + 6 * m0;

    struct Case
    {
        int sizex;
        int left;
        std::array<int, 3> margins;
    };
    const int wide = 850;
    const int A = 3 * wide / 4;
    const int m = m0 + ((A - T) / 2) / 2;
    const int medium = T * 4 / 3 - 10; // T lies between three quarters and the whole width
    const int narrow = T - 10;         // halved margins
    int halved = m0;
    int t = T;
    while (t >= narrow) {
        t -= 6 * halved;
        halved /= 2;
        t += 6 * halved;
    }
    const Case cases[] = {
        {wide, wide / 8, {m0, m, m}},
        {medium, (medium - T) / 2, {m0, m0, m0}},
        {narrow, (narrow - t) / 2, {halved, halved, halved}},
    };
    for (const Case &c : cases) {
        // A printer that prints to the sheet's edges: the sheet's own rule places the columns.
        printer.metrics.sizex = c.sizex;
        printer.metrics.offx = 0;
        printer.printableSize = QSize(c.sizex, printer.metrics.sizey - 2 * printer.metrics.offy);
        TfrmReports report(data, &printer);
        report.PrintNew(ppZoneCfg);
        int edge = c.left;
        const int widths[] = {W0, W1, W2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(report.ColPos(TfrmReports::tblZone, i), edge) << c.sizex << " edge " << i;
            edge += widths[i] + 2 * c.margins[std::size_t(i)];
        }
        EXPECT_EQ(report.ColPos(TfrmReports::tblZone, 3), edge) << c.sizex;
    }
    // The wide page's table ends near seven eighths of the page.
    EXPECT_NEAR(wide / 8 + T + 2 * ((A - T) / 2 / 2) * 2, 7 * wide / 8, 4);
}

TEST_F(ReportLayout, TablesTooWideForThePageStopTheReportWithTheirMessage)
{
    model_testing::Populate(&Site());
    struct Case
    {
        tPrintPages pages;
        const char *message;
    };
    const Case cases[] = {
        {ppLoopCfg, "Page width too narrow to print device report"},
        {ppDeviceCfg, "Page width too narrow to print device report"},
        {ppZoneCfg, "Page width too narrow to print zone report"},
        {ppGroupCfg, "Page width too narrow to print group report"},
        {ppPagerCfg, "Page width too narrow to print pager report"},
        {ppCallerIDs, "Report too narrow to print Caller IDs"},
    };
    printer.metrics.sizex = 120;
    for (const Case &c : cases) {
        TfrmReports report(data, &printer);
        report.fPrintAllCallerIDs = true;
        try {
            report.PrintNew(c.pages);
            ADD_FAILURE() << "no failure for " << c.message;
        } catch (const platform::Error &e) {
            EXPECT_EQ(platform::exceptionMessage(e), QString::fromLatin1(c.message));
        }
    }
}

// Margins too close together for the tables never refuse the report: each table that cannot
// fit between them is laid out on the sheet's own width, where it stands as without the
// margins, with as many pages; only a sheet too narrow for a table stops the report (above).
TEST_F(ReportLayout, TablesTooWideForTheMarginsKeepTheSheetsLayout)
{
    model_testing::Populate(&Site());
    const tPrintPages pages = tPrintPages(0x1FF) & ~tPrintPages(ppDeviceCfg);
    const auto layOut = [&] {
        auto report = std::make_unique<TfrmReports>(data, &printer);
        report->Now = &Moment;
        report->PrintNew(pages);
        report->ShowThePunter({});
        return report;
    };
    const std::unique_ptr<TfrmReports> usual = layOut();
    // An inch and a half between the margins: no table fits, not even a caller-ID column set.
    printer.metrics.offx = 350;
    printer.printableSize = QSize(150, printer.metrics.sizey - 2 * printer.metrics.offy);
    std::unique_ptr<TfrmReports> narrow;
    try {
        narrow = layOut();
    } catch (const std::exception &e) {
        FAIL() << platform::exceptionMessage(e).toStdString();
    }
    const int columns[] = {0, 6, 3, 4, 8, 2};
    for (int t = TfrmReports::tblDevice; t <= TfrmReports::tblCallerID; ++t) {
        for (int e = 0; e <= columns[t]; ++e)
            EXPECT_EQ(narrow->ColPos(t, e), usual->ColPos(t, e)) << "table " << t << " edge " << e;
    }
    EXPECT_EQ(narrow->ColWidth(TfrmReports::tblCallerID, 3), usual->ColWidth(TfrmReports::tblCallerID, 3));
    EXPECT_EQ(narrow->PageCountTotal, usual->PageCountTotal);
    EXPECT_EQ(narrow->PrintPageCount, narrow->PageCountTotal);
    EXPECT_EQ(narrow->PrintReport().LastAvailPage(), narrow->PageCountTotal);
    // Nor do the site page's labels fit beside their values: it too stands as without the
    // margins.
    EXPECT_TRUE(narrow->OnSheetWidth(TfrmReports::secSite));
    EXPECT_FALSE(narrow->OnSheetHeight(TfrmReports::secSite));
    EXPECT_EQ(PlayPage(narrow->PrintReport().GetMetaFile(1)).Golden(),
              PlayPage(usual->PrintReport().GetMetaFile(1)).Golden());
}

// A cover whose fixed layout cannot keep between tall top and bottom margins goes to the
// sheet's usual ones; one whose address line is too long for its box at any margins stays where
// the margins put it, since the sheet would not mend it.
TEST_F(ReportLayout, OnlyACoverTheSheetMendsLeavesTheMargins)
{
    model_testing::Populate(&Site());
    printer.usualPrintable = QRect(25, 20, 800, 1060);
    const auto coverAt = [&](int top, int height) {
        printer.metrics.offy = top;
        printer.printableSize = QSize(printer.metrics.sizex - 2 * printer.metrics.offx, height);
        auto report = std::make_unique<TfrmReports>(data, &printer);
        report->Now = &Moment;
        report->PrintNew({});
        report->ShowThePunter({});
        return report;
    };
    // Two and a half inches above and below the printable area, and the usual fifth of one.
    const std::unique_ptr<TfrmReports> tall = coverAt(250, 600);
    EXPECT_TRUE(tall->OnSheetHeight(TfrmReports::secCover));
    const RecordedPage onSheet = PlayPage(tall->PrintReport().GetMetaFile(0));
    const std::unique_ptr<TfrmReports> usual = coverAt(20, 1060);
    EXPECT_EQ(onSheet.Golden(), PlayPage(usual->PrintReport().GetMetaFile(0)).Golden());

    Site().SetClientAddress1(QStringList(12, QStringLiteral("Riser cupboard beside the lift")).join(u' '));
    const std::unique_ptr<TfrmReports> longLine = coverAt(120, 860);
    EXPECT_FALSE(longLine->OnSheetHeight(TfrmReports::secCover));
    const RecordedPage cover = PlayPage(longLine->PrintReport().GetMetaFile(0));
    const TextRun *heading = cover.Find(QStringLiteral("Lumetra"));
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(heading->y, 120);
    EXPECT_FALSE(PageCollisions(cover).isEmpty());
}

// Each text line goes to the next page as soon as it would touch the limit above the footer,
// and not a line earlier.
TEST_F(ReportLayout, RowsFillThePageUpToTheFooterLimit)
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    Site().Comments()->AssignFrom(lines);
    TfrmReports report(data, &printer);
    report.PrintNew(ppComments);
    const int limit = report.BottomLimit;
    report.ShowThePunter({});
    const int h = RunHeight({0, 0, {}, int(std::lround(11 * 100 / 72.0))});
    const int pitch = h + h / 4;
    int seen = 0;
    for (int i = 1; i < report.PrintReport().LastAvailPage(); ++i) {
        const RecordedPage page = PlayPage(report.PrintReport().GetMetaFile(i));
        int last = 0;
        for (const TextRun &run : page.runs) {
            if (!run.text.startsWith(QLatin1String("Line ")))
                continue;
            EXPECT_EQ(run.text, QStringLiteral("Line %1").arg(seen));
            ++seen;
            last = run.y;
        }
        EXPECT_LT(last + pitch, limit);
        if (i + 1 < report.PrintReport().LastAvailPage()) {
            EXPECT_GE(last + 2 * pitch, limit) << "page " << i + 1 << " had room for one more line";
        }
    }
    EXPECT_EQ(seen, 200);
}

// Nothing but the footer reaches below the limit, whatever the page height: the tone type list
// and the pager options begin a page of their own rather than run into the footer.
TEST_F(ReportLayout, NothingButTheFooterCrossesTheBottomLimit)
{
    model_testing::Populate(&Site());
    Site().SetPagingMode(pmDECT);
    for (int height = 600; height <= 1100; height += 9) {
        printer.metrics.sizey = height;
        TfrmReports report(data, &printer);
        report.fPrintAllCallerIDs = true;
        report.PrintNew(ppPagerCfg | ppZoneCfg);
        const int limit = report.BottomLimit;
        const int footerTop = report.BottomMargin - 2 * (report.BottomMargin - limit) / 3;
        report.ShowThePunter({});
        // The cover makes no page checks; every later page does.
        for (int i = 1; i < report.PrintReport().LastAvailPage(); ++i) {
            const RecordedPage page = PlayPage(report.PrintReport().GetMetaFile(i));
            for (const TextRun &run : page.runs) {
                if (!IsFooterText(run.text)) {
                    EXPECT_LE(run.y + RunHeight(run), limit + 1)
                        << height << " page " << i + 1 << ": " << run.Line().toStdString();
                }
            }
            for (const QLineF &line : page.lines) {
                const double low = std::max(line.y1(), line.y2());
                const double high = std::min(line.y1(), line.y2());
                EXPECT_TRUE(low <= limit || high >= footerTop) << height << " page " << i + 1;
            }
        }
    }
}

// A printer whose bottom margin is larger than its top one: the footer stays on the printable
// area.
TEST_F(ReportLayout, FooterStaysInsideTheBottomOfThePrintableArea)
{
    printer.printableSize = QSize(printer.metrics.sizex - 2 * printer.metrics.offx, printer.metrics.sizey - 120);
    TfrmReports report(data, &printer);
    report.PrintNew({});
    EXPECT_EQ(report.BottomMargin, printer.metrics.offy + printer.metrics.sizey - 120);
    report.ShowThePunter({});
    const RecordedPage page = PlayPage(report.PrintReport().GetMetaFile(0));
    EXPECT_LE(page.Bottom(), report.BottomMargin + 2);
}

TEST_F(ReportLayout, WideCommentLinesWrapInsideThePrintableWidth)
{
    const QString words = QStringLiteral("The corridor display on the second floor was moved beside the nurses' station "
                                         "and the sounder in bay four now follows zone twelve");
    const QString unbroken(140, u'W');
    Site().Comments()->AssignFrom({QStringLiteral("Short"), words, unbroken});
    log.lines = {QStringLiteral("A log line")};
    const LaidOutReport report = Run(ppComments | ppLog);
    ASSERT_EQ(report.pages.size(), 3u);
    const int leftEdge = printer.metrics.offx;
    const int rightEdge = printer.metrics.sizex - printer.metrics.offx;
    QString joined;
    for (const TextRun &run : report.pages[1].runs) {
        if (IsFooterText(run.text) || run.text == QLatin1String("Comments"))
            continue;
        EXPECT_GE(run.x, leftEdge) << run.Line().toStdString();
        EXPECT_LE(run.x + Width(run.text, 11), rightEdge) << run.Line().toStdString();
        joined += run.text + u'|';
    }
    EXPECT_GT(joined.count(u'|'), 4); // both long lines were split
    EXPECT_TRUE(joined.startsWith(QLatin1String("Short|The corridor")));
    QString original = QStringLiteral("Short") + words + unbroken;
    EXPECT_EQ(QString(joined).remove(u'|').remove(u' ').size(), original.remove(u' ').size());
    // The log keeps its own start: its one short line is not centred by the comments' width.
    const TextRun *logLine = report.pages[2].Find(QStringLiteral("A log line"));
    ASSERT_NE(logLine, nullptr);
    EXPECT_EQ(logLine->x, (3 * 850 / 4) / 8);
}

// Zones beyond 32 are not printed for firmware before 08A00; a list cut short in the file is
// printed as far as it goes.
TEST_F(ReportLayout, ZoneTableStopsAtTheVersionsCountAndAtTheListsEnd)
{
    Site().SetMax_Zone(64);
    const auto zoneNumbers = [](const LaidOutReport &report) {
        QStringList numbers;
        for (std::size_t i = 1; i < report.pages.size(); ++i)
            for (const TextRun &run : report.pages[i].runs)
                if (!run.bold && !IsFooterText(run.text) && run.text.toInt() > 0 && run.pixelSize == 14)
                    numbers << run.text;
        return numbers;
    };
    const auto all = [](TfrmReports &r) { r.fPrintAllZoneRoutingData = true; };
    Site().SetMainVersion(QStringLiteral("07A99"));
    EXPECT_EQ(zoneNumbers(Run(ppZoneCfg, all)).size(), 32);
    Site().SetMainVersion(QStringLiteral("10A00"));
    EXPECT_EQ(zoneNumbers(Run(ppZoneCfg, all)).size(), 64);
    Site().SetMainVersion(QStringLiteral("07A99"));
    Site().ZoneList()->Zone()->SetMax(20);
    EXPECT_EQ(zoneNumbers(Run(ppZoneCfg, all)).last(), QStringLiteral("20"));
}

// Column sets of caller IDs are spread evenly over the fewest pages that hold them.
TEST_F(ReportLayout, CallerIDSetsSpreadEvenlyOverThePages)
{
    // Room for three sets across: the page is as wide as three sets and a half.
    const auto setsPerPage = [](const LaidOutReport &report) {
        std::vector<int> counts;
        for (std::size_t i = 1; i < report.pages.size(); ++i) {
            std::set<int> columns;
            for (const TextRun &run : report.pages[i].runs)
                if (run.text == QLatin1String("ID") && run.bold)
                    columns.insert(run.x);
            counts.push_back(int(columns.size()));
        }
        return counts;
    };
    // How many IDs one set holds on this page height, from a probe.
    for (int i = 1; i <= 255; ++i)
        Site().SetCallerID(i, QStringLiteral("Bed %1").arg(i));
    const int nameWidth = Width(QStringLiteral("Bed 255").leftJustified(16), 10);
    const int s = Width(QStringLiteral(" "), 10);
    const int set = Width(QStringLiteral("255"), 10) + 2 * s + s + nameWidth + 2 * s + s;
    printer.metrics.sizex = (3 * set + set / 2) * 4 / 3;
    // Short pages, so that eight sets need fewer IDs than there are.
    printer.metrics.sizey = 700;
    const LaidOutReport probe = Run(ppCallerIDs);
    int perSet = 0;
    for (const TextRun &run : probe.pages[1].runs)
        if (run.text.startsWith(QLatin1String("Bed ")))
            ++perSet;
    perSet /= setsPerPage(probe)[0];
    ASSERT_GT(perSet, 3);
    ASSERT_LE(8 * perSet, 255);
    ASSERT_EQ(setsPerPage(probe)[0], 3);
    for (const auto &[sets, expected] : {std::pair{8, std::vector<int>{3, 3, 2}}, std::pair{5, std::vector<int>{3, 2}}}) {
        for (int i = 1; i <= 255; ++i)
            Site().SetCallerID(i, i <= sets * perSet ? QStringLiteral("Bed %1").arg(i) : QStringLiteral("User %1").arg(i));
        const LaidOutReport report = Run(ppCallerIDs);
        int rows = 0;
        for (std::size_t i = 1; i < report.pages.size(); ++i)
            for (const TextRun &run : report.pages[i].runs)
                rows += run.text.startsWith(QLatin1String("Bed ")) ? 1 : 0;
        EXPECT_EQ(setsPerPage(report), expected) << sets << " sets of " << perSet << ", " << rows << " rows";
    }
}

// "Defined Only" leaves out the default names, English or translated.
TEST_F(ReportLayout, DefinedOnlyCallerIDsSkipTheDefaultNameInEitherLanguage)
{
    testing_support::TempFolder folder;
    QFile cfg(folder.file(QStringLiteral("translating.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("File Cfg\r\n  Translator Lumetra\r\n    Item( User ) = Benutzer\r\n  End Translator\r\nEnd File\r\n");
    cfg.close();
    TData translating(nullptr, cfg.fileName());
    TLumetraSiteFileNew &site = *translating.SiteFile();
    // The data module named them in its language; a file may still hold English names.
    for (int i = 1; i <= 6; ++i)
        site.SetCallerID(i, QStringLiteral("User %1").arg(i));
    site.SetCallerID(3, QStringLiteral("Reception"));
    site.SetCallerID(7, QStringLiteral("Users 7"));
    const LaidOutReport report = Run(ppCallerIDs, {}, &translating);
    ASSERT_EQ(report.pages.size(), 2u);
    QStringList names;
    for (const TextRun &run : report.pages[1].runs)
        if (!run.bold && !IsFooterText(run.text))
            names << run.text.trimmed();
    EXPECT_EQ(names, (QStringList{QStringLiteral("3"), QStringLiteral("Reception"), QStringLiteral("7"),
                                  QStringLiteral("Users 7")}));
}

// A page recorded in printer pixels lands on the same pixels of a device of any resolution.
TEST_F(ReportLayout, RecordedPagesPlayAtTheirOwnPixels)
{
    for (const int dpi : {72, 96, 300, 1200}) {
        QPicture page;
        QPainter recorder(&page);
        recorder.fillRect(QRect(100, 100, 50, 50), Qt::black);
        recorder.end();
        QImage sheet(300, 300, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        sheet.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        sheet.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        QPainter painter(&sheet);
        DrawRecordedPage(painter, page);
        painter.end();
        EXPECT_EQ(sheet.pixelColor(125, 125), QColor(Qt::black)) << dpi;
        EXPECT_EQ(sheet.pixelColor(160, 160), QColor(Qt::white)) << dpi;
        EXPECT_EQ(sheet.pixelColor(90, 90), QColor(Qt::white)) << dpi;
    }
}
