#include "comms/commsrecords.h"

#include "linefixture.h"

#include <QThread>

namespace {

QString bytes(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text += QChar(char16_t(code));
    return text;
}

// Everything a receiving record raises, as text.
struct Receiver
{
    explicit Receiver(bool handleAckNak = true)
    {
        rec.SetOnRcvRec([this](const tInCommsRecord *r) {
            EXPECT_EQ(r, &rec);
            EXPECT_EQ(r->State(), sComplete);
            trace << QStringLiteral("rec %1 %2 [%3] %4 %5")
                         .arg(r->RecordType())
                         .arg(r->DataLen())
                         .arg(hex(r->Data()))
                         .arg(hex(QString(r->ChecksumRcvd())))
                         .arg(r->ChecksumOK() ? "ok" : "bad");
        });
        rec.SetOnRcvLogLine([this](const QString &line) { trace << "line " + line; });
        if (handleAckNak) {
            rec.SetOnAck([this](const tInCommsRecord *) { trace << "ack"; });
            rec.SetOnNak([this](const tInCommsRecord *) { trace << "nak"; });
        }
    }
    void feed(const QString &text)
    {
        for (QChar c : text)
            rec.AddChar(c);
    }

    tInCommsRecord rec;
    QStringList trace;
};

} // namespace

TEST(CommsRecord, FramesAndTheirSideEffects)
{
    struct Case
    {
        char type;
        QString data;
        QString frame;
        int checksum;
    };
    const Case cases[] = {
        {'A', "", bytes({0x01, 0x41, 0x00, 0x41}), 0x41},
        {'p', "AB", bytes({0x01, 0x70, 0x02, 0x41, 0x42, 0xF5}), 0xF5},
        {'Z', bytes({0xFF, 0xFF, 0x10}), bytes({0x01, 0x5A, 0x03, 0xFF, 0xFF, 0x10, 0x6B}), 0x6B},
        // A character above 255 travels as its low byte and is summed so.
        {'q', QString(QChar(0x141)), bytes({0x01, 0x71, 0x01, 0x141, 0xB3}), 0xB3},
    };
    for (const Case &c : cases) {
        tOutCommsRecord rec;
        rec.SetRecordType(QChar(c.type));
        EXPECT_EQ(rec.State(), sRecTypeRecieved);
        rec.SetData(c.data);
        EXPECT_EQ(rec.State(), sDataReceived);
        EXPECT_EQ(rec.DataLen(), 0);
        EXPECT_EQ(hex(rec.Rec()), hex(c.frame)) << c.type;
        EXPECT_EQ(rec.DataLen(), c.data.size());
        EXPECT_EQ(rec.CheckSum(), c.checksum);
        EXPECT_EQ(rec.State(), sComplete);
        rec.Clear();
        EXPECT_EQ(rec.State(), sEmpty);
        EXPECT_EQ(rec.RecordType(), QChar(0));
        EXPECT_EQ(rec.CheckSum(), c.checksum); // kept until written again
    }
}

TEST(CommsRecord, DataTheLengthByteCannotCountIsRefused)
{
    tOutCommsRecord rec;
    rec.SetRecordType(u'p');
    rec.SetData(QString(255, QChar(0xFF)));
    const QString frame = rec.Rec();
    EXPECT_EQ(frame.size(), 259);
    EXPECT_EQ(frame.at(2).unicode(), 0xFF);
    rec.SetData(QString(256, u'x'));
    EXPECT_EQ(errorText([&] { rec.Rec(); }), "Record data longer than 255 bytes");
}

TEST(CommsRecord, ReceivingRecordsAckNakAndLogLines)
{
    struct Case
    {
        const char *what;
        TLCommsHandlerMode mode;
        QString stream;
        QStringList trace;
    };
    const Case cases[] = {
        {"good", mNormalMode, bytes({0x41, 0x00, 0x41}), {"rec A 0 [] 41 ok"}},
        {"bad checksum still completes", mNormalMode, bytes({0x41, 0x00, 0x42}), {"rec A 0 [] 42 bad"}},
        {"data", mIdle, bytes({0x70, 0x02, 0x41, 0x42, 0xF5}), {"rec p 2 [41 42] F5 ok"}},
        {"ack and nak", mNormalMode, bytes({0x06, 0x15, 0x06}), {"ack", "nak", "ack"}},
        {"ack inside a record is its length and data", mNormalMode,
         bytes({0x41, 0x06, 0x01, 0x02, 0x03, 0x04, 0x15, 0x06, 0x6C}),
         {"rec A 6 [01 02 03 04 15 06] 6C ok"}},
        {"ack right after a record", mNormalMode, bytes({0x41, 0x00, 0x41, 0x06}), {"rec A 0 [] 41 ok", "ack"}},
        {"two records in one read", mNormalMode, bytes({0x41, 0x00, 0x41, 0x42, 0x01, 0x07, 0x4A}),
         {"rec A 0 [] 41 ok", "rec B 1 [07] 4A ok"}},
        {"SOH and CR are plain bytes", mNormalMode, bytes({0x01, 0x01, 0x0D, 0x0F}), {"rec \x01 1 [0D] 0F ok"}},
        {"log CR LF", mLogMode, bytes({0x41, 0x42, 0x0D, 0x0A, 0x43, 0x0D}), {"line AB", "line C"}},
        {"log LF CR", mLogMode, bytes({0x41, 0x0A, 0x0D, 0x0A, 0x42, 0x0A, 0x0D}), {"line A", "line B"}},
        {"log empty line", mLogMode, bytes({0x41, 0x0D, 0x0D}), {"line A", "line "}},
        {"log control and high bytes", mLogMode, bytes({0x06, 0xB0, 0x15, 0x01, 0x09, 0x0D}),
         {"line <ACK><#B0><NAK><SOH><HT>"}},
        {"log without CR yet", mLogMode, bytes({0x41, 0x42}), {}},
    };
    for (const Case &c : cases) {
        Receiver r;
        r.rec.SetMode(c.mode);
        r.feed(c.stream);
        EXPECT_EQ(r.trace, c.trace) << c.what;
    }

    // Until somebody listens, ACK and NAK are dropped where a record may begin.
    Receiver deaf(false);
    deaf.feed(bytes({0x06, 0x15, 0x41, 0x00, 0x41}));
    EXPECT_EQ(deaf.trace, QStringList{"rec A 0 [] 41 ok"});
}

// A log line without end holds no more than the limit; the line shown keeps its first
// characters and ends with the note, within the limit, so a saved log reads back whole.
TEST(CommsRecord, ALogLineLongerThanTheLimitIsCutWithANote)
{
    const QString note = QStringLiteral(" <Lines longer than 4096 characters are cut>");
    Receiver r;
    r.rec.SetMode(mLogMode);
    r.feed(QString(4096, u'x') + u'\r');
    r.feed(QString(1020000, u'y'));
    EXPECT_EQ(r.rec.Data().size(), 4096);
    r.feed(QStringLiteral("\r\n"));
    // 1000 bytes, 5000 characters in printable form: a byte's name is never cut in two.
    r.feed(QString(1000, QChar(0xB0)) + u'\r');
    r.feed(QStringLiteral("next\r"));
    ASSERT_EQ(r.trace.size(), 4);
    EXPECT_EQ(r.trace[0], "line " + QString(4096, u'x'));
    EXPECT_EQ(r.trace[1], "line " + QString(4052, u'y') + note);
    EXPECT_EQ(r.trace[2], "line " + QStringLiteral("<#B0>").repeated(810) + note);
    EXPECT_EQ(r.trace[3], "line next");
}

TEST(CommsRecord, ARecordSplitAcrossReadsWaitsForItsBytes)
{
    Receiver r;
    r.feed(bytes({0x42, 0x02}));
    EXPECT_EQ(r.rec.State(), sLengthReceived);
    r.feed(bytes({0x01}));
    EXPECT_TRUE(r.trace.isEmpty());
    r.feed(bytes({0x02, 0x47}));
    EXPECT_EQ(r.trace, QStringList{"rec B 2 [01 02] 47 ok"});
    // The completed record stays readable until the next byte.
    EXPECT_EQ(r.rec.Data(), bytes({0x01, 0x02}));
    r.feed(bytes({0x06}));
    EXPECT_EQ(r.rec.Data(), QString());
}

TEST(CommsRecord, ModeChangesCarryThePartialTextIntoLogLinesOnly)
{
    // A record cut short begins the first log line, as the receiver keeps its state.
    Receiver r;
    r.rec.SetMode(mNormalMode);
    r.feed(bytes({0x41, 0x05, 0x58}));
    r.rec.SetMode(mLogMode);
    r.feed("YZ\r");
    EXPECT_EQ(r.trace, QStringList{"line XYZ"});

    // Text of an unfinished log line never leads the next record's data: a record that follows
    // once the line has fallen quiet is read whole.
    r.trace.clear();
    r.feed("left over");
    r.rec.SetMode(mNormalMode);
    QThread::msleep(tInCommsRecord::kQuietGapMs + 20);
    r.feed(bytes({0x42, 0x01, 0x43, 0x86}));
    EXPECT_EQ(r.trace, QStringList{"rec B 1 [43] 86 ok"});
}

TEST(CommsRecord, TheTailOfALogLineInFlightIsDroppedWhenLogModeEnds)
{
    // The panel goes on with the line it is sending until it reads the handshake; the rest of
    // that line, its CR and LF, must not be taken for a record that swallows the reply.
    Receiver r;
    r.rec.SetMode(mLogMode);
    r.feed("12:00 Ca");
    r.rec.SetMode(mNormalMode);
    r.feed("ll Room 1\r\n");
    r.feed(bytes({0x41, 0x00, 0x41}));
    EXPECT_EQ(r.trace, QStringList{"rec A 0 [] 41 ok"});

    // Between lines only the LF that ends the last one is dropped.
    r.trace.clear();
    r.rec.SetMode(mLogMode);
    r.feed("12:01 Reset\r");
    r.rec.SetMode(mNormalMode);
    r.feed("\n");
    r.feed(bytes({0x41, 0x00, 0x41}));
    EXPECT_EQ(r.trace, (QStringList{"line 12:01 Reset", "rec A 0 [] 41 ok"}));
}

TEST(CommsRecord, AWholeRecordInsideALogTailEndsItAndIsReceived)
{
    const struct
    {
        const char *tail;
        QString record;
        QString trace;
    } cases[] = {
        {"ll Room 1", bytes({0x41, 0x00, 0x41}), "rec A 0 [] 41 ok"},
        {"", bytes({0x41, 0x00, 0x41}), "rec A 0 [] 41 ok"},
        {"ll Room 1", bytes({0x5C, 0x05, 0x31, 0x30, 0x41, 0x30, 0x30, 0x63}), "rec \\ 5 [31 30 41 30 30] 63 ok"},
        {"ll", bytes({0x42, 0x01, 0x01, 0x44}), "rec B 1 [01] 44 ok"},
    };
    for (const auto &c : cases) {
        Receiver r;
        r.rec.SetMode(mLogMode);
        r.feed("12:00 Ca");
        r.rec.SetMode(mNormalMode);
        r.feed(QString::fromLatin1(c.tail));
        r.feed(c.record);
        // What follows is read as records again.
        r.feed(bytes({0x06}));
        EXPECT_EQ(r.trace, (QStringList{c.trace, "ack"})) << c.tail;
    }
}

TEST(CommsRecord, ClearToCRClearsOnlyDataEndingInCR)
{
    Receiver r;
    r.feed(bytes({0x41, 0x03, 0x41}));
    r.rec.ClearToCR();
    EXPECT_EQ(r.rec.State(), sLengthReceived);
    r.feed(bytes({0x0D}));
    r.rec.ClearToCR();
    EXPECT_EQ(r.rec.State(), sEmpty);
    EXPECT_EQ(r.rec.Data(), QString());
}
