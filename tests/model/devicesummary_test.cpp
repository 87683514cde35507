/*
 * Tests tLDeviceSummary, the page that holds the device, zone config and group config parts along
 * with their point, zone and group data series. Helpers turn devices, zones and groups into text,
 * with each equation shown as its terms in order, so a whole record can be compared in one check.
 * The fixture builds a fresh root summary wired to a recording status, plus a sender that logs
 * each request and write. The tests cover the property tree, the bytes each record writes and
 * requests, how replies are decoded into the item asked for, and the order of whole-page and
 * single-part transfers. They also cover the guards: replies that do not answer the outstanding
 * request, replies that are too short, zone and device limits, and values too large for their
 * field, which stop a save with a message.
 */
#include "model/devicesummary.h"

#include "model/devicerecords.h"
#include "model/loopobjects.h"
#include "platform/exception.h"
#include "seriesfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

using namespace model_testing;

namespace {

// Terms are numbered from 1. Positions after the last given term keep their current values, which
// the expected hex relies on.
void SetTerms(tLAreaArray *pEquation, std::initializer_list<int> pTerms)
{
    int i = 1;
    for (int term : pTerms)
        pEquation->SetIntegerItem(i++, term);
}

// Every TermCount position is listed, so defaults show too: for example 26 for zone area terms,
// 256 for zone device terms and 0 for group divert terms.
QString Terms(const tLAreaArray *pEquation)
{
    QStringList terms;
    for (int i = 1; i <= tLAreaArray::TermCount; ++i)
        terms << QString::number(pEquation->Item(i));
    return terms.join(u' ');
}

QString DeviceText(const TLDeviceType *pDevice)
{
    return QStringLiteral("type %1 zone %2 enabled %3 text %4 name \"%5\"")
        .arg(pDevice->DevType())
        .arg(pDevice->Zone())
        .arg(pDevice->DeviceEnabledAsInt())
        .arg(pDevice->TextPtr())
        .arg(pDevice->Name());
}

QString ZoneText(const TLZone *pZone)
{
    return Terms(pZone->AreaEqn()) + QStringLiteral(" | ") + Terms(pZone->DeviceEqn());
}

QString GroupText(const TLGroup *pGroup)
{
    return Terms(pGroup->PrimaryArea()) + QStringLiteral(" | ") + Terms(pGroup->NightArea()) + QStringLiteral(" | ")
           + Terms(pGroup->Divert());
}

// The message of the error that pAction throws; empty when it throws none.
QString ErrorOf(const std::function<void()> &pAction)
{
    // Only platform::Error is caught. Any other exception passes out of ErrorOf and fails the test
    // through gtest.
    try {
        pAction();
    } catch (const platform::Error &error) {
        return error.message();
    }
    return QString();
}

class DeviceSummaryTest : public ::testing::Test
{
protected:
    // Status is attached before any test runs, so SetStatusEntries lines and ticks land in status.
    DeviceSummaryTest() { summary->SetTransferStatus(&status); }

    tLDevices *devices() const { return summary->Devices(); }
    tLZoneConfig *zones() const { return summary->ZoneConfig(); }
    tLGroupConfig *groups() const { return summary->GroupConfig(); }
    tLPointData *pointData() const { return devices()->PointData(); }
    tZoneData *zoneData() const { return zones()->ZoneData(); }
    tGroupData *groupData() const { return groups()->GroupData(); }

    // The data of record n of a series, as the page's save produces it.
    static QString WriteOf(tLRequestedSeries *pSeries, int n)
    {
        // The send index counts from 0 while records count from 1, so record n is index n − 1.
        pSeries->SetSendIndex(n - 1);
        return HexText(pSeries->GetDataToSend());
    }
    // Asks for record n, so that its reply is awaited.
    static QString RequestOf(tLRequestedSeries *pSeries, int n)
    {
        pSeries->SetSendIndex(n - 1);
        return HexText(pSeries->GetReqData());
    }

    tRecordingStatus status;
    tPanelSender sender;
    // summary is declared after status and sender, so it is destroyed before them and never
    // outlives the status it points to.
    tPropertyPtr<tLDeviceSummary> summary =
        NewRootProperty<tLDeviceSummary>(QStringLiteral("Device Summary Page"), nullptr);
};

} // namespace

TEST_F(DeviceSummaryTest, TreeAndListSizes)
{
    EXPECT_EQ(devices()->PropertyName(), "Devices");
    EXPECT_EQ(zones()->PropertyName(), "Zone Config");
    EXPECT_EQ(groups()->PropertyName(), "Group Config");
    EXPECT_EQ(pointData()->PropertyName(), "Point Data");
    EXPECT_EQ(pointData()->Device()->PropertyName(), "Devices");
    EXPECT_EQ(zoneData()->PropertyName(), "Zone Data");
    EXPECT_EQ(zoneData()->ZoneList()->PropertyName(), "Zone List");
    EXPECT_EQ(groupData()->PropertyName(), "Group Data");
    EXPECT_EQ(groupData()->GroupList()->PropertyName(), "Group List");

    // These IDs match the logged bytes: requests for point data start with 49 ('I') and writes
    // with 4A ('J'). Zone and group writes use 75 ('u') and 73 ('s'), and their requests and
    // replies use 't' and 'r'.
    EXPECT_EQ(pointData()->TxReqID(), u'I');
    EXPECT_EQ(pointData()->TxSetID(), u'J');
    EXPECT_EQ(zoneData()->TxSetID(), u'u');
    EXPECT_EQ(groupData()->TxSetID(), u's');

    EXPECT_EQ(pointData()->Max_Device(), 256);
    EXPECT_EQ(groups()->Max_Group(), 32);
    // Every zone a panel may have exists; only 32 travel until a firmware version says more.
    EXPECT_EQ(zones()->Max_Zone(), 64);
    // MZ is how many zones a transfer covers, separate from the 64 the list holds.
    EXPECT_EQ(zoneData()->MZ(), 32);
    EXPECT_EQ(zoneData()->MaxSendIndex(), 32);
    EXPECT_EQ(summary->Zone(64)->Name(), "Zone 64");
    EXPECT_EQ(summary->Device(256), pointData()->DeviceItem(256));
    EXPECT_EQ(summary->Group(32), groupData()->Group(32));
    EXPECT_EQ(summary->Mode(), tLDeviceSummary::mIdle);
}

TEST_F(DeviceSummaryTest, HoldEveryZoneOnlyAppendsWhatAListHoldsTooFewOfAndRecordsNoStep)
{
    int recorded = 0;
    // recorded counts undo steps. The SetName below is the one step expected, so the count staying
    // at 1 shows HoldEveryZone adds none.
    summary->OnUndoableAction = tPexOnUndoableAction::Bind(
        summary.get(), [&](tPexBaseProperty *, tPexFileUndoAction, const QString &) { ++recorded; });
    zoneData()->SetMZ(32);
    summary->Zone(40)->SetName(QStringLiteral("Ward"));
    zoneData()->HoldEveryZone();
    EXPECT_EQ(zones()->Max_Zone(), 64);
    EXPECT_EQ(summary->Zone(40)->Name(), "Ward");
    EXPECT_EQ(recorded, 1);

    // A list as a 32-zone panel's file leaves it.
    {
        // The shrink happens inside a tUnrecordedChanges scope, so it adds no step and the later
        // check of 1 isolates HoldEveryZone.
        const tUnrecordedChanges quiet(*summary);
        zones()->SetMax_Zone(32);
    }
    EXPECT_EQ(summary->Zone(33), nullptr);
    // Zones 33 to 64 come back as new items, with the default name "Zone 40" and default terms.
    // Ward's name is gone, and MZ stays at 32.
    zoneData()->HoldEveryZone();
    EXPECT_EQ(zones()->Max_Zone(), 64);
    EXPECT_EQ(zoneData()->MZ(), 32);
    EXPECT_EQ(summary->Zone(40)->Name(), "Zone 40");
    EXPECT_EQ(ZoneText(summary->Zone(40)), "26 26 26 26 26 26 26 26 | 256 256 256 256 256 256 256 256");
    EXPECT_EQ(recorded, 1);
}

TEST_F(DeviceSummaryTest, WriteRecords)
{
    // Record 1 below carries these values: type 01, zone 03, text pointer 0C (12), and "AB" as 41
    // 42 padded with blanks (20) to 4 characters. A non-zero type also sets the enabled byte to
    // 01.
    TLDeviceType *device = summary->Device(1);
    device->SetDevType(1);
    device->SetZone(3);
    device->SetTextPtr(12);
    device->SetName(QStringLiteral("AB"));
    summary->Device(7)->SetName(QStringLiteral("Ward 7"));
    summary->Device(256)->SetDevType(8);
    SetTerms(summary->Zone(1)->DeviceEqn(), {256, 256, 256, 255});
    SetTerms(summary->Zone(2)->AreaEqn(), {0, 25});
    SetTerms(summary->Zone(2)->DeviceEqn(), {0, 255, 256, 257});
    SetTerms(summary->Group(3)->PrimaryArea(), {0, 1, 26, 26, 26, 26, 26, 26});
    SetTerms(summary->Group(3)->NightArea(), {25, 26, 26, 26, 26, 26, 26, 26});
    SetTerms(summary->Group(3)->Divert(), {0, 31, 32, 32, 32, 32, 32, 32});

    struct tCase
    {
        tLRequestedSeries *Series;
        int Number;
        const char *Hex;
    };
    // Zone 2's area terms {0, 25} show as 00 19 followed by default 1A bytes. Each device term
    // takes two bytes, low byte first: 0 is 00 00, 255 is FF 00, 256 is 00 01 and 257 is 01 01.
    const tCase cases[] = {
        {pointData(), 1, "01 01 03 00 01 00 0C 41 42 20 20 00"},
        // Not fitted: type 0, disabled, zone 1 as a new device has it; an empty name is 4 blanks.
        {pointData(), 2, "02 00 01 00 00 00 00 20 20 20 20 00"},
        // The panel keeps 4 characters of the name; the record carries it whole.
        {pointData(), 7, "07 00 01 00 00 00 00 57 61 72 64 20 37 00"},
        // Device 256's number byte wraps to 0.
        {pointData(), 256, "00 08 01 00 01 00 00 20 20 20 20 00"},
        // Device term 3, none, is 00 01 in bytes 13 and 14; 255 is FF 00.
        {zoneData(), 1, "01 1A 1A 1A 1A 1A 1A 1A 1A 00 01 00 01 00 01 FF 00 00 01 00 01 00 01 00 01"},
        {zoneData(), 2, "02 00 19 1A 1A 1A 1A 1A 1A 00 00 FF 00 00 01 01 01 00 01 00 01 00 01 00 01"},
        {groupData(), 3, "03 00 01 1A 1A 1A 1A 1A 1A 19 1A 1A 1A 1A 1A 1A 1A 00 1F 20 20 20 20 20 20"},
    };
    for (const tCase &c : cases) {
        SCOPED_TRACE(c.Series->PropertyName().toStdString() + " " + std::to_string(c.Number));
        EXPECT_EQ(WriteOf(c.Series, c.Number), c.Hex);
    }
}

TEST_F(DeviceSummaryTest, Requests)
{
    // A device request is 49 02 01 followed by the low byte of the number, so 256 asks with 00.
    // Numbers past the device list, or past MZ for zones, give an empty request.
    EXPECT_EQ(RequestOf(pointData(), 1), "49 02 01 01");
    EXPECT_EQ(RequestOf(pointData(), 255), "49 02 01 FF");
    EXPECT_EQ(RequestOf(pointData(), 256), "49 02 01 00");
    EXPECT_EQ(RequestOf(pointData(), 257), "");
    EXPECT_EQ(RequestOf(zoneData(), 5), "74 01 05");
    EXPECT_EQ(RequestOf(zoneData(), 33), "");
    EXPECT_EQ(RequestOf(groupData(), 32), "72 01 20");
    EXPECT_EQ(RequestOf(groupData(), 33), "");
}

TEST_F(DeviceSummaryTest, RepliesAreDecodedIntoTheItemAskedFor)
{
    struct tCase
    {
        tLRequestedSeries *Series;
        int Number;
        const char *Reply;
        std::function<QString()> Stored;
        const char *Expected;
    };
    // device returns a function, so the device text is read after LoadData has run, not when the
    // table is built.
    const auto device = [this](int n) { return [this, n] { return DeviceText(summary->Device(n)); }; };
    const tCase cases[] = {
        // The reply carries the type minus one and no device number; the enabled byte has the
        // last word over what the type implies.
        {pointData(), 1, "00 02 00 00 00 2A 42 65 64 20", device(1), "type 1 zone 2 enabled 0 text 42 name \"Bed\""},
        {pointData(), 2, "FF 00 00 01 00 00 41 42 43 44", device(2), "type 0 zone 0 enabled 1 text 0 name \"ABCD\""},
        {pointData(), 3, "08 1F 00 01 00 FF 57 43 00 00", device(3), "type 9 zone 31 enabled 1 text 255 name \"WC\""},
        // The fields alone: the name is of varying length and may be missing.
        {pointData(), 256, "03 05 00 01 00 07", device(256), "type 4 zone 5 enabled 1 text 7 name \"\""},
        {zoneData(), 4, "04 00 01 02 1A 1A 1A 1A 19 00 00 FF 00 00 01 01 01 00 01 00 01 00 01 00 01",
         [this] { return ZoneText(summary->Zone(4)); }, "0 1 2 26 26 26 26 25 | 0 255 256 257 256 256 256 256"},
        {groupData(), 32, "20 00 01 1A 1A 1A 1A 1A 1A 19 1A 1A 1A 1A 1A 1A 1A 00 1F 20 20 20 20 20 20",
         [this] { return GroupText(summary->Group(32)); },
         "0 1 26 26 26 26 26 26 | 25 26 26 26 26 26 26 26 | 0 31 32 32 32 32 32 32"},
    };
    for (const tCase &c : cases) {
        SCOPED_TRACE(c.Series->PropertyName().toStdString() + " " + std::to_string(c.Number));
        // Requesting first makes this record the outstanding one. Without it, LoadData refuses the
        // reply, as OnlyTheAnswerToTheOutstandingRequestIsTaken shows.
        RequestOf(c.Series, c.Number);
        EXPECT_TRUE(summary->LoadData(c.Series->RxRetID(), Bytes(QLatin1String(c.Reply))));
        EXPECT_EQ(c.Stored(), c.Expected);
    }
}

TEST_F(DeviceSummaryTest, SaveWritesDevicesZonesAndGroupsInOrder)
{
    // The three status lines are indexes 0 to 2, the keys that the Ticked counts below use.
    summary->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines, (QStringList{"Saving Device Data", "Saving Zone Data", "Saving Group Data"}));

    // The log runs devices 1 to 256 at indexes 0 to 255, with device 255 sent as FF and device 256
    // as 00. Zones 1 to 32 follow at 256 to 287, then groups 1 to 32 at 288 to 319. Each record
    // ticks its line once.
    EXPECT_EQ(SaveAll(summary.get(), sender), 256 + 32 + 32);
    const QStringList &sent = sender.Sent;
    EXPECT_TRUE(sent.at(0).startsWith("write 4A [01 00 01"));
    EXPECT_TRUE(sent.at(254).startsWith("write 4A [FF "));
    EXPECT_TRUE(sent.at(255).startsWith("write 4A [00 "));
    EXPECT_TRUE(sent.at(256).startsWith("write 75 [01 "));
    EXPECT_TRUE(sent.at(287).startsWith("write 75 [20 "));
    EXPECT_TRUE(sent.at(288).startsWith("write 73 [01 "));
    EXPECT_TRUE(sent.at(319).startsWith("write 73 [20 "));
    EXPECT_EQ(summary->Mode(), tLDeviceSummary::mIdle);
    EXPECT_EQ(status.Ticked.count(0), 256);
    EXPECT_EQ(status.Ticked.count(1), 32);
    EXPECT_EQ(status.Ticked.count(2), 32);
    EXPECT_EQ(status.Progress(), "32 of 32");

    // With the zones of a newer firmware, all 64 travel.
    zoneData()->SetMZ(64);
    sender.Sent.clear();
    EXPECT_EQ(SaveAll(summary.get(), sender), 256 + 64 + 32);
    EXPECT_TRUE(sender.Sent.at(256 + 63).startsWith("write 75 [40 "));
}

TEST_F(DeviceSummaryTest, LoadRequestsEverythingInOrderAndStoresEachReply)
{
    zoneData()->SetMZ(64);
    summary->SetStatusEntries(seLoad);
    // A panel whose device n has type n % 10, zone n % 7 and the name "Dn".
    const auto panel = [](const QString &pRequest) {
        // n is the request's last byte, the number asked for, which is 0 for device 256. Device
        // 200 gives 200 % 10 = 0, so it is sent FF and decodes to type 0, with zone 200 % 7 = 4.
        // Zone 64 fills its terms with 64 % 26 = 12, so each device term reads 12 + 12 × 256 =
        // 3084. Group 32 gets 32 % 26 = 6.
        const int n = pRequest.back().unicode();
        if (pRequest.at(0) == u'I')
            return QString(QChar(n % 10 == 0 ? 255 : n % 10 - 1)) + QChar(n % 7) + QChar(0) + QChar(1) + QChar(0)
                   + QChar(n) + QStringLiteral("D%1").arg(n);
        QString reply{QChar(n)};
        for (int i = 1; i < tZoneData::RecordLength; ++i)
            reply += QChar(n % 26);
        return reply;
    };
    EXPECT_EQ(LoadAll(summary.get(), sender, panel), 256 + 64 + 32);
    EXPECT_EQ(sender.Sent.at(0), "request [49 02 01 01]");
    EXPECT_EQ(sender.Sent.at(255), "request [49 02 01 00]");
    EXPECT_EQ(sender.Sent.at(256), "request [74 01 01]");
    EXPECT_EQ(sender.Sent.at(319), "request [74 01 40]");
    EXPECT_EQ(sender.Sent.at(320), "request [72 01 01]");
    EXPECT_EQ(sender.Sent.last(), "request [72 01 20]");
    EXPECT_EQ(summary->Mode(), tLDeviceSummary::mIdle);

    EXPECT_EQ(DeviceText(summary->Device(9)), "type 9 zone 2 enabled 1 text 9 name \"D9\"");
    EXPECT_EQ(DeviceText(summary->Device(200)), "type 0 zone 4 enabled 1 text 200 name \"D200\"");
    EXPECT_EQ(DeviceText(summary->Device(256)), "type 0 zone 0 enabled 1 text 0 name \"D0\"");
    EXPECT_EQ(Terms(summary->Zone(64)->AreaEqn()), "12 12 12 12 12 12 12 12");
    EXPECT_EQ(Terms(summary->Zone(64)->DeviceEqn()), "3084 3084 3084 3084 3084 3084 3084 3084");
    EXPECT_EQ(Terms(summary->Group(32)->Divert()), "6 6 6 6 6 6 6 6");
    // Device and group replies tick nothing; each zone reply ticks the zone line again.
    EXPECT_EQ(status.Ticked.count(0), 257);
    EXPECT_EQ(status.Ticked.count(1), 65 + 64);
    EXPECT_EQ(status.Ticked.count(2), 33);
}

TEST_F(DeviceSummaryTest, EachPartTransfersAlone)
{
    zoneData()->SetMZ(64);
    // Each part alone sends only its own records. After the 32 group writes, device 1 is at log
    // index 32.
    EXPECT_EQ(SaveAll(zones(), sender), 64);
    EXPECT_TRUE(sender.Sent.first().startsWith("write 75 [01 "));
    EXPECT_TRUE(sender.Sent.last().startsWith("write 75 [40 "));

    sender.Sent.clear();
    EXPECT_EQ(SaveAll(groups(), sender), 32);
    EXPECT_EQ(SaveAll(devices(), sender), 256);
    EXPECT_TRUE(sender.Sent.at(32).startsWith("write 4A [01 "));

    sender.Sent.clear();
    // For a group request 'r' 01 nn, mid(2) is nn, the group number the reply must echo. It is
    // followed by 24 bytes of 3, so every term of group 17 becomes 3.
    const auto panel = [](const QString &pRequest) { return pRequest.mid(2) + QString(24, QChar(3)); };
    EXPECT_EQ(LoadAll(groups(), sender, panel), 32);
    EXPECT_EQ(sender.Sent.first(), "request [72 01 01]");
    EXPECT_EQ(Terms(summary->Group(17)->NightArea()), "3 3 3 3 3 3 3 3");

    // The record's own series ends empty; the zones then start over.
    zoneData()->SetSendIndex(64);
    EXPECT_EQ(zoneData()->GetDataToSend(), QString());
    EXPECT_EQ(zoneData()->SendIndex(), 0);
    groupData()->SetSendIndex(32);
    EXPECT_EQ(groupData()->GetDataToSend(), QString());
    EXPECT_EQ(groupData()->SendIndex(), 32);
}

// --- what a transfer must not take or send -------------------------------------------------

TEST_F(DeviceSummaryTest, OnlyTheAnswerToTheOutstandingRequestIsTaken)
{
    // first decodes to type 1, zone 1, text 1 and name "A". second, sent for device 2, decodes to
    // type 4, zone 2 and name "B".
    const QString first = Bytes("00 01 00 01 00 01 41 20 20 20");
    const QString second = Bytes("03 02 00 01 00 02 42 20 20 20");

    // Nothing asked for: no device, zone or group reply is taken.
    EXPECT_FALSE(summary->LoadData(u'I', first));
    EXPECT_FALSE(summary->LoadData(u't', Bytes("01") + QString(24, QChar(0))));
    EXPECT_FALSE(summary->LoadData(u'r', Bytes("01") + QString(24, QChar(0))));

    // StartLoad asks for device 1 only. second is refused until ContinueLoad asks for device 2, so
    // device 2 keeps its defaults until then.
    EXPECT_TRUE(summary->StartLoad(&sender));
    EXPECT_TRUE(summary->LoadData(u'I', first));
    // A late or repeated reply would shift every device after it.
    EXPECT_FALSE(summary->LoadData(u'I', second));
    EXPECT_EQ(DeviceText(summary->Device(1)), "type 1 zone 1 enabled 1 text 1 name \"A\"");
    EXPECT_TRUE(summary->ContinueLoad(&sender));
    EXPECT_EQ(DeviceText(summary->Device(2)), "type 0 zone 1 enabled 0 text 0 name \"\"");
    EXPECT_TRUE(summary->LoadData(u'I', second));
    EXPECT_EQ(DeviceText(summary->Device(2)), "type 4 zone 2 enabled 1 text 2 name \"B\"");

    // Zones and groups: the number must be the one asked for; 0 is never asked for.
    RequestOf(zoneData(), 3);
    const QString zoneTerms = QString(8, QChar(1)) + QString(16, QChar(0));
    EXPECT_FALSE(summary->LoadData(u't', Bytes("02") + zoneTerms));
    EXPECT_FALSE(summary->LoadData(u't', Bytes("00") + zoneTerms));
    EXPECT_FALSE(summary->LoadData(u'r', Bytes("03") + zoneTerms));
    EXPECT_TRUE(summary->LoadData(u't', Bytes("03") + zoneTerms));
    EXPECT_FALSE(summary->LoadData(u't', Bytes("03") + zoneTerms));
    EXPECT_EQ(ZoneText(summary->Zone(2)), "26 26 26 26 26 26 26 26 | 256 256 256 256 256 256 256 256");
    EXPECT_EQ(ZoneText(summary->Zone(3)), "1 1 1 1 1 1 1 1 | 0 0 0 0 0 0 0 0");
    RequestOf(groupData(), 5);
    // Replies numbered 6 and 0 are refused while group 5 is outstanding, so group 6 still matches
    // the untouched group 5.
    EXPECT_FALSE(summary->LoadData(u'r', Bytes("06") + QString(24, QChar(1))));
    EXPECT_FALSE(summary->LoadData(u'r', Bytes("00") + QString(24, QChar(1))));
    EXPECT_EQ(GroupText(summary->Group(6)), GroupText(summary->Group(5)));
}

TEST_F(DeviceSummaryTest, AResetTransferAwaitsNoEarlierReply)
{
    // StartSave discards the load begun just before, so the device 1 reply no longer has a request
    // waiting for it.
    EXPECT_TRUE(summary->StartLoad(&sender));
    EXPECT_TRUE(summary->StartSave(&sender));
    EXPECT_FALSE(summary->LoadData(u'I', Bytes("00 01 00 01 00 01 41 20 20 20")));

    // A load begun again after one cancelled half-way asks for device 1 first.
    summary->StartLoad(&sender);
    for (int i = 0; i < 5; ++i)
        summary->ContinueLoad(&sender);
    sender.Sent.clear();
    EXPECT_TRUE(summary->StartLoad(&sender));
    EXPECT_EQ(sender.Sent, (QStringList{"request [49 02 01 01]"}));
}

TEST_F(DeviceSummaryTest, AReplyShorterThanItsLayoutIsNotTaken)
{
    RequestOf(pointData(), 1);
    // Five bytes are one short of the six fixed device fields. The zone and group replies are 24
    // bytes, the number plus 23, one short of 25. None is taken, and every item keeps its
    // defaults.
    EXPECT_FALSE(summary->LoadData(u'I', Bytes("00 01 00 01 00")));
    EXPECT_EQ(DeviceText(summary->Device(1)), "type 0 zone 1 enabled 0 text 0 name \"\"");

    RequestOf(zoneData(), 1);
    EXPECT_FALSE(summary->LoadData(u't', Bytes("01") + QString(23, QChar(0))));
    EXPECT_EQ(ZoneText(summary->Zone(1)), "26 26 26 26 26 26 26 26 | 256 256 256 256 256 256 256 256");

    RequestOf(groupData(), 1);
    EXPECT_FALSE(summary->LoadData(u'r', Bytes("01") + QString(23, QChar(5))));
    EXPECT_EQ(Terms(summary->Group(1)->Divert()), "0 0 0 0 0 0 0 0");
}

TEST_F(DeviceSummaryTest, ZoneTransfersReachOnlyTheZonesTheListHolds)
{
    // With MZ at 64 and 40 zones in the list, a save stops at zone 40.
    zoneData()->SetMZ(64);
    // As a site file can hold them.
    zones()->SetMax_Zone(40);
    EXPECT_EQ(SaveAll(zones(), sender), 40);
    sender.Sent.clear();
    EXPECT_EQ(SaveAll(summary.get(), sender), 256 + 40 + 32);

    RequestOf(zoneData(), 40);
    // The list shrinks while zone 40 is outstanding. The reply for 0x28 is then refused, and
    // MaxSendIndex follows the list down to 32.
    zones()->SetMax_Zone(32);
    EXPECT_FALSE(summary->LoadData(u't', Bytes("28") + QString(24, QChar(0))));
    EXPECT_EQ(zoneData()->MaxSendIndex(), 32);
}

// Device 257 would go out with the number byte of device 1.
TEST_F(DeviceSummaryTest, ALongerDeviceListStillStopsAtDevice256)
{
    // Extra devices are neither written nor requested: both the save and the load stop after 256
    // records.
    pointData()->SetMax_Device(260);
    EXPECT_EQ(SaveAll(devices(), sender), 256);
    EXPECT_TRUE(sender.Sent.last().startsWith("write 4A [00 "));
    sender.Sent.clear();
    EXPECT_EQ(LoadAll(devices(), sender, [](const QString &) { return Bytes("00 00 00 01 00 00"); }), 256);
}

TEST_F(DeviceSummaryTest, ASaveGoesOnPastAPartWithNothingToSend)
{
    // The disabled zone part is skipped, so groups follow device 256 directly at log index 256.
    zoneData()->SetEnabledForTransfer(false);
    EXPECT_EQ(SaveAll(summary.get(), sender), 256 + 32);
    EXPECT_TRUE(sender.Sent.at(256).startsWith("write 73 [01 "));
    EXPECT_EQ(summary->Mode(), tLDeviceSummary::mIdle);
}

TEST_F(DeviceSummaryTest, AValueThatDoesNotFitStopsTheSaveBeforeItsRecord)
{
    struct tCase
    {
        std::function<void()> Set;
        std::function<tLPage *()> Page;
        const char *Message;
    };
    const tCase cases[] = {
        {[this] { summary->Device(1)->SetZone(300); }, [this] { return devices(); },
         "Cannot send the Zone/Group/Area of device 1 on the Device Summary sheet to the panel: 300 must be 0 to 255."},
        {[this] { summary->Device(1)->SetTextPtr(256); }, [this] { return devices(); },
         "Cannot send the Place Name of device 1 on the Device Summary sheet to the panel: 256 must be 0 to 255."},
        {[this] { summary->Device(1)->SetDevType(-1); }, [this] { return devices(); },
         "Cannot send the Device Type of device 1 on the Device Summary sheet to the panel: -1 must be 0 to 255."},
        {[this] { summary->Device(1)->SetName(QStringLiteral("B\u0151")); }, [this] { return devices(); },
         "Cannot send the Suffix of device 1 on the Device Summary sheet to the panel: \"B\u0151\" holds a "
         "character above code 255."},
        {[this] { summary->Zone(1)->AreaEqn()->SetIntegerItem(2, 300); }, [this] { return zones(); },
         "Cannot send term 2 of the Area Equation of zone 1 on the Zone Config sheet to the panel: 300 must be 0 "
         "to 255."},
        {[this] { summary->Zone(1)->DeviceEqn()->SetIntegerItem(8, 65536); }, [this] { return zones(); },
         "Cannot send term 8 of the Device Equation of zone 1 on the Zone Config sheet to the panel: 65536 must be "
         "0 to 65535."},
        // Both equations of a zone: the one the sheet shows first is named.
        {[this] {
             summary->Zone(1)->AreaEqn()->SetIntegerItem(8, 300);
             summary->Zone(1)->DeviceEqn()->SetIntegerItem(1, -1);
         },
         [this] { return zones(); },
         "Cannot send term 8 of the Area Equation of zone 1 on the Zone Config sheet to the panel: 300 must be 0 "
         "to 255."},
        {[this] { summary->Group(1)->Divert()->SetIntegerItem(1, 256); }, [this] { return groups(); },
         "Cannot send term 1 of the Divert to Groups of group 1 on the Group Config sheet to the panel: 256 must "
         "be 0 to 255."},
    };
    for (const tCase &c : cases) {
        // Each case swaps in a fresh summary and clears the status and log, so its checks see only
        // its own value. fresh then holds the old summary and frees it at the end of the
        // iteration.
        auto fresh = NewRootProperty<tLDeviceSummary>(QStringLiteral("Device Summary Page"), nullptr);
        summary.swap(fresh);
        summary->SetTransferStatus(&status);
        status.ClearStatusTexts();
        sender.Sent.clear();
        c.Set();
        summary->SetStatusEntries(seSave);
        SCOPED_TRACE(c.Message);
        // The bad value is caught before the first record goes out, so nothing is sent or ticked.
        // Byte fields allow 0 to 255 and device equation terms allow 0 to 65535, and a name
        // character above code 255, such as U+0151, is refused.
        EXPECT_EQ(ErrorOf([&] { c.Page()->StartSave(&sender); }), c.Message);
        EXPECT_TRUE(sender.Sent.isEmpty());
        EXPECT_TRUE(status.Ticked.isEmpty());
    }
}

TEST_F(DeviceSummaryTest, AValueThatDoesNotFitLaterStopsTheSaveThere)
{
    summary->Device(3)->SetZone(256);
    summary->SetStatusEntries(seSave);
    EXPECT_TRUE(summary->StartSave(&sender));
    EXPECT_TRUE(summary->ContinueSave(&sender));
    EXPECT_EQ(ErrorOf([&] { summary->ContinueSave(&sender); }),
              "Cannot send the Zone/Group/Area of device 3 on the Device Summary sheet to the panel: 256 must be 0 "
              "to 255.");
    EXPECT_EQ(sender.Sent.size(), 2);
    EXPECT_EQ(status.Ticked, (QList<int>{0, 0}));
}
