#pragma once

#include "comms/commsrecords.h"
#include "framework/baseproperty.h"
#include "model/versionrange.h"
#include "ui/refillguard.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TAboutBox;
class TCommSelectForm;
class TFormGUICfg;
class TfrmPrint;
class TCallerIDSheet;
class TCommsPanel;
class TData;
class TDeviceSummarySheet;
class TEventLogSheet;
class TGroupSheet;
class TLCommsHandler;
class TLumetraSiteFileNew;
class TPagingSheet;
class TPlaceNameSheet;
class TSiteConfigSheet;
class TTransferSequencer;
class TZoneSheet;
class TfrmLoop;
class TfrmStatus;
class tCommentsSheet;
class tEditLock;
class tConfigSheet;
class tMainLegacyWindow;
class tMainSheetContext;
class tMainTransferHost;
class TVantorKitFile;
class tUndoRedo;

// The program's main window: the ten configuration sheets, the menu and tool bar with every
// file, transfer and settings command, the undo history, the link to the panel with its two
// timers, and the caption that follows the site file.
//
// The sheets own their controls; the window keeps the state they share (the refill flag, the
// access-code verdict, the paging area), hands it to them through a sheet context, and drives
// them through one sheet interface.
class TMainForm : public QMainWindow
{
public:
    // The window caption's fixed part.
    static const QString kDefaultCaption;

    // pStatus is the transfers' status dialog (not owned; the program block makes it).
    // pCfgFileName overrides the CFG file beside the executable (tests).
    explicit TMainForm(TfrmStatus *pStatus, const QString &pCfgFileName = QString(), QWidget *parent = nullptr);
    ~TMainForm() override;

    // --- life cycle ---------------------------------------------------------------------
    // False when the CFG file did not load: the window closes and the program ends.
    bool CfgLoaded() const { return fCfgLoaded; }
    void FormShow();
    void SetupForms();
    // The first showing first puts the window where the registry store says it was closed.
    void setVisible(bool visible) override;
    QString MAINFORM_CAPTION() const { return fMainFormCaption; }
    void SetMAINFORM_CAPTION(const QString &pValue) { fMainFormCaption = pValue; }

    // --- state the sheets share (they are given it through their context) -----------------
    // True while a sheet is refilled from the model: change handlers of edits then ignore
    // what they see, so a refill never writes the model.
    bool UpdatingPage() const { return fRefill.Active(); }
    bool CodeOK() const { return FCodeOK; }
    int CapCodeArea() const { return fCapCodeArea; }
    tUndoRedo &UndoRedo() const { return *fUndoRedo; }
    TLCommsHandler &CommsHandler() const { return *fCommsHandler; }
    TCommsPanel &CommsPanel() const { return *fCommsPanel; }
    TLumetraSiteFileNew &SiteFile() const;
    QString Translate(const QString &pText) const;
    tVersionRange VersionRange() const;

    bool ComboBoxPagingModeEnabled() const { return fComboBoxPagingModeEnabled; }
    void SetComboBoxPagingModeEnabled(bool pOn);
    bool DECTProtocolEnabled() const { return fDECTProtocolEnabled; }
    void SetDECTProtocolEnabled(bool pOn) { fDECTProtocolEnabled = pOn; }
    bool SystemNameEnabled() const { return fSystemNameEnabled; }
    void SetSystemNameEnabled(bool pOn);
    bool TabSheetCallerIDConfigEnabled() const { return fTabSheetCallerIDConfigEnabled; }
    void SetCallerIDConfigEnabled(bool pOn);
    bool NVMMessageVisible() const;

    // --- sheets ---------------------------------------------------------------------------
    QTabWidget *ConfigPages() const { return fConfigPages; }
    TDeviceSummarySheet *DeviceSummarySheet() const { return fDeviceSummarySheet; }
    TfrmLoop *frmLoop1() const { return fFrmLoop1; }
    TZoneSheet *ZoneSheet() const { return fZoneSheet; }
    TGroupSheet *GroupSheet() const { return fGroupSheet; }
    TPlaceNameSheet *PlaceNameSheet() const { return fPlaceNameSheet; }
    TSiteConfigSheet *SiteConfigSheet() const { return fSiteConfigSheet; }
    TPagingSheet *PagingSheet() const { return fPagingSheet; }
    TCallerIDSheet *CallerIDSheet() const { return fCallerIDSheet; }
    QPlainTextEdit *MemoComments() const { return fMemoComments; }
    QWidget *tabLoopSummary() const;
    QWidget *tabDevices() const;
    QWidget *tabZoneCfg() const;
    QWidget *tabGroupConfig() const;
    QWidget *tabPlaceNames() const;
    QWidget *tabSiteCfg() const;
    QWidget *TabSheetPagerConfig() const;
    QWidget *TabSheetCallerIDConfig() const;
    QWidget *tabViewLog() const;
    QWidget *tabComment() const;
    QWidget *ActiveSheet() const;
    // Makes pSheet active with the page-change steps (the captions, help context and refill).
    void ShowSheet(QWidget *pSheet);
    int HelpContext() const { return fHelpContext; }

    // --- refills -------------------------------------------------------------------------
    // Refills the active sheet; callers that must not have it taken for user edits use
    // RefreshActivePageQuietly.
    void RefreshActivePage();
    void RefreshActivePageQuietly();

    // --- commands -------------------------------------------------------------------------
    void btnNewClick();
    void FileOpenItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    void btnPrintClick();
    void PrinterPropertiesClick();
    void FileExitItemClick();
    void HistoryClick(int pTag);
    void SelectCommPort1Click();
    void MonitorSerial1Click();
    void Options1Click();
    void Overview1Click();
    void HelpContentsItemClick();
    void HelpAboutItemClick();
    void ActionUndoExecute();
    void ActionRedoExecute();
    void btnLoadAllFromPanelClick();
    void btnSaveAllToPanelClick();
    void btnLoadFromPanelClick();
    void btnSavetoPanelClick();
    void OpenInifile();
    void SaveInifileAs();
    TVantorKitFile &Legacy() const { return *fLegacy; }

    // --- new setup ------------------------------------------------------------------------
    void InitDeviceSummary();
    void ClearSetup();

    // --- transfers and connection ---------------------------------------------------------
    TTransferSequencer &Sequencer() const { return *fSequencer; }
    void SetConnectionStatus(const QString &pText);
    void Timer1Timer();
    void Timer2Timer();
    QTimer *Timer1() const { return fTimer1; }
    QTimer *Timer2() const { return fTimer2; }

    // The menu item "History" + i.
    QAction *History(int i) const { return fHistory[size_t(i)]; }

    // The window's dialogs, each made on first use and kept (and reused) for the whole run.
    TAboutBox &AboutBox();
    TCommSelectForm &CommSelectForm();
    TFormGUICfg &FormGUICfg();
    TfrmPrint &frmPrint();

protected:
    // The connection status comes back when a menu's hint ends.
    bool event(QEvent *event) override;
    // Undo and Redo keys pressed in any field of the window reach the model's history.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class tCommentsSheet;
    friend class tMainLegacyWindow;
    friend class tMainSheetContext;
    friend class tMainTransferHost;

    void FormCreate(const QString &pCfgFileName);
    void CreateSheets();
    // The sheet on tab page pTab; none for a page that is no tab.
    tConfigSheet *ConfigSheetOn(QWidget *pTab) const;
    // The sheet left is told before the new one is shown.
    void ConfigPagesChanging(QWidget *pLeaving);
    void ConfigPagesChange();
    // Every sheet from the model, as after a new setup or a load.
    void RefillAllPages();
    int DefaultDeviceNameIndex() const;
    void CreateMenus();
    // Wide enough for the longest page words, so that the bar does not move between sheets.
    void SizeSheetTransferButtons();
    void CreateSpeedBar();
    bool FormCloseQuery();
    // The stored placement (RestoreMainWindowParms): the last step of the first showing, taken
    // before the window system makes the window, the one time a position names the frame's
    // corner and not the client area's (QtWindowPlacement).
    void RestorePlacement();
    void FormResize();
    void UpdateCommandStates();
    bool CodesAllowCommand();
    void SetBarButtonVisible(QPushButton *pButton, bool pVisible);

    void UndoRedoUndoChange(bool pPossible);
    void UndoRedoRedoChange(bool pPossible);
    void SiteFileUndoableAction(tPexBaseProperty *pObject, tPexFileUndoAction pAction, const QString &pText);
    void SiteFileRedoableAction(tPexBaseProperty *pObject, tPexFileUndoAction pAction, const QString &pText);
    void SiteFileDirtyChange(tPexBaseProperty *pObject, bool pDirty);
    void SaveDialogHistoryChange();
    void UpdateHistoryItem(int i);
    void AllCfgDataVersionChange(tVersionRange pRange);
    void AllCfgDataPanelVersion(bool pSameRules);
    // While a panel that told its version is on the line the version is its own: no step that
    // set another is offered, and the firmware field takes none.
    void PanelOnLineChanged(bool pOnLine);
    void ForgetVersionSteps();
    void MemoCommentsChange();
    void ShowComments();
    void CommsHandlerRcvLogLine(const QString &pLine);
    void ShowUndoneSheet(const void *pTab);
    // A cell being edited is closed with its text before the history moves, so that the
    // refill that follows is not overwritten by the editor.
    void CommitCellEditor();
    void LoadSiteFile(const QString &pFileName);

    // The data module goes last: the sheets and the link point into it.
    std::unique_ptr<TData> fData;
    bool fCfgLoaded = false;
    bool fShown = false;
    bool fPlacementRestored = false;

    bool FCodeOK = true;
    tRefillFlag fRefill;
    int fCapCodeArea = 1;
    int fHelpContext = 60;
    QString fMainFormCaption;
    bool fTabSheetCallerIDConfigEnabled = true;
    bool fComboBoxPagingModeEnabled = true;
    bool fDECTProtocolEnabled = true;
    bool fSystemNameEnabled = true;

    std::unique_ptr<tUndoRedo> fUndoRedo;
    std::unique_ptr<tMainSheetContext> fSheetContext;
    std::unique_ptr<tCommentsSheet> fCommentsSheet;
    std::unique_ptr<TCommsPanel> fCommsPanel;
    std::unique_ptr<TLCommsHandler> fCommsHandler;
    std::unique_ptr<tMainTransferHost> fTransferHost;
    std::unique_ptr<TTransferSequencer> fSequencer;
    std::unique_ptr<tMainLegacyWindow> fLegacyWindow;
    std::unique_ptr<TVantorKitFile> fLegacy;
    TfrmStatus *fStatus = nullptr;
    // Held, never looked up again: a dialog class without its own meta-object is found as
    // any other dialog of the window.
    TAboutBox *fAboutBox = nullptr;
    TCommSelectForm *fCommSelectForm = nullptr;
    TFormGUICfg *fFormGUICfg = nullptr;
    TfrmPrint *fPrint = nullptr;
    // Holds back edits on the sheets while a transfer runs.
    tEditLock *fEditLock = nullptr;

    QTabWidget *fConfigPages = nullptr;
    QWidget *fLastSheet = nullptr;
    TDeviceSummarySheet *fDeviceSummarySheet = nullptr;
    TfrmLoop *fFrmLoop1 = nullptr;
    TZoneSheet *fZoneSheet = nullptr;
    TGroupSheet *fGroupSheet = nullptr;
    TPlaceNameSheet *fPlaceNameSheet = nullptr;
    TSiteConfigSheet *fSiteConfigSheet = nullptr;
    TPagingSheet *fPagingSheet = nullptr;
    TCallerIDSheet *fCallerIDSheet = nullptr;
    TEventLogSheet *fEventLogSheet = nullptr;
    QPlainTextEdit *fMemoComments = nullptr;
    // The sheets in tab order.
    std::array<tConfigSheet *, 10> fSheets{};
    QStatusBar *fStatusBarConnection = nullptr;
    QString fConnectionText = QStringLiteral("Connection Status:");
    QTimer *fTimer1 = nullptr;
    QTimer *fTimer2 = nullptr;

    QAction *FileNewItem = nullptr;
    QAction *FileOpenItem = nullptr;
    QAction *FileSaveItem = nullptr;
    QAction *FileSaveAsItem = nullptr;
    QAction *Import1 = nullptr;
    QAction *Export1 = nullptr;
    QAction *PrintSummary = nullptr;
    QAction *PrinterProperties = nullptr;
    QAction *FileExitItem = nullptr;
    std::array<QAction *, 10> fHistory{};
    QAction *Undo1 = nullptr;
    QAction *Redo1 = nullptr;
    QAction *SelectCommPort1 = nullptr;
    QAction *MonitorSerial1 = nullptr;
    QAction *Options1 = nullptr;
    QAction *Overview1 = nullptr;
    QAction *HelpContentsItem = nullptr;
    QAction *HelpAboutItem = nullptr;
    QAction *LoadAllAction = nullptr;
    QAction *SaveAllAction = nullptr;

    QToolBar *SpeedBar = nullptr;
    QPushButton *btnLoadFromPanel = nullptr;
    QPushButton *btnSavetoPanel = nullptr;
    QPushButton *ClearLogButton = nullptr;
    QPushButton *LoadLogButton = nullptr;
    QPushButton *SaveLogButton = nullptr;
    QPushButton *ConvertButton = nullptr;
};

// The program's main window while it runs; the program block sets it.
extern TMainForm *MainForm;
