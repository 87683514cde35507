// A save is checked whole before its first record: every record it would write is built and
// dropped, and what the encoders refuse is collected, with nothing sent, ticked or acknowledged.

#include "model/capcodes.h"
#include "model/custnames.h"
#include "model/devicesummary.h"
#include "model/devicerecords.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/placenamespage.h"
#include "model/settinglabels.h"
#include "model/siteconfig.h"
#include "model/tonetypes.h"
#include "testpages.h"
#include "wholetransfer.h"

#include "platform/exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace model_testing;

namespace {

// Each test starts from a fresh whole configuration at firmware 10A00, with a recorder attached as
// the model's transfer status.
class SaveRefusals : public testing::Test
{
protected:
    SaveRefusals()
    {
        // 10A00 makes every kind of record take part in a save, including 64 zones and the whole
        // paging page.
        Data.SetMainVersion(QStringLiteral("10A00"));
        Data.SetTransferStatus(&Status);
    }
    // Members are destroyed in reverse order, so Status goes before Whole; detaching it first
    // leaves the model no pointer to a destroyed recorder.
    ~SaveRefusals() override { Data.SetTransferStatus(nullptr); }

    // One refused value in each kind of record, two in the site page and in the devices.
    void SpoilOneOfEachKind()
    {
        // A text pointer of 300 does not fit the byte its record sends.
        Data.DeviceSummary()->Device(20)->SetTextPtr(300);
        Data.DeviceSummary()->Device(21)->SetZone(256);
        Data.DeviceSummary()->Zone(2)->AreaEqn()->SetIntegerItem(3, 300);
        Data.DeviceSummary()->Group(4)->Divert()->SetIntegerItem(1, 256);
        // Index 8 is reported as "name 9", since names are numbered from 1.
        Data.CustomPlaceNames()->CustomPlaceNames()->RVXCustNames()->Item(8)->SetName(QStringLiteral("Sixteen chars!!!"));
        Data.SiteCfg()->SetAL2Code(QStringLiteral("33"));
        Data.SiteCfg()->SetNightModeTime(QStringLiteral("24:00"));
        // Cap codes must have 7 characters, and area 2 is shown to the user as area B.
        Data.PagingConfig()->CapCodes()->GetItem(2)->GetCapCode(2)->SetDayPagerString(QStringLiteral("00200"));
        // 300 seconds is shown as "5:00" in the refusal, as the spinner shows it.
        Data.PagingConfig()->SetRepageTime(300);
        // -1 is neither of the two protocols the panel takes.
        Data.PagingConfig()->SetDECTProtocol(tDECTProtocol(-1));
    }

    tWholeConfig Whole;
    // Data refers into Whole, which is declared first and so is built before the reference is
    // bound.
    tLAllCfgData &Data = *Whole.Data;
    tRecordingStatus Status;
};

TEST_F(SaveRefusals, EveryValueThatCannotGoIsFoundInSaveOrderAndNothingHappens)
{
    SpoilOneOfEachKind();
    // With CopyTime set, the clock record takes part in the save as well.
    Whole.CopyTime = true;
    Data.SetStatusEntries(seSave);
    // The snapshot is taken after the status lines are made, so any change after this point would
    // come from the check itself.
    const QStringList callsBefore = Status.Calls;

    // The messages come in save order: devices, zones, groups, custom names, site, then paging.
    EXPECT_EQ(Data.SaveRefusals(),
              QStringList({
                  "Cannot send the Place Name of device 20 on the Device Summary sheet to the panel: 300 must be 0 "
                  "to 255.",
                  "Cannot send the Zone/Group/Area of device 21 on the Device Summary sheet to the panel: 256 must "
                  "be 0 to 255.",
                  "Cannot send term 3 of the Area Equation of zone 2 on the Zone Config sheet to the panel: 300 "
                  "must be 0 to 255.",
                  "Cannot send term 1 of the Divert to Groups of group 4 on the Group Config sheet to the panel: "
                  "256 must be 0 to 255.",
                  "Cannot send name 9 of the Custom Place Names on the Place Names sheet to the panel: \"Sixteen "
                  "chars!!!\" is longer than 13 characters.",
                  "User (AL2) Code \"33\" on the Site Config sheet cannot be sent to the panel: it must have 4 "
                  "characters",
                  "Night Mode starts at \"24:00\" on the Site Config sheet cannot be sent to the panel: it must be "
                  "a time of day from 00:00 to 23:59",
                  "Cannot send the Day Call code of area B on the Paging  Config sheet to the panel: \"00200\" "
                  "must have 7 characters.",
                  "Pager Repeat Interval \"5:00\" on the Paging  Config sheet cannot be sent to the panel: it must "
                  "be from 1 to 59, or Disabled",
                  "DECT Protocol \"-1\" on the Paging  Config sheet cannot be sent to the panel: it must be MEP or "
                  "ESPA",
              }));
    EXPECT_EQ(Status.Calls, callsBefore) << "no line ticked, no progress shown";
    EXPECT_TRUE(Whole.CopyTime) << "the clock was not sent, so the box stays checked";
    // Checking does not start a transfer: the model stays idle.
    EXPECT_EQ(Data.Mode(), tLAllCfgData::allIdle);
}

TEST_F(SaveRefusals, OnlyRecordsThatTakePartAreChecked)
{
    SpoilOneOfEachKind();
    // A term of 999 in zone 40 would be refused at 10A00, but 07A99 sends only 32 zones.
    Data.DeviceSummary()->Zone(40)->AreaEqn()->SetIntegerItem(1, 999);
    // 07A99 sends 32 zones and neither the paging areas, the tone list nor the DECT protocol.
    Data.SetMainVersion(QStringLiteral("07A99"));
    const QStringList refusals = Data.SaveRefusals();
    // The three paging refusals drop out, which leaves the seven from the devices, zones, groups,
    // names and site.
    EXPECT_EQ(refusals.size(), 7) << refusals.join(u'\n').toStdString();
    EXPECT_FALSE(refusals.join(u'\n').contains(QStringLiteral("zone 40")));
    EXPECT_FALSE(refusals.join(u'\n').contains(QStringLiteral("Pager String")));
    EXPECT_FALSE(refusals.join(u'\n').contains(QStringLiteral("DECT")));

    // One page checks only its own records.
    EXPECT_EQ(Data.SiteCfg()->SaveRefusals(),
              QStringList({"User (AL2) Code \"33\" on the Site Config sheet cannot be sent to the panel: it must "
                           "have 4 characters",
                           "Night Mode starts at \"24:00\" on the Site Config sheet cannot be sent to the panel: "
                           "it must be a time of day from 00:00 to 23:59"}));
    // The devices sheet reports only its own two devices: 20 and 21.
    EXPECT_EQ(Data.DeviceSummary()->Devices()->SaveRefusals().size(), 2);
}

// A zone device allocated to a zone beyond the zones the panel's firmware has (32 below 08A00 and
// while no version is known, 64 from 08A00) is refused by its number and its zone as the Device
// Summary shows them, by a save of everything and by either device sheet's. Only a zone device's
// value is a zone: a group or area device's is not, nor a value the panel routes nothing by. The
// device keeps its zone.
TEST_F(SaveRefusals, AZoneDeviceBeyondThePanelsZonesIsNamedWithItsZone)
{
    // Zone values count from 0 and are shown from 1, so a value of 32 is named "Zone 33".
    const auto refusal = [](int pZone, int pZones) {
        return QStringLiteral("Cannot send the Zone/Group/Area \"Zone %1\" of device 5 on the Device Summary sheet "
                              "to the panel: the panel has zones 1 to %2 only.")
            .arg(pZone)
            .arg(pZones);
    };
    const struct
    {
        const char *version;
        int type;
        int zone; // from 0
        bool enabled;
        QString refused; // empty: none
    } rows[] = {
        {"07A99", 7, 31, true, {}},
        {"07A99", 7, 32, true, refusal(33, 32)},
        {"07A99", 7, 39, false, refusal(40, 32)}, // its record carries the zone all the same
        {"", 7, 39, true, refusal(40, 32)},
        {"08A00", 7, 39, true, {}},
        {"10A00", 7, 63, true, {}},
        {"10A00", 7, 64, true, refusal(65, 64)},
        {"07A99", 4, 39, true, {}}, // a group
        {"07A99", 1, 39, true, {}}, // an area
        {"07A99", 2, 39, true, {}}, // no kind
        {"07A99", 0, 39, true, {}}, // not fitted
    };
    // Every row reuses device 5, so each row sets its version, type, enable and zone afresh before
    // checking.
    TLDeviceType *device = Data.DeviceSummary()->Device(5);
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.version << " type " << row.type << " zone value " << row.zone);
        Data.SetMainVersion(QString::fromLatin1(row.version));
        device->SetDevType(row.type);
        device->SetDeviceEnabled(row.enabled);
        device->SetZone(row.zone);
        const QStringList expected = row.refused.isEmpty() ? QStringList() : QStringList{row.refused};
        // The same refusal is expected from all three levels: the whole model, the Device Summary
        // page and its devices sheet.
        EXPECT_EQ(Data.SaveRefusals(), expected);
        EXPECT_EQ(Data.DeviceSummary()->SaveRefusals(), expected);
        EXPECT_EQ(Data.DeviceSummary()->Devices()->SaveRefusals(), expected);
        // The check reports the zone but leaves the device's value as it was.
        EXPECT_EQ(device->Zone(), row.zone);
    }
}

TEST_F(SaveRefusals, ASaveThatPassesItsCheckSendsEveryRecordFromTheFirst)
{
    Whole.CopyTime = true;
    EXPECT_EQ(Data.SaveRefusals(), QStringList());
    const QList<tSentRecord> saved = Whole.SaveAll();
    // Each entry is a record type and the count of its records in a row; "71*45" is the 45
    // place-name writes.
    EXPECT_EQ(Runs(saved), QStringList({"4A*256", "75*64", "73*32", "71*45", "52*1", "54*1", "50*1", "55*1", "79*1",
                                        "81*1", "7B*1", "7F*1", "8B*1", "83*27", "87*1", "7D*1", "89*1", "85*256"}));
    // The first record sent carries number 1 first: the save begins at the first item and skips
    // nothing that the check built.
    EXPECT_EQ(HexText(saved.first().Data.left(1)), QStringLiteral("01"));
    // Once the clock has been sent, CopyTime is cleared, unlike after a refused save, which leaves
    // it set.
    EXPECT_FALSE(Whole.CopyTime);
}

// Puts a stray property where item pIndex of pList belongs, as a hand-edited file can.
void PutStray(tPexCompoundProperty *pList, int pIndex)
{
    // The new property is added at the end of the list.
    NewProperty<tPexSimpleProperty>(QStringLiteral("Stray"), pList);
    // Moving it from the last place to pIndex pushes each item from pIndex on one place later, so
    // the slot for item pIndex no longer holds that item and is reported as missing from the site
    // file.
    pList->Move(pList->Count() - 1, pIndex);
}

QDateTime FarFuture()
{
    // A year of 2300 is beyond the 2000 to 2255 that the clock record allows.
    return QDateTime(QDate(2300, 1, 2), QTime(3, 4, 5));
}

// Every kind of refusal names its setting as the user finds it: by the label its sheet shows and
// that sheet's caption, both from the table the window is checked against. What is missing from
// a file altogether is named by its item and the sheet of its list.
TEST(SaveRefusalsName, EachSettingByItsLabelAndSheet)
{
    struct tCase
    {
        // Spoil gets both the whole and its data because the clock case must set CopyTime on the
        // whole.
        std::function<void(tWholeConfig &, tLAllCfgData &)> Spoil;
        QString Refusal;
        const char *Label; // none: an item, not a setting
        const char *Sheet;
    };
    const auto device = [](tLAllCfgData &d, int n) { return d.DeviceSummary()->Device(n); };
    const auto pointData = [](tLAllCfgData &d) { return d.DeviceSummary()->Devices()->PointData(); };
    const auto capCode = [](tLAllCfgData &d, int pArea, int pToneType) {
        return d.PagingConfig()->CapCodes()->GetItem(pArea)->GetCapCode(pToneType);
    };
    // Every case spoils exactly one setting, so each is expected to produce exactly one message.
    const tCase cases[] = {
        {[&](tWholeConfig &, tLAllCfgData &d) { device(d, 20)->SetDevType(300); },
         "Cannot send the Device Type of device 20 on the Device Summary sheet to the panel: 300 must be 0 to 255.",
         "Device Type", "Device Summary"},
        {[&](tWholeConfig &, tLAllCfgData &d) { device(d, 21)->SetZone(256); },
         "Cannot send the Zone/Group/Area of device 21 on the Device Summary sheet to the panel: 256 must be 0 to "
         "255.",
         "Zone/Group/Area", "Device Summary"},
        {[&](tWholeConfig &, tLAllCfgData &d) { device(d, 22)->SetTextPtr(300); },
         "Cannot send the Place Name of device 22 on the Device Summary sheet to the panel: 300 must be 0 to 255.",
         "Place Name", "Device Summary"},
        {[&](tWholeConfig &, tLAllCfgData &d) { device(d, 23)->SetName(QStringLiteral("Z\u0151")); },
         "Cannot send the Suffix of device 23 on the Device Summary sheet to the panel: \"Z\u0151\" holds a "
         "character above code 255.",
         "Suffix", "Device Summary"},
        {[&](tWholeConfig &, tLAllCfgData &d) { PutStray(pointData(d)->Device(), 5); },
         "Cannot send device 5 on the Device Summary sheet to the panel: it is missing from the site file.", nullptr,
         "Device Summary"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.DeviceSummary()->Zone(2)->AreaEqn()->SetIntegerItem(3, 300); },
         "Cannot send term 3 of the Area Equation of zone 2 on the Zone Config sheet to the panel: 300 must be 0 to "
         "255.",
         "Area Equation", "Zone Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.DeviceSummary()->Zone(3)->DeviceEqn()->SetIntegerItem(1, 70000); },
         "Cannot send term 1 of the Device Equation of zone 3 on the Zone Config sheet to the panel: 70000 must be 0 "
         "to 65535.",
         "Device Equation", "Zone Config"},
        {[](tWholeConfig &, tLAllCfgData &d) {
             // A stray at zone index 4 makes the refusal name zone 4.
             PutStray(d.DeviceSummary()->ZoneConfig()->ZoneData()->ZoneList()->Zone(), 4);
         },
         "Cannot send zone 4 on the Zone Config sheet to the panel: it is missing from the site file.", nullptr,
         "Zone Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.DeviceSummary()->Group(4)->PrimaryArea()->SetIntegerItem(2, 256); },
         "Cannot send term 2 of the Primary Areas of group 4 on the Group Config sheet to the panel: 256 must be 0 "
         "to 255.",
         "Primary Areas", "Group Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.DeviceSummary()->Group(5)->NightArea()->SetIntegerItem(8, -1); },
         "Cannot send term 8 of the Night Areas (Beep) of group 5 on the Group Config sheet to the panel: -1 must be "
         "0 to 255.",
         "Night Areas (Beep)", "Group Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.DeviceSummary()->Group(6)->Divert()->SetIntegerItem(1, 256); },
         "Cannot send term 1 of the Divert to Groups of group 6 on the Group Config sheet to the panel: 256 must be "
         "0 to 255.",
         "Divert to Groups", "Group Config"},
        {[](tWholeConfig &, tLAllCfgData &d) {
             // A stray at group index 7 makes the refusal name group 7.
             PutStray(d.DeviceSummary()->GroupConfig()->GroupData()->GroupList(), 7);
         },
         "Cannot send group 7 on the Group Config sheet to the panel: it is missing from the site file.", nullptr,
         "Group Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.DeviceSummary()->GroupConfig()->GroupData()->SetMAX_GROUP(256); },
         "Cannot send group 256 on the Group Config sheet to the panel: 256 must be 0 to 255.", nullptr,
         "Group Config"},
        {[](tWholeConfig &, tLAllCfgData &d) {
             TRVXCustNames *names = d.CustomPlaceNames()->CustomPlaceNames()->RVXCustNames();
             // Index 3 is reported as "name 4".
             names->Item(3)->SetName(QStringLiteral("Sixteen chars!!!"));
         },
         "Cannot send name 4 of the Custom Place Names on the Place Names sheet to the panel: \"Sixteen chars!!!\" is "
         "longer than 13 characters.",
         "Custom Place Names", "Place Names"},
        {[](tWholeConfig &, tLAllCfgData &d) { PutStray(d.CustomPlaceNames()->CustomPlaceNames()->RVXCustNames(), 4); },
         "Cannot send name 5 of the Custom Place Names on the Place Names sheet to the panel: it is missing from the "
         "site file.",
         "Custom Place Names", "Place Names"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetAttackCode(QStringLiteral("DAD")); },
         "Attack Reset Code \"DAD\" on the Site Config sheet cannot be sent to the panel: it must have 4 characters",
         "Attack Reset Code", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetAL2Code(QStringLiteral("33")); },
         "User (AL2) Code \"33\" on the Site Config sheet cannot be sent to the panel: it must have 4 characters",
         "User (AL2) Code", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetAL3Code(QStringLiteral("12312")); },
         "Engineer (AL3) Code \"12312\" on the Site Config sheet cannot be sent to the panel: it must have 4 "
         "characters",
         "Engineer (AL3) Code", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetCallCode(QString()); },
         "Call Reset Code \"\" on the Site Config sheet cannot be sent to the panel: it must have 4 characters",
         "Call Reset Code", "Site Config"},
        {[](tWholeConfig &w, tLAllCfgData &d) {
             w.CopyTime = true;
             // The clock is injected so that the year is fixed whatever the PC's own time.
             d.SiteCfg()->SetClock(&FarFuture);
         },
         "Copy PC Time to Panel on Program: \"2300-01-02\" on the Site Config sheet cannot be sent to the panel: the "
         "PC's year must be from 2000 to 2255",
         "Copy PC Time to Panel on Program:", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetNightModeTime(QStringLiteral("24:00")); },
         "Night Mode starts at \"24:00\" on the Site Config sheet cannot be sent to the panel: it must be a time of "
         "day from 00:00 to 23:59",
         "Night Mode starts at", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetDayModeTime(QStringLiteral("7:30")); },
         "Night Mode ends at \"7:30\" on the Site Config sheet cannot be sent to the panel: it must be a time of day "
         "from 00:00 to 23:59",
         "Night Mode ends at", "Site Config"},
        // However long the value a file holds, the message quotes it as every message does.
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetNightModeTime(QString(1500000, u'1')); },
         "Night Mode starts at \"" + QString(60, u'1') + "...\" on the Site Config sheet cannot be sent to the "
         "panel: it must be a time of day from 00:00 to 23:59",
         "Night Mode starts at", "Site Config"},
        // A number its field cannot show: the spin edits and lists of the site and paging sheets.
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetAccTimeout(9); },
         "Call Accept Timeout \"9\" on the Site Config sheet cannot be sent to the panel: it must be a number from "
         "1 to 8",
         "Call Accept Timeout", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetDivTimeout(0); },
         "Divert Timeout \"0\" on the Site Config sheet cannot be sent to the panel: it must be a number from 1 to "
         "8",
         "Divert Timeout", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.SiteCfg()->SetLoggerSetting(13); },
         "Print Log \"13\" on the Site Config sheet cannot be sent to the panel: it must be a number from 0 to 12",
         "Print Log", "Site Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.PagingConfig()->SetPagingMode(tPagingMode(2)); },
         "Paging \"2\" on the Paging  Config sheet cannot be sent to the panel: it must be Radio Pager or DECT",
         "Paging",
         "Paging  Config"},
        {[&](tWholeConfig &, tLAllCfgData &d) { capCode(d, 2, 2)->SetDayPagerString(QStringLiteral("00200")); },
         "Cannot send the Day Call code of area B on the Paging  Config sheet to the panel: \"00200\" must have 7 "
         "characters.",
         "Day", "Paging  Config"},
        {[&](tWholeConfig &, tLAllCfgData &d) { capCode(d, 3, 6)->SetNightPagerString(QStringLiteral("00200001")); },
         "Cannot send the Night Attack code of area C on the Paging  Config sheet to the panel: \"00200001\" must "
         "have 7 characters.",
         "Night", "Paging  Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.PagingConfig()->CapCodes()->SetMax(25); },
         "Cannot send the cap codes of area Z on the Paging  Config sheet to the panel: the site holds none.", nullptr,
         "Paging  Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.PagingConfig()->CapCodes()->GetItem(4)->SetMax(3); },
         "Cannot send the cap codes of area D, Assist on the Paging  Config sheet to the panel: the site holds none.",
         nullptr, "Paging  Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.PagingConfig()->ToneTypeList()->SetMax(5); },
         "Cannot send the Attack tones of the Tone Type List on the Paging  Config sheet to the panel: the site holds "
         "none.",
         "Tone Type List", "Paging  Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.PagingConfig()->SetRepageTime(60); },
         // As the spinner shows it.
         "Pager Repeat Interval \"1:00\" on the Paging  Config sheet cannot be sent to the panel: it must be from "
         "1 to 59, or Disabled",
         "Pager Repeat Interval", "Paging  Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.PagingConfig()->SetPagerLevel(7); },
         "Radio Pager \"7\" on the Paging  Config sheet cannot be sent to the panel: it must be Reset & Higher, Call & Higher, Presence & Higher, Assist & Higher, Emergency & Higher, Attack Only or Disabled",
         "Radio Pager", "Paging  Config"},
        {[](tWholeConfig &, tLAllCfgData &d) { d.PagingConfig()->SetDECTProtocol(tDECTProtocol(2)); },
         "DECT Protocol \"2\" on the Paging  Config sheet cannot be sent to the panel: it must be MEP or ESPA",
         "DECT Protocol", "Paging  Config"},
    };
    // This is the table of labels and sheets that the window is checked against.
    const std::span<const tSettingLabel> table = SettingLabels();
    for (const tCase &c : cases) {
        SCOPED_TRACE(c.Refusal.left(100).toStdString());
        // Each case runs on its own fresh model at 10A00, so no spoiled value carries over into
        // the next case.
        tWholeConfig whole;
        whole.Data->SetMainVersion(QStringLiteral("10A00"));
        c.Spoil(whole, *whole.Data);
        EXPECT_EQ(whole.Data->SaveRefusals(), QStringList{c.Refusal});

        // The refusal must name its sheet by the caption the window shows.
        const QString onSheet = QStringLiteral(" on the %1 sheet").arg(QLatin1String(c.Sheet));
        EXPECT_TRUE(c.Refusal.contains(onSheet));
        if (c.Label) {
            EXPECT_TRUE(c.Refusal.contains(QLatin1String(c.Label)));
            // A setting's label and its sheet must appear together as one entry of the table.
            EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const tSettingLabel &e) {
                return qstrcmp(e.Label, c.Label) == 0 && qstrcmp(e.Sheet, c.Sheet) == 0;
            })) << c.Label << " on " << c.Sheet << " is not in the table the window is checked against";
        } else {
            // A missing item has no label of its own, so only its sheet must be in the table.
            EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                                    [&](const tSettingLabel &e) { return qstrcmp(e.Sheet, c.Sheet) == 0; }));
        }
    }
}

// Every value of a record that cannot go is named, not only its first: the count is right and a
// second save is not refused for a value the first did not name.
TEST_F(SaveRefusals, EveryValueOfOneRecordIsNamed)
{
    // Two values of the same site record are spoiled, and both must be named.
    Data.SiteCfg()->SetAL2Code(QStringLiteral("33"));
    Data.SiteCfg()->SetAL3Code(QStringLiteral("1"));
    Data.SiteCfg()->SetAccTimeout(9);
    // 11 is above the highest allowed value of 8.
    Data.SiteCfg()->SetDivTimeout(11);
    // 271 seconds is shown as "4:31", that is 4 × 60 + 31.
    Data.PagingConfig()->SetRepageTime(271);
    EXPECT_EQ(Data.SaveRefusals(),
              QStringList({
                  "User (AL2) Code \"33\" on the Site Config sheet cannot be sent to the panel: it must have 4 "
                  "characters",
                  "Engineer (AL3) Code \"1\" on the Site Config sheet cannot be sent to the panel: it must have 4 "
                  "characters",
                  "Call Accept Timeout \"9\" on the Site Config sheet cannot be sent to the panel: it must be a "
                  "number from 1 to 8",
                  "Divert Timeout \"11\" on the Site Config sheet cannot be sent to the panel: it must be a number "
                  "from 1 to 8",
                  "Pager Repeat Interval \"4:31\" on the Paging  Config sheet cannot be sent to the panel: it must "
                  "be from 1 to 59, or Disabled",
              }));
}

// A save sends only the pager levels the list of the panel's firmware offers: before 09A00 it has
// no "Reset & Higher" (0) nor "Presence & Higher" (2). A panel whose version is not known yet
// has the whole list, as the window shows it.
TEST(SaveRefusalsOfPagerLevels, FollowTheListOfThePanelsFirmware)
{
    // This is the shorter list of levels offered below 09A00.
    const QString fewer = QStringLiteral("it must be Call & Higher, Assist & Higher, Emergency & Higher, Attack Only or Disabled");
    // This is the full list of levels, used from 09A00 on and while the version is not known.
    const QString all = QStringLiteral("it must be Reset & Higher, Call & Higher, Presence & Higher, Assist & Higher, Emergency & Higher, Attack Only or Disabled");
    const struct
    {
        const char *version;
        int level;
        const char *shown;
        QString rule; // empty: the level goes
    } rows[] = {
        {"08A00", 0, "Reset & Higher", fewer}, {"07A99", 2, "Presence & Higher", fewer}, {"08A00", 7, "7", fewer},
        {"08A00", 1, "", {}},                  {"07A99", 6, "", {}},                      {"09A00", 0, "", {}},
        {"10A00", 2, "", {}},                  {"10A00", 7, "7", all},                    {"", 0, "", {}},
        {"", -1, "-1", all},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.version) + " level " + std::to_string(row.level));
        tWholeConfig whole;
        // An empty version leaves the model with no known firmware.
        whole.Data->SetMainVersion(QString::fromLatin1(row.version));
        whole.Data->PagingConfig()->SetPagerLevel(row.level);
        // The quoted value is the level's name when the list has one, and the bare number when it
        // has none.
        const QString refusal =
            QStringLiteral("Radio Pager \"%1\" on the Paging  Config sheet cannot be sent to the panel: ").arg(row.shown);
        EXPECT_EQ(whole.Data->SaveRefusals(), row.rule.isEmpty() ? QStringList() : QStringList{refusal + row.rule});
    }
}

// A record that refuses again without moving on is reported once, and the check ends there
// instead of running for good.
TEST(SaveRefusalsOfAPage, ARecordThatStaysInPlaceEndsTheCheck)
{
    class tStuckRecord : public tCodeRecord
    {
    public:
        using tCodeRecord::tCodeRecord;
        // The record refuses every time it is built and never moves its send index on.
        QString GetDataToSend() override { throw platform::Error(QStringLiteral("Cannot send the Code.")); }
    };
    auto page = NewRootProperty<tSequencePage>(QStringLiteral("Page"), nullptr);
    // Series records stand before and after the stuck one, with types 'a' and 'e'.
    NewProperty<tSeriesRecord>(QStringLiteral("Series"), page.get(), u'a', 3);
    NewProperty<tStuckRecord>(QStringLiteral("Stuck"), page.get(), u'c', QStringLiteral("Code"));
    NewProperty<tSeriesRecord>(QStringLiteral("After"), page.get(), u'e', 3);
    // Exactly one message comes back: the stuck record is reported once rather than again on each
    // pass.
    EXPECT_EQ(page->SaveRefusals(), QStringList({"Cannot send the Code."}));
}

} // namespace
