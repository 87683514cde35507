/*
 * Tests the behaviour that records share, through tCodeRecord (one record of a type) and
 * tSeriesRecord (a numbered run of records of one type), both placed on a tSequencePage.
 * SetStatusEntries gives each enabled record its own status line, and ReqData ticks that line
 * before it builds the request. A single record asks with its type and a zero count, and a series
 * asks with its type, 01 and the number. A record made while no status is attached gets no line
 * but still builds its requests.
 */
#include "model/record.h"

#include "testpages.h"
#include "transferrecorders.h"

#include <gtest/gtest.h>

using namespace model_testing;

namespace {

// A page holding the status, with a single record 'S' and a series 't' of three.
class RecordTest : public ::testing::Test
{
protected:
    RecordTest()
    {
        page->SetTransferStatus(&status);
        code = NewProperty<tCodeRecord>(QStringLiteral("Access Codes"), page.get(), u'S', QStringLiteral("Access Codes"));
        // The series has three members, so it asks for numbers 1 to 3.
        series = NewProperty<tSeriesRecord>(QStringLiteral("Zone Data"), page.get(), u't', 3);
    }

    tRecordingStatus status;
    tPropertyPtr<tSequencePage> page = NewRootProperty<tSequencePage>(QStringLiteral("Page"), nullptr);
    tCodeRecord *code;
    tSeriesRecord *series;
};

} // namespace

TEST_F(RecordTest, TypesAndStartState)
{
    EXPECT_EQ(code->TxReqID(), u'S');
    // The write type is the request type plus one: 'S' gives 'T', and 0x80 gives 0x81.
    EXPECT_EQ(code->TxSetID(), u'T');
    EXPECT_EQ(code->RxRetID(), u'S');
    EXPECT_EQ(NewProperty<tCodeRecord>(QStringLiteral("Timeouts"), page.get(), QChar(0x80), QString())->TxSetID(),
              QChar(0x81));
    EXPECT_TRUE(code->EnabledForTransfer());
    // No line before the lines of a transfer are made.
    EXPECT_EQ(code->StatusRecordIndex(), -1);
    // The send index counts from 0, while the numbers sent count from 1.
    EXPECT_EQ(series->SendIndex(), 0);
    EXPECT_EQ(code->ClassType(), QStringLiteral("Object"));
}

TEST_F(RecordTest, StatusLinesSayWhatTheTransferDoesToTheRecord)
{
    code->SetStatusEntries(seSave);
    series->SetStatusEntries(seLoad);
    // The lines are added in call order, and each record keeps the index of its own line.
    EXPECT_EQ(status.Lines, (QStringList{"Saving Access Codes", "Loading Zone Data"}));
    EXPECT_EQ(code->StatusRecordIndex(), 0);
    EXPECT_EQ(series->StatusRecordIndex(), 1);

    // A disabled record gets no line, and it drops the index it had.
    code->SetEnabledForTransfer(false);
    code->SetStatusEntries(seSave);
    EXPECT_EQ(code->StatusRecordIndex(), -1);
    EXPECT_EQ(status.Lines.size(), 2);
}

TEST_F(RecordTest, ASingleRequestIsTheTypeAndAZeroCountAndTicksTheLine)
{
    code->SetStatusEntries(seLoad);
    status.Calls.clear();
    // "53 00" is the type 'S' and a zero count.
    EXPECT_EQ(HexText(code->ReqData()), "53 00");
    EXPECT_EQ(status.Calls, (QStringList{"tick 0"}));
}

TEST_F(RecordTest, ADisabledRecordRequestsNothingAndTicksNothing)
{
    code->SetStatusEntries(seLoad);
    series->SetStatusEntries(seLoad);
    code->SetEnabledForTransfer(false);
    series->SetEnabledForTransfer(false);
    status.Calls.clear();

    EXPECT_EQ(code->ReqData(), QString());
    EXPECT_EQ(series->ReqData(), QString());
    series->CheckStatusBox();
    // With the record disabled, CheckStatusBox leaves the send index at 0.
    EXPECT_EQ(series->SendIndex(), 0);
    EXPECT_TRUE(status.Calls.isEmpty());
}

TEST_F(RecordTest, ASeriesRequestsEachNumberOnceAndThenNothing)
{
    series->SetStatusEntries(seLoad);
    QStringList requests;
    for (int i = 0; i < 5; ++i)
        requests << HexText(series->ReqData());
    EXPECT_EQ(requests, (QStringList{"74 01 01", "74 01 02", "74 01 03", "", ""}));
    // Every call ticks first, with the numbers already asked for.
    EXPECT_EQ(status.Calls.mid(1, 3), (QStringList{"tick 0", "max 3", "pos 0"}));
    // Entry 0 of Calls belongs to the line; each ReqData then adds three entries, so entries 10 to
    // 12 come from the fourth call, which reports all 3 numbers asked for and returns an empty
    // request.
    EXPECT_EQ(status.Calls.mid(10, 3), (QStringList{"tick 0", "max 3", "pos 3"}));
}

TEST_F(RecordTest, ANumberAboveAByteIsLeftToTheLinkToCut)
{
    series->Count = 256;
    series->SetSendIndex(255);
    // Index 255 asks for number 256, which becomes the single character 0x100 that HexText shows
    // as "100": the record does not cut it to a byte.
    EXPECT_EQ(HexText(series->ReqData()), "74 01 100");
}

TEST(RecordWithoutStatus, MakesNoLineAndTicksNothingButStillTransfers)
{
    auto page = NewRootProperty<tSequencePage>(QStringLiteral("Page"), nullptr);
    auto *code = NewProperty<tCodeRecord>(QStringLiteral("Call Code"), page.get(), u'O', QStringLiteral("Call Code"));
    auto *series = NewProperty<tSeriesRecord>(QStringLiteral("Groups"), page.get(), u'r', 2);
    // With no status attached, SetStatusEntries sets the index back to -1 even though it was set
    // to 0.
    code->SetStatusRecordIndex(0);
    code->SetStatusEntries(seSave);
    EXPECT_EQ(code->StatusRecordIndex(), -1);
    EXPECT_EQ(HexText(code->ReqData()), "4F 00");
    EXPECT_EQ(HexText(series->ReqData()), "72 01 01");
}
