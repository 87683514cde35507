/*
 * Tests the object that holds a panel's configuration pages and drives whole transfers. The tests
 * cover the order of its pages, how a version text picks a range and switches records in or out of
 * a transfer, how replies reach the page that owns them, and how a version told during a transfer
 * cuts the zones short. They also check how KeepRules and the undo history treat versions. Most
 * tests use the fixture's tWholeConfig: Data is the object under test, and Ranges collects each
 * range the version-change handler reports. SaveAll and LoadAll run a transfer to its end and
 * return the records sent, which Runs sums up as text such as "4A*256", a record type and its
 * count.
 */
#include "model/allcfgdata.h"

#include "model/calleridconfig.h"
#include "model/devicerecords.h"
#include "model/devicesummary.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/pagingrecords.h"
#include "model/placenamespage.h"
#include "model/siteconfig.h"
#include "model/siterecords.h"
#include "framework/historylink.h"
#include "wholetransfer.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace model_testing;

namespace {

// What the version switches have set, as "caller IDs, paging, DECT, system name, MZ, zones".
QString Switches(tLAllCfgData &pData)
{
    // Prints the three transfer switches and the paging mode as 0 or 1, then MZ() and Max_Zone, so
    // a whole state compares as one string; "MZ 32 zones 64" is the unknown version's state, where
    // the list still holds 64 zones.
    return QStringLiteral("%1 %2 %3 %4 MZ %5 zones %6")
        .arg(pData.CallerIDConfig()->CallIDsRec()->EnabledForTransfer())
        .arg(pData.PagingConfig()->PagingModeEnabled())
        .arg(pData.PagingConfig()->DECTProtocolRec()->EnabledForTransfer())
        .arg(pData.SiteCfg()->SystemNameRecord()->EnabledForTransfer())
        .arg(pData.DeviceSummary()->ZoneConfig()->ZoneData()->MZ())
        .arg(pData.DeviceSummary()->ZoneConfig()->Max_Zone());
}

// Each test gets a new tWholeConfig, so no version, switch or history carries over from another
// test.
class AllCfgData : public testing::Test
{
protected:
    // A transfer of a 10A00 panel's configuration, run up to the record or request of zone 40.
    void RunToZone40(tTypedSender &pSender, tStatusEntryType pType)
    {
        // 10A00 keeps 64 zones in the transfer, so zone 40 is still sent.
        Data.SetMainVersion(QStringLiteral("10A00"));
        const bool save = pType == seSave;
        // ASSERT in a void helper returns only from the helper, which is why both callers check
        // HasFatalFailure before going on.
        ASSERT_TRUE(save ? Data.StartSave(&pSender) : Data.StartLoad(&pSender));
        // The 256 device records come first ("4A*256" or "49*256"), so 256 + 40 records means the
        // last one sent is zone 40's.
        while (pSender.Sent.size() < 256 + 40)
            ASSERT_TRUE(save ? Data.ContinueSave(&pSender) : Data.ContinueLoad(&pSender));
        // Type and first data byte in hex: 75 is the zone save record and 74 the zone request, and
        // 28 hex is 40.
        ASSERT_EQ(HexText(pSender.Sent.last().Type + pSender.Sent.last().Data.left(1)),
                  save ? QStringLiteral("75 28") : QStringLiteral("74 28"));
    }

    tWholeConfig Whole;
    // Bound after Whole is built because Whole is declared first; swapping the two declarations
    // would bind to an object not yet made.
    tLAllCfgData &Data = *Whole.Data;
};

// Six entries: the five pages in the order a transfer visits them, then the firmware version
// entry.
TEST_F(AllCfgData, HoldsTheFivePagesInTransferOrderAndTheVersion)
{
    QStringList names;
    for (int i = 0; i < Data.Count(); ++i)
        names << Data.Entry(i)->PropertyName();
    EXPECT_EQ(names, QStringList({"Device Summary Page", "Custom PlaceNames Page", "Site Config Page",
                                  "Paging Config Page", "Caller IDs Page", "Firmware Version"}));
    EXPECT_EQ(Data.MainVersion(), QString());
    EXPECT_EQ(Data.VersionRange(), vUnknown);
    EXPECT_EQ(Data.Mode(), tLAllCfgData::allIdle);
}

TEST_F(AllCfgData, StartsSwitchedForAnUnknownVersionWithAllZonesKept)
{
    // With no version known, all three transfer switches and the paging mode are off, and MZ is 32
    // while the list keeps its 64 zones.
    EXPECT_EQ(Switches(Data), QStringLiteral("0 0 0 0 MZ 32 zones 64"));
    EXPECT_TRUE(Whole.Ranges.isEmpty()) << "installing the handler calls nothing";
}

// Trace: 10A00 raises range 4 while the unknown state is still in place. 07A99 raises range 1
// while 10A00's switches are still on. The repeated 07A99 raises nothing, as the text does not
// change.
TEST_F(AllCfgData, VersionChangeRaisesTheEventBeforeTheRecordsAreSwitched)
{
    QStringList seen;
    Data.SetOnVersionChange(tOnVersionChange::Bind(&Whole, [&](tVersionRange pRange) {
        seen << QStringLiteral("event %1 with %2").arg(pRange).arg(Switches(Data));
    }));
    Data.SetMainVersion(QStringLiteral("10A00"));
    Data.SetMainVersion(QStringLiteral("07A99"));
    Data.SetMainVersion(QStringLiteral("07A99"));
    EXPECT_EQ(seen, QStringList({"event 4 with 0 0 0 0 MZ 32 zones 64", "event 1 with 1 1 1 1 MZ 64 zones 64"}));
    EXPECT_EQ(Switches(Data), QStringLiteral("0 0 0 0 MZ 32 zones 64"));
}

// 09A00 turns on only paging, 10A00 all four; 08A00 raises MZ to 64 with every switch off, and an
// empty text returns to the unknown state.
TEST_F(AllCfgData, EachVersionSwitchesItsRecords)
{
    const std::pair<const char *, const char *> rows[] = {
        {"08A00", "0 0 0 0 MZ 64 zones 64"}, {"09A00", "0 1 0 0 MZ 64 zones 64"},
        {"10A00", "1 1 1 1 MZ 64 zones 64"}, {"", "0 0 0 0 MZ 32 zones 64"},
        {"09A00", "0 1 0 0 MZ 64 zones 64"}, {"07A99", "0 0 0 0 MZ 32 zones 64"},
    };
    for (const auto &[version, switches] : rows) {
        Data.SetMainVersion(QLatin1String(version));
        EXPECT_EQ(Switches(Data), QLatin1String(switches)) << version;
    }
    // Every row reports its range, the empty text included as vUnknown, even when the range equals
    // an earlier one.
    EXPECT_EQ(Whole.Ranges, QList<tVersionRange>({v08A00, v09A00, v10A00, vUnknown, v09A00, v07A99}));
}

// Zones 40 and 64 lie past the 32 of the older ranges, yet no version shrinks the list or clears
// their names or equations.
TEST_F(AllCfgData, NoVersionRemovesZonesItOnlyDecidesHowManyTravel)
{
    TLZoneList *zones = Data.DeviceSummary()->ZoneConfig()->ZoneData()->ZoneList();
    Data.SetMainVersion(QStringLiteral("10A00"));
    zones->Zone()->Item(40)->SetName(QStringLiteral("Ward 40"));
    zones->Zone()->Item(64)->DeviceEqn()->SetIntegerItem(2, 7);

    // The list keeps Max_Zone 64, so Item(64) stays a valid index in every range.
    for (const char *version : {"07A99", "", "08A00", "07A00", "10A00"}) {
        Data.SetMainVersion(QLatin1String(version));
        ASSERT_EQ(zones->Max_Zone(), 64) << version;
        EXPECT_EQ(zones->Zone()->Item(40)->Name(), QStringLiteral("Ward 40")) << version;
        EXPECT_EQ(zones->Zone()->Item(64)->DeviceEqn()->GetIntegerItem(2), 7) << version;
    }
}

// The text meaning no version is compared after OnTranslate: the translated form gives vUnknown,
// while the English text, no longer matching, is ranged as 10A00.
TEST_F(AllCfgData, NotAvailableCountsInTheDataModulesTranslation)
{
    Data.OnTranslate = [](const QString &pText) {
        return pText == QLatin1String("Not Available") ? QStringLiteral("Nicht verfugbar") : pText;
    };
    Data.SetMainVersion(QStringLiteral("Nicht verfugbar"));
    EXPECT_EQ(Data.VersionRange(), vUnknown);
    Data.SetMainVersion(QStringLiteral("Not Available"));
    EXPECT_EQ(Data.VersionRange(), v10A00);
}

TEST_F(AllCfgData, DECTDigitsReachThePagingPage)
{
    Data.SetDECTDigits(4);
    EXPECT_EQ(Data.PagingConfig()->DECTDigits(), 4);
}

// A '\\' record carries the panel's version; LoadData accepts it in the middle of a save without
// moving the save on.
TEST_F(AllCfgData, VersionReplyIsTakenAtAnyTimeAndOnlySetsTheVersion)
{
    Data.SetMainVersion(QStringLiteral("10A00"));
    tTypedSender sender;
    ASSERT_TRUE(Data.StartSave(&sender));
    EXPECT_TRUE(Data.LoadData(u'\\', QStringLiteral("10A01")));
    EXPECT_EQ(Data.MainVersion(), QStringLiteral("10A01"));
    ASSERT_TRUE(Data.ContinueSave(&sender));
    // Device 1 went out with StartSave, so the next record is device 2 and the mode stays on the
    // device summary.
    EXPECT_EQ(HexText(sender.Sent.last().Data.left(1)), QStringLiteral("02")) << "the save goes on with device 2";
    EXPECT_EQ(Data.Mode(), tLAllCfgData::allDeviceSummary);
}

// LoadData returns false for types no page claims; this includes 'U', which a save sends but no
// load takes back.
TEST_F(AllCfgData, RecordsNoPageOwnsAreRefused)
{
    EXPECT_FALSE(Data.LoadData(u'U', QStringLiteral("x")));
    EXPECT_FALSE(Data.LoadData(QChar(0x99), QString()));
    EXPECT_FALSE(Data.LoadData(u'A', QString()));
}

// The load is stopped on the caller-ID page, the last one, so the reply has to pass every earlier
// page.
TEST_F(AllCfgData, RepliesReachTheirPageInAnyPosition)
{
    Data.SetMainVersion(QStringLiteral("10A00"));
    tTypedSender sender;
    // A load runs up to the first caller ID; the reply to it is routed past the other pages.
    ASSERT_TRUE(Data.StartLoad(&sender));
    while (Data.Mode() != tLAllCfgData::allCallerIDConfig)
        ASSERT_TRUE(Data.ContinueLoad(&sender));
    EXPECT_EQ(HexText(sender.Sent.last().Type + sender.Sent.last().Data), QStringLiteral("84 01"));
    EXPECT_TRUE(Data.LoadData(QChar(0x84), QString(QChar(1)) + QStringLiteral("Nurse")));
    EXPECT_EQ(Data.CallerIDConfig()->GetCallerID(1), QStringLiteral("Nurse"));
}

// --- whole transfers by version range ------------------------------------------------------

struct tWholeCase
{
    // An empty Version is the unknown range.
    const char *Version;
    // The copy-time box as the save finds it; only the save sends the time record 55.
    bool CopyTime;
    // Expected runs of the save and the load, in the order sent.
    QStringList Save;
    QStringList Load;
};

// gtest finds this by argument lookup and prints it in place of the raw bytes when a case fails.
void PrintTo(const tWholeCase &pCase, std::ostream *pOut)
{
    *pOut << '"' << pCase.Version << '"' << (pCase.CopyTime ? " copying the time" : "");
}

// The site page's save runs; the time record goes out only when copying, and the system name
// record 8B only for 10A00.
QStringList SiteSave(bool pCopyTime, bool pSystemName)
{
    QStringList runs{"52*1", "54*1", "50*1"};
    if (pCopyTime)
        runs << "55*1";
    runs << "79*1" << "81*1" << "7B*1" << "7F*1";
    if (pSystemName)
        runs << "8B*1";
    return runs;
}

// The load has no time record, so only the system name record 8A depends on the range.
QStringList SiteLoad(bool pSystemName)
{
    QStringList runs{"51*1", "53*1", "4F*1", "78*1", "80*1", "7A*1", "7E*1"};
    if (pSystemName)
        runs << "8A*1";
    return runs;
}

// Ten cases: each of the five versions, with and without copying the time. Unknown and 07A99 send
// 32 zones and 08A00 on sends 64. 09A00 adds the paging runs 83*27 and 87, and 10A00 adds 89 and
// 256 caller IDs.
std::vector<tWholeCase> WholeCases()
{
    std::vector<tWholeCase> cases;
    for (bool copy : {false, true}) {
        for (const char *version : {"", "07A99"}) {
            cases.push_back({version, copy, QStringList{"4A*256", "75*32", "73*32", "71*45"} + SiteSave(copy, false) + QStringList{"7D*1"},
                             QStringList{"49*256", "74*32", "72*32", "70*45"} + SiteLoad(false) + QStringList{"7C*1"}});
        }
        cases.push_back({"08A00", copy, QStringList{"4A*256", "75*64", "73*32", "71*45"} + SiteSave(copy, false) + QStringList{"7D*1"},
                         QStringList{"49*256", "74*64", "72*32", "70*45"} + SiteLoad(false) + QStringList{"7C*1"}});
        cases.push_back({"09A00", copy,
                         QStringList{"4A*256", "75*64", "73*32", "71*45"} + SiteSave(copy, false)
                             + QStringList{"83*27", "87*1", "7D*1"},
                         QStringList{"49*256", "74*64", "72*32", "70*45"} + SiteLoad(false)
                             + QStringList{"82*27", "86*1", "7C*1"}});
        cases.push_back({"10A00", copy,
                         QStringList{"4A*256", "75*64", "73*32", "71*45"} + SiteSave(copy, true)
                             + QStringList{"83*27", "87*1", "7D*1", "89*1", "85*256"},
                         QStringList{"49*256", "74*64", "72*32", "70*45"} + SiteLoad(true)
                             + QStringList{"82*27", "86*1", "7C*1", "88*1", "84*256"}});
    }
    return cases;
}

class WholeTransfer : public testing::TestWithParam<tWholeCase>
{
protected:
    tWholeConfig Whole;
};

TEST_P(WholeTransfer, SavesAndLoadsTheRecordsOfTheRange)
{
    // A new configuration's unknown version is changed only by a text that differs.
    Whole.Data->SetMainVersion(QStringLiteral("10A00"));
    Whole.Data->SetMainVersion(QLatin1String(GetParam().Version));
    // SaveAll reads and may clear this box, so it is set per case and again before the load.
    Whole.CopyTime = GetParam().CopyTime;
    tRecordingStatus status;
    Whole.Data->SetTransferStatus(&status);

    const QList<tSentRecord> saved = Whole.SaveAll();
    EXPECT_EQ(Runs(saved), GetParam().Save);
    EXPECT_EQ(Whole.Data->Mode(), tLAllCfgData::allIdle);
    EXPECT_FALSE(Whole.CopyTime) << "the box is unchecked once the clock went out, or was never checked";
    // A line ticked twice counts once in the set, so equal sizes mean every line was ticked, if
    // only once.
    EXPECT_EQ(QSet<int>(status.Ticked.begin(), status.Ticked.end()).size(), status.Lines.size())
        << "every line of the save is ticked";
    for (const tSentRecord &record : saved) {
        // Every 'U' record the save sends carries the same six bytes, whatever the version or box.
        if (record.Type == u'U') {
            EXPECT_EQ(HexText(record.Data), QStringLiteral("0D 05 04 07 08 09"));
        }
    }

    Whole.CopyTime = GetParam().CopyTime;
    status.ClearStatusTexts();
    EXPECT_EQ(Runs(Whole.LoadAll()), GetParam().Load);
    EXPECT_EQ(Whole.CopyTime, GetParam().CopyTime) << "a load leaves the box alone";
    EXPECT_EQ(Whole.Data->Mode(), tLAllCfgData::allIdle);
    // status is a local that dies before Whole, so Data must not keep pointing at it.
    Whole.Data->SetTransferStatus(nullptr);
}

// Test names must be unique identifiers: "" becomes Unknown, any other version gets a leading v,
// and the box adds a suffix, as in v10A00_CopyTime.
INSTANTIATE_TEST_SUITE_P(Ranges, WholeTransfer, testing::ValuesIn(WholeCases()),
                         [](const testing::TestParamInfo<tWholeCase> &pInfo) {
                             const QString version = QLatin1String(pInfo.param.Version);
                             return (version.isEmpty() ? QStringLiteral("Unknown") : QStringLiteral("v") + version)
                                        .toStdString()
                                 + (pInfo.param.CopyTime ? "_CopyTime" : "_NoCopyTime");
                         });

// 10A00 with a save gives 18 lines; 07A99 with a load drops the system name, paging mode, paging
// settings, tone list, DECT and caller-ID lines but keeps the pager settings.
TEST(WholeTransferLines, OneLinePerRecordTakingPartInTransferOrder)
{
    tWholeConfig whole;
    tRecordingStatus status;
    whole.Data->SetTransferStatus(&status);
    whole.Data->SetMainVersion(QStringLiteral("10A00"));
    whole.Data->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines,
              QStringList({"Saving Device Data", "Saving Zone Data", "Saving Group Data",
                           "Saving Custom Place Names", "Saving Attack Reset Code", "Saving Access Codes",
                           "Saving Call Reset Code", "Saving Night Mode Settings", "Saving Access/Divert Timeouts",
                           "Saving Logger Settings", "Saving Emergency Mode Setting", "Saving System Name",
                           "Saving Paging Mode", "Saving Paging Settings", "Saving Tone List",
                           "Saving Pager Settings", "Saving DECT Protocol", "Saving Caller IDs"}));

    // Cleared so that the load lines are compared on their own, not appended to the save lines.
    status.ClearStatusTexts();
    whole.Data->SetMainVersion(QStringLiteral("07A99"));
    whole.Data->SetStatusEntries(seLoad);
    EXPECT_EQ(status.Lines,
              QStringList({"Loading Device Data", "Loading Zone Data", "Loading Group Data",
                           "Loading Custom Place Names", "Loading Attack Reset Code", "Loading Access Codes",
                           "Loading Call Reset Code", "Loading Night Mode Settings",
                           "Loading Access/Divert Timeouts", "Loading Logger Settings",
                           "Loading Emergency Mode Setting", "Loading Pager Settings"}));
    whole.Data->SetTransferStatus(nullptr);
}

// --- transfers that start over, and a version change in the middle of one -----------------

TEST_F(AllCfgData, LoadAfterAPlaceNamesTransferStillAsksForEveryName)
{
    tTypedSender sender;
    tLCustomPlaceNames *names = Data.CustomPlaceNames();
    ASSERT_TRUE(names->StartSave(&sender));
    while (names->ContinueSave(&sender)) {
    }
    const QStringList runs = Runs(Whole.LoadAll());
    ASSERT_GE(runs.size(), 4);
    EXPECT_EQ(runs[3], QStringLiteral("70*45"));
}

// The load is left unfinished on the site page; LoadAll must begin again with device 1 rather than
// go on from where it stopped.
TEST_F(AllCfgData, TransferCancelledHalfWayStartsAgainWithDevice1)
{
    tTypedSender sender;
    ASSERT_TRUE(Data.StartLoad(&sender));
    while (Data.Mode() != tLAllCfgData::allSiteConfig)
        ASSERT_TRUE(Data.ContinueLoad(&sender));

    const QList<tSentRecord> again = Whole.LoadAll();
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(HexText(again.first().Type + again.first().Data), QStringLiteral("49 01 01"));
    EXPECT_EQ(Runs(again).first(), QStringLiteral("49*256"));
}

TEST_F(AllCfgData, ZoneCutDuringASaveEndsTheZonesAtTheNewCount)
{
    tTypedSender sender;
    RunToZone40(sender, seSave);
    ASSERT_FALSE(HasFatalFailure());

    // The panel now tells 07A99, whose 32 zones end the zone run at once, since zone 40 is already
    // past them.
    Data.LoadData(u'\\', QStringLiteral("07A99"));
    while (Data.ContinueSave(&sender)) {
    }
    // Only what followed zone 40: the first record is group 1, and all 32 groups follow.
    const QList<tSentRecord> after = sender.Sent.mid(256 + 40);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(HexText(after.first().Type + after.first().Data.left(1)), QStringLiteral("73 01"))
        << "no zone past the 32 the list now holds";
    EXPECT_EQ(Runs(after).first(), QStringLiteral("73*32"));
}

TEST_F(AllCfgData, ZoneCutDuringALoadStoresNoLateZoneReply)
{
    tTypedSender sender;
    RunToZone40(sender, seLoad);
    ASSERT_FALSE(HasFatalFailure());

    // The cut arrives between the request for zone 40 and its reply.
    Data.LoadData(u'\\', QStringLiteral("07A99"));
    // 't' is 0x74, the zone reply type; 25 characters whose first one is the zone number 40.
    QString reply(25, QChar(0));
    reply[0] = QChar(40);
    Data.LoadData(u't', reply);
    // The late reply is dropped: the list stays at 64 and zone 40 keeps its default name.
    EXPECT_EQ(Data.DeviceSummary()->ZoneConfig()->Max_Zone(), 64);
    EXPECT_EQ(Data.DeviceSummary()->Zone(40)->Name(), QStringLiteral("Zone 40"));

    ASSERT_TRUE(Data.ContinueLoad(&sender));
    // The next request is group 1 (72 01), so the zones end at the new count.
    EXPECT_EQ(HexText(sender.Sent.last().Type + sender.Sent.last().Data), QStringLiteral("72 01"));
}

} // namespace

namespace {

// The whole tree's saved text, for an exact before and after comparison across undo and redo.
QStringList SaveText(tPexBaseProperty &pProperty)
{
    QStringList lines;
    pProperty.Save(lines, false, 0);
    return lines;
}

// What the rules of the site tie together: "surveyor logger HTM auto-night mode level".
QString RuledSettings(tLAllCfgData &pData)
{
    tLSiteConfig *site = pData.SiteCfg();
    tLPagingConfig *paging = pData.PagingConfig();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(site->SurveyorEnable())
        .arg(site->LoggerSetting())
        .arg(site->HTM2015Enable())
        .arg(site->NightModeAutoenable())
        .arg(paging->PagingMode())
        .arg(paging->PagerLevel());
}

} // namespace

// Trace of the second row: 10A00 with the surveyor off, logger 3, HTM on and automatic night on
// keeps logger 3 but turns automatic night off. KeepRules reports true because the text changed.
TEST_F(AllCfgData, KeepRulesMendsWhatTheSheetsWouldShowOtherwise)
{
    struct tRow
    {
        const char *Version;
        bool Surveyor;
        int Logger;
        bool HTM, AutoNight;
        tPagingMode Mode;
        int Level;
        const char *Kept;
    };
    // Rows run one after another on the same Data, so each row sets every ruled field anew after
    // setting its version.
    const tRow rows[] = {
        {"10A00", true, 3, false, true, pmDECT, 2, "1 2 0 1 1 2"},
        {"10A00", false, 3, true, true, pmDECT, 0, "0 3 1 0 1 0"},
        {"09A00", false, 12, false, false, pmDECT, 2, "0 12 0 0 1 2"},
        {"08A00", false, 0, false, false, pmDECT, 2, "0 0 0 0 0 1"},
        {"07A99", false, 0, false, false, pmRadioPager, 0, "0 0 0 0 0 1"},
        {"07A00", false, 0, false, false, pmRadioPager, 6, "0 0 0 0 0 6"},
        // Numbers no list knows are left for the save to refuse.
        {"07A00", false, 13, false, false, pmRadioPager, 9, "0 13 0 0 0 9"},
        {"", true, 13, true, false, pmDECT, 2, "1 2 1 0 1 2"},
    };
    for (const tRow &row : rows) {
        Data.SetMainVersion(QLatin1String(row.Version));
        tLSiteConfig *site = Data.SiteCfg();
        site->SetSurveyorEnable(row.Surveyor);
        site->SetLoggerSetting(row.Logger);
        site->SetHTM2015Enable(row.HTM);
        site->SetNightModeAutoenable(row.AutoNight);
        Data.PagingConfig()->SetPagingMode(row.Mode);
        Data.PagingConfig()->SetPagerLevel(row.Level);
        const QString before = RuledSettings(Data);
        // KeepRules returns whether it changed anything, so it is true just where the row's kept
        // text differs from what was set.
        EXPECT_EQ(Data.KeepRules(), before != QLatin1String(row.Kept)) << row.Version << " " << qPrintable(before);
        EXPECT_EQ(RuledSettings(Data), QLatin1String(row.Kept)) << row.Version << " " << qPrintable(before);
        // A second call finds nothing left to mend, so KeepRules settles in one pass.
        EXPECT_FALSE(Data.KeepRules());
    }
}

// A version typed in is one step with what its rules change; undo and redo put back exactly the
// site of either side, zones 33 to 64 included, however often.
TEST_F(AllCfgData, ATypedVersionAndWhatItsRulesChangeAreOneStepThatUndoAndRedoPutBackExactly)
{
    property_testing::tHistoryLink link(&Data);
    tUndoRedo &history = link.history;
    Data.SetMainVersion(QStringLiteral("10A00"));
    Data.DeviceSummary()->Zone(40)->SetName(QStringLiteral("Ward 40"));
    Data.DeviceSummary()->Zone(64)->AreaEqn()->SetIntegerItem(1, 3);
    Data.PagingConfig()->SetPagingMode(pmDECT);
    Data.PagingConfig()->SetPagerLevel(2);
    const QStringList before = SaveText(Data);

    for (const char *typed : {"07A00", "07A99", "08A00"}) {
        SCOPED_TRACE(typed);
        {
            // Everything done while the group is alive is one undo step; the braces end it before
            // the step is checked.
            const tUndoGroup step(history);
            Data.TakeVersion(QLatin1String(typed));
        }
        const QStringList after = SaveText(Data);
        const int mz = Data.DeviceSummary()->ZoneConfig()->ZoneData()->MZ();
        // Only 08A00 of the typed versions keeps MZ at 64; 07A00 and 07A99 lower it to 32.
        EXPECT_EQ(mz, QLatin1String(typed) == QLatin1String("08A00") ? 64 : 32);
        EXPECT_EQ(RuledSettings(Data), "0 0 0 0 0 1");
        EXPECT_EQ(Data.DeviceSummary()->Zone(40)->Name(), "Ward 40");
        // Repeated to show undo and redo give the same text each time, not only the first.
        for (int round = 0; round < 3; ++round) {
            history.Undo();
            EXPECT_EQ(SaveText(Data), before);
            EXPECT_EQ(Data.DeviceSummary()->ZoneConfig()->ZoneData()->MZ(), 64);
            history.Redo();
            EXPECT_EQ(SaveText(Data), after);
            EXPECT_EQ(Data.DeviceSummary()->ZoneConfig()->ZoneData()->MZ(), mz);
        }
        EXPECT_FALSE(history.CanRedo());
        // Back to the start, so the next typed version begins from the same site.
        history.Undo();
        EXPECT_EQ(SaveText(Data), before);
    }
}

// The version a panel tells is no step, nor what its rules change; the steps recorded under
// another firmware's rules are no longer offered, those under the same rules stay.
TEST_F(AllCfgData, APanelsVersionIsNoStepAndTakesAwayOnlyStepsOfOtherRules)
{
    property_testing::tHistoryLink link(&Data);
    tUndoRedo &history = link.history;
    // A version told by the panel arrives as a '\\' reply, not as a typed change.
    const auto told = [&](const char *pVersion) { Data.LoadData(u'\\', QLatin1String(pVersion)); };

    told("10A00");
    EXPECT_FALSE(history.CanUndo());
    Data.DeviceSummary()->Zone(40)->SetName(QStringLiteral("Ward 40"));
    Data.PagingConfig()->SetPagerLevel(2);
    told("10A01");
    // 10A01 shares 10A00's rules, so the name and pager-level steps stay.
    EXPECT_EQ(history.UndoStack.Count(), 2) << "the same rules";

    told("07A00");
    EXPECT_EQ(RuledSettings(Data), "0 0 0 0 0 1");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    Data.DeviceSummary()->Zone(3)->SetName(QStringLiteral("Ward 3"));
    told("08A00");
    // 08A00 shares 07A00's rules, so only the zone 3 step recorded under 07A00 remains.
    EXPECT_EQ(history.UndoStack.Count(), 1) << "another range, the same rules";
    told("10A00");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(Data.DeviceSummary()->Zone(40)->Name(), "Ward 40");
    EXPECT_EQ(Data.DeviceSummary()->Zone(3)->Name(), "Ward 3");
    // Going back to 10A00's rules does not restore level 2: the level 1 that 07A00's rules set
    // stays.
    EXPECT_EQ(Data.PagingConfig()->PagerLevel(), 1);
}
