#include "panel/panelline.h"
#include "panel/panelsimulator.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using panel_sim::PanelSimulator;
using panel_sim::Reply;

namespace {

QByteArray h(const char *hex)
{
    return QByteArray::fromHex(hex);
}

std::string hexOf(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

} // namespace

// The simulator on a pty line, and the program's end of it played byte by byte through a
// second descriptor on the slave, so the frames are exactly those a test writes.
class PanelOnTheLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(line.isUp()) << qPrintable(line.error());
        reopen();
    }

    // Opens the program's end of the line (again, after the line came back).
    void reopen()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = ::open(line.linkPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(m_fd, 0);
    }

    void TearDown() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Sends a frame as the program does (SOH, type, length, data, checksum; the checksum off by
    // checksumError) and answers what the panel sent back once it had read the frame.
    QByteArray exchange(quint8 type, const QByteArray &data, int checksumError = 0)
    {
        QByteArray frame(1, char(0x01));
        frame.append(char(type)).append(char(data.size())).append(data);
        quint8 sum = 0;
        for (qsizetype i = 1; i < frame.size(); ++i)
            sum = quint8(sum + quint8(frame.at(i)));
        frame.append(char(sum + checksumError));
        const qsizetype framesBefore = sim.frames().size();
        EXPECT_EQ(::write(m_fd, frame.constData(), size_t(frame.size())), frame.size());
        EXPECT_TRUE(panel_sim::waitUntil([&] { return sim.frames().size() > framesBefore; }));
        panel_sim::runFor(30);
        return received();
    }

    // What the panel sent that the program's end has not read yet.
    QByteArray received()
    {
        QByteArray bytes;
        char buffer[512];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, n);
        return bytes;
    }

    // Waits until the log the panel is sending has gone out, and answers it.
    QByteArray logSent()
    {
        EXPECT_TRUE(panel_sim::waitUntil([&] { return !sim.streaming(); }));
        panel_sim::runFor(30);
        return received();
    }

    panel_sim::PortsFolder ports;
    panel_sim::PanelLine line{ports.path(), 9};
    PanelSimulator sim{line};

    int m_fd = -1;
};

TEST_F(PanelOnTheLine, AWrittenRecordIsStoredAcknowledgedAndAnsweredFramed)
{
    EXPECT_EQ(hexOf(exchange(0x81, h("05 0A"))), "06");
    EXPECT_EQ(sim.store().timeouts(), (panel_sim::Timeouts{5, 10}));
    EXPECT_EQ(hexOf(exchange(0x80, {})), "80 02 05 0A 91");

    EXPECT_EQ(hexOf(exchange('q', h("07") + "Day room     " + h("00"))), "06");
    EXPECT_EQ(sim.store().placeName(7), "Day room     ");
    EXPECT_EQ(hexOf(exchange('p', h("07"))), "70 0F 07 44 61 79 20 72 6F 6F 6D 20 20 20 20 20 00 21");
    EXPECT_TRUE(sim.unstoredWrites().isEmpty());
}

TEST_F(PanelOnTheLine, APreloadedStoreIsWhatThePanelAnswers)
{
    sim.store().setDevice(256, {7, 63, true, 3, "OD"});
    sim.setFirmwareVersion("09A00");
    EXPECT_EQ(hexOf(exchange('I', h("01 00"))), "49 0A 06 3F 00 01 00 03 4F 44 20 20 6F");
    EXPECT_EQ(hexOf(exchange('\\', {})), "5C 05 30 39 41 30 30 6B");
    EXPECT_EQ(hexOf(exchange(0x84, h("01"))), "15"); // no caller IDs before 10A00
}

TEST_F(PanelOnTheLine, AWriteWithABadChecksumIsRefusedAndNotStored)
{
    EXPECT_EQ(hexOf(exchange(0x81, h("05 0A"), 1)), "15");
    EXPECT_TRUE(sim.store() == panel_sim::PanelStore());
}

// A request the store has no record for is refused; a write it cannot keep arrived whole and is
// acknowledged, and listed; any other frame is acknowledged as before.
TEST_F(PanelOnTheLine, WhatTheStoreCannotServe)
{
    EXPECT_EQ(hexOf(exchange('t', h("41"))), "15");
    EXPECT_EQ(hexOf(exchange('J', h("01 41"))), "06");
    ASSERT_EQ(sim.unstoredWrites().size(), 1);
    EXPECT_EQ(sim.unstoredWrites()[0].type, 'J');
    EXPECT_EQ(hexOf(exchange('C', h("01"))), "06");
    EXPECT_TRUE(sim.store() == panel_sim::PanelStore());
}

// Scripted faults apply to answers from the store as to the link records; a write the panel
// refused or never heard is not stored, so the program's resend is what counts.
TEST_F(PanelOnTheLine, ScriptedFaultsOnStoreAnswersAndWrites)
{
    sim.store().setTimeouts({5, 10});
    const struct
    {
        Reply reply;
        const char *answer;
    } requests[] = {
        {Reply::Normal, "80 02 05 0A 91"}, {Reply::BadChecksum, "80 02 05 0A 92"}, {Reply::Truncated, "80 02 05 0A"},
        {Reply::Nak, "15"},                {Reply::Ack, "06"},                     {Reply::Silence, ""},
        {Reply::AckFirst, "06 80 02 05 0A 91"}, {Reply::Twice, "80 02 05 0A 91 80 02 05 0A 91"},
    };
    for (const auto &row : requests) {
        sim.script(row.reply);
        EXPECT_EQ(hexOf(exchange(0x80, {})), row.answer) << int(row.reply);
    }

    const struct
    {
        Reply reply;
        const char *answer;
        bool stored;
    } writes[] = {
        {Reply::Normal, "06", true},         {Reply::Ack, "06", true},     {Reply::Nak, "15", false},
        {Reply::Silence, "", false},         {Reply::BadChecksum, "7F 00 80", true},
        {Reply::Truncated, "7F 00", true},   {Reply::AckFirst, "06 06", true}, {Reply::Twice, "06 06", true},
    };
    for (const auto &row : writes) {
        sim.store().setEmergencyMode({});
        sim.script(row.reply);
        EXPECT_EQ(hexOf(exchange(0x7F, h("01 00"))), row.answer) << int(row.reply);
        EXPECT_EQ(sim.store().emergencyMode().emergencyGlobal, row.stored) << int(row.reply);
    }
    EXPECT_TRUE(sim.unstoredWrites().isEmpty());
}

// A busy panel answers late, and still in order: the answers to the frames after a late one wait
// behind it, and leave together once it goes.
TEST_F(PanelOnTheLine, LateAnswersKeepTheOrderOfTheirFrames)
{
    sim.store().setTimeouts({5, 10});
    sim.answerLate(panel_sim::kPatienceMs);
    EXPECT_EQ(hexOf(exchange(0x80, {})), "");
    EXPECT_EQ(hexOf(exchange('A', {})), "");
    sim.script(Reply::Nak);
    EXPECT_EQ(hexOf(exchange(0x80, {})), "");
    EXPECT_TRUE(sim.holdsAnswers());
    sim.releaseLate();
    EXPECT_EQ(hexOf(received()), "80 02 05 0A 91 41 00 41 15");

    // A late answer leaves on its own once its time has come.
    sim.answerLate(50);
    const QByteArray early = exchange('A', {});
    EXPECT_TRUE(panel_sim::waitUntil([&] { return !sim.holdsAnswers(); }));
    panel_sim::runFor(30);
    EXPECT_EQ(hexOf(early + received()), "41 00 41");
}

// A hang-up ends the line under the program's feet: its end reads as closed, the write that met
// it is not stored, and the panel that comes back on the same port keeps what it held.
TEST_F(PanelOnTheLine, AHangUpLosesTheFrameAndTheLineComesBackWithTheStore)
{
    EXPECT_EQ(hexOf(exchange(0x81, h("05 0A"))), "06");
    sim.script(Reply::HangUp);
    EXPECT_EQ(hexOf(exchange(0x81, h("07 0B"))), "");
    EXPECT_FALSE(line.isUp());
    EXPECT_FALSE(QFile::exists(line.linkPath()));
    char byte;
    EXPECT_LE(::read(m_fd, &byte, 1), 0) << "the program's end reads end of file or an error";

    ASSERT_TRUE(sim.comeBack());
    EXPECT_TRUE(QFile::exists(line.linkPath()));
    reopen();
    EXPECT_EQ(hexOf(exchange(0x80, {})), "80 02 05 0A 91");
}

// The program asks for the log again every two seconds while it shows it; the panel prints each
// event once, so a second 'V' brings only what happened since.
TEST_F(PanelOnTheLine, EachLogLineIsSentOnceHoweverOftenTheLogIsAskedFor)
{
    sim.setLogLines({"12:00 Call Room 1", "12:01 Reset Room 1"});
    QByteArray log = exchange('V', {});
    log += logSent();
    EXPECT_EQ(log, "12:00 Call Room 1\r\n12:01 Reset Room 1\r\n");
    log = exchange('V', {});
    log += logSent();
    EXPECT_EQ(log, "");
    EXPECT_EQ(sim.logLinesSent(), 2);

    // An event while the log streams goes out at once; one after a frame waits for the next 'V'.
    sim.addLogLine("12:02 Call Room 2");
    ASSERT_TRUE(panel_sim::waitUntil([&] { return sim.logLinesSent() == 3; }));
    EXPECT_EQ(logSent(), "12:02 Call Room 2\r\n");
    EXPECT_EQ(hexOf(exchange('A', {})), "41 00 41");
    sim.addLogLine("12:03 Reset Room 2");
    EXPECT_FALSE(sim.streaming());
    log = exchange('V', {});
    log += logSent();
    EXPECT_EQ(log, "12:03 Reset Room 2\r\n");
    EXPECT_EQ(sim.logLinesSent(), 4);
}
