#include "pdffile.h"
#include "reports/metafilecanvas.h"
#include "reports/previewprinter.h"
#include "reports/qprinterport.h"
#include "support/scripteddialogs.h"
#include "support/tempenv.h"

#include <QFileInfo>
#include <QPrinter>

#include <gtest/gtest.h>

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
