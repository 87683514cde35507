#include "ui/mainform.h"

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "comms/statusdialog.h"
#include "framework/registry.h"
#include "framework/savedialog.h"
#include "framework/translation.h"
#include "framework/undoredo.h"
#include "framework/wintranslation.h"
#include "framework/memoproperty.h"
#include "model/allcfgdata.h"
#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/pagingconfig.h"
#include "model/pagingmode.h"
#include "model/siteconfig.h"
#include "model/sitefile.h"
#include "platform/exception.h"
#include "platform/messageservice.h"
#include "platform/qtwindowplacement.h"
#include "ui/aboutbox.h"
#include "ui/calleridsheet.h"
#include "ui/devicesummarysheet.h"
#include "ui/editlock.h"
#include "ui/eventlogsheet.h"
#include "ui/groupsheet.h"
#include "ui/legacysitefile.h"
#include "ui/loopframe.h"
#include "ui/mainformlegacy.h"
#include "ui/mainformsheets.h"
#include "ui/mainformtransfer.h"
#include "ui/pagingsheet.h"
#include "ui/placenamesheet.h"
#include "ui/siteconfigsheet.h"
#include "ui/transfersequencer.h"
#include "ui/zonesheet.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

TMainForm *MainForm = nullptr;

const QString TMainForm::kDefaultCaption = QStringLiteral("Lumetra PC Tools");

namespace {

enum tSheetIndex {
    siLoopSummary,
    siDevices,
    siZoneCfg,
    siGroupConfig,
    siPlaceNames,
    siSiteCfg,
    siPagerConfig,
    siCallerIDConfig,
    siViewLog,
    siComment
};

constexpr int kDesignWidth = 959;
constexpr int kDesignHeight = 638;
constexpr int kPlaceNameListMargin = 210;

// A sheet of the page control: a plain page named as the form names it, holding the sheet's
// own widget.
QWidget *NewTabSheet(const tSheetSpec &pSpec, QWidget *pContent)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QString::fromLatin1(pSpec.Name));
    sheet->setProperty("Tag", pSpec.Tag);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    // A window narrower or lower than a sheet's layout scrolls the sheet instead of squeezing
    // its edits; a sheet that fits fills the page.
    auto *scroller = new QScrollArea(sheet);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->viewport()->setAutoFillBackground(false);
    auto *inner = new QWidget;
    // The style's own margins keep the sheet off the page's edge at any font size.
    auto *innerLayout = new QVBoxLayout(inner);
    innerLayout->addWidget(pContent);
    scroller->setWidget(inner);
    inner->setAutoFillBackground(false);
    layout->addWidget(scroller);
    return sheet;
}

} // namespace

TMainForm::TMainForm(TfrmStatus *pStatus, const QString &pCfgFileName, QWidget *parent)
    : QMainWindow(parent)
    , fMainFormCaption(kDefaultCaption)
    , fStatus(pStatus)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Config"));
    resize(kDesignWidth, kDesignHeight);
    FormCreate(pCfgFileName);
}

TMainForm::~TMainForm()
{
    qApp->removeEventFilter(this);
    fTimer1->stop();
    fTimer2->stop();
    if (fStatus)
        fStatus->SetOnCancel({});
    if (fData && fData->SiteFile())
        fData->SiteFile()->SetTransferStatus(nullptr);
    // The sheets point into the model: they go before the data module.
    delete takeCentralWidget();
    if (Data == fData.get())
        Data = nullptr;
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::FormCreate(const QString &pCfgFileName)
{
    fTimer1 = new QTimer(this);
    fTimer1->setObjectName(QStringLiteral("Timer1"));
    fTimer1->setInterval(1000);
    fTimer2 = new QTimer(this);
    fTimer2->setObjectName(QStringLiteral("Timer2"));
    fTimer2->setInterval(2000);
    connect(fTimer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    connect(fTimer2, &QTimer::timeout, this, &TMainForm::Timer2Timer);

    fUndoRedo = std::make_unique<tUndoRedo>();
    // A refill inside an editor's undo group (a paging mode that re-forms the cap codes) is
    // part of that step; any other refill writes nothing the user could undo.
    fRefill.StepInProgress = [this] { return fUndoRedo->GroupUndoActive(); };
    fCommsPanel = std::make_unique<TCommsPanel>();
    fCommsPanel->SetPort(29);
    fCommsPanel->SetSetupString(QStringLiteral("COM29: 9600, N, 8, 1"));
    fCommsPanel->SetInputTimeOut(4000);
    fCommsPanel->SetRcvBufferSize(2048);
    fCommsPanel->SetSendBufferSize(2048);
    fCommsPanel->SetAutoOpen(true);
    // As a form does once its design values are read: the port's characters reach the panel.
    fCommsPanel->Loaded();

    // The sheets and their editors hold the data module from the start.
    fData = std::make_unique<TData>(this, pCfgFileName);
    Data = fData.get();
    fCfgLoaded = fData->CFGFileExists();
    CreateSheets();
    CreateSpeedBar();
    CreateMenus();
    qApp->installEventFilter(this);
    fStatusBarConnection = new QStatusBar(this);
    fStatusBarConnection->setObjectName(QStringLiteral("StatusBarConnection"));
    fStatusBarConnection->setSizeGripEnabled(true);
    fStatusBarConnection->showMessage(fConnectionText);
    setStatusBar(fStatusBarConnection);

    if (!fCfgLoaded) {
        platform::messages().error(QStringLiteral("CFG file not found. Please reinstall application and try again"));
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    fTimer1->start();
    fTimer2->start();

    TLumetraSiteFileNew *site = fData->SiteFile();
    fUndoRedo->SetOnUndoChange(tOnUndoRedoChange::Bind(this, &TMainForm::UndoRedoUndoChange));
    fUndoRedo->SetOnRedoChange(tOnUndoRedoChange::Bind(this, &TMainForm::UndoRedoRedoChange));
    site->OnUndoableAction = tPexOnUndoableAction::Bind(this, &TMainForm::SiteFileUndoableAction);
    site->OnRedoableAction = tPexOnUndoableAction::Bind(this, &TMainForm::SiteFileRedoableAction);
    fCallerIDSheet->SetupGrid();
    fData->PexSaveDialogLumetra()->SetOnHistoryChange(
        TOnHistoryChange::Bind(this, [this](tPexSender) { SaveDialogHistoryChange(); }));
    site->OnDirtyChange = tPexOnDirtyChange::Bind(this, &TMainForm::SiteFileDirtyChange);
    ShowComments();
    site->AllCfgData()->SetOnVersionChange(tOnVersionChange::Bind(this, &TMainForm::AllCfgDataVersionChange));
    site->AllCfgData()->SetOnPanelVersion(tOnPanelVersion::Bind(this, &TMainForm::AllCfgDataPanelVersion));
    SaveDialogHistoryChange();
    site->SiteConfigPage()->SetCopyTimeCB(fSiteConfigSheet->CopyTimeCB());

    fCommsHandler = std::make_unique<TLCommsHandler>();
    fCommsHandler->SetCommsPanel(fCommsPanel.get());
    fTransferHost = std::make_unique<tMainTransferHost>(*this);
    fSequencer = std::make_unique<TTransferSequencer>(*fTransferHost, *fCommsHandler, *fCommsPanel, *site);
    fSequencer->Attach();
    fCommsHandler->SetOnRcvLogLine(TLLogAction::Bind(this, &TMainForm::CommsHandlerRcvLogLine));
    fEventLogSheet->Attach();
    fLegacyWindow = std::make_unique<tMainLegacyWindow>(*this);
    fLegacy = std::make_unique<TVantorKitFile>(*fData, *fLegacyWindow, fUndoRedo.get());
    if (fStatus)
        site->SetTransferStatus(fStatus);

    fCapCodeArea = 1;
    if (TPexTranslation *table = fData->CfgFile()->PexTranslation())
        TranslateWinComponent(*table, this);
    fZoneSheet->BuildRows();
    fGroupSheet->BuildRows();
}

void TMainForm::CreateSheets()
{
    fConfigPages = new QTabWidget(this);
    fConfigPages->setObjectName(QStringLiteral("ConfigPages"));
    // Qt's tab bar keeps one row: past the window's width its arrows bring the other tabs in.
    fConfigPages->setUsesScrollButtons(true);
    fConfigPages->setElideMode(Qt::ElideNone);
    fSheetContext = std::make_unique<tMainSheetContext>(*this);
    tSheetContext &context = *fSheetContext;
    fDeviceSummarySheet = new TDeviceSummarySheet(context);
    fFrmLoop1 = new TfrmLoop(context);
    fFrmLoop1->setObjectName(QStringLiteral("frmLoop1"));
    fZoneSheet = new TZoneSheet(context);
    fGroupSheet = new TGroupSheet(context);
    fPlaceNameSheet = new TPlaceNameSheet(context);
    fSiteConfigSheet = new TSiteConfigSheet(context);
    fPagingSheet = new TPagingSheet(context);
    fCallerIDSheet = new TCallerIDSheet(context);
    fEventLogSheet = new TEventLogSheet(context);
    fMemoComments = new QPlainTextEdit;
    fMemoComments->setObjectName(QStringLiteral("MemoComments"));
    QFont memoFont(QStringLiteral("Liberation Sans"));
    memoFont.setPixelSize(13);
    fMemoComments->setFont(memoFont);
    // Its undo is the window's: the memo keeps no history of its own.
    fMemoComments->setUndoRedoEnabled(false);
    connect(fMemoComments, &QPlainTextEdit::textChanged, this, &TMainForm::MemoCommentsChange);
    fCommentsSheet = std::make_unique<tCommentsSheet>(*this);

    fSheets = {fDeviceSummarySheet, fFrmLoop1,     fZoneSheet,     fGroupSheet,    fPlaceNameSheet,
               fSiteConfigSheet,    fPagingSheet,  fCallerIDSheet, fEventLogSheet, fCommentsSheet.get()};
    static_assert(std::size(kSheets) == std::tuple_size_v<decltype(fSheets)>);
    for (size_t i = 0; i < std::size(kSheets); ++i)
        fConfigPages->addTab(NewTabSheet(kSheets[i], &fSheets[i]->Widget()), QString::fromLatin1(kSheets[i].Caption));
    fConfigPages->setCurrentIndex(siSiteCfg);
    fLastSheet = fConfigPages->currentWidget();
    connect(fConfigPages, &QTabWidget::currentChanged, this, [this](int) {
        ConfigPagesChanging(fLastSheet);
        fLastSheet = fConfigPages->currentWidget();
        ConfigPagesChange();
    });
    setCentralWidget(fConfigPages);
    fEditLock = new tEditLock(this);
    std::vector<QWidget *> pages;
    for (int i = 0; i < fConfigPages->count(); ++i)
        pages.push_back(fConfigPages->widget(i));
    fEditLock->SetRoots(std::move(pages));
}

// --- life cycle -----------------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!fShown) {
        fShown = true;
        FormShow();
    }
}

void TMainForm::FormShow()
{
    if (!fCfgLoaded) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    if (fStatus) {
        fStatus->SetOnCancel(tOnCancel::Bind(this, [this] { fSequencer->StatusCancel(); }));
        // The status dialog is made before the window and has no owner, so the desktop would
        // stack it anywhere, under the window too, where a transfer's Cancel cannot be reached
        // and an import's "Please Wait" is never seen. Told that it belongs to the window, the
        // desktop keeps it above whenever it shows.
        fStatus->winId();
        if (QWindow *dialog = fStatus->windowHandle())
            dialog->setTransientParent(windowHandle());
    }
    fFrmLoop1->SetUndoRedo(fUndoRedo.get());
    SetupForms();
    fFrmLoop1->SetEditPoint(true);

    QStringList standard;
    const TCfgFile *cfg = fData->CfgFile();
    for (int i = 0; i < cfg->StandardNameCount(); ++i)
        standard << cfg->GetStandardPlaceName(i);
    fPlaceNameSheet->FillStandardNames(standard);
    fCommsPanel->SetPort(fData->PexRegistryLumetra()->ReadInteger(QStringLiteral("Port"), fCommsPanel->Port()));
    fDeviceSummarySheet->SelectFirstItems();
    InitDeviceSummary();
    FCodeOK = true;
    {
        const QSignalBlocker quiet(fConfigPages);
        fConfigPages->setCurrentWidget(tabSiteCfg());
        fLastSheet = tabSiteCfg();
    }
    fData->SetEventLog(fEventLogSheet->LogLinesForReport());
    fData->SiteFile()->SetIsDirty(false);
    fCommsHandler->SetMode(mNormalMode);
    SetConnectionStatus(Translate(QStringLiteral("Attempting to connect")) + QStringLiteral("..."));
    // The placement is restored as the window is first shown, ahead of this (setVisible).
}

void TMainForm::setVisible(bool visible)
{
    if (visible && !fPlacementRestored && !isVisible())
        RestorePlacement();
    QMainWindow::setVisible(visible);
}

void TMainForm::RestorePlacement()
{
    fPlacementRestored = true;
    if (!fCfgLoaded)
        return;
    platform::QtWindowPlacement placement(this);
    fData->PexRegistryLumetra()->RestoreMainWindowParms(&placement);
}

void TMainForm::SetupForms()
{
    const QString icon = QCoreApplication::applicationFilePath() + QStringLiteral(".ico");
    if (QFileInfo::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
    TAboutBox &about = AboutBox();
    if (TPexTranslation *table = fData->CfgFile()->PexTranslation())
        TranslateWinComponent(*table, &about);
    about.setWindowTitle(Translate(QStringLiteral("About")) + QLatin1Char(' ') + fMainFormCaption);
    HelpAboutItem->setText(Translate(QStringLiteral("About")) + QStringLiteral("..."));
    fConfigPages->setTabText(siCallerIDConfig, Translate(QStringLiteral("Caller ID Config")));
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program. Qt would end it only with the last window, and
    // the line monitor or the status dialog left open would keep the process, its port and its
    // link to the panel alive with no main window. Quitting closes them too; it does nothing
    // where no message loop runs.
    QCoreApplication::quit();
}

bool TMainForm::FormCloseQuery()
{
    if (!fCfgLoaded)
        return true;
    const bool canClose = fData->PexSaveDialogLumetra()->SaveIfDirty();
    if (canClose) {
        platform::QtWindowPlacement placement(this);
        fData->PexRegistryLumetra()->StoreMainWindowParms(&placement);
    }
    return canClose;
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TMainForm::FormResize()
{
    if (!fCfgLoaded) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    fPlaceNameSheet->SetListHeights(frameGeometry().height() - kPlaceNameListMargin);
    fCallerIDSheet->FitNameColumn();
}

// --- shared state ---------------------------------------------------------------------------

TLumetraSiteFileNew &TMainForm::SiteFile() const
{
    return *fData->SiteFile();
}

QString TMainForm::Translate(const QString &pText) const
{
    return fData ? fData->Translate(pText) : pText;
}

tVersionRange TMainForm::VersionRange() const
{
    return fData->SiteFile()->AllCfgData()->VersionRange();
}

int TMainForm::DefaultDeviceNameIndex() const
{
    if (!fData)
        return 9;
    return fData->CfgFile()->DeviceNameIndex()->ValueAsInt();
}

bool TMainForm::NVMMessageVisible() const
{
    return fSequencer && fSequencer->NVMMessageVisible();
}

// --- sheets ---------------------------------------------------------------------------------

QWidget *TMainForm::tabLoopSummary() const { return fConfigPages->widget(siLoopSummary); }
QWidget *TMainForm::tabDevices() const { return fConfigPages->widget(siDevices); }
QWidget *TMainForm::tabZoneCfg() const { return fConfigPages->widget(siZoneCfg); }
QWidget *TMainForm::tabGroupConfig() const { return fConfigPages->widget(siGroupConfig); }
QWidget *TMainForm::tabPlaceNames() const { return fConfigPages->widget(siPlaceNames); }
QWidget *TMainForm::tabSiteCfg() const { return fConfigPages->widget(siSiteCfg); }
QWidget *TMainForm::TabSheetPagerConfig() const { return fConfigPages->widget(siPagerConfig); }
QWidget *TMainForm::TabSheetCallerIDConfig() const { return fConfigPages->widget(siCallerIDConfig); }
QWidget *TMainForm::tabViewLog() const { return fConfigPages->widget(siViewLog); }
QWidget *TMainForm::tabComment() const { return fConfigPages->widget(siComment); }

QWidget *TMainForm::ActiveSheet() const
{
    return fConfigPages->currentWidget();
}

void TMainForm::ShowSheet(QWidget *pSheet)
{
    if (!pSheet)
        return;
    if (fConfigPages->currentWidget() != pSheet) {
        // The tab change runs the page-change steps.
        fConfigPages->setCurrentWidget(pSheet);
    } else {
        ConfigPagesChange();
    }
}

// --- caption and undo -----------------------------------------------------------------------

void TMainForm::SiteFileDirtyChange(tPexBaseProperty *, bool pDirty)
{
    FileSaveItem->setEnabled(pDirty);
    if (!isVisible())
        return;
    const QString name = QFileInfo(fData->SiteFile()->FileName()).completeBaseName();
    QString caption = fMainFormCaption + (name.isEmpty() ? QStringLiteral(" - <New file>") : QStringLiteral(" - ") + name);
    if (pDirty)
        caption += QStringLiteral(" (Modified)");
    setWindowTitle(caption);
}

// While a transfer runs the history stays as it is: an undo would change what a load is filling
// or a save is sending, and the panel and the window would part without a word.
void TMainForm::UndoRedoUndoChange(bool pPossible)
{
    Undo1->setEnabled(pPossible && !(fSequencer && fSequencer->Running()));
}

void TMainForm::UndoRedoRedoChange(bool pPossible)
{
    Redo1->setEnabled(pPossible && !(fSequencer && fSequencer->Running()));
}

void TMainForm::SiteFileUndoableAction(tPexBaseProperty *pObject, tPexFileUndoAction pAction, const QString &pText)
{
    if (pAction == undoClearUndoList2)
        fUndoRedo->Clear();
    else if (!fRefill.Active() || fRefill.JoinsStep())
        // What a version switches is marked as its doing: a panel that replaces that version
        // takes it back (AllCfgDataPanelVersion).
        fUndoRedo->UndoableAction(ActiveSheet(), pObject, pAction, pText,
                                  fData->SiteFile()->AllCfgData()->SwitchingVersion());
}

void TMainForm::SiteFileRedoableAction(tPexBaseProperty *pObject, tPexFileUndoAction pAction, const QString &pText)
{
    fUndoRedo->RedoableAction(pObject, pAction, pText);
}

void TMainForm::ActionUndoExecute()
{
    if (fSequencer->Running())
        return;
    CommitCellEditor();
    ForgetVersionSteps();
    ShowUndoneSheet(fUndoRedo->Undo());
}

void TMainForm::ActionRedoExecute()
{
    if (fSequencer->Running())
        return;
    CommitCellEditor();
    ForgetVersionSteps();
    ShowUndoneSheet(fUndoRedo->Redo());
}

void TMainForm::ForgetVersionSteps()
{
    if (fSequencer->PanelOnLine())
        fUndoRedo->ForgetThrough(fData->SiteFile()->AllCfgData()->FirmwareVersion());
}

void TMainForm::CommitCellEditor()
{
    // The focus inside a view, not on it, is in the editor of one of its cells.
    QWidget *focus = QApplication::focusWidget();
    for (QWidget *w = focus; w && w != this; w = w->parentWidget()) {
        if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            if (w != focus)
                view->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool TMainForm::event(QEvent *event)
{
    // A menu's hint replaces the bar's message and clears it when the menu closes. The
    // connection status is the bar's standing text: it comes back after the hint instead of
    // leaving the bar empty until the link next changes state.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent *>(event)->tip().isEmpty()) {
        fStatusBarConnection->showMessage(fConnectionText);
        return true;
    }
    return QMainWindow::event(event);
}

// A field's own undo would restore its earlier text, which its change handler then stores as
// one more change of the model: the history and the field would part. The keys go to the
// window's commands instead, wherever the focus is. A field that lets them through to the
// window's shortcuts does not get here; one that claims them (every text field does) would
// have them as a key press, which is taken here.
bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        QAction *command = nullptr;
        if (pressed == Undo1->shortcut() || key->matches(QKeySequence::Undo))
            command = Undo1;
        else if (pressed == Redo1->shortcut() || key->matches(QKeySequence::Redo))
            command = Redo1;
        if (command) {
            if (command->isEnabled())
                command->trigger();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::ShowUndoneSheet(const void *pTab)
{
    for (int i = 0; i < fConfigPages->count(); ++i) {
        if (fConfigPages->widget(i) == pTab) {
            ShowSheet(fConfigPages->widget(i));
            return;
        }
    }
    // A history entry made with no sheet showing still brings the active sheet up to date.
    RefreshActivePageQuietly();
}

// --- version range --------------------------------------------------------------------------

void TMainForm::AllCfgDataVersionChange(tVersionRange pRange)
{
    bool features = true;
    bool paging = true;
    switch (pRange) {
    case vUnknown:
    case v10A00:
        break;
    case v07A99:
    case v08A00:
        // The radio-pager mode these firmwares force is the site's rule (KeepRules), kept by
        // the command that changed the version, never by an undo or redo passing through.
        features = false;
        paging = false;
        break;
    case v09A00:
        features = false;
        break;
    default:
        throw platform::Error(QStringLiteral("Internal Error E001."));
    }
    SetCallerIDConfigEnabled(features);
    SetComboBoxPagingModeEnabled(features);
    SetDECTProtocolEnabled(features);
    SetSystemNameEnabled(features);
    fSiteConfigSheet->SetCallFollowInDayModeEnabled(features);
    fData->SiteFile()->SiteConfigPage()->SetCallFollowInDayModeEnabled(
        fSiteConfigSheet->CallFollowInDayModeEnabled());
    fPagingSheet->RefreshPagingPage();
    fSiteConfigSheet->ShowFirmwareVersion();
    fData->SiteFile()->PagingConfigPage()->SetPagingModeEnabled(paging);
    fPagingSheet->SetPagingControlsEnabled(paging);
    fPagingSheet->SetRadioPagerOpts();
}

// The panel told its version; the site takes it once this has run. A step that set another
// version (one typed before the panel was on the line) is no longer offered, nor the steps taken
// with or under it: undone or redone, they would set a version the next poll sets back. The steps
// since stay while the panel's firmware has the site's rules. Where it has other rules no step is
// sound under them, and what the rules of a typed version set goes back with that version, as it
// was before; the panel's rules then hold.
void TMainForm::AllCfgDataPanelVersion(bool pSameRules)
{
    tPexBaseProperty *version = fData->SiteFile()->AllCfgData()->FirmwareVersion();
    if (pSameRules) {
        fUndoRedo->ForgetThrough(version);
        return;
    }
    fUndoRedo->PutBackDerivedOf(version);
    fUndoRedo->Clear();
}

void TMainForm::PanelOnLineChanged(bool pOnLine)
{
    fSiteConfigSheet->SetVersionFromPanel(pOnLine);
}

void TMainForm::SetCallerIDConfigEnabled(bool pOn)
{
    fTabSheetCallerIDConfigEnabled = pOn;
    fCallerIDSheet->SetCallerIDConfigEnabled(pOn);
}

void TMainForm::SetComboBoxPagingModeEnabled(bool pOn)
{
    fComboBoxPagingModeEnabled = pOn;
    fPagingSheet->SetComboBoxPagingModeEnabled(pOn);
}

void TMainForm::SetSystemNameEnabled(bool pOn)
{
    fSystemNameEnabled = pOn;
    fSiteConfigSheet->SetSystemNameEnabled(pOn);
    fData->SiteFile()->SiteConfigPage()->SetSystemNameEnabled(pOn);
}

// --- comments and log -----------------------------------------------------------------------

void TMainForm::MemoCommentsChange()
{
    if (fRefill.Active() || !fData)
        return;
    const QString text = fMemoComments->toPlainText();
    fData->SiteFile()->Comments()->AssignFrom(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
}

void TMainForm::ShowComments()
{
    const tRefillGuard quiet(fRefill);
    // The cursor stays where it was, so that an undo typed in the memo leaves it in place.
    const int cursor = fMemoComments->textCursor().position();
    fMemoComments->setPlainText(fData->SiteFile()->Comments()->Lines().join(QLatin1Char('\n')));
    QTextCursor moved = fMemoComments->textCursor();
    moved.setPosition(std::min(cursor, fMemoComments->document()->characterCount() - 1));
    fMemoComments->setTextCursor(moved);
}

void TMainForm::CommsHandlerRcvLogLine(const QString &pLine)
{
    fEventLogSheet->AddLogLine(pLine);
}
