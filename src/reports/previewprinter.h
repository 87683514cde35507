#pragma once

#include "platform/exception.h"
#include "reports/printerport.h"
#include "reports/textoptions.h"

#include <QObject>
#include <QPicture>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TZumMetaFileCanvas;

enum class TUnits { unInches, unCentimeters };
enum class TZoomOption { zoFitToPage, zoFitToWidth, zoTwoPages, zoCustom };
enum class TStatusType { stPaginating, stPrinting, stPaginationFinished, stPrintFinished };

// A broken rule of use: the canvas or a new page outside a document, a preview while recording.
class TAssertionFailure : public platform::Error
{
public:
    using platform::Error::Error;
};

// The paginating print engine: a document is recorded page by page on a canvas that measures
// text as the printer will, and the recorded pages are then previewed or played to the printer
// as often as wanted without laying the document out again.
class TPreviewPrinter : public QObject
{
    Q_OBJECT

public:
    using TStatusProc = std::function<void(TPreviewPrinter *Sender, const QString &StatMsg, int PageNum,
                                           TStatusType StatusType)>;

    // The port is not owned; null stands for "no printer installed".
    explicit TPreviewPrinter(TPrinterPort *port = nullptr, QObject *owner = nullptr);
    ~TPreviewPrinter() override;

    TPrinterPort *Port() const { return fPort; }
    void SetPort(TPrinterPort *port) { fPort = port; }

    bool UsePrinterOrientation = false;
    QString Title;
    bool ShowGrid = false;
    TZoomOption ZoomOption = TZoomOption::zoFitToPage;
    int ZoomVal = 100;
    TStatusProc OnStatus;

    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation orientation) { FOrient = orientation; }
    TUnits Units() const { return FUnits; }
    void SetUnits(TUnits units);
    TTextOptions &TextOptions() { return *FDrawOpt; }
    const TTextOptions &TextOptions() const { return *FDrawOpt; }

    bool Printing() const { return FPrinting; }
    int PageNumber() const { return int(MFList.size()); }
    int LastAvailPage() const { return int(MFList.size()); }
    // The current page's canvas; asking for it marks the page used.
    TZumMetaFileCanvas &Canvas();
    const QPicture &GetMetaFile(int i) const;
    // The metrics page i was recorded with.
    const TDeviceMetrics &PageMetrics(int i) const;

    int PixelsPerInchX() const { return fMetrics.ppix; }
    int PixelsPerInchY() const { return fMetrics.ppiy; }
    int PageWidth() const { return fMetrics.sizex; }
    int PageHeight() const { return fMetrics.sizey; }
    int OffsetX() const { return fMetrics.offx; }
    int OffsetY() const { return fMetrics.offy; }
    int PrintableWidth() const;
    int PrintableHeight() const;
    // Where the sheet is printable at the usual margins (the whole page where the printer
    // cannot be asked).
    QRect UsualPrintableRect() const;

    void BeginDoc();
    void NewPage();
    void EndDoc();

    // Pages StartPage to StopPage (0-based, inclusive) as one print job. A job that cannot be
    // printed answers false and leaves the reason in LastError().
    bool PrintRange(int StartPage, int StopPage);
    bool Print();
    // Asks for range and copies in a dialog above parent and prints; false when cancelled or
    // when printing failed.
    bool PrintDialog(QWidget *parent = nullptr);
    QString LastError() const { return fLastError; }

    int UnitToX(double x) const;
    int UnitToY(double y) const;
    double XToUnit(int x) const;
    double YToUnit(int y) const;

    // Letter size at the resolution of a device that is no printer.
    static TDeviceMetrics FallbackMetrics(const QPaintDevice &device);

private:
    struct Page
    {
        QPicture picture;
        TDeviceMetrics metrics;
    };

    QSize PrintableSize() const;
    // The printable area the port gives at the set-up margins (pUsual false) or the usual ones;
    // the whole page where the port cannot be asked.
    QRect AskedPrintableRect(bool pUsual) const;
    bool PlayRange(int StartPage, int StopPage, int copies);
    bool Fail(const QString &reason);
    void Status(const QString &message, int page, TStatusType type);

    TPrinterPort *fPort;
    TPrinterOrientation FOrient = TPrinterOrientation::poPortrait;
    bool FPrinting = false;
    std::vector<std::unique_ptr<Page>> MFList;
    std::unique_ptr<TZumMetaFileCanvas> CurCanvas;
    TDeviceMetrics fMetrics;
    bool UsedPage = false;
    std::unique_ptr<TTextOptions> FDrawOpt;
    TUnits FUnits = TUnits::unInches;
    double ConvFac = 1.0;
    QString fLastError;
};
