/*
 * Records a document page by page into QPicture-backed canvases and later replays chosen pages to
 * a printer port. BeginDoc starts recording and opens the first page. NewPage adds a page whose
 * metrics come from the installed port, or from an 8.5 by 11 inch screen-based fallback. EndDoc
 * stops recording and drops a final page nothing was drawn on. Canvas works only between BeginDoc
 * and EndDoc. Printing goes through PlayRange, which refuses while recording, scales each page to
 * the current sheet and keeps any failure in LastError; progress is reported through OnStatus.
 */
#include "reports/previewprinter.h"

#include "platform/dialogservice.h"
#include "reports/metafilecanvas.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The hourglass while a job is sent, and the normal cursor afterwards whatever happens.
class WaitCursor
{
public:
    // An override cursor needs a QGuiApplication, so without one nothing is set or restored.
    WaitCursor()
        : m_set(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_set)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    // Copying is forbidden, so the override is restored exactly once.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_set;
};

} // namespace

TPreviewPrinter::TPreviewPrinter(TPrinterPort *port, QObject *owner)
    : QObject(owner)
    , fPort(port)
    , FDrawOpt(std::make_unique<TTextOptions>())
{
}

TPreviewPrinter::~TPreviewPrinter() = default;

TPrinterOrientation TPreviewPrinter::Orientation() const
{
    // The port's orientation is used only when asked for and when a printer is installed;
    // otherwise the stored one is.
    if (UsePrinterOrientation && fPort && fPort->Installed())
        return fPort->Orientation();
    return FOrient;
}

void TPreviewPrinter::SetUnits(TUnits units)
{
    FUnits = units;
    // ConvFac is 2.54 centimetres per inch for centimetres and 1 for any other unit.
    ConvFac = units == TUnits::unCentimeters ? 2.54 : 1.0;
}

TZumMetaFileCanvas &TPreviewPrinter::Canvas()
{
    if (!FPrinting || !CurCanvas)
        throw TAssertionFailure(QStringLiteral("Canvas is not available before BeginDoc"));
    // Asking for the canvas marks the page as used, which is what lets EndDoc keep it.
    UsedPage = true;
    return *CurCanvas;
}

const QPicture &TPreviewPrinter::GetMetaFile(int i) const
{
    // at throws for an index outside the recorded pages.
    return MFList.at(std::size_t(i))->picture;
}

const TDeviceMetrics &TPreviewPrinter::PageMetrics(int i) const
{
    return MFList.at(std::size_t(i))->metrics;
}

QRect TPreviewPrinter::AskedPrintableRect(bool pUsual) const
{
    // Any exception from the port falls through to the whole page below.
    try {
        if (fPort && fPort->Installed())
            return pUsual ? fPort->UsualPrintableRect() : QRect(QPoint(), fPort->PrintableSize());
    } catch (const std::exception &) {
    }
    // A printer that cannot be asked prints the whole page.
    return {0, 0, fMetrics.sizex, fMetrics.sizey};
}

QSize TPreviewPrinter::PrintableSize() const
{
    return AskedPrintableRect(false).size();
}

QRect TPreviewPrinter::UsualPrintableRect() const
{
    return AskedPrintableRect(true);
}

int TPreviewPrinter::PrintableWidth() const
{
    return PrintableSize().width();
}

int TPreviewPrinter::PrintableHeight() const
{
    return PrintableSize().height();
}

TDeviceMetrics TPreviewPrinter::FallbackMetrics(const QPaintDevice &device)
{
    TDeviceMetrics m;
    m.ppix = device.logicalDpiX();
    m.ppiy = device.logicalDpiY();
    // For example, 96 dpi gives a fallback page of 816 by 1056 pixels.
    m.sizex = int(std::lround(m.ppix * 8.5));
    m.sizey = int(std::lround(m.ppiy * 11.0));
    return m;
}

void TPreviewPrinter::BeginDoc()
{
    FPrinting = true;
    // The old canvas is dropped first, so the first page of a new document starts from the default
    // font and brush instead of inheriting them.
    CurCanvas.reset();
    MFList.clear();
    NewPage();
}

void TPreviewPrinter::NewPage()
{
    if (!FPrinting)
        throw TAssertionFailure(QStringLiteral("NewPage is not available before BeginDoc"));
    MFList.push_back(std::make_unique<Page>());
    Page &page = *MFList.back();

    std::unique_ptr<TZumMetaFileCanvas> canvas;
    if (fPort && fPort->Installed()) {
        try {
            // The orientation is set before the metrics are read, so they describe the page as it
            // will be printed.
            if (!UsePrinterOrientation)
                fPort->SetOrientation(FOrient);
            const TDeviceMetrics metrics = fPort->Metrics();
            // Any non-positive resolution or size is treated as failure, and the page falls back
            // to the screen.
            if (metrics.ppix <= 0 || metrics.ppiy <= 0 || metrics.sizex <= 0 || metrics.sizey <= 0)
                throw platform::Error(QStringLiteral("the printer reports no page"));
            canvas = std::make_unique<TZumMetaFileCanvas>(page.picture, fPort->Device(), metrics.ppiy);
            fMetrics = metrics;
        } catch (const std::exception &e) {
            qWarning().noquote() << "page recorded against the screen:" << platform::exceptionMessage(e);
            canvas.reset();
        }
    }
    if (!canvas) {
        // The fallback metrics come from the picture's own paint device.
        fMetrics = FallbackMetrics(page.picture);
        canvas = std::make_unique<TZumMetaFileCanvas>(page.picture, nullptr, fMetrics.ppiy);
    }
    // Each page keeps the metrics it was recorded with, so PlayRange can scale it to another sheet
    // later.
    page.metrics = fMetrics;

    // Font, brush and pen carry over from the previous page, so drawing continues unchanged across
    // a page break.
    if (CurCanvas) {
        canvas->Painter().setFont(CurCanvas->Font());
        canvas->SetBrush(CurCanvas->Brush());
        canvas->SetPen(CurCanvas->Pen());
    } else {
        canvas->SetFont(SansFont(10));
        canvas->SetBrush(Qt::NoBrush);
    }
    CurCanvas = std::move(canvas);
    // A new page counts as unused until Canvas is called.
    UsedPage = false;
    Status(QStringLiteral("Paginating page %1").arg(PageNumber()), PageNumber(), TStatusType::stPaginating);
}

void TPreviewPrinter::EndDoc()
{
    FPrinting = false;
    CurCanvas.reset();
    // A page opened but never drawn on is dropped, for example one added by a NewPage after the
    // last content.
    if (!UsedPage && !MFList.empty())
        MFList.pop_back();
    Status(QStringLiteral("Pagination Complete"), -1, TStatusType::stPaginationFinished);
}

bool TPreviewPrinter::Print()
{
    // With no pages, the stop page is -1, and PlayRange fails its range check.
    return PrintRange(0, LastAvailPage() - 1);
}

bool TPreviewPrinter::PrintRange(int StartPage, int StopPage)
{
    return PlayRange(StartPage, StopPage, 1);
}

bool TPreviewPrinter::PrintDialog(QWidget *parent)
{
    platform::PrintDialogRequest request;
    request.parent = parent;
    request.printer = fPort ? fPort->Printer() : nullptr;
    request.minPage = 1;
    // The dialog always offers at least page 1.
    request.maxPage = std::max(1, LastAvailPage());
    request.fromPage = 1;
    request.toPage = request.maxPage;
    const platform::PrintDialogResult answer = platform::dialogs().print(request);
    if (!answer.accepted)
        return false;
    int first = 0;
    int last = LastAvailPage() - 1;
    if (answer.pageRange) {
        // The dialog's page numbers are 1-based and the stored pages are 0-based.
        first = answer.fromPage - 1;
        last = answer.toPage - 1;
    }
    // The port prints one copy per job, so the copies asked for are made here and only here.
    const int copies = std::max(1, answer.copies);
    // A port that writes a file gets every copy in one job; any other gets one job per copy.
    if (fPort && fPort->WritesFile())
        return PlayRange(first, last, copies);
    for (int copy = 0; copy < copies; ++copy) {
        // Printing stops at the first copy that fails, whose reason is in LastError.
        if (!PlayRange(first, last, 1))
            return false;
    }
    return true;
}

bool TPreviewPrinter::Fail(const QString &reason)
{
    fLastError = reason;
    qWarning().noquote() << "printing failed:" << reason;
    return false;
}

bool TPreviewPrinter::PlayRange(int StartPage, int StopPage, int copies)
{
    fLastError.clear();
    if (FPrinting)
        return Fail(QStringLiteral("The document is still being paginated."));
    // The range must lie within the recorded pages and must not be reversed.
    if (StartPage < 0 || StopPage >= LastAvailPage() || StartPage > StopPage)
        return Fail(QStringLiteral("There are no pages %1 to %2 to print.").arg(StartPage + 1).arg(StopPage + 1));
    if (!fPort || !fPort->Installed())
        return Fail(QStringLiteral("No printer is installed."));

    // The cursor is restored on every return and exception below.
    WaitCursor wait;
    // started marks an open job that must be ended if an exception escapes.
    bool started = false;
    try {
        if (!UsePrinterOrientation)
            fPort->SetOrientation(FOrient);
        QString error;
        QPainter *painter = fPort->BeginJob(Title, error);
        if (!painter)
            return Fail(error);
        started = true;
        // The sheet's metrics are read once per job and used for every page.
        const TDeviceMetrics sheet = fPort->Metrics();
        for (int copy = 0; copy < copies; ++copy) {
            for (int i = StartPage; i <= StopPage; ++i) {
                Status(QStringLiteral("Printing page %1").arg(i + 1), i + 1, TStatusType::stPrinting);
                // A page recorded for another printer or sheet is scaled to this sheet whole,
                // keeping its proportions, instead of being replayed at the old size.
                const TDeviceMetrics &recorded = MFList[std::size_t(i)]->metrics;
                // For example, a page recorded at 816 by 1056 printed on a 4800 by 6000 sheet gets
                // min(5.88, 5.68) = 5.68, so its height fills the sheet.
                const double scale = std::min(double(sheet.sizex) / recorded.sizex, double(sheet.sizey) / recorded.sizey);
                painter->save();
                painter->scale(scale, scale);
                DrawRecordedPage(*painter, MFList[std::size_t(i)]->picture);
                painter->restore();
                // No new page follows the final page of the final copy, so the job does not end
                // with a blank sheet.
                const bool last = copy == copies - 1 && i == StopPage;
                if (!last && !fPort->NewPage(error))
                    throw platform::Error(error);
            }
        }
        // The job counts as finished before EndJob, so a throwing EndJob is not ended a second
        // time.
        started = false;
        if (!fPort->EndJob(error))
            return Fail(error);
    } catch (const std::exception &e) {
        if (started) {
            QString ignored;
            // The result of this cleanup is ignored, so the original failure is the one reported.
            fPort->EndJob(ignored);
        }
        return Fail(platform::exceptionMessage(e));
    }
    Status(QStringLiteral("Print Job Complete"), -1, TStatusType::stPrintFinished);
    return true;
}

void TPreviewPrinter::Status(const QString &message, int page, TStatusType type)
{
    if (OnStatus)
        OnStatus(this, message, page, type);
}

int TPreviewPrinter::UnitToX(double x) const
{
    // The value is rounded to the nearest device pixel; for example, 2.54 cm at 600 ppi gives 600.
    // Conversions use the metrics of the most recently opened page.
    return int(std::lround(x * fMetrics.ppix / ConvFac));
}

int TPreviewPrinter::UnitToY(double y) const
{
    return int(std::lround(y * fMetrics.ppiy / ConvFac));
}

double TPreviewPrinter::XToUnit(int x) const
{
    // This is the inverse of UnitToX without rounding; for example, 600 pixels at 600 ppi in
    // centimetres gives 2.54.
    return x / double(fMetrics.ppix) * ConvFac;
}

double TPreviewPrinter::YToUnit(int y) const
{
    return y / double(fMetrics.ppiy) * ConvFac;
}
