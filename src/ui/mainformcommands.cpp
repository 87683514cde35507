// The main window's file, settings and help commands, the switching between its sheets and
// their refills, and the new setup.

#include "ui/mainform.h"

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "framework/errorlist.h"
#include "framework/memoproperty.h"
#include "framework/registry.h"
#include "framework/savedialog.h"
#include "framework/undoredo.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "platform/helpservice.h"
#include "platform/messageservice.h"
#include "reports/printdialog.h"
#include "ui/aboutbox.h"
#include "ui/calleridsheet.h"
#include "ui/commselectform.h"
#include "ui/devicesummarysheet.h"
#include "ui/eventlogsheet.h"
#include "ui/groupsheet.h"
#include "ui/guicfgform.h"
#include "ui/legacysitefile.h"
#include "ui/loopframe.h"
#include "ui/newsetup.h"
#include "ui/pagingsheet.h"
#include "ui/placenamesheet.h"
#include "ui/siteconfigsheet.h"
#include "ui/transfersequencer.h"
#include "ui/zonesheet.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Sets the window's refill flag for a scope and puts back what it was.
class tUpdatingPage
{
public:
    explicit tUpdatingPage(TMainForm &pForm)
        : fForm(pForm)
        , fWas(pForm.UpdatingPage())
    {
        fForm.SetUpdatingPage(true);
    }
    ~tUpdatingPage() { fForm.SetUpdatingPage(fWas); }
    tUpdatingPage(const tUpdatingPage &) = delete;
    tUpdatingPage &operator=(const tUpdatingPage &) = delete;

private:
    TMainForm &fForm;
    bool fWas;
};

// The page words of the two single-page transfer buttons and the help context, per sheet.
struct tSheetCommands
{
    const char *Load;
    const char *Save;
    int HelpContext;
};

constexpr tSheetCommands kSheetCommands[] = {
    {"Load Device Data From Controller", "Save Device Data To Controller", 10},
    {"Load Device Data From Controller", "Save Device Data To Controller", 20},
    {"Load Zone Configuration From Controller", "Save Zone Configuration To Controller", 30},
    {"Load Group Config From Controller", "Save Group Config To Controller", 40},
    {"Load Place Names From Controller", "Save Place Names To Controller", 50},
    {"Load Site Config From Controller", "Save Site Config To Controller", 60},
    {"Load Pager codes From Controller", "Save Pager codes To Controller", 500},
    {"Load Caller IDs From Controller", "Save Caller IDs To Controller", 510},
    {nullptr, nullptr, 80},
    {nullptr, nullptr, 90},
};

} // namespace

void TMainForm::SizeSheetTransferButtons()
{
    for (QPushButton *button : {btnLoadFromPanel, btnSavetoPanel}) {
        const QString shown = button->text();
        int widest = 0;
        for (const tSheetCommands &commands : kSheetCommands) {
            if (!commands.Load)
                continue;
            button->setText(QString::fromLatin1(button == btnLoadFromPanel ? commands.Load : commands.Save));
            widest = std::max(widest, button->sizeHint().width());
        }
        button->setText(shown);
        button->setMinimumWidth(widest);
    }
}

namespace {

QString HelpFileName()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".chm");
}

} // namespace

// --- file commands --------------------------------------------------------------------------

void TMainForm::btnNewClick()
{
    if (fSequencer->Running())
        return;
    const platform::MessageButton answer = platform::messages().question(
        QStringLiteral("This will clear the current setup. Do you wish to continue?"),
        platform::MessageButton::Yes | platform::MessageButton::No);
    if (answer != platform::MessageButton::Yes)
        return;
    fDeviceSummarySheet->ResetCurrentCell();
    const int sheet = fConfigPages->currentIndex();
    fLegacy->SetIniFilename(QString());
    ClearSetup();
    // A new setup is no longer the file it replaced: a later Save asks for a name.
    fData->SiteFile()->ForgetFileName();
    SiteFileDirtyChange(nullptr, false);
    fConfigPages->setCurrentIndex(sheet);
}

void TMainForm::FileOpenItemClick()
{
    if (fSequencer->Running())
        return;
    LoadSiteFile(QString());
}

namespace {

// The problems a load recorded, at most ten of them, one per line and each cut to a width a
// box can show: however many or long the problems of a damaged file, the box stays readable.
QString LoadProblems(tErrorList *pErrors)
{
    constexpr int Shown = 10;
    constexpr int Width = 200;
    QStringList lines;
    pErrors->Assign(lines);
    const qsizetype more = lines.size() - Shown;
    if (more > 0)
        lines = lines.mid(0, Shown);
    for (QString &line : lines) {
        if (line.size() > Width)
            line = line.left(Width) + QStringLiteral("...");
    }
    if (more > 0)
        lines << QStringLiteral("... and %1 more").arg(more);
    return lines.join(u'\n');
}

} // namespace

// Opens pFileName, or asks for a file when it is empty. Whatever the answer, the sheets show
// what the model now holds. The file property only records the problems of a read, so they are
// shown here: a file that was not read whole as an error, a file read with problems as a
// warning.
void TMainForm::LoadSiteFile(const QString &pFileName)
{
    TLumetraSiteFileNew *site = fData->SiteFile();
    // A cancelled dialog reads nothing; the problems of an earlier open are not this one's.
    site->ClearErrorList();
    QString failure;
    try {
        site->Load(pFileName);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    RefillAllPages();
    if (!failure.isEmpty()) {
        platform::messages().error(failure);
    } else if (site->ErrorList()->Count() > 0) {
        const QString problems = LoadProblems(site->ErrorList());
        if (site->LastReadWhole())
            platform::messages().warning(QStringLiteral("The site file was opened with these problems:\n\n") + problems);
        else
            platform::messages().error(QStringLiteral("The site file could not be read whole:\n\n") + problems);
    }
}

void TMainForm::FileSaveItemClick()
{
    if (CodesAllowCommand())
        fData->SiteFile()->Save(false);
}

void TMainForm::FileSaveAsItemClick()
{
    if (CodesAllowCommand())
        fData->SiteFile()->SaveAs(QString(), false);
}

// The focus leaves the code edit first, so that it checks what it holds; then the codes the
// model holds decide, whatever brought them in (typing, a file, an import).
bool TMainForm::CodesAllowCommand()
{
    fConfigPages->setFocus();
    FCodeOK = fSiteConfigSheet->CheckCodes();
    return FCodeOK;
}

void TMainForm::btnPrintClick()
{
    if (!CodesAllowCommand())
        return;
    frmPrint().Execute();
}

void TMainForm::PrinterPropertiesClick()
{
    frmPrint().btnPropertiesClick();
}

void TMainForm::FileExitItemClick()
{
    close();
}

void TMainForm::HistoryClick(int pTag)
{
    if (fSequencer->Running() || !fData->PexSaveDialogLumetra()->SaveIfDirty())
        return;
    const int sheet = fConfigPages->currentIndex();
    LoadSiteFile(fData->PexRegistryLumetra()->History(pTag));
    fConfigPages->setCurrentIndex(sheet);
    fConfigPages->setVisible(true);
}

void TMainForm::SaveDialogHistoryChange()
{
    for (int i = 0; i < int(fHistory.size()); ++i)
        UpdateHistoryItem(i);
}

void TMainForm::UpdateHistoryItem(int i)
{
    const QString entry = fData->PexRegistryLumetra()->History(i);
    QAction *item = fHistory[size_t(i)];
    item->setVisible(!entry.isEmpty());
    if (!entry.isEmpty())
        item->setText(QStringLiteral("&") + QString::number(i) + QStringLiteral(": ") + QFileInfo(entry).fileName());
}

void TMainForm::OpenInifile()
{
    if (!fSequencer->Running())
        fLegacy->OpenInifile();
}

void TMainForm::SaveInifileAs()
{
    fLegacy->SaveInifileAs();
}

// --- settings and help ----------------------------------------------------------------------

void TMainForm::SelectCommPort1Click()
{
    int port = fCommsPanel->Port();
    if (!CommSelectForm().Execute(port))
        return;
    fCommsPanel->SetPort(port);
    fData->PexRegistryLumetra()->WriteInteger(QStringLiteral("Port"), port);
}

void TMainForm::MonitorSerial1Click()
{
    fCommsHandler->ToggleTransferWindow();
}

void TMainForm::Options1Click()
{
    tGUIType style = fData->GUIType();
    if (!FormGUICfg().Execute(style))
        return;
    fData->SetGUIType(style);
    RefreshActivePageQuietly();
}

void TMainForm::Overview1Click()
{
    platform::help().showContext(HelpFileName(), 0);
}

void TMainForm::HelpContentsItemClick()
{
    platform::help().showContext(HelpFileName(), fHelpContext);
}

void TMainForm::HelpAboutItemClick()
{
    AboutBox().exec();
}

namespace {

// The window's dialogs are made on first use and owned by the window (their Qt parent), which
// keeps the pointer instead of finding the form again.
template <typename Form, typename... Args>
Form &MadeOnFirstUse(Form *&pForm, Args &&...pArgs)
{
    if (!pForm)
        pForm = new Form(std::forward<Args>(pArgs)...);
    return *pForm;
}

} // namespace

TAboutBox &TMainForm::AboutBox()
{
    return MadeOnFirstUse(fAboutBox, this);
}

TCommSelectForm &TMainForm::CommSelectForm()
{
    return MadeOnFirstUse(fCommSelectForm, this);
}

TFormGUICfg &TMainForm::FormGUICfg()
{
    return MadeOnFirstUse(fFormGUICfg, this);
}

TfrmPrint &TMainForm::frmPrint()
{
    return MadeOnFirstUse(fPrint, *fData, nullptr, this);
}

// --- page switching -------------------------------------------------------------------------

void TMainForm::ConfigPagesChanging(QWidget *pLeaving)
{
    fDeviceSummarySheet->UncheckEnableZoneChanges();
    fDeviceSummarySheet->ResetCurrentCell();
    if (pLeaving == tabViewLog())
        fCommsHandler->SetMode(mIdle);
}

void TMainForm::ConfigPagesChange()
{
    tUpdatingPage updating(*this);
    fDeviceSummarySheet->UncheckEnableZoneChanges();
    fDeviceSummarySheet->ResetCurrentCell();
    btnLoadFromPanel->setEnabled(true);
    btnSavetoPanel->setEnabled(true);
    fHelpContext = 0;

    const int index = fConfigPages->currentIndex();
    QWidget *sheet = fConfigPages->currentWidget();
    if (sheet == tabLoopSummary()) {
        fDeviceSummarySheet->radgrpLoopClick();
        fDeviceSummarySheet->FillZoneList();
        fDeviceSummarySheet->UncheckEnableZoneChanges();
    } else if (sheet == tabDevices()) {
        fFrmLoop1->UpdateTools();
    } else if (sheet == tabZoneCfg()) {
        fZoneSheet->ShowZoneEquations();
        fGroupSheet->ShowGroupEquations();
        fPlaceNameSheet->ShowCustomNames();
        fDeviceSummarySheet->RefreshSummaryGrid();
    } else if (sheet == tabSiteCfg()) {
        fSiteConfigSheet->RefreshSiteConfigPage();
    } else if (sheet == TabSheetCallerIDConfig()) {
        fCallerIDSheet->RefreshCallerIDPage();
    } else if (sheet == tabViewLog()) {
        fCommsHandler->SetMode(mLogMode);
    }
    if (index >= 0 && index < int(std::size(kSheetCommands))) {
        const tSheetCommands &commands = kSheetCommands[index];
        if (commands.Load) {
            btnLoadFromPanel->setText(QString::fromLatin1(commands.Load));
            btnSavetoPanel->setText(QString::fromLatin1(commands.Save));
        }
        fHelpContext = commands.HelpContext;
    }
    const bool onLog = sheet == tabViewLog();
    const bool transfers = !onLog && sheet != tabComment();
    SetBarButtonVisible(btnLoadFromPanel, transfers);
    SetBarButtonVisible(btnSavetoPanel, transfers);
    for (QPushButton *button : {ClearLogButton, LoadLogButton, SaveLogButton, ConvertButton})
        SetBarButtonVisible(button, onLog);
    RefreshActivePage();
    UpdateCommandStates();
}

void TMainForm::RefreshActivePage()
{
    QWidget *sheet = fConfigPages->currentWidget();
    if (sheet == tabLoopSummary()) {
        fDeviceSummarySheet->RefreshSummaryPage();
    } else if (sheet == tabDevices()) {
        fFrmLoop1->UpdateTools();
        fFrmLoop1->hide();
        fFrmLoop1->show();
    } else if (sheet == tabZoneCfg()) {
        fZoneSheet->ShowZoneEquations();
    } else if (sheet == tabGroupConfig()) {
        fGroupSheet->ShowGroupEquations();
    } else if (sheet == tabPlaceNames()) {
        fPlaceNameSheet->ShowCustomNames();
    } else if (sheet == tabSiteCfg()) {
        fSiteConfigSheet->RefreshSiteConfigPage();
    } else if (sheet == TabSheetPagerConfig()) {
        fPagingSheet->RefreshPagingPage();
    } else if (sheet == tabComment()) {
        ShowComments();
    } else if (sheet == TabSheetCallerIDConfig()) {
        fCallerIDSheet->RefreshCallerIDPage();
    }
}

void TMainForm::RefreshActivePageQuietly()
{
    tUpdatingPage updating(*this);
    RefreshActivePage();
}

void TMainForm::RefillAllPages()
{
    tUpdatingPage updating(*this);
    fDeviceSummarySheet->RefreshSummaryPage();
    fFrmLoop1->UpdateTools();
    fDeviceSummarySheet->FillZoneList();
    fZoneSheet->ShowZoneEquations();
    fSiteConfigSheet->RefreshSiteConfigPage();
    fPagingSheet->RefreshPagingPage();
    fGroupSheet->ShowGroupEquations();
    fPlaceNameSheet->ShowCustomNames();
    fCallerIDSheet->RefreshCallerIDPage();
    fSiteConfigSheet->ShowFirmwareVersion();
    ShowComments();
}

// --- new setup ------------------------------------------------------------------------------

void TMainForm::InitDeviceSummary()
{
    fDeviceSummarySheet->InitDeviceSummary();
    ClearSetup();
}

void TMainForm::ClearSetup()
{
    TLumetraSiteFileNew *site = fData->SiteFile();
    {
        tUpdatingPage updating(*this);
        ClearSetupValues(*site, DefaultDeviceNameIndex());
        fSiteConfigSheet->UncheckUploadTime();
        fCapCodeArea = 1;
        fPagingSheet->ResetCapCodeArea();
        fEventLogSheet->ClearLog();
    }
    // Emptying the comments view empties the comments through its change handler.
    fMemoComments->clear();
    site->Comments()->AssignFrom(QStringList());
    RefillAllPages();
    site->SetMainVersion(Translate(QStringLiteral("Not Available")));
    fSiteConfigSheet->ShowFirmwareVersion();
    site->SetIsDirty(false);
    fUndoRedo->Clear();
}
