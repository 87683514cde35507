#include "reports/qprinterport.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

TQPrinterPort::TQPrinterPort()
    : fPrinter(QPrinter::HighResolution)
{
    fPrinter.setFullPage(true);
}

TQPrinterPort::~TQPrinterPort() = default;

void TQPrinterPort::PrintToFile(const QString &fileName)
{
    fPrinter.setOutputFormat(QPrinter::PdfFormat);
    fPrinter.setOutputFileName(fileName);
}

bool TQPrinterPort::Installed() const
{
    return !fPrinter.outputFileName().isEmpty() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

TPrinterOrientation TQPrinterPort::Orientation() const
{
    return fPrinter.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                         : TPrinterOrientation::poPortrait;
}

void TQPrinterPort::SetOrientation(TPrinterOrientation orientation)
{
    fPrinter.setPageOrientation(orientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
}

QRect TQPrinterPort::PrintableRect() const
{
    // The full-sheet layout has no margins; the printer's own minimum ones say where it prints.
    QPageLayout layout = fPrinter.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    return layout.paintRectPixels(fPrinter.resolution());
}

TDeviceMetrics TQPrinterPort::Metrics() const
{
    const QRect full = fPrinter.pageLayout().fullRectPixels(fPrinter.resolution());
    const QRect printable = PrintableRect();
    return {fPrinter.logicalDpiX(), fPrinter.logicalDpiY(), full.width(), full.height(), printable.left(), printable.top()};
}

QSize TQPrinterPort::PrintableSize() const
{
    return PrintableRect().size();
}

bool TQPrinterPort::WritesFile() const
{
    return !fPrinter.outputFileName().isEmpty();
}

QPainter *TQPrinterPort::BeginJob(const QString &title, QString &error)
{
    fPrinter.setDocName(title);
    // One copy per job: the preview printer repeats the jobs itself.
    fPrinter.setCopyCount(1);
    fPainter = std::make_unique<QPainter>();
    if (!fPainter->begin(&fPrinter)) {
        fPainter.reset();
        error = WritesFile() ? QStringLiteral("The file \"%1\" cannot be written.").arg(fPrinter.outputFileName())
                             : QStringLiteral("The printer \"%1\" cannot be started.").arg(fPrinter.printerName());
        return nullptr;
    }
    return fPainter.get();
}

bool TQPrinterPort::NewPage(QString &error)
{
    if (fPrinter.newPage())
        return true;
    error = QStringLiteral("The printer refused a new page.");
    return false;
}

bool TQPrinterPort::EndJob(QString &error)
{
    if (!fPainter)
        return true;
    const bool ended = fPainter->end();
    fPainter.reset();
    if (ended && fPrinter.printerState() != QPrinter::Error)
        return true;
    error = QStringLiteral("The print job could not be finished.");
    return false;
}
