/*
 * Checks TPreviewPrinter, which records each page of a document onto a metafile canvas measured
 * against the printer, then plays the recorded pages into printer jobs. A document runs BeginDoc,
 * then Canvas for each page with NewPage between pages, then EndDoc. Only pages whose canvas was
 * asked for count, and Canvas or NewPage outside that bracket throws TAssertionFailure. The
 * FakePrinter's metrics, jobs and failure switches let each test set the sheet and read back what
 * was sent, while OnStatus reports pagination and printing page by page.
 */
#include "fakeprinter.h"
#include "reports/metafilecanvas.h"
#include "reports/previewprinter.h"
#include "support/scripteddialogs.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

// Records a document of n pages, each with a rectangle over the whole sheet and its number.
void Record(TPreviewPrinter &pp, int n)
{
    pp.BeginDoc();
    for (int i = 0; i < n; ++i) {
        // Page one needs no NewPage, so n pages take n - 1 calls.
        if (i > 0)
            pp.NewPage();
        // Asking for the canvas is what makes the page count towards LastAvailPage.
        TZumMetaFileCanvas &canvas = pp.Canvas();
        // Drawn to the last pixel so the page's bounding rectangle spans the whole sheet, which
        // the print tests compare.
        canvas.Painter().drawRect(0, 0, pp.PageWidth() - 1, pp.PageHeight() - 1);
        canvas.TextOut(100, 100, QString::number(i + 1));
    }
    pp.EndDoc();
}

} // namespace

TEST(PreviewPrinter, CanvasMeasuresTextAsThePrinterDoes)
{
    FakePrinter printer(600);
    TPreviewPrinter pp(&printer);
    pp.BeginDoc();
    TZumMetaFileCanvas &canvas = pp.Canvas();
    EXPECT_EQ(canvas.PPI(), 600);
    QFont body = SansFont(10);
    canvas.SetFont(body);
    // Ten points at 600 pixels per inch are 83 pixels high.
    EXPECT_EQ(canvas.Font().pixelSize(), 83);
    const QString text = QStringLiteral("Zone 12: Ward A, Bed 4");
    // Measured with the printer's own device, so the canvas's width and height follow the printer
    // rather than the screen.
    const QFontMetricsF onPrinter(canvas.Font(), &printer.device);
    EXPECT_DOUBLE_EQ(canvas.TextWidth(text), onPrinter.horizontalAdvance(text));
    EXPECT_DOUBLE_EQ(canvas.TextHeight(text), onPrinter.height());
    EXPECT_GT(canvas.TextWidth(text), 600.0); // about an inch and a half at 10 pt
    pp.EndDoc();
}

TEST(PreviewPrinter, PagesCountOnlyWhereTheCanvasWasAskedFor)
{
    FakePrinter printer;
    TPreviewPrinter pp(&printer);
    pp.BeginDoc();
    pp.EndDoc();
    EXPECT_EQ(pp.LastAvailPage(), 0);

    // An unused page in the middle stays; only an unused last page is dropped.
    pp.BeginDoc();
    // Page 1 is left blank, page 2 asks for its canvas and page 3 is left blank: PageNumber
    // reaches 3, but EndDoc keeps two pages.
    pp.NewPage();
    pp.Canvas();
    pp.NewPage();
    EXPECT_EQ(pp.PageNumber(), 3);
    pp.EndDoc();
    EXPECT_EQ(pp.LastAvailPage(), 2);

    // Record starts over with BeginDoc, so three recorded pages give exactly three.
    Record(pp, 3);
    EXPECT_EQ(pp.LastAvailPage(), 3);
    EXPECT_EQ(pp.PageNumber(), 3);
    // A new document discards the old pages.
    Record(pp, 1);
    EXPECT_EQ(pp.LastAvailPage(), 1);
}

TEST(PreviewPrinter, LaterPagesStartWithThePenBrushAndFontThePreviousOneEndedWith)
{
    FakePrinter printer;
    TPreviewPrinter pp(&printer);
    pp.BeginDoc();
    TZumMetaFileCanvas &first = pp.Canvas();
    EXPECT_EQ(first.Font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(first.Font().pixelSize(), 42); // 10 pt at 300 ppi
    EXPECT_EQ(first.Brush().style(), Qt::NoBrush);
    QFont header = SerifFont(18);
    header.setBold(true);
    first.SetFont(header);
    first.SetBrush(Qt::red);
    first.SetPen(QPen(Qt::blue, 3));
    pp.NewPage();
    TZumMetaFileCanvas &second = pp.Canvas();
    EXPECT_EQ(second.Font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(second.Font().bold());
    // 18 pt at 300 pixels per inch is 18 * 300 / 72 = 75.
    EXPECT_EQ(second.Font().pixelSize(), 75);
    EXPECT_EQ(second.Brush().color(), QColor(Qt::red));
    EXPECT_EQ(second.Pen().width(), 3);
    pp.EndDoc();
}

TEST(PreviewPrinter, RecordsAgainstThePrinterOrALetterSheetWithoutOne)
{
    FakePrinter printer(300);
    TPreviewPrinter pp(&printer);
    // Set before recording, and the chosen orientation is passed on to the printer, as the next
    // check shows.
    pp.SetOrientation(TPrinterOrientation::poLandscape);
    Record(pp, 1);
    EXPECT_EQ(printer.orientation, TPrinterOrientation::poLandscape);
    EXPECT_EQ(pp.PageMetrics(0), printer.metrics);
    EXPECT_EQ(pp.PixelsPerInchX(), 300);
    // 75 pixels is a quarter inch at 300 pixels per inch; the printable width is the 2550-pixel
    // letter width less 75 on each side.
    EXPECT_EQ(pp.OffsetX(), 75);
    EXPECT_EQ(pp.PrintableWidth(), 2550 - 150);

    // The printer's own orientation is left alone when it is the one to use.
    printer.orientation = TPrinterOrientation::poPortrait;
    pp.UsePrinterOrientation = true;
    Record(pp, 1);
    EXPECT_EQ(printer.orientation, TPrinterOrientation::poPortrait);
    EXPECT_EQ(pp.Orientation(), TPrinterOrientation::poPortrait);

    // In both cases the recording falls back to a letter sheet at a QPicture's resolution with no
    // offsets; at 96 pixels per inch that sheet is 816 x 1056.
    for (bool broken : {false, true}) {
        FakePrinter none(300, broken);
        none.throwOnMetrics = broken; // a printer that fails is treated as none
        TPreviewPrinter screen(&none);
        Record(screen, 2);
        const QPicture reference;
        const int ppi = reference.logicalDpiX();
        EXPECT_EQ(screen.PixelsPerInchX(), ppi);
        EXPECT_EQ(screen.PageWidth(), qRound(ppi * 8.5));
        EXPECT_EQ(screen.PageHeight(), ppi * 11);
        EXPECT_EQ(screen.OffsetX(), 0);
        EXPECT_EQ(screen.OffsetY(), 0);
        EXPECT_EQ(screen.PrintableHeight(), ppi * 11);
        EXPECT_EQ(screen.LastAvailPage(), 2);
    }
}

TEST(PreviewPrinter, UnitsConvertAtThePrinterResolution)
{
    FakePrinter printer(600);
    TPreviewPrinter pp(&printer);
    Record(pp, 1);
    // Units start as inches: one inch at 600 pixels per inch is 600 pixels, and half an inch is
    // 300.
    EXPECT_EQ(pp.UnitToX(1.0), 600);
    EXPECT_EQ(pp.UnitToY(0.5), 300);
    pp.SetUnits(TUnits::unCentimeters);
    // 2.54 cm is one inch, so this is again 600 pixels; XToUnit runs the same conversion back.
    EXPECT_EQ(pp.UnitToX(2.54), 600);
    EXPECT_DOUBLE_EQ(pp.XToUnit(600), 2.54);
    pp.SetUnits(TUnits::unInches);
    EXPECT_DOUBLE_EQ(pp.YToUnit(300), 0.5);
}

TEST(PreviewPrinter, CanvasAndNewPageOutsideADocumentAreAssertionFailures)
{
    FakePrinter printer;
    TPreviewPrinter pp(&printer);
    try {
        pp.Canvas();
        FAIL() << "no exception";
    } catch (const TAssertionFailure &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Canvas is not available before BeginDoc"));
    }
    EXPECT_THROW(pp.NewPage(), TAssertionFailure);
    Record(pp, 1);
    // After EndDoc the canvas is closed again until the next BeginDoc.
    EXPECT_THROW(pp.Canvas(), TAssertionFailure);
}

TEST(PreviewPrinter, PrintPlaysEveryPageInOneJobWithStatusInOrder)
{
    FakePrinter printer;
    TPreviewPrinter pp(&printer);
    pp.Title = QStringLiteral("Report");
    QStringList log;
    // Each status is logged as text/page.
    pp.OnStatus = [&log](TPreviewPrinter *, const QString &text, int page, TStatusType) {
        log.append(QStringLiteral("%1/%2").arg(text).arg(page));
    };
    Record(pp, 3);
    // Recording itself reports each page, then a completion with page -1.
    EXPECT_EQ(log, QStringList({"Paginating page 1/1", "Paginating page 2/2", "Paginating page 3/3",
                                "Pagination Complete/-1"}));
    log.clear();
    ASSERT_TRUE(pp.Print());
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, QStringLiteral("Report"));
    EXPECT_EQ(printer.jobs[0].sheets.size(), 3u); // two page breaks
    EXPECT_EQ(log, QStringList({"Printing page 1/1", "Printing page 2/2", "Printing page 3/3",
                                "Print Job Complete/-1"}));
    // Same sheet, same resolution: played at its size.
    EXPECT_EQ(printer.jobs[0].sheets.front().boundingRect(), pp.GetMetaFile(0).boundingRect());
}

TEST(PreviewPrinter, PagesGoToAnotherSheetScaledToIt)
{
    FakePrinter printer(300);
    TPreviewPrinter pp(&printer);
    Record(pp, 1);
    // Another printer chosen at twice the resolution, and then a smaller sheet.
    const QRect recorded = pp.GetMetaFile(0).boundingRect();
    // The printer now reports 600 pixels per inch, so the 300-pixel recording is scaled up by two;
    // the two-pixel tolerance allows for rounding.
    printer.SetResolution(600);
    ASSERT_TRUE(pp.Print());
    const QRect doubled = printer.jobs.back().sheets.front().boundingRect();
    EXPECT_NEAR(doubled.width(), 2 * recorded.width(), 2);
    EXPECT_NEAR(doubled.height(), 2 * recorded.height(), 2);
    // A narrower sheet: the page is scaled to its 4960-pixel width and never past its right edge.
    printer.metrics.sizex = 4960; // A4 at 600 ppi
    printer.metrics.sizey = 7016;
    ASSERT_TRUE(pp.Print());
    const QRect a4 = printer.jobs.back().sheets.front().boundingRect();
    EXPECT_LE(a4.right(), 4960);
    EXPECT_NEAR(a4.width(), 4960, 2);
}

TEST(PreviewPrinter, PrintDialogPrintsTheRangeOnceForEachCopy)
{
    testing_support::ScriptedDialogs dialogs;
    FakePrinter printer;
    TPreviewPrinter pp(&printer);
    Record(pp, 4);

    // The printRequests show what the dialog was offered: pages 1 to 4, with the range running to
    // the last page. The scripted answer of pages 2 and 3 prints two sheets.
    dialogs.printPages(2, 3);
    ASSERT_TRUE(pp.PrintDialog());
    ASSERT_EQ(dialogs.printRequests.size(), 1);
    EXPECT_EQ(dialogs.printRequests[0].maxPage, 4);
    EXPECT_EQ(dialogs.printRequests[0].toPage, 4);
    EXPECT_EQ(dialogs.printRequests[0].minPage, 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].sheets.size(), 2u);

    // Three copies are three jobs of the whole document, not nine.
    printer.jobs.clear();
    dialogs.printAll(3);
    ASSERT_TRUE(pp.PrintDialog());
    ASSERT_EQ(printer.jobs.size(), 3u);
    for (const auto &job : printer.jobs)
        EXPECT_EQ(job.sheets.size(), 4u);

    // Into one file, the copies follow one another in the one job that file holds.
    printer.jobs.clear();
    // A file output holds one job, so the copies repeat inside it: 2 copies of 4 pages make 8
    // sheets.
    printer.writesFile = true;
    dialogs.printAll(2);
    ASSERT_TRUE(pp.PrintDialog());
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].sheets.size(), 8u);

    printer.jobs.clear();
    // Cancelling returns false and sends nothing.
    dialogs.cancelPrint();
    EXPECT_FALSE(pp.PrintDialog());
    EXPECT_TRUE(printer.jobs.empty());
}

TEST(PreviewPrinter, APrintThatFailsIsReportedAsAFailure)
{
    struct Case
    {
        const char *name;
        void (*breakIt)(FakePrinter &);
        const char *error;
    };
    // Each case breaks the printer one way after recording. Print must then fail with the
    // printer's message in LastError, never report stPrintFinished, and leave the printer's
    // painter inactive.
    const Case cases[] = {
        {"no printer", [](FakePrinter &p) { p.installed = false; }, "No printer is installed."},
        {"job refused", [](FakePrinter &p) { p.refuseJob = true; }, "no paper"},
        {"page refused", [](FakePrinter &p) { p.refuseNewPage = true; }, "out of paper"},
        {"printer throws", [](FakePrinter &p) { p.throwOnNewPage = true; }, "jammed"},
        {"printer gone", [](FakePrinter &p) { p.throwOnMetrics = true; }, "printer gone"},
    };
    for (const Case &c : cases) {
        FakePrinter printer;
        TPreviewPrinter pp(&printer);
        Record(pp, 2);
        bool finished = false;
        pp.OnStatus = [&finished](TPreviewPrinter *, const QString &, int, TStatusType type) {
            finished = finished || type == TStatusType::stPrintFinished;
        };
        c.breakIt(printer);
        EXPECT_FALSE(pp.Print()) << c.name;
        EXPECT_EQ(pp.LastError(), QString::fromLatin1(c.error)) << c.name;
        EXPECT_FALSE(finished) << c.name;
        EXPECT_FALSE(printer.painter.isActive()) << c.name;
    }

    FakePrinter printer;
    TPreviewPrinter pp(&printer);
    Record(pp, 2);
    // Neither range prints on this two-page document, and no job is started.
    EXPECT_FALSE(pp.PrintRange(1, 2));
    EXPECT_FALSE(pp.PrintRange(-1, 0));
    EXPECT_TRUE(printer.jobs.empty());
    // A printer with nothing recorded has nothing to print.
    TPreviewPrinter empty(&printer);
    EXPECT_FALSE(empty.Print());
}
