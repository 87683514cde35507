// A save is checked whole before its first record: every record it would write is built and
// dropped, and what the encoders refuse is collected, with nothing sent, ticked or acknowledged.

#include "model/capcodes.h"
#include "model/custnames.h"
#include "model/devicesummary.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/placenamespage.h"
#include "model/siteconfig.h"
#include "testpages.h"
#include "wholetransfer.h"

#include "platform/exception.h"

#include <gtest/gtest.h>

using namespace model_testing;

namespace {

class SaveRefusals : public testing::Test
{
protected:
    SaveRefusals()
    {
        Data.SetMainVersion(QStringLiteral("10A00"));
        Data.SetTransferStatus(&Status);
    }
    ~SaveRefusals() override { Data.SetTransferStatus(nullptr); }

    // One refused value in each kind of record, two in the site page and in the devices.
    void SpoilOneOfEachKind()
    {
        Data.DeviceSummary()->Device(20)->SetTextPtr(300);
        Data.DeviceSummary()->Device(21)->SetZone(256);
        Data.DeviceSummary()->Zone(2)->AreaEqn()->SetIntegerItem(3, 300);
        Data.DeviceSummary()->Group(4)->Divert()->SetIntegerItem(1, 256);
        Data.CustomPlaceNames()->CustomPlaceNames()->RVXCustNames()->Item(8)->SetName(QStringLiteral("Sixteen chars!!!"));
        Data.SiteCfg()->SetAL2Code(QStringLiteral("33"));
        Data.SiteCfg()->SetNightModeTime(QStringLiteral("24:00"));
        Data.PagingConfig()->CapCodes()->GetItem(2)->GetCapCode(2)->SetDayPagerString(QStringLiteral("00200"));
        Data.PagingConfig()->SetRepageTime(300);
        Data.PagingConfig()->SetDECTProtocol(tDECTProtocol(-1));
    }

    tWholeConfig Whole;
    tLAllCfgData &Data = *Whole.Data;
    tRecordingStatus Status;
};

TEST_F(SaveRefusals, EveryValueThatCannotGoIsFoundInSaveOrderAndNothingHappens)
{
    SpoilOneOfEachKind();
    Whole.CopyTime = true;
    Data.SetStatusEntries(seSave);
    const QStringList callsBefore = Status.Calls;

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
                  "Cannot send custom place name 9 to the panel: \"Sixteen chars!!!\" is longer than 13 characters.",
                  "User (AL2) Code \"33\" on the Site Config sheet cannot be sent to the panel: it must have 4 "
                  "characters",
                  "Night Mode starts at \"24:00\" on the Site Config sheet cannot be sent to the panel: it must be "
                  "a time of day from 00:00 to 23:59",
                  "Cannot send the Day Call code of area B on the Paging  Config sheet to the panel: \"00200\" "
                  "must have 7 characters.",
                  "Cannot send the Pager Repeat Interval 300 on the Paging  Config sheet to the panel: it must be "
                  "0 to 255.",
                  "Cannot send the DECT Protocol -1 on the Paging  Config sheet to the panel: it must be 0 to 255.",
              }));
    EXPECT_EQ(Status.Calls, callsBefore) << "no line ticked, no progress shown";
    EXPECT_TRUE(Whole.CopyTime) << "the clock was not sent, so the box stays checked";
    EXPECT_EQ(Data.Mode(), tLAllCfgData::allIdle);
}

TEST_F(SaveRefusals, OnlyRecordsThatTakePartAreChecked)
{
    SpoilOneOfEachKind();
    Data.DeviceSummary()->Zone(40)->AreaEqn()->SetIntegerItem(1, 999);
    // 07A99 sends 32 zones and neither the paging areas, the tone list nor the DECT protocol.
    Data.SetMainVersion(QStringLiteral("07A99"));
    const QStringList refusals = Data.SaveRefusals();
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
    EXPECT_EQ(Data.DeviceSummary()->Devices()->SaveRefusals().size(), 2);
}

TEST_F(SaveRefusals, ASaveThatPassesItsCheckSendsEveryRecordFromTheFirst)
{
    Whole.CopyTime = true;
    EXPECT_EQ(Data.SaveRefusals(), QStringList());
    const QList<tSentRecord> saved = Whole.SaveAll();
    EXPECT_EQ(Runs(saved), QStringList({"4A*256", "75*64", "73*32", "71*45", "52*1", "54*1", "50*1", "55*1", "79*1",
                                        "81*1", "7B*1", "7F*1", "8B*1", "83*27", "87*1", "7D*1", "89*1", "85*256"}));
    EXPECT_EQ(HexText(saved.first().Data.left(1)), QStringLiteral("01"));
    EXPECT_FALSE(Whole.CopyTime);
}

// A record that refuses again without moving on is reported once, and the check ends there
// instead of running for good.
TEST(SaveRefusalsOfAPage, ARecordThatStaysInPlaceEndsTheCheck)
{
    class tStuckRecord : public tCodeRecord
    {
    public:
        using tCodeRecord::tCodeRecord;
        QString GetDataToSend() override { throw platform::Error(QStringLiteral("Cannot send the Code.")); }
    };
    auto page = NewRootProperty<tSequencePage>(QStringLiteral("Page"), nullptr);
    NewProperty<tSeriesRecord>(QStringLiteral("Series"), page.get(), u'a', 3);
    NewProperty<tStuckRecord>(QStringLiteral("Stuck"), page.get(), u'c', QStringLiteral("Code"));
    NewProperty<tSeriesRecord>(QStringLiteral("After"), page.get(), u'e', 3);
    EXPECT_EQ(page->SaveRefusals(), QStringList({"Cannot send the Code."}));
}

} // namespace
