/*
 * Tests the place-names page, a root tLCustomPlaceNames whose one record writes the custom names
 * and asks for them one at a time, choosing the name by its send index. The fixture attaches a
 * tRecordingStatus to the page, and a tPanelSender keeps the text of every record that SaveAll and
 * LoadAll send. The helpers set the send index before they build a write or a request, so a test
 * must call ask for a name before LoadData will take that name's reply. The tests cover names
 * padded to 13 characters on the way out, padding stripped on the way in, whole saves and loads,
 * refused replies and names the panel cannot hold.
 */
#include "model/placenamespage.h"

#include "model/custnames.h"
#include "platform/exception.h"
#include "seriesfixture.h"

#include <gtest/gtest.h>

using namespace model_testing;

namespace {

class PlaceNamesPageTest : public ::testing::Test
{
protected:
    // The constructor body runs after the member initialisers, so the page already exists when the
    // status is attached to it.
    PlaceNamesPageTest()
    {
        page->SetTransferStatus(&status);
        // As a new setup leaves the list: one item per name.
        names()->SetMax(44);
    }

    // name(n) turns the 1-based name number into the list's 0-based item index, so name(1) is
    // Item(0) and name(45) is Item(44).
    tCustomPlaceNames *record() const { return page->CustomPlaceNames(); }
    TRVXCustNames *names() const { return record()->RVXCustNames(); }
    // Custom name n (1 to 45).
    TLCustomPlaceNames *name(int n) const { return names()->Item(n - 1); }

    // writeOf(46) selects index 45, which is past the 0 to 44 that SetMax(44) leaves, so the tests
    // expect an empty string from it.
    QString writeOf(int n)
    {
        record()->SetSendIndex(n - 1);
        return HexText(record()->GetDataToSend());
    }
    // Building the request is what makes this name's reply the one LoadData takes next; the
    // request text itself is dropped.
    void ask(int n)
    {
        record()->SetSendIndex(n - 1);
        record()->GetReqData();
    }

    tRecordingStatus status;
    tPanelSender sender;
    tPropertyPtr<tLCustomPlaceNames> page =
        NewRootProperty<tLCustomPlaceNames>(QStringLiteral("Custom PlaceNames Page"), nullptr);
};

} // namespace

// The separately created page reports a Max of 45, while the fixture's page is cut to 44 so that
// names 1 to 45 sit at indices 0 to 44.
TEST_F(PlaceNamesPageTest, TreeAndTypes)
{
    auto created = NewRootProperty<tLCustomPlaceNames>(QStringLiteral("Custom PlaceNames Page"), nullptr);
    EXPECT_EQ(created->CustomPlaceNames()->PropertyName(), "Custom Place Names");
    EXPECT_EQ(created->CustomPlaceNames()->RVXCustNames()->PropertyName(), "Custom Names");
    EXPECT_EQ(created->CustomPlaceNames()->RVXCustNames()->Max(), 45);
    EXPECT_EQ(created->CustomPlaceNames()->MaxSendIndex(), 45);
    EXPECT_EQ(record()->TxReqID(), u'p');
    EXPECT_EQ(record()->TxSetID(), u'q');
}

// Each write record is the name's number byte, the name as 13 single bytes with trailing blanks,
// and a closing 0.
TEST_F(PlaceNamesPageTest, WriteRecords)
{
    name(3)->SetName(QStringLiteral("Lounge"));
    name(4)->SetName(QStringLiteral("Thirteen char"));
    name(5)->SetName(QStringLiteral("Caf\u00e9"));
    // The number, the name padded with blanks to 13 characters, and 0.
    EXPECT_EQ(writeOf(3), "03 4C 6F 75 6E 67 65 20 20 20 20 20 20 20 00");
    // 2D is 45: a name that was never set still goes, as 13 blanks.
    EXPECT_EQ(writeOf(45), "2D 20 20 20 20 20 20 20 20 20 20 20 20 20 00");
    // A name of exactly 13 characters fills the field and gets no blanks.
    EXPECT_EQ(writeOf(4), "04 54 68 69 72 74 65 65 6E 20 63 68 61 72 00");
    // The é goes as the single byte E9, since each character up to code 255 is sent as one byte.
    EXPECT_EQ(writeOf(5), "05 43 61 66 E9 20 20 20 20 20 20 20 20 20 00");
    EXPECT_EQ(writeOf(46), "");
}

TEST_F(PlaceNamesPageTest, ARepliedNameIsStoredWithoutItsPadding)
{
    ask(7);
    // The reply carries "Ward1" followed by eight blanks, and the blanks are dropped when the name
    // is stored.
    EXPECT_TRUE(page->LoadData(u'p', Bytes("07 57 61 72 64 31 20 20 20 20 20 20 20 20 00")));
    EXPECT_EQ(name(7)->Name(), "Ward1");

    // A name of any length, down to none.
    ask(8);
    name(8)->SetName(QStringLiteral("Old"));
    // A reply that holds only the number byte replaces the old name with an empty one.
    EXPECT_TRUE(page->LoadData(u'p', Bytes("08")));
    EXPECT_EQ(name(8)->Name(), "");
}

TEST_F(PlaceNamesPageTest, SaveWritesTheFortyFiveNames)
{
    page->SetStatusEntries(seSave);
    EXPECT_EQ(status.Lines, (QStringList{"Saving Custom Place Names"}));
    // SaveAll returns 45, one write record for each name at indices 0 to 44.
    EXPECT_EQ(SaveAll(page.get(), sender), 45);
    EXPECT_EQ(sender.Sent.first(), "write 71 [01 20 20 20 20 20 20 20 20 20 20 20 20 20 00]");
    EXPECT_TRUE(sender.Sent.last().startsWith("write 71 [2D "));
    EXPECT_EQ(status.Ticked, QList<int>(45, 0));
    EXPECT_EQ(status.Progress(), "45 of 45");

    // Done until the page is reset.
    EXPECT_EQ(record()->GetDataToSend(), QString());
    // Once the last name is sent, ContinueSave reports nothing more, and only StartSave begins
    // again at name 1.
    EXPECT_FALSE(page->ContinueSave(&sender));
    EXPECT_TRUE(page->StartSave(&sender));
    EXPECT_TRUE(sender.Sent.last().startsWith("write 71 [01 "));
}

TEST_F(PlaceNamesPageTest, LoadRequestsTheFortyFiveNames)
{
    page->SetStatusEntries(seLoad);
    // The fake panel drops the first two characters of the request (type and count) and echoes the
    // number character, then appends "Room <number>" and a 0, so [70 01 01] is answered by 01
    // "Room 1" 00.
    const auto panel = [](const QString &pRequest) {
        return pRequest.mid(2) + QStringLiteral("Room %1").arg(pRequest.at(2).unicode()) + QChar(0);
    };
    EXPECT_EQ(LoadAll(page.get(), sender, panel), 45);
    EXPECT_EQ(sender.Sent.first(), "request [70 01 01]");
    EXPECT_EQ(sender.Sent.last(), "request [70 01 2D]");
    EXPECT_EQ(name(1)->Name(), "Room 1");
    EXPECT_EQ(name(45)->Name(), "Room 45");
    // 46 requests tick, the last an empty one, and each stored reply.
    EXPECT_EQ(status.Ticked.size(), 46 + 45);
    EXPECT_EQ(status.Progress(), "45 of 45");
}

// --- what a transfer must not take or send -------------------------------------------------

TEST_F(PlaceNamesPageTest, OnlyTheAnswerToTheOutstandingRequestIsTaken)
{
    const QString reply = Bytes("03 41 00");
    // With no request outstanding, even a well-formed reply is refused.
    EXPECT_FALSE(page->LoadData(u'p', reply));

    ask(3);
    // 'q' is the write type, so it is not the reply to a request.
    EXPECT_FALSE(page->LoadData(u'q', reply));
    // Number 0 is refused: names count from 1.
    EXPECT_FALSE(page->LoadData(u'p', Bytes("00 41 00")));
    // 2E is 46, one past the last name.
    EXPECT_FALSE(page->LoadData(u'p', Bytes("2E 41 00")));
    // A reply for name 4 does not answer the request for name 3.
    EXPECT_FALSE(page->LoadData(u'p', Bytes("04 41 00")));
    EXPECT_FALSE(page->LoadData(u'p', QString()));
    // Only the reply whose type and number match the request is stored.
    EXPECT_TRUE(page->LoadData(u'p', reply));
    // Once taken, the request is no longer outstanding, so a second reply for name 3 is refused
    // and name 3 keeps "A".
    EXPECT_FALSE(page->LoadData(u'p', Bytes("03 42 00")));
    EXPECT_EQ(name(3)->Name(), "A");
    EXPECT_EQ(name(4)->Name(), "");

    ask(5);
    // Resetting the save status drops the outstanding request, so its reply is then refused.
    page->ResetSaveStatus();
    EXPECT_FALSE(page->LoadData(u'p', Bytes("05 41 00")));
}

TEST_F(PlaceNamesPageTest, ANameThatDoesNotFitStopsTheSaveBeforeItsRecord)
{
    // 16 characters is more than the 13 the panel's field holds.
    name(2)->SetName(QStringLiteral("Sixteen chars!!!"));
    page->SetStatusEntries(seSave);
    // StartSave sends name 1; the error comes while ContinueSave builds name 2.
    EXPECT_TRUE(page->StartSave(&sender));
    try {
        page->ContinueSave(&sender);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error &error) {
        EXPECT_EQ(error.message(),
                  "Cannot send name 2 of the Custom Place Names on the Place Names sheet to the panel: \"Sixteen "
                  "chars!!!\" is longer than 13 characters.");
    }
    // Only name 1 reached the sender and only its tick was recorded: the refusal comes before name
    // 2's record is sent.
    EXPECT_EQ(sender.Sent.size(), 1);
    EXPECT_EQ(status.Ticked, QList<int>{0});

    // ő is U+0151, above code 255, so it cannot go as one byte; building the record directly
    // throws too.
    name(2)->SetName(QStringLiteral("Z\u0151"));
    try {
        writeOf(2);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error &error) {
        EXPECT_EQ(error.message(),
                  "Cannot send name 2 of the Custom Place Names on the Place Names sheet to the panel: \"Z\u0151\" "
                  "holds a character above code 255.");
    }
}

TEST_F(PlaceNamesPageTest, TransfersReachOnlyTheNamesTheListHolds)
{
    // Max is the highest index, so SetMax(9) leaves names 1 to 10 and the save sends 10 records.
    names()->SetMax(9);
    EXPECT_EQ(SaveAll(page.get(), sender), 10);
    ask(10);
    // The request for name 10 is outstanding, but once the list ends at index 8 its reply is
    // refused.
    names()->SetMax(8);
    EXPECT_FALSE(page->LoadData(u'p', Bytes("0A 41 00")));
}
