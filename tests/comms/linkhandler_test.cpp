#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "comms/linkmonitor.h"

#include "framework/common.h"
#include "linefixture.h"
#include "panel/panelsimulator.h"

using panel_sim::PanelSimulator;
using panel_sim::Reply;
using panel_sim::runFor;
using panel_sim::waitUntil;

namespace {

class FakeMonitor : public tLinkMonitor
{
public:
    void SetMonitorVisible(bool pVisible) override { visible = pVisible; }
    void AddTxString(const QString &NewVal) override { calls << "tx " + hex(NewVal); }
    void AddRxChar(QChar NewVal) override { calls << "rxc " + hex(QString(NewVal)); }
    void AddRxString(const QString &NewVal) override { calls << "rxs " + hex(NewVal); }

    bool visible = false;
    QStringList calls;
};

} // namespace

// The link handler on a port panel, the panel simulator at the other end of the line. The port
// polls every 10 ms; the input time-out stays out of the way (3 s) unless a test shortens it.
// It stays armed after a reply, so a test acts on a reply at once, or from a handler, as the
// main window does.
class LinkTest : public LineTest
{
protected:
    static constexpr int kTimeOutMs = 150;

    void SetUp() override
    {
        LineTest::SetUp();
        panel.SetInputTimeOut(3000);
        ASSERT_TRUE(openPanel(panel));
        handler.SetCommsPanel(&panel);
        handler.SetMonitor(&monitor);
        handler.SetOnAck([this](const tInCommsRecord *) { trace << "ack"; });
        handler.SetOnNak([this](const tInCommsRecord *) { trace << "nak"; });
        handler.SetOnHandshakeRcvd([this](const tInCommsRecord *r) {
            EXPECT_EQ(handler.Mode(), mNormalMode);
            EXPECT_EQ(r->RecordType(), u'A');
            trace << "hs";
        });
        handler.SetOnRcvRec([this](const tInCommsRecord *r) {
            trace << QStringLiteral("rec %1 [%2]").arg(r->RecordType()).arg(hex(r->Data()));
        });
        handler.SetOnRcvLogLine([this](const QString &line) { trace << "line " + line; });
        sim.onFrame = [this](const panel_sim::PcFrame &frame) {
            retriesAtFrames += QString::number(handler.RetryCount());
            EXPECT_TRUE(frame.checksumOK);
        };
    }

    void shortenTimeOut() { panel.SetInputTimeOut(kTimeOutMs); }
    bool waitFrames(int count) { return waitUntil([&] { return sim.frames().size() >= count; }); }
    bool waitTrace(const QString &entry) { return waitUntil([&] { return trace.contains(entry); }); }
    // Normal mode, with the panel's handshake reply already in.
    void connect()
    {
        handler.SetMode(mNormalMode);
        ASSERT_TRUE(waitTrace("hs"));
        trace.clear();
    }

    TCommsPanel panel;
    TLCommsHandler handler;
    FakeMonitor monitor;
    PanelSimulator sim{*line};
    QStringList trace;
    QString retriesAtFrames; // RetryCount as each frame reached the panel
};

TEST_F(LinkTest, ModeChangesSendTheirRecordsOnce)
{
    sim.script(Reply::Silence, 10);
    EXPECT_EQ(handler.Mode(), mIdle);
    handler.SetMode(mNormalMode);
    handler.SetMode(mNormalMode);
    handler.SetMode(mLogMode);
    handler.SetMode(mIdle);
    handler.SetMode(mIdle);
    ASSERT_TRUE(waitFrames(3));
    runFor(50);
    EXPECT_EQ(sim.frameTypes(), "AVA");
    EXPECT_TRUE(trace.isEmpty());
}

TEST_F(LinkTest, AHandshakeReplyInIdleModeGivesNormalModeAndOneMoreHandshake)
{
    handler.SetHandshakeRqd(true);
    EXPECT_FALSE(handler.HandshakeRqd());
    ASSERT_TRUE(waitUntil([&] { return trace.size() >= 2; }));
    runFor(100);
    EXPECT_EQ(trace, (QStringList{"hs", "hs"}));
    EXPECT_EQ(sim.frameTypes(), "AA");
    EXPECT_EQ(handler.Mode(), mNormalMode);
}

TEST_F(LinkTest, LogModeDeliversLinesAndLeavingItSendsAHandshake)
{
    connect();
    sim.setLogLines({"Event 1", "Fire\x06 zone 2", "\xB0"});
    handler.SetMode(mLogMode);
    ASSERT_TRUE(waitUntil([&] { return trace.size() >= 3; }));
    EXPECT_EQ(trace, (QStringList{"line Event 1", "line Fire<ACK> zone 2", "line <#B0>"}));
    handler.SetMode(mIdle);
    // The panel's answer to that handshake puts the link back in normal mode.
    ASSERT_TRUE(waitTrace("hs"));
    ASSERT_TRUE(waitFrames(4));
    EXPECT_EQ(sim.frameTypes(), "AVAA");
    EXPECT_EQ(handler.Mode(), mNormalMode);
}

TEST_F(LinkTest, ALogStreamEndsWhenTheNextFrameArrives)
{
    connect();
    sim.setLogLines({"again"}, true);
    handler.SetMode(mLogMode);
    ASSERT_TRUE(waitUntil([&] { return trace.size() >= 3; }));
    EXPECT_TRUE(sim.streaming());
    handler.SetMode(mIdle);
    ASSERT_TRUE(waitFrames(3));
    EXPECT_FALSE(sim.streaming());
    EXPECT_EQ(sim.frameTypes().left(3), "AVA");
}

TEST_F(LinkTest, ARecordVFromThePanelSwitchesToLogMode)
{
    connect();
    sim.setLogLines({"L1"});
    sim.sendRecord('V', {});
    ASSERT_TRUE(waitTrace("line L1"));
    EXPECT_EQ(handler.Mode(), mLogMode);
    EXPECT_EQ(sim.frameTypes(), "AV");
    EXPECT_EQ(trace, QStringList{"line L1"});
}

TEST_F(LinkTest, SilenceIsAnsweredByThreeResendsThenIdleWithAHandshake)
{
    connect();
    shortenTimeOut();
    int resends = 0;
    handler.SetOnTimeOutResend([&] { ++resends; });
    sim.script(Reply::Silence, 5);
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitFrames(6));
    EXPECT_EQ(sim.frameTypes(), "ABBBBA");
    EXPECT_EQ(retriesAtFrames, "001233");
    EXPECT_EQ(resends, 3) << "the fall-back handshake is no resend";
    EXPECT_EQ(handler.Mode(), mIdle);
    EXPECT_EQ(handler.RetryCount(), 3);
    const auto &frames = sim.frames();
    for (int i = 2; i < 6; ++i)
        EXPECT_GE(frames[i].ms - frames[i - 1].ms, kTimeOutMs - 20) << i;

    // Idle: time-outs do nothing.
    runFor(4 * kTimeOutMs);
    EXPECT_EQ(sim.frames().size(), 6);

    // With no answer since, the next time-out in normal mode falls back to idle at once.
    sim.script(Reply::Silence, 2);
    handler.SetMode(mNormalMode);
    ASSERT_TRUE(waitFrames(8));
    runFor(2 * kTimeOutMs);
    EXPECT_EQ(sim.frameTypes(), "ABBBBAAA");
    EXPECT_EQ(retriesAtFrames, "00123333");
    EXPECT_EQ(handler.Mode(), mIdle);
    EXPECT_TRUE(trace.isEmpty());
}

TEST_F(LinkTest, RetryCountIsResetOnlyByAValidRecordOrAnAck)
{
    connect();
    shortenTimeOut();
    // As the main window does: a NAK is answered by Retry, an ACK by the next record.
    handler.SetOnNak([this](const tInCommsRecord *) {
        trace << "nak";
        EXPECT_EQ(handler.RetryCount(), 1);
        handler.Retry();
    });
    handler.SetOnAck([this](const tInCommsRecord *) {
        trace << "ack";
        EXPECT_EQ(handler.RetryCount(), 0);
        sim.script(Reply::Silence);
        handler.SendRecord(u'B', QString());
    });
    sim.script(Reply::Silence);     // B
    sim.script(Reply::Nak);         // its resend at the time-out
    sim.script(Reply::BadChecksum); // the Retry
    sim.script(Reply::Ack);         // the resend at the next time-out
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitTrace("rec B [01]"));
    EXPECT_EQ(handler.RetryCount(), 0);
    EXPECT_EQ(sim.frameTypes(), "ABBBBBB");
    // The bad checksum left the count at 1, so the next time-out made it 2.
    EXPECT_EQ(retriesAtFrames, "0011201");
    EXPECT_EQ(trace, (QStringList{"nak", "ack", "rec B [01]"}));
}

TEST_F(LinkTest, RawFramesAreNeverResent)
{
    connect();
    shortenTimeOut();
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitTrace("rec B [01]"));
    sim.script(Reply::Silence);
    handler.SetFirmwareVRqd(true);
    EXPECT_FALSE(handler.FirmwareVRqd());
    ASSERT_TRUE(waitUntil([&] { return trace.size() >= 2; }));
    EXPECT_EQ(sim.frameTypes(), "AB\\B");

    sim.script(Reply::Silence);
    handler.SetHandshakeRqd(true);
    ASSERT_TRUE(waitUntil([&] { return trace.size() >= 3; }));
    handler.Retry();
    ASSERT_TRUE(waitUntil([&] { return trace.size() >= 4; }));
    EXPECT_EQ(sim.frameTypes(), "AB\\BABB");
    EXPECT_EQ(trace, QStringList(4, "rec B [01]"));
}

TEST_F(LinkTest, FullRecordsAndTheLengthLimit)
{
    connect();
    handler.SendFullRecord(QString("B?") + QChar(7) + QChar(8));
    handler.SendRecord(u'B', QString(QChar(7)) + QChar(8));
    ASSERT_TRUE(waitFrames(3));
    EXPECT_EQ(sim.frames()[1].data, QByteArray("\x07\x08"));
    EXPECT_EQ(sim.frames()[2].data, QByteArray("\x07\x08"));

    EXPECT_EQ(errorText([&] { handler.SendRecord(u'p', QString(256, u'x')); }),
              "Record data longer than 255 bytes");
    handler.Retry(); // still the last record that went out
    ASSERT_TRUE(waitFrames(4));
    runFor(50);
    EXPECT_EQ(sim.frameTypes(), "ABBB");
    EXPECT_EQ(sim.frames()[3].data, QByteArray("\x07\x08"));
}

TEST_F(LinkTest, AForgottenRecordIsNeitherResentNorRetried)
{
    connect();
    shortenTimeOut();
    sim.script(Reply::Silence, 4);
    handler.SendRecord(u'p', "x");
    handler.ForgetLastRecord();
    handler.Retry();
    runFor(3 * kTimeOutMs);
    EXPECT_EQ(sim.frameTypes(), "Ap");
    EXPECT_EQ(handler.RetryCount(), 0);
    EXPECT_EQ(handler.Mode(), mNormalMode);
}

TEST_F(LinkTest, InIdleModeATimeOutDoesNothing)
{
    shortenTimeOut();
    sim.script(Reply::Silence, 4);
    handler.SendRecord(u'B', QString());
    runFor(4 * kTimeOutMs);
    EXPECT_EQ(sim.frameTypes(), "B");
    EXPECT_EQ(handler.RetryCount(), 0);
}

TEST_F(LinkTest, RepliesSplitOverSeveralReadsAndCutShort)
{
    connect();
    sim.setFirmwareVersion("10A00");
    sim.setSplitWrites(3, 40);
    handler.SendRecord(u'\\', QString());
    ASSERT_TRUE(waitTrace("rec \\ [31 30 41 30 30]"));

    // A reply cut short is dropped when the record is resent.
    sim.setSplitWrites(1);
    shortenTimeOut();
    sim.script(Reply::Truncated);
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitTrace("rec B [01]"));
    EXPECT_EQ(sim.frameTypes(), "A\\BB");
    EXPECT_EQ(trace, (QStringList{"rec \\ [31 30 41 30 30]", "rec B [01]"}));
}

TEST_F(LinkTest, APanelThatHangsUpClosesThePortAndTheLinkGoesOnOnANewLine)
{
    connect();
    int closes = 0;
    panel.SetOnClose([&](void *) { ++closes; });
    sim.onFrame = [this](const panel_sim::PcFrame &) { line->hangUp(); };
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitUntil([&] { return closes > 0; }));
    EXPECT_FALSE(panel.IsOpen());
    handler.Retry(); // into the closed port: nothing goes anywhere, nothing breaks
    handler.SetHandshakeRqd(true);
    runFor(50);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(trace.isEmpty());

    // The panel is back on the same port number: the keep-alive opens it again.
    panel_sim::PanelLine again(ports.path(), kPort);
    ASSERT_TRUE(again.isUp()) << qPrintable(again.error());
    PanelSimulator back(again);
    ASSERT_TRUE(panel.OpenComms());
    handler.SetHandshakeRqd(true);
    ASSERT_TRUE(waitTrace("hs"));
    handler.Retry();
    ASSERT_TRUE(waitTrace("rec B [01]"));
    EXPECT_EQ(back.frameTypes(), "AB");
    EXPECT_EQ(trace, (QStringList{"hs", "rec B [01]"}));
}

TEST_F(LinkTest, TheMonitorSeesRecordsOfNormalModeOnly)
{
    handler.SetViewTransfer(true);
    EXPECT_TRUE(monitor.visible);
    EXPECT_EQ(handler.ViewTransferState(), vtsActive);
    handler.ToggleTransferWindow();
    EXPECT_FALSE(monitor.visible);
    EXPECT_EQ(handler.ViewTransferState(), vtsHidden);
    handler.SendRecord(u'B', QString()); // hidden: neither it nor its reply is shown
    ASSERT_TRUE(waitTrace("rec B [01]"));
    handler.ToggleTransferWindow();
    connect(); // the handshake is never shown
    handler.SetFirmwareVRqd(true);
    ASSERT_TRUE(waitTrace("rec \\ [31 30 41 30 30]"));
    EXPECT_EQ(monitor.calls, (QStringList{"rxc 5C", "rxc 05", "rxs 31 30 41 30 30", "rxc 63"}));

    monitor.calls.clear();
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitTrace("rec B [01]"));
    EXPECT_EQ(monitor.calls, (QStringList{"tx 01 42 00 42", "rxc 42", "rxc 01", "rxs 01", "rxc 44"}));

    monitor.calls.clear();
    sim.setLogLines({"x"});
    handler.SetMode(mLogMode);
    ASSERT_TRUE(waitTrace("line x"));
    handler.Retry();
    ASSERT_TRUE(waitFrames(6));
    EXPECT_EQ(sim.frameTypes(), "BA\\BVV");
    EXPECT_TRUE(monitor.calls.isEmpty());
}

TEST_F(LineTest, AHandlerGoneBeforeItsPanelLeavesNoHandlerBehind)
{
    TCommsPanel panel;
    ASSERT_TRUE(openPanel(panel));
    auto handler = std::make_unique<TLCommsHandler>();
    handler->SetCommsPanel(&panel);
    EXPECT_TRUE(panel.OnCharacter());
    EXPECT_TRUE(panel.OnTimeOut());
    handler.reset();
    EXPECT_FALSE(panel.OnCharacter());
    EXPECT_FALSE(panel.OnTimeOut());
    line->write(QByteArray("A\0A", 3));
    runFor(100);
    EXPECT_EQ(panel.Buffer().toLatin1().toHex(), "410041");
}

// The panel's version reply read as log text leaves a line unfinished; the link gives up on 'V'
// and falls back to idle, and the panel answers that handshake at once, inside the quiet gap in
// which the rest of a log line is dropped. The answer is a record, not log text, and is read.
TEST_F(LinkTest, AHandshakeReplyInsideTheLogTailGapIsReceived)
{
    connect();
    shortenTimeOut();
    sim.script(Reply::Silence, 4); // 'V' and its three resends
    handler.SetMode(mLogMode);
    line->write(PanelSimulator::panelRecord('\\', "10A00"));
    ASSERT_TRUE(waitFrames(6));
    ASSERT_TRUE(waitTrace("hs"));
    EXPECT_EQ(sim.frameTypes().left(6), "AVVVVA");
    EXPECT_EQ(trace.first(), "hs");
    EXPECT_EQ(handler.Mode(), mNormalMode);
}

// Noise leaves a record begun whose length byte would swallow the next 255 bytes, the panel's
// handshake replies with them. The handshake the program sends drops it, however it is sent, so
// the reply is read at once rather than after a time-out's resend (or never, while idle).
TEST_F(LinkTest, AHandshakeSentStartsTheReceivingRecordAfresh)
{
    const QByteArray noise("\x58\xFF\x10", 3);
    const auto replyRead = [&] { return waitUntil([&] { return trace.contains("hs"); }); };
    line->write(noise);
    runFor(50);
    handler.SetHandshakeRqd(true); // the keep-alive's raw frame, in idle mode
    EXPECT_TRUE(replyRead());
    runFor(50);

    sim.script(Reply::Silence);
    handler.SetMode(mIdle);
    ASSERT_TRUE(waitFrames(3));
    trace.clear();
    line->write(noise);
    runFor(50);
    handler.SetMode(mNormalMode); // 'A' as a record, on a change of mode
    EXPECT_TRUE(replyRead());
    // Read from the first send: a reply read only after the time-out would follow a resend.
    runFor(50);
    EXPECT_EQ(sim.frameTypes(), "AAAA");
}

// Silence answered by three resends and the fall-back handshake: when that handshake meets
// silence too the link says so, once, an input time-out after it.
TEST_F(LinkTest, AFallBackHandshakeThatMeetsSilenceIsReportedOnce)
{
    connect();
    shortenTimeOut();
    int silent = 0;
    handler.SetOnNoAnswer([&] { ++silent; });
    sim.script(Reply::Silence, 5);
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitUntil([&] { return silent > 0; }));
    EXPECT_EQ(sim.frameTypes(), "ABBBBA");
    EXPECT_GE(line->now() - sim.frames().back().ms, kTimeOutMs - 20);
    runFor(3 * kTimeOutMs);
    EXPECT_EQ(silent, 1);
    EXPECT_EQ(handler.Mode(), mIdle);
    EXPECT_TRUE(trace.isEmpty());
}

// The panel answers the fall-back handshake: its owner can tell that answer from the reply to
// the handshake of the mode change that follows it, and from any other.
TEST_F(LinkTest, TheAnswerToAFallBackHandshakeIsToldApart)
{
    handler.SetOnHandshakeRcvd([this](const tInCommsRecord *) {
        trace << (handler.FallBackAnswered() ? "hs fall-back" : "hs");
    });
    connect();
    shortenTimeOut();
    sim.script(Reply::Silence, 4); // 'B' and its three resends
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitUntil([&] { return trace.size() >= 2; }));
    EXPECT_EQ(trace, (QStringList{"hs fall-back", "hs"}));
    EXPECT_EQ(sim.frameTypes(), "ABBBBAA");
    EXPECT_FALSE(handler.FallBackAnswered());
}

// Answers read in one go, the owner sending from the first one's event: each later answer of that
// read was on the line before the send, and is told so, with whether it repeats the first byte for
// byte. The next read is after the send.
TEST_F(LinkTest, AnAnswerReadBeforeTheLastSendIsToldApart)
{
    connect();
    const auto dated = [this](const QString &pWhat) {
        return pWhat + (handler.AnswerReadBeforeLastSend() ? (handler.AnswerRepeatsLast() ? " earlier, repeat" : " earlier")
                                                           : " after");
    };
    handler.SetOnAck([&](const tInCommsRecord *) {
        trace << dated("ack");
        if (trace.size() == 1)
            handler.SendRecord(u'B', QString());
    });
    handler.SetOnNak([&](const tInCommsRecord *) { trace << dated("nak"); });
    handler.SetOnRcvRec([&](const tInCommsRecord *r) { trace << dated(QStringLiteral("rec %1").arg(r->RecordType())); });
    // ACK, the same ACK, a NAK and a record in one write, then the answer to 'B' on its own.
    sim.script(Reply::Silence);
    sim.sendBytes(QByteArray("\x06\x06\x15", 3) + PanelSimulator::panelRecord('B', QByteArray(1, 1)));
    ASSERT_TRUE(waitTrace("rec B earlier"));
    sim.sendRecord('B', QByteArray(1, 1));
    ASSERT_TRUE(waitTrace("rec B after"));
    EXPECT_EQ(trace, (QStringList{"ack after", "ack earlier, repeat", "nak earlier", "rec B earlier", "rec B after"}));
}

// A send made while the link is idle meets silence: the link resends nothing there, and tells its
// owner, unless that send was the fall-back's handshake, whose silence is the panel's silence.
TEST_F(LinkTest, SilenceWhileIdleIsReported)
{
    connect();
    shortenTimeOut();
    int idle = 0;
    int silent = 0;
    handler.SetOnIdleTimeOut([&] { ++idle; });
    handler.SetOnNoAnswer([&] { ++silent; });
    // 'B' and its resends unanswered; the fall-back handshake is answered with a lone ACK.
    sim.script(Reply::Silence, 4);
    sim.script(Reply::Ack);
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitUntil([&] { return idle > 0; }));
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(handler.Mode(), mIdle);
    // A handshake sent while idle, unanswered.
    sim.script(Reply::Silence);
    handler.SendRecord(u'A', QString());
    ASSERT_TRUE(waitUntil([&] { return idle > 1; }));
    runFor(3 * kTimeOutMs);
    EXPECT_EQ(idle, 2);
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(sim.frameTypes(), "ABBBBAA");
}
