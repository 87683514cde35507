#include "pagecollisions.h"
#include "pdffile.h"
#include "reportfixture.h"

#include "model/cfgfile.h"
#include "model/populatedsite.h"
#include "platform/exception.h"
#include "reports/metafilecanvas.h"
#include "reports/previewprinter.h"
#include "reports/qprinterport.h"
#include "support/scripteddialogs.h"
#include "support/tempenv.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <set>

namespace {

struct PdfPrinter
{
    explicit PdfPrinter(const QString &file)
    {
        port.PrintToFile(file);
        port.Printer()->setPageSize(QPageSize(QPageSize::Letter));
    }
    TQPrinterPort port;
    TPreviewPrinter pp{&port};

    void Record(int pages)
    {
        pp.BeginDoc();
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                pp.NewPage();
            TZumMetaFileCanvas &canvas = pp.Canvas();
            canvas.Painter().drawRect(pp.UnitToX(1), pp.UnitToY(1), pp.UnitToX(6.5), pp.UnitToY(9));
            canvas.TextOut(pp.UnitToX(1.2), pp.UnitToY(1.2), QStringLiteral("Installation report, page %1").arg(i + 1));
        }
        pp.EndDoc();
    }
};

void ExpectPages(const QString &file, std::size_t count, QSizeF size)
{
    const std::vector<QSizeF> pages = PdfPageSizes(file);
    ASSERT_EQ(pages.size(), count) << file.toStdString();
    for (const QSizeF &page : pages) {
        EXPECT_NEAR(page.width(), size.width(), 0.5);
        EXPECT_NEAR(page.height(), size.height(), 0.5);
    }
}

} // namespace

TEST(PdfPrint, DocumentBecomesAPdfOfItsPagesAndSheet)
{
    testing_support::TempFolder folder;
    const QString file = folder.file(QStringLiteral("report.pdf"));
    PdfPrinter printer(file);
    printer.Record(3);
    EXPECT_EQ(printer.pp.PixelsPerInchX(), printer.port.Printer()->resolution());
    EXPECT_EQ(printer.pp.PageWidth(), printer.pp.PixelsPerInchX() * 17 / 2);
    ASSERT_TRUE(printer.pp.Print()) << printer.pp.LastError().toStdString();
    ExpectPages(file, 3, {612, 792});

    printer.pp.SetOrientation(TPrinterOrientation::poLandscape);
    printer.Record(2);
    EXPECT_GT(printer.pp.PageWidth(), printer.pp.PageHeight());
    ASSERT_TRUE(printer.pp.PrintRange(1, 1));
    ExpectPages(file, 1, {792, 612});
}

TEST(PdfPrint, CanvasWidthsAreThePrintersWidths)
{
    testing_support::TempFolder folder;
    PdfPrinter printer(folder.file(QStringLiteral("m.pdf")));
    printer.pp.BeginDoc();
    TZumMetaFileCanvas &canvas = printer.pp.Canvas();
    canvas.SetFont(SerifFont(18));
    const QString text = QStringLiteral("Lumetra PC Tools - Installation Report");
    const QFontMetricsF onPrinter(canvas.Font(), printer.port.Printer());
    EXPECT_DOUBLE_EQ(canvas.TextWidth(text), onPrinter.horizontalAdvance(text));
    printer.pp.EndDoc();
}

TEST(PdfPrint, ASheetChosenInThePrintDialogTakesTheRecordedPages)
{
    testing_support::ScriptedDialogs dialogs;
    testing_support::TempFolder folder;
    const QString file = folder.file(QStringLiteral("a4.pdf"));
    PdfPrinter printer(file);
    printer.Record(3);
    dialogs.whilePrintShown = [](const platform::PrintDialogRequest &request) {
        request.printer->setPageSize(QPageSize(QPageSize::A4));
    };
    dialogs.printPages(2, 3, 2);
    ASSERT_TRUE(printer.pp.PrintDialog()) << printer.pp.LastError().toStdString();
    EXPECT_EQ(dialogs.printRequests.at(0).printer, printer.port.Printer());
    // Both copies of pages 2 and 3, in the one file.
    ExpectPages(file, 4, {595.3, 841.9});
}

TEST(PdfPrint, AFileThatCannotBeWrittenIsAFailedPrint)
{
    testing_support::TempFolder folder;
    const QString file = folder.file(QStringLiteral("missing/folder/report.pdf"));
    PdfPrinter printer(file);
    printer.Record(1);
    EXPECT_FALSE(printer.pp.Print());
    EXPECT_EQ(printer.pp.LastError(), QStringLiteral("The file \"%1\" cannot be written.").arg(file));
    EXPECT_FALSE(QFileInfo::exists(file));
}

// Without a printer the PDF printer is there from the first report, on the locale's paper.
TEST(PdfPrint, WithoutAPrinterTheFirstReportIsMeasuredOnThePdfPrintersLocalePaper)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    struct Case
    {
        QLocale locale;
        QPageSize::PageSizeId paper;
    };
    const Case cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), QPageSize::Letter},
                          {QLocale(QLocale::English, QLocale::UnitedKingdom), QPageSize::A4},
                          {QLocale(QLocale::German, QLocale::Germany), QPageSize::A4}};
    for (const Case &c : cases) {
        QLocale::setDefault(c.locale);
        TQPrinterPort port;
        TPreviewPrinter pp(&port);
        pp.BeginDoc();
        pp.Canvas();
        pp.EndDoc();
        EXPECT_TRUE(port.Installed());
        EXPECT_TRUE(port.WritesFile());
        EXPECT_EQ(pp.PixelsPerInchX(), 1200) << c.locale.name().toStdString();
        EXPECT_EQ(QSize(pp.PageWidth(), pp.PageHeight()), QPageSize(c.paper).sizePixels(1200))
            << c.locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

namespace {

class PdfReport : public report_testing::ReportFixture
{
protected:
    static constexpr tPrintPages kEveryPage =
        ppSummary | ppLoopCfg | ppZoneCfg | ppGroupCfg | ppPagerCfg | ppCallerIDs | ppComments | ppLog;

    // A site with every table filled and comment and log lines wider than the sheet.
    void PopulateWithLongComments()
    {
        model_testing::Populate(&Site());
        QStringList comments = {QStringLiteral("first note")};
        comments << QStringList(40, QStringLiteral("Riser cupboard beside the lift")).join(u' ');
        Site().Comments()->AssignFrom(comments);
        log.lines = comments;
    }

    // Every device at a custom place name far longer than the panel takes, as a site file can
    // hold them: the device table needs more than the 150 mm between 30 mm margins on an
    // upright A4 sheet, and less than the sheet.
    void UseLongPlaceNames()
    {
        for (int n = 0; n <= Site().RVXCustNames()->Max(); ++n)
            Site().RVXCustNames()->Item(n)->SetName(
                QStringLiteral("Physiotherapy and Rehabilitation Gym E %1").arg(n, 2, 10, QChar(u'0')));
        for (int d = 1; d <= Site().Max_Device(); ++d)
            Site().Device()->Item(d)->SetTextPtr(data.CfgFile()->StandardNameCount() + d % 45);
    }

    // The report laid out on a PDF sheet with the margins entered in the printer set-up (none
    // for 0: the usual ones).
    struct PdfLayout
    {
        TQPrinterPort port;
        std::unique_ptr<TfrmReports> report;
        QString failure;
    };
    std::unique_ptr<PdfLayout> LayOut(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation,
                                      double margins)
    {
        return LayOut(paper, orientation, margins > 0 ? QMarginsF(margins, margins, margins, margins) : QMarginsF());
    }
    std::unique_ptr<PdfLayout> LayOut(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation,
                                      const QMarginsF &margins)
    {
        auto out = std::make_unique<PdfLayout>();
        out->port.PrintToFile(folder.file(QStringLiteral("report.pdf")));
        EXPECT_TRUE(out->port.Printer()->pageLayout().minimumMargins().isNull());
        out->port.Printer()->setPageSize(QPageSize(paper));
        out->port.Printer()->setPageOrientation(orientation);
        if (!margins.isNull())
            out->port.SetPageSetupMargins(margins);
        out->report = std::make_unique<TfrmReports>(data, &out->port);
        out->report->Now = &Moment;
        try {
            out->report->PrintNew(kEveryPage);
            out->report->ShowThePunter({});
        } catch (const std::exception &e) {
            out->failure = platform::exceptionMessage(e);
        }
        return out;
    }

    testing_support::TempFolder folder;
};

} // namespace

// A PDF file has no unprintable margin: the report keeps inside the set-up margins instead (the
// usual 6 mm unless the user entered others), so no rule or text touches the sheet edge.
// Margins wider than the sheet's own layout keeps lay the report out between them. Margins too
// close together for a table never refuse the report: that table's pages keep the sheet's own
// layout, as with the usual margins, and every other page stays between them, but a cover or
// site page that cannot keep between them without texts running into each other.
TEST_F(PdfReport, EveryPageKeepsInsideTheSetUpMarginsButATableTooWideForThem)
{
    PopulateWithLongComments();
    using TfrmReports::tblDevice, TfrmReports::tblPager, TfrmReports::secCover, TfrmReports::secSite;
    struct Case
    {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        bool longPlaceNames;
        double entered; // margins entered in the printer set-up, 0 for none
        std::set<int> onSheet; // the sections that cannot fit between the margins
    };
    constexpr auto A4 = QPageSize::A4;
    constexpr auto Letter = QPageSize::Letter;
    constexpr auto upright = QPageLayout::Portrait;
    constexpr auto lying = QPageLayout::Landscape;
    // The pager table's eight columns need more than the 146 mm between 32 mm margins on an
    // upright A4 sheet, or the 144 mm between 36 mm margins on Letter.
    const Case cases[] = {
        {A4, upright, false, 0, {}},          {A4, lying, false, 0, {}},
        {A4, upright, false, 20, {}},         {A4, upright, false, 30, {}},
        {A4, upright, false, 32, {tblPager}}, {A4, upright, false, 40, {tblPager}},
        {A4, lying, false, 40, {secCover, secSite}}, {Letter, upright, false, 36, {secCover, tblPager}},
        {A4, upright, true, 20, {}},          {A4, upright, true, 30, {tblDevice}},
        {A4, upright, true, 40, {tblDevice, tblPager}},
    };
    const std::map<int, QString> titles = {{tblDevice, data.Translate(QStringLiteral("Device Configuration"))},
                                           {tblPager, data.Translate(QStringLiteral("Pager Set Up"))},
                                           {secCover, data.Translate(QStringLiteral("Lumetra"))},
                                           {secSite, data.Translate(QStringLiteral("Site Configuration"))}};
    const std::map<int, int> columns = {{tblDevice, 6}, {tblPager, 8}};
    bool longPlaceNames = false;
    for (const Case &c : cases) {
        if (c.longPlaceNames && !longPlaceNames) {
            UseLongPlaceNames();
            longPlaceNames = true;
        }
        const double kept = c.entered > 0 ? c.entered : TQPrinterPort::kUsualMargin;
        const std::string name = std::string(c.paper == A4 ? "A4" : "Letter") +
                                 (c.orientation == upright ? " upright" : " lying") +
                                 (c.longPlaceNames ? " long place names" : "") + " margins " +
                                 std::to_string(int(kept)) + ": ";
        const std::unique_ptr<PdfLayout> layout = LayOut(c.paper, c.orientation, c.entered);
        ASSERT_TRUE(layout->failure.isEmpty()) << name << layout->failure.toStdString();
        const TfrmReports &report = *layout->report;
        const TPreviewPrinter &pp = report.PrintReport();
        ASSERT_GT(pp.LastAvailPage(), 7) << name;

        // The rules are centred on the lines they are drawn at: the outer half of the 4-pixel pen
        // of a rule on the margin line is the only ink beyond it.
        // The sheet as the PDF file has it, in millimetres.
        const QSizeF sheet = layout->port.Printer()->pageLayout().fullRect(QPageLayout::Millimeter).size();
        const auto pixels = [&](double mm) { return int(std::floor(mm * pp.PixelsPerInchX() / 25.4)); };
        const int margin = pixels(kept) - 2;
        const QRect inside(QPoint(margin, margin),
                           QPoint(pixels(sheet.width() - kept) + 2, pixels(sheet.height() - kept) + 2));
        std::set<int> seen;
        for (int i = 0; i < pp.LastAvailPage(); ++i) {
            const QRect ink = pp.GetMetaFile(i).boundingRect();
            const QString title = PlayPage(pp.GetMetaFile(i)).runs.front().text;
            bool onSheet = false;
            for (const int t : c.onSheet) {
                if (title == titles.at(t)) {
                    onSheet = true;
                    seen.insert(t);
                }
            }
            if (onSheet)
                continue;
            EXPECT_TRUE(inside.contains(ink)) << name << "page " << i + 1 << " (" << title.toStdString() << "): ink "
                                              << ink.left() << ',' << ink.top() << ' ' << ink.right() << ','
                                              << ink.bottom() << " outside " << inside.left() << ',' << inside.top()
                                              << ' ' << inside.right() << ',' << inside.bottom();
        }
        EXPECT_EQ(seen, c.onSheet) << name << "the tables laid out on the sheet have pages";

        // A table on the sheet stands where it stands with the usual margins.
        if (!c.onSheet.empty()) {
            const std::unique_ptr<PdfLayout> usual = LayOut(c.paper, c.orientation, 0);
            ASSERT_TRUE(usual->failure.isEmpty()) << name << usual->failure.toStdString();
            for (const int t : c.onSheet) {
                if (!columns.contains(t))
                    continue;
                for (int e = 0; e <= columns.at(t); ++e)
                    EXPECT_EQ(report.ColPos(t, e), usual->report->ColPos(t, e)) << name << "table " << t << " edge " << e;
            }
        }
        // Wide margins lay the tables out in the width between them: a narrow one an eighth of it in.
        if (kept == 40) {
            EXPECT_EQ(report.ColPos(TfrmReports::tblZone, 0), pp.OffsetX() + pp.PrintableWidth() / 8) << name;
        }
    }
}

// Margins the sheet's own layout already keeps inside move nothing: every text and rule stands
// where it stands with the usual margins, the tables an eighth of the sheet in.
TEST_F(PdfReport, MarginsInsideTheSheetsOwnLayoutMoveNothingAcross)
{
    model_testing::Populate(&Site());
    Site().Comments()->AssignFrom({QStringLiteral("Riser cupboard beside the lift")});
    log.lines = {QStringLiteral("Zone 3 call accepted")};
    testing_support::TempFolder folder;
    const auto across = [&](double margins) {
        TQPrinterPort port;
        port.PrintToFile(folder.file(QStringLiteral("report.pdf")));
        port.SetPageSetupMargins({margins, margins, margins, margins});
        TfrmReports report(data, &port);
        report.PrintNew(kEveryPage);
        report.ShowThePunter({});
        const TPreviewPrinter &pp = report.PrintReport();
        EXPECT_EQ(report.ColPos(TfrmReports::tblDevice, 0), pp.PageWidth() / 8);
        EXPECT_EQ(report.ColPos(TfrmReports::tblGroup, 0), pp.PageWidth() / 8);
        std::set<int> xs;
        for (int i = 0; i < pp.LastAvailPage(); ++i) {
            const RecordedPage page = PlayPage(pp.GetMetaFile(i));
            for (const TextRun &run : page.runs)
                xs.insert(run.x);
            for (const QLineF &line : page.lines)
                xs.insert(int(std::lround(line.x1())));
        }
        return xs;
    };
    const std::set<int> usual = across(TQPrinterPort::kUsualMargin);
    EXPECT_EQ(across(10), usual);
    EXPECT_GT(usual.size(), 20u);
}

// Whatever margins are set up, a reader finds no text over another and no rule through a text
// on any page of the populated site's report. A section whose pages cannot keep so between the
// margins goes out onto the sheet: its width first, the usual top and bottom margins where that
// is not enough; every other section stays between the margins.
TEST_F(PdfReport, NoTextRunsIntoAnotherOrIntoARuleAtAnyMargins)
{
    model_testing::Populate(&Site());
    struct Case
    {
        QPageSize::PageSizeId paper;
        QMarginsF margins; // left, top, right, bottom in millimetres
        std::string onSheet; // the sections laid out on the sheet, and how far
    };
    constexpr auto A4 = QPageSize::A4;
    constexpr auto Letter = QPageSize::Letter;
    const auto around = [](double mm) { return QMarginsF(mm, mm, mm, mm); };
    const auto aboveAndBelow = [](double mm) { return QMarginsF(6, mm, 6, mm); };
    const auto aside = [](double mm) { return QMarginsF(mm, 6, mm, 6); };
    // Where the pager table stands on the sheet's width, it did so before: its eight columns
    // need more than the width between the margins.
    const std::string allAcross =
        "cover width, device width, zone width, group width, pager width, caller IDs width, comments width, site width";
    const Case cases[] = {
        {A4, around(6), ""},
        {A4, around(20), ""},
        {A4, around(30), ""},
        {A4, around(40), "pager width"},
        {Letter, around(25), ""},
        {Letter, aboveAndBelow(36), "cover height"},
        {Letter, aboveAndBelow(38), "cover height"},
        {A4, around(45), "cover width height, pager width, site width"},
        {A4, around(50), "cover width height, pager width, site width"},
        {Letter, around(45), "cover width height, pager width, site width"},
        {Letter, around(50), "cover width height, pager width, site width"},
        {A4, aboveAndBelow(50), "cover height"},
        {A4, aboveAndBelow(60), "cover height"},
        {A4, aside(50), "pager width, site width"},
        // Margins that leave little or nothing of the sheet between them.
        {A4, around(90),
         "cover width height, device width, zone width, group width, pager width, caller IDs width, comments width, "
         "site width height"},
        {A4, aboveAndBelow(120), "cover height, pager height, site height"},
        {A4, aside(95), allAcross},
        {Letter, QMarginsF(150, 6, 6, 6), allAcross},
    };
    const char *const sections[] = {"cover", "device", "zone", "group", "pager", "caller IDs", "comments", "log", "site"};
    for (const Case &c : cases) {
        const std::string name = std::string(c.paper == A4 ? "A4" : "Letter") + " margins " +
                                 std::to_string(int(c.margins.left())) + ',' + std::to_string(int(c.margins.top())) +
                                 ',' + std::to_string(int(c.margins.right())) + ',' +
                                 std::to_string(int(c.margins.bottom())) + ": ";
        const std::unique_ptr<PdfLayout> layout = LayOut(c.paper, QPageLayout::Portrait, c.margins);
        ASSERT_TRUE(layout->failure.isEmpty()) << name << layout->failure.toStdString();
        const TfrmReports &report = *layout->report;
        QStringList onSheet;
        for (int s = 0; s < TfrmReports::kSections; ++s) {
            QString how;
            if (report.BetweenMargins() && report.OnSheetWidth(s))
                how = QStringLiteral(" width");
            if (report.OnSheetHeight(s))
                how += QStringLiteral(" height");
            if (!how.isEmpty())
                onSheet << QString::fromLatin1(sections[s]) + how;
        }
        EXPECT_EQ(onSheet.join(QStringLiteral(", ")).toStdString(), c.onSheet) << name;
        const TPreviewPrinter &pp = report.PrintReport();
        for (int i = 0; i < pp.LastAvailPage(); ++i) {
            const QStringList found = PageCollisions(PlayPage(pp.GetMetaFile(i)));
            EXPECT_TRUE(found.isEmpty()) << name << "page " << i + 1 << ":\n  "
                                         << found.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// Where no text runs into another between the margins, nothing moves: every text and rule of the
// populated site's report stands where it stood before sections could leave the margins. The
// fingerprints are of every text (corner, size, style and characters) and every rule, page by
// page.
TEST_F(PdfReport, MarginsWhereNothingCollidesMoveNothing)
{
    model_testing::Populate(&Site());
    // The fingerprints were taken of the populated site as it then stood.
    Site().SetHTM2015Enable(true);
    Site().SetLoggerSetting(3);
    struct Case
    {
        QPageSize::PageSizeId paper;
        double margins;
        const char *fingerprint;
    };
    const Case cases[] = {
        {QPageSize::A4, 6, "6670b811f73de73cc42f92c137b0f101fed91cfd"},
        {QPageSize::A4, 20, "03daa5e60d8d3984713726d6b731c225db8fff64"},
        {QPageSize::A4, 30, "be32b7077a94e77106b60696aaea643498e3f919"},
        {QPageSize::A4, 40, "e14761ae8d37b5a2be6536d71cd502463e441cf7"},
        {QPageSize::Letter, 25, "0e872889a25eaff045c188c40524ff21a3b813f1"},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<PdfLayout> layout = LayOut(c.paper, QPageLayout::Portrait, c.margins);
        ASSERT_TRUE(layout->failure.isEmpty()) << layout->failure.toStdString();
        const TPreviewPrinter &pp = layout->report->PrintReport();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int i = 0; i < pp.LastAvailPage(); ++i) {
            const RecordedPage page = PlayPage(pp.GetMetaFile(i));
            QStringList marks = page.Golden();
            for (const QLineF &line : page.lines)
                marks << QStringLiteral("%1,%2-%3,%4").arg(line.x1()).arg(line.y1()).arg(line.x2()).arg(line.y2());
            hash.addData(marks.join(u'\n').toUtf8());
            hash.addData(QByteArrayLiteral("\f"));
        }
        EXPECT_EQ(hash.result().toHex().toStdString(), c.fingerprint)
            << (c.paper == QPageSize::A4 ? "A4" : "Letter") << " margins " << c.margins;
    }
}
