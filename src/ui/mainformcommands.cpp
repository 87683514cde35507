// The main window's file, settings and help commands and the new setup.

#include "ui/mainform.h"

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "framework/errorlist.h"
#include "framework/memoproperty.h"
#include "framework/registry.h"
#include "framework/savedialog.h"
#include "framework/textrules.h"
#include "framework/undoredo.h"
#include "model/allcfgdata.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "platform/helpservice.h"
#include "platform/messageservice.h"
#include "platform/qtwindowplacement.h"
#include "reports/printdialog.h"
#include "ui/aboutbox.h"
#include "ui/commselectform.h"
#include "ui/devicesummarysheet.h"
#include "ui/eventlogsheet.h"
#include "ui/guicfgform.h"
#include "ui/legacysitefile.h"
#include "ui/newsetup.h"
#include "ui/pagingsheet.h"
#include "ui/refillguard.h"
#include "ui/siteconfigsheet.h"
#include "ui/transfersequencer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <exception>
#include <utility>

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
    for (QString &line : lines)
        line = MessageQuote(line, Width);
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

// A site saved under a new name while it had no change leaves its dirty mark where it was, so
// the caption, which otherwise follows that mark, is told the name here: the one the next Save
// writes to.
void TMainForm::FileSaveAsItemClick()
{
    if (!CodesAllowCommand())
        return;
    fData->SiteFile()->SaveAs(QString(), false);
    SiteFileDirtyChange(nullptr, fData->SiteFile()->IsDirty());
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
// keeps the pointer instead of finding the form again. Shown again, each opens where it was.
template <typename Form, typename... Args>
Form &MadeOnFirstUse(Form *&pForm, Args &&...pArgs)
{
    if (!pForm) {
        pForm = new Form(std::forward<Args>(pArgs)...);
        platform::KeepPlaceBetweenShowings(*pForm);
    }
    return *pForm;
}

} // namespace

TAboutBox &TMainForm::AboutBox()
{
    return MadeOnFirstUse(fAboutBox, this);
}

TCommSelectForm &TMainForm::CommSelectForm()
{
    return MadeOnFirstUse(fCommSelectForm, *fData, this);
}

TFormGUICfg &TMainForm::FormGUICfg()
{
    return MadeOnFirstUse(fFormGUICfg, this);
}

TfrmPrint &TMainForm::frmPrint()
{
    return MadeOnFirstUse(fPrint, *fData, nullptr, this);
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
        const tRefillGuard quiet(fRefill);
        // Caller ID 0 too is named as the program starts.
        fData->NameCallerIDs();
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
    // A panel on the line keeps the version it told: the next poll would set it back.
    if (!fSequencer || !fSequencer->PanelOnLine())
        site->SetMainVersion(Translate(QStringLiteral("Not Available")));
    site->AllCfgData()->KeepRules();
    fSiteConfigSheet->ShowFirmwareVersion();
    site->SetIsDirty(false);
    fUndoRedo->Clear();
}
