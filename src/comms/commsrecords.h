#pragma once

#include "framework/event.h"

#include <QByteArray>
#include <QChar>
#include <QElapsedTimer>
#include <QString>

// The state of a record being received, the type spelling included.
enum TLCommsRecState { sEmpty, sRecTypeRecieved, sLengthReceived, sDataReceived, sComplete };

enum TLCommsHandlerMode { mIdle, mNormalMode, mLogMode };

class tInCommsRecord;

// The longest event-log line kept, whether it comes from the panel or from a file: the panel's
// own lines are far shorter. A longer line keeps its first characters; the rest is passed over.
inline constexpr qsizetype kMaxLogLineLength = 4096;
// How a cut log line is named, in the words the site file's reader uses for its cut lines.
QString LogLinesCutText();

using TLCommAction = tEvent<void(const tInCommsRecord *Sender)>;
using TLLogAction = tEvent<void(const QString &NewLine)>;

// One panel record: type, data and checksum, one byte per character. Frames to the panel are
// SOH, type, length, data and checksum = (type + length + data) modulo 256.
class tLCommsRecord
{
public:
    tLCommsRecord();
    virtual ~tLCommsRecord();
    tLCommsRecord(const tLCommsRecord &) = delete;
    tLCommsRecord &operator=(const tLCommsRecord &) = delete;

    virtual void Clear();

    QChar RecordType() const { return fRecordType; }
    void SetRecordType(QChar pType);
    const QString &Data() const { return fData; }
    void SetData(const QString &pData);
    quint8 CheckSum() const { return fChecksum; }
    qint32 DataLen() const { return fDataLen; }
    TLCommsRecState State() const { return fState; }

    // The frame to send. Also sets DataLen and CheckSum, and State to sComplete. Data longer
    // than the length byte can count is refused with platform::Error, never sent cut short.
    QString Rec();

    static constexpr int kMaxDataLen = 255;
    static QString TooLongMessage();

protected:
    QChar fRecordType;
    QString fData;
    quint8 fChecksum = 0;
    qint32 fDataLen = 0;
    TLCommsRecState fState = sEmpty;
};

// The record last sent, kept so that it can go out again.
class tOutCommsRecord : public tLCommsRecord
{
};

// The receiving record: fed one byte at a time, it reassembles the panel's records, recognises
// a lone ACK or NAK where a record may begin and, in log mode, collects text lines.
class tInCommsRecord : public tLCommsRecord
{
public:
    void Clear() override;
    void AddChar(QChar NewVal);
    // Clears the record when its data so far ends with a CR.
    void ClearToCR();

    TLCommsHandlerMode Mode() const { return fMode; }
    // Leaving log mode in the middle of a log line drops the rest of that line (up to its CR
    // and LF, or until the line falls quiet) before records are read again, so the tail of the
    // line is never taken for a record that swallows the replies after it. Only text is dropped:
    // a whole valid record that arrives meanwhile ends the tail and is received.
    void SetMode(TLCommsHandlerMode pMode);
    static constexpr int kQuietGapMs = 100;
    QChar ChecksumRcvd() const { return fChecksumRcvd; }
    bool ChecksumOK() const { return fChecksumOK; }

    const TLCommAction &OnRcvRec() const { return fOnRcvRec; }
    void SetOnRcvRec(const TLCommAction &pEvent) { fOnRcvRec = pEvent; }
    const TLLogAction &OnRcvLogLine() const { return fOnRcvLogLine; }
    void SetOnRcvLogLine(const TLLogAction &pEvent) { fOnRcvLogLine = pEvent; }
    const TLCommAction &OnAck() const { return fOnAck; }
    void SetOnAck(const TLCommAction &pEvent) { fOnAck = pEvent; }
    const TLCommAction &OnNak() const { return fOnNak; }
    void SetOnNak(const TLCommAction &pEvent) { fOnNak = pEvent; }

private:
    enum tLogTail { ltNone, ltToCR, ltLF };

    void AddLogChar(QChar NewVal);
    // The printable form of the log line received, cut to kMaxLogLineLength with the cut
    // named at its end when it was longer.
    QString LogLine() const;
    // True when the character belongs to the tail of a log line and is dropped.
    bool DropLogTail(QChar NewVal);
    void EndLogTail();

    TLCommAction fOnRcvRec;
    TLCommsHandlerMode fMode = mIdle;
    TLLogAction fOnRcvLogLine;
    TLCommAction fOnAck;
    TLCommAction fOnNak;
    QChar fChecksumRcvd;
    bool fChecksumOK = false;
    // The log line being received went on past kMaxLogLineLength characters.
    bool fLogLineCut = false;
    tLogTail fLogTail = ltNone;
    QElapsedTimer fLogTailClock;
    // The bytes dropped as the tail, the last of them at most a record long.
    QByteArray fLogTailBytes;
};
