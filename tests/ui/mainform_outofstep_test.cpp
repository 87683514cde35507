// Transfers with a panel that falls out of step: one that drops out more than once on the same
// record, and one that answers once more than it was asked. ACKs and device replies carry no
// record number, so an extra answer cannot be told from the next one as it comes; a transfer
// either ends with every record in its place or ends with a message, never as a success with a
// record missing or under another request.

#include "latepanel.h"

#include <algorithm>

using namespace ui_testing;

namespace {

class OutOfStep : public LateReplies
{
protected:
    // The panel leaves the frame it is reading and the link's three resends of it unanswered, and
    // refuses the handshake the link falls back with: the transfer reconnects.
    void DropOut() { Sim.dropOut(Reply::Nak); }
    QStringList GaveUp() const { return OnlyTheNewQuestion() << kGiveUp; }
};

// The panel drops out on a record, answers the version request of the reconnect only after the
// link sent it again, and drops out once more on the handshake that settles those two answers.
// The record kept to go again survives the second reconnect: it reaches the panel, or its answer
// the window, and nothing is skipped. A link check that dropped out goes again before any record.
TEST_F(OutOfStep, ARecordKeptToGoAgainSurvivesASecondReconnect)
{
    const struct
    {
        const char *what;
        QWidget *sheet; // none: Save All
        std::function<bool(const PcFrame &)> first;
        QByteArray steps;
    } rows[] = {
        {"Save All, device 2", nullptr, [](const PcFrame &f) { return Writes(f, 'J', 2); }, "B\\DA\\A\\DA"},
        {"Save All, link check", nullptr, [](const PcFrame &f) { return f.type == 'B'; }, "BAB\\A\\DA"},
        {"load of the group sheet, group 2", Form->tabGroupConfig(),
         [](const PcFrame &f) { return Asks(f, 'r', 2); }, "\\DA\\A\\DA"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (row.sheet)
            PanelHoldsTheSite();
        int phase = 0;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (phase == 0 && row.first(pFrame)) {
                DropOut();
                ++phase;
            } else if (phase == 1 && pFrame.type == '\\') {
                Sim.answerLate(panel_sim::kPatienceMs);
                ++phase;
            } else if (phase == 2 && pFrame.type == '\\') {
                // The copy: the panel answers both now.
                Sim.releaseLate();
                Sim.answerLate(kCopyLateMs);
                ++phase;
            } else if (phase == 3 && pFrame.type == 'A') {
                DropOut();
                ++phase;
            }
        };
        const qsizetype before = Sim.frames().size();
        if (row.sheet)
            Start(row.sheet, false);
        else
            Form->btnSaveAllToPanelClick();
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        EXPECT_EQ(phase, 4) << "both drop-outs came";
        EXPECT_EQ(Steps(Sim.frames(), before), row.steps);
        if (row.sheet) {
            tLPage *groups = Site().GetPage(pIDGroupConfig);
            EXPECT_EQ(StoreOf(groups, Sim.store()).differences(Sim.store()), QStringList());
            EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
        } else {
            EXPECT_EQ(WritesReceived(Sim.frames().mid(before)), WritesOfModel());
            EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
            EXPECT_EQ(Messages.texts(), QStringList());
        }
        Messages.shown.clear();
        Show(Form->tabComment());
        PopulateSite();
    }
}

// A panel that answers a request twice at once: the second answer was read before the next
// request went out, so it answers nothing asked and is dropped; the transfer stays in step, and a
// drop-out later on is a drop-out on the right record. Save and load end whole.
TEST_F(OutOfStep, AnAnswerSentTwiceAtOnceIsDroppedAndTheTransferStaysInStep)
{
    const struct
    {
        const char *what;
        bool save;
        std::function<bool(const PcFrame &)> twice;
        std::function<bool(const PcFrame &)> dropOut;
    } rows[] = {
        {"Save All, write 5 twice, zone 44 drops out", true, [](const PcFrame &f) { return Writes(f, 'J', 5); },
         [](const PcFrame &f) { return Writes(f, 'u', 44); }},
        {"Save All, every write twice, device 196 drops out", true,
         [](const PcFrame &f) { return PanelStore::isWrite(f.type); },
         [](const PcFrame &f) { return Writes(f, 'J', 196); }},
        {"Load All, device request 5 twice, device 100 drops out", false,
         [](const PcFrame &f) { return Asks(f, 'I', 5); }, [](const PcFrame &f) { return Asks(f, 'I', 100); }},
        {"Load All, every request twice, zone 3 drops out", false,
         [](const PcFrame &f) { return PanelStore::isRequest(f.type); },
         [](const PcFrame &f) { return Asks(f, 't', 3); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (!row.save)
            PanelHoldsTheSite();
        bool dropped = false;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (!dropped && row.dropOut(pFrame)) {
                dropped = true;
                DropOut();
            } else if (row.twice(pFrame)) {
                Sim.script(Reply::Twice);
            }
        };
        const qsizetype before = Sim.frames().size();
        if (row.save)
            Form->btnSaveAllToPanelClick();
        else
            Form->btnLoadAllFromPanelClick();
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        EXPECT_TRUE(dropped);
        EXPECT_FALSE(Sequencer().CommsCancel());
        ExpectWhole(row.save, before);
        Messages.shown.clear();
        Show(Form->tabComment());
        PopulateSite();
    }
}

// A panel that answers a request once more later on, ahead of its answer to the next request: the
// two answers cannot both be the next request's, nor told apart, so the load ends with the give-up
// message. Records may have been taken under another's number: every page is put back as it was
// before the load, the site's modified mark too.
TEST_F(OutOfStep, ALoadFromAPanelThatAnswersMoreThanItWasAskedGivesUpAndPutsItsPagesBack)
{
    const struct
    {
        const char *what;
        QWidget *sheet; // none: Load All
        std::function<bool(const PcFrame &, int)> twice; // the frame, its number among the requests
    } rows[] = {
        {"Load All, device request 5", nullptr, [](const PcFrame &f, int) { return Asks(f, 'I', 5); }},
        {"Load All, every fifth answer", nullptr,
         [](const PcFrame &f, int n) { return PanelStore::isRequest(f.type) && n % 5 == 0; }},
        {"devices sheet, every answer", Form->tabDevices(), [](const PcFrame &f, int) { return f.type == 'I'; }},
        {"zones sheet, zone request 40", Form->tabZoneCfg(), [](const PcFrame &f, int) { return Asks(f, 't', 40); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        PanelHoldsTheSiteAtItsVersion();
        const PanelStore before = StoreOfModel();
        int requests = 0;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (PanelStore::isRequest(pFrame.type) && row.twice(pFrame, ++requests))
                Sim.script(Reply::TwiceApart);
        };
        Messages.expect(kGiveUp);
        if (row.sheet)
            Start(row.sheet, false);
        else
            Form->btnLoadAllFromPanelClick();
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        EXPECT_TRUE(Sequencer().CommsCancel());
        EXPECT_EQ(Messages.texts(), GaveUp());
        EXPECT_FALSE(Status->isVisible());
        EXPECT_EQ(StoreOfModel().differences(before), QStringList());
        EXPECT_FALSE(Site().IsDirty());
        Messages.shown.clear();
        Show(Form->tabComment());
        PopulateSite();
    }
}

// A load from a panel that falls silent at device 40 gives up, and keeps what it took: each
// device taken before is its own.
TEST_F(OutOfStep, ALoadGivenUpOnASilentPanelKeepsWhatItTook)
{
    PanelHoldsTheSiteAtItsVersion();
    const PanelStore before = StoreOfModel();
    Sim.onFrame = [&](const PcFrame &pFrame) {
        if (Asks(pFrame, 'I', 40))
            Sim.setMuted(true);
    };
    Messages.expect(kGiveUp);
    Form->btnLoadAllFromPanelClick();
    ASSERT_TRUE(WaitForEnd());
    Sim.onFrame = nullptr;
    Sim.setMuted(false);
    EXPECT_EQ(Messages.texts(), GaveUp());
    const PanelStore after = StoreOfModel();
    for (int n = 1; n <= PanelStore::kDevices; ++n)
        EXPECT_EQ(after.device(n), n < 40 ? Sim.store().device(n) : before.device(n)) << "device " << n;
    EXPECT_TRUE(Site().IsDirty());
}

// A panel that acknowledges one write twice, the second time alone, and from then on answers each
// frame only when the next comes: every ACK is read after the frame that followed, and is taken
// for the record after its own, so a refused record is never sent again. The extra answer is
// still on its way when the last record's is in, and the save ends with the message. A prompt
// panel then sees one handshake after the last record, and nothing more.
TEST_F(OutOfStep, ASaveToAPanelThatStaysOneAnswerBehindEndsWithTheMessage)
{
    bool behind = false;
    Sim.onFrame = [&](const PcFrame &pFrame) {
        if (behind) {
            Sim.releaseLate();
            Sim.answerLate(panel_sim::kPatienceMs);
        } else if (Writes(pFrame, 'J', 6)) {
            behind = true;
            Sim.sendBytes(QByteArray(1, '\x06'));
            Sim.answerLate(panel_sim::kPatienceMs);
        }
        if (Writes(pFrame, 'J', 196))
            Sim.script(Reply::Nak);
    };
    Messages.expect(kGiveUp);
    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());
    Sim.onFrame = nullptr;
    Sim.releaseLate();
    EXPECT_EQ(Messages.texts(), QStringList{kGiveUp});
    EXPECT_TRUE(Sequencer().CommsCancel());
    EXPECT_EQ(std::count_if(Sim.frames().cbegin(), Sim.frames().cend(), [](const PcFrame &f) { return Writes(f, 'J', 196); }),
              1)
        << "the refused device was not sent again";

    ASSERT_TRUE(panel_sim::waitUntil([&] { return !Sim.holdsAnswers(); }));
    const qsizetype before = Sim.frames().size();
    SaveAll();
    // The give-up left the link idle, unless the reply to the closing handshake was read with the
    // extra ACK and took it back to normal: then no handshake opens the save.
    const QByteArray steps = Steps(Sim.frames(), before);
    EXPECT_TRUE(steps == "AB\\DA" || steps == "B\\DA") << steps.constData();
    EXPECT_EQ(Sim.frameTypes().right(1), QByteArray("A")) << "one handshake after the last record";
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_EQ(Messages.texts(), QStringList{kGiveUp});
}

} // namespace
