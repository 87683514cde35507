/*
 * Exercises the comms panel: its default settings, how a setup string is parsed field by field
 * with the error raised and the settings left behind, the parity and word-size setters, how
 * TimeOut in ticks and InputTimeOut in milliseconds convert through the tick interval, and opening
 * the port from design-time values. On an open line it checks how received bytes reach the
 * Character, Ack, Nak, CR and Input callbacks, what CharMode does to the buffered text, the
 * printable form of text read and written, and how often ticks are raised. errorText gives the
 * text of the error a call raises, empty when there is none.
 */
#include "comms/commspanel.h"

#include "framework/common.h"
#include "linefixture.h"

#include <QElapsedTimer>

using panel_sim::runFor;
using panel_sim::waitUntil;

TEST(CommsPanel, ANewPanel)
{
    TCommsPanel panel;
    EXPECT_EQ(panel.SetupString(), "COM1: 9600, E, 7, 1");
    EXPECT_EQ(panel.Port(), 1);
    EXPECT_EQ(panel.ComPort(), pnCOM1);
    EXPECT_EQ(panel.BaudRate(), br9600);
    EXPECT_EQ(panel.Parity(), ptEVEN);
    EXPECT_EQ(panel.DataBits(), db7BITS);
    EXPECT_EQ(panel.StopBits(), sb1BITS);
    EXPECT_EQ(panel.ParityAsString(), "E");
    EXPECT_EQ(panel.DataBitsAsInt(), 7);
    EXPECT_EQ(panel.TickInterval(), 100);
    // 30 ticks of 100 ms make the 3000 ms input time-out checked next.
    EXPECT_EQ(panel.TimeOut(), 30);
    EXPECT_EQ(panel.InputTimeOut(), 3000);
    EXPECT_FALSE(panel.AutoOpen());
    EXPECT_FALSE(panel.AutoAppendCR());
    EXPECT_FALSE(panel.EnableTimeOut());
    EXPECT_FALSE(panel.CharMode());
    EXPECT_EQ(panel.SendBufferSize(), 2048);
    EXPECT_EQ(panel.RcvBufferSize(), 2048);
    EXPECT_FALSE(panel.IsOpen());
    // The status text reads "Open" while no error is recorded, even though the port is not open.
    EXPECT_EQ(panel.Status(), "Open");
}

TEST(CommsPanel, SetupStringFieldsAndErrors)
{
    struct Case
    {
        const char *text;
        QString error;
        const char *after; // the settings left in force
    };
    // The first five cases show that the prefix is case-insensitive, that surrounding whitespace
    // is ignored, that parity may be a letter or a word in any case, and that stop bits take 0, 1,
    // 1.5 or 2. The failing cases show fields applied left to right: in "COM3:, N, 8, 1" port 3 is
    // already in force when the empty baud rate fails, and in "COM3: 2400, N, 8" parity N is kept
    // but data bits 8 are not, because the missing last comma is found first.
    const Case cases[] = {
        {"com7 :9600,n,8,1", "", "COM7: 9600, N, 8, 1"},
        {" \t COM12: 115200, Odd, 8, 2 \r\n", "", "COM12: 115200, O, 8, 2"},
        {"COM3: 110, m, 7, 1.5", "", "COM3: 110, M, 7, 1.5"},
        {"COM3: 56000, Space, 8, 0", "", "COM3: 56000, S, 8, 0"},
        {"COM3: 14400, even, 8, 1", "", "COM3: 14400, E, 8, 1"},
        // The layout: prefix, colon, commas.
        {"CON3: 9600, N, 8, 1", "illegal Setup string", "COM1: 9600, E, 7, 1"},
        {"CO", "illegal Setup string", "COM1: 9600, E, 7, 1"},
        {"COM: 9600, N, 8, 1", "illegal Setup string", "COM1: 9600, E, 7, 1"},
        {"COM3 9600, N, 8, 1", "illegal Setup string", "COM1: 9600, E, 7, 1"},
        {"COM3:, N, 8, 1", "illegal Setup string", "COM3: 9600, E, 7, 1"},
        {"COM3: 9600", "illegal Setup string", "COM3: 9600, E, 7, 1"},
        {"COM3: 2400, N, 8", "illegal Setup string", "COM3: 2400, N, 7, 1"},
        // The fields, each applied before the next is read.
        {"COM0: 9600, N, 8, 1", "Illegal port number", "COM1: 9600, E, 7, 1"},
        {"COMx: 9600, N, 8, 1", "'x' is not a valid integer value", "COM1: 9600, E, 7, 1"},
        {"COM3: 9601, N, 8, 1", "Illegal setup string", "COM3: 9600, E, 7, 1"},
        {"COM3: 2400, X, 8, 1", "Illegal parity string - \"X\"", "COM3: 2400, E, 7, 1"},
        {"COM3: 2400, X , 8, 1", "Illegal parity string - \"X \"", "COM3: 2400, E, 7, 1"},
        {"COM3: 2400, N, 9, 1", "Illegal Setup String", "COM3: 2400, N, 7, 1"},
        {"COM3: 2400, N, eight, 1", "'eight' is not a valid integer value", "COM3: 2400, N, 7, 1"},
        {"COM3: 2400, N, 8, 3", "Illegal Setup String", "COM3: 2400, N, 8, 1"},
        {"COM3: 2400, N, 8, 1.0", "Illegal Setup String", "COM3: 2400, N, 8, 1"},
        {"COM3: 2400, N, 8, 1, 1", "Illegal Setup String", "COM3: 2400, N, 8, 1"},
    };
    for (const Case &c : cases) {
        // A fresh panel for each case, so settings left by one case cannot leak into the next;
        // AutoOpen is off, so nothing opens.
        TCommsPanel panel;
        EXPECT_EQ(errorText([&] { panel.SetSetupString(c.text); }), c.error) << c.text;
        EXPECT_EQ(panel.SetupString(), c.after) << c.text;
        EXPECT_FALSE(panel.IsOpen());
    }
}

TEST(CommsPanel, ParityAndWordSizeOnTheirOwn)
{
    TCommsPanel panel;
    // Leading whitespace is accepted; an empty or unknown string raises an error and leaves the
    // parity unchanged.
    panel.SetParityAsString(" none");
    EXPECT_EQ(panel.Parity(), ptNONE);
    EXPECT_EQ(errorText([&] { panel.SetParityAsString(""); }), "Illegal parity string - \"\"");
    EXPECT_EQ(errorText([&] { panel.SetParityAsString("Q"); }), "Illegal parity string - \"Q\"");
    EXPECT_EQ(panel.Parity(), ptNONE);

    panel.SetDataBitsAsInt(8);
    EXPECT_EQ(panel.DataBits(), db8BITS);
    EXPECT_EQ(errorText([&] { panel.SetDataBitsAsInt(9); }), "illegal word size (must be 7 or 8 bits)");
    EXPECT_EQ(panel.DataBits(), db8BITS);
    panel.SetDataBits(db5BITS);
    // db5BITS is stored through SetDataBits without the 7-or-8 check, and DataBitsAsInt reads it
    // back as 7.
    EXPECT_EQ(panel.DataBitsAsInt(), 7);
}

TEST(CommsPanel, TimeOutInTicks)
{
    TCommsPanel panel;
    panel.SetTimeOut(40);
    EXPECT_EQ(panel.InputTimeOut(), 4000);
    // Changing the tick interval keeps the count of ticks and rescales the milliseconds: 40 ticks
    // × 50 ms = 2000.
    panel.SetTickInterval(50);
    EXPECT_EQ(panel.TimeOut(), 40);
    EXPECT_EQ(panel.InputTimeOut(), 2000);
    panel.SetInputTimeOut(2049);
    // 2049 ms at 50 ms per tick is 40.98 ticks, stored as 40, so the conversion truncates.
    EXPECT_EQ(panel.TimeOut(), 40);
    // Without a tick interval the time-out counts in milliseconds.
    panel.SetTickInterval(0);
    EXPECT_EQ(panel.InputTimeOut(), 40);
    panel.SetTimeOut(7);
    EXPECT_EQ(panel.InputTimeOut(), 7);
    EXPECT_EQ(panel.TimeOut(), 7);
    panel.SetTickInterval(100);
    EXPECT_EQ(panel.InputTimeOut(), 700);
    // The value reaches the underlying port as 7 ticks × 100 ms = 700 ms.
    EXPECT_EQ(panel.ComPort1().InputTimeout(), 700u);
}

TEST_F(LineTest, TheMainWindowsDesignValuesOpenThePort)
{
    TCommsPanel panel;
    panel.SetAutoAppendCR(false);
    panel.SetAutoOpen(true);
    panel.SetRcvBufferSize(2048);
    panel.SetSendBufferSize(2048);
    // Opens COM7 at once, still with 7 data bits and even parity, which the pty refuses.
    panel.SetSetupString("COM7: 9600, N, 8, 1");
    panel.SetTimeOut(40);
    panel.SetInputTimeOut(4000);
    panel.SetPort(7);
    panel.SetComPort(pnOther);
    panel.SetParity(ptNONE);
    panel.SetDataBits(db8BITS);
    // After every property is set the port is open and reports no error, since parity none and 8
    // data bits are settings the pty accepts.
    panel.Loaded();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.IsOK());
    EXPECT_EQ(panel.Status(), "Open");
    EXPECT_EQ(panel.SetupString(), "COM7: 9600, N, 8, 1");
    EXPECT_EQ(panel.TimeOut(), 40);
    EXPECT_EQ(panel.InputTimeOut(), 4000);
}

class PanelOnLine : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        ASSERT_TRUE(openPanel(panel));
    }

    TCommsPanel panel;
};

TEST_F(PanelOnLine, AckNakAndCarriageReturnAreDispatchedWithTheTextBeforeThem)
{
    QString trace;
    panel.SetOnCharacter([&](void *sender, QChar c) {
        EXPECT_EQ(sender, &panel);
        // Control characters are named in angle brackets, while printable ones pass through as
        // they are.
        trace += ControlCharName(c);
    });
    panel.SetOnAck([&](void *) { trace += "[ack]"; });
    panel.SetOnNak([&](void *) { trace += "[nak]"; });
    panel.SetOnCR([&](void *) { trace += "[cr]"; });
    panel.SetOnInput([&](void *, const QString &text) { trace += "{" + text + "}"; });
    line->write("AB\x06" "C\x15" "\rx");
    ASSERT_TRUE(waitUntil([&] { return trace.endsWith('x'); }));
    // For each of ACK, NAK and CR the order is the Character callback, then the specific callback,
    // then Input with all text since the last such byte including that byte; the text then
    // empties, leaving "x" buffered.
    EXPECT_EQ(trace, "AB<ACK>[ack]{AB<ACK>}C<NAK>[nak]{C<NAK>}<CR>[cr]{<CR>}x");
    EXPECT_EQ(panel.Buffer(), "x");

    // Without OnInput the text is still taken at each of the three bytes.
    panel.SetOnInput(nullptr);
    line->write("DE\x06" "F");
    ASSERT_TRUE(waitUntil([&] { return trace.endsWith('F'); }));
    // The buffer is emptied at the ACK even with no Input handler set, so only "F" remains.
    EXPECT_EQ(panel.Buffer(), "F");
}

TEST_F(PanelOnLine, CharModeEmptiesTheTextAfterEachCharacter)
{
    QStringList inputs;
    int characters = 0;
    panel.SetCharMode(true);
    panel.SetOnCharacter([&](void *, QChar) { ++characters; });
    panel.SetOnInput([&](void *, const QString &text) { inputs << text; });
    line->write("AB\x06" "CD");
    ASSERT_TRUE(waitUntil([&] { return characters == 5; }));
    // Input fires once, at the ACK, with empty text, because each character empties the text
    // before it.
    EXPECT_EQ(inputs, QStringList{""});
    EXPECT_EQ(panel.Buffer(), "");
}

TEST_F(PanelOnLine, TextIsReadInPrintableFormAndWritesAreReported)
{
    QStringList outputs;
    panel.SetOnOutput([&](void *, const QString &text) { outputs << text; });
    panel.SetAutoAppendCR(true);
    panel.SetText(QString("A") + QChar(1));
    panel.SetBuffer("B");
    ASSERT_TRUE(waitForBytes(4));
    runFor(20);
    // AutoAppendCR adds the CR to the SetText write but not to the SetBuffer write, and OnOutput
    // reports the text in printable form without the added CR.
    EXPECT_EQ(line->received(), "A\x01\rB");
    EXPECT_EQ(outputs, (QStringList{"A<SOH>", "B"}));

    line->write("z\x01\xb0");
    QString text;
    // Reads are summed because the bytes may arrive over several polls; 0x01 reads as <SOH> and
    // 0xB0 as <#B0>, 11 characters in all.
    ASSERT_TRUE(waitUntil([&] { return (text += panel.Text()).size() >= 11; }));
    EXPECT_EQ(text, "z<SOH><#B0>");
}

TEST_F(PanelOnLine, TicksEveryTickIntervalPollsOnlyWhileSomebodyListens)
{
    // The port raises ticks only while a tick handler is set.
    EXPECT_FALSE(panel.ComPort1().OnTick());
    int ticks = 0;
    panel.SetTickInterval(3);
    QElapsedTimer clock;
    clock.start();
    panel.SetOnTick([&](void *sender) {
        EXPECT_EQ(sender, &panel);
        ++ticks;
    });
    EXPECT_TRUE(panel.ComPort1().OnTick());
    ASSERT_TRUE(waitUntil([&] { return ticks >= 5; }));
    // Five ticks of three 10 ms polls cannot come sooner (timers may run a little early).
    EXPECT_GE(clock.elapsed(), 120);
    panel.SetOnTick(nullptr);
    EXPECT_FALSE(panel.ComPort1().OnTick());
}
