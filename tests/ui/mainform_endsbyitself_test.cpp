// Transfers with a panel that stalls: every wait has a time-out, also with the link idle, and a
// panel that keeps refusing the link's fall-back is reconnected to a bounded number of times. Each
// transfer ends by itself, whole when the panel answers again in time, else with the give-up
// message, the link idle and the port closed.

#include "latepanel.h"
#include "model/custnames.h"

#include <QListWidget>

using namespace ui_testing;

namespace {

class EndsByItself : public LateReplies
{
protected:
    void ExpectGaveUp(bool pLoad)
    {
        EXPECT_EQ(Messages.texts(), pLoad ? OnlyTheNewQuestion() << kGiveUp : QStringList{kGiveUp});
        EXPECT_FALSE(Status->isVisible());
        EXPECT_EQ(Form->CommsHandler().Mode(), mIdle);
        EXPECT_FALSE(Form->CommsPanel().IsOpen());
    }
};

// The panel leaves one frame unanswered, round after round: the frame and the link's three resends
// get nothing, and the handshake the link falls back with is refused the first pRefused times
// (always, with -1); the next round's fall-back is answered, and the frame after it.
class tDroppingPanel
{
public:
    tDroppingPanel(PanelSimulator &pSim, std::function<bool(const PcFrame &)> pWhich, int pRefused)
        : fSim(pSim)
        , fWhich(std::move(pWhich))
        , fRefused(pRefused)
    {
        fSim.onFrame = [this](const PcFrame &pFrame) { Frame(pFrame); };
    }
    ~tDroppingPanel() { fSim.onFrame = nullptr; }
    tDroppingPanel(const tDroppingPanel &) = delete;
    tDroppingPanel &operator=(const tDroppingPanel &) = delete;

    int Rounds = 0;
    QByteArray Trace; // 'X' for the frame, the type of every other frame after its first

private:
    void Frame(const PcFrame &pFrame)
    {
        const bool dropped = fWhich(pFrame);
        if (Rounds > 0)
            Trace += dropped ? 'X' : char(pFrame.type);
        if (fCovered > 0) {
            --fCovered;
            return;
        }
        if (!dropped || fAnswering)
            return;
        if (Rounds == 0)
            Trace += 'X';
        ++Rounds;
        const bool refused = fRefused < 0 || Rounds <= fRefused;
        fSim.dropOut(refused ? Reply::Nak : Reply::Normal);
        fAnswering = !refused;
        // The three resends and the fall-back handshake.
        fCovered = 4;
    }

    PanelSimulator &fSim;
    std::function<bool(const PcFrame &)> fWhich;
    int fRefused;
    int fCovered = 0;
    bool fAnswering = false;
};

// A frame never answered, and every fall-back refused: the transfer reconnects twice and gives up
// at the third refusal, whichever frame it is. The same panel answering from the third fall-back
// on is saved to or loaded from whole.
TEST_F(EndsByItself, APanelThatRefusesEveryFallBackIsReconnectedTwiceThenGivenUp)
{
    const struct
    {
        const char *what;
        bool save;
        std::function<bool(const PcFrame &)> frame;
        // 'X' for the frame: each round is the frame, its three resends and the refused
        // fall-back; each reconnect opens with a handshake, and asks the version again before a
        // record goes.
        QByteArray trace;
    } rows[] = {
        {"Save All, device 2", true, [](const PcFrame &f) { return Writes(f, 'J', 2); }, "XXXXAA\\XXXXAA\\XXXXA"},
        {"Save All, link check", true, [](const PcFrame &f) { return f.type == 'B'; }, "XXXXAAXXXXAAXXXXA"},
        {"Save All, version request", true, [](const PcFrame &f) { return f.type == '\\'; }, "XXXXAAXXXXAAXXXXA"},
        {"Load All, device request 5", false, [](const PcFrame &f) { return Asks(f, 'I', 5); },
         "XXXXAA\\XXXXAA\\XXXXA"},
        {"Load All, version request", false, [](const PcFrame &f) { return f.type == '\\'; }, "XXXXAAXXXXAAXXXXA"},
    };
    for (const auto &row : rows) {
        for (const int refused : {-1, 2}) {
            SCOPED_TRACE(std::string(row.what) + (refused < 0 ? ", every fall-back refused" : ", two refused"));
            if (!row.save)
                PanelHoldsTheSite();
            if (refused < 0)
                Messages.expect(kGiveUp);
            const qsizetype before = Sim.frames().size();
            {
                tDroppingPanel panel(Sim, row.frame, refused);
                Start(nullptr, row.save);
                ASSERT_TRUE(WaitForEnd());
                EXPECT_EQ(panel.Rounds, 3);
                if (refused < 0) {
                    EXPECT_EQ(panel.Trace, row.trace);
                }
            }
            EXPECT_EQ(Sequencer().Reconnects(), refused < 0 ? TTransferSequencer::kMaxReconnects + 1 : 0);
            if (refused < 0)
                ExpectGaveUp(!row.save);
            else
                ExpectWhole(row.save, before);
            Reset();
        }
    }
}

// The record and its resends go unanswered; the panel answers the link's fall-back handshake with
// the record's late answer (or, in a load, with a lone ACK) and then falls silent, with the link
// idle. The transfer reconnects once and, meeting silence again, gives up; a panel that answers
// again from that reconnect on is saved to or loaded from whole.
TEST_F(EndsByItself, SilenceWhileTheLinkIsIdleEndsTheTransfer)
{
    const struct
    {
        const char *what;
        QWidget *sheet;
        bool save;
        std::function<bool(const PcFrame &)> frame;
        bool lateAnswer; // else a lone ACK answers the fall-back
    } rows[] = {
        {"save of the group sheet, group 2", Form->tabGroupConfig(), true,
         [](const PcFrame &f) { return Writes(f, 's', 2); }, true},
        {"load of the group sheet, group 2", Form->tabGroupConfig(), false,
         [](const PcFrame &f) { return Asks(f, 'r', 2); }, true},
        {"load of the group sheet, a lone ACK", Form->tabGroupConfig(), false,
         [](const PcFrame &f) { return Asks(f, 'r', 2); }, false},
    };
    for (const auto &row : rows) {
        for (const bool answersAgain : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (answersAgain ? ", answering again" : ""));
            if (!row.save)
                PanelHoldsTheSite();
            if (!answersAgain)
                Messages.expect(kGiveUp);
            std::optional<PcFrame> record;
            int after = 0; // frames since the record's first
            int handshakes = 0;
            bool answering = false;
            Sim.onFrame = [&](const PcFrame &pFrame) {
                if (!record && row.frame(pFrame)) {
                    record = pFrame;
                    // The fall-back's answer: a lone ACK, or the record's late one (below).
                    Sim.dropOut(row.lateAnswer ? Reply::Normal : Reply::Ack);
                    return;
                }
                if (!record || ++after < 4)
                    return;
                if (after == 4) {
                    // The fall-back handshake: its answer is the record's, late.
                    ASSERT_EQ(pFrame.type, 'A');
                    if (row.lateAnswer) {
                        Sim.setMuted(true);
                        Sim.answerNow(*record);
                    }
                    return;
                }
                // The handshakes after: settling the late answer (none after a lone ACK), then
                // the reconnect's.
                if (pFrame.type == 'A' && ++handshakes == (row.lateAnswer ? 2 : 1) && answersAgain)
                    answering = true;
                Sim.setMuted(!answering);
            };
            const qsizetype before = Sim.frames().size();
            Start(row.sheet, row.save);
            ASSERT_TRUE(WaitForEnd());
            Sim.onFrame = nullptr;
            const QByteArray types = Sim.frameTypes().mid(before);
            if (!answersAgain) {
                // The reconnect's handshake, its three resends and the fall-back, all unanswered.
                EXPECT_TRUE(types.endsWith("AAAAA")) << types.constData();
                ExpectGaveUp(!row.save);
                EXPECT_EQ(Sequencer().Reconnects(), 1);
            } else if (row.save) {
                tLPage *groups = Site().GetPage(pIDGroupConfig);
                EXPECT_EQ(Sim.store().differences(StoreOf(groups, Sim.store())), QStringList());
                EXPECT_EQ(Messages.texts(), QStringList());
            } else {
                tLPage *groups = Site().GetPage(pIDGroupConfig);
                EXPECT_EQ(StoreOf(groups, Sim.store()).differences(Sim.store()), QStringList());
                EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
            }
            Reset();
        }
    }
}

// Cancel while the closing handshake of a Load All is out: the sheet shown is refilled with what
// the load took, as after a load that ends.
TEST_F(EndsByItself, ACancelledLoadRefillsTheSheetShown)
{
    PanelHoldsTheSite();
    Show(Form->tabPlaceNames());
    auto *list = Find<QListWidget>("ListBox2");
    const auto shown = [&] {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    };
    const auto held = [&] {
        QStringList texts;
        const TRVXCustNames *names = Site().RVXCustNames();
        for (int i = 0; i < list->count(); ++i)
            texts << (i < names->Count() ? names->Item(i)->Name() : QString());
        return texts;
    };
    const QStringList before = shown();
    bool closing = false;
    bool requested = false;
    Sim.onFrame = [&](const PcFrame &pFrame) {
        requested = requested || PanelStore::isRequest(pFrame.type);
        if (requested && pFrame.type == 'A') {
            closing = true;
            Sim.setMuted(true);
        }
    };
    Form->btnLoadAllFromPanelClick();
    ASSERT_TRUE(panel_sim::waitUntil([&] { return closing; }));
    Messages.expect(TfrmStatus::kCancelQuestion, MessageButton::Yes);
    Messages.expect(TfrmStatus::kAbortedMessage);
    Status->btnCancelClick();
    Sim.onFrame = nullptr;
    Sim.setMuted(false);
    EXPECT_FALSE(Sequencer().Running());
    ASSERT_NE(held(), before) << "the load took the panel's names";
    EXPECT_EQ(shown(), held());
}

} // namespace
