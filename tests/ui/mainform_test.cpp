// The main window's life cycle, caption, undo wiring, version switches, history, page switching
// and new setup, offscreen with scripted boxes and dialogs.

#include "controls/stringgrid.h"
#include "framework/registry.h"
#include "framework/textrules.h"
#include "framework/savedialog.h"
#include "framework/scriptedquestion.h"
#include "framework/memoproperty.h"
#include "framework/undoredo.h"
#include "model/allcfgdata.h"
#include "mainformfixture.h"
#include "model/hostilefiles.h"
#include "model/populatedsite.h"
#include "model/loopdevices.h"
#include "model/pagingmode.h"
#include "model/settinglabels.h"
#include "model/siteconfig.h"
#include "panel/panelline.h"
#include "reports/printdialog.h"
#include "ui/commselectform.h"
#include "ui/guicfgform.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

using namespace ui_testing;
using platform::MessageButton;

namespace {

// The caption of a site that has no file name yet; the tests add " (Modified)" to it once the site
// is changed.
const QString kNewFileCaption = QStringLiteral("Lumetra PC Tools - <New file>");

// Adds two helpers to the shared main-window fixture: a scripted Save As, and a lookup of menu
// actions by their object names, such as "Undo1" or "FileSaveItem".
class MainFormTest : public MainFormFixture
{
protected:
    // Saves the site under pName in the temporary folder through the Save As dialog.
    void SaveAs(const QString &pName)
    {
        // The file dialog's answer is queued before the click that opens the dialog, because the
        // dialog takes its scripted choice while FileSaveAsItemClick is still running.
        Dialogs.choose(Files.file(pName));
        Form->FileSaveAsItemClick();
    }
    QAction *Action(const char *pName) { return Find<QAction>(pName); }
};

// Builds its own settings, folder, message script and forms instead of using the fixture, because
// the window under test must be made from a broken CFG path.
TEST(MainFormStartup, ACfgFileThatDoesNotLoadShowsOneErrorAndNoWindow)
{
    testing_support::TempSettings settings;
    testing_support::TempFolder files;
    testing_support::ScriptedMessages messages;
    // The file exists but holds one line that is not a CFG header, so loading it fails on its
    // content rather than on a missing file.
    QFile broken(files.file(QStringLiteral("broken.cfg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("Not a CFG file\r\n");
    broken.close();
    // The expected text is the one the window shows for this unloadable CFG, although the file is
    // present.
    messages.expect(QStringLiteral("CFG file not found. Please reinstall application and try again"));

    // The status form is declared before the main form that takes its address, so it is destroyed
    // after it.
    TfrmStatus status;
    TMainForm form(&status, broken.fileName());
    EXPECT_FALSE(form.CfgLoaded());
    form.show();
    QApplication::processEvents();
    // After show() and a round of events the window is still hidden: a window whose CFG did not
    // load does not appear.
    EXPECT_FALSE(form.isVisible());
    // Exactly one box: the expected error, with no second message on top of it.
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(MainFormTest, WithoutACfgFileTheWindowStartsOnTheSiteSheetWithANewSetup)
{
    // The program's own CFG file lies beside the executable; the test's has none.
    Form.reset();
    // An empty CFG path makes the window look for the program's own CFG file instead; the
    // fixture's form is destroyed first so that only one main window exists.
    Form = std::make_unique<TMainForm>(Status.get(), QString());
    // MainForm is pointed at the new window, since the form it pointed at was just destroyed.
    MainForm = Form.get();
    ASSERT_TRUE(Form->CfgLoaded());
    Form->show();
    QApplication::processEvents();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->ActiveSheet(), Form->tabSiteCfg());
    EXPECT_EQ(Form->windowTitle(), kNewFileCaption);
    // A fresh setup is unmodified and has no history, so both Undo and Save start disabled.
    EXPECT_FALSE(Action("Undo1")->isEnabled());
    EXPECT_FALSE(Action("FileSaveItem")->isEnabled());
    // No CFG file: the device-name index is 9.
    EXPECT_EQ(Site().Device()->Item(1)->TextPtr(), 9);
}

// A message names a setting by the label it has on its sheet and by that sheet's caption: each
// label the messages use stands on the tab so captioned, as a label, a check box or a heading.
TEST_F(MainFormTest, EverySettingLabelAMessageUsesStandsOnItsSheet)
{
    // Each entry pairs a key, a sheet caption and a label; the sheet is found by comparing tab
    // captions, and the last tab with a matching caption wins.
    QTabWidget *tabs = Form->ConfigPages();
    for (const tSettingLabel &entry : SettingLabels()) {
        SCOPED_TRACE(entry.Key);
        QWidget *sheet = nullptr;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QLatin1String(entry.Sheet))
                sheet = tabs->widget(i);
        // ASSERT returns from the whole test, so one missing sheet stops the checks for every
        // entry after it.
        ASSERT_NE(sheet, nullptr) << "no sheet captioned " << entry.Sheet;
        QStringList shown;
        for (const QLabel *label : sheet->findChildren<QLabel *>())
            shown << label->text();
        for (const QAbstractButton *button : sheet->findChildren<QAbstractButton *>())
            shown << button->text();
        // Grid headings are row 0 of each column; Cells takes the column first and the row second.
        for (const platform::StringGrid *grid : sheet->findChildren<platform::StringGrid *>())
            for (int col = 0; col < grid->columnCount(); ++col)
                shown << grid->Cells(col, 0);
        EXPECT_TRUE(shown.contains(QLatin1String(entry.Label))) << entry.Label << " is not on " << entry.Sheet;
    }
}

TEST_F(MainFormTest, TheCaptionFollowsTheFileNameAndItsDirtyState)
{
    EXPECT_EQ(Form->windowTitle(), kNewFileCaption);
    Site().SetClientName(QStringLiteral("Acme"));
    // Any change marks the site dirty, which adds the suffix to the caption and enables Save.
    EXPECT_EQ(Form->windowTitle(), kNewFileCaption + QStringLiteral(" (Modified)"));
    EXPECT_TRUE(Action("FileSaveItem")->isEnabled());

    SaveAs(QStringLiteral("Site1.NLF"));
    // The caption shows the file's base name without its extension: "Site1.NLF" becomes "Site1".
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - Site1"));
    EXPECT_FALSE(Action("FileSaveItem")->isEnabled());
    Site().SetClientName(QStringLiteral("Acme 2"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - Site1 (Modified)"));
}

// Save As names the new file whether or not the site had changes, from a named site and from a
// new one: the caption, the model's name and the file the next Save writes agree.
TEST_F(MainFormTest, SaveAsOfAnUnmodifiedSiteNamesTheNewFileAndTheNextSaveWritesIt)
{
    // Runs twice: first from a site saved under undo1, then from a site cleared by New.
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a named site" : "a new site");
        if (named) {
            Site().SetClientName(QStringLiteral("Acme"));
            SaveAs(QStringLiteral("undo1.NLF"));
            ASSERT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - undo1"));
        } else {
            // Yes lets New clear the setup, which also drops the file name and the dirty mark.
            Messages.expect(QStringLiteral("This will clear the current setup. Do you wish to continue?"), MessageButton::Yes);
            Form->btnNewClick();
            ASSERT_EQ(Form->windowTitle(), kNewFileCaption);
        }
        // The case under test: Save As of a site with no unsaved changes still has to name the new
        // file.
        ASSERT_FALSE(Site().IsDirty());

        SaveAs(QStringLiteral("undo2.NLF"));
        EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - undo2"));
        EXPECT_EQ(Site().FileName(), Files.file(QStringLiteral("undo2.NLF")));
        EXPECT_FALSE(Action("FileSaveItem")->isEnabled());

        Messages.shown.clear();
        Site().SetClientName(QStringLiteral("Acme 2"));
        EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - undo2 (Modified)"));
        // Save must write to undo2 silently, with no Save As dialog and no box.
        Action("FileSaveItem")->trigger();
        EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - undo2"));
        EXPECT_EQ(Messages.texts(), QStringList()) << "no question, no error";
        // Only undo2 may hold the second client name; undo1 keeps what the first pass saved there,
        // and that file is read in both passes.
        for (const char *name : {"undo1.NLF", "undo2.NLF"}) {
            QFile saved(Files.file(QString::fromLatin1(name)));
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
            EXPECT_EQ(saved.readAll().contains("Acme 2"), name == std::string("undo2.NLF")) << name;
        }
        // Removed so that the second pass's Save As creates undo2 anew and its checks see only
        // what that pass wrote.
        QFile::remove(Files.file(QStringLiteral("undo2.NLF")));
    }
}

// A menu's hint takes the status bar while the menu is open; the connection status comes back
// when the hint ends instead of leaving the bar empty until the link changes state.
TEST_F(MainFormTest, TheConnectionStatusComesBackAfterAMenuHint)
{
    // The connection status is the bar's standing message; it must read "Connection Status:"
    // before the hint takes over.
    QStatusBar *bar = Find<QStatusBar>("StatusBarConnection");
    const QString standing = bar->currentMessage();
    ASSERT_TRUE(standing.startsWith(QStringLiteral("Connection Status:")));
    QStatusTipEvent hint(QStringLiteral("Save the current file"));
    QApplication::sendEvent(Form.get(), &hint);
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Save the current file"));
    // A status tip with empty text is the event that ends a menu hint.
    QStatusTipEvent ended{QString()};
    QApplication::sendEvent(Form.get(), &ended);
    EXPECT_EQ(bar->currentMessage(), standing);
}

// The form is constructed but never shown, so a change made before the first showing leaves the
// designed caption "Config" in place while still enabling Save.
TEST(MainFormStartup, DirtyChangesBeforeTheWindowShowsLeaveTheCaption)
{
    testing_support::TempSettings settings;
    TfrmStatus status;
    TMainForm form(&status, testing_support::SampleCfgFile());
    form.SiteFile().SetIsDirty(false);
    form.SiteFile().SetClientName(QStringLiteral("Acme"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Config"));
    EXPECT_TRUE(form.findChild<QAction *>(QStringLiteral("FileSaveItem"))->isEnabled());
    // Clears the dirty mark again, so the form is destroyed at the end of scope with no unsaved
    // changes.
    form.SiteFile().SetIsDirty(false);
}

TEST_F(MainFormTest, UndoBringsBackTheSheetTheChangeWasMadeOn)
{
    Show(Form->tabGroupConfig());
    // The change is made while the group sheet is showing, and the sheet is then switched away, so
    // Undo has to bring the sheet back.
    Site().SetClientName(QStringLiteral("Acme"));
    Show(Form->tabSiteCfg());
    ASSERT_TRUE(Action("Undo1")->isEnabled());

    Action("Undo1")->trigger();
    EXPECT_EQ(Form->ActiveSheet(), Form->tabGroupConfig());
    // Help context 40 belongs to the group sheet, as in the sheet-switching table below.
    EXPECT_EQ(Form->HelpContext(), 40);
    EXPECT_EQ(Site().ClientName(), QString());
    EXPECT_TRUE(Action("Redo1")->isEnabled());
    // There was a single undo step, so undoing it empties the undo side and fills the redo side.
    EXPECT_FALSE(Action("Undo1")->isEnabled());

    Show(Form->tabComment());
    Action("Redo1")->trigger();
    // Redo also returns to the sheet of the change, here from the comments sheet.
    EXPECT_EQ(Form->ActiveSheet(), Form->tabGroupConfig());
    EXPECT_EQ(Site().ClientName(), QStringLiteral("Acme"));
}

// Version is the firmware string the site takes; Features is the expected enabled state of the
// caller-ID sheet, paging-mode box, DECT protocol and system name; RadioPagerForced says whether
// DECT paging gives way to the radio pager.
struct tVersionCase
{
    const char *Version;
    bool Features;
    bool RadioPagerForced;
};

class VersionSwitches : public MainFormFixture, public testing::WithParamInterface<tVersionCase>
{
};

TEST_P(VersionSwitches, FollowTheFirmwareRange)
{
    const tVersionCase &c = GetParam();
    // Every case starts from 09A99 with DECT paging, so a forced switch shows up as a change of
    // paging mode.
    Site().SetMainVersion(QStringLiteral("09A99"));
    Site().SetPagingMode(pmDECT);
    {
        // The inner braces end the undo group before the checks, so the version and whatever it
        // forces are a single step by then; the single Undo below has to restore both.
        const tUndoGroup typed(Form->UndoRedo());
        Site().AllCfgData()->TakeVersion(QString::fromLatin1(c.Version));
    }
    EXPECT_EQ(Form->TabSheetCallerIDConfigEnabled(), c.Features);
    EXPECT_EQ(Form->ComboBoxPagingModeEnabled(), c.Features);
    EXPECT_EQ(Form->DECTProtocolEnabled(), c.Features);
    EXPECT_EQ(Form->SystemNameEnabled(), c.Features);
    EXPECT_EQ(Site().SiteConfigPage()->SystemNameEnabled(), c.Features);
    EXPECT_EQ(Site().PagingMode(), c.RadioPagerForced ? pmRadioPager : pmDECT);
    // The forced paging mode is part of the version's step, kept for Undo.
    EXPECT_TRUE(Form->UndoRedo().CanUndo());
    Form->UndoRedo().Undo();
    EXPECT_EQ(Site().PagingMode(), pmDECT);
    EXPECT_EQ(Site().MainVersion(), QStringLiteral("09A99"));
}

// 07A50 and 08A00 turn the features off and force the radio pager, 09A00 keeps DECT with the
// features off, and 10A00 and "Not Available" turn the features on.
INSTANTIATE_TEST_SUITE_P(Ranges, VersionSwitches,
                         testing::Values(tVersionCase{"07A50", false, true}, tVersionCase{"08A00", false, true},
                                         tVersionCase{"09A00", false, false}, tVersionCase{"10A00", true, false},
                                         tVersionCase{"Not Available", true, false}));

TEST_F(MainFormTest, TheHistoryMenuShowsTheSavedFilesNewestFirst)
{
    // Each save puts its file at the head of the history; the client name is set to the file name
    // so that an opened file can be recognised by it.
    for (const char *name : {"a.NLF", "b.NLF", "c.NLF", "d.NLF"}) {
        Site().SetClientName(QString::fromLatin1(name));
        SaveAs(QString::fromLatin1(name));
    }
    // Ten history slots exist, and only as many as there are saved files, here 4, are visible.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Form->History(i)->isVisible(), i < 4) << i;
    // Newest first, with an accelerator digit for each slot: d is "&0" and a, the oldest, is "&3".
    EXPECT_EQ(Form->History(0)->text(), QStringLiteral("&0: d.NLF"));
    EXPECT_EQ(Form->History(3)->text(), QStringLiteral("&3: a.NLF"));

    // Opening one from the history keeps the sheet and shows the file.
    Show(Form->tabComment());
    // Slot 2 holds b.NLF in the order d, c, b, a; opening it moves it to slot 0.
    Form->History(2)->trigger();
    EXPECT_EQ(Site().ClientName(), QStringLiteral("b.NLF"));
    EXPECT_EQ(Form->ActiveSheet(), Form->tabComment());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - b"));
    EXPECT_EQ(Form->History(0)->text(), QStringLiteral("&0: b.NLF"));
}

TEST_F(MainFormTest, OpeningShowsWhatTheReadMetAndACancelShowsNothing)
{
    Site().SetClientName(QStringLiteral("Acme"));
    SaveAs(QStringLiteral("good.NLF"));
    QFile good(Files.file(QStringLiteral("good.NLF")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // Site files use CRLF line ends, so splitting on "\r\n" gives one entry per file line.
    QStringList lines = QString::fromLatin1(good.readAll()).split(QStringLiteral("\r\n"));
    // Finds the first "Device Type = <digits>" line, indented or not; ASSERT_GT makes sure there
    // is one, and that it is not the header line.
    const int at = int(lines.indexOf(QRegularExpression(QStringLiteral("^ *Device Type = \\d+$"))));
    ASSERT_GT(at, 0);
    // section() keeps everything before the first '=', including the space, so "  Device Type = 5"
    // becomes "  Device Type = 0M".
    lines[at] = lines.at(at).section(u'=', 0, 0) + QStringLiteral("= 0M");
    // A failed ASSERT inside this void lambda returns only from the lambda, not from the test.
    const auto write = [&](const char *pName, const QByteArray &pBytes) {
        ASSERT_FALSE(Files.write(QString::fromLatin1(pName), pBytes).isEmpty());
    };
    // A header naming another kind of file, which the read refuses outright.
    write("wrong.NLF", "File Other\r\nEnd File\r\n");
    write("bad.NLF", lines.join(QStringLiteral("\r\n")).toLatin1());

    // A refused file: an error, and the window keeps the site it had.
    Dialogs.choose(Files.file(QStringLiteral("wrong.NLF")));
    Messages.expect(QStringLiteral("The site file could not be read whole:\n\nError - wrong file"));
    Form->FileOpenItemClick();
    // A refused file changes nothing: the client name and the caption still come from good.NLF.
    EXPECT_EQ(Site().ClientName(), QStringLiteral("Acme"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - good"));

    // A cancelled dialog reads nothing and shows nothing, though the last read left problems.
    Dialogs.cancel();
    // A cancelled dialog has no expected box, so any message shown here would fail the test.
    Form->FileOpenItemClick();

    // A file read with a value it could not hold: a warning naming the line.
    Dialogs.choose(Files.file(QStringLiteral("bad.NLF")));
    // Each problem is "Line N:" padded to 19 characters and followed by its text; the reported
    // line is the index found above.
    Messages.expect(QStringLiteral("The site file was opened with these problems:\n\n") +
                    QStringLiteral("Line %1:").arg(at).leftJustified(19) +
                    QStringLiteral("'0M' is not a valid integer value"));
    Form->FileOpenItemClick();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lumetra PC Tools - bad"));
    // bad.NLF is good.NLF with one value changed, so it opens with the client name saved in it.
    EXPECT_EQ(Site().ClientName(), QStringLiteral("Acme"));
}

TEST_F(MainFormTest, TheOpeningsMessageStaysShortHoweverLongOrManyTheProblems)
{
    const auto write = [&](const char *pName, const QByteArray &pBytes) {
        ASSERT_FALSE(Files.write(QString::fromLatin1(pName), pBytes).isEmpty());
    };
    const auto problem = [](int pLine, const QString &pText) {
        return QStringLiteral("Line %1:").arg(pLine).leftJustified(19) + pText;
    };
    // A quoted line is cut to MessageQuoteLength characters and followed by "...", however long it
    // is.
    const QString unexpected = QStringLiteral("Unexpected \"") + QString(MessageQuoteLength, u'x') + "...\"";
    // A megabyte on one line without a line end.
    write("unended.NLF", hostile_files::UnendedLineSiteFile(1 << 20));
    Dialogs.choose(Files.file(QStringLiteral("unended.NLF")));
    Messages.expect(QStringLiteral("The site file could not be read whole:\n\n") + problem(2, unexpected) + "\n"
                    + problem(2, QStringLiteral("Unexpected end of file")) + "\n"
                    + QStringLiteral("Warning - \"Zone\" held no items 0 to 64; restored as new zones"));
    Form->FileOpenItemClick();

    // Thirty such lines: the first ten of the problems and how many more there are (the rest of
    // the thirty and the zones the file left out).
    QByteArray lines = "File Lumetra Site File\r\n";
    QStringList shown;
    for (int i = 1; i <= 30; ++i) {
        // Each line begins with its own number, so the ten quoted starts differ from one another.
        const QByteArray line = QByteArray::number(i) + QByteArray(100000, 'x');
        lines += line + "\r\n";
        if (i <= 10)
            shown << problem(i + 1, "Unexpected \"" + QString::fromLatin1(line.left(MessageQuoteLength)) + "...\"");
    }
    write("many.NLF", lines + "End File\r\n");
    Dialogs.choose(Files.file(QStringLiteral("many.NLF")));
    // Only the first ten problems are listed; the 20 long lines left after them, together with the
    // zones warning, make the 21 counted.
    Messages.expect(QStringLiteral("The site file could not be read whole:\n\n") + shown.join(u'\n')
                    + QStringLiteral("\n... and 21 more"));
    Form->FileOpenItemClick();
}

TEST_F(MainFormTest, ALineCutShortIsNamedByOneNumberItsOwn)
{
    SaveAs(QStringLiteral("good.NLF"));
    QFile good(Files.file(QStringLiteral("good.NLF")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // Splitting on '\n' leaves the '\r' on each line, and joining with '\n' puts the CRLF ends
    // back.
    QList<QByteArray> lines = good.readAll().split('\n');
    // A third line of 3 MB: cut, and then not a line the file expects.
    lines.insert(2, QByteArray(3 * 1024 * 1024, 'x') + '\r');
    ASSERT_FALSE(Files.write(QStringLiteral("long.NLF"), lines.join('\n')).isEmpty());
    const QString start(MessageQuoteLength, u'x');
    Dialogs.choose(Files.file(QStringLiteral("long.NLF")));
    Messages.expect(QStringLiteral("The site file could not be read whole:\n\n")
                    + QStringLiteral("Line 3:").leftJustified(19) + QStringLiteral("Lines longer than 2097152 characters are cut: \"")
                    + start + QStringLiteral("...\"\n") + QStringLiteral("Line 3:").leftJustified(19)
                    + QStringLiteral("Unexpected \"") + start + QStringLiteral("...\""));
    Form->FileOpenItemClick();
}

TEST_F(MainFormTest, NewAnsweredNoChangesNothing)
{
    Show(Form->tabPlaceNames());
    Site().SetClientName(QStringLiteral("Acme"));
    Messages.expect(QStringLiteral("This will clear the current setup. Do you wish to continue?"), MessageButton::No);
    // Answered No, New leaves the site, its undo history and the sheet shown as they were.
    Action("FileNewItem")->trigger();
    EXPECT_EQ(Site().ClientName(), QStringLiteral("Acme"));
    EXPECT_TRUE(Action("Undo1")->isEnabled());
    EXPECT_EQ(Form->ActiveSheet(), Form->tabPlaceNames());
}

TEST_F(MainFormTest, NewGivesTheNewSetupKeepsTheSheetAndForgetsTheFileName)
{
    SaveAs(QStringLiteral("Site1.NLF"));
    Site().SetClientName(QStringLiteral("Acme"));
    Site().SetMainVersion(QStringLiteral("10A00"));
    // Fits a device beyond the default one, so the check below can see that New removes it.
    Site().Device()->Item(7)->SetDevType(3);
    Show(Form->tabPlaceNames());
    Messages.expect(QStringLiteral("This will clear the current setup. Do you wish to continue?"), MessageButton::Yes);
    Action("FileNewItem")->trigger();

    EXPECT_EQ(Form->ActiveSheet(), Form->tabPlaceNames());
    EXPECT_EQ(Site().ClientName(), QString());
    EXPECT_EQ(Site().Device()->Item(7)->DevType(), 0);
    // A new setup has one fitted device: device 1, of type 8 and enabled.
    EXPECT_EQ(Site().Device()->Item(1)->DevType(), 8);
    EXPECT_TRUE(Site().Device()->Item(1)->DeviceEnabled());
    EXPECT_EQ(Site().MainVersion(), QStringLiteral("Not Available"));
    // As at start: every zone a panel may have, 32 of them to travel until a version says more.
    EXPECT_EQ(Site().Max_Zone(), 64);
    EXPECT_FALSE(Action("Undo1")->isEnabled());
    EXPECT_FALSE(Site().IsDirty());
    EXPECT_EQ(Form->windowTitle(), kNewFileCaption);

    // A later Save asks for a name instead of writing over Site1.
    const QByteArray before = [&] {
        QFile f(Files.file(QStringLiteral("Site1.NLF")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    Site().SetClientName(QStringLiteral("Other"));
    // The cancelled dialog means the Save finds no name and writes nothing, so Site1 must come out
    // unchanged.
    Dialogs.cancel();
    Action("FileSaveItem")->trigger();
    QFile after(Files.file(QStringLiteral("Site1.NLF")));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(MainFormTest, ANewSetupHoldsTheDefaults)
{
    EXPECT_EQ(Site().SiteConfigPage()->SystemName(), QStringLiteral("    Lumetra"));
    EXPECT_EQ(Site().AL2Code(), QStringLiteral("3312"));
    EXPECT_EQ(Site().AL3Code(), QStringLiteral("1231"));
    EXPECT_EQ(Site().CallCode(), QStringLiteral("DADU"));
    EXPECT_EQ(Site().InstallDate(), QStringLiteral("__/__/__"));
    EXPECT_EQ(Site().NightModeTime(), QStringLiteral("19:00"));
    EXPECT_EQ(Site().DayModeTime(), QStringLiteral("07:30"));
    EXPECT_EQ(Site().PagerLevel(), 6);
    EXPECT_TRUE(Site().AttackState());
    EXPECT_FALSE(Site().EmergState());
    EXPECT_EQ(Site().GetCallerID(255), QStringLiteral("User 255"));
    int fitted = 0;
    // Device numbers run from 1 to Max_Device; only device 1 is fitted in the defaults.
    for (int i = 1; i <= Site().Max_Device(); ++i)
        fitted += Site().Device()->Item(i)->DevType() != 0;
    EXPECT_EQ(fitted, 1);
}

TEST_F(MainFormTest, ClosingADirtyFileAsksAndCancelKeepsTheWindow)
{
    property_testing::tScriptedQuestion question;
    // The save dialog's not-saved question comes from a scripted factory; each time it is asked,
    // it takes the next answer from the list and counts the ask.
    Data->PexSaveDialogLumetra()->SetQuestionFactory(question.Factory());
    Site().SetClientName(QStringLiteral("Acme"));

    question.answers = {tPexNotSavedQuestion::nsCancel};
    // Cancel makes close() return false and leaves the window showing.
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());

    question.answers = {tPexNotSavedQuestion::nsYes};
    // Yes saves the site first, through a Save As dialog scripted to choose kept.NLF, since the
    // site has no file name.
    Dialogs.choose(Files.file(QStringLiteral("kept.NLF")));
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(QFile::exists(Files.file(QStringLiteral("kept.NLF"))));
    // Two asks: one for each close attempt.
    EXPECT_EQ(question.asked, 2);
}

TEST_F(MainFormTest, ClosingADirtyFileAnsweredNoClosesWithoutSaving)
{
    property_testing::tScriptedQuestion question;
    Data->PexSaveDialogLumetra()->SetQuestionFactory(question.Factory());
    Site().SetClientName(QStringLiteral("Acme"));
    question.answers = {tPexNotSavedQuestion::nsNo};
    EXPECT_TRUE(Form->close());
    // No closes the window without opening any file dialog.
    EXPECT_TRUE(Dialogs.shown.isEmpty());
}

// The window opened over a placement stored by an earlier run.
class MainFormPlacement : public MainFormFixture
{
protected:
    // Leaves the window unmade, so each test can store a placement first and then call Make or
    // Open itself.
    void SetUp() override {}
    // Writes a normal-state placement under the program's settings key; the arguments run top,
    // left, width, height.
    static void StorePlace(int pTop, int pLeft, int pWidth, int pHeight)
    {
        TPexRegistry store;
        store.SetKey(QStringLiteral("Lumetra PC Tools"));
        store.WriteString(QStringLiteral("Main Window State"), QStringLiteral("Normal"));
        store.WriteInteger(QStringLiteral("Main Window Top"), pTop);
        store.WriteInteger(QStringLiteral("Main Window Left"), pLeft);
        store.WriteInteger(QStringLiteral("Main Window Width"), pWidth);
        store.WriteInteger(QStringLiteral("Main Window Height"), pHeight);
    }
    static int Stored(const char *pName)
    {
        TPexRegistry store;
        store.SetKey(QStringLiteral("Lumetra PC Tools"));
        return store.ReadInteger(QString::fromLatin1(pName));
    }
};

// Where the window is when the window system makes it.
class tMadeAt : public QObject
{
public:
    QRect At;
    // Records the geometry at the first WinIdChange only, while At is still null; returning false
    // lets the event go on.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::WinIdChange && At.isNull())
            At = QRect(static_cast<QWidget *>(pWatched)->pos(), static_cast<QWidget *>(pWatched)->size());
        return false;
    }
};

TEST_F(MainFormPlacement, TheStoredFramePlaceIsTakenBeforeTheWindowIsMadeAndStoredAgainOnClosing)
{
    // A window placed only once it is made, before the window manager has framed it, takes the
    // place as its client area's and opens a title bar's height lower than it was closed.
    StorePlace(45, 37, 700, 500);
    Make();
    tMadeAt made;
    Form->installEventFilter(&made);
    Form->show();
    QApplication::processEvents();
    // QRect takes x, y: left 37 and top 45, stored as top 45 and left 37; the window has its place
    // before it is made.
    EXPECT_EQ(made.At, QRect(37, 45, 700, 500));
    // The stored place is the frame's top-left, not the client area's.
    EXPECT_EQ(Form->frameGeometry().topLeft(), QPoint(37, 45));

    EXPECT_TRUE(Form->close());
    // Closing writes back the same four values the window opened with.
    EXPECT_EQ(Stored("Main Window Top"), 45);
    EXPECT_EQ(Stored("Main Window Left"), 37);
    EXPECT_EQ(Stored("Main Window Width"), 700);
    EXPECT_EQ(Stored("Main Window Height"), 500);
}

TEST_F(MainFormPlacement, AStoredPlaceOffTheScreenOpensInsideItsFreeArea)
{
    // Above and left of the screen, and below and right of it: the whole frame, borders and
    // title bar with the window, comes back inside.
    for (const QPoint stored : {QPoint(-3000, -3000), QPoint(5000, 4000)}) {
        StorePlace(stored.y(), stored.x(), 700, 500);
        Open();
        const QRect free = Form->screen()->availableGeometry();
        EXPECT_TRUE(free.contains(Form->frameGeometry()))
            << stored.x() << ", " << stored.y() << ": frame " << Form->frameGeometry().x() << ", "
            << Form->frameGeometry().y() << " " << Form->frameGeometry().width() << " x "
            << Form->frameGeometry().height() << " in " << free.width() << " x " << free.height();
        // Only the position is moved; the stored size of 700 by 500 is kept.
        EXPECT_EQ(Form->size(), QSize(700, 500));
        // Closes the window so that the next pass opens a new one over its own stored place.
        TearDown();
    }
}

// Sheet is a tab's object name; Load is the expected text of the load button, or null where the
// button is hidden; HelpContext is the sheet's help number.
struct tSheetCase
{
    const char *Sheet;
    const char *Load;
    int HelpContext;
};

class SheetSwitching : public MainFormFixture, public testing::WithParamInterface<tSheetCase>
{
};

TEST_P(SheetSwitching, SetsTheTransferButtonsAndTheHelpContext)
{
    const tSheetCase &c = GetParam();
    Show(Find<QWidget>(c.Sheet));
    auto *load = Find<QPushButton>("btnLoadFromPanel");
    if (c.Load) {
        EXPECT_EQ(load->text(), QString::fromLatin1(c.Load));
        EXPECT_TRUE(load->isVisible());
    } else {
        EXPECT_FALSE(load->isVisible());
    }
    // The clear-log button shows only on the event-log sheet.
    EXPECT_EQ(Find<QPushButton>("ClearLogButton")->isVisible(), QByteArray(c.Sheet) == "tabViewLog");
    EXPECT_EQ(Form->HelpContext(), c.HelpContext);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetSwitching,
    testing::Values(tSheetCase{"tabLoopSummary", "Load Device Data From Controller", 10},
                    tSheetCase{"tabDevices", "Load Device Data From Controller", 20},
                    tSheetCase{"tabZoneCfg", "Load Zone Configuration From Controller", 30},
                    tSheetCase{"tabGroupConfig", "Load Group Config From Controller", 40},
                    tSheetCase{"tabPlaceNames", "Load Place Names From Controller", 50},
                    tSheetCase{"TabSheetPagerConfig", "Load Pager codes From Controller", 500},
                    tSheetCase{"TabSheetCallerIDConfig", "Load Caller IDs From Controller", 510},
                    tSheetCase{"tabViewLog", nullptr, 80}, tSheetCase{"tabComment", nullptr, 90}));

TEST_F(MainFormTest, TheCommentsSheetEditsTheSiteFilesComments)
{
    Show(Form->tabComment());
    Form->MemoComments()->setPlainText(QStringLiteral("Line 1\nLine 2"));
    // The memo's lines become the site's comment lines, split at each newline.
    EXPECT_EQ(Site().Comments()->Lines(), (QStringList{QStringLiteral("Line 1"), QStringLiteral("Line 2")}));
    // Undo clears the memo again, so the edit was recorded as an undoable step.
    Form->ActionUndoExecute();
    EXPECT_EQ(Form->MemoComments()->toPlainText(), QString());
    SaveShot(Form.get(), QStringLiteral("mainform-comments"));
}

TEST_F(MainFormTest, TheWholeTransfersAreNotOfferedOnTheEventLogSheet)
{
    Show(Form->tabViewLog());
    // Both whole-site transfers are disabled on the event log and enabled again on other sheets.
    EXPECT_FALSE(Find<QToolButton>("btnLoadAllFromPanel")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("btnSaveAllToPanel")->isEnabled());
    Show(Form->tabSiteCfg());
    EXPECT_TRUE(Find<QToolButton>("btnLoadAllFromPanel")->isEnabled());
    SaveShot(Form.get(), QStringLiteral("mainform-site"));
}

// The report selection is made once and kept, so its choices stay for the next report of the run.
TEST_F(MainFormTest, PrintKeepsTheReportChoicesForTheNextReport)
{
    // The zero-delay timer is queued before the click and runs from the event loop that
    // btnPrintClick enters while the print dialog is up, so the box is ticked and the dialog
    // cancelled inside that showing.
    QTimer::singleShot(0, Form.get(), [this] {
        Form->frmPrint().chkPrintLog->setChecked(true);
        Form->frmPrint().BitBtnCancel->click();
    });
    Form->btnPrintClick();
    QTimer::singleShot(0, Form.get(), [this] {
        // Even after a cancel, the second showing still has the box ticked from the first.
        EXPECT_TRUE(Form->frmPrint().chkPrintLog->isChecked());
        Form->frmPrint().BitBtnCancel->click();
    });
    Form->btnPrintClick();
    // The dialog is a child of the main window.
    EXPECT_EQ(Form->frmPrint().parentWidget(), Form.get());
}

// The dialogs the window keeps open again where they were: QDialog would centre them anew at
// every showing, which on a desktop puts the second showing a title bar lower than the first
// and takes back where the user dragged one.
TEST_F(MainFormTest, KeptDialogsOpenAgainWhereTheyWere)
{
    QDialog *const kept[] = {&Form->frmPrint(), &Form->CommSelectForm(), &Form->FormGUICfg()};
    for (QDialog *dialog : kept) {
        dialog->show();
        QApplication::processEvents();
        // Moves by a visible offset, (37, -23), from wherever the dialog first opened.
        const QPoint dragged = dialog->pos() + QPoint(37, -23);
        dialog->windowHandle()->setFramePosition(dragged);
        // Frame moves are applied asynchronously, so the test waits up to kPatienceMs for the
        // dialog to report the new position.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->pos() == dragged; }, panel_sim::kPatienceMs)) << dialog->objectName().toStdString();
        dialog->hide();
        dialog->show();
        QApplication::processEvents();
        // After a hide and a fresh show, the dialog is still where it was dragged.
        EXPECT_EQ(dialog->pos(), dragged) << dialog->objectName().toStdString();
        dialog->hide();
    }
}

// An import's status window belongs to the main window, so that the desktop shows it above
// the window and not under it, where the user would never see it.
TEST_F(MainFormTest, AnImportsStatusWindowBelongsToTheMainWindow)
{
    const QString file = Files.file(QStringLiteral("refused.LCF"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // An import file whose L2 access code holds an X, a value the import refuses and reports in a
    // box.
    out.write("[Lumetra Header]\r\nFileType=Vantor Kit\r\n\r\n[AccessCodes]\r\nL2=12X4\r\n");
    out.close();
    Dialogs.choose(file);
    // The box naming the refused value comes up while the status window is shown.
    Messages.answer(MessageButton::Ok);
    QString shownText;
    QWindow *owner = nullptr;
    // Runs while the box is up: it reads the status window's text if it is showing, and the window
    // that owns it.
    Messages.whileShown = [&](const platform::MessageRequest &) {
        if (Status->isVisible())
            shownText = Status->GeneralStatusText();
        owner = Status->windowHandle() ? Status->windowHandle()->transientParent() : nullptr;
    };
    Action("Import1")->trigger();
    EXPECT_EQ(shownText, QStringLiteral("Loading Data from Disk, Please Wait..."));
    EXPECT_EQ(owner, Form->windowHandle());
    // The status window is hidden again once the import ends.
    EXPECT_FALSE(Status->isVisible());
}

TEST_F(MainFormTest, ExportAndImportThroughTheFileMenu)
{
    Site().SetClientName(QStringLiteral("Exported"));
    Site().Device()->Item(9)->SetDevType(3);
    const QString file = Files.file(QStringLiteral("site.LCF"));
    Dialogs.choose(file);
    // Export asks before creating a missing file; Yes lets it write.
    Messages.expect(file + QStringLiteral("\nThis file does not exist.\nDo you want to create it?"), MessageButton::Yes);
    Action("Export1")->trigger();
    ASSERT_TRUE(QFile::exists(file));

    // The site is marked unmodified before the import, so the " (Modified)" checked below comes
    // from the import itself.
    Site().SetIsDirty(false);
    Show(Form->tabGroupConfig());
    Dialogs.choose(file);
    Action("Import1")->trigger();
    EXPECT_EQ(Site().ClientName(), QStringLiteral("Exported"));
    EXPECT_EQ(Site().Device()->Item(9)->DevType(), 3);
    // The import leaves the sheet that was showing, the group sheet, in place.
    EXPECT_EQ(Form->ActiveSheet(), Form->tabGroupConfig());
    EXPECT_TRUE(Form->ConfigPages()->isVisible());
    EXPECT_FALSE(Status->isVisible());
    EXPECT_EQ(Form->windowTitle(), kNewFileCaption + QStringLiteral(" (Modified)"));
    // One step takes the whole import back.
    Action("Undo1")->trigger();
    // A single Undo clears the imported client name, so the whole import was one step.
    EXPECT_EQ(Site().ClientName(), QString());
}

TEST_F(MainFormTest, ShowingEverySheetOfAPopulatedSiteWritesNothing)
{
    model_testing::Populate(&Site());
    Site().SetCallCode(QStringLiteral("DADU"));
    Site().SetAttackCode(QStringLiteral("UUDA"));
    // Settings the site sheet's mode interplay would change when it shows them.
    Site().SetHTM2015Enable(false);
    Site().SetSurveyorEnable(false);
    // Clears the dirty mark and the undo history, so that any write during showing is visible in
    // either one.
    Site().SetIsDirty(false);
    Form->UndoRedo().Clear();
    for (int i = 0; i < Form->ConfigPages()->count(); ++i) {
        QWidget *sheet = Form->ConfigPages()->widget(i);
        Show(sheet);
        // The window is resized before each screenshot so that every shot has the same size.
        Form->resize(1100, 760);
        SaveShot(Form.get(), QStringLiteral("populated-") + sheet->objectName());
        EXPECT_FALSE(Site().IsDirty()) << qPrintable(sheet->objectName());
        EXPECT_FALSE(Form->UndoRedo().CanUndo()) << qPrintable(sheet->objectName());
    }
}

} // namespace
