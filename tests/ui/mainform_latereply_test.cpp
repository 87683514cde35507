// Transfers with a panel that answers late. A busy panel answers every frame it received, in
// order, so after the link's own resend it answers the request twice; ACKs and device replies
// carry no record number, and only the order pairs an answer with its request. The first answer
// counts, the other is dropped, and nothing new goes before it is in.

#include "latepanel.h"

using namespace ui_testing;

namespace {

// A load from a panel late on one device request, and on several requests with its program-link
// check and version replies: each late answer lands on its own record, every device in its place,
// and no copy counts as a retry.
TEST_F(LateReplies, ALoadTakesEachLateAnswerOnceAndEveryDeviceStaysInItsPlace)
{
    const struct
    {
        const char *what;
        bool checkLink; // a save cancelled before its link check leaves the check to the load
        std::function<bool(const PcFrame &)> late;
        int lateCount;
    } rows[] = {
        {"device request 5", false, [](const PcFrame &f) { return Asks(f, 'I', 5); }, 1},
        {"several requests, 'B' and '\\'", true,
         [](const PcFrame &f) {
             return f.type == 'B' || f.type == '\\' || Asks(f, 'I', 1) || Asks(f, 'I', 5) || Asks(f, 'I', 6)
                 || Asks(f, 'I', 200) || Asks(f, 't', 3) || Asks(f, 'r', 32) || Asks(f, 'p', 45);
         },
         9},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        PanelHoldsTheSite();
        tLatePanel late(Sim, row.late);
        Sequencer().SetCheckNVM(row.checkLink);
        LoadAll();
        EXPECT_EQ(late.Late, row.lateCount);
        EXPECT_GE(late.Copies, late.Late) << "each late request went out again";
        EXPECT_EQ(late.Overtaken, 0);
        EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
        EXPECT_EQ(Sequencer().DataRetry(), 0);
        EXPECT_FALSE(Sequencer().CommsCancel());
        EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
        Messages.shown.clear();
        PopulateSite();
    }
}

// A save to a panel late on its link check, its version reply and two records, that then refuses
// records now and then: every record reaches the panel once and in order, each refused one sent
// again, and the panel ends up holding the site.
TEST_F(LateReplies, ASaveToALatePanelThatRefusesRecordsWritesEachOnceAndInOrder)
{
    tLatePanel late(Sim, [](const PcFrame &f) {
        return f.type == 'B' || f.type == '\\' || Writes(f, 'J', 5) || Writes(f, 'q', 42);
    });
    int records = 0;
    int refused = 0;
    late.Also = [&](const PcFrame &pFrame) {
        // Every 97th record that is not late is refused, as a panel that lost a byte of it.
        if (PanelStore::isWrite(pFrame.type) && !late.LateNow && ++records % 97 == 0) {
            Sim.script(Reply::Nak);
            ++refused;
        }
    };
    SaveAll();
    EXPECT_EQ(late.Late, 4);
    EXPECT_GE(late.Copies, 4);
    EXPECT_EQ(late.Overtaken, 0);
    EXPECT_GE(refused, 5);
    EXPECT_EQ(WritesReceived(Sim.frames()), WritesOfModel());
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_EQ(Messages.texts(), QStringList());
}

// An acknowledgement answers no request of a load: one that comes before the answer to a device
// request is dropped, and the device takes its own answer.
TEST_F(LateReplies, ALoneAckBeforeADeviceAnswerIsNotTakenForIt)
{
    PanelHoldsTheSite();
    Sim.onFrame = [&](const PcFrame &pFrame) {
        if (Asks(pFrame, 'I', 5) || Asks(pFrame, 'I', 6) || Asks(pFrame, 't', 1))
            Sim.script(Reply::AckFirst);
    };
    LoadAll();
    Sim.onFrame = nullptr;
    EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
    EXPECT_EQ(Sequencer().DataRetry(), 0);
    EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
}

// A panel late on every request of the site sheet: the sheet is saved whole, and loaded back
// whole, with every record in its place.
TEST_F(LateReplies, APanelLateOnEveryRequestOfASheetIsSavedToAndLoadedFromWhole)
{
    const PanelStore before = Sim.store();
    tLPage *sitePage = Site().GetPage(pidSiteConfig);
    Show(Form->tabSiteCfg());
    {
        tLatePanel late(Sim, [](const PcFrame &f) { return f.type != 'A'; });
        Form->btnSavetoPanelClick();
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(late.Late, 10) << "the link check, the version and 8 records";
        EXPECT_EQ(late.Overtaken, 0);
    }
    EXPECT_EQ(Sim.store().differences(StoreOf(sitePage, before)), QStringList());

    const PanelStore saved = Sim.store();
    NewSetup();
    Site().SetIsDirty(false);
    {
        tLatePanel late(Sim, [](const PcFrame &f) { return f.type != 'A'; });
        Form->btnLoadFromPanelClick();
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(late.Late, 9) << "the version and 8 requests";
        EXPECT_EQ(late.Overtaken, 0);
    }
    EXPECT_EQ(StoreOf(sitePage, saved).differences(saved), QStringList());
    EXPECT_EQ(Sequencer().DataRetry(), 0);
    EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
}

} // namespace
