/*
 * Stands in for a printer port in report tests by recording each printed sheet as a QPicture,
 * using one shared painter. BeginJob starts a job and its first sheet, NewPage closes the current
 * sheet and opens the next, and EndJob closes the last one. Public flags make a job or page be
 * refused with an error text, or make NewPage or the metric calls throw. The resolution sets both
 * the 1×1 image handed out as the paint device and the metrics.
 */
#pragma once

#include "reports/printerport.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSize>

#include <list>
#include <memory>
#include <vector>

// A printer that keeps each printed sheet as a picture, at a resolution and sheet size the
// test chooses, and can be told to fail at any step.
class FakePrinter final : public TPrinterPort
{
public:
    explicit FakePrinter(int ppi = 300, bool installed = true)
        : installed(installed)
    {
        SetResolution(ppi);
    }

    void SetResolution(int ppi)
    {
        // The 1×1 image only carries the resolution: dots per metre are ppi over 0.0254, rounded,
        // so 300 ppi gives 11811.02 and is stored as 11811.
        device = QImage(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(int(ppi / 0.0254 + 0.5));
        device.setDotsPerMeterY(int(ppi / 0.0254 + 0.5));
        // At 300 ppi these are 300, 300, 2550, 3300, 75 and 60, computed with integer division, so
        // odd resolutions round down.
        metrics = {ppi, ppi, ppi * 17 / 2, ppi * 11, ppi / 4, ppi / 5};
    }

    bool Installed() const override { return installed; }
    TPrinterOrientation Orientation() const override { return orientation; }
    void SetOrientation(TPrinterOrientation o) override
    {
        orientation = o;
        ++orientationSets;
    }
    QPaintDevice *Device() override { return &device; }
    TDeviceMetrics Metrics() const override
    {
        if (throwOnMetrics)
            throw std::runtime_error("printer gone");
        return metrics;
    }
    QSize PrintableSize() const override
    {
        if (throwOnMetrics)
            throw std::runtime_error("printer gone");
        if (printableSize.isValid())
            return printableSize;
        return {metrics.sizex - 2 * metrics.offx, metrics.sizey - 2 * metrics.offy};
    }
    QRect UsualPrintableRect() const override
    {
        return usualPrintable.isValid() ? usualPrintable : TPrinterPort::UsualPrintableRect();
    }
    bool WritesFile() const override { return writesFile; }
    QString OutputFile() const override { return outputFile; }
    void SetOutputFile(const QString &fileName) override { outputFile = fileName; }

    QPainter *BeginJob(const QString &title, QString &error) override
    {
        if (refuseJob) {
            error = QStringLiteral("no paper");
            return nullptr;
        }
        // std::list keeps each recorded picture at a fixed address as later sheets are added, so
        // the painter's target stays valid.
        jobs.push_back({title, {}});
        sheets().emplace_back();
        painter.begin(&sheets().back());
        return &painter;
    }
    bool NewPage(QString &error) override
    {
        if (throwOnNewPage)
            throw std::runtime_error("jammed");
        if (refuseNewPage) {
            error = QStringLiteral("out of paper");
            return false;
        }
        // Ending first closes the previous sheet's recording, so each picture holds exactly one
        // page.
        painter.end();
        sheets().emplace_back();
        painter.begin(&sheets().back());
        return true;
    }
    bool EndJob(QString &) override
    {
        // After a refused NewPage the painter is still open on the last sheet, and this closes it;
        // a second call finds it inactive and does nothing.
        if (painter.isActive())
            painter.end();
        return true;
    }

    struct Job
    {
        QString title;
        std::list<QPicture> sheets;
    };
    // Needs BeginJob to have added a job first.
    std::list<QPicture> &sheets() { return jobs.back().sheets; }

    bool installed;
    bool writesFile = false;
    QString outputFile;
    bool refuseJob = false;
    bool refuseNewPage = false;
    bool throwOnNewPage = false;
    bool throwOnMetrics = false;
    int orientationSets = 0;
    TPrinterOrientation orientation = TPrinterOrientation::poPortrait;
    // Where the sheet is printable at the usual margins; the offsets' area when invalid.
    QRect usualPrintable;
    TDeviceMetrics metrics;
    // Where set, the printable area instead of the sheet less twice the offsets.
    QSize printableSize;
    QImage device;
    QPainter painter;
    std::vector<Job> jobs;
};
