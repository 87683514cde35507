/*
 * Tests the caller ID page and the transfer record it owns, using a recording status object and a
 * fake sender that logs each write and request. One save or load is a series of 256 steps on the
 * record's send index: steps 1 to 255 carry caller IDs 1 to 255, and step 256 carries the flags
 * record, which holds whether IDs are sent to displays. The tests cover how each step is encoded
 * and how each reply is decoded. They also cover the status lines, progress and ticks that a
 * series produces, the frame the real link builds, which replies the page accepts, and what a
 * disabled record does.
 */
#include "model/calleridconfig.h"

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "framework/propertytree.h"
#include "model/callerids.h"
#include "seriesfixture.h"

#include <gtest/gtest.h>

using namespace model_testing;
using property_testing::ChildNames;

namespace {

// Each test gets a fresh root page with no owner, already wired to a status object. The status
// lines, progress and ticks it records can be checked after each step.
class CallerIDPageTest : public ::testing::Test
{
protected:
    // The status must be set before SetStatusEntries or StartSave, or those calls have nowhere to
    // report.
    CallerIDPageTest() { page->SetTransferStatus(&status); }

    // The record does the encoding and decoding of transfer data, so most checks go through it
    // rather than the page.
    tLCallerIDsRec *record() const { return page->CallIDsRec(); }

    tRecordingStatus status;
    tPanelSender sender;
    tPropertyPtr<tLCallerIDConfig> page = NewRootProperty<tLCallerIDConfig>(QStringLiteral("Caller IDs Page"), nullptr);
};

// The panel's caller IDs: ID n is "Bed n" with trailing blanks to 16 characters, and the IDs are
// not sent to the displays.
QString PanelReply(const QString &pRequest)
{
    // The third character of a request is the ID number. Masking it to its low byte turns the
    // flags request, sent as number 0x100, into 0, which gets the two-byte flags reply.
    const int n = pRequest.at(2).unicode() & 0xFF;
    if (n == 0)
        return Bytes("00 00");
    // A name reply is the ID character followed by a 16-character name. For request "84 01 05"
    // this is character 5, then "Bed 5", then 11 blanks.
    return QChar(n) + QStringLiteral("Bed %1").arg(n).leftJustified(16);
}

} // namespace

TEST_F(CallerIDPageTest, TreeNamesAndRecordTypes)
{
    EXPECT_EQ(ChildNames(page.get()), "Caller Ids Rec");
    EXPECT_EQ(ChildNames(record()), "Caller IDs");
    // The page and its record share one list object, so a write through either is seen by both.
    EXPECT_EQ(page->CallerIDList(), record()->CallerIDList());
    EXPECT_EQ(HexText(QString(record()->TxReqID()) + record()->TxSetID()), "84 85");
    // 256 steps: 255 names plus the flags record.
    EXPECT_EQ(record()->MaxSendIndex(), 256);
    page->SetCallerID(7, "Day room");
    EXPECT_EQ(page->GetCallerID(7), "Day room");
}

TEST_F(CallerIDPageTest, EachRecordWrites)
{
    struct Case { int before; const char *name; bool toDisplays; const char *data; };
    // With index 4 the next step sends ID 5, one ID byte and 16 name bytes, so a 20-character name
    // loses its last 4. With index 254 it sends ID 255 (FF). With index 255 it sends the flags as
    // 00 followed by 01 or 00, and index 256 is past the end, so nothing is sent.
    const Case cases[] = {
        {4, "Ward 5", true, "05 57 61 72 64 20 35 20 20 20 20 20 20 20 20 20 20"},
        {4, "A name of twenty chr", true, "05 41 20 6E 61 6D 65 20 6F 66 20 74 77 65 6E 74 79"},
        {254, "", true, "FF 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20"},
        {255, "", true, "00 01"},
        {255, "", false, "00 00"},
        {256, "", true, ""},
    };
    for (const Case &c : cases) {
        // The name goes to the ID that the next step sends. From index 255 on there is no such ID,
        // so ID 1 is written, which does not touch the output checked.
        page->SetCallerID(c.before + 1 <= 255 ? c.before + 1 : 1, c.name);
        page->SetIDsSentToDisplays(c.toDisplays);
        record()->SetSendIndex(c.before);
        EXPECT_EQ(HexText(record()->GetDataToSend()), c.data) << c.before << c.name;
    }
}

TEST_F(CallerIDPageTest, EachReplyDecodes)
{
    struct Case { const char *data; bool toDisplays; const char *name200; };
    const Case cases[] = {
        {"00 00", false, ""},
        {"00 01", true, ""},
        {"00", false, ""},
        {"00 02", true, ""},
        {"C8 42 65 64 20 31 32 20 20 0D 00", true, "Bed 12"},
        {"C8 20 4C 65 61 64", true, " Lead"},
        {"", true, " Lead"},
    };
    for (const Case &c : cases) {
        // Reset before each case so the effect of each flags reply shows on its own. The names are
        // not reset, so the empty reply in the last case leaves " Lead" from the case before it.
        page->SetIDsSentToDisplays(true);
        // A reply that starts 00 is the flags record, and "00 02" leaves the flag set. An ID reply
        // loses its trailing blanks and control characters, here CR and NUL, but keeps a leading
        // blank.
        record()->SetDataToSend(Bytes(c.data));
        EXPECT_EQ(page->IDsSentToDisplays(), c.toDisplays) << c.data;
        EXPECT_EQ(page->GetCallerID(200), c.name200) << c.data;
    }
}

TEST_F(CallerIDPageTest, SaveWritesTheNamesAndThenTheFlags)
{
    page->SetCallerID(1, "Bed 1");
    page->SetIDsSentToDisplays(false);
    page->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines, (QStringList{"Saving Caller IDs"}));

    QStringList progress;
    // StartSave sends step 1 and ContinueSave sends each further step. Each returns whether more
    // remain, and progress is read after each step that leaves more to send.
    bool more = page->StartSave(&sender);
    while (more) {
        progress << status.Progress();
        more = page->ContinueSave(&sender);
    }
    ASSERT_EQ(sender.Sent.size(), 256);
    EXPECT_EQ(sender.Sent.first(), "write 85 [01 42 65 64 20 31 20 20 20 20 20 20 20 20 20 20 20]");
    for (int n = 1; n <= 255; ++n)
        EXPECT_TRUE(sender.Sent.at(n - 1).startsWith(QStringLiteral("write 85 [%1 ").arg(HexText(QChar(n))))) << n;
    // The flags byte is 00 because IDs were set not to go to displays.
    EXPECT_EQ(sender.Sent.last(), "write 85 [00 00]");
    // The flags record ticks nothing.
    EXPECT_EQ(status.Ticked, QList<int>(255, 0));
    EXPECT_EQ(progress.at(0), "1 of 256");
    // The progress count covers all 256 steps, so the last entry read is for step 255.
    EXPECT_EQ(progress.at(254), "255 of 256");
}

TEST_F(CallerIDPageTest, LoadAsksForEveryIDThenTheFlagsAsNumberZero)
{
    page->SetStatusEntries(seLoad);
    // The count of 256 matches the requests checked below.
    EXPECT_EQ(LoadAll(page.get(), sender, PanelReply), 256);
    for (int n = 1; n <= 255; ++n)
        EXPECT_EQ(sender.Sent.at(n - 1), QStringLiteral("request [84 01 %1]").arg(HexText(QChar(n))));
    // HexText prints the whole number 0x100 as "100". The flags request is not cut to a byte here;
    // PanelReply does that.
    EXPECT_EQ(sender.Sent.last(), "request [84 01 100]");
    EXPECT_EQ(page->GetCallerID(1), "Bed 1");
    EXPECT_EQ(page->GetCallerID(255), "Bed 255");
    // ID 0 is never requested, so it stays empty.
    EXPECT_EQ(page->GetCallerID(0), "");
    EXPECT_FALSE(page->IDsSentToDisplays());
    // A tick per request (the call that ends the series too), and one per name stored.
    EXPECT_EQ(status.Ticked.size(), 257 + 255);
}

// The 256th request goes out with the low byte of its number: the flags record is asked for as
// number 0. The frame holds the number whole; the port puts its low byte on the wire, and the
// checksum counts that byte.
TEST_F(CallerIDPageTest, TheLinkSendsTheFlagsRequestAsByteZero)
{
    // The real panel and link handler replace the fake sender, so the framed output text can be
    // checked.
    TCommsPanel panel;
    TLCommsHandler handler;
    handler.SetCommsPanel(&panel);
    QStringList frames;
    panel.SetOnOutput([&frames](void *, const QString &pText) { frames << pText; });

    ASSERT_TRUE(page->StartLoad(&handler));
    // Jumping to the last index makes the next ContinueLoad ask for the flags record.
    record()->SetSendIndex(255);
    ASSERT_TRUE(page->ContinueLoad(&handler));
    EXPECT_EQ(frames.last(), QStringLiteral("<SOH><#84><SOH>") + QChar(0x100) + QStringLiteral("<#85>"));
    EXPECT_TRUE(page->LoadData(QChar(0x84), Bytes("00 01")));
}

// A reply answers the request sent last, once; a late, repeated or empty one must not land on
// another caller ID.
TEST_F(CallerIDPageTest, OnlyTheAnswerToTheRequestSentLastIsTaken)
{
    // Before StartLoad nothing is outstanding, so even a well-formed reply for ID 1 is refused.
    EXPECT_FALSE(page->LoadData(QChar(0x84), PanelReply(Bytes("84 01 01")))) << "nothing asked";

    ASSERT_TRUE(page->StartLoad(&sender));
    EXPECT_FALSE(page->LoadData(QChar(0x84), PanelReply(Bytes("84 01 02")))) << "another ID";
    EXPECT_FALSE(page->LoadData(QChar(0x85), PanelReply(Bytes("84 01 01")))) << "another type";
    EXPECT_FALSE(page->LoadData(QChar(0x84), QString())) << "empty";
    EXPECT_TRUE(page->LoadData(QChar(0x84), PanelReply(Bytes("84 01 01"))));
    // ID 1 is answered once, so a second reply for it is refused and the stored name stays "Bed
    // 1".
    EXPECT_FALSE(page->LoadData(QChar(0x84), QChar(1) + QStringLiteral("Again"))) << "a repeat";
    EXPECT_EQ(page->GetCallerID(1), "Bed 1");

    ASSERT_TRUE(page->ContinueLoad(&sender));
    EXPECT_FALSE(page->LoadData(QChar(0x84), QChar(1) + QStringLiteral("Late"))) << "late";
    // While ID 2 is outstanding, a reply shaped like the flags record is refused.
    EXPECT_FALSE(page->LoadData(QChar(0x84), Bytes("00 01"))) << "flags before asked";
    EXPECT_EQ(page->GetCallerID(1), "Bed 1");
    EXPECT_TRUE(page->IDsSentToDisplays());

    // The flags reply may be the lone number.
    record()->SetSendIndex(255);
    ASSERT_TRUE(page->ContinueLoad(&sender));
    EXPECT_FALSE(page->LoadData(QChar(0x84), PanelReply(Bytes("84 01 FF"))));
    // The flags reply is accepted as a single 00 byte, and it clears the flag.
    EXPECT_TRUE(page->LoadData(QChar(0x84), Bytes("00")));
    EXPECT_FALSE(page->IDsSentToDisplays());
    // The flags step was the last one, so nothing remains.
    EXPECT_FALSE(page->ContinueLoad(&sender));
}

TEST_F(CallerIDPageTest, ADisabledRecordMakesThePageSendNothing)
{
    record()->SetEnabledForTransfer(false);
    page->SetStatusEntries(seSave);
    // A disabled record adds no status line.
    EXPECT_TRUE(status.Lines.isEmpty());
    EXPECT_FALSE(page->StartSave(&sender));
    EXPECT_FALSE(page->StartLoad(&sender));
    EXPECT_TRUE(sender.Sent.isEmpty());
    EXPECT_FALSE(page->LoadData(QChar(0x84), Bytes("01 41")));
}
