/*
 * Lets the user pick the pages and options of the installation report, then previews or prints it.
 * BuildControls creates one framed row per page kind, and the toggled handlers keep each row's
 * option controls enabled only while its check box is checked. Each Preview or Print click runs
 * PrintNewReports, which records a new TfrmReports against the port from ChosenPages and
 * ApplyOptions. It then either hands the pages to ShowPreview or prints them, and accepts the
 * dialog only if recording succeeded and any print reached the printer. With no port given, the
 * dialog owns a TQPrinterPort, and fPort points into it for the dialog's whole life.
 */
#include "reports/printdialog.h"

#include "controls/choicecontrols.h"
#include "model/allcfgdata.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "platform/dialogservice.h"
#include "platform/exception.h"
#include "platform/messageservice.h"
#include "reports/pagesetupform.h"
#include "reports/previewform.h"
#include "reports/previewprinter.h"
#include "reports/qprinterport.h"
#include "reports/reportlayout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The widgets these helpers create have no parent yet; each gets one when BuildControls adds it to
// a layout set on a widget.
QCheckBox *NewCheck(const char *name, const QString &caption, bool checked)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

platform::RadioGroup *NewRadioGroup(const char *name, const QStringList &items, int index)
{
    auto *group = new platform::RadioGroup;
    group->setObjectName(QLatin1String(name));
    group->SetItems(items);
    group->SetItemIndex(index);
    return group;
}

QPushButton *NewButton(const char *name, const QString &caption, const QString &hint, QStyle::StandardPixmap icon)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setIcon(button->style()->standardIcon(icon));
    return button;
}

} // namespace

// Customizing the window hints down to the title hint gives a title bar without the other default
// window buttons.
TfrmPrint::TfrmPrint(TData &pData, TPrinterPort *pPort, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , fData(pData)
    , fPort(pPort)
{
    if (!fPort) {
        fOwnPort = std::make_unique<TQPrinterPort>();
        // The printer set-up starts from the stored page margins, which the report keeps inside;
        // they keep it off the sheet edge where the printer reports no unprintable margin (a
        // PDF file).
        fOwnPort->SetPageSetupMargins(StoredPageMargins(TQPrinterPort::kUsualMargin));
        fPort = fOwnPort.get();
    }
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print"));
    // The preview opens above this dialog, so the dialog never covers it.
    ShowPreview = [this](TPreviewPrinter &printer) { Preview(printer, this); };
    BuildControls();
}

TfrmPrint::~TfrmPrint() = default;

void TfrmPrint::BuildControls()
{
    // Index 0 of these groups means "All", and ApplyOptions reads only index 0 as "print all
    // data"; index 1 limits the table to defined entries.
    const QStringList allOrDefined = {QStringLiteral("All"), QStringLiteral("Defined Only")};
    chkPrintSite = NewCheck("chkPrintSite", QStringLiteral("Site information"), true);
    chkPrintLoop = NewCheck("chkPrintLoop", QStringLiteral("Device information"), true);
    // Index 1, Fitted Only, starts selected and becomes fPrintOnlyFitted in ApplyOptions.
    radgrpLoopInfo = NewRadioGroup("radgrpLoopInfo", {QStringLiteral("All"), QStringLiteral("Fitted Only")}, 1);
    // The chosen order also picks the page kind: index 0 gives ppLoopCfg and index 1 gives
    // ppDeviceCfg, never both.
    radgrpOrder = NewRadioGroup("radgrpOrder",
                                {QStringLiteral("Order by device number"), QStringLiteral("Order by device type")}, 0);
    chkPrintZone = NewCheck("chkPrintZone", QStringLiteral("Zone Routing Table"), true);
    // The zone and caller-ID tables start at Defined Only, the group table at All.
    RadioGroupZoneTable = NewRadioGroup("RadioGroupZoneTable", allOrDefined, 1);
    chkPrintGroup = NewCheck("chkPrintGroup", QStringLiteral("Group Routing Table"), true);
    RadioGroupGroupTable = NewRadioGroup("RadioGroupGroupTable", allOrDefined, 0);
    CheckBoxPagerCfg = NewCheck("CheckBoxPagerCfg", QStringLiteral("Pager Configuration"), true);
    CheckBoxGroupSimilarAreas = NewCheck("CheckBoxGroupSimilarAreas", QStringLiteral("Group Similar Areas"), true);
    CheckBoxCallerIDs = NewCheck("CheckBoxCallerIDs", QStringLiteral("Caller IDs"), true);
    RadioGroupCallerIDs = NewRadioGroup("RadioGroupCallerIDs", allOrDefined, 1);
    chkComments = NewCheck("chkComments", QStringLiteral("Comments Page"), true);
    chkPrintLog = NewCheck("chkPrintLog", QStringLiteral("Log"), false);

    // Each page kind in a frame of its own, its options to the right of it.
    auto *print = new QGroupBox(QStringLiteral("Print"));
    print->setObjectName(QStringLiteral("GroupBoxPrint"));
    auto *rows = new QVBoxLayout(print);
    rows->setSpacing(4);
    // Each call adds one framed row: the check box on the left, a stretch, then that page's option
    // controls pushed to the right.
    const auto addRow = [rows](QCheckBox *check, std::initializer_list<QWidget *> options) {
        auto *frame = new QFrame;
        frame->setFrameShape(QFrame::StyledPanel);
        auto *line = new QHBoxLayout(frame);
        line->setContentsMargins(8, 2, 8, 2);
        line->addWidget(check, 0, Qt::AlignVCenter);
        line->addStretch(1);
        for (QWidget *option : options)
            line->addWidget(option);
        // Every check box gets the same minimum width, the advance of one fixed caption plus 40
        // pixels, so the check boxes share a common width from row to row.
        check->setMinimumWidth(check->fontMetrics().horizontalAdvance(QStringLiteral("Zone Routing Table")) + 40);
        rows->addWidget(frame);
    };
    // The rows follow the order of the tPrintPage bits, which is the order the pages are printed.
    addRow(chkPrintSite, {});
    addRow(chkPrintLoop, {radgrpLoopInfo, radgrpOrder});
    addRow(chkPrintZone, {RadioGroupZoneTable});
    addRow(chkPrintGroup, {RadioGroupGroupTable});
    addRow(CheckBoxPagerCfg, {CheckBoxGroupSimilarAreas});
    addRow(CheckBoxCallerIDs, {RadioGroupCallerIDs});
    addRow(chkComments, {});
    addRow(chkPrintLog, {});

    BitBtnSetup = NewButton("BitBtnSetup", QStringLiteral("Set Up..."), QStringLiteral("Set up..."),
                            QStyle::SP_FileDialogDetailedView);
    btnPreviewButton = NewButton("btnPreviewButton", QStringLiteral("Preview"), QStringLiteral("Print Preview"),
                                 QStyle::SP_FileDialogContentsView);
    btnPrint = NewButton("btnPrint", QStringLiteral("Print"), QStringLiteral("Print"), QStyle::SP_DialogApplyButton);
    BitBtnCancel = NewButton("BitBtnCancel", QStringLiteral("Cancel"), QString(), QStyle::SP_DialogCancelButton);
    auto *printer = new QGroupBox(QStringLiteral("Printer"));
    printer->setObjectName(QStringLiteral("GroupBoxPrinter"));
    auto *buttons = new QVBoxLayout(printer);
    for (QPushButton *button : {BitBtnSetup, btnPreviewButton, btnPrint, BitBtnCancel})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(print, 1);
    // The button column keeps to the top while the page list takes any extra width.
    layout->addWidget(printer, 0, Qt::AlignTop);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    // Qt's toggled runs for changes made in code as well, as the check boxes' click did.
    connect(chkPrintLoop, &QCheckBox::toggled, this, &TfrmPrint::chkPrintLoopClick);
    // The handlers are connected after the initial setChecked calls, so they do not run for them.
    // The enabled states agree anyway because every check box that has options starts checked.
    connect(chkPrintZone, &QCheckBox::toggled, this, &TfrmPrint::chkPrintZoneClick);
    connect(chkPrintGroup, &QCheckBox::toggled, this, &TfrmPrint::chkPrintGroupClick);
    connect(CheckBoxPagerCfg, &QCheckBox::toggled, this, &TfrmPrint::CheckBoxPagerCfgClick);
    connect(CheckBoxCallerIDs, &QCheckBox::toggled, this, &TfrmPrint::CheckBoxCallerIDsClick);
    connect(BitBtnSetup, &QPushButton::clicked, this, &TfrmPrint::btnPropertiesClick);
    connect(btnPreviewButton, &QPushButton::clicked, this, &TfrmPrint::btnPreviewButtonClick);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPrint::PrintButtonClick);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The version range is checked again on every showing, so a site whose firmware changed gets the
// matching controls.
bool TfrmPrint::Execute()
{
    EnableVersionControls();
    return exec() == QDialog::Accepted;
}

void TfrmPrint::EnableVersionControls()
{
    const tVersionRange range = fData.SiteFile()->AllCfgData()->VersionRange();
    // An unknown range enables both; the pager page is also offered for v09A00 and v10A00, caller
    // IDs only for v10A00.
    const bool pager = range == vUnknown || range == v09A00 || range == v10A00;
    const bool callerIDs = range == vUnknown || range == v10A00;
    CheckBoxPagerCfg->setEnabled(pager);
    CheckBoxCallerIDs->setEnabled(callerIDs);
    RadioGroupCallerIDs->setEnabled(callerIDs);
}

void TfrmPrint::chkPrintLoopClick()
{
    radgrpLoopInfo->setEnabled(chkPrintLoop->isChecked());
    radgrpOrder->setEnabled(chkPrintLoop->isChecked());
}

void TfrmPrint::chkPrintZoneClick()
{
    RadioGroupZoneTable->setEnabled(chkPrintZone->isChecked());
}

void TfrmPrint::chkPrintGroupClick()
{
    RadioGroupGroupTable->setEnabled(chkPrintGroup->isChecked());
}

void TfrmPrint::CheckBoxPagerCfgClick()
{
    CheckBoxGroupSimilarAreas->setEnabled(CheckBoxPagerCfg->isChecked());
}

void TfrmPrint::CheckBoxCallerIDsClick()
{
    RadioGroupCallerIDs->setEnabled(CheckBoxCallerIDs->isChecked());
}

void TfrmPrint::btnPropertiesClick()
{
    // The main window's Printer Properties command runs this while the dialog is hidden.
    platform::dialogs().printerSetup(fPort->Printer(), isVisible() ? this : parentWidget());
}

void TfrmPrint::btnPreviewButtonClick()
{
    PrintNewReports(true);
}

void TfrmPrint::PrintButtonClick()
{
    PrintNewReports(false);
}

// Checked boxes map one to one onto page bits. For example, Site information, Device information
// ordered by type, and Log give ppSummary | ppDeviceCfg | ppLog, which is 1 + 4 + 256 = 261.
tPrintPages TfrmPrint::ChosenPages() const
{
    tPrintPages pages;
    if (chkPrintSite->isChecked())
        pages |= ppSummary;
    if (chkPrintLoop->isChecked())
        pages |= radgrpOrder->ItemIndex() == 0 ? ppLoopCfg : ppDeviceCfg;
    if (chkPrintZone->isChecked())
        pages |= ppZoneCfg;
    if (chkPrintGroup->isChecked())
        pages |= ppGroupCfg;
    if (CheckBoxPagerCfg->isChecked())
        pages |= ppPagerCfg;
    if (CheckBoxCallerIDs->isChecked())
        pages |= ppCallerIDs;
    if (chkComments->isChecked())
        pages |= ppComments;
    if (chkPrintLog->isChecked())
        pages |= ppLog;
    return pages;
}

// Grouping similar areas is passed on only while the pager page itself is checked, so the option
// box alone has no effect.
void TfrmPrint::ApplyOptions(TfrmReports &pReport) const
{
    pReport.fPrintOnlyFitted = radgrpLoopInfo->ItemIndex() == 1;
    pReport.fPrintAllZoneRoutingData = RadioGroupZoneTable->ItemIndex() == 0;
    pReport.fPrintAllGroupRoutingData = RadioGroupGroupTable->ItemIndex() == 0;
    pReport.fPrintAllCallerIDs = RadioGroupCallerIDs->ItemIndex() == 0;
    pReport.fGroupSimilarPagerAreas = CheckBoxPagerCfg->isChecked() && CheckBoxGroupSimilarAreas->isChecked();
}

// A port that writes no file needs no question and answers true.
bool TfrmPrint::ChoosePrintFile()
{
    if (!fPort->WritesFile())
        return true;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Print To File");
    // The proposed name is the port's current output file, so a repeat print offers the file
    // chosen last time.
    request.fileName = fPort->OutputFile();
    request.defaultExt = QStringLiteral("pdf");
    request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
    request.overwritePrompt = true;
    request.parent = this;
    const platform::FileDialogResult answer = platform::dialogs().saveFile(request);
    if (!answer.accepted)
        return false;
    // Only an accepted answer changes the port's output file; a cancel leaves the earlier one in
    // place.
    fPort->SetOutputFile(answer.fileName);
    return true;
}

void TfrmPrint::PrintNewReports(bool pPreview)
{
    // Printing to a file asks for it every time: a later print would otherwise replace the
    // file of an earlier one without a word.
    if (!pPreview && !ChoosePrintFile())
        return;
    // Each click records a fresh report, so changes to the options or the printer set-up since the
    // last click are picked up.
    TfrmReports report(fData, fPort, &ApplyPageSetupDefaults);
    ApplyOptions(report);
    try {
        // An exception while recording shows its message and returns without accept, leaving the
        // dialog open with its choices.
        report.PrintNew(ChosenPages());
    } catch (const std::exception &e) {
        platform::messages().error(platform::exceptionMessage(e));
        return;
    }
    if (pPreview) {
        // Preview never asks for a file, and the dialog closes once the preview has been shown.
        report.ShowThePunter(ShowPreview);
    } else if (!report.PrintOnPrinter()) {
        // Nothing reached the printer: the dialog stays, so the user can set it up and retry.
        platform::messages().error(report.PrintReport().LastError());
        return;
    }
    // Execute answers true from here, after a preview or a print the port accepted.
    accept();
}
