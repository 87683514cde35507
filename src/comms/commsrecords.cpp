#include "comms/commsrecords.h"

#include "framework/common.h"
#include "platform/exception.h"

namespace {

constexpr char16_t kSOH = 0x01;
constexpr char16_t kACK = 0x06;
constexpr char16_t kLF = 0x0A;
constexpr char16_t kCR = 0x0D;
constexpr char16_t kNAK = 0x15;

// Only the low byte of a character travels, so only it counts in the checksum.
quint8 byteOf(QChar c)
{
    return quint8(c.unicode() & 0xFF);
}

// The longest record: type, length, 255 data bytes and checksum.
constexpr qsizetype kMaxRecordBytes = 3 + tLCommsRecord::kMaxDataLen;

// Where a whole record with a valid checksum ends the bytes, or -1. Log text is printable, so a
// length byte that is printable text is taken for text; the panel's records that can meet a log
// tail (the handshake, program-link and version replies) are far shorter than 32 bytes.
qsizetype recordAtEnd(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype at = size - 3; at >= 0 && at >= size - kMaxRecordBytes; --at) {
        const quint8 type = quint8(bytes.at(at));
        const quint8 length = quint8(bytes.at(at + 1));
        if (type == kACK || type == kNAK || length >= 0x20 || size - at != length + 3)
            continue;
        quint8 sum = 0;
        for (qsizetype i = at; i < size - 1; ++i)
            sum = quint8(sum + quint8(bytes.at(i)));
        if (sum == quint8(bytes.back()))
            return at;
    }
    return -1;
}

} // namespace

QString LogLinesCutText()
{
    return QStringLiteral("Lines longer than %1 characters are cut").arg(kMaxLogLineLength);
}

tLCommsRecord::tLCommsRecord()
{
    tLCommsRecord::Clear();
}

tLCommsRecord::~tLCommsRecord() = default;

void tLCommsRecord::Clear()
{
    fRecordType = QChar(0);
    fDataLen = 0;
    fData.clear();
    fState = sEmpty;
}

void tLCommsRecord::SetRecordType(QChar pType)
{
    fRecordType = pType;
    fState = sRecTypeRecieved;
}

void tLCommsRecord::SetData(const QString &pData)
{
    fData = pData;
    fState = sDataReceived;
}

QString tLCommsRecord::TooLongMessage()
{
    return QStringLiteral("Record data longer than %1 bytes").arg(kMaxDataLen);
}

QString tLCommsRecord::Rec()
{
    if (fData.size() > kMaxDataLen)
        throw platform::Error(TooLongMessage());
    fDataLen = qint32(fData.size());
    QString body;
    body.reserve(fDataLen + 2);
    body += fRecordType;
    body += QChar(char16_t(fDataLen));
    body += fData;
    fChecksum = 0;
    for (QChar c : body)
        fChecksum = quint8(fChecksum + byteOf(c));
    fState = sComplete;
    return QChar(kSOH) + body + QChar(char16_t(fChecksum));
}

void tInCommsRecord::Clear()
{
    tLCommsRecord::Clear();
    fChecksumOK = false;
    fLogLineCut = false;
}

void tInCommsRecord::SetMode(TLCommsHandlerMode pMode)
{
    if (fMode == mLogMode && pMode != mLogMode) {
        const bool lineInFlight = fState != sComplete && !fData.isEmpty();
        fLogTail = lineInFlight ? ltToCR : ltLF;
        fLogTailClock.start();
        fLogTailBytes.clear();
        Clear();
    }
    fMode = pMode;
}

void tInCommsRecord::EndLogTail()
{
    fLogTail = ltNone;
    fLogTailBytes.clear();
}

bool tInCommsRecord::DropLogTail(QChar NewVal)
{
    if (fLogTail == ltNone)
        return false;
    if (fLogTailClock.elapsed() > kQuietGapMs) {
        // The line fell quiet: what comes now is the panel's answer.
        EndLogTail();
        return false;
    }
    fLogTailClock.restart();
    if (fLogTail == ltLF) {
        EndLogTail();
        return NewVal.unicode() == kLF;
    }
    if (NewVal.unicode() == kCR)
        fLogTail = ltLF;
    fLogTailBytes.append(char(byteOf(NewVal)));
    if (fLogTailBytes.size() > kMaxRecordBytes)
        fLogTailBytes.remove(0, fLogTailBytes.size() - kMaxRecordBytes);
    const qsizetype at = recordAtEnd(fLogTailBytes);
    if (at < 0)
        return true;
    // The panel's answer came before the line fell quiet: it is read as the record it is.
    const QByteArray record = fLogTailBytes.mid(at);
    EndLogTail();
    if (fState != sComplete)
        Clear();
    for (char byte : record)
        AddChar(QChar(uchar(byte)));
    return true;
}

void tInCommsRecord::ClearToCR()
{
    if (fData.endsWith(QChar(kCR)))
        Clear();
}

void tInCommsRecord::AddLogChar(QChar NewVal)
{
    switch (NewVal.unicode()) {
    case kLF: return;
    case kCR:
        if (fState == sComplete) {
            fData.clear();
            fLogLineCut = false;
        }
        Fire(fOnRcvLogLine, LogLine());
        fState = sComplete;
        return;
    default:
        if (fState == sComplete)
            Clear();
        // A line without end, or a panel sending what is not text, costs no more than a line.
        if (fData.size() < kMaxLogLineLength)
            fData += NewVal;
        else
            fLogLineCut = true;
    }
}

QString tInCommsRecord::LogLine() const
{
    QString line = PrintableText(fData);
    if (!fLogLineCut && line.size() <= kMaxLogLineLength)
        return line;
    // The note takes the place of the last characters, so that the line still fits the limit
    // and reads back whole from a saved log; a byte's name is kept whole or not at all.
    const QString note = QStringLiteral(" <%1>").arg(LogLinesCutText());
    line.clear();
    for (const QChar c : fData) {
        const QString name = ControlCharName(c);
        if (line.size() + name.size() > kMaxLogLineLength - note.size())
            break;
        line += name;
    }
    return line + note;
}

void tInCommsRecord::AddChar(QChar NewVal)
{
    if (fMode == mLogMode) {
        AddLogChar(NewVal);
        return;
    }
    if (DropLogTail(NewVal))
        return;
    const quint8 byte = byteOf(NewVal);
    switch (fState) {
    case sComplete:
        Clear();
        [[fallthrough]];
    case sEmpty:
        if (NewVal.unicode() == kACK || NewVal.unicode() == kNAK) {
            const TLCommAction &event = NewVal.unicode() == kACK ? fOnAck : fOnNak;
            if (event) {
                fState = sComplete;
                event(this);
            }
            return;
        }
        fRecordType = NewVal;
        fChecksum = byte;
        // Text left from log mode or from a record cut short must not lead this record's data.
        fData.clear();
        fState = sRecTypeRecieved;
        return;
    case sRecTypeRecieved:
        fDataLen = byte;
        fChecksum = quint8(fChecksum + byte);
        fState = byte > 0 ? sLengthReceived : sDataReceived;
        return;
    case sLengthReceived:
        fData += NewVal;
        fChecksum = quint8(fChecksum + byte);
        if (fData.size() >= fDataLen)
            fState = sDataReceived;
        return;
    case sDataReceived:
        fChecksumRcvd = NewVal;
        fChecksumOK = byte == fChecksum;
        fState = sComplete;
        Fire(fOnRcvRec, static_cast<const tInCommsRecord *>(this));
        return;
    }
}
