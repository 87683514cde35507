// Transfers driven through the main window against the panel simulator over a pty: whole and
// single-page saves and loads at every firmware range, retries and the give-up, the program link,
// Cancel, duplicated handshake replies, and the connection verdict.

#include "transferfixture.h"

#include "comms/commspanel.h"
#include "model/custnames.h"
#include "model/devicesummary.h"
#include "model/loopdevices.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/pagingrecords.h"
#include "model/placenamespage.h"
#include "model/siteconfig.h"
#include "panel/panelline.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

using namespace ui_testing;

namespace {

class WholeTransfer : public MainFormTransfer, public testing::WithParamInterface<const char *>
{
};

TEST_P(WholeTransfer, SaveEverythingThenLoadItIntoANewSetup)
{
    Sim.setFirmwareVersion(QByteArray(GetParam()));
    // The site sheet's refill applies its mode interplay to what it shows; the populated values
    // are not all consistent with it, so the transfers run on a sheet that only shows.
    Show(Form->tabComment());
    PopulateSite();
    // A level the pager-level lists of every firmware offer.
    Site().SetPagerLevel(3);
    SaveAll();
    EXPECT_EQ(Site().MainVersion(), QString::fromLatin1(GetParam()));
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_TRUE(Sim.unstoredWrites().isEmpty());
    EXPECT_EQ(Count('B'), 1) << "the program link is checked once";
    EXPECT_FALSE(Status->isVisible());

    NewSetup();
    LoadAll();
    EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
    EXPECT_EQ(Count('B'), 1) << "a load does not check the program link";
    EXPECT_EQ(Sequencer().DataRetry(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, WholeTransfer, testing::Values("07A99", "08A00", "09A00", "10A00"));

TEST_F(MainFormTransfer, EachPageSavesAndLoadsOnItsOwn)
{
    Sim.setFirmwareVersion("10A00");
    Site().SetMainVersion(QStringLiteral("10A00"));
    PopulateSite();
    const PanelStore untouched = Sim.store();
    const char *sheets[] = {"tabLoopSummary", "tabDevices", "tabZoneCfg", "tabGroupConfig",
                            "tabPlaceNames", "tabSiteCfg", "TabSheetPagerConfig", "TabSheetCallerIDConfig"};
    for (const char *sheet : sheets) {
        Show(Find<QWidget>(sheet));
        Form->btnSavetoPanelClick();
        ASSERT_TRUE(WaitForEnd()) << sheet;
    }
    EXPECT_NE(Sim.store().differences(untouched), QStringList());
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());

    NewSetup();
    for (const char *sheet : sheets) {
        Show(Find<QWidget>(sheet));
        Site().SetIsDirty(false);
        Form->btnLoadFromPanelClick();
        ASSERT_TRUE(WaitForEnd()) << sheet;
    }
    EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
}

TEST_F(MainFormTransfer, TenNaksResendTheSameRecordAndTheEleventhGivesUpOnce)
{
    Sim.setFirmwareVersion("10A00");
    int frames = 0;
    int firstNak = -1;
    Sim.onFrame = [&](const panel_sim::PcFrame &) {
        if (++frames == 20) {
            firstNak = int(Sim.frames().size());
            Sim.script(Reply::Nak, 11);
        }
    };
    Messages.expect(kGiveUp);
    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());
    ASSERT_GT(firstNak, 0);
    const QList<panel_sim::PcFrame> &sent = Sim.frames();
    ASSERT_GE(sent.size(), firstNak + 10);
    for (int i = firstNak; i < firstNak + 10; ++i) {
        EXPECT_EQ(sent[i].type, sent[firstNak - 1].type) << i;
        EXPECT_EQ(sent[i].data, sent[firstNak - 1].data) << i;
    }
    EXPECT_TRUE(Sequencer().CommsCancel());
    EXPECT_FALSE(Status->isVisible());
    EXPECT_FALSE(Form->CommsPanel().IsOpen());
    // A new transfer counts from zero again and runs to its end.
    SaveAll();
    EXPECT_FALSE(Sequencer().CommsCancel());
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
}

TEST_F(MainFormTransfer, AProgramLinkNotFittedAsksAndRetryGoesOn)
{
    Sim.setFirmwareVersion("10A00");
    Sim.setLinkFitted(false);
    Messages.expect(kNotFitted, MessageButton::Retry);
    Messages.whileShown = [&](const platform::MessageRequest &) {
        EXPECT_TRUE(Form->NVMMessageVisible());
        Sim.setLinkFitted(true);
    };
    SaveAll();
    EXPECT_EQ(Count('B'), 2);
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
}

TEST_F(MainFormTransfer, AProgramLinkNotFittedAndAbortEndsTheTransfer)
{
    Sim.setLinkFitted(false);
    Messages.expect(kNotFitted, MessageButton::Abort);
    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(Status->isVisible());
    EXPECT_EQ(Count('\\'), 0) << "no version request after Abort";
}

TEST_F(MainFormTransfer, CancelEndsTheTransferAndTheCommandsComeBack)
{
    Sim.setFirmwareVersion("10A00");
    Form->btnLoadAllFromPanelClick();
    EXPECT_FALSE(Find<QAction>("FileNewItem")->isEnabled()) << "no New while a transfer runs";
    EXPECT_FALSE(Find<QToolButton>("btnSaveAllToPanel")->isEnabled());
    ASSERT_TRUE(panel_sim::waitUntil([&] { return Sequencer().DataType() == dtContinueLoad; }));
    Form->Sequencer().StatusCancel();
    EXPECT_FALSE(Sequencer().Running());
    EXPECT_TRUE(Find<QAction>("FileNewItem")->isEnabled());
    EXPECT_TRUE(Find<QToolButton>("btnSaveAllToPanel")->isEnabled());
}

TEST_F(MainFormTransfer, ASecondHandshakeReplyLeadsToOneVersionRequestAndNoDeviceOutOfPlace)
{
    Sim.setFirmwareVersion("10A00");
    Show(Form->tabComment());
    PopulateSite();
    SaveAll();
    NewSetup();
    Form->CommsHandler().SetMode(mIdle);
    // The panel answers the handshake twice, as when a polling handshake crosses the one that
    // starts the transfer.
    bool doubled = false;
    Sim.onFrame = [&](const panel_sim::PcFrame &pFrame) {
        if (pFrame.type == 'A' && !doubled) {
            doubled = true;
            Sim.sendRecord('A', QByteArray());
        }
    };
    const int versionsBefore = Count('\\');
    LoadAll();
    EXPECT_TRUE(doubled);
    EXPECT_EQ(Count('\\') - versionsBefore, 1);
    EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
}

TEST_F(MainFormTransfer, TheConnectionVerdictFollowsTheHandshakes)
{
    ASSERT_TRUE(Form->CommsPanel().OpenComms());
    Form->Timer2Timer();
    ASSERT_TRUE(panel_sim::waitUntil([&] { return Sequencer().AutoHandshake(); }));
    Form->Timer1Timer();
    EXPECT_EQ(Find<QStatusBar>("StatusBarConnection")->currentMessage(), QStringLiteral("Connection Status: Connected"));
    // Nothing more arrives: the next verdict, two ticks later, says so.
    for (int i = 0; i < 3; ++i)
        Form->Timer1Timer();
    EXPECT_EQ(Find<QStatusBar>("StatusBarConnection")->currentMessage(), QStringLiteral("Connection Status: Disconnected"));
}

TEST_F(MainFormTransfer, TheEventLogSheetSwitchesTheLinkToLogModeAndBack)
{
    Sim.setLogLines({QByteArray("12:00 Call Room 1"), QByteArray("12:01 Reset Room 1")});
    ASSERT_TRUE(Form->CommsPanel().OpenComms());
    Show(Form->tabViewLog());
    EXPECT_EQ(Form->CommsHandler().Mode(), mLogMode);
    ASSERT_TRUE(panel_sim::waitUntil([&] { return Count('V') == 1; }));
    auto *view = Find<QPlainTextEdit>("EventLog");
    ASSERT_TRUE(panel_sim::waitUntil([&] { return view->toPlainText().contains(QStringLiteral("Reset Room 1")); }));
    EXPECT_EQ(view->toPlainText(), QStringLiteral("12:00 Call Room 1\n12:01 Reset Room 1"));
    // The polls while the sheet shows ask for the log again; the panel sends only what is new.
    Form->Timer2Timer();
    Form->Timer2Timer();
    ASSERT_TRUE(panel_sim::waitUntil([&] { return Count('V') == 3; }));
    Sim.addLogLine(QByteArray("12:02 Call Room 2"));
    ASSERT_TRUE(panel_sim::waitUntil([&] { return view->toPlainText().contains(QStringLiteral("Room 2")); }));
    EXPECT_EQ(view->toPlainText(), QStringLiteral("12:00 Call Room 1\n12:01 Reset Room 1\n12:02 Call Room 2"));
    // Leaving sends the handshake; the panel's answer brings the link to normal mode.
    Show(Form->tabSiteCfg());
    EXPECT_NE(Form->CommsHandler().Mode(), mLogMode);
    EXPECT_TRUE(panel_sim::waitUntil([&] { return Sim.frameTypes().endsWith('A'); }));
}

TEST_F(MainFormTransfer, AfterTheLinkFellBackTheOutstandingRecordGoesAgainAndNoneIsSkipped)
{
    Sim.setFirmwareVersion("10A00");
    Show(Form->tabComment());
    PopulateSite();
    int frames = 0;
    Sim.onFrame = [&](const panel_sim::PcFrame &) {
        // The panel stops answering one record and its three resends: the link falls back to
        // idle and shakes hands again.
        if (++frames == 40)
            Sim.script(Reply::Silence, 4);
    };
    SaveAll();
    EXPECT_FALSE(Sequencer().CommsCancel());
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
}

// A value that cannot go into its record stops a save before anything of it goes, whichever
// record holds the value: the panel keeps the configuration it had and one message lists what
// cannot be sent.
TEST_F(MainFormTransfer, AValueThatCannotBeSentStopsTheSaveBeforeItsFirstRecord)
{
    const QString nothingSent = QStringLiteral("Nothing was sent to the panel: 1 setting cannot be sent.\n\n%1\n\n"
                                               "The panel keeps its configuration as it was.");
    struct tCase
    {
        const char *Sheet; // the sheet whose save runs; none saves everything
        std::function<void(tLAllCfgData &)> Spoil;
        QString Refusal;
    };
    const tCase cases[] = {
        {"tabSiteCfg", [](tLAllCfgData &d) { d.SiteCfg()->SetAL2Code(QStringLiteral("33")); },
         QStringLiteral("User (AL2) Code \"33\" on the Site Config sheet cannot be sent to the panel: it must have "
                        "4 characters")},
        {"tabSiteCfg", [](tLAllCfgData &d) { d.SiteCfg()->SetAccTimeout(9); },
         QStringLiteral("Call Accept Timeout \"9\" on the Site Config sheet cannot be sent to the panel: it must "
                        "be a number from 1 to 8")},
        // A file's value of a million characters is quoted short: the box stays small and quick.
        {"tabSiteCfg", [](tLAllCfgData &d) { d.SiteCfg()->SetNightModeTime(QString(1500000, u'1')); },
         "Night Mode starts at \"" + QString(60, u'1') + "...\" on the Site Config sheet cannot be sent to the "
         "panel: it must be a time of day from 00:00 to 23:59"},
        {nullptr,
         [](tLAllCfgData &d) {
             d.CustomPlaceNames()->CustomPlaceNames()->RVXCustNames()->Item(8)->SetName(
                 QStringLiteral("Sixteen chars!!!"));
         },
         QStringLiteral("Cannot send name 9 of the Custom Place Names on the Place Names sheet to the panel: "
                        "\"Sixteen chars!!!\" is longer than 13 characters.")},
        {nullptr, [](tLAllCfgData &d) { d.DeviceSummary()->Device(20)->SetTextPtr(300); },
         QStringLiteral("Cannot send the Place Name of device 20 on the Device Summary sheet to the panel: 300 "
                        "must be 0 to 255.")},
    };
    Sim.setFirmwareVersion("10A00");
    Site().SetMainVersion(QStringLiteral("10A00"));
    PopulateSite();
    const PanelStore before = Sim.store();
    for (const tCase &c : cases) {
        SCOPED_TRACE(c.Refusal.toStdString());
        // The populated values do not all agree with the site sheet's mode interplay, so only
        // the site save runs on its sheet, after its values are set.
        Show(c.Sheet ? Find<QWidget>(c.Sheet) : Form->tabComment());
        c.Spoil(*Site().AllCfgData());
        Messages.expect(nothingSent.arg(c.Refusal));
        c.Sheet ? Form->btnSavetoPanelClick() : Form->btnSaveAllToPanelClick();
        EXPECT_TRUE(WaitForEnd());
        EXPECT_EQ(Messages.shown.size(), 1);
        EXPECT_EQ(Sim.frameTypes(), QByteArray()) << "not even the handshake goes";
        EXPECT_EQ(Sim.store().differences(before), QStringList());
        EXPECT_FALSE(Status->isVisible());
        EXPECT_FALSE(Sequencer().CheckNVM()) << "no program-link check is left for the idle polling";
        Messages.shown.clear();
        PopulateSite();
    }
    // With the values mended the save goes whole.
    SaveAll();
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
}

// A site holding numbers its sheets' fields cannot show (a file edited by hand, an Undo past a
// field's correction) is refused before anything goes, each setting named by its label and sheet,
// in a save of everything and of each sheet alone. Back in range, the save goes whole.
TEST_F(MainFormTransfer, ASettingItsFieldCannotShowStopsTheSaveBeforeItsFirstRecord)
{
    const QString accept = QStringLiteral("Call Accept Timeout \"9\" on the Site Config sheet cannot be sent to the "
                                          "panel: it must be a number from 1 to 8");
    const QString divert = QStringLiteral("Divert Timeout \"11\" on the Site Config sheet cannot be sent to the "
                                          "panel: it must be a number from 1 to 8");
    const QString repage = QStringLiteral("Pager Repeat Interval \"1:00\" on the Paging  Config sheet cannot be sent "
                                          "to the panel: it must be from 1 to 59, or Disabled");
    const QString end = QStringLiteral("\n\nThe panel keeps its configuration as it was.");
    const struct
    {
        QWidget *sheet; // none: Save All
        QString message;
    } rows[] = {
        {nullptr, "Nothing was sent to the panel: 3 settings cannot be sent.\n\n" + accept + u'\n' + divert + u'\n' +
                      repage + end},
        {Form->tabSiteCfg(),
         "Nothing was sent to the panel: 2 settings cannot be sent.\n\n" + accept + u'\n' + divert + end},
        {Form->TabSheetPagerConfig(), "Nothing was sent to the panel: 1 setting cannot be sent.\n\n" + repage + end},
    };
    Sim.setFirmwareVersion("10A00");
    Site().SetMainVersion(QStringLiteral("10A00"));
    PopulateSite();
    Site().SetAccTimeout(9);
    Site().SetDivTimeout(11);
    Site().SetRepageTime(60);
    const PanelStore before = Sim.store();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        Show(row.sheet ? row.sheet : Form->tabComment());
        Messages.expect(row.message);
        row.sheet ? Form->btnSavetoPanelClick() : Form->btnSaveAllToPanelClick();
        EXPECT_TRUE(WaitForEnd());
        EXPECT_EQ(Messages.texts(), QStringList{row.message});
        EXPECT_EQ(Sim.frameTypes(), QByteArray()) << "not even the handshake goes";
        EXPECT_EQ(Sim.store().differences(before), QStringList());
        EXPECT_EQ(Site().AccTimeout(), 9) << "the sheet shows the value as the site holds it";
        Messages.shown.clear();
    }
    Show(Form->tabComment());
    Site().SetAccTimeout(8);
    Site().SetDivTimeout(8);
    Site().SetRepageTime(0);
    SaveAll();
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_EQ(Messages.texts(), QStringList());
}

TEST_F(MainFormTransfer, MoreThanTenRefusedValuesAreListedTenAndCounted)
{
    Sim.setFirmwareVersion("10A00");
    Site().SetMainVersion(QStringLiteral("10A00"));
    Show(Form->tabComment());
    for (int device = 1; device <= 12; ++device)
        Site().AllCfgData()->DeviceSummary()->Device(device)->SetTextPtr(255 + device);
    Site().AllCfgData()->PagingConfig()->SetRepageTime(300);
    const PanelStore before = Sim.store();
    QStringList listed;
    for (int device = 1; device <= 10; ++device)
        listed << QStringLiteral("Cannot send the Place Name of device %1 on the Device Summary sheet to the "
                                 "panel: %2 must be 0 to 255.")
                      .arg(device)
                      .arg(255 + device);
    Messages.expect(QStringLiteral("Nothing was sent to the panel: 13 settings cannot be sent.\n\n") + listed.join(u'\n')
                    + QStringLiteral("\nand 3 more\n\nThe panel keeps its configuration as it was."));
    Form->btnSaveAllToPanelClick();
    EXPECT_TRUE(WaitForEnd());
    EXPECT_EQ(Sim.frameTypes(), QByteArray());
    EXPECT_EQ(Sim.store().differences(before), QStringList());
}

// The panel's version can switch records on: they are checked when it arrives, and only the
// link records went out before.
TEST_F(MainFormTransfer, ARecordTheVersionSwitchesOnIsCheckedBeforeTheFirstRecordGoes)
{
    Sim.setFirmwareVersion("10A00");
    Show(Form->tabComment());
    ASSERT_FALSE(Site().AllCfgData()->PagingConfig()->DECTProtocolRec()->EnabledForTransfer());
    Site().AllCfgData()->PagingConfig()->SetDECTProtocol(tDECTProtocol(2));
    const PanelStore before = Sim.store();
    Messages.expect(QStringLiteral("Nothing was sent to the panel: 1 setting cannot be sent.\n\n"
                                   "DECT Protocol \"2\" on the Paging  Config sheet cannot be sent to the panel: "
                                   "it must be MEP or ESPA\n\n"
                                   "The panel keeps its configuration as it was."));
    Form->btnSaveAllToPanelClick();
    EXPECT_TRUE(WaitForEnd());
    EXPECT_EQ(QString::fromLatin1(Sim.frameTypes()).remove(QRegularExpression(QStringLiteral("[AB\\\\]"))), QString())
        << Sim.frameTypes().toStdString();
    EXPECT_EQ(Count('\\'), 1);
    EXPECT_EQ(Sim.store().differences(before), QStringList());
    EXPECT_FALSE(Status->isVisible());
}

// A zone device in a zone the panel has not got: a save that sends device records refuses it
// before its first record, in one box with the other refusals, whether the site knew the panel's
// firmware as the save began or the panel tells it then. The allocation stays, and a panel that
// has the zone takes the whole site.
TEST_F(MainFormTransfer, ADeviceInAZoneThePanelLacksStopsTheSaveBeforeItsFirstRecord)
{
    const QString zone40 = QStringLiteral("Cannot send the Zone/Group/Area \"Zone 40\" of device 5 on the Device "
                                          "Summary sheet to the panel: the panel has zones 1 to 32 only.");
    const QString zone64 = QStringLiteral("Cannot send the Zone/Group/Area \"Zone 64\" of device 9 on the Device "
                                          "Summary sheet to the panel: the panel has zones 1 to 32 only.");
    const QString accept = QStringLiteral("Call Accept Timeout \"9\" on the Site Config sheet cannot be sent to the "
                                          "panel: it must be a number from 1 to 8");
    const auto box = [](const QStringList &pRefusals) {
        return QStringLiteral("Nothing was sent to the panel: %1 settings cannot be sent.\n\n").arg(pRefusals.size())
             + pRefusals.join(u'\n') + QStringLiteral("\n\nThe panel keeps its configuration as it was.");
    };
    const auto writes = [this] {
        return std::count_if(Sim.frames().cbegin(), Sim.frames().cend(),
                             [](const panel_sim::PcFrame &f) { return PanelStore::isWrite(f.type); });
    };
    Sim.setFirmwareVersion("07A99");
    Site().SetMainVersion(QStringLiteral("10A00"));
    PopulateSite();
    // A level the pager-level lists of every firmware offer.
    Site().SetPagerLevel(3);
    TLDeviceType *device5 = Site().AllCfgData()->DeviceSummary()->Device(5);
    TLDeviceType *device9 = Site().AllCfgData()->DeviceSummary()->Device(9);
    for (TLDeviceType *device : {device5, device9})
        device->SetDevType(7);
    device5->SetZone(39);
    device9->SetZone(63);

    // The site was made for 10A00: the 07A99 panel's version, told as the save begins, refuses.
    Show(Form->tabComment());
    Messages.expect(box({zone40, zone64}));
    Form->btnSaveAllToPanelClick();
    EXPECT_TRUE(WaitForEnd());
    EXPECT_EQ(Messages.texts(), QStringList{box({zone40, zone64})});
    EXPECT_EQ(Count('\\'), 1);
    EXPECT_EQ(writes(), 0);
    EXPECT_EQ(Site().MainVersion(), QStringLiteral("07A99"));
    Messages.shown.clear();

    // Known from the start: not even the handshake goes.
    Site().SetAccTimeout(9);
    const struct
    {
        QWidget *sheet; // none: Save All
        QStringList refusals;
    } rows[] = {
        {nullptr, {zone40, zone64, accept}},
        {Form->tabLoopSummary(), {zone40, zone64}},
        {Form->tabDevices(), {zone40, zone64}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(box(row.refusals).toStdString());
        const qsizetype frames = Sim.frames().size();
        Show(row.sheet ? row.sheet : Form->tabComment());
        Messages.expect(box(row.refusals));
        row.sheet ? Form->btnSavetoPanelClick() : Form->btnSaveAllToPanelClick();
        EXPECT_TRUE(WaitForEnd());
        EXPECT_EQ(Messages.texts(), QStringList{box(row.refusals)});
        EXPECT_EQ(Sim.frames().size(), frames);
        Messages.shown.clear();
    }
    EXPECT_EQ(device5->Zone(), 39);
    EXPECT_EQ(device9->Zone(), 63);

    Show(Form->tabComment());
    Site().SetAccTimeout(8);
    Sim.setFirmwareVersion("10A00");
    ASSERT_TRUE(PollOnce());
    SaveAll();
    EXPECT_EQ(Messages.texts(), QStringList());
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_EQ(Sim.store().device(5).zone, 39);
    EXPECT_EQ(Sim.store().device(9).zone, 63);
}

// The idle polling runs on under the box of a save that is refused before it begins: it reads the
// version and asks nothing about the program link for that save, so a panel without the link
// brings no question about it.
TEST_F(MainFormTransfer, TheIdlePollingUnderARefusedSavesBoxAsksNothingAboutTheLink)
{
    const QString refused = QStringLiteral("Nothing was sent to the panel: 1 setting cannot be sent.\n\n"
                                           "Call Accept Timeout \"9\" on the Site Config sheet cannot be sent to "
                                           "the panel: it must be a number from 1 to 8\n\n"
                                           "The panel keeps its configuration as it was.");
    Sim.setLinkFitted(false);
    Show(Form->tabComment());
    Site().SetAccTimeout(9);
    bool polled = false;
    Messages.whileShown = [&](const platform::MessageRequest &) { polled = PollOnce(); };
    Messages.expect(refused);
    Form->btnSaveAllToPanelClick();
    Messages.whileShown = nullptr;
    EXPECT_TRUE(polled);
    EXPECT_EQ(Count('B'), 0);
    EXPECT_EQ(Messages.texts(), QStringList{refused});
    EXPECT_FALSE(Sequencer().Running());
}

// A value changed while the save runs gets past the check; the record refuses it and the box
// says what did not go.
TEST_F(MainFormTransfer, AValueSpoiledDuringTheSaveStopsItThereAndSaysSo)
{
    Sim.setFirmwareVersion("10A00");
    Show(Form->tabComment());
    Sim.onFrame = [&](const panel_sim::PcFrame &pFrame) {
        if (pFrame.type == 'J' && pFrame.data.at(0) == 5)
            Site().AllCfgData()->DeviceSummary()->Device(200)->SetTextPtr(300);
    };
    Messages.expect(QStringLiteral("Cannot send the Place Name of device 200 on the Device Summary sheet to the "
                                   "panel: 300 must be 0 to 255.\n\n"
                                   "The save stopped before this record: it and the records after it were not sent, "
                                   "so the panel holds part of the new configuration."));
    Form->btnSaveAllToPanelClick();
    EXPECT_TRUE(WaitForEnd());
    EXPECT_EQ(Count('J'), 199);
    EXPECT_FALSE(Status->isVisible());
}

// A panel that answers one record only at its eighth send, the last before the second answered
// fall-back would give up, still gets the whole configuration, and gives it back whole.
TEST_F(MainFormTransfer, APanelThatAnswersARecordBeforeTheLastFallBackCompletesTheTransfer)
{
    Sim.setFirmwareVersion("10A00");
    Show(Form->tabComment());
    PopulateSite();
    const Reply faults[] = {Reply::Silence, Reply::BadChecksum, Reply::Truncated};
    int sends = 0;
    int seen = 0;
    std::optional<QByteArray> record;
    // The fifth record of the type: its first seven sends are answered wrongly, the eighth as it
    // should be.
    const auto faultFifth = [&](char pType) {
        sends = seen = 0;
        record.reset();
        Sim.onFrame = [&, pType](const panel_sim::PcFrame &pFrame) {
            if (pFrame.type != quint8(pType))
                return;
            if (!record && ++seen == 5)
                record = pFrame.data;
            if (record && pFrame.data == *record && sends++ < 7)
                Sim.script(faults[(sends - 1) % 3]);
        };
    };
    faultFifth('J');
    SaveAll();
    EXPECT_EQ(sends, 8);
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_TRUE(Sim.unstoredWrites().isEmpty());

    NewSetup();
    faultFifth('I');
    LoadAll();
    EXPECT_EQ(sends, 8);
    EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
    EXPECT_FALSE(Sequencer().CommsCancel());
    Sim.onFrame = nullptr;
}

// --- replies nobody asked for -------------------------------------------------------------

// The panel sends a version record and an empty 'B' record of its own just before a transfer
// begins, where they wait unread: neither is the answer to the transfer's requests, so no
// question shows, the version is the one the panel gives when asked, and a save writes
// nothing before its link check and writes everything after it.
TEST_F(MainFormTransfer, RecordsQueuedBeforeATransferBeganAreNotTakenAsItsReplies)
{
    Sim.setFirmwareVersion("10A00");
    Show(Form->tabComment());
    PopulateSite();
    const struct
    {
        bool save;
        QByteArray version;
    } rows[] = {{true, "10A00"}, {false, ""}, {true, "07A00"}};
    for (const auto &row : rows) {
        const std::string what = std::string(row.save ? "save, version " : "load, version ") + row.version.toStdString();
        // The idle polling has the link up, and none of its frames is still to come.
        ASSERT_TRUE(Form->CommsPanel().OpenComms());
        ASSERT_TRUE(PollOnce()) << what;
        Site().SetIsDirty(false);
        const qsizetype before = Sim.frames().size();
        const int port = Form->CommsPanel().ComPort1().ComHandle();
        const int unread = panel_sim::unreadBytes(port);
        Sim.sendRecord('\\', row.version);
        Sim.sendRecord('B', QByteArray());
        // Both wait unread on the program's end when the transfer begins, whatever the pty's pace.
        ASSERT_TRUE(panel_sim::waitUnread(port, unread + 6 + int(row.version.size()))) << what;
        if (row.save)
            SaveAll();
        else
            LoadAll();
        EXPECT_EQ(Site().MainVersion(), QStringLiteral("10A00")) << what;
        EXPECT_EQ(Steps(Sim.frames(), before), row.save ? QByteArray("B\\DA") : QByteArray("\\DA")) << what;
        EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList()) << what;
        EXPECT_EQ(Messages.texts(), QStringList()) << what;
    }
}

// Mid-transfer the panel sends a version record and an empty 'B' record before its answer to a
// record: the first neither skips a record nor changes the version, the second asks nothing.
// A 'B' record while no transfer runs asks nothing either.
TEST_F(MainFormTransfer, RecordsSentUnaskedDuringATransferOrOutsideOneChangeNothing)
{
    Sim.setFirmwareVersion("10A00");
    Show(Form->tabComment());
    PopulateSite();
    for (const bool save : {true, false}) {
        int frames = 0;
        Sim.onFrame = [&](const panel_sim::PcFrame &) {
            if (++frames == 30) {
                Sim.sendRecord('\\', "07A00");
                Sim.sendRecord('B', QByteArray());
            }
        };
        if (save) {
            SaveAll();
            EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
        } else {
            NewSetup();
            LoadAll();
            EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
        }
        EXPECT_GT(frames, 30);
        EXPECT_EQ(Site().MainVersion(), QStringLiteral("10A00")) << save;
        EXPECT_FALSE(Sequencer().CommsCancel()) << save;
    }
    Sim.onFrame = nullptr;
    Sim.sendRecord('B', QByteArray());
    panel_sim::runFor(300);
    EXPECT_FALSE(Status->isVisible());
    EXPECT_EQ(Messages.texts(), QStringList{QStringLiteral("This will clear the current setup. Do you wish to continue?")});
}

// While the give-up box is open the line is not read, so the idle polling sends nothing that
// would queue; a save started at once after it checks the program link before anything else,
// and a link that is not fitted leaves the panel unwritten.
TEST_F(MainFormTransfer, WhileTheGiveUpBoxIsOpenNothingIsSentAndTheNextSaveChecksTheLinkFirst)
{
    Sim.setFirmwareVersion("10A00");
    int frames = 0;
    Sim.onFrame = [&](const panel_sim::PcFrame &) {
        if (++frames == 20)
            Sim.script(Reply::Nak, 11);
    };
    qsizetype sentWhileOpen = -1;
    Messages.expect(kGiveUp);
    Messages.whileShown = [&](const platform::MessageRequest &) {
        // A modal box runs the event loop, the idle timer's ticks included, until it is closed.
        // The handshake that put the link back to idle went before the box.
        ASSERT_TRUE(panel_sim::waitUntil([&] { return Sim.frameTypes().endsWith('A'); }));
        Form->Timer2()->start(50);
        const qsizetype before = Sim.frames().size();
        panel_sim::runFor(1500);
        sentWhileOpen = Sim.frames().size() - before;
        Form->Timer2()->stop();
    };
    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(sentWhileOpen, 0);
    Messages.whileShown = nullptr;
    Sim.onFrame = nullptr;

    Sim.setLinkFitted(false);
    Messages.expect(kNotFitted, MessageButton::Abort);
    const qsizetype before = Sim.frames().size();
    const QStringList stored = Sim.store().differences(PanelStore());
    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Steps(Sim.frames(), before), QByteArray("AB"));
    EXPECT_EQ(Sim.store().differences(PanelStore()), stored) << "nothing written";

    Sim.setLinkFitted(true);
    SaveAll();
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_EQ(Messages.texts(), (QStringList{kGiveUp, kNotFitted}));
}

// A panel that never answers the program-link check but keeps sending records of its own keeps
// the line from falling silent, so the link never resends: the transfer still ends, with the
// message, and nothing is written.
TEST_F(MainFormTransfer, ATransferThatMeetsOnlyUnaskedRecordsGivesUp)
{
    Sim.setFirmwareVersion("10A00");
    Sim.onFrame = [&](const panel_sim::PcFrame &pFrame) {
        if (pFrame.type != 'B')
            return;
        Sim.script(Reply::Silence);
        for (int i = 0; i < 12; ++i)
            Sim.sendRecord('\\', "10A00");
    };
    Messages.expect(kGiveUp);
    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Count('\\'), 0);
    EXPECT_FALSE(Status->isVisible());
    Sim.onFrame = nullptr;
}

} // namespace
