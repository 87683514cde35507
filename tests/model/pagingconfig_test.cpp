/*
 * Tests the paging page: the tree of its records, the order and data of what it saves, the
 * requests it loads with and how it decodes each reply. It also checks that only the reply to the
 * request sent last is taken, that short replies are refused and that bad values stop a save with
 * a message. The fixture turns on paging mode and attaches a recording status. Loads go through
 * LoadAll, which answers each request with PanelReply acting as the panel and feeds the reply back
 * to LoadData under the request's type. Cap-code items are numbered from 1, so item n holds area n
 * - 1 on the panel.
 */
#include "model/pagingconfig.h"

#include "framework/propertytree.h"
#include "model/capcodes.h"
#include "model/pagingrecords.h"
#include "model/tonetypes.h"
#include "seriesfixture.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

#include <functional>

using namespace model_testing;
using property_testing::ChildNames;

namespace {

// The paging page of a panel that knows everything: paging mode and DECT protocol take part.
class PagingPageTest : public ::testing::Test
{
protected:
    PagingPageTest()
    {
        // Paging mode is switched on here because a new page starts with it off, and without it
        // only the pager settings take part.
        page->SetTransferStatus(&status);
        page->SetPagingModeEnabled(true);
    }

    // Items are 1-based: CapCode(1, t) is panel area 0 and CapCode(26, t) is area 25.
    TLCapcode *CapCode(int pArea, int pToneType) const
    {
        return page->CapCodes()->GetItem(pArea)->GetCapCode(pToneType);
    }
    tLToneType *Tones(int pToneType) const { return page->ToneTypeList()->GetItem(pToneType); }
    void SetTones(const QString &pDay, const QString &pNight)
    {
        // Takes one character per tone type from each string, so both strings need at least
        // ToneTypeCount characters.
        for (int t = 1; t <= ToneTypeCount; ++t) {
            Tones(t)->DayCode()->SetValue(pDay.at(t - 1));
            Tones(t)->NightCode()->SetValue(pNight.at(t - 1));
        }
    }
    QString ToneCodes() const
    {
        QString codes;
        // Walks the list's current maximum, which a test may lower, so a shortened list gives
        // shorter code strings.
        for (int t = 1; t <= page->ToneTypeList()->Max(); ++t)
            codes += Tones(t)->DayCode()->Value();
        // The blank separates day codes from night codes; with every code empty the result is a
        // single blank.
        codes += u' ';
        for (int t = 1; t <= page->ToneTypeList()->Max(); ++t)
            codes += Tones(t)->NightCode()->Value();
        return codes;
    }
    // The type and first data byte of each record written.
    QStringList Heads() const
    {
        QStringList heads;
        for (const QString &sent : sender.Sent)
            heads << sent.left(sent.indexOf(u'[') + 3) + u']';
        return heads;
    }

    tRecordingStatus status;
    tPanelSender sender;
    tPropertyPtr<tLPagingConfig> page = NewRootProperty<tLPagingConfig>(QStringLiteral("Paging Config Page"), nullptr);
};

// The panel's answer to each request of the page: area a holds 1aat0t1 by day and 1aat0t2 by
// night for tone type t, the tone list re-page time 5 with day tones A to F and night tones H to
// C, DECT mode, pager level 4 and the protocol ESPA.
QString PanelReply(const QString &pRequest)
{
    // Dispatches on the request type code; the third character of an area request is the area
    // number, which also tells the tone list apart by its marker.
    switch (pRequest.at(0).unicode()) {
    case 0x82: {
        const int area = pRequest.at(2).unicode();
        if (area == tLToneListRec::Marker)
            return Bytes("1A 05 41 42 43 44 45 46 48 47 46 45 44 43");
        QString day;
        QString night;
        for (int t = 1; t <= ToneTypeCount; ++t) {
            // Area a and tone type t give 1000000 + a*10000 + t*100 + 1 by day, so area 0 tone 1
            // gives 1000101 and area 25 tone 3 gives 1250301; night strings end in 2.
            day += QString::number(1000000 + area * 10000 + t * 100 + 1);
            night += QString::number(1000000 + area * 10000 + t * 100 + 2);
        }
        // The reply repeats the area number first, then the day strings of all tone types, then
        // all the night strings.
        return QChar(area) + day + night;
    }
    case 0x86: return Bytes("01");
    case u'|': return Bytes("01 04");
    case 0x88: return Bytes("01");
    }
    // An unknown request type gets an empty reply, which LoadAll then reports as not taken.
    return QString();
}

} // namespace

TEST_F(PagingPageTest, TreeNamesAndRecordTypes)
{
    EXPECT_EQ(ChildNames(page.get()), "Paging Mode Areas Tone List Rec Pager Settings DECT Protocol");
    EXPECT_EQ(ChildNames(page->PagingModeSettings()), "Paging Mode");
    EXPECT_EQ(ChildNames(page->PagingArea()), "Cap Code List");
    EXPECT_EQ(ChildNames(page->ToneListRec()), "Repage Time Tone Type List");
    EXPECT_EQ(ChildNames(page->PagerSettings()), "Pager Level");
    EXPECT_EQ(ChildNames(page->DECTProtocolRec()), "DECT Protocol");
    EXPECT_EQ(page->CapCodes()->Max(), 26);
    EXPECT_EQ(page->ToneListRec()->Max_ToneTypes(), ToneTypeCount);
    // The send index of the area record runs from 0 to 25, one less than the 26 items.
    EXPECT_EQ(page->PagingArea()->MaxSendIndex(), 25);
    EXPECT_EQ(page->RepageTime(), 0);
    EXPECT_EQ(page->PagerLevel(), 0);
    EXPECT_EQ(page->PagingModeAsText(), "Radio Pager");
    EXPECT_EQ(page->DECTProtocolAsText(), "MEP");

    const QList<tLRecord *> records{page->PagingModeSettings(), page->PagingArea(), page->ToneListRec(),
                                    page->PagerSettings(), page->DECTProtocolRec()};
    QStringList types;
    for (tLRecord *record : records)
        types << HexText(QString(record->TxReqID()) + record->TxSetID());
    // The write type is always one above the request type.
    EXPECT_EQ(types, (QStringList{"86 87", "82 83", "82 83", "7C 7D", "88 89"}));
}

// Without paging mode (firmware before the cap codes) only the pager level takes part; the
// version switches set the flag, and a new page agrees with it.
TEST(PagingPage, WithoutPagingModeOnlyThePagerSettingsTravel)
{
    tRecordingStatus status;
    tPanelSender sender;
    auto page = NewRootProperty<tLPagingConfig>(QStringLiteral("Paging Config Page"), nullptr);
    page->SetTransferStatus(&status);
    // A new page has paging mode off, so its mode and tone list records are disabled for transfer.
    EXPECT_FALSE(page->PagingModeEnabled());
    page->DECTProtocolRec()->SetEnabledForTransfer(false);

    page->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines, (QStringList{"Saving Pager Settings"}));
    // With the protocol record disabled as well, the pager settings are the only record and go out
    // once.
    EXPECT_EQ(SaveAll(page.get(), sender), 1);
    EXPECT_EQ(sender.Sent, (QStringList{"write 7D [01 00]"}));
    sender.Sent.clear();
    // The reply "01 04" stores pager level 4.
    EXPECT_EQ(LoadAll(page.get(), sender, PanelReply), 1);
    EXPECT_EQ(sender.Sent, (QStringList{"request [7C 00]"}));
    EXPECT_EQ(page->PagerLevel(), 4);
    EXPECT_FALSE(page->PagingModeSettings()->EnabledForTransfer());
    EXPECT_FALSE(page->ToneListRec()->EnabledForTransfer());
}

TEST_F(PagingPageTest, SaveWritesAreasToneListModeLevelAndProtocolInOrder)
{
    // Runs the save with the protocol record on and off on the same page; the status is cleared
    // each time, so the line checks after the loop see only the second run.
    struct Case { bool dect; int count; QStringList tail; };
    const Case cases[] = {
        {true, 30, {"write 83 [1A]", "write 87 [00]", "write 7D [01]", "write 89 [00]"}},
        {false, 29, {"write 83 [19]", "write 83 [1A]", "write 87 [00]", "write 7D [01]"}},
    };
    for (const Case &c : cases) {
        page->DECTProtocolRec()->SetEnabledForTransfer(c.dect);
        sender.Sent.clear();
        status.ClearStatusTexts();
        page->SetStatusEntries(seSave);
        EXPECT_EQ(SaveAll(page.get(), sender), c.count);
        const QStringList heads = Heads();
        // The 26 areas always go first, in order 0 to 25, before the tone list, mode, level and
        // protocol.
        for (int a = 0; a <= 25; ++a)
            EXPECT_EQ(heads.at(a), QStringLiteral("write 83 [%1]").arg(HexText(QChar(a))));
        // With DECT on there are 30 sends, 26 areas and four others; with it off, 29, so the last
        // four then begin with area 25.
        EXPECT_EQ(heads.mid(c.count - 4), c.tail);
    }
    EXPECT_EQ(status.Lines, (QStringList{"Saving Paging Mode", "Saving Paging Settings", "Saving Tone List",
                                         "Saving Pager Settings"}));
    EXPECT_EQ(status.Ticked, (QList<int>(26, 1) + QList<int>{2, 0, 3}));
    // Every area record is its number and the twelve pager strings of its cap-code item.
    EXPECT_EQ(sender.Sent.at(3), QStringLiteral("write 83 [03 %1]").arg(HexText(QString("0020000").repeated(12))));
}

TEST_F(PagingPageTest, LoadRequestsEveryRecordAndStoresTheReplies)
{
    page->SetStatusEntries(seLoad);
    QStringList progress;
    // Thirty requests, 26 areas then the tone list, mode, level and protocol; each answer also
    // records the progress bar as seen when its request is answered.
    EXPECT_EQ(LoadAll(page.get(), sender,
                      [&](const QString &pRequest) {
                          progress << status.Progress();
                          return PanelReply(pRequest);
                      }),
              30);

    QStringList expected;
    for (int a = 0; a <= 25; ++a)
        expected << QStringLiteral("request [82 01 %1]").arg(HexText(QChar(a)));
    // The tone list is requested under the area type, with the marker 1A in place of an area
    // number.
    expected << "request [82 01 1A]" << "request [86 00]" << "request [7C 00]" << "request [88 00]";
    EXPECT_EQ(sender.Sent, expected);

    // The areas and the tone list tick when their reply is stored, the others when asked for;
    // the bar shows the areas stored so far.
    EXPECT_EQ(status.Ticked, (QList<int>(26, 1) + QList<int>{2, 0, 3, 4}));
    // After the first request the bar still reads "0 of 1"; once area 0 is stored it counts areas
    // against 25.
    EXPECT_EQ(progress.mid(0, 3), (QStringList{"0 of 1", "1 of 25", "2 of 25"}));

    // Item 1 holds area 0, so its tone type 1 day string comes from 1000000 + 100 + 1.
    EXPECT_EQ(CapCode(1, 1)->DayPagerString(), "1000101");
    EXPECT_EQ(CapCode(1, 6)->NightPagerString(), "1000602");
    EXPECT_EQ(CapCode(26, 3)->DayPagerString(), "1250301");
    EXPECT_EQ(CapCode(26, 6)->NightPagerString(), "1250602");
    EXPECT_EQ(page->RepageTime(), 5);
    EXPECT_EQ(ToneCodes(), "ABCDEF HGFEDC");
    EXPECT_EQ(page->PagingMode(), pmDECT);
    EXPECT_EQ(page->PagerLevel(), 4);
    EXPECT_EQ(page->DECTProtocolAsText(), "ESPA");
}

TEST_F(PagingPageTest, EachRecordWrites)
{
    struct Case { const char *what; std::function<void()> set; tLRecord *record; const char *data; };
    const Case cases[] = {
        {"pager level 3", [&] { page->SetPagerLevel(3); }, page->PagerSettings(), "01 03"},
        {"pager level 0", [&] { page->SetPagerLevel(0); }, page->PagerSettings(), "01 00"},
        {"pager level 6", [&] { page->SetPagerLevel(6); }, page->PagerSettings(), "00 01"},
        {"paging mode DECT", [&] { page->SetPagingMode(pmDECT); }, page->PagingModeSettings(), "01"},
        {"protocol ESPA", [&] { page->SetDECTProtocol(dpESPA); }, page->DECTProtocolRec(), "01"},
        {"radio pager tones",
         [&] {
             page->SetPagingMode(pmRadioPager);
             page->SetRepageTime(0);
             SetTones("AAABCD", "AAABCD");
         },
         page->ToneListRec(), "1A 00 41 41 41 42 43 44 41 41 41 42 43 44"},
        // DECT digits go out as the letters of their place; what means nothing goes out as D.
        {"DECT tones",
         [&] {
             page->SetPagingMode(pmDECT);
             page->SetRepageTime(59);
             // Digits 1 to 6 go out as A to F in their place; "9" and the blank mean nothing and
             // go out as D, and the day string's seventh and eighth digits are past the six tone
             // types and are not sent.
             SetTones("12345678", "ABCH9 ");
         },
         page->ToneListRec(), "1A 3B 41 42 43 44 45 46 41 42 43 48 44 44"},
    };
    for (const Case &c : cases) {
        c.set();
        EXPECT_EQ(HexText(c.record->GetDataToSend()), c.data) << c.what;
    }
}

TEST_F(PagingPageTest, EachRecordDecodesItsReply)
{
    struct Case { const char *what; tLRecord *record; const char *data; std::function<QString()> read; QString value; };
    const auto level = [&] { return QString::number(page->PagerLevel()); };
    const Case cases[] = {
        {"level flag 0", page->PagerSettings(), "00 05", level, "6"},
        {"level flag 1", page->PagerSettings(), "01 05", level, "5"},
        {"level flag 0 alone", page->PagerSettings(), "00", level, "6"},
        {"paging mode", page->PagingModeSettings(), "01", [&] { return page->PagingModeAsText(); }, "DECT"},
        {"protocol", page->DECTProtocolRec(), "01", [&] { return page->DECTProtocolAsText(); }, "ESPA"},
        {"tone list", page->ToneListRec(), "1A 07 41 42 43 44 45 46 48 47 46 45 44 43",
         [&] { return QString::number(page->RepageTime()) + u' ' + ToneCodes(); }, "7 ABCDEF HGFEDC"},
        {"area Z", page->PagingArea(), nullptr,
         [&] { return CapCode(26, 1)->DayPagerString() + u' ' + CapCode(26, 6)->NightPagerString(); },
         "1250101 1250602"},
    };
    for (const Case &c : cases) {
        // The request asks for area 25, which the area case uses to build its reply through
        // PanelReply; the other cases bring their own data.
        const QString request = QString(c.record->TxReqID()) + QChar(1) + QChar(25);
        c.record->SetDataToSend(c.data ? Bytes(c.data) : PanelReply(request));
        EXPECT_EQ(c.read(), c.value) << c.what;
    }
    // Storing area 25 leaves item 25, which holds area 24, at the default string.
    EXPECT_EQ(CapCode(25, 1)->DayPagerString(), "0020000");
}

TEST_F(PagingPageTest, DECTDigitsReachEveryCapCode)
{
    // The digit count set on the page is passed on to the area record and to every cap code, down
    // to item 26, tone type 6.
    page->SetDECTDigits(3);
    EXPECT_EQ(page->DECTDigits(), 3);
    EXPECT_EQ(page->PagingArea()->DECTDigits(), 3);
    EXPECT_EQ(CapCode(1, 1)->DECTDigits(), 3);
    EXPECT_EQ(CapCode(26, 6)->ShortNightPagerString(), "000");
}

// A reply answers the request sent last, once: a late or repeated area reply must not land on
// the area asked for next, and a reply nobody asked for is left to the caller's retry.
TEST_F(PagingPageTest, OnlyTheAnswerToTheRequestSentLastIsTaken)
{
    const QString area0 = PanelReply(Bytes("82 01 00"));
    const QString area1 = PanelReply(Bytes("82 01 01"));
    // Before any load begins, no request is outstanding and every reply is refused.
    EXPECT_FALSE(page->LoadData(QChar(0x82), area0)) << "nothing asked";
    EXPECT_FALSE(page->LoadData(QChar(0x86), Bytes("01")));

    page->SetStatusEntries(seLoad);
    ASSERT_TRUE(page->StartLoad(&sender));
    EXPECT_FALSE(page->LoadData(QChar(0x82), area1)) << "another area";
    EXPECT_FALSE(page->LoadData(QChar(0x86), Bytes("01"))) << "another type";
    // After the start only area 0 is outstanding; taking its reply clears it, so the same reply
    // again is a repeat and is refused.
    EXPECT_TRUE(page->LoadData(QChar(0x82), area0));
    EXPECT_FALSE(page->LoadData(QChar(0x82), area0)) << "a repeat";
    ASSERT_TRUE(page->ContinueLoad(&sender));
    // After the continue, area 1 is outstanding, so a late area 0 reply is refused and item 2
    // keeps its default.
    EXPECT_FALSE(page->LoadData(QChar(0x82), area0)) << "late";
    EXPECT_EQ(CapCode(2, 1)->DayPagerString(), "0020000");
    EXPECT_EQ(status.Ticked, (QList<int>{1}));
    EXPECT_TRUE(page->LoadData(QChar(0x82), area1));
    EXPECT_EQ(CapCode(2, 1)->DayPagerString(), "1010101");

    // A load begun again waits for area 0, not for what the cancelled one asked.
    ASSERT_TRUE(page->ContinueLoad(&sender));
    // A restart after a cancelled load waits for area 0 again, not for the area 2 the last
    // continue asked for.
    ASSERT_TRUE(page->StartLoad(&sender));
    EXPECT_FALSE(page->LoadData(QChar(0x82), PanelReply(Bytes("82 01 02"))));
    EXPECT_TRUE(page->LoadData(QChar(0x82), area0));

    // The tone list shares the type: while it is asked for, an area reply is no answer.
    page->PagingArea()->SetSendIndex(26);
    ASSERT_TRUE(page->ContinueLoad(&sender));
    EXPECT_EQ(sender.Sent.last(), "request [82 01 1A]");
    // The tone list shares the area type, so the area 25 reply is refused while the tone list is
    // outstanding.
    EXPECT_FALSE(page->LoadData(QChar(0x82), PanelReply(Bytes("82 01 19"))));
    EXPECT_TRUE(page->LoadData(QChar(0x82), PanelReply(Bytes("82 01 1A"))));
}

// The areas and the tone list have fixed layouts: a reply cut short is retried, not stored with
// what is missing read as values.
TEST_F(PagingPageTest, AReplyShorterThanItsLayoutIsNotTaken)
{
    const QString area0 = PanelReply(Bytes("82 01 00"));
    const QString tones = PanelReply(Bytes("82 01 1A"));
    ASSERT_TRUE(page->StartLoad(&sender));
    // A reply one character short is refused, and so is an empty one, and neither changes the
    // stored strings.
    EXPECT_FALSE(page->LoadData(QChar(0x82), area0.chopped(1)));
    EXPECT_FALSE(page->LoadData(QChar(0x82), QString()));
    EXPECT_EQ(CapCode(1, 6)->NightPagerString(), "0020000");
    // A reply longer than its layout is taken, and the strings it carries are stored.
    EXPECT_TRUE(page->LoadData(QChar(0x82), area0 + QChar(0x33)));
    EXPECT_EQ(CapCode(1, 6)->NightPagerString(), "1000602");

    page->PagingArea()->SetSendIndex(26);
    ASSERT_TRUE(page->ContinueLoad(&sender));
    EXPECT_FALSE(page->LoadData(QChar(0x82), tones.chopped(1)));
    // The cut tone reply left every tone code empty, which shows as the single blank.
    EXPECT_EQ(ToneCodes(), " ");
    EXPECT_TRUE(page->LoadData(QChar(0x82), tones));
    EXPECT_EQ(ToneCodes(), "ABCDEF HGFEDC");
}

// A value the record cannot carry stops the save before any of that record goes out or its
// line is ticked, with a message naming the setting.
TEST_F(PagingPageTest, AValueThatDoesNotFitStopsTheSave)
{
    struct Case { std::function<void()> set; int sentBefore; int line; const char *message; };
    const Case cases[] = {
        {[&] { CapCode(2, 2)->SetDayPagerString("00200"); }, 1, 1,
         "Cannot send the Day Call code of area B on the Paging  Config sheet to the panel: \"00200\" must have 7 "
         "characters."},
        {[&] { CapCode(26, 6)->SetNightPagerString("00200001"); }, 25, 1,
         "Cannot send the Night Attack code of area Z on the Paging  Config sheet to the panel: \"00200001\" must "
         "have 7 characters."},
        // A site file may hold fewer areas or tone types than the panel.
        {[&] { page->CapCodes()->SetMax(2); }, 2, 1,
         "Cannot send the cap codes of area C on the Paging  Config sheet to the panel: the site holds none."},
        {[&] { page->CapCodes()->GetItem(4)->SetMax(3); }, 3, 1,
         "Cannot send the cap codes of area D, Assist on the Paging  Config sheet to the panel: the site holds "
         "none."},
        {[&] { page->ToneTypeList()->SetMax(5); }, 26, 2,
         "Cannot send the Attack tones of the Tone Type List on the Paging  Config sheet to the panel: the site "
         "holds none."},
        // Numbers their fields cannot show.
        {[&] { page->SetRepageTime(60); }, 26, 2, "Pager Repeat Interval \"1:00\" on the Paging  Config "
                                                  "sheet cannot be sent to the panel: it must be from 1 to 59, or "
                                                  "Disabled"},
        {[&] { page->SetRepageTime(-1); }, 26, 2, "Pager Repeat Interval \"Disabled\" on the Paging  Config "
                                                  "sheet cannot be sent to the panel: it must be from 1 to 59, or "
                                                  "Disabled"},
        {[&] { page->SetPagingMode(tPagingMode(2)); }, 27, 0,
         "Paging \"2\" on the Paging  Config sheet cannot be sent to the panel: it must be Radio Pager or DECT"},
        {[&] { page->SetPagerLevel(7); }, 28, 3, "Radio Pager \"7\" on the Paging  Config sheet cannot be "
                                                 "sent to the panel: it must be Reset & Higher, Call & Higher, Presence & Higher, Assist & Higher, Emergency & Higher, Attack Only or Disabled"},
        {[&] { page->SetPagerLevel(-2); }, 28, 3, "Radio Pager \"-2\" on the Paging  Config sheet cannot be "
                                                  "sent to the panel: it must be Reset & Higher, Call & Higher, Presence & Higher, Assist & Higher, Emergency & Higher, Attack Only or Disabled"},
        {[&] { page->SetDECTProtocol(tDECTProtocol(2)); }, 29, 4,
         "DECT Protocol \"2\" on the Paging  Config sheet cannot be sent to the panel: it must be MEP or ESPA"},
    };
    for (const Case &c : cases) {
        // Each case works on a new page so a bad value from an earlier case cannot carry over; the
        // swap puts it in the fixture, and the old page goes when fresh leaves scope.
        auto fresh = NewRootProperty<tLPagingConfig>(QStringLiteral("Paging Config Page"), nullptr);
        page.swap(fresh);
        page->SetTransferStatus(&status);
        page->SetPagingModeEnabled(true);
        c.set();
        sender.Sent.clear();
        status.ClearStatusTexts();
        page->SetStatusEntries(seSave);
        try {
            SaveAll(page.get(), sender);
            ADD_FAILURE() << c.message;
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(sender.Sent.size(), c.sentBefore) << c.message;
        EXPECT_EQ(status.Ticked.count(c.line), c.line == 1 ? c.sentBefore : 0) << c.message;
    }
}

TEST_F(PagingPageTest, RepliesForAreasOrToneTypesTheSiteLacksStoreWhatItHas)
{
    // Shrinks the site to two areas, item 1 to three tone types and the tone list to five.
    page->CapCodes()->SetMax(2);
    page->CapCodes()->GetItem(1)->SetMax(3);
    page->ToneTypeList()->SetMax(5);
    page->PagingArea()->SetDataToSend(PanelReply(Bytes("82 01 00")));
    // Area 5 has no item on this site; the area 0 reply stored before keeps its values.
    page->PagingArea()->SetDataToSend(PanelReply(Bytes("82 01 05")));
    page->ToneListRec()->SetDataToSend(PanelReply(Bytes("82 01 1A")));
    // Tone type 3 is the last that item 1 holds, and its night string is stored.
    EXPECT_EQ(CapCode(1, 3)->NightPagerString(), "1000302");
    // Only the first five day and night tones of the reply are stored.
    EXPECT_EQ(ToneCodes(), "ABCDE HGFED");
}
