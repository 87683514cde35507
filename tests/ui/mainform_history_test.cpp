// The undo history as the installer meets it through the window: New, the version the idle
// polling reads, the rules the sheets apply, a field that corrects what was typed, and any
// number of undos and redos, with the panel simulator on the line.

#include "framework/undoredo.h"
#include "model/devicesummary.h"
#include "model/loopzones.h"
#include "transferfixture.h"
#include "ui/siteconfigsheet.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace ui_testing {
namespace {

class History : public MainFormTransfer
{
protected:
    QAction *Action(const char *pName) { return Find<QAction>(pName); }
    bool CanUndo() { return Action("Undo1")->isEnabled(); }
    bool CanRedo() { return Action("Redo1")->isEnabled(); }
    void Undo(int pTimes = 1)
    {
        for (int i = 0; i < pTimes; ++i)
            Action("Undo1")->trigger();
    }
    void Redo(int pTimes = 1)
    {
        for (int i = 0; i < pTimes; ++i)
            Action("Redo1")->trigger();
    }
    // The site as a Save As writes it, one line each (a failure shows the lines that differ).
    std::string Lines()
    {
        QStringList lines;
        Site().Save(lines, false, 0);
        return lines.join(u'\n').toStdString();
    }
    // One round of the idle polling with the panel at pVersion, to the end of its exchange.
    void PollUntilVersion(const char *pVersion)
    {
        Sim.setFirmwareVersion(pVersion);
        ASSERT_TRUE(PollOnce());
        ASSERT_EQ(Site().MainVersion(), QLatin1String(pVersion));
    }
    QString VersionAndZones() { return QStringLiteral("%1 %2").arg(Site().MainVersion()).arg(Site().Max_Zone()); }
    // Zone records the panel was sent (written) or asked for (requested) since frame pFrom.
    int ZoneFrames(char pType, qsizetype pFrom = 0) { return int(Sim.frameTypes().mid(pFrom).count(pType)); }
    TSiteConfigSheet &SiteSheet() { return *Form->SiteConfigSheet(); }
    // Opens a populated site that the site sheet corrects (surveyor mode on, the printer on
    // setting 3), with the site sheet showing.
    void OpenSurveyorSite()
    {
        PopulateSite();
        Site().SetSurveyorEnable(true);
        Site().SetLoggerSetting(3);
        Dialogs.choose(Files.file(QStringLiteral("surveyor.NLF")));
        Form->FileSaveAsItemClick();
        NewSetup();
        Dialogs.choose(Files.file(QStringLiteral("surveyor.NLF")));
        Form->FileOpenItemClick();
        Show(Form->tabSiteCfg());
    }
};

// Whatever site was open, New leaves what the program starts with, line for line; nothing to
// undo and nothing to save. The zones too: every zone a panel may have, as at start.
TEST_F(History, NewGivesWhatAFreshStartGives)
{
    const std::string fresh = Lines();
    ASSERT_EQ(Site().Max_Zone(), 64);
    for (const char *version : {"10A00", "07A00"}) {
        SCOPED_TRACE(version);
        PopulateSite();
        Site().SetMainVersion(QLatin1String(version));
        Site().Comments()->AssignFrom(QStringList({QStringLiteral("a comment")}));
        NewSetup();
        EXPECT_EQ(Lines(), fresh);
        EXPECT_FALSE(CanUndo());
        EXPECT_FALSE(CanRedo());
        EXPECT_FALSE(Site().IsDirty());
    }
}

// The version the idle polling reads, and the zones it brings or takes away, are no step: after
// start-up and New, Undo stays off until the installer changes something.
TEST_F(History, TheVersionReadWhileIdleIsNoStep)
{
    PollUntilVersion("10A00");
    EXPECT_EQ(VersionAndZones(), "10A00 64");
    EXPECT_FALSE(CanUndo());
    PollUntilVersion("07A00");
    EXPECT_EQ(VersionAndZones(), "07A00 32");
    EXPECT_FALSE(CanUndo());

    NewSetup();
    PollUntilVersion("10A00");
    EXPECT_EQ(VersionAndZones(), "10A00 64");
    EXPECT_FALSE(CanUndo());
    Site().SetClientName(QStringLiteral("Acme"));
    EXPECT_TRUE(CanUndo());
}

// However far the installer goes back and forth, zones 1 to 64 are there while the version takes
// them, and a save and a load after it move all 64.
TEST_F(History, UndoAndRedoInAnyNumberKeepTheZonesOfTheVersion)
{
    PollUntilVersion("10A00");
    Show(Form->tabZoneCfg());
    Site().ZoneList()->Zone()->Item(64)->SetName(QStringLiteral("Ward 64"));
    Site().SetClientName(QStringLiteral("Acme"));
    for (int round = 0; round < 3; ++round) {
        Undo(11);
        EXPECT_EQ(VersionAndZones(), "10A00 64");
        EXPECT_FALSE(CanUndo());
        Redo(11);
        EXPECT_EQ(VersionAndZones(), "10A00 64");
        EXPECT_EQ(Site().ZoneList()->Zone()->Item(64)->Name(), "Ward 64");
    }

    const qsizetype before = Sim.frames().size();
    SaveAll();
    EXPECT_EQ(ZoneFrames('u', before), 64);
    const qsizetype saved = Sim.frames().size();
    Site().SetIsDirty(false);
    LoadAll();
    EXPECT_EQ(ZoneFrames('t', saved), 64);
}

// The typed version is one step with its zones: one undo takes both back.
TEST_F(History, ATypedVersionAndItsZonesAreOneStep)
{
    Show(Form->tabSiteCfg());
    QLineEdit *edit = SiteSheet().EditFirmwareVersion;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("07A00"));
    EXPECT_EQ(VersionAndZones(), "07A00 32");
    Undo();
    EXPECT_EQ(Site().Max_Zone(), 64);
    EXPECT_FALSE(CanUndo()) << "the typed characters before the fifth stored nothing";
    Redo();
    EXPECT_EQ(VersionAndZones(), "07A00 32");
}

// A number beyond the field's range is corrected when the field is left; the history keeps the
// corrected value as the one step, and Undo gives the value before it.
TEST_F(History, ATimeoutTypedBeyondItsRangeIsOneStepWithItsCorrection)
{
    Show(Form->tabSiteCfg());
    Site().SetAccTimeout(3);
    Form->RefreshActivePageQuietly();
    Form->UndoRedo().Clear();
    // As typed over the selected text, then left.
    SiteSheet().txtAccTimeout->SetText(QStringLiteral("9"));
    SiteSheet().txtTimeoutExit(SiteSheet().txtAccTimeout);
    EXPECT_EQ(SiteSheet().txtAccTimeout->Text(), "8");
    EXPECT_EQ(Site().AccTimeout(), 8);
    Undo();
    EXPECT_EQ(Site().AccTimeout(), 3);
    EXPECT_FALSE(CanUndo());
    Redo();
    EXPECT_EQ(Site().AccTimeout(), 8);
}

// A file whose surveyor mode is on with another printer setting opens with the setting the sheet
// forces, and nothing to undo: no undo gives the setting the sheet corrected.
TEST_F(History, UndoAfterOpenNeverGivesWhatTheSheetCorrected)
{
    OpenSurveyorSite();
    EXPECT_EQ(Site().LoggerSetting(), 2);
    EXPECT_FALSE(CanUndo());
    Undo(3);
    EXPECT_EQ(Site().LoggerSetting(), 2);
    EXPECT_TRUE(Site().SurveyorEnable());
}

// Two characters typed, five undos and five redos: both are back and nothing is left to redo.
TEST_F(History, AsManyRedosAsUndosGiveEveryStepBack)
{
    OpenSurveyorSite();
    const QString opened = Site().ClientName();
    SiteSheet().txtClientName->setFocus();
    SiteSheet().txtClientName->end(false);
    QTest::keyClicks(SiteSheet().txtClientName, QStringLiteral("XY"));
    ASSERT_EQ(Site().ClientName(), opened + "XY");
    Undo(5);
    EXPECT_EQ(Site().ClientName(), opened);
    EXPECT_FALSE(CanUndo());
    Redo(5);
    EXPECT_EQ(Site().ClientName(), opened + "XY");
    EXPECT_EQ(SiteSheet().txtClientName->text(), opened + "XY");
    EXPECT_FALSE(CanRedo());
    EXPECT_TRUE(CanUndo());
}

// A load into a new setup, undone further than it goes and redone as often, is the load again.
TEST_F(History, ALoadUndoneAndRedoneIsWhole)
{
    PopulateSite();
    Sim.store() = StoreOfModel();
    NewSetup();
    PollUntilVersion("10A00");
    Site().SetIsDirty(false);
    LoadAll();
    const std::string loaded = Lines();
    const int steps = Form->UndoRedo().UndoCountStack.Count();
    ASSERT_GT(steps, 0);
    Undo(steps + 5);
    EXPECT_FALSE(CanUndo());
    EXPECT_NE(Lines(), loaded);
    Redo(steps + 5);
    EXPECT_EQ(Lines(), loaded);
    EXPECT_FALSE(CanRedo());
}

// While a transfer runs, Undo and Redo do nothing; after it, they are back as the history allows.
TEST_F(History, UndoAndRedoWaitForTheTransferToEnd)
{
    PollUntilVersion("10A00");
    Site().SetClientName(QStringLiteral("Acme"));
    Site().SetClientName(QStringLiteral("Acme Ltd"));
    Undo();
    ASSERT_TRUE(CanUndo());
    ASSERT_TRUE(CanRedo());
    Site().SetIsDirty(false);

    Form->btnLoadAllFromPanelClick();
    ASSERT_TRUE(Sequencer().Running());
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    ASSERT_TRUE(panel_sim::waitUntil([&] { return ZoneFrames('t') >= 10 || !Sequencer().Running(); }));
    // An undo that ran would leave a step to redo (the records loaded since empty the redo side
    // only when the next one comes).
    Form->ActionUndoExecute();
    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Form->UndoRedo().CanRedo());
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(CanUndo());
}

} // namespace
} // namespace ui_testing
