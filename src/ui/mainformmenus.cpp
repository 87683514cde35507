// The main window's menu and tool bar. A menu item and the tool-bar button of the same command
// share one action, so both run the same handler and are enabled together.

#include "ui/mainform.h"

#include "ui/editlock.h"
#include "ui/eventlogsheet.h"
#include "ui/transfersequencer.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// Each action is made with the window as its Qt parent, so the window deletes it. A non-empty hint
// becomes both the status-bar text and the tooltip. An empty hint or an empty key sequence leaves
// the action's defaults alone, so callers can leave out either one.
QAction *NewAction(QWidget *pOwner, const char *pName, const QString &pCaption, const QString &pHint = QString(),
                   const QKeySequence &pShortcut = QKeySequence())
{
    auto *action = new QAction(pCaption, pOwner);
    action->setObjectName(QString::fromLatin1(pName));
    if (!pHint.isEmpty()) {
        action->setStatusTip(pHint);
        action->setToolTip(pHint);
    }
    if (!pShortcut.isEmpty())
        action->setShortcut(pShortcut);
    return action;
}

// setDefaultAction makes the button take its icon, text, enabled state and trigger from pAction.
// Disabling the action, as UpdateCommandStates does, therefore greys the button too. The tooltip
// is set after that call, so the short pHint replaces the longer hint the action would give.
QToolButton *NewSpeedButton(QToolBar *pBar, const char *pName, QAction *pAction, const QString &pHint)
{
    auto *button = new QToolButton(pBar);
    button->setObjectName(QString::fromLatin1(pName));
    button->setDefaultAction(pAction);
    button->setToolTip(pHint);
    button->setAutoRaise(true);
    // The action that addWidget returns is dropped here: speed buttons are never hidden on their
    // own. Only NewBarButton buttons are.
    pBar->addWidget(button);
    return button;
}

// The tool bar shows and hides a widget through the action it made for it.
const char kBarAction[] = "barAction";

// The action returned by addWidget is stored on the button itself under kBarAction. That way
// SetBarButtonVisible needs only the button pointer to reach the tool bar's action for it.
QPushButton *NewBarButton(QToolBar *pBar, const char *pName, const QString &pCaption)
{
    auto *button = new QPushButton(pCaption, pBar);
    button->setObjectName(QString::fromLatin1(pName));
    button->setProperty(kBarAction, QVariant::fromValue<QObject *>(pBar->addWidget(button)));
    return button;
}

} // namespace

// The File and Edit menus add FileNewItem, FileOpenItem, FileSaveItem, FileSaveAsItem, Undo1 and
// Redo1, which CreateSpeedBar creates. Those members must already hold their actions when this
// runs. Each item therefore shares the action, and so the enabled state, of its tool-bar button.
void TMainForm::CreateMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->addAction(FileNewItem);
    file->addAction(FileOpenItem);
    file->addAction(FileSaveItem);
    file->addAction(FileSaveAsItem);
    file->addSeparator();
    // Import and Export hand over to the older-format file through OpenInifile and SaveInifileAs.
    // OpenInifile does nothing while a transfer runs.
    Import1 = NewAction(this, "Import1", QStringLiteral("&Import..."));
    Export1 = NewAction(this, "Export1", QStringLiteral("&Export..."));
    connect(Import1, &QAction::triggered, this, &TMainForm::OpenInifile);
    connect(Export1, &QAction::triggered, this, &TMainForm::SaveInifileAs);
    file->addAction(Import1);
    file->addAction(Export1);
    file->addSeparator();
    // This is a separate action from the tool bar's print action, though both run btnPrintClick.
    // Ctrl+P belongs to this one only.
    PrintSummary = NewAction(this, "PrintSummary", QStringLiteral("&Print"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    PrinterProperties = NewAction(this, "PrinterProperties", QStringLiteral("Printer P&roperties"));
    connect(PrintSummary, &QAction::triggered, this, &TMainForm::btnPrintClick);
    connect(PrinterProperties, &QAction::triggered, this, &TMainForm::PrinterPropertiesClick);
    file->addAction(PrintSummary);
    file->addAction(PrinterProperties);
    file->addSeparator();
    FileExitItem = NewAction(this, "FileExitItem", QStringLiteral("E&xit"), QStringLiteral("Exit this application"));
    connect(FileExitItem, &QAction::triggered, this, &TMainForm::FileExitItemClick);
    file->addAction(FileExitItem);
    file->addSeparator();
    // There is one hidden, empty action for each slot of fHistory, which must already have its
    // size because slots are assigned by index. The lambda captures i by value, so each item opens
    // its own registry entry. UpdateHistoryItem later gives an item its text and shows it only
    // when that entry is non-empty.
    for (int i = 0; i < int(fHistory.size()); ++i) {
        const QByteArray name = "History" + QByteArray::number(i);
        QAction *item = NewAction(this, name.constData(), QString());
        item->setProperty("Tag", i);
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { HistoryClick(i); });
        file->addAction(item);
        fHistory[size_t(i)] = item;
    }

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit6"));
    edit->addAction(Undo1);
    edit->addAction(Redo1);

    QMenu *settings = bar->addMenu(QStringLiteral("&Settings"));
    settings->setObjectName(QStringLiteral("Setting1"));
    SelectCommPort1 = NewAction(this, "SelectCommPort1", QStringLiteral("Select Serial &Port"));
    MonitorSerial1 = NewAction(this, "MonitorSerial1", QStringLiteral("Monitor Serial"));
    Options1 = NewAction(this, "Options1", QStringLiteral("Options..."));
    connect(SelectCommPort1, &QAction::triggered, this, &TMainForm::SelectCommPort1Click);
    connect(MonitorSerial1, &QAction::triggered, this, &TMainForm::MonitorSerial1Click);
    connect(Options1, &QAction::triggered, this, &TMainForm::Options1Click);
    settings->addAction(SelectCommPort1);
    settings->addAction(MonitorSerial1);
    // Hidden from the menu, the monitor is still reached by its shortcut. Qt switches a hidden
    // action's shortcut off (and, left on the action, it would still win over any other owner
    // of the keys), so the window carries the keys itself.
    MonitorSerial1->setVisible(false);
    // The shortcut belongs to the window, so Ctrl+Alt+M still works with the action hidden.
    // Triggering the action runs MonitorSerial1Click just as a menu click would.
    auto *monitorKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M), this);
    monitorKeys->setObjectName(QStringLiteral("MonitorSerialShortcut"));
    connect(monitorKeys, &QShortcut::activated, MonitorSerial1, &QAction::trigger);
    settings->addAction(Options1);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    // Overview always opens help context 0. The F1 item opens fHelpContext, the context that
    // ConfigPagesChange sets for the sheet on show.
    Overview1 = NewAction(this, "Overview1", QStringLiteral("Overview"));
    HelpContentsItem = NewAction(this, "HelpContentsItem", QStringLiteral("&Current Page"),
                                 QStringLiteral("Display the help contents screen"), QKeySequence(Qt::Key_F1));
    HelpAboutItem = NewAction(this, "HelpAboutItem", QStringLiteral("&About..."), QStringLiteral("Show program information"));
    connect(Overview1, &QAction::triggered, this, &TMainForm::Overview1Click);
    connect(HelpContentsItem, &QAction::triggered, this, &TMainForm::HelpContentsItemClick);
    connect(HelpAboutItem, &QAction::triggered, this, &TMainForm::HelpAboutItemClick);
    help->addAction(Overview1);
    help->addAction(HelpContentsItem);
    help->addSeparator();
    help->addAction(HelpAboutItem);
}

// This creates the file, undo and whole-transfer actions that CreateMenus later places in the
// menus, and then builds the tool bar around them. Icons come from the current style's standard
// set, so they follow the platform's look.
void TMainForm::CreateSpeedBar()
{
    QStyle *style = this->style();
    FileNewItem = NewAction(this, "FileNewItem", QStringLiteral("&New"), QStringLiteral("Create a new file"),
                            QKeySequence(Qt::CTRL | Qt::Key_N));
    FileOpenItem = NewAction(this, "FileOpenItem", QStringLiteral("&Open..."), QStringLiteral("Open an existing file"),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    FileSaveItem = NewAction(this, "FileSaveItem", QStringLiteral("&Save"), QStringLiteral("Save current file"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    FileSaveAsItem = NewAction(this, "FileSaveAsItem", QStringLiteral("Save &As..."),
                               QStringLiteral("Save current file under a new name"));
    Undo1 = NewAction(this, "Undo1", QStringLiteral("Undo"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = NewAction(this, "Redo1", QStringLiteral("Redo"), QString(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z));
    LoadAllAction = NewAction(this, "LoadAllAction", QStringLiteral("Load All"));
    SaveAllAction = NewAction(this, "SaveAllAction", QStringLiteral("Save All"));
    auto *printAction = NewAction(this, "PrintAction", QStringLiteral("Print"));
    FileNewItem->setIcon(style->standardIcon(QStyle::SP_FileIcon));
    FileOpenItem->setIcon(style->standardIcon(QStyle::SP_DialogOpenButton));
    FileSaveItem->setIcon(style->standardIcon(QStyle::SP_DialogSaveButton));
    FileSaveAsItem->setIcon(style->standardIcon(QStyle::SP_DriveFDIcon));
    Undo1->setIcon(style->standardIcon(QStyle::SP_ArrowBack));
    Redo1->setIcon(style->standardIcon(QStyle::SP_ArrowForward));
    printAction->setIcon(style->standardIcon(QStyle::SP_FileDialogDetailedView));
    LoadAllAction->setIcon(style->standardIcon(QStyle::SP_ArrowUp));
    SaveAllAction->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    // Save starts disabled; nothing in this function enables it.
    FileSaveItem->setEnabled(false);
    connect(FileNewItem, &QAction::triggered, this, &TMainForm::btnNewClick);
    connect(FileOpenItem, &QAction::triggered, this, &TMainForm::FileOpenItemClick);
    connect(FileSaveItem, &QAction::triggered, this, &TMainForm::FileSaveItemClick);
    connect(FileSaveAsItem, &QAction::triggered, this, &TMainForm::FileSaveAsItemClick);
    connect(Undo1, &QAction::triggered, this, &TMainForm::ActionUndoExecute);
    connect(Redo1, &QAction::triggered, this, &TMainForm::ActionRedoExecute);
    connect(printAction, &QAction::triggered, this, &TMainForm::btnPrintClick);
    connect(LoadAllAction, &QAction::triggered, this, &TMainForm::btnLoadAllFromPanelClick);
    connect(SaveAllAction, &QAction::triggered, this, &TMainForm::btnSaveAllToPanelClick);

    // The tool bar cannot be moved or floated, so it stays above the sheets.
    SpeedBar = addToolBar(QStringLiteral("SpeedBar"));
    SpeedBar->setObjectName(QStringLiteral("SpeedBar"));
    SpeedBar->setMovable(false);
    SpeedBar->setFloatable(false);
    NewSpeedButton(SpeedBar, "btnNew", FileNewItem, QStringLiteral("New"));
    NewSpeedButton(SpeedBar, "btnOpen", FileOpenItem, QStringLiteral("Open"));
    NewSpeedButton(SpeedBar, "btnSave", FileSaveItem, QStringLiteral("Save"));
    NewSpeedButton(SpeedBar, "btnSaveAs", FileSaveAsItem, QStringLiteral("Save as"));
    NewSpeedButton(SpeedBar, "SpeedButtonUndo", Undo1, QStringLiteral("Undo"));
    NewSpeedButton(SpeedBar, "SpeedButtonRedo", Redo1, QStringLiteral("Redo"));
    NewSpeedButton(SpeedBar, "btnPrint", printAction, QStringLiteral("Print Setup"));
    NewSpeedButton(SpeedBar, "btnLoadAllFromPanel", LoadAllAction, QStringLiteral("Load data from the Network Controller"));
    NewSpeedButton(SpeedBar, "btnSaveAllToPanel", SaveAllAction, QStringLiteral("Save data to the Network Controller"));
    SpeedBar->addSeparator();
    // The page transfer buttons change their captions with the sheet. Sizing them once to their
    // widest caption keeps the tool bar from shifting on each page switch.
    btnLoadFromPanel = NewBarButton(SpeedBar, "btnLoadFromPanel", QStringLiteral("Load Site Config From Controller"));
    btnSavetoPanel = NewBarButton(SpeedBar, "btnSavetoPanel", QStringLiteral("Save Site Config To Controller"));
    SizeSheetTransferButtons();
    connect(btnLoadFromPanel, &QPushButton::clicked, this, &TMainForm::btnLoadFromPanelClick);
    connect(btnSavetoPanel, &QPushButton::clicked, this, &TMainForm::btnSavetoPanelClick);
    // The event-log buttons start hidden; ConfigPagesChange shows them only on the log sheet.
    // Their lambdas read fEventLogSheet when clicked, not when connected.
    ClearLogButton = NewBarButton(SpeedBar, "ClearLogButton", QStringLiteral("Clear Display"));
    LoadLogButton = NewBarButton(SpeedBar, "LoadLogButton", QStringLiteral("Load Log from Disk"));
    SaveLogButton = NewBarButton(SpeedBar, "SaveLogButton", QStringLiteral("Save Log to Disk"));
    ConvertButton = NewBarButton(SpeedBar, "ConvertButton", QStringLiteral("Convert"));
    for (QPushButton *button : {ClearLogButton, LoadLogButton, SaveLogButton, ConvertButton})
        SetBarButtonVisible(button, false);
    connect(ClearLogButton, &QPushButton::clicked, this, [this] { fEventLogSheet->ClearLogButtonClick(); });
    connect(LoadLogButton, &QPushButton::clicked, this, [this] { fEventLogSheet->LoadLogButtonClick(); });
    connect(SaveLogButton, &QPushButton::clicked, this, [this] { fEventLogSheet->SaveLogButtonClick(); });
    connect(ConvertButton, &QPushButton::clicked, this, [this] { fEventLogSheet->ConvertButtonClick(); });
}

// Only buttons made by NewBarButton carry the property. For any other button the value is null,
// the cast yields null, and the call does nothing.
void TMainForm::SetBarButtonVisible(QPushButton *pButton, bool pVisible)
{
    if (auto *action = qobject_cast<QAction *>(pButton->property(kBarAction).value<QObject *>()))
        action->setVisible(pVisible);
}

// Commands that would replace the model or start another exchange are not offered while a
// transfer runs, so the panel never receives a mix of two sites; the whole transfers are not
// offered on the event-log sheet, where the link listens to the log. Nor do the sheets take
// edits then: a save would send some records from before an edit and some from after it, and a
// load would overwrite an edit or leave it beside what the panel holds.
void TMainForm::UpdateCommandStates()
{
    // fSequencer is tested before use, so this can run before the sequencer exists; that counts as
    // not running.
    const bool running = fSequencer && fSequencer->Running();
    const bool onLog = ActiveSheet() == tabViewLog();
    for (QAction *action : {FileNewItem, FileOpenItem, Import1})
        action->setEnabled(!running);
    // The undo and redo states are worked out again from the stack's current answers, through the
    // same handlers used for its change notices.
    UndoRedoUndoChange(fUndoRedo->CanUndo());
    UndoRedoRedoChange(fUndoRedo->CanRedo());
    for (QAction *item : fHistory)
        item->setEnabled(!running);
    // Load All and Save All need both conditions, so they stay off on the log sheet even when
    // idle.
    LoadAllAction->setEnabled(!running && !onLog);
    SaveAllAction->setEnabled(!running && !onLog);
    // ConfigPagesChange enables these two unconditionally and then calls this function, so the
    // running state has the last word.
    btnLoadFromPanel->setEnabled(!running);
    btnSavetoPanel->setEnabled(!running);
    fConfigPages->setTabEnabled(fConfigPages->indexOf(tabViewLog()), !running);
    ConvertButton->setEnabled(!running);
    fEditLock->SetLocked(running);
}
