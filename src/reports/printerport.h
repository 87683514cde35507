#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPaintDevice;
class QPainter;
class QPrinter;

enum class TPrinterOrientation { poPortrait, poLandscape };

// A page's device metrics in device pixels: resolution, physical page size, and the physical
// offset of the printable area from the page's top-left corner.
struct TDeviceMetrics
{
    int ppix = 0;
    int ppiy = 0;
    int sizex = 0;
    int sizey = 0;
    int offx = 0;
    int offy = 0;

    bool operator==(const TDeviceMetrics &) const = default;
};

// The printer as the preview printer sees it. The widget layer adapts a QPrinter; tests use a
// recording stand-in. A job's painter has its origin at the sheet's physical top-left corner
// and prints one copy: copies are repeated by the caller.
class TPrinterPort
{
public:
    virtual ~TPrinterPort() = default;

    // At least one printer (or a file to print to) is there to record against.
    virtual bool Installed() const = 0;
    virtual TPrinterOrientation Orientation() const = 0;
    virtual void SetOrientation(TPrinterOrientation orientation) = 0;
    // The device text is measured against, so widths on the pages equal those on paper.
    virtual QPaintDevice *Device() = 0;
    virtual TDeviceMetrics Metrics() const = 0;
    virtual QSize PrintableSize() const = 0;
    // The printable area the sheet has at the usual margins, where none are set up. A page that
    // cannot be laid out between the set-up margins keeps to it.
    virtual QRect UsualPrintableRect() const
    {
        const TDeviceMetrics m = Metrics();
        return {m.offx, m.offy, m.sizex - 2 * m.offx, m.sizey - 2 * m.offy};
    }
    // Where the output is one file, a later job would replace an earlier one.
    virtual bool WritesFile() const = 0;
    // The file a job writes where the printer writes one; empty until one is chosen.
    virtual QString OutputFile() const { return {}; }
    virtual void SetOutputFile(const QString &) {}
    // The printer object the print dialogs change; null where there is none.
    virtual QPrinter *Printer() { return nullptr; }

    // Null with a reason when the job cannot start.
    virtual QPainter *BeginJob(const QString &title, QString &error) = 0;
    virtual bool NewPage(QString &error) = 0;
    virtual bool EndJob(QString &error) = 0;
};
