// Transfers with a panel that falls out of step: one that drops out more than once on the same
// record, and one that answers once more than it was asked. ACKs and device replies carry no
// record number, so an extra answer cannot be told from the next one as it comes; a transfer
// either ends with every record in its place or ends with a message, never as a success with a
// record missing or under another request.

#include "latepanel.h"

using namespace ui_testing;

namespace {

class OutOfStep : public LateReplies
{
protected:
    // The panel leaves the frame it is reading and the link's three resends of it unanswered, and
    // refuses the handshake the link falls back with: the transfer reconnects.
    void DropOut()
    {
        Sim.script(Reply::Silence, 4);
        Sim.script(Reply::Nak);
    }
    QStringList GaveUp() const { return OnlyTheNewQuestion() << kGiveUp; }
    // Loads pSheet's page, the window's changes being saved.
    void StartSheetLoad(QWidget *pSheet)
    {
        Show(pSheet);
        Site().SetIsDirty(false);
        Form->btnLoadFromPanelClick();
    }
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
            StartSheetLoad(row.sheet);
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

// A panel that answers one request twice, or every request (or every fifth) twice, having been
// asked once: the extra answers are taken for the requests after them, so the load ends with the
// give-up message and never as a success with records shifted.
TEST_F(OutOfStep, ALoadFromAPanelThatAnswersMoreThanItWasAskedGivesUp)
{
    const struct
    {
        const char *what;
        QWidget *sheet; // none: Load All
        std::function<bool(const PcFrame &, int)> twice; // the frame, its number among the requests
    } rows[] = {
        {"Load All, device request 5", nullptr, [](const PcFrame &f, int) { return Asks(f, 'I', 5); }},
        {"devices sheet, every answer", Form->tabDevices(), [](const PcFrame &f, int) { return f.type == 'I'; }},
        {"devices sheet, every fifth answer", Form->tabDevices(),
         [](const PcFrame &f, int n) { return f.type == 'I' && n % 5 == 0; }},
        {"zones sheet, every answer", Form->tabZoneCfg(), [](const PcFrame &f, int) { return f.type == 't'; }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        PanelHoldsTheSite();
        int requests = 0;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (PanelStore::isRequest(pFrame.type) && row.twice(pFrame, ++requests))
                Sim.script(Reply::Twice);
        };
        Messages.expect(kGiveUp);
        if (row.sheet)
            StartSheetLoad(row.sheet);
        else
            Form->btnLoadAllFromPanelClick();
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        EXPECT_TRUE(Sequencer().CommsCancel());
        EXPECT_EQ(Messages.texts(), GaveUp());
        EXPECT_FALSE(Status->isVisible());
        Messages.shown.clear();
        Show(Form->tabComment());
        PopulateSite();
    }
}

// A panel that acknowledges one write twice and later refuses a record: from the extra ACK on,
// each ACK is taken for the record after its own, so the refused record is never sent again. The
// extra answer is still on its way when the last record's is in, and the save ends with the
// message. A prompt panel sees one handshake after the last record, and nothing more.
TEST_F(OutOfStep, ASaveToAPanelThatAcknowledgesOnceMoreThanAskedEndsWithTheMessage)
{
    Sim.onFrame = [&](const PcFrame &pFrame) {
        if (Writes(pFrame, 'J', 5))
            Sim.script(Reply::Twice);
        else if (Writes(pFrame, 'J', 196))
            Sim.script(Reply::Nak);
    };
    Messages.expect(kGiveUp);
    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());
    Sim.onFrame = nullptr;
    EXPECT_EQ(Messages.texts(), QStringList{kGiveUp});
    EXPECT_TRUE(Sequencer().CommsCancel());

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
