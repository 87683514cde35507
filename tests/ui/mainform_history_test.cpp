// The undo history as the installer meets it through the window: New, the version the idle
// polling reads, the rules the sheets apply, a field that corrects what was typed, and any
// number of undos and redos, with the panel simulator on the line.

#include "controls/choicecontrols.h"
#include "framework/savedialog.h"
#include "framework/scriptedquestion.h"
#include "framework/undoredo.h"
#include "model/allcfgdata.h"
#include "model/devicesummary.h"
#include "model/loopzones.h"
#include "transferfixture.h"
#include "ui/siteconfigsheet.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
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
    // The panel falls silent: the connection verdicts of the next seconds say so, and the site's
    // version is no longer the panel's.
    void PanelLeaves()
    {
        for (int tick = 0; tick < 6 && Sequencer().PanelOnLine(); ++tick)
            Form->Timer1Timer();
        ASSERT_FALSE(Sequencer().PanelOnLine());
    }
    // Ctrl+click on the firmware field, then the text typed over what it shows.
    void TypeVersion(const char *pVersion)
    {
        QLineEdit *edit = SiteSheet().EditFirmwareVersion;
        QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QLatin1String(pVersion));
    }
    // A populated 10A00 site paging DECT handsets at level 2 ("Presence & Higher"), with no step
    // to undo and the site sheet showing.
    void DECTSite()
    {
        PollUntilVersion("10A00");
        PopulateSite();
        Site().SetPagingMode(pmDECT);
        Site().SetPagerLevel(2);
        Form->UndoRedo().Clear();
        Show(Form->tabSiteCfg());
    }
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
        SaveNewAndOpen(QStringLiteral("surveyor.NLF"));
        Show(Form->tabSiteCfg());
    }
    // A populated site with HTM08-03 mode, auto night mode, surveyor mode and print log as given.
    void PopulateSiteWithModes(bool pHTM, bool pAutoNight, bool pSurveyor, int pLogger)
    {
        PopulateSite();
        Site().SetHTM2015Enable(pHTM);
        Site().SetNightModeAutoenable(pAutoNight);
        Site().SetSurveyorEnable(pSurveyor);
        Site().SetLoggerSetting(pLogger);
    }
    // Saves the site as pName, starts a new setup and opens the file again.
    void SaveNewAndOpen(const QString &pName)
    {
        Dialogs.choose(Files.file(pName));
        Form->FileSaveAsItemClick();
        NewSetup();
        Dialogs.choose(Files.file(pName));
        Form->FileOpenItemClick();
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

// The version the idle polling reads is no step, and takes no zone away: after
// start-up and New, Undo stays off until the installer changes something.
TEST_F(History, TheVersionReadWhileIdleIsNoStep)
{
    PollUntilVersion("10A00");
    EXPECT_EQ(VersionAndZones(), "10A00 64");
    EXPECT_FALSE(CanUndo());
    PollUntilVersion("07A00");
    EXPECT_EQ(VersionAndZones(), "07A00 64");
    EXPECT_FALSE(CanUndo());

    NewSetup();
    PollUntilVersion("10A00");
    EXPECT_EQ(VersionAndZones(), "10A00 64");
    EXPECT_FALSE(CanUndo());
    Site().SetClientName(QStringLiteral("Acme"));
    EXPECT_TRUE(CanUndo());

    // New keeps the version of the panel on the line; once it has left, New forgets it.
    NewSetup();
    EXPECT_EQ(Site().MainVersion(), "10A00");
    PanelLeaves();
    NewSetup();
    EXPECT_EQ(Site().MainVersion(), "Not Available");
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

// A typed version is one step with what its firmware forbids (DECT paging, pager level 2): one
// undo gives the site before it line for line, zones 33 to 64 included, and one redo the typed.
TEST_F(History, ATypedVersionUndoneAndRedoneGivesEitherSiteLineForLine)
{
    PollUntilVersion("10A00");
    PopulateSite();
    Site().ZoneList()->Zone()->Item(40)->SetName(QStringLiteral("Ward 40"));
    Site().ZoneList()->Zone()->Item(64)->AreaEqn()->SetIntegerItem(1, 3);
    Form->UndoRedo().Clear();
    Show(Form->tabSiteCfg());
    PanelLeaves();
    const std::string before = Lines();

    QLineEdit *edit = SiteSheet().EditFirmwareVersion;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("07A00"));
    const std::string typed = Lines();
    EXPECT_EQ(VersionAndZones(), "07A00 64");
    EXPECT_EQ(Site().PagingMode(), pmRadioPager);
    EXPECT_EQ(Site().PagerLevel(), 1);
    for (int round = 0; round < 3; ++round) {
        Undo();
        EXPECT_EQ(Lines(), before);
        EXPECT_FALSE(CanUndo()) << "the typed characters before the fifth stored nothing";
        Redo();
        EXPECT_EQ(Lines(), typed);
        EXPECT_FALSE(CanRedo());
    }
}

// While a panel that told its version is on the line, the firmware field takes no typed version
// and says why; the site keeps what the installer set, and a save sends it.
TEST_F(History, WhileAPanelIsOnTheLineTheFieldTakesNoTypedVersion)
{
    DECTSite();
    const std::string before = Lines();
    TypeVersion("07A00");
    QLineEdit *edit = SiteSheet().EditFirmwareVersion;
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->text(), "10A00");
    EXPECT_EQ(edit->toolTip(), "The firmware version is the one the connected panel tells. It can be typed only "
                               "while no panel is connected.");
    PollUntilVersion("10A00");
    EXPECT_EQ(Lines(), before);
    EXPECT_FALSE(CanUndo());
    SaveAll();
    EXPECT_EQ(Sim.store().pagerSettings().level, 2);
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());

    // Once the panel has fallen silent, the field opens again, and says nothing of a panel.
    PanelLeaves();
    TypeVersion("07A00");
    EXPECT_EQ(Site().MainVersion(), "07A00");
    EXPECT_EQ(edit->toolTip(), "");
}

// A version typed while no panel was on the line, then a panel: the typed step and the steps
// before it are no longer offered, those after it stay. Any number of undos, with the polling
// between them, then as many redos give back the site line for line, across a Load All, and
// each undo gives the site as it stood before its step.
TEST_F(History, UndosAndRedosPastAVersionTypedOfflineGiveBackEverySite)
{
    DECTSite();
    PanelLeaves();
    TypeVersion("07A00");
    std::vector<std::string> sites{Lines()};
    Site().SetPagerLevel(3);
    sites.push_back(Lines());
    Sim.store() = StoreOfModel();
    Site().SetAL2Code(QStringLiteral("1231"));
    sites.push_back(Lines());
    PollUntilVersion("07A00");
    Site().SetIsDirty(false);
    LoadAll();
    sites.push_back(Lines());
    Site().SetAL2Code(QStringLiteral("3213"));
    sites.push_back(Lines());
    ASSERT_TRUE(sites[2] != sites[3]) << "the load brings the panel's access code";

    for (int round = 0; round < 2; ++round) {
        for (int step = int(sites.size()) - 2; step >= 0; --step) {
            Undo();
            EXPECT_TRUE(Lines() == sites[size_t(step)]) << "undo to step " << step;
            ASSERT_TRUE(PollOnce());
        }
        EXPECT_FALSE(CanUndo()) << "the typed version is no step to undo";
        for (size_t step = 1; step < sites.size(); ++step) {
            Redo();
            EXPECT_TRUE(Lines() == sites[step]) << "redo to step " << step;
            ASSERT_TRUE(PollOnce());
        }
        EXPECT_FALSE(CanRedo());
    }
}

// A version typed while no panel was on the line gives way to the panel's. Of the same rules,
// what the typed version's rules set belongs to the panel's version, and the installer's steps
// after it stay. Of other rules, what they set goes back as before the typed version, with no
// step left: the site is the one the installer had.
TEST_F(History, AVersionTypedOfflineGivesWayToThePanels)
{
    DECTSite();
    const std::string before = Lines();
    PanelLeaves();
    TypeVersion("07A00");
    Site().SetClientName(QStringLiteral("Acme"));

    PollUntilVersion("07A99");
    EXPECT_EQ(Site().PagingMode(), pmRadioPager);
    EXPECT_EQ(Site().PagerLevel(), 1);
    Undo();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Site().MainVersion(), "07A99");
    Redo();
    EXPECT_EQ(Site().ClientName(), "Acme");

    PanelLeaves();
    NewSetup();
    DECTSite();
    PanelLeaves();
    TypeVersion("07A00");
    PollUntilVersion("10A00");
    EXPECT_EQ(Lines(), before);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(Find<QComboBox>("ComboBoxPagingMode")->currentText(), "DECT");
}

// The older tool's file imported with a panel on the line: the site keeps the panel's version,
// and the import is one step that Undo and Redo take back and forth while the polling goes on.
TEST_F(History, AnImportWithAPanelOnTheLineKeepsItsVersion)
{
    PollUntilVersion("10A00");
    Site().SetIsDirty(false);
    QFile file(Files.file(QStringLiteral("old.LCF")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Lumetra Header]\r\nFileType=Vantor Kit\r\nMain Version=07A00\r\n"
               "[Site Config]\r\nClient Name=imported\r\n");
    file.close();
    Dialogs.choose(file.fileName());
    Form->OpenInifile();
    EXPECT_EQ(Site().ClientName(), "imported");
    EXPECT_EQ(Site().MainVersion(), "10A00");
    const std::string imported = Lines();
    Undo();
    EXPECT_EQ(Site().ClientName(), "");
    EXPECT_EQ(Site().MainVersion(), "10A00");
    ASSERT_TRUE(PollOnce());
    Redo();
    EXPECT_TRUE(Lines() == imported);
}

// A site with zones 33 to 64 opened with a 32-zone panel on the line, then the panel at 10A00:
// the zones are those of the file.
TEST_F(History, ZonesOfASiteOpenedWithAnOldPanelOnTheLineOutliveItsVersion)
{
    PollUntilVersion("10A00");
    PopulateSite();
    Site().ZoneList()->Zone()->Item(40)->SetName(QStringLiteral("Ward 40"));
    Site().ZoneList()->Zone()->Item(64)->DeviceEqn()->SetIntegerItem(3, 9);
    const auto zones = [&] {
        QStringList lines;
        Site().ZoneList()->Save(lines, false, 0);
        return lines.join(u'\n').toStdString();
    };
    const std::string saved = zones();
    SaveNewAndOpen(QStringLiteral("zones.NLF"));
    ASSERT_EQ(zones(), saved);

    PollUntilVersion("07A99");
    EXPECT_EQ(VersionAndZones(), "07A99 64");
    EXPECT_FALSE(CanUndo());
    PollUntilVersion("10A00");
    EXPECT_EQ(zones(), saved);

    const qsizetype before = Sim.frames().size();
    SaveAll();
    EXPECT_EQ(ZoneFrames('u', before), 64);
    EXPECT_EQ(Sim.store().zone(40), StoreOfModel().zone(40));
    EXPECT_EQ(Sim.store().zone(64), StoreOfModel().zone(64));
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

// A load is one step: one undo gives the site before it, one redo the loaded site line for line,
// with no rule of the sheets run between (the panel's HTM08-03 mode off and auto night mode on,
// its surveyor mode off and print log 12, over a site with both modes on). A save after it sends
// the panel what it held.
TEST_F(History, ALoadIsOneStepThatUndoAndRedoPutBackWhole)
{
    PopulateSiteWithModes(false, true, false, 12);
    Site().SetMainVersion(QStringLiteral("07A00"));
    Site().AllCfgData()->KeepRules();
    const PanelStore panel = StoreOfModel();
    Sim.store() = panel;

    NewSetup();
    PopulateSiteWithModes(true, false, true, 2);
    Site().SetClientName(QStringLiteral("Before the load"));
    Form->RefreshActivePageQuietly();
    Site().SetIsDirty(false);
    LoadAll();
    const std::string loaded = Lines();
    ASSERT_TRUE(Site().NightModeAutoenable());
    ASSERT_EQ(Site().LoggerSetting(), 12);
    ASSERT_TRUE(CanUndo());

    for (int round = 0; round < 3; ++round) {
        Undo();
        EXPECT_FALSE(CanUndo()) << "the panel's version took the steps of other rules away";
        EXPECT_EQ(Site().ClientName(), "Before the load");
        EXPECT_TRUE(Site().HTM2015Enable());
        EXPECT_TRUE(Site().SurveyorEnable());
        EXPECT_EQ(Site().LoggerSetting(), 2);
        Redo();
        EXPECT_EQ(Lines(), loaded);
        EXPECT_FALSE(CanRedo());
    }
    SaveAll();
    EXPECT_EQ(Sim.store().differences(panel), QStringList());
}

// A load into a site of the panel's own firmware keeps the steps before it; the load itself is
// one step above them.
TEST_F(History, ALoadIsOneStepAboveTheInstallersOwn)
{
    PopulateSite();
    Sim.store() = StoreOfModel();
    NewSetup();
    PollUntilVersion("10A00");
    Site().SetClientName(QStringLiteral("Acme"));
    const std::string before = Lines();
    Site().SetIsDirty(false);
    LoadAll();
    const std::string loaded = Lines();
    Undo();
    EXPECT_EQ(Lines(), before);
    Undo();
    EXPECT_FALSE(CanUndo());
    Redo(2);
    EXPECT_EQ(Lines(), loaded);
    EXPECT_FALSE(CanRedo());
}

// The same file opened twice, whatever the first open left: surveyor mode on holds print log 2,
// and a save sends it.
TEST_F(History, AFileOpenedTwiceKeepsTheSheetsRulesAndSendsThem)
{
    property_testing::tScriptedQuestion question;
    Data->PexSaveDialogLumetra()->SetQuestionFactory(question.Factory());
    OpenSurveyorSite();
    for (int open = 0; open < 2; ++open) {
        EXPECT_EQ(Site().LoggerSetting(), 2) << open;
        EXPECT_FALSE(SiteSheet().lstLogger->isEnabled());
        EXPECT_FALSE(CanUndo());
        question.answers = {tPexNotSavedQuestion::nsNo};
        Dialogs.choose(Files.file(QStringLiteral("surveyor.NLF")));
        Form->FileOpenItemClick();
    }
    PollUntilVersion("10A00");
    SaveAll();
    EXPECT_TRUE(Sim.store().logger().surveyor);
    EXPECT_EQ(Sim.store().logger(), StoreOfModel().logger());
    EXPECT_EQ(Site().LoggerSetting(), 2);
}

// A site at pager level 2 ("Presence & Higher"), opened with a 07A00 panel on the line: the site
// holds the level that panel's list shows for it, and a save goes whole.
TEST_F(History, APagerLevelAnOldPanelLacksBecomesTheOneItsListShows)
{
    PollUntilVersion("10A00");
    PopulateSite();
    Site().SetPagerLevel(2);
    SaveNewAndOpen(QStringLiteral("level2.NLF"));
    Show(Form->TabSheetPagerConfig());
    ASSERT_EQ(Site().PagerLevel(), 2);

    PollUntilVersion("07A00");
    EXPECT_EQ(Site().PagerLevel(), 1);
    EXPECT_EQ(Site().PagingMode(), pmRadioPager);
    EXPECT_EQ(Find<QComboBox>("lstRadioPager")->currentText(), "Call & Higher");
    Messages.shown.clear();
    SaveAll();
    EXPECT_TRUE(Messages.shown.isEmpty()) << qPrintable(Messages.shown.value(0).text);
    EXPECT_EQ(Sim.store().pagerSettings().level, 1);
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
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
