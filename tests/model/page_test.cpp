/*
 * Tests how a sequence page lists status lines for its records, saves them, loads them and routes
 * replies, using a tree that holds a code record, a series of three, a plain property and a
 * sub-page with a code record and a series of two. Each test first builds status lines with
 * SetStatusEntries. It then calls StartSave or StartLoad once and ContinueSave or ContinueLoad
 * until one returns false, and checks what the recording sender and status captured. A sub-page's
 * records are walked in place among its parent's children, and each record ticks the lines of the
 * status found on the nearest page that has one.
 */
#include "model/page.h"

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "testpages.h"
#include "transferrecorders.h"

#include <gtest/gtest.h>

using namespace model_testing;

namespace {

// The whole configuration in small: access code 'S', a series 't' of three, a comment that is
// no record, and a sub-page with call code 'O' and a series 'r' of two.
class PageTest : public ::testing::Test
{
protected:
    PageTest()
    {
        // The status is attached before any child exists, so every record made below resolves its
        // status through the root.
        root->SetTransferStatus(&status);
        access = NewProperty<tCodeRecord>(QStringLiteral("Access"), root.get(), u'S', QStringLiteral("Access Codes"));
        zones = NewProperty<tSeriesRecord>(QStringLiteral("Zone Data"), root.get(), u't', 3);
        // A plain property among the children is left out of disableAll and gets no status line in
        // any test.
        NewProperty<tPexSimpleProperty>(QStringLiteral("Comment"), root.get());
        sub = NewProperty<tSequencePage>(QStringLiteral("Sub Page"), root.get());
        call = NewProperty<tCodeRecord>(QStringLiteral("Call"), sub, u'O', QStringLiteral("Call Reset Code"));
        // This value comes back as the data bytes of the "write 50" entry, so the save tests can
        // check that the call record sends its own code.
        call->Code->SetValue(QStringLiteral("7419"));
        groups = NewProperty<tSeriesRecord>(QStringLiteral("Group Data"), sub, u'r', 2);
    }

    void disableAll()
    {
        // Lists every record in the fixture; the comment property is not a record and is left out.
        for (tLRecord *record : std::initializer_list<tLRecord *>{access, zones, call, groups})
            record->SetEnabledForTransfer(false);
    }

    // Runs the transfer to its end as the main window does: start, then continue while it sends.
    int save(tLPage *pPage)
    {
        int sends = 0;
        // Each true return stands for one record sent, so the count equals the number of sends;
        // the false return that ends the loop adds nothing.
        for (bool more = pPage->StartSave(&sender); more; more = pPage->ContinueSave(&sender))
            ++sends;
        return sends;
    }
    int load(tLPage *pPage)
    {
        int sends = 0;
        for (bool more = pPage->StartLoad(&sender); more; more = pPage->ContinueLoad(&sender))
            ++sends;
        return sends;
    }

    tRecordingStatus status;
    tRecordingSender sender;
    // Declared after status and sender, so it is destroyed before them while it still holds a
    // pointer to the status; the constructor body can use it because member initialisers run
    // first.
    tPropertyPtr<tSequencePage> root = NewRootProperty<tSequencePage>(QStringLiteral("Config Data"), nullptr);
    // Raw pointers into the root's tree, set in the constructor.
    tCodeRecord *access;
    tSeriesRecord *zones;
    tSequencePage *sub;
    tCodeRecord *call;
    tSeriesRecord *groups;
};

} // namespace

TEST_F(PageTest, StatusLinesFollowTheChildOrderWithSubPagesInPlace)
{
    root->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines, (QStringList{"Saving Access Codes", "Saving Zone Data", "Saving Call Reset Code",
                                         "Saving Group Data"}));
    // Line indices run in child order with the sub-page's records in place, so the second record
    // of the sub-page has index 3.
    EXPECT_EQ(groups->StatusRecordIndex(), 3);

    status.ClearStatusTexts();
    root->SetStatusEntries(seLoad);
    EXPECT_EQ(status.Lines.first(), "Loading Access Codes");
}

TEST_F(PageTest, SaveWritesEachRecordUnderItsWriteTypeAndTicksItsLine)
{
    root->SetStatusEntries(seSave);
    status.Calls.clear();
    // Seven sends: one code record, three zones, the call code and two groups. Each write type is
    // one above the request code the record loads with, for example 'S' requests and 0x54 writes.
    EXPECT_EQ(save(root.get()), 7);
    EXPECT_EQ(sender.Sent, (QStringList{"write 54 [31 32 33 34]", "write 75 [01 78]", "write 75 [02 78]",
                                        "write 75 [03 78]", "write 50 [37 34 31 39]", "write 73 [01 78]",
                                        "write 73 [02 78]"}));
    EXPECT_EQ(status.Calls.mid(0, 6), (QStringList{"max 1", "pos 0", "tick 0", "tick 1", "max 3", "pos 1"}));
    // Each send ticks the line of the record that sent it: 0 for access, 1 three times for zones,
    // 2 for call and 3 twice for groups.
    EXPECT_EQ(status.Ticked, (QList<int>{0, 1, 1, 1, 2, 3, 3}));
}

TEST_F(PageTest, LoadSendsTheRequestTextsAndRoutesRepliesByType)
{
    root->SetStatusEntries(seLoad);
    EXPECT_EQ(load(root.get()), 7);
    EXPECT_EQ(sender.Sent, (QStringList{"request [53 00]", "request [74 01 01]", "request [74 01 02]",
                                        "request [74 01 03]", "request [4F 00]", "request [72 01 01]",
                                        "request [72 01 02]"}));

    // A reply is routed by its type code through the sub-page to the record that owns it; an
    // unknown type such as 'P' returns false.
    EXPECT_TRUE(root->LoadData(u'O', QStringLiteral("9999")));
    EXPECT_EQ(call->Code->Value(), "9999");
    EXPECT_TRUE(root->LoadData(u'r', QStringLiteral("\x01xyz")));
    EXPECT_EQ(groups->Received, (QStringList{"\x01xyz"}));
    EXPECT_FALSE(root->LoadData(u'P', QStringLiteral("9999")));
}

TEST_F(PageTest, ANumberedSeriesShowsTheNumbersAlreadyAskedFor)
{
    auto page = NewRootProperty<tSequencePage>(QStringLiteral("Zones"), nullptr);
    auto *series = NewProperty<tSeriesRecord>(QStringLiteral("Zone Data"), page.get(), u't', 32);
    page->SetTransferStatus(&status);
    page->SetStatusEntries(seLoad);

    QStringList progress;
    // One progress reading after the start and one after each continue gives 33 readings for 32
    // requests, the last taken after the final continue has returned false.
    bool more = page->StartLoad(&sender);
    progress << status.Progress();
    while (more) {
        more = page->ContinueLoad(&sender);
        progress << status.Progress();
    }
    ASSERT_EQ(sender.Sent.size(), 32);
    for (int n = 1; n <= 32; ++n)
        EXPECT_EQ(sender.Sent.at(n - 1), QStringLiteral("request [74 01 %1]").arg(HexText(QChar(n))));
    ASSERT_EQ(progress.size(), 33);
    EXPECT_EQ(progress.first(), "0 of 32");
    EXPECT_EQ(progress.at(31), "31 of 32");
    EXPECT_EQ(progress.last(), "32 of 32");
    EXPECT_EQ(series->StatusRecordIndex(), 0);
    EXPECT_EQ(status.Ticked, QList<int>(33, 0));
}

TEST_F(PageTest, DisabledRecordsHaveNoLineAndArePassedOver)
{
    access->SetEnabledForTransfer(false);
    groups->SetEnabledForTransfer(false);
    root->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines, (QStringList{"Saving Zone Data", "Saving Call Reset Code"}));
    EXPECT_EQ(access->StatusRecordIndex(), -1);
    EXPECT_EQ(groups->StatusRecordIndex(), -1);
    EXPECT_EQ(access->GetDataToSend(), QString());

    // Only the three zones and the call code are sent, and the disabled records ask for no data.
    EXPECT_EQ(save(root.get()), 4);
    EXPECT_EQ(sender.Sent.first(), "write 75 [01 78]");
    EXPECT_EQ(sender.Sent.last(), "write 50 [37 34 31 39]");
}

TEST_F(PageTest, APageWithEveryRecordDisabledSendsNothing)
{
    disableAll();
    root->SetStatusEntries(seSave);
    EXPECT_TRUE(status.Lines.isEmpty());
    // With nothing enabled, a start returns false at once on the root and on the sub-page alike.
    EXPECT_FALSE(root->StartSave(&sender));
    EXPECT_FALSE(root->StartLoad(&sender));
    EXPECT_FALSE(sub->StartSave(&sender));
    EXPECT_TRUE(sender.Sent.isEmpty());
}

TEST_F(PageTest, StartBeginsAgainAfterATransferCancelledHalfWay)
{
    root->StartSave(&sender);
    root->ContinueSave(&sender);
    sender.Sent.clear();
    // A new start begins again at the first record instead of going on from the second zone where
    // the cancelled save stopped.
    EXPECT_TRUE(root->StartSave(&sender));
    EXPECT_TRUE(root->ContinueSave(&sender));
    EXPECT_EQ(sender.Sent, (QStringList{"write 54 [31 32 33 34]", "write 75 [01 78]"}));

    sender.Sent.clear();
    // A sub-page started on its own begins with its own first record, the call code.
    EXPECT_TRUE(sub->StartLoad(&sender));
    EXPECT_EQ(sender.Sent, (QStringList{"request [4F 00]"}));
}

TEST_F(PageTest, SubPagesAndRecordsUseTheStatusOfTheNearestPageThatHasOne)
{
    tRecordingStatus own;
    sub->SetTransferStatus(&own);
    root->SetStatusEntries(seSave);
    // Each record's line goes to the status of its nearest page, so the root's status keeps only
    // the two lines above the sub-page.
    EXPECT_EQ(status.Lines, (QStringList{"Saving Access Codes", "Saving Zone Data"}));
    EXPECT_EQ(own.Lines, (QStringList{"Saving Call Reset Code", "Saving Group Data"}));

    sub->StartSave(&sender);
    EXPECT_EQ(own.Calls.mid(2), (QStringList{"max 1", "pos 0", "tick 0"}));

    // With the sub-page's own status removed, the sub-page and its records fall back to the root's
    // status, and the line index taken from the old status is dropped.
    sub->SetTransferStatus(nullptr);
    EXPECT_EQ(call->StatusRecordIndex(), -1);
    EXPECT_EQ(sub->TransferStatus(), &status);
    EXPECT_EQ(tLPage::TransferStatusOf(call), &status);
}

// Lines are made per transfer after the status is cleared. A reply reaching a record that has
// no line in this transfer must tick nothing: the strict status fails the test otherwise.
TEST_F(PageTest, ARecordOutsideTheTransferKeepsNoLineOfAnEarlierOne)
{
    // Before any SetStatusEntries no record has a line, so a stored reply ticks nothing.
    EXPECT_TRUE(root->LoadData(u't', QStringLiteral("\x01")));
    EXPECT_TRUE(status.Ticked.isEmpty());

    root->SetStatusEntries(seLoad);
    status.ClearStatusTexts();
    sub->SetStatusEntries(seLoad);
    EXPECT_EQ(status.Lines, (QStringList{"Loading Call Reset Code", "Loading Group Data"}));
    EXPECT_EQ(zones->StatusRecordIndex(), -1);
    EXPECT_EQ(access->StatusRecordIndex(), -1);

    EXPECT_TRUE(root->LoadData(u't', QStringLiteral("\x03")));
    EXPECT_TRUE(status.Ticked.isEmpty());
    EXPECT_TRUE(root->LoadData(u'r', QStringLiteral("\x01")));
    EXPECT_EQ(status.Ticked, (QList<int>{1}));
}

TEST_F(PageTest, AnotherStatusHasNoneOfTheOldLines)
{
    root->SetStatusEntries(seSave);
    tRecordingStatus other;
    root->SetTransferStatus(&other);
    // Changing the status leaves no line index pointing into the old one, so checking the box only
    // sets the maximum and position on the new status and ticks nothing.
    EXPECT_EQ(groups->StatusRecordIndex(), -1);
    groups->CheckStatusBox();
    EXPECT_EQ(other.Calls, (QStringList{"max 2", "pos 0"}));
}

// The link handler is what the main window hands the driver: a request goes out as a frame
// with the request's data bytes only, the length recomputed.
TEST_F(PageTest, TheLinkHandlerFramesTheRequests)
{
    TCommsPanel panel;
    TLCommsHandler handler;
    handler.SetCommsPanel(&panel);
    QStringList frames;
    panel.SetOnOutput([&frames](void *, const QString &pText) { frames << pText; });

    // The handler turns each start or continue into one frame on the panel's output, so three
    // calls give exactly three frames.
    EXPECT_TRUE(root->StartLoad(&handler));
    EXPECT_TRUE(root->ContinueLoad(&handler));
    EXPECT_TRUE(root->StartSave(&handler));
    EXPECT_EQ(frames, (QStringList{"<SOH>S<NUL>S", "<SOH>t<SOH><SOH>v", "<SOH>T<EOT>1234\""}));
}
