#pragma once

#include "reports/printerport.h"

#include <QPrinter>

#include <memory>

// The preview printer's port onto a QPrinter: a CUPS printer, or a PDF file where no printer
// is installed. The printer keeps the full sheet, so a job's origin is the physical corner.
class TQPrinterPort final : public TPrinterPort
{
public:
    TQPrinterPort();
    ~TQPrinterPort() override;

    bool Installed() const override;
    TPrinterOrientation Orientation() const override;
    void SetOrientation(TPrinterOrientation orientation) override;
    QPaintDevice *Device() override { return &fPrinter; }
    TDeviceMetrics Metrics() const override;
    QSize PrintableSize() const override;
    bool WritesFile() const override;
    QPrinter *Printer() override { return &fPrinter; }

    QPainter *BeginJob(const QString &title, QString &error) override;
    bool NewPage(QString &error) override;
    bool EndJob(QString &error) override;

    // Prints into a PDF file instead of a printer.
    void PrintToFile(const QString &fileName);

private:
    QRect PrintableRect() const;

    QPrinter fPrinter;
    std::unique_ptr<QPainter> fPainter;
};
