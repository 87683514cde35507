#pragma once

#include "reports/printerport.h"

#include <QMarginsF>
#include <QPrinter>

#include <memory>

// The preview printer's port onto a QPrinter: a CUPS printer, or the PDF printer on the
// locale's paper where none is installed. The printer keeps the full sheet, so a job's origin
// is the physical corner.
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
    QRect UsualPrintableRect() const override;
    bool WritesFile() const override;
    QString OutputFile() const override;
    void SetOutputFile(const QString &fileName) override;
    QPrinter *Printer() override { return &fPrinter; }

    QPainter *BeginJob(const QString &title, QString &error) override;
    bool NewPage(QString &error) override;
    bool EndJob(QString &error) override;

    // Prints into a PDF file instead of a printer.
    void PrintToFile(const QString &fileName);
    // The margins, in millimetres, that the report keeps inside, where the printer's own
    // unprintable margins are narrower; the printer set-up dialog shows and edits them.
    void SetPageSetupMargins(const QMarginsF &millimetres);

    // A usual printer's unprintable margin, kept where the printer reports none.
    static constexpr double kUsualMargin = 6.0;

private:
    // The sheet inside the margins (millimetres), or inside the printer's own unprintable
    // margins where those are wider.
    QRect PrintableRect(const QMarginsF &margins) const;

    QPrinter fPrinter;
    std::unique_ptr<QPainter> fPainter;
};
