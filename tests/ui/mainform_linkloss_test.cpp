// Transfers that cannot finish, driven through the main window against the panel simulator over
// a pty: the line hangs up or falls silent part-way, and the transfer ends with its message, the
// link idle and no status dialog, so that the idle polling takes over again.

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "mainformfixture.h"
#include "panelonline.h"
#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "panel/panelstore.h"
#include "ui/transfersequencer.h"

#include <QRegularExpression>
#include <QStatusBar>

#include <optional>
#include <utility>

using namespace ui_testing;
using panel_sim::PanelSimulator;
using panel_sim::PanelStore;
using panel_sim::Reply;
using panel_sim::runFor;
using panel_sim::waitUntil;

namespace {

constexpr int kPort = 7;
constexpr int kTimeOutMs = 300; // the input time-out tPanelOnLine sets
const QString kGiveUp = QStringLiteral("Error: cannot communicate with panel");
const QString kLost = QStringLiteral("Error: serial port COM7 was lost; the transfer did not complete");

class LinkLoss : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Panel.IsUp()) << qPrintable(Panel.Error());
        MainFormFixture::SetUp();
        Panel.Connect(*Form);
        Sim.setFirmwareVersion("10A00");
        // The sheet only shows: its refill after each transfer changes nothing.
        Show(Form->tabComment());
    }

    TTransferSequencer &Sequencer() { return Form->Sequencer(); }
    TLCommsHandler &Link() { return Form->CommsHandler(); }
    // The frame number pFrame (from 1) of the next transfer gets pReply instead of its answer.
    void FaultAt(int pFrame, Reply pReply, int pFrames = 1)
    {
        fFrames = 0;
        Sim.onFrame = [=, this](const panel_sim::PcFrame &) {
            if (++fFrames == pFrame)
                Sim.script(pReply, pFrames);
        };
    }
    void Start(bool pSave)
    {
        Site().SetIsDirty(false);
        if (pSave)
            Form->btnSaveAllToPanelClick();
        else
            Form->btnLoadAllFromPanelClick();
    }
    // The transfer is over and left nothing behind: no dialog, the link idle, the port closed.
    void ExpectEndedCleanly(const std::string &pWhat)
    {
        EXPECT_FALSE(Sequencer().Running()) << pWhat;
        EXPECT_FALSE(Status->isVisible()) << pWhat;
        EXPECT_EQ(Link().Mode(), mIdle) << pWhat;
        EXPECT_FALSE(Form->CommsPanel().IsOpen()) << pWhat;
    }

    tPanelOnLine Panel{kPort};
    PanelSimulator &Sim = Panel.Sim;
    int fFrames = 0;
};

// Early, at the program-link check or the version request, and in the middle of the records;
// with the frame unanswered, or answered and the line gone as the program reads the answer, so
// that the loss meets the program's next send, made from inside its handling of that answer.
TEST_F(LinkLoss, AHangUpDuringAWholeSaveOrLoadEndsItWithTheMessage)
{
    const struct
    {
        bool save;
        int frame;
        bool onSend;
    } rows[] = {
        {true, 1, false}, {true, 2, false},  {true, 40, false},  {true, 3, true},   {true, 40, true},
        {false, 1, false}, {false, 2, false}, {false, 40, false}, {false, 40, true},
    };
    TPexComPort &port = Form->CommsPanel().ComPort1();
    bool hangUpOnRead = false;
    port.SetOnReceiveData([&](void *, const void *, int) {
        if (std::exchange(hangUpOnRead, false))
            Sim.hangUp();
    });
    for (const auto &row : rows) {
        const std::string what = (row.save ? "save at frame " : "load at frame ") + std::to_string(row.frame)
                                 + (row.onSend ? " on the next send" : "");
        ASSERT_TRUE(Sim.comeBack()) << what;
        Messages.expect(kLost);
        fFrames = 0;
        Sim.onFrame = [&](const panel_sim::PcFrame &) {
            if (++fFrames != row.frame)
                return;
            if (row.onSend)
                hangUpOnRead = true;
            else
                Sim.script(Reply::HangUp);
        };
        Start(row.save);
        ASSERT_TRUE(Panel.WaitForEnd(*Form)) << what;
        EXPECT_EQ(fFrames, row.frame) << what;
        ExpectEndedCleanly(what);
        EXPECT_EQ(Messages.texts().size(), int(&row - rows) + 1) << what;
    }
    Sim.onFrame = nullptr;
    port.SetOnReceiveData(nullptr);
}

TEST_F(LinkLoss, AfterAHangUpTheIdlePollingReopensTheLineAndANewSaveSucceeds)
{
    Start(true);
    ASSERT_TRUE(Panel.WaitForEnd(*Form));
    const PanelStore saved = Sim.store();
    Sim.store() = PanelStore();
    Sim.setFirmwareVersion("10A00");

    Messages.expect(kLost);
    FaultAt(40, Reply::HangUp);
    Start(true);
    ASSERT_TRUE(Panel.WaitForEnd(*Form));
    ExpectEndedCleanly("hang-up");

    // Nothing to open while the line is away; once it is back the polling opens it.
    Form->Timer2Timer();
    EXPECT_FALSE(Form->CommsPanel().IsOpen());
    ASSERT_TRUE(Sim.comeBack());
    const qsizetype versions = Sim.frameTypes().count('\\');
    Form->Timer2Timer();
    EXPECT_TRUE(Form->CommsPanel().IsOpen());
    ASSERT_TRUE(waitUntil([&] { return Sim.frameTypes().count('\\') > versions; }));

    Sim.onFrame = nullptr;
    Start(true);
    ASSERT_TRUE(Panel.WaitForEnd(*Form));
    EXPECT_EQ(Sim.store().differences(saved), QStringList());
    EXPECT_TRUE(Sim.unstoredWrites().isEmpty());
    EXPECT_EQ(Messages.texts(), QStringList{kLost});
}

// The record meets silence, then its three resends, then the link's fall-back handshake: five
// input time-outs after the record went out the transfer is given up. The time-outs are
// counted, not timed: a busy machine stretches each of them, never their number.
TEST_F(LinkLoss, SilenceMidTransferGivesUpWithinTheResendBudget)
{
    TCommsPanel &line = Form->CommsPanel();
    const TNotifyEvent linkTimeOut = line.OnTimeOut();
    int timeOuts = 0;
    line.SetOnTimeOut([&](void *pSender) {
        ++timeOuts;
        linkTimeOut(pSender);
    });
    for (bool save : {true, false}) {
        qint64 shownAt = -1;
        int timeOutsWhenShown = -1;
        Messages.expect(kGiveUp);
        Messages.whileShown = [&](const platform::MessageRequest &) {
            shownAt = Panel.Line->now();
            timeOutsWhenShown = timeOuts;
        };
        FaultAt(40, Reply::Silence, 5);
        const qsizetype before = Sim.frames().size();
        timeOuts = 0;
        Start(save);
        ASSERT_TRUE(Panel.WaitForEnd(*Form));
        const QList<panel_sim::PcFrame> frames = Sim.frames().mid(before);
        ASSERT_EQ(frames.size(), 44) << save;
        for (int i = 40; i < 43; ++i)
            EXPECT_EQ(frames[i].data, frames[39].data) << save << " resend " << i;
        EXPECT_EQ(QByteArray(1, char(frames[43].type)), "A");
        // Each wait lasts at least its time-out; the give-up comes at the time-out after the
        // fall-back, never several later.
        for (int i = 40; i < 44; ++i)
            EXPECT_GE(frames[i].ms - frames[i - 1].ms, kTimeOutMs - 20) << save << " wait " << i;
        EXPECT_GE(shownAt - frames[43].ms, kTimeOutMs - 20) << save;
        EXPECT_EQ(timeOutsWhenShown, 5) << save;
        EXPECT_EQ(timeOuts, 5) << save;
        ExpectEndedCleanly(save ? "save" : "load");
        Messages.whileShown = nullptr;
    }
    line.SetOnTimeOut(linkTimeOut);
}

// NAKs after a give-up (a refused poll, one still on its way) start nothing: no status dialog
// comes back without a command.
TEST_F(LinkLoss, NaksAfterAGiveUpBringNoStatusDialogBack)
{
    Messages.expect(kGiveUp);
    FaultAt(20, Reply::Nak, 11);
    Start(true);
    ASSERT_TRUE(Panel.WaitForEnd(*Form));
    ExpectEndedCleanly("give-up");

    Sim.onFrame = nullptr;
    Sim.script(Reply::Nak, 3);
    for (int i = 0; i < 3; ++i) {
        Form->Timer2Timer();
        runFor(100);
        EXPECT_FALSE(Status->isVisible()) << i;
        EXPECT_FALSE(Sequencer().Running()) << i;
    }
    EXPECT_EQ(Messages.texts(), QStringList{kGiveUp});
    // The next poll is answered as usual: its handshake reply asks for the version.
    const qsizetype versions = Sim.frameTypes().count('\\');
    Form->Timer2Timer();
    EXPECT_TRUE(waitUntil([&] { return Sim.frameTypes().count('\\') > versions; }));
    runFor(50);
    EXPECT_FALSE(Status->isVisible());
}

// A 'V' from the line puts the link in log mode wherever the window is; away from the event
// log the keep-alive brings it back, and the panel's answer counts as life again. The time-out is
// the program's own here: the keep-alive, not the link's resends of 'V', must end log mode.
TEST_F(LinkLoss, TheKeepAliveTakesTheLinkOutOfLogModeAwayFromTheEventLog)
{
    Form->CommsPanel().SetInputTimeOut(4000);
    ASSERT_TRUE(Form->CommsPanel().OpenComms());
    Sim.sendRecord('V', QByteArray());
    ASSERT_TRUE(waitUntil([&] { return Link().Mode() == mLogMode; }));
    runFor(50);
    Form->Timer2Timer();
    ASSERT_TRUE(waitUntil([&] { return Sequencer().AutoHandshake(); }));
    EXPECT_EQ(Link().Mode(), mNormalMode);
    EXPECT_EQ(Sim.frameTypes().count('V'), 1) << "the link resent its log request";
    Form->Timer1Timer();
    EXPECT_EQ(Find<QStatusBar>("StatusBarConnection")->currentMessage(), QStringLiteral("Connection Status: Connected"));

    // On the event log the keep-alive asks for the log again and stays in log mode.
    Show(Form->tabViewLog());
    ASSERT_EQ(Link().Mode(), mLogMode);
    const int logRequests = int(Sim.frameTypes().count('V'));
    Form->Timer2Timer();
    ASSERT_TRUE(waitUntil([&] { return Sim.frameTypes().count('V') > logRequests; }));
    EXPECT_EQ(Link().Mode(), mLogMode);
}

// The panel answers the link's fall-back handshake every time but never one record of the
// transfer (the version request too): each round of the record and its three resends ends in
// an answered fall-back, the first sends the record again and the second gives up as the NAKs
// do; the program-link check too, which is never passed over for the version request. 'X' marks
// the record's frames, every other frame after its first is its type.
TEST_F(LinkLoss, APanelThatAnswersTheHandshakeButNeverOneRecordIsGivenUp)
{
    const struct
    {
        bool save;
        char type;
        int nth; // the nth frame of this type in the transfer
        Reply reply;
    } rows[] = {
        {false, '\\', 1, Reply::BadChecksum}, {false, 'I', 5, Reply::Silence},
        {false, 'I', 5, Reply::BadChecksum},  {false, 'I', 5, Reply::Truncated},
        {true, 'J', 5, Reply::Silence}, {true, 'B', 1, Reply::Silence},
    };
    for (const auto &row : rows) {
        const std::string what = std::string(row.save ? "save" : "load") + " row " + std::to_string(&row - rows);
        Messages.expect(kGiveUp);
        int seen = 0;
        std::optional<panel_sim::PcFrame> record;
        QByteArray trace;
        Sim.onFrame = [&](const panel_sim::PcFrame &pFrame) {
            if (!record && pFrame.type == quint8(row.type) && ++seen == row.nth)
                record = pFrame;
            if (!record)
                return;
            if (pFrame.type == record->type && pFrame.data == record->data) {
                trace += 'X';
                Sim.script(row.reply);
            } else {
                trace += char(pFrame.type);
            }
        };
        Start(row.save);
        ASSERT_TRUE(Panel.WaitForEnd(*Form, 120000)) << what;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^XXXXAAXXXXA+$")).match(QString::fromLatin1(trace)).hasMatch())
            << what << " " << trace.toStdString();
        EXPECT_EQ(Sequencer().FallBacks(), TTransferSequencer::kMaxFallBacks) << what;
        ExpectEndedCleanly(what);
        EXPECT_EQ(Messages.texts().size(), int(&row - rows) + 1) << what;
    }
    Sim.onFrame = nullptr;
}


// A 'V' from the line leaves the link in log mode, and a load begins before any keep-alive
// could end it: the load first takes the link back with a handshake, so its version request is
// read as the record it is, the first time.
TEST_F(LinkLoss, ALoadRightAfterAStrayLogRecordGoesThroughAtOnce)
{
    ASSERT_TRUE(Form->CommsPanel().OpenComms());
    Sim.sendRecord('V', QByteArray());
    ASSERT_TRUE(waitUntil([&] { return Link().Mode() == mLogMode; }));
    ASSERT_TRUE(waitUntil([&] { return Sim.frameTypes().endsWith('V'); }));
    const qsizetype before = Sim.frames().size();
    Start(false);
    ASSERT_TRUE(Panel.WaitForEnd(*Form, 120000));
    const QByteArray sent = Sim.frameTypes().mid(before);
    EXPECT_TRUE(sent.startsWith("A\\")) << sent.left(20).toStdString();
    EXPECT_EQ(sent.count('\\'), 1);
    EXPECT_EQ(sent.count('V'), 0);
    EXPECT_EQ(Link().Mode(), mNormalMode);
    EXPECT_TRUE(Sequencer().AutoHandshake());
    EXPECT_FALSE(Status->isVisible());
}

} // namespace
