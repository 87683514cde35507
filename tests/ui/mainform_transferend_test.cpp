// How a transfer ends and what it leaves: a load put back leaves no step that brings its records
// back; an ended transfer leaves no request a late answer could still fill; a reconnect to another
// firmware ends the transfer with nothing claimed; one refusal at the end fails no transfer; a
// port that does not open when a transfer begins or again for a reconnect, and a panel that
// answers only a repeated link check, end the transfer with the message.

#include "comms/commspanel.h"
#include "framework/valuesnapshot.h"
#include "latepanel.h"
#include "model/custnames.h"

#include <QFile>

using namespace ui_testing;

namespace {

class TransferEnd : public LateReplies
{
protected:
    // The values of pages as they are, to see later whether any changed: unlike a store made of
    // the model's records, taking them resets no page, so a request a page has out stays out.
    static tValueSnapshot ValuesOf(const std::vector<tPexBaseProperty *> &pPages)
    {
        tValueSnapshot values;
        values.Take(pPages);
        return values;
    }
    // The number of values that differ from pValues, which are put back.
    static int Changed(const tValueSnapshot &pValues) { return pValues.Restore(); }
    // The site as a Save As writes it, one line each (a failure shows the lines that differ).
    std::string SiteText()
    {
        QStringList lines;
        Site().Save(lines, false, 0);
        return lines.join(u'\n').toStdString();
    }
};

// Whether a record or request went since pFrom: the closing handshake is the first 'A' after one.
bool DataSent(const QList<PcFrame> &pFrames, qsizetype pFrom)
{
    return std::any_of(pFrames.cbegin() + pFrom, pFrames.cend(),
                       [](const PcFrame &f) { return PanelStore::isWrite(f.type) || PanelStore::isRequest(f.type); });
}

// A load given up out of step puts its pages back, and the history as it was before the load: one
// edit made before it is what Undo takes back, and Redo brings back, and no step of the load.
TEST_F(TransferEnd, ALoadPutBackLeavesNoStepThatBringsItsRecordsBack)
{
    const struct
    {
        const char *what;
        QWidget *sheet; // none: Load All
    } rows[] = {
        {"Load All", nullptr},
        {"devices sheet", Form->tabDevices()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        PanelHoldsTheSiteAtItsVersion();
        const PanelStore unedited = StoreOfModel();
        Site().RVXCustNames()->Item(0)->SetName(QStringLiteral("Ward 7"));
        const PanelStore edited = StoreOfModel();
        ASSERT_NE(edited.differences(unedited), QStringList());
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (Asks(pFrame, 'I', 5))
                Sim.script(Reply::TwiceApart);
        };
        Messages.expect(kGiveUp);
        Start(row.sheet, false);
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        ASSERT_EQ(Messages.texts().last(), kGiveUp);
        EXPECT_EQ(StoreOfModel().differences(edited), QStringList());
        EXPECT_FALSE(Site().IsDirty());

        Form->ActionUndoExecute();
        EXPECT_EQ(StoreOfModel().differences(unedited), QStringList()) << "undo took back the edit";
        Form->ActionRedoExecute();
        EXPECT_EQ(StoreOfModel().differences(edited), QStringList()) << "redo brought back the edit";
        EXPECT_FALSE(Form->UndoRedo().CanRedo());
        Reset();
    }
}

// The panel drops out at device 40 and answers the reconnect as another firmware, as one updated
// or swapped while the line was down: what went before may not stand in it. The transfer ends
// with the message naming both versions and takes nothing of that reply: a save sends no record
// more, a load puts the site and its history back as they were before it. The idle polling then
// reads the new version, and the next transfer is whole at it.
TEST_F(TransferEnd, AReconnectToAnotherFirmwareEndsTheTransferWithNothingClaimed)
{
    const QString changed = QStringLiteral(
        "Error: the panel's firmware changed from \"07A00\" to \"10A00\"; the transfer did not complete\n\n");
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save All" : "Load All");
        Sim.setFirmwareVersion("07A00");
        Site().SetMainVersion(QStringLiteral("07A00"));
        Site().SetPagerLevel(3);
        std::string unedited;
        std::string edited;
        if (!save) {
            PanelHoldsTheSiteAtItsVersion();
            unedited = SiteText();
            Site().RVXCustNames()->Item(0)->SetName(QStringLiteral("Ward 7"));
            edited = SiteText();
            Messages.shown.clear();
        }
        const QList<QByteArray> firstForty = WritesOfModel().mid(0, 40);
        qsizetype reconnect = -1; // the version request after the drop-out
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (reconnect < 0 && (Writes(pFrame, 'J', 40) || Asks(pFrame, 'I', 40))) {
                reconnect = 0;
                Sim.dropOut(Reply::Nak);
            } else if (reconnect == 0 && pFrame.type == '\\') {
                reconnect = Sim.frames().size();
                Sim.setFirmwareVersion("10A00");
            }
        };
        const QString message = changed + (save ? QStringLiteral("The panel may hold part of the configuration: save "
                                                                 "again to send all of it.")
                                                : QStringLiteral("The site keeps nothing the load took."));
        Messages.expect(message);
        const qsizetype before = Sim.frames().size();
        Start(nullptr, save);
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        ASSERT_GT(reconnect, 0) << "the reconnect asked for the version";
        EXPECT_EQ(Messages.texts(), QStringList{message});
        EXPECT_FALSE(Status->isVisible());
        EXPECT_FALSE(DataSent(Sim.frames(), reconnect)) << Sim.frameTypes().mid(reconnect).toStdString();
        EXPECT_EQ(Site().MainVersion(), QStringLiteral("07A00")) << "the reply that ended it was not taken";
        if (save) {
            EXPECT_EQ(WritesReceived(Sim.frames().mid(before)), firstForty);
        } else {
            EXPECT_EQ(SiteText(), edited);
            EXPECT_FALSE(Site().IsDirty());
            Form->ActionUndoExecute();
            EXPECT_EQ(SiteText(), unedited) << "undo took back the edit";
            Form->ActionRedoExecute();
            EXPECT_EQ(SiteText(), edited) << "redo brought back the edit";
            EXPECT_FALSE(Form->UndoRedo().CanRedo());
        }

        Messages.shown.clear();
        ASSERT_TRUE(PollOnce());
        EXPECT_EQ(Site().MainVersion(), QStringLiteral("10A00"));
        const qsizetype from = Sim.frames().size();
        Start(nullptr, save);
        ASSERT_TRUE(WaitForEnd());
        if (save) {
            ExpectWhole(true, from);
        } else {
            EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
            EXPECT_EQ(Messages.texts(), QStringList());
        }
        Reset();
    }
}

// A load that ends keeping what came, cancelled or with its port lost, after a drop-out and a
// reconnect to the same firmware, is one step: one Undo gives the site before it, one Redo what
// came.
TEST_F(TransferEnd, ALoadThatKeepsWhatCameAfterAReconnectIsOneStep)
{
    const QString lost = QStringLiteral("Error: serial port COM7 was lost; the transfer did not complete");
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "port lost");
        ASSERT_TRUE(Sim.comeBack());
        PanelHoldsTheSiteAtItsVersion();
        const std::string before = SiteText();
        const PanelStore unloaded = StoreOfModel();
        Messages.shown.clear();
        bool droppedOut = false;
        bool atSixty = false;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (!droppedOut && Asks(pFrame, 'I', 40)) {
                droppedOut = true;
                Sim.dropOut(Reply::Nak);
            } else if (droppedOut && !atSixty && Asks(pFrame, 'I', 60)) {
                atSixty = true;
                cancel ? Sim.setMuted(true) : Sim.script(Reply::HangUp);
            }
        };
        if (!cancel)
            Messages.expect(lost);
        Start(nullptr, false);
        ASSERT_TRUE(panel_sim::waitUntil([&] { return atSixty; }));
        if (cancel) {
            Messages.expect(TfrmStatus::kCancelQuestion, MessageButton::Yes);
            Messages.expect(TfrmStatus::kAbortedMessage);
            Status->btnCancelClick();
        }
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        Sim.setMuted(false);
        const QStringList messages =
            cancel ? QStringList{TfrmStatus::kCancelQuestion, TfrmStatus::kAbortedMessage} : QStringList{lost};
        EXPECT_EQ(Messages.texts(), messages);
        const PanelStore kept = StoreOfModel();
        for (int n = 1; n <= PanelStore::kDevices; ++n)
            EXPECT_EQ(kept.device(n), n < 60 ? Sim.store().device(n) : unloaded.device(n)) << "device " << n;
        const std::string loaded = SiteText();

        Form->ActionUndoExecute();
        EXPECT_EQ(SiteText(), before) << "one undo gave the site before the load";
        Form->ActionRedoExecute();
        EXPECT_EQ(SiteText(), loaded) << "one redo gave what came";
        EXPECT_FALSE(Form->UndoRedo().CanRedo());
        Reset();
    }
}

// A groups load is cancelled while group 2's answer is on its way; that answer comes while a later
// transfer of the zones sheet runs. No page takes it: a save goes on whole, even with zone 1 lost
// on the line, and the groups stay as the cancelled load left them. A load meets a record no page
// takes: it may end with the message and its zones put back, but takes no group either.
TEST_F(TransferEnd, AnAnswerToACancelledLoadIsTakenByNoPageOfALaterTransfer)
{
    const struct
    {
        const char *what;
        bool save;
        bool zoneOneLost;
    } rows[] = {
        {"zones save, zone 1 lost", true, true},
        {"zones save", true, false},
        {"zones load", false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        PanelHoldsTheSite();
        std::optional<PcFrame> groupTwo;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (!groupTwo && Asks(pFrame, 'r', 2)) {
                groupTwo = pFrame;
                Sim.setMuted(true);
            }
        };
        Start(Form->tabGroupConfig(), false);
        ASSERT_TRUE(panel_sim::waitUntil([&] { return groupTwo.has_value(); }));
        Messages.expect(TfrmStatus::kCancelQuestion, MessageButton::Yes);
        Messages.expect(TfrmStatus::kAbortedMessage);
        Status->btnCancelClick();
        ASSERT_FALSE(Sequencer().Running());
        Sim.setMuted(false);
        Messages.shown.clear();

        const tValueSnapshot groups = ValuesOf({Site().GetPage(pIDGroupConfig)});
        const tValueSnapshot zones = ValuesOf({Site().GetPage(pIDZoneConfig)});
        const tValueSnapshot site = ValuesOf(Site().AllCfgData()->Pages());
        bool sent = false;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (!sent && (Writes(pFrame, 'u', 1) || Asks(pFrame, 't', 1))) {
                sent = true;
                Sim.answerNow(*groupTwo);
                if (row.zoneOneLost)
                    Sim.script(Reply::Silence);
            }
        };
        if (!row.save)
            Messages.allowUnscripted(); // the last row
        Start(Form->tabZoneCfg(), row.save);
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        EXPECT_TRUE(sent);
        EXPECT_EQ(Changed(groups), 0);
        if (row.save) {
            EXPECT_EQ(Changed(site), 0);
            EXPECT_EQ(Messages.texts(), QStringList());
            EXPECT_EQ(Sim.store().differences(StoreOf(Site().GetPage(pIDZoneConfig), Sim.store())), QStringList());
        } else if (Messages.texts().isEmpty()) {
            EXPECT_EQ(StoreOf(Site().GetPage(pIDZoneConfig), Sim.store()).differences(Sim.store()), QStringList());
        } else {
            EXPECT_EQ(Messages.texts(), QStringList{kGiveUp});
            EXPECT_EQ(Changed(zones), 0);
        }
        Reset();
    }
}

// The panel refuses the closing handshake once, or leaves it and the link's three resends
// unanswered and refuses the fall-back once: the handshake goes again (after a reconnect), is
// answered, and the transfer ends whole with no message.
TEST_F(TransferEnd, OneRefusalOfTheClosingHandshakeFailsNoTransfer)
{
    const struct
    {
        const char *what;
        QWidget *sheet; // none: the whole site
        bool save;
        bool dropOut;   // else a lone NAK
        QByteArray end; // the frames from the closing handshake on
    } rows[] = {
        {"Save All, a NAK", nullptr, true, false, "AA"},
        {"Load All, a NAK", nullptr, false, false, "AA"},
        {"groups load, a NAK", Form->tabGroupConfig(), false, false, "AA"},
        // The handshake, three resends and the refused fall-back; the reconnect's handshake, the
        // version asked again, and the closing handshake again.
        {"Save All, a drop-out", nullptr, true, true, "AAAAAA\\A"},
        {"Load All, a drop-out", nullptr, false, true, "AAAAAA\\A"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        if (!row.save)
            PanelHoldsTheSite();
        const qsizetype before = Sim.frames().size();
        qsizetype closing = -1;
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (closing < 0 && pFrame.type == 'A' && DataSent(Sim.frames(), before)) {
                closing = Sim.frames().size() - 1;
                row.dropOut ? Sim.dropOut(Reply::Nak) : Sim.script(Reply::Nak);
            }
        };
        Start(row.sheet, row.save);
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        ASSERT_GE(closing, 0);
        EXPECT_EQ(Sim.frameTypes().mid(closing), row.end);
        EXPECT_FALSE(Sequencer().CommsCancel());
        if (row.sheet) {
            tLPage *groups = Site().GetPage(pIDGroupConfig);
            EXPECT_EQ(StoreOf(groups, Sim.store()).differences(Sim.store()), QStringList());
            EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
        } else {
            ExpectWhole(row.save, before);
        }
        Reset();
    }
}

// The port goes away (a USB adapter that dropped out) as the transfer reconnects after a refused
// fall-back: the transfer ends with one message naming the device and the reason, the link idle,
// and a load keeps what it took.
TEST_F(TransferEnd, APortThatDoesNotOpenAgainForAReconnectEndsTheTransfer)
{
    const QString link = Panel.Line->linkPath();
    const QString message = QStringLiteral("Error: serial port COM7 was lost; the transfer did not complete\n") + link
                          + QStringLiteral(": No such file or directory");
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save All" : "Load All");
        if (!save)
            PanelHoldsTheSiteAtItsVersion();
        const PanelStore before = StoreOfModel();
        int after = -1; // frames since device 40's first
        Sim.onFrame = [&](const PcFrame &pFrame) {
            if (after < 0 && (Writes(pFrame, 'J', 40) || Asks(pFrame, 'I', 40))) {
                after = 0;
                Sim.dropOut(Reply::Nak);
            } else if (after >= 0 && ++after == 4) {
                // The fall-back handshake: refused, and the device is gone once the refusal is out.
                ASSERT_TRUE(QFile::remove(link));
            }
        };
        Messages.expect(message);
        Start(nullptr, save);
        ASSERT_TRUE(WaitForEnd());
        Sim.onFrame = nullptr;
        ASSERT_TRUE(QFile::link(Panel.Line->slavePath(), link));
        EXPECT_EQ(after, 4);
        EXPECT_EQ(Messages.texts(), save ? QStringList{message} : OnlyTheNewQuestion() << message);
        EXPECT_FALSE(Status->isVisible());
        EXPECT_EQ(Form->CommsHandler().Mode(), mIdle);
        EXPECT_FALSE(Form->CommsPanel().IsOpen());
        if (!save) {
            const PanelStore loaded = StoreOfModel();
            for (int n = 1; n <= PanelStore::kDevices; ++n)
                EXPECT_EQ(loaded.device(n), n < 40 ? Sim.store().device(n) : before.device(n)) << "device " << n;
        }
        Reset();
    }
}

// The port is missing when a transfer begins (a USB adapter not plugged in): the transfer ends at
// once with one message naming the device and the reason, nothing sent, the link idle. The idle
// polling opens the port once it is back, and the next transfer is whole.
TEST_F(TransferEnd, APortThatDoesNotOpenWhenATransferBeginsEndsIt)
{
    const QString link = Panel.Line->linkPath();
    const QString message =
        QStringLiteral("Cannot open serial port\n") + link + QStringLiteral(": No such file or directory");
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save All" : "Load All");
        if (!save)
            PanelHoldsTheSiteAtItsVersion();
        Form->CommsPanel().CloseComms();
        ASSERT_TRUE(QFile::remove(link));
        const qsizetype before = Sim.frames().size();
        Messages.expect(message);
        Start(nullptr, save);
        EXPECT_EQ(Messages.texts(), save ? QStringList{message} : OnlyTheNewQuestion() << message);
        EXPECT_FALSE(Sequencer().Running());
        EXPECT_FALSE(Status->isVisible());
        EXPECT_EQ(Form->CommsHandler().Mode(), mIdle);
        EXPECT_FALSE(Form->CommsPanel().IsOpen());

        ASSERT_TRUE(QFile::link(Panel.Line->slavePath(), link));
        ASSERT_TRUE(PollOnce()) << "the idle polling runs again";
        EXPECT_TRUE(Form->CommsPanel().IsOpen());
        EXPECT_EQ(Sim.frames().size() > before ? char(Sim.frames().at(before).type) : 0, 'A');
        Messages.shown.clear();
        if (!save) {
            // The window is a new setup since the try above: the panel is given the populated
            // site again, so that the load has something to bring.
            PopulateSite();
            PanelHoldsTheSiteAtItsVersion();
        }
        const qsizetype from = Sim.frames().size();
        Start(nullptr, save);
        ASSERT_TRUE(WaitForEnd());
        ExpectWhole(save, from);
        Reset();
    }
}

// A panel that answers only the link check sent again, leaves the handshake that settles its two
// copies unanswered and refuses the fall-back, every round: the link check asked again after a
// reconnect gets the transfer no further, so the third refusal gives up.
TEST_F(TransferEnd, APanelThatAnswersOnlyTheRepeatedLinkCheckIsGivenUp)
{
    int rounds = 0;
    int covered = 0;    // the settling handshake's resends and fall-back still to come
    bool silent = true; // the next 'B' goes unanswered
    Sim.onFrame = [&](const PcFrame &pFrame) {
        if (covered > 0) {
            --covered;
        } else if (pFrame.type == 'B') {
            if (silent)
                Sim.script(Reply::Silence);
            silent = !silent;
        } else if (pFrame.type == 'A' && silent && rounds < 10 && Sim.frameTypes().endsWith("BA")) {
            ++rounds;
            Sim.dropOut(Reply::Nak);
            covered = 4;
        }
    };
    Messages.expect(kGiveUp);
    Start(nullptr, true);
    ASSERT_TRUE(WaitForEnd());
    Sim.onFrame = nullptr;
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(Sequencer().Reconnects(), TTransferSequencer::kMaxReconnects + 1);
    EXPECT_EQ(Messages.texts(), QStringList{kGiveUp});
    EXPECT_EQ(Count('J'), 0) << "no record went";
}

} // namespace
