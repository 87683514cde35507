/*
 * Tests the site configuration page: how a new page lays itself out in the site file, how its
 * setters reach the child records, how each record encodes a write and decodes a reply, and how a
 * whole save or load runs through a recording link. The tSitePage fixture builds a page with
 * values every record accepts, and gives it a recording status, a recording sender, a fixed clock
 * and a copy-time flag. Its Save and Load drive StartSave/ContinueSave or StartLoad/ContinueLoad,
 * and Load feeds LoadData one reply per request type between steps. The transfer tests check the
 * order of records sent, which status lines are ticked and when the copy-time flag is cleared.
 * They also check that a refused reply or an unsendable value leaves the page unchanged and stops
 * the transfer.
 */
#include "model/siteconfig.h"

#include "framework/memoproperty.h"
#include "framework/propertylist.h"
#include "model/siterecords.h"
#include "platform/exception.h"
#include "transferrecorders.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace model_testing;

namespace {

// "13 00 07" as the record text of those bytes.
QString Bytes(const QString &pHex)
{
    // Each blank-separated token is read as base 16 and becomes one character. A token that is not
    // hex reads as 0, and an empty or all-blank string gives empty text.
    QString text;
    for (const QString &code : pHex.split(u' ', Qt::SkipEmptyParts))
        text += QChar(code.toUShort(nullptr, 16));
    return text;
}

// "Name=value" of each child, blank-separated.
QString Values(const tPexCompoundProperty *pRecord)
{
    // Children are listed by index, so the text follows the record's own order, for example
    // "Logger Setting=3 Surveyor Enable=TRUE".
    QStringList values;
    for (int i = 0; i < pRecord->Count(); ++i)
        values << pRecord->Entry(i)->PropertyName() + u'=' + pRecord->Entry(i)->Value();
    return values.join(u' ');
}

// Null when the page has no child of that name or the child is not a compound property; callers
// that need a record assert on this.
tPexCompoundProperty *Child(const tPexCompoundProperty *pOwner, const char *pName)
{
    return dynamic_cast<tPexCompoundProperty *>(pOwner->Children()->FindChild(QLatin1String(pName), QString(), false));
}

QDateTime FixedClock()
{
    // A fixed time makes the clock record's bytes the same on every run.
    return QDateTime(QDate(2013, 5, 4), QTime(7, 8, 9));
}

// A site page with the settings of a new setup, a status, a link that records, a fixed clock
// and a copy-time check box.
struct tSitePage
{
    // The constructor's own defaults would not pass a save: the access codes are empty and both
    // timeouts are 0, outside 1 to 8. These settings give each record a value it can send, and the
    // save test's expected bytes follow from them.
    tSitePage()
    {
        page->SetTransferStatus(&status);
        page->SetClock(&FixedClock);
        // The first callback reports the check box and the second unchecks it. Both capture this,
        // so the page reads and clears this fixture's copyTime.
        page->SetCopyTimeCB({[this] { return copyTime; }, [this] { copyTime = false; }});
        page->SetAL2Code("3312");
        page->SetAL3Code("1231");
        page->SetCallCode("DADU");
        page->SetAttackCode("DADU");
        page->SetNightModeTime("19:00");
        page->SetDayModeTime("07:30");
        page->SetAccTimeout(1);
        page->SetDivTimeout(1);
        page->SetAttackState(true);
        // Four leading blanks, which the system-name record keeps as its leading-space count; they
        // go out as the first four 20 bytes of the 8B write.
        page->SetSystemName("    Lumetra");
        page->SetSystemNameEnabled(true);
    }

    QStringList Save()
    {
        // Status lines are set up before the transfer starts, so each sent record can tick its
        // line.
        page->SetStatusEntries(seSave);
        // StartSave sends the first record; each ContinueSave sends the next and returns false
        // once nothing is left. The loop body is empty because only the sent log matters.
        for (bool more = page->StartSave(&sender); more; more = page->ContinueSave(&sender)) {
        }
        return sender.Sent;
    }

    // Runs a load as the main window does, going on only when the page takes the reply the
    // panel gives for each request (from replies, by request type).
    QStringList Load(const std::map<char16_t, QString> &pReplies)
    {
        page->SetStatusEntries(seLoad);
        // A missing reply or one LoadData refuses ends the loop. A test can therefore stop a load
        // at a chosen record by leaving that type out of the map.
        for (bool more = page->StartLoad(&sender); more; more = page->ContinueLoad(&sender)) {
            // The recorded request reads "request [51 00]".
            const QChar type = Bytes(sender.Sent.last().mid(9, 2)).at(0);
            const auto reply = pReplies.find(type.unicode());
            if (reply == pReplies.end() || !page->LoadData(type, reply->second))
                break;
        }
        return sender.Sent;
    }

    // The page as the site file holds it.
    QStringList FileLines() const
    {
        QStringList lines;
        // The second and third arguments are passed as the single-page test does.
        page->Save(lines, false, 0);
        return lines;
    }

    // Members are built in declaration order and destroyed in reverse, so page is built after
    // status and sender and destroyed before them.
    bool copyTime = false;
    tRecordingStatus status;
    tRecordingSender sender;
    tPropertyPtr<tLSiteConfig> page = NewRootProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), nullptr);
};

// Each TEST_F gets a fresh fixture, so one test's flag, log and page never reach another.
class SiteConfigTest : public ::testing::Test, protected tSitePage
{
};

} // namespace

// The site file holds the page under these names, in this order; the constructors give the
// built-in reset codes and leave the rest empty, false or 0.
TEST(SiteConfigPage, NewPageWritesItsSettingsUnderTheirFileNames)
{
    // Without the fixture's settings, this page holds only what its constructors give.
    auto page = NewRootProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), nullptr);
    QStringList lines;
    page->Save(lines, false, 0);
    // Each address memo has five blank lines, matching the five lines the address test expects
    // after every clear.
    const QString blankMemo = "    // \n    // \n    // \n    // \n    // \n  End Memo\n";
    EXPECT_EQ(lines.join(u'\n') + u'\n',
              "Object Site Config Page\n"
              "  Client Name = \n"
              "  Memo Client Address\n" + blankMemo +
              "  Client Tel = \n"
              "  Installer Name = \n"
              "  Memo Installer Address\n" + blankMemo +
              "  Panel Location = \n"
              "  Install Date = \n"
              "  Commission Date = \n"
              "  Engineer No. = \n"
              "  Engineer = \n"
              "  Object Attack Code\n    Attack Code = 7295\n  End Object\n"
              "  Object Access Codes\n    AL2 Code = \n    AL3 Code = \n  End Object\n"
              "  Object Call Code\n    Call Code = 7419\n  End Object\n"
              "  Object Timed Mode Settings\n    Night Mode Time = \n    Day Mode Time = \n"
              "    Night Mode Autoenable = FALSE\n    HTM2015 Enable = FALSE\n"
              "    Call Follow in Day Mode = FALSE\n  End Object\n"
              "  Object Timeouts\n    Acc Timeout = 0\n    Div Timeout = 0\n  End Object\n"
              "  Object Logger setting\n    Logger Setting = 0\n    Surveyor Enable = FALSE\n  End Object\n"
              "  Object Emergency Mode Settings\n    Emergency State = FALSE\n    Attack State = FALSE\n"
              "  End Object\n"
              "  Object System Name\n    System Name = \n    Leading Spaces = 0\n  End Object\n"
              "End Object\n");
    // Call follow is enabled by default, while the system name starts disabled even though its
    // record is enabled for transfer.
    EXPECT_TRUE(page->CallFollowInDayModeEnabled());
    EXPECT_FALSE(page->SystemNameEnabled());
    EXPECT_TRUE(page->SystemNameRecord()->EnabledForTransfer());
    EXPECT_EQ(page->Mode(), tLSiteConfig::scIdle);
}

TEST(SiteConfigPage, AddressLinesZeroToFourExistAfterEveryClear)
{
    auto page = NewRootProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), nullptr);
    page->SetClientAddress(4, "AB1 2CD");
    page->SetInstallerAddress(0, "1 High Street");
    EXPECT_EQ(page->ClientAddress()->Lines(), (QStringList{"", "", "", "", "AB1 2CD"}));
    EXPECT_EQ(page->GetInstallerAddress(0), "1 High Street");
    EXPECT_THROW(page->GetClientAddress(5), platform::Error);

    // Clear also empties the attack code that the constructor gave a built-in value.
    page->Clear();
    EXPECT_EQ(page->ClientAddress()->Lines(), QStringList(5, QString()));
    EXPECT_EQ(page->InstallerAddress()->Lines(), QStringList(5, QString()));
    EXPECT_EQ(page->AttackCode(), "");
}

TEST(SiteConfigPage, SettingsReachTheirRecords)
{
    auto page = NewRootProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), nullptr);
    page->SetLoggerSetting(3);
    page->SetSurveyorEnable(true);
    EXPECT_EQ(Values(Child(page.get(), "Logger setting")), "Logger Setting=3 Surveyor Enable=TRUE");
    EXPECT_TRUE(page->LoggerEnabled());
    // LoggerEnabled follows the setting: any nonzero step counts as enabled and 0 as disabled.
    page->SetLoggerSetting(0);
    EXPECT_FALSE(page->LoggerEnabled());

    page->SetCallFollowInDayMode(true);
    page->SetCallFollowInDayModeEnabled(true);
    EXPECT_TRUE(page->CallFollowInDayMode());
    // While call follow is not enabled, the getter reads false even though true was stored.
    page->SetCallFollowInDayModeEnabled(false);
    EXPECT_FALSE(page->CallFollowInDayMode());
    EXPECT_FALSE(page->CallFollowInDayModeEnabled());

    // The name's leading blanks become the count (2), and the trailing blank is dropped.
    page->SetSystemName("  ABC ");
    EXPECT_EQ(Values(page->SystemNameRecord()), "System Name=ABC Leading Spaces=2");
    EXPECT_EQ(page->SystemName(), "  ABC");
}

// One write and one reply of each record kind, and the request for it.
TEST(SiteRecords, EachRecordWritesAndReadsItsLayout)
{
    struct Case
    {
        const char *record;
        QStringList values;
        const char *request, *writeType, *written, *reply, *read;
    };
    // Each case sets the record's entries by index, then checks the request, the write type and
    // the written bytes. It then feeds a reply and checks the values read back. The reply here
    // differs from the written data, so the read check proves the record stored the panel's
    // values.
    const Case cases[] = {
        {"Attack Code", {"DADU"}, "51 00", "52", "44 41 44 55", "37 32 39 35", "Attack Code=7295"},
        {"Access Codes", {"3312", "1231"}, "53 00", "54", "33 33 31 32 31 32 33 31", "31 31 31 31 32 32 32 32",
         "AL2 Code=1111 AL3 Code=2222"},
        {"Call Code", {"DADU"}, "4F 00", "50", "44 41 44 55", "55 55 44 44 41", "Call Code=UUDD"},
        {"Timed Mode Settings", {"19:00", "07:30", "TRUE", "FALSE", "TRUE"}, "78 00", "79", "13 00 07 1E 01 00 01",
         "07 05 14 00 00 00",
         "Night Mode Time=07:05 Day Mode Time=20:00 Night Mode Autoenable=FALSE HTM2015 Enable=FALSE "
         "Call Follow in Day Mode=FALSE"},
        {"Timeouts", {"1", "8"}, "80 00", "81", "01 08", "05 FF", "Acc Timeout=5 Div Timeout=255"},
        {"Logger setting", {"5", "TRUE"}, "7A 00", "7B", "01 03 02 01", "01 0A 02 00",
         "Logger Setting=12 Surveyor Enable=FALSE"},
        {"Emergency Mode Settings", {"FALSE", "TRUE"}, "7E 00", "7F", "00 01", "01 00",
         "Emergency State=TRUE Attack State=FALSE"},
        {"System Name", {"ABC", "2"}, "8A 00", "8B", "20 20 41 42 43 20 20 20 20 20 20 20 20 20 20 20",
         "20 20 20 57 61 72 64 20 36 20 20 20 20 20 20 20", "System Name=Ward 6 Leading Spaces=3"},
    };
    // All cases share one page, so the last case's reply is what the page's system name shows
    // afterwards.
    auto page = NewRootProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), nullptr);
    for (const Case &c : cases) {
        auto *record = dynamic_cast<tLSiteRecord *>(Child(page.get(), c.record));
        ASSERT_TRUE(record) << c.record;
        for (int i = 0; i < c.values.size(); ++i)
            record->Entry(i)->SetValue(c.values.at(i));
        EXPECT_EQ(HexText(record->GetReqData()), c.request) << c.record;
        EXPECT_EQ(HexText(record->TxSetID()), c.writeType) << c.record;
        EXPECT_EQ(HexText(record->GetDataToSend()), c.written) << c.record;
        EXPECT_TRUE(record->TakeReply(Bytes(c.reply))) << c.record;
        EXPECT_EQ(Values(record), c.read) << c.record;
    }
    // The reply's three leading blanks come back as the leading-space count, and the trailing
    // blanks are dropped.
    EXPECT_EQ(page->SystemName(), "   Ward 6");
}

TEST(SiteRecords, TheClockGoesOutAsYearMonthDayHourMinuteSecond)
{
    // The year byte is the year less 2000, so only 2000 to 2255 fit (2255 gives FF). A year on
    // either side throws instead of wrapping.
    EXPECT_EQ(HexText(DateTimeRecordData(FixedClock())), "0D 05 04 07 08 09");
    EXPECT_EQ(HexText(DateTimeRecordData(QDateTime(QDate(2255, 12, 31), QTime(23, 59, 59)))), "FF 0C 1F 17 3B 3B");
    EXPECT_EQ(DateTimeRecordType, u'U');
    EXPECT_THROW(DateTimeRecordData(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))), platform::Error);
    EXPECT_THROW(DateTimeRecordData(QDateTime(QDate(2256, 1, 1), QTime(0, 0))), platform::Error);
}

TEST(SiteRecords, TheCallFollowByteGoesOnlyToVersionsThatKnowIt)
{
    auto page = NewRootProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), nullptr);
    auto *record = dynamic_cast<tLSiteRecord *>(Child(page.get(), "Timed Mode Settings"));
    page->SetNightModeTime("19:00");
    page->SetDayModeTime("07:30");
    page->SetNightModeAutoenable(true);
    page->SetCallFollowInDayMode(true);
    // Hours and minutes go out as single bytes, 19:00 as 13 00 and 07:30 as 07 1E, then the three
    // flags; the seventh byte is call follow.
    EXPECT_EQ(HexText(record->GetDataToSend()), "13 00 07 1E 01 00 01");

    page->SetCallFollowInDayModeEnabled(false);
    // With call follow not enabled, the record is six bytes long.
    EXPECT_EQ(HexText(record->GetDataToSend()), "13 00 07 1E 01 00");
    // A panel that sends the byte anyway does not turn call follow on.
    EXPECT_TRUE(record->TakeReply(Bytes("13 00 07 1E 01 01 01")));
    // The sixth byte is still read, which is why HTM2015 turns on, but the seventh is ignored
    // while call follow is disabled.
    EXPECT_FALSE(page->CallFollowInDayMode());
    EXPECT_TRUE(page->HTM2015Enable());

    page->SetCallFollowInDayModeEnabled(true);
    EXPECT_TRUE(record->TakeReply(Bytes("13 00 07 1E 01 01 01")));
    EXPECT_TRUE(page->CallFollowInDayMode());
}

TEST(SiteRecords, LoggerSettingsRoundTripThroughTheirFourBytes)
{
    struct Case { int setting; const char *written; };
    // Each step is written as three bytes and the surveyor flag is appended as a fourth. Setting 0
    // writes a first byte of 00, any other setting 01.
    const Case cases[] = {
        {0, "00 FE 00"}, {1, "01 FF 01"}, {2, "01 00 02"}, {3, "01 01 02"}, {4, "01 02 02"}, {12, "01 0A 02"},
    };
    auto page = NewRootProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), nullptr);
    auto *record = dynamic_cast<tLSiteRecord *>(Child(page.get(), "Logger setting"));
    for (const Case &c : cases) {
        for (const bool surveyor : {false, true}) {
            page->SetLoggerSetting(c.setting);
            page->SetSurveyorEnable(surveyor);
            const QString written = record->GetDataToSend();
            EXPECT_EQ(HexText(written), QString(c.written) + (surveyor ? " 01" : " 00")) << c.setting;
            // The page is set to other values before the reply, so the checks below see what
            // TakeReply stored and not what was left over.
            page->SetLoggerSetting(99);
            page->SetSurveyorEnable(!surveyor);
            ASSERT_TRUE(record->TakeReply(written));
            EXPECT_EQ(page->LoggerSetting(), c.setting);
            EXPECT_EQ(page->SurveyorEnable(), surveyor);
        }
    }
    // A step beyond the list's is read as the panel gives it (a save then refuses it).
    EXPECT_TRUE(record->TakeReply(Bytes("01 FF 02 00")));
    // The listed cases write 2 as 00 and 12 as 0A, so a second byte of FF reads as 255 + 2 = 257.
    EXPECT_EQ(page->LoggerSetting(), 257);
    // Not enabled reads as disabled whatever the other bytes say.
    EXPECT_TRUE(record->TakeReply(Bytes("00 05 02 00")));
    EXPECT_EQ(page->LoggerSetting(), 0);
}

TEST_F(SiteConfigTest, SaveWritesTheRecordsInTurnAndTheClockWhenAsked)
{
    // With the box checked, the clock record (type 55) goes out fourth, between the call code and
    // the timed mode settings.
    copyTime = true;
    const QString records[] = {
        "write 52 [44 41 44 55]",
        "write 54 [33 33 31 32 31 32 33 31]",
        "write 50 [44 41 44 55]",
        "write 55 [0D 05 04 07 08 09]",
        "write 79 [13 00 07 1E 00 00 00]",
        "write 81 [01 01]",
        "write 7B [00 FE 00 00]",
        "write 7F [00 01]",
        "write 8B [20 20 20 20 4C 75 6D 65 74 72 61 20 20 20 20 20]",
    };
    // There are eight lines for nine writes, because the clock record has no status line.
    page->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines, (QStringList{"Saving Attack Reset Code", "Saving Access Codes", "Saving Call Reset Code",
                                         "Saving Night Mode Settings", "Saving Access/Divert Timeouts",
                                         "Saving Logger Settings", "Saving Emergency Mode Setting",
                                         "Saving System Name"}));

    // StartSave sends the first record; ContinueSave calls 1 to 8 send the rest.
    EXPECT_TRUE(page->StartSave(&sender));
    for (int i = 1; i < 9; ++i) {
        // The box stays checked until the panel has acknowledged the clock.
        EXPECT_EQ(copyTime, i <= 4) << i;
        EXPECT_TRUE(page->ContinueSave(&sender));
    }
    // A ninth ContinueSave finds nothing left and returns false.
    EXPECT_FALSE(page->ContinueSave(&sender));
    EXPECT_EQ(sender.Sent, QStringList(std::begin(records), std::end(records)));
    EXPECT_FALSE(copyTime);
    // The clock has no line.
    EXPECT_EQ(status.Ticked, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(page->Mode(), tLSiteConfig::scIdle);

    // The box is unchecked now: the next save leaves the clock out.
    sender.Sent.clear();
    Save();
    EXPECT_EQ(sender.Sent.size(), 8);
    // Without the clock, the timed mode settings move from the fifth write to the fourth.
    EXPECT_EQ(sender.Sent.at(3), records[4]);
}

TEST_F(SiteConfigTest, WithoutTheSystemNameTheTransferEndsAfterTheEmergencyMode)
{
    // The record is left out of the transfer, but the status list still holds eight lines, as the
    // check below shows.
    page->SetSystemNameEnabled(false);
    EXPECT_EQ(Save().size(), 7);
    EXPECT_EQ(sender.Sent.last(), "write 7F [00 01]");
    EXPECT_EQ(status.Lines.size(), 8);

    sender.Sent.clear();
    const std::map<char16_t, QString> replies = {
        {0x51, "DADU"}, {u'S', "33121231"}, {u'O', "DADU"}, {u'x', Bytes("13 00 07 1E 00 00 00")},
        {0x80, Bytes("01 01")}, {u'z', Bytes("00 FE 00 00")}, {u'~', Bytes("00 01")},
    };
    // All seven replies are taken, and no request for the system name follows the emergency mode
    // one.
    EXPECT_EQ(Load(replies).last(), "request [7E 00]");

    // Switched on by the main window but off for this firmware: no line, no request.
    page->SetSystemNameEnabled(true);
    // The record's own transfer flag takes away its status line as well as its write, giving seven
    // lines here against eight above.
    page->SystemNameRecord()->SetEnabledForTransfer(false);
    status.ClearStatusTexts();
    sender.Sent.clear();
    EXPECT_EQ(Save().size(), 7);
    EXPECT_EQ(status.Lines.size(), 7);
}

TEST_F(SiteConfigTest, LoadRequestsEachRecordAndStoresItsReply)
{
    // The box is checked so that the end of the test shows a load leaves it alone.
    copyTime = true;
    // Keys are request types; each differs from its record's write type, for example 51 requests
    // the attack code and 52 writes it.
    const std::map<char16_t, QString> replies = {
        {0x51, "UUUU"},
        {u'S', "11112222"},
        {u'O', "AAAA"},
        {u'x', Bytes("16 2D 06 00 01 00 01")},
        {0x80, Bytes("02 03")},
        {u'z', Bytes("01 FF 01 01")},
        {u'~', Bytes("01 00")},
        {0x8A, "  Ward 6"},
    };
    // Eight requests, one per record and none for the clock, and each stored reply moves the load
    // on.
    EXPECT_EQ(Load(replies), (QStringList{"request [51 00]", "request [53 00]", "request [4F 00]", "request [78 00]",
                                          "request [80 00]", "request [7A 00]", "request [7E 00]",
                                          "request [8A 00]"}));
    EXPECT_EQ(status.Lines.first(), "Loading Attack Reset Code");
    EXPECT_EQ(status.Ticked, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(page->AttackCode(), "UUUU");
    EXPECT_EQ(page->AL2Code(), "1111");
    EXPECT_EQ(page->AL3Code(), "2222");
    EXPECT_EQ(page->CallCode(), "AAAA");
    // The timed mode reply's 16 2D becomes 22:45 and 06 00 becomes 06:00. The remaining bytes turn
    // on night mode autoenable and call follow.
    EXPECT_EQ(page->NightModeTime(), "22:45");
    EXPECT_EQ(page->DayModeTime(), "06:00");
    EXPECT_TRUE(page->NightModeAutoenable());
    EXPECT_TRUE(page->CallFollowInDayMode());
    EXPECT_EQ(page->AccTimeout(), 2);
    EXPECT_EQ(page->DivTimeout(), 3);
    // Logger reply 01 FF reads as step 1, following the same encoding as the logger round-trip
    // test.
    EXPECT_EQ(page->LoggerSetting(), 1);
    EXPECT_TRUE(page->SurveyorEnable());
    EXPECT_TRUE(page->EmergState());
    EXPECT_FALSE(page->AttackState());
    EXPECT_EQ(page->SystemName(), "  Ward 6");
    EXPECT_TRUE(page->LoadWarnings().isEmpty());
    EXPECT_EQ(page->Mode(), tLSiteConfig::scIdle);
    // A load never sends the clock.
    EXPECT_TRUE(copyTime);
}

// Only the reply to the request sent last is taken; anything else is refused so that the
// caller asks again, and stores nothing.
TEST_F(SiteConfigTest, ARecordThatAnswersNoOutstandingRequestIsRefused)
{
    // Before StartLoad no request is outstanding, so even the right type is refused.
    EXPECT_FALSE(page->LoadData(u'S', "11112222")) << "nothing asked";

    page->StartLoad(&sender);
    EXPECT_FALSE(page->LoadData(u'S', "11112222")) << "another type";
    EXPECT_FALSE(page->LoadData(u'U', Bytes("0D 05 04 07 08 09"))) << "the clock";
    // 52 is the attack code's write type, not its request type 51.
    EXPECT_FALSE(page->LoadData(QChar(0x52), "UUUU")) << "the write type";
    EXPECT_EQ(page->AL2Code(), "3312");
    EXPECT_TRUE(page->LoadData(QChar(0x51), "UUUU"));
    EXPECT_EQ(page->AttackCode(), "UUUU");
    // A second reply to the same request is refused, so the first one stays.
    EXPECT_FALSE(page->LoadData(QChar(0x51), "AAAA")) << "answered already";
    EXPECT_EQ(page->AttackCode(), "UUUU");

    // ContinueLoad requests the access codes, so type S is now taken.
    page->ContinueLoad(&sender);
    EXPECT_TRUE(page->LoadData(u'S', "11112222"));

    // A save asks for nothing.
    page->StartSave(&sender);
    EXPECT_FALSE(page->LoadData(QChar(0x51), "AAAA"));
    EXPECT_EQ(page->AttackCode(), "UUUU");
}

// The missing bytes of a short reply would be stored as zeros; the timed mode settings may
// lack the call-follow byte and a system name may have any length.
TEST_F(SiteConfigTest, AReplyShorterThanItsLayoutIsRefusedAndAskedForAgain)
{
    struct Case { char16_t type; const char *shortReply; const char *fullReply; };
    const Case cases[] = {
        {0x51, "55 55 55", "55 55 55 55"},
        {u'S', "31 31 31 31 32 32 32", "31 31 31 31 32 32 32 32"},
        {u'O', "41 41 41", "41 41 41 41"},
        {u'x', "16 2D 06 00 01", "16 2D 06 00 01 00"},
        {0x80, "05", "05 06"},
        {u'z', "01 05 02", "01 05 02 00"},
        {u'~', "01", "01 01"},
        {0x8A, nullptr, ""},
    };
    // The loop checks that the load moves to each case's record in this order before feeding it.
    page->StartLoad(&sender);
    for (const Case &c : cases) {
        ASSERT_EQ(sender.Sent.last(), QStringLiteral("request [%1 00]").arg(HexText(QChar(c.type))));
        if (c.shortReply) {
            const QStringList before = FileLines();
            // The refused short reply must leave the whole page's file text as it was, so no field
            // was half-written.
            EXPECT_FALSE(page->LoadData(QChar(c.type), Bytes(c.shortReply))) << c.shortReply;
            EXPECT_EQ(FileLines(), before) << c.shortReply;
        }
        // The timed mode reply of six bytes, without call follow, and the empty system name are
        // taken as complete.
        EXPECT_TRUE(page->LoadData(QChar(c.type), Bytes(c.fullReply))) << c.fullReply;
        page->ContinueLoad(&sender);
    }
    EXPECT_EQ(page->NightModeTime(), "22:45");
    // The six-byte timed mode reply had no call-follow byte, and the page reads the setting as
    // off.
    EXPECT_FALSE(page->CallFollowInDayMode());
    EXPECT_EQ(page->SystemName(), "");
}

// A value that does not fit its record would go out shifted or cut: the encoder names it, the
// record is neither sent nor ticked, and the page stays before it.
TEST_F(SiteConfigTest, AValueThatDoesNotFitItsRecordStopsTheSaveNamingTheSetting)
{
    struct Case
    {
        // Each case breaks one setting of an otherwise sendable fixture. sentBefore is how many
        // writes go out before the record holding that setting.
        std::function<void(tLSiteConfig *)> set;
        int sentBefore;
        const char *message;
    };
    const Case cases[] = {
        {[](tLSiteConfig *p) { p->SetAttackCode(""); }, 0,
         "Attack Reset Code \"\" on the Site Config sheet cannot be sent to the panel: it must have 4 characters"},
        {[](tLSiteConfig *p) { p->SetAL2Code("331"); }, 1,
         "User (AL2) Code \"331\" on the Site Config sheet cannot be sent to the panel: it must have 4 characters"},
        {[](tLSiteConfig *p) { p->SetAL3Code("12311"); }, 1,
         "Engineer (AL3) Code \"12311\" on the Site Config sheet cannot be sent to the panel: it must have 4 "
         "characters"},
        {[](tLSiteConfig *p) { p->SetCallCode("DAD"); }, 2,
         "Call Reset Code \"DAD\" on the Site Config sheet cannot be sent to the panel: it must have 4 characters"},
        {[](tLSiteConfig *p) { p->SetNightModeTime("24:00"); }, 3,
         "Night Mode starts at \"24:00\" on the Site Config sheet cannot be sent to the panel: it must be a time "
         "of day from 00:00 to 23:59"},
        {[](tLSiteConfig *p) { p->SetDayModeTime("07:60"); }, 3,
         "Night Mode ends at \"07:60\" on the Site Config sheet cannot be sent to the panel: it must be a time of "
         "day from 00:00 to 23:59"},
        {[](tLSiteConfig *p) { p->SetDayModeTime("7:30"); }, 3,
         "Night Mode ends at \"7:30\" on the Site Config sheet cannot be sent to the panel: it must be a time of "
         "day from 00:00 to 23:59"},
        {[](tLSiteConfig *p) { p->SetNightModeTime("ab:cd"); }, 3,
         "Night Mode starts at \"ab:cd\" on the Site Config sheet cannot be sent to the panel: it must be a time "
         "of day from 00:00 to 23:59"},
        // Where a record holds two values that cannot go, the message names the one its sheet shows first.
        {[](tLSiteConfig *p) { p->SetAL2Code("1"); p->SetAL3Code("2"); }, 1,
         "User (AL2) Code \"1\" on the Site Config sheet cannot be sent to the panel: it must have 4 characters"},
        {[](tLSiteConfig *p) { p->SetNightModeTime("1"); p->SetDayModeTime("2"); }, 3,
         "Night Mode starts at \"1\" on the Site Config sheet cannot be sent to the panel: it must be a time of day "
         "from 00:00 to 23:59"},
        // A number its field cannot show.
        {[](tLSiteConfig *p) { p->SetAccTimeout(9); }, 4,
         "Call Accept Timeout \"9\" on the Site Config sheet cannot be sent to the panel: it must be a number "
         "from 1 to 8"},
        {[](tLSiteConfig *p) { p->SetDivTimeout(0); }, 4,
         "Divert Timeout \"0\" on the Site Config sheet cannot be sent to the panel: it must be a number from 1 "
         "to 8"},
        {[](tLSiteConfig *p) { p->SetDivTimeout(-1); }, 4,
         "Divert Timeout \"-1\" on the Site Config sheet cannot be sent to the panel: it must be a number from 1 "
         "to 8"},
        {[](tLSiteConfig *p) { Child(p, "Timeouts")->Entry(0)->SetValue("x"); }, 4,
         "Call Accept Timeout \"x\" on the Site Config sheet cannot be sent to the panel: it must be a number from "
         "1 to 8"},
        {[](tLSiteConfig *p) { p->SetLoggerSetting(13); }, 5,
         "Print Log \"13\" on the Site Config sheet cannot be sent to the panel: it must be a number from 0 to 12"},
        {[](tLSiteConfig *p) { p->SetLoggerSetting(-1); }, 5,
         "Print Log \"-1\" on the Site Config sheet cannot be sent to the panel: it must be a number from 0 to 12"},
    };
    for (const Case &c : cases) {
        // A fresh fixture per case keeps each broken value from reaching the next case.
        tSitePage t;
        c.set(t.page.get());
        QString message;
        try {
            // Save throws from whichever StartSave or ContinueSave reaches the bad record; message
            // stays empty if nothing throws, and that fails the check below.
            t.Save();
        } catch (const platform::Error &e) {
            message = e.message();
        }
        EXPECT_EQ(message, c.message);
        // The failing record is neither written nor ticked.
        EXPECT_EQ(t.sender.Sent.size(), c.sentBefore) << c.message;
        EXPECT_EQ(t.status.Ticked.size(), c.sentBefore) << c.message;
        // Going on tries the same record again instead of passing over it.
        EXPECT_THROW(t.page->ContinueSave(&t.sender), platform::Error) << c.message;
        EXPECT_EQ(t.sender.Sent.size(), c.sentBefore) << c.message;
    }
}

// An unprogrammed panel answers FF FF for a time: storing "255:255" would make every later save
// fail on it, so the setting keeps its value and the load warns.
TEST_F(SiteConfigTest, ATimeFromThePanelThatIsNoTimeOfDayIsKeptAndWarned)
{
    // Each case loads through the timed mode settings only; night and day are the values expected
    // afterwards.
    struct Case { const char *reply; const char *night, *day; QStringList warnings; };
    const Case cases[] = {
        {"FF FF 08 00 01 00 01", "19:00", "08:00",
         {"Night Mode Time \"255:255\" from the panel is not a time of day; it keeps \"19:00\""}},
        {"18 00 17 3C 01 00 01", "19:00", "07:30",
         {"Night Mode Time \"24:00\" from the panel is not a time of day; it keeps \"19:00\"",
          "Day Mode Time \"23:60\" from the panel is not a time of day; it keeps \"07:30\""}},
        {"17 3B 00 00 01 00 01", "23:59", "00:00", {}},
    };
    for (const Case &c : cases) {
        tSitePage t;
        const std::map<char16_t, QString> replies = {{0x51, "DADU"}, {u'S', "33121231"}, {u'O', "DADU"},
                                                     {u'x', Bytes(c.reply)}};
        // With no reply for type 80, the load stops after requesting the timeouts, as the next
        // check confirms.
        t.Load(replies);
        EXPECT_EQ(t.sender.Sent.last(), "request [80 00]") << c.reply;
        EXPECT_EQ(t.page->NightModeTime(), c.night) << c.reply;
        EXPECT_EQ(t.page->DayModeTime(), c.day) << c.reply;
        EXPECT_TRUE(t.page->NightModeAutoenable()) << c.reply;
        EXPECT_TRUE(t.page->CallFollowInDayMode()) << c.reply;
        EXPECT_EQ(t.page->LoadWarnings(), c.warnings) << c.reply;
        // A save after the load must succeed, which holds because the kept times are valid.
        EXPECT_NO_THROW(t.Save()) << c.reply;
    }

    // A kept value from a damaged file is quoted short, as every message quotes a value.
    page->SetDayModeTime(QString(1500000, u'1'));
    Load({{0x51, "DADU"}, {u'S', "33121231"}, {u'O', "DADU"}, {u'x', Bytes("FF FF FF FF 00 00 00")}});
    EXPECT_EQ(page->LoadWarnings(),
              QStringList({"Night Mode Time \"255:255\" from the panel is not a time of day; it keeps \"19:00\"",
                           "Day Mode Time \"255:255\" from the panel is not a time of day; it keeps \""
                               + QString(60, u'1') + "...\""}));
    // A new load begins with no warnings.
    page->StartLoad(&sender);
    EXPECT_TRUE(page->LoadWarnings().isEmpty());
}

// Sixteen blanks from the panel are no name: keeping 16 leading blanks would push a name typed
// later out of the 16-character field.
TEST_F(SiteConfigTest, ABlankSystemNameKeepsNoLeadingBlanks)
{
    // Every record is answered, so the load reaches the system name and gets sixteen blanks for
    // it.
    Load({{0x51, "DADU"}, {u'S', "33121231"}, {u'O', "DADU"}, {u'x', Bytes("13 00 07 1E 00 00 00")},
          {0x80, Bytes("01 01")}, {u'z', Bytes("00 FE 00 00")}, {u'~', Bytes("00 01")},
          {0x8A, QString(16, u' ')}});
    EXPECT_EQ(Values(page->SystemNameRecord()), "System Name= Leading Spaces=0");
    EXPECT_EQ(page->SystemName(), "");

    // With no leading blanks kept, ABC starts the field, and the written name is padded with
    // blanks to 16 bytes.
    page->SetSystemName(page->SystemName() + "ABC");
    sender.Sent.clear();
    Save();
    EXPECT_EQ(sender.Sent.last(), "write 8B [41 42 43 20 20 20 20 20 20 20 20 20 20 20 20 20]");

    // Tabs count as blanks too, so a name of only whitespace reads back empty.
    page->SetSystemName(" \t ");
    EXPECT_EQ(page->SystemName(), "");
}

TEST_F(SiteConfigTest, WithoutACopyTimeCheckBoxTheClockIsNotSent)
{
    // An empty callback pair means there is no box to read, so the save leaves out the clock,
    // exactly as when the box is unchecked.
    page->SetCopyTimeCB({});
    EXPECT_EQ(Save().size(), 8);
    EXPECT_EQ(sender.Sent.at(3), "write 79 [13 00 07 1E 00 00 00]");
}
