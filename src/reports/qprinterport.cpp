#include "reports/qprinterport.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The paper a printer without a driver of its own uses: the locale's, Letter in the United
// States' measurement system and A4 elsewhere.
QPageSize LocalePaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

} // namespace

TQPrinterPort::TQPrinterPort()
    : fPrinter(QPrinter::HighResolution)
{
    fPrinter.setFullPage(true);
    // Without a printer Qt makes the PDF printer, whose sheet is A4 wherever the user lives.
    if (fPrinter.outputFormat() == QPrinter::PdfFormat)
        fPrinter.setPageSize(LocalePaper());
    if (fPrinter.pageLayout().minimumMargins().isNull()) {
        const double usual = kUsualMargin;
        SetPageSetupMargins({usual, usual, usual, usual});
    }
}

TQPrinterPort::~TQPrinterPort() = default;

void TQPrinterPort::PrintToFile(const QString &fileName)
{
    fPrinter.setOutputFormat(QPrinter::PdfFormat);
    fPrinter.setOutputFileName(fileName);
}

void TQPrinterPort::SetPageSetupMargins(const QMarginsF &millimetres)
{
    fPrinter.setPageMargins(millimetres, QPageLayout::Millimeter);
}

QString TQPrinterPort::OutputFile() const
{
    return fPrinter.outputFileName();
}

void TQPrinterPort::SetOutputFile(const QString &fileName)
{
    PrintToFile(fileName);
}

// The PDF printer stands in where no printer is installed, so there is always a sheet to
// measure against.
bool TQPrinterPort::Installed() const
{
    return true;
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

QRect TQPrinterPort::PrintableRect(const QMarginsF &setUp) const
{
    QPageLayout layout = fPrinter.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimum = layout.minimumMargins();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins({std::max(setUp.left(), minimum.left()), std::max(setUp.top(), minimum.top()),
                       std::max(setUp.right(), minimum.right()), std::max(setUp.bottom(), minimum.bottom())});
    // Whole pixels inside the margins: the layout's own pixel rectangle rounds the margins to
    // whole points, which puts the edge up to half a point outside them.
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    const double perMm = fPrinter.resolution() / 25.4;
    const int left = int(std::ceil(mm.left() * perMm));
    const int top = int(std::ceil(mm.top() * perMm));
    const int right = int(std::floor(mm.right() * perMm));
    const int bottom = int(std::floor(mm.bottom() * perMm));
    return {left, top, right - left, bottom - top};
}

TDeviceMetrics TQPrinterPort::Metrics() const
{
    const QRect full = fPrinter.pageLayout().fullRectPixels(fPrinter.resolution());
    // The report keeps inside the margins of the printer set-up.
    const QRect printable = PrintableRect(fPrinter.pageLayout().margins(QPageLayout::Millimeter));
    return {fPrinter.logicalDpiX(), fPrinter.logicalDpiY(), full.width(), full.height(), printable.left(), printable.top()};
}

QSize TQPrinterPort::PrintableSize() const
{
    return PrintableRect(fPrinter.pageLayout().margins(QPageLayout::Millimeter)).size();
}

QRect TQPrinterPort::UsualPrintableRect() const
{
    return PrintableRect({kUsualMargin, kUsualMargin, kUsualMargin, kUsualMargin});
}

bool TQPrinterPort::WritesFile() const
{
    return fPrinter.outputFormat() == QPrinter::PdfFormat || !fPrinter.outputFileName().isEmpty();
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
