#pragma once

#include "reports/printpages.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class TData;
class TPreviewPrinter;
class TPrinterPort;
class TQPrinterPort;
class TfrmReports;

namespace platform {
class RadioGroup;
}

// The report selection dialog: which pages of the installation report to produce and with
// which options, the printer set-up, and preview or print. It lives as long as the window that
// owns it, so the choices stay for the next report of the run.
class TfrmPrint : public QDialog
{
public:
    // pPort is the printer to record against and print on (not owned); none means the
    // dialog's own printer (a CUPS printer, or a PDF file where none is installed).
    explicit TfrmPrint(TData &pData, TPrinterPort *pPort = nullptr, QWidget *parent = nullptr);
    ~TfrmPrint() override;

    // Enables the controls the site's firmware offers, shows the dialog modally and answers
    // whether it closed with OK.
    bool Execute();
    // The controls of pager and caller-ID pages by the site's firmware version range.
    void EnableVersionControls();

    void chkPrintLoopClick();
    void chkPrintZoneClick();
    void chkPrintGroupClick();
    void CheckBoxPagerCfgClick();
    void CheckBoxCallerIDsClick();
    void btnPropertiesClick();
    void btnPreviewButtonClick();
    void PrintButtonClick();
    void PrintNewReports(bool pPreview);

    // The page kinds and options the controls choose, as PrintNewReports hands them on.
    tPrintPages ChosenPages() const;
    void ApplyOptions(TfrmReports &pReport) const;

    // Shows the recorded pages; the preview window unless a test replaces it.
    std::function<void(TPreviewPrinter &)> ShowPreview;
    TPrinterPort &Port() const { return *fPort; }

    QCheckBox *chkPrintSite = nullptr;
    QCheckBox *chkPrintLoop = nullptr;
    platform::RadioGroup *radgrpLoopInfo = nullptr;
    platform::RadioGroup *radgrpOrder = nullptr;
    QCheckBox *chkPrintZone = nullptr;
    platform::RadioGroup *RadioGroupZoneTable = nullptr;
    QCheckBox *chkPrintGroup = nullptr;
    platform::RadioGroup *RadioGroupGroupTable = nullptr;
    QCheckBox *CheckBoxPagerCfg = nullptr;
    QCheckBox *CheckBoxGroupSimilarAreas = nullptr;
    QCheckBox *CheckBoxCallerIDs = nullptr;
    platform::RadioGroup *RadioGroupCallerIDs = nullptr;
    QCheckBox *chkComments = nullptr;
    QCheckBox *chkPrintLog = nullptr;
    QPushButton *BitBtnSetup = nullptr;
    QPushButton *btnPreviewButton = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *BitBtnCancel = nullptr;

private:
    void BuildControls();
    // Where the printer writes a file, asks which (and before replacing one); false when the
    // user cancels.
    bool ChoosePrintFile();

    TData &fData;
    std::unique_ptr<TQPrinterPort> fOwnPort;
    TPrinterPort *fPort;
};
