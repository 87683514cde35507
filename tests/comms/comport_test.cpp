#include "comms/comport.h"

#include "linefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <numeric>

using panel_sim::PanelLine;
using panel_sim::runFor;
using panel_sim::waitUntil;

namespace {

// Every event of a port as one letter, in the order raised.
struct EventTrace
{
    explicit EventTrace(TPexComPort &port)
    {
        port.SetOnOpen([this](void *) { seq += 'o'; });
        port.SetOnClose([this](void *) { seq += 'c'; });
        port.SetOnTick([this](void *) { seq += 'T'; });
        port.SetOnInputTimeout([this](void *) { seq += 'O'; });
        port.SetOnOutputTimeout([this](void *) { seq += 'W'; });
        port.SetOnReceiveData([this](void *, const void *, int) { seq += 'R'; });
    }
    int ticks() const { return int(seq.count(u'T')); }
    QString seq;
};

// A port on the test's line, polled every 10 ms unless a test says otherwise.
class PortTest : public LineTest
{
protected:
    PortTest() { port.SetPort(kPort); }

    bool openPort(quint16 pollMs = 10)
    {
        port.SetComPortPollingDelay(pollMs);
        return port.Connect();
    }

    TPexComPort port;
};

} // namespace

TEST(ComPort, NumbersAndTexts)
{
    TPexComPort port;
    EXPECT_EQ(port.Port(), 2);
    EXPECT_EQ(port.ComPort(), pnCOM2);
    port.SetPort(29);
    EXPECT_EQ(port.ComPort(), pnOther);
    port.SetComPort(pnOther);
    EXPECT_EQ(port.Port(), 29);
    port.SetComPort(pnCOM3);
    EXPECT_EQ(port.Port(), 3);

    const char *rates[] = {"110",   "300",   "600",   "1200",  "2400",  "4800",  "9600",
                           "14400", "19200", "38400", "56000", "57600", "115200"};
    for (int i = br110; i <= br115200; ++i) {
        port.SetBaudRate(TBaudRate(i));
        EXPECT_EQ(port.BaudRateAsString(), rates[i]);
    }
    EXPECT_EQ(port.StatusAsString(), "Open");
    EXPECT_EQ(port.OutFreeSpace(), 65535);
    EXPECT_EQ(port.SendData("x", 1), 0);
}

TEST_F(LineTest, OpenCloseReopenAndPortNumbers)
{
    TPexComPort port;
    EventTrace trace(port);
    port.SetPort(kPort); // closed and not AutoOpen: only stored
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(port.Connect());
    EXPECT_TRUE(port.Connect());
    EXPECT_NE(port.ComHandle(), 0);
    port.SetPort(kPort); // the number already open: nothing happens
    EXPECT_EQ(trace.seq.remove(u'T'), "o");

    PanelLine other(ports.path(), 8);
    ASSERT_TRUE(other.isUp());
    port.SetPort(8);
    EXPECT_TRUE(port.IsOpen());
    port.SetIsOpen(false);
    EXPECT_EQ(port.ComHandle(), 0);
    port.SetIsOpen(true);
    EXPECT_EQ(trace.seq.remove(u'T'), "ococo");

    for (int bad : {0, -3}) {
        EXPECT_EQ(errorText([&] { port.SetPort(bad); }), "Illegal port number");
        EXPECT_EQ(port.Port(), 8);
        EXPECT_TRUE(port.IsOpen());
    }

    // Another program holds the line: refused without an exception.
    TPexComPort second;
    second.SetPort(8);
    EXPECT_FALSE(second.Connect());

    // A missing device fails to open, also through AutoOpen.
    port.Disconnect();
    port.SetPort(9);
    EXPECT_FALSE(port.Connect());
    port.SetAutoOpen(true);
    EXPECT_NO_THROW(port.SetPort(10));
    EXPECT_FALSE(port.IsOpen());
    port.SetPort(kPort);
    EXPECT_TRUE(port.IsOpen());
}

// Descriptors this process holds open.
static int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

TEST_F(LineTest, EveryWayOfOpeningAndClosingGivesItsDescriptorBack)
{
    const int before = openDescriptors();
    {
        TPexComPort port, second;
        port.SetPort(kPort);
        second.SetPort(kPort);
        ASSERT_TRUE(port.Connect());
        EXPECT_FALSE(second.Connect()); // busy
        port.Disconnect();
        ASSERT_TRUE(port.Connect());

        // Names that are no terminal: a plain file and a folder.
        QFile plain(QDir(ports.path()).filePath("COM9"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.close();
        ASSERT_TRUE(QDir(ports.path()).mkdir("COM10"));
        for (int number : {9, 10, 11}) {
            second.SetPort(number);
            EXPECT_FALSE(second.Connect()) << number;
        }

        // A line that hangs up, noticed by a poll and by a send.
        PanelLine other(ports.path(), 12);
        ASSERT_TRUE(other.isUp());
        second.SetPort(12);
        second.SetComPortPollingDelay(10);
        ASSERT_TRUE(second.Connect());
        other.hangUp();
        ASSERT_TRUE(waitUntil([&] { return !second.IsOpen(); }));
        PanelLine third(ports.path(), 13);
        ASSERT_TRUE(third.isUp());
        second.SetPort(13);
        ASSERT_TRUE(second.Connect());
        third.hangUp();
        EXPECT_FALSE(second.SendString("x"));
        EXPECT_FALSE(second.IsOpen());
    } // the destructor closes the port still open
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(LineTest, AutoOpenOpensAfterLoading)
{
    TPexComPort port;
    port.SetPort(kPort);
    port.Loaded();
    EXPECT_FALSE(port.IsOpen());
    port.SetAutoOpen(true);
    port.Loaded();
    EXPECT_TRUE(port.IsOpen());
}

TEST_F(PortTest, EveryByteValueArrivesInOrderAsTheSameCharacterCode)
{
    ASSERT_TRUE(openPort(50));
    QString chars;
    port.SetOnChar([&](void *, QChar c) { chars += c; });

    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    line->write(all);
    ASSERT_TRUE(waitUntil([&] { return chars.size() >= 256; }));
    ASSERT_EQ(chars.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(chars.at(b).unicode(), b);
    EXPECT_EQ(port.Buffer(), chars);
    EXPECT_EQ(port.Buffer(), QString());

    // Sending puts each character's low byte on the line.
    QString text = QString::fromLatin1(all);
    text += QChar(0x141);
    EXPECT_TRUE(port.SendString(text));
    ASSERT_TRUE(waitForBytes(257));
    EXPECT_EQ(line->received(), all + "A");
}

TEST_F(PortTest, ABlockLargerThanOneReadArrivesWholeOverSeveralPolls)
{
    port.SetComPortInBufSize(64);
    ASSERT_TRUE(openPort(10));
    QByteArray got;
    QList<int> blocks;
    port.SetOnReceiveData([&](void *, const void *, int size) {
        // A block is announced only once the previous one has been handed out in full.
        EXPECT_EQ(got.size(), std::accumulate(blocks.begin(), blocks.end(), 0));
        blocks.append(size);
    });
    port.SetOnChar([&](void *, QChar c) { got.append(char(c.unicode())); });

    QByteArray sent;
    for (int i = 0; i < 1000; ++i)
        sent.append(char(i * 7));
    // A trickle that each poll finds a few bytes of, then a burst larger than many reads.
    line->setPaced(true);
    line->write(sent.left(100));
    ASSERT_TRUE(waitUntil([&] { return !line->outputPending(); }));
    line->setPaced(false);
    line->write(sent.mid(100));
    ASSERT_TRUE(waitUntil([&] { return got.size() >= 1000; }));
    EXPECT_EQ(got, sent);
    EXPECT_GE(blocks.size(), 16);
    for (int size : blocks)
        EXPECT_LE(size, 64);
}

TEST_F(PortTest, PacedOutputTakesTheTimeOfAtNineSixHundredBaud)
{
    ASSERT_TRUE(openPort(10));
    QElapsedTimer clock;
    qint64 last = -1;
    int count = 0;
    port.SetOnChar([&](void *, QChar) {
        last = clock.elapsed();
        ++count;
    });
    line->setPaced(true);
    clock.start();
    line->write(QByteArray(192, 'x')); // 200 ms at 960 bytes/s
    ASSERT_TRUE(waitUntil([&] { return count >= 192; }));
    // Counted from the write, not from the first byte read: a busy machine may read the first
    // bytes late, but never the last one early.
    EXPECT_GE(last, 190);
}

TEST_F(PortTest, InputTimeOutFiresOnceAfterTheSetNumberOfEmptyPollsAfterASend)
{
    port.SetInputTimeout(50);
    EventTrace trace(port);
    ASSERT_TRUE(openPort(10));

    // Nothing sent: nothing to time out.
    ASSERT_TRUE(waitUntil([&] { return trace.ticks() >= 20; }));
    EXPECT_FALSE(trace.seq.contains(u'O'));

    trace.seq.clear();
    ASSERT_TRUE(port.SendString("x"));
    EXPECT_TRUE(port.EnableTimeout());
    ASSERT_TRUE(waitUntil([&] { return trace.ticks() >= 30; }));
    EXPECT_TRUE(QRegularExpression("^TTTTOT+$").match(trace.seq).hasMatch()) << qPrintable(trace.seq);
    EXPECT_FALSE(port.EnableTimeout());
    EXPECT_TRUE(port.IsTimedOut());
}

TEST_F(PortTest, AReceivedByteRestartsTheInputTimeOutCount)
{
    port.SetInputTimeout(200);
    EventTrace trace(port);
    ASSERT_TRUE(openPort(10));
    trace.seq.clear();
    ASSERT_TRUE(port.SendString("x"));
    ASSERT_TRUE(waitUntil([&] { return trace.ticks() >= 3; }));
    line->write("a");
    ASSERT_TRUE(waitUntil([&] { return trace.seq.contains(u'O'); }));
    // The poll that read the byte ends with its tick, then 19 empty polls, then the 20th fires.
    EXPECT_TRUE(QRegularExpression("^T{3,}RT{20}O").match(trace.seq).hasMatch()) << qPrintable(trace.seq);
}

TEST_F(PortTest, InputTimeOutWithTheRealValues)
{
    EXPECT_EQ(port.ComPortPollingDelay(), 50);
    EXPECT_EQ(port.InputTimeout(), 4000u);
    EventTrace trace(port);
    ASSERT_TRUE(openPort(50));
    trace.seq.clear();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(port.SendString("x"));
    ASSERT_TRUE(waitUntil([&] { return trace.seq.contains(u'O'); }));
    EXPECT_GE(clock.elapsed(), 3600);
    EXPECT_TRUE(QRegularExpression("^T{79}OT*$").match(trace.seq).hasMatch()) << qPrintable(trace.seq);
}

TEST_F(PortTest, AHungUpLineClosesThePort)
{
    EventTrace trace(port);
    ASSERT_TRUE(openPort(10));
    line->write("ab");
    ASSERT_TRUE(waitUntil([&] { return trace.seq.contains(u'R'); }));
    line->hangUp();
    ASSERT_TRUE(waitUntil([&] { return !port.IsOpen(); }));
    EXPECT_EQ(trace.seq.remove(u'T'), "oRc");
    EXPECT_EQ(port.Buffer(), "ab");
    EXPECT_EQ(port.ComHandle(), 0);
    EXPECT_FALSE(port.Connect()); // the line is gone for good
}

TEST_F(PortTest, ASendIntoAHungUpLineClosesThePortAndStillArmsTheTimeOut)
{
    EventTrace trace(port);
    ASSERT_TRUE(openPort(60000)); // no poll notices the hang-up first
    line->hangUp();
    EXPECT_FALSE(port.SendString("AB"));
    EXPECT_EQ(trace.seq, "oWc");
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(port.EnableTimeout());
}

TEST_F(PortTest, AnOutputTimeOutStillArmsTheInputTimeOut)
{
    port.SetOutputTimeout(200);
    EventTrace trace(port);
    ASSERT_TRUE(openPort(50));
    // Nobody reads the line while the send waits, so the pty's queue fills up.
    EXPECT_FALSE(port.SendString(QString(256 * 1024, u'z')));
    EXPECT_EQ(trace.seq, "oW");
    EXPECT_TRUE(port.EnableTimeout());
    EXPECT_TRUE(port.IsOpen());
}

TEST_F(PortTest, BytesStayInOrderWhenAHandlerRunsAModalLoop)
{
    ASSERT_TRUE(openPort(10));
    QByteArray got;
    bool boxShown = false;
    int depth = 0, deepest = 0;
    port.SetOnChar([&](void *, QChar c) {
        got.append(char(c.unicode()));
        deepest = std::max(deepest, ++depth);
        struct Leave { int &d; ~Leave() { --d; } } leave{depth};
        if (!boxShown) {
            boxShown = true;
            line->write("DEF");
            // Restarting the poll timer from a handler must not let a poll run nested.
            port.SetComPortPollingDelay(5);
            runFor(300); // as a message box's own loop would
        }
    });
    line->write("abc");
    ASSERT_TRUE(waitUntil([&] { return got.size() >= 6; }));
    runFor(50);
    EXPECT_EQ(got, "abcDEF");
    EXPECT_EQ(port.Buffer(), "abcDEF");
    EXPECT_EQ(deepest, 1); // no poll ran inside the handler
}

TEST_F(LineTest, ClosingInTheDestructorIsSilent)
{
    bool closed = false;
    auto port = std::make_unique<TPexComPort>();
    port->SetPort(kPort);
    port->SetOnClose([&](void *) { closed = true; });
    ASSERT_TRUE(port->Connect());
    port.reset();
    EXPECT_FALSE(closed);
}

TEST_F(PortTest, SettingsTheLineRefusesShowInStatusAndKeepThePortOpen)
{
    ASSERT_TRUE(openPort(50));
    EXPECT_TRUE(port.IsOK());
    port.SetDataBits(db7BITS); // a pty carries 8 bits only
    EXPECT_EQ(port.StatusAsString(), "Unknown Error 22");
    EXPECT_FALSE(port.IsOK());
    EXPECT_TRUE(port.IsOpen());
    port.SetDataBits(db8BITS);
    EXPECT_EQ(port.StatusAsString(), "Open");
    port.SetStopBits(sbNone);
    EXPECT_FALSE(port.IsOK());
    port.SetStopBits(sb2BITS);
    EXPECT_TRUE(port.IsOK());
}

TEST_F(PortTest, TextWritesAppendACarriageReturnWhenAsked)
{
    ASSERT_TRUE(openPort(50));
    struct Case
    {
        bool append;
        QString text;
        QByteArray wire;
    };
    const Case cases[] = {
        {true, "ABC", "ABC\r"}, {true, "AB\r", "AB\r"}, {true, "", "\r"},
        {false, "ABC", "ABC"},  {false, "A\rB", "A\rB"},
    };
    for (const Case &c : cases) {
        line->clearReceived();
        port.SetAutoAppendCR(c.append);
        port.SetText(c.text);
        ASSERT_TRUE(waitForBytes(int(c.wire.size())));
        runFor(20);
        EXPECT_EQ(line->received(), c.wire) << qPrintable(c.text);
    }
}
