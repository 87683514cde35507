// The program as its block builds it (desktop services, long-lived forms, the CFG file from
// data/), driven as a user drives it: every menu item, tool-bar button and shortcut is used
// through the menu, the button or the key, the window it opens is looked at and closed with
// Escape, and the program must still run afterwards.

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "framework/memoproperty.h"
#include "model/sitefile.h"
#include "panel/panelline.h"
#include "platform/serialdevice.h"
#include "support/tempenv.h"
#include "ui/mainform.h"
#include "ui/programblock.h"
#include "ui/siteconfigsheet.h"
#include "ui/transfersequencer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <set>

inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

namespace {

const QString kSampleCfg = QStringLiteral(LUMETRA_SAMPLE_CFG);

bool WaitUntil(const std::function<bool()> &pDone, int pMs = panel_sim::kPatienceMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!pDone()) {
        if (clock.elapsed() > pMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// How a window that came up reads: its name (or class), caption and, for a box, its text.
QString Describe(QWidget *pWindow)
{
    QString text = pWindow->objectName().isEmpty() ? QString::fromLatin1(pWindow->metaObject()->className())
                                                   : pWindow->objectName();
    text += QStringLiteral(" | ") + pWindow->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(pWindow))
        text += QStringLiteral(" | ") + box->text();
    return text;
}

// The user in front of the screen: every modal window that comes up is noted, then answered by
// the next queued answer or else closed with Escape.
class tUser : public QObject
{
public:
    tUser()
    {
        fTimer.setInterval(10);
        connect(&fTimer, &QTimer::timeout, this, &tUser::Look);
        fTimer.start();
        qApp->installEventFilter(this);
    }
    ~tUser() override { qApp->removeEventFilter(this); }

    QStringList seen;
    QList<std::function<void(QWidget *)>> answers;

protected:
    // A long-lived dialog closed and opened again between two looks is the same widget,
    // visible both times: forgetting it as it hides, rather than at the next look, is what
    // makes its second showing a new window to answer.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Hide && pWatched->isWidgetType())
            fHandled.erase(std::remove_if(fHandled.begin(), fHandled.end(),
                                          [pWatched](const tHandled &h) { return h.window == pWatched; }),
                           fHandled.end());
        return false;
    }

private:
    void Look()
    {
        fHandled.erase(std::remove_if(fHandled.begin(), fHandled.end(), [](const tHandled &h) { return !h.window; }),
                       fHandled.end());
        QWidget *window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        const auto handled = std::find_if(fHandled.begin(), fHandled.end(),
                                          [window](const tHandled &h) { return h.window == window; });
        if (handled != fHandled.end()) {
            // An answer the window never took (a machine too busy to deliver it in time) would
            // hold the program in the window's loop until the test's time ran out: it is
            // closed instead, so the test goes on and says what it saw.
            if (handled->since.elapsed() > 10000) {
                handled->since.restart();
                QTest::keyClick(window, Qt::Key_Escape);
            }
            return;
        }
        tHandled noted{window, {}};
        noted.since.start();
        fHandled << noted;
        seen << Describe(window);
        if (!answers.isEmpty())
            answers.takeFirst()(window);
        else
            QTest::keyClick(window, Qt::Key_Escape);
    }

    struct tHandled
    {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };

    QTimer fTimer;
    QList<tHandled> fHandled;
};

// Presses a button of a message box.
std::function<void(QWidget *)> Press(QMessageBox::StandardButton pButton)
{
    return [pButton](QWidget *pWindow) {
        auto *box = qobject_cast<QMessageBox *>(pWindow);
        ASSERT_TRUE(box) << Describe(pWindow).toStdString();
        QTest::mouseClick(box->button(pButton), Qt::LeftButton);
    };
}

// Types a file name into a file dialog and confirms it.
std::function<void(QWidget *)> TypeFileName(const QString &pName)
{
    return [pName](QWidget *pWindow) {
        auto *edit = pWindow->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit) << Describe(pWindow).toStdString();
        edit->setText(pName);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Drives the running program: each command is reached as a user reaches it and noted, so the
// test can tell at the end which of the window's commands it never used.
class tDriver
{
public:
    explicit tDriver(TMainForm &pForm)
        : fForm(pForm)
    {
    }

    // Runs pAct and waits until every window it opened is closed again; answers what came up.
    QStringList Do(const std::function<void()> &pAct)
    {
        user.seen.clear();
        pAct();
        QTest::qWait(20);
        EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
        if (!closing) {
            EXPECT_TRUE(fForm.isVisible()) << "the main window went away";
            // The offscreen platform leaves a closed dialog active; a desktop gives the
            // activation back to the window that opened it.
            if (QApplication::activeWindow() != &fForm)
                QApplication::setActiveWindow(&fForm);
        }
        return user.seen;
    }

    // The menu item through its menu: the menu opened from the menu bar, the item clicked.
    QStringList Menu(const char *pItem)
    {
        QAction *item = Action(pItem);
        used.insert(QStringLiteral("menu ") + QString::fromLatin1(pItem));
        return Do([this, item] {
            QMenuBar *bar = fForm.menuBar();
            for (QAction *top : bar->actions()) {
                QMenu *menu = top->menu();
                if (!menu || !menu->actions().contains(item))
                    continue;
                // A click the bar takes for the second of a double click opens nothing; the
                // user clicks again.
                for (int click = 0; click < 2 && !menu->isVisible(); ++click) {
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
                    WaitUntil([menu] { return menu->isVisible(); }, 500);
                }
                if (!menu->isVisible()) {
                    ADD_FAILURE() << "menu does not open";
                    return;
                }
                const QRect where = menu->actionGeometry(item);
                EXPECT_FALSE(where.isEmpty()) << pItemName(item);
                QTest::mouseClick(menu, Qt::LeftButton, {}, where.center());
                return;
            }
            ADD_FAILURE() << "no menu holds " << pItemName(item);
        });
    }

    // A key pressed where the focus is.
    QStringList Key(const QKeySequence &pKeys)
    {
        used.insert(QStringLiteral("key ") + pKeys.toString());
        return Do([this, &pKeys] {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &fForm;
            QTest::keyClick(target, pKeys[0].key(), pKeys[0].keyboardModifiers());
        });
    }

    // A button of the tool bar, clicked.
    QStringList Button(const char *pName)
    {
        used.insert(QStringLiteral("button ") + QString::fromLatin1(pName));
        QAbstractButton *button = fForm.findChild<QAbstractButton *>(QString::fromLatin1(pName));
        EXPECT_TRUE(button && button->isVisible() && button->isEnabled()) << pName;
        return Do([button] {
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
        });
    }

    // A sheet, by a click on its tab.
    void Tab(QWidget *pSheet)
    {
        QTabWidget *tabs = fForm.ConfigPages();
        Do([tabs, pSheet] {
            QTabBar *bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(pSheet)).center());
        });
        EXPECT_EQ(fForm.ActiveSheet(), pSheet);
    }

    QAction *Action(const char *pName) const { return fForm.findChild<QAction *>(QString::fromLatin1(pName)); }

    // Every command the window offers: the items of its menus (history entries that show no
    // file are not offered) and the buttons of its tool bar, with the shortcuts of both.
    std::set<QString> Offered() const
    {
        std::set<QString> offered;
        for (QAction *top : fForm.menuBar()->actions()) {
            for (QAction *item : top->menu()->actions()) {
                if (item->isSeparator() || (!item->isVisible() && item->shortcut().isEmpty()))
                    continue;
                if (item->isVisible())
                    offered.insert(QStringLiteral("menu ") + item->objectName());
                if (!item->shortcut().isEmpty())
                    offered.insert(QStringLiteral("key ") + item->shortcut().toString());
            }
        }
        for (QShortcut *keys : fForm.findChildren<QShortcut *>())
            offered.insert(QStringLiteral("key ") + keys->key().toString());
        for (QAbstractButton *button : fForm.findChild<QToolBar *>(QStringLiteral("SpeedBar"))->findChildren<QAbstractButton *>())
            if (!button->objectName().isEmpty() && !button->objectName().startsWith(QLatin1String("qt_")))
                offered.insert(QStringLiteral("button ") + button->objectName());
        return offered;
    }

    tUser user;
    std::set<QString> used;
    // The next command is to close the main window.
    bool closing = false;

private:
    static std::string pItemName(QAction *pItem) { return pItem ? pItem->objectName().toStdString() : "(none)"; }

    TMainForm &fForm;
};

// Runs the program block with pScript started inside its message loop; the script gets the
// main window. Whatever the script left, the window is closed at its end so the loop returns.
int RunWithScript(const QString &pCfgFile, const std::function<void(TMainForm &)> &pScript)
{
    QTimer::singleShot(0, [pScript] {
        if (!MainForm) {
            ADD_FAILURE() << "no main window";
            QCoreApplication::exit(3);
            return;
        }
        TMainForm &form = *MainForm;
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        pScript(form);
        if (MainForm) {
            MainForm->SiteFile().SetIsDirty(false);
            MainForm->close();
        }
    });
    return RunProgram(pCfgFile);
}

class ProgramTest : public ::testing::Test
{
protected:
    testing_support::TempSettings settings;
    testing_support::TempFolder files;
    // An empty port folder: no port 29 at all.
    panel_sim::PortsFolder ports;
};

TEST_F(ProgramTest, EveryCommandOpensItsWindowAndTheProgramGoesOn)
{
    std::set<QString> offered;
    std::set<QString> used;
    const QString saved = files.file(QStringLiteral("site1.NLF"));
    const QString noPort = QStringLiteral("Cannot open serial port\n") + ports.path()
                         + QStringLiteral("/COM29: No such file or directory");
    const int status = RunWithScript(kSampleCfg, [&](TMainForm &form) {
        tDriver drive(form);
        const QString fileDialog = QStringLiteral("QFileDialog");
        auto firstIs = [](const QStringList &pSeen, const QString &pStart) {
            return !pSeen.isEmpty() && pSeen.first().startsWith(pStart);
        };
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumetra PC Tools - <New file>"));

        // File: New asks first; Escape answers No, the menu's Yes gives a new setup.
        const QString newQuestion = QStringLiteral(
            "QMessageBox | Lumetra PC Tools | This will clear the current setup. Do you wish to continue?");
        EXPECT_EQ(drive.Key(QKeySequence(QStringLiteral("Ctrl+N"))), QStringList{newQuestion});
        EXPECT_EQ(drive.Button("btnNew"), QStringList{newQuestion});
        drive.user.answers << Press(QMessageBox::Yes);
        EXPECT_EQ(drive.Menu("FileNewItem"), QStringList{newQuestion});

        // Open, from the key, the menu and the button: the file dialog, closed unanswered.
        EXPECT_TRUE(firstIs(drive.Key(QKeySequence(QStringLiteral("Ctrl+O"))), fileDialog));
        EXPECT_TRUE(firstIs(drive.Menu("FileOpenItem"), fileDialog));
        EXPECT_TRUE(firstIs(drive.Button("btnOpen"), fileDialog));

        // A typed change makes Save offered; Save of a file without a name asks for one.
        TSiteConfigSheet &site = *form.SiteConfigSheet();
        site.txtClientName->setFocus();
        EXPECT_TRUE(drive.Do([&] { QTest::keyClicks(site.txtClientName, QStringLiteral("Ward")); }).isEmpty());
        EXPECT_EQ(form.SiteFile().ClientName(), QStringLiteral("Ward"));
        EXPECT_TRUE(firstIs(drive.Key(QKeySequence(QStringLiteral("Ctrl+S"))), fileDialog));
        EXPECT_TRUE(firstIs(drive.Menu("FileSaveItem"), fileDialog));
        EXPECT_TRUE(firstIs(drive.Button("btnSave"), fileDialog));
        EXPECT_TRUE(firstIs(drive.Button("btnSaveAs"), fileDialog));
        drive.user.answers << TypeFileName(saved);
        EXPECT_TRUE(firstIs(drive.Menu("FileSaveAsItem"), fileDialog));
        EXPECT_TRUE(QFile::exists(saved));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumetra PC Tools - site1"));

        // Undo and Redo reach the model's history from the key, the menu and the button,
        // wherever the focus is.
        site.txtClientName->setFocus();
        drive.Key(QKeySequence(QStringLiteral("Ctrl+Z")));
        EXPECT_EQ(form.SiteFile().ClientName(), QStringLiteral("War"));
        drive.Key(QKeySequence(QStringLiteral("Shift+Ctrl+Z")));
        EXPECT_EQ(form.SiteFile().ClientName(), QStringLiteral("Ward"));
        drive.Menu("Undo1");
        drive.Button("SpeedButtonUndo");
        EXPECT_EQ(form.SiteFile().ClientName(), QStringLiteral("Wa"));
        drive.Menu("Redo1");
        drive.Button("SpeedButtonRedo");
        EXPECT_EQ(form.SiteFile().ClientName(), QStringLiteral("Ward"));
        EXPECT_EQ(site.txtClientName->text(), QStringLiteral("Ward"));
        // The comments memo keeps no undo of its own either.
        drive.Tab(form.tabComment());
        form.MemoComments()->setFocus();
        drive.Do([&] { QTest::keyClicks(form.MemoComments(), QStringLiteral("ab")); });
        drive.Key(QKeySequence(QStringLiteral("Ctrl+Z")));
        EXPECT_EQ(form.MemoComments()->toPlainText(), QStringLiteral("a"));
        EXPECT_EQ(form.SiteFile().Comments()->Lines(), QStringList{QStringLiteral("a")});
        drive.Key(QKeySequence(QStringLiteral("Shift+Ctrl+Z")));
        EXPECT_EQ(form.MemoComments()->toPlainText(), QStringLiteral("ab"));
        drive.Tab(form.tabSiteCfg());
        form.SiteFile().SetIsDirty(false);

        // A level code left short in its edit is said once by each saving command: the edit
        // says it as the command takes the focus, and the command keeps quiet.
        const QString code = form.SiteFile().AL2Code();
        const QStringList shortCode{
            QStringLiteral("QMessageBox | Lumetra PC Tools | Error. Access Level code must have 4 digits")};
        site.txtLvl2->setFocus();
        site.txtLvl2->setText(code.left(3));
        EXPECT_EQ(drive.Key(QKeySequence(QStringLiteral("Ctrl+S"))), shortCode);
        EXPECT_EQ(QApplication::focusWidget(), site.txtLvl2);
        EXPECT_EQ(drive.Menu("FileSaveAsItem"), shortCode);
        EXPECT_EQ(drive.Button("btnSaveAllToPanel"), shortCode);
        site.txtLvl2->setText(code);
        form.SiteFile().SetIsDirty(false);

        // The file just saved is offered in the history and opens without a window.
        EXPECT_TRUE(drive.Menu("History0").isEmpty());
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Lumetra PC Tools - site1"));

        // The legacy file's import and export ask for a file.
        EXPECT_TRUE(firstIs(drive.Menu("Import1"), fileDialog));
        EXPECT_TRUE(firstIs(drive.Menu("Export1"), fileDialog));

        // Print opens the report selection from the key, the menu and the button; Printer
        // Properties the printer set-up.
        const QStringList print{QStringLiteral("frmPrint | Print")};
        EXPECT_EQ(drive.Key(QKeySequence(QStringLiteral("Ctrl+P"))), print);
        EXPECT_EQ(drive.Menu("PrintSummary"), print);
        EXPECT_EQ(drive.Button("btnPrint"), print);
        EXPECT_TRUE(firstIs(drive.Menu("PrinterProperties"), QStringLiteral("QPageSetupDialog")));

        // Settings.
        EXPECT_EQ(drive.Menu("SelectCommPort1"), QStringList{QStringLiteral("CommSelectForm | Select Comm Port")});
        EXPECT_EQ(drive.Menu("Options1"), QStringList{QStringLiteral("FormGUICfg | Configuration")});
        auto *monitor = dynamic_cast<QWidget *>(form.CommsHandler().Monitor());
        ASSERT_TRUE(monitor);
        drive.Key(QKeySequence(QStringLiteral("Ctrl+Alt+M")));
        EXPECT_TRUE(monitor->isVisible());
        EXPECT_EQ(monitor->windowTitle(), QStringLiteral("Bi Di Monitor"));
        drive.Key(QKeySequence(QStringLiteral("Ctrl+Alt+M")));
        EXPECT_FALSE(monitor->isVisible());

        // Help: no help file is installed, so the help commands show nothing; the about box.
        EXPECT_TRUE(drive.Menu("Overview1").isEmpty());
        EXPECT_TRUE(drive.Menu("HelpContentsItem").isEmpty());
        EXPECT_TRUE(drive.Key(QKeySequence(QStringLiteral("F1"))).isEmpty());
        EXPECT_EQ(drive.Menu("HelpAboutItem"), QStringList{QStringLiteral("AboutBox | About Lumetra PC Tools")});

        // Transfers without a port: the reason the port did not open, and the transfer ended with
        // its status dialog closed.
        TfrmStatus *statusDialog = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<TfrmStatus *>(w))
                statusDialog = dialog;
        ASSERT_TRUE(statusDialog);
        for (const char *button : {"btnLoadAllFromPanel", "btnSaveAllToPanel", "btnLoadFromPanel", "btnSavetoPanel"}) {
            EXPECT_EQ(drive.Button(button),
                      QStringList{QStringLiteral("QMessageBox | Lumetra PC Tools | ") + noPort})
                << button;
            EXPECT_FALSE(statusDialog->isVisible()) << button;
            // Kept above the window by the desktop, so its Cancel stays within reach.
            EXPECT_EQ(statusDialog->windowHandle()->transientParent(), form.windowHandle()) << button;
            EXPECT_FALSE(form.Sequencer().Running()) << button;
        }

        // The event-log sheet's own buttons.
        drive.Tab(form.tabViewLog());
        EXPECT_TRUE(drive.Button("ClearLogButton").isEmpty());
        EXPECT_TRUE(firstIs(drive.Button("LoadLogButton"), fileDialog));
        EXPECT_TRUE(firstIs(drive.Button("SaveLogButton"), fileDialog));
        drive.Button("ConvertButton");
        drive.Tab(form.tabSiteCfg());

        // Exit, last: a clean file closes the window and the program ends.
        offered = drive.Offered();
        drive.closing = true;
        EXPECT_TRUE(drive.Menu("FileExitItem").isEmpty());
        EXPECT_FALSE(form.isVisible());
        used = drive.used;
    });
    EXPECT_EQ(status, 0);
    for (const QString &command : offered)
        EXPECT_TRUE(used.count(command)) << "never used: " << command.toStdString();
}

// Closing the main window ends the program, whatever else it has open: the line monitor and
// the status dialog of a transfer waiting for a silent panel close with it, the message loop
// returns and the port is free for the next start. Cancel on the save question keeps it all.
TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgramWithItsOtherWindows)
{
    panel_sim::PanelLine line(ports.path(), 29);
    ASSERT_TRUE(line.isUp()) << line.error().toStdString();
    line.setSilent(true);
    const QStringList question{QStringLiteral("QMessageBox | File Not Saved | The file has not been save. Save Now?")};
    // A loop the closing left running is ended, so that the test fails instead of hanging.
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    stillRunning.setInterval(panel_sim::kPatienceMs);
    QObject::connect(&stillRunning, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program runs on without its main window";
        QCoreApplication::exit(7);
    });
    const std::function<QStringList(tDriver &, TMainForm &)> closeBy[] = {
        [](tDriver &pDrive, TMainForm &) { return pDrive.Menu("FileExitItem"); },
        // The window manager's close box.
        [](tDriver &pDrive, TMainForm &pForm) { return pDrive.Do([&] { pForm.windowHandle()->close(); }); },
    };
    for (const auto &close : closeBy) {
        platform::SerialDevice probe;
        const int status = RunWithScript(kSampleCfg, [&](TMainForm &form) {
            EXPECT_FALSE(probe.open(29)) << "the program does not hold its port";
            probe.close();
            // The transfer waits for the silent panel for as long as the test runs.
            form.CommsPanel().SetInputTimeOut(10 * panel_sim::kPatienceMs);
            tDriver drive(form);
            auto *monitor = dynamic_cast<QWidget *>(form.CommsHandler().Monitor());
            ASSERT_TRUE(monitor);
            drive.Key(QKeySequence(QStringLiteral("Ctrl+Alt+M")));
            EXPECT_TRUE(drive.Button("btnLoadAllFromPanel").isEmpty());
            QWidget *statusDialog = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<TfrmStatus *>(w))
                    statusDialog = w;
            ASSERT_TRUE(statusDialog && statusDialog->isVisible());
            ASSERT_TRUE(monitor->isVisible());
            form.SiteFile().SetClientName(QStringLiteral("Ward"));

            drive.user.answers << Press(QMessageBox::Cancel);
            EXPECT_EQ(close(drive, form), question);
            EXPECT_TRUE(form.isVisible() && monitor->isVisible() && statusDialog->isVisible());

            drive.closing = true;
            drive.user.answers << Press(QMessageBox::No);
            stillRunning.start();
            EXPECT_EQ(close(drive, form), question);
            EXPECT_FALSE(form.isVisible());
            EXPECT_FALSE(monitor->isVisible());
            EXPECT_FALSE(statusDialog->isVisible());
        });
        stillRunning.stop();
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(probe.open(29)) << qt_error_string(probe.lastError()).toStdString();
    }
}

TEST_F(ProgramTest, ACfgFileThatDoesNotLoadIsSaidOnceAndTheProgramEnds)
{
    QFile cfg(files.file(QStringLiteral("lumetra-pc-tools.cfg")));
    ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
    cfg.write("File Cfg\r\n  ObjectArray Standard Names\r\n    Max = x39\r\n  End ObjectArray\r\nEnd File\r\n");
    cfg.close();
    tUser user;
    EXPECT_EQ(RunProgram(cfg.fileName()), 1);
    EXPECT_EQ(user.seen, QStringList{QStringLiteral("QMessageBox | Lumetra PC Tools | CFG file not found. Please "
                                                    "reinstall application and try again")});
}

TEST_F(ProgramTest, WithoutACfgFileTheProgramRuns)
{
    // The file is looked for beside the test's executable, where there is none.
    ASSERT_FALSE(QFile::exists(QCoreApplication::applicationFilePath() + QStringLiteral(".cfg")));
    bool ran = false;
    const int status = RunWithScript(QString(), [&](TMainForm &form) {
        tDriver drive(form);
        EXPECT_EQ(drive.Menu("HelpAboutItem"), QStringList{QStringLiteral("AboutBox | About Lumetra PC Tools")});
        EXPECT_EQ(drive.Menu("SelectCommPort1"), QStringList{QStringLiteral("CommSelectForm | Select Comm Port")});
        ran = form.isVisible();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
}

TEST_F(ProgramTest, APortAnotherProgramHoldsIsNamedWithTheReason)
{
    panel_sim::PanelLine line(ports.path(), 29);
    ASSERT_TRUE(line.isUp()) << line.error().toStdString();
    platform::SerialDevice holder;
    ASSERT_TRUE(holder.open(29));
    const int status = RunWithScript(kSampleCfg, [&](TMainForm &form) {
        tDriver drive(form);
        EXPECT_EQ(drive.Button("btnLoadAllFromPanel"),
                  QStringList{QStringLiteral("QMessageBox | Lumetra PC Tools | Cannot open serial port\n") + ports.path()
                              + QStringLiteral("/COM29: Device or resource busy")});
        EXPECT_FALSE(form.Sequencer().Running());
    });
    EXPECT_EQ(status, 0);
}

// Qt appends a display name, once one is set, to the caption of every window; the program's
// windows carry their own captions.
TEST_F(ProgramTest, NoDisplayNameIsAddedToTheCaptions)
{
    const QString name = QCoreApplication::applicationName();
    NameApplication();
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    QCoreApplication::setApplicationName(name);
}

} // namespace
