#include "platform/textreader_p.h"

#include <algorithm>

namespace platform::detail {

namespace {

bool continuesCharacter(char byte)
{
    return (uchar(byte) & 0xC0) == 0x80;
}

// Where UTF-8 bytes may be cut so that the two parts, each decoded on its own, give the text of
// the whole: before a byte that does not continue a character, or after three continuing bytes
// in a row (no character is longer than four bytes, so none is still open there). The last such
// place, or 0 when there is none; from the fifth byte on there always is one.
qsizetype lastUtf8Cut(QByteArrayView bytes)
{
    for (qsizetype at = bytes.size() - 1; at >= 1 && at >= bytes.size() - 4; --at) {
        if (!continuesCharacter(bytes[at]))
            return at;
        if (at >= 3 && continuesCharacter(bytes[at - 1]) && continuesCharacter(bytes[at - 2])
            && continuesCharacter(bytes[at - 3]))
            return at;
    }
    return 0;
}

} // namespace

TextDecoder::TextDecoder(QByteArrayView start)
{
    if (start.startsWith("\xEF\xBB\xBF")) {
        m_kind = Kind::Utf8;
        m_markSize = 3;
    } else if (start.startsWith("\xFF\xFE")) {
        m_kind = Kind::Utf16;
        m_markSize = 2;
        m_utf16 = QStringDecoder(QStringDecoder::Utf16LE);
    } else if (start.startsWith("\xFE\xFF")) {
        m_kind = Kind::Utf16;
        m_markSize = 2;
        m_utf16 = QStringDecoder(QStringDecoder::Utf16BE);
    }
}

QString TextDecoder::decode(QByteArrayView bytes)
{
    switch (m_kind) {
    case Kind::Latin1:
        return QString::fromLatin1(bytes);
    case Kind::Utf16:
        return m_utf16.decode(bytes);
    case Kind::Utf8:
        break;
    }
    m_utf8Held.append(bytes);
    const qsizetype cut = lastUtf8Cut(m_utf8Held);
    QString text = utf8Text(QByteArrayView(m_utf8Held).first(cut));
    m_utf8Held.remove(0, cut);
    return text;
}

QString TextDecoder::finish()
{
    // An odd last byte of a UTF-16 file is no character and stays unread, as it always was.
    if (m_kind != Kind::Utf8)
        return QString();
    const QString text = utf8Text(m_utf8Held);
    m_utf8Held.clear();
    return text;
}

QString TextDecoder::utf8Text(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    // Decoded without state: Qt's stateful UTF-8 decoder loses characters when a sequence is
    // cut between calls. A second mark right after the first is dropped, as decoding the whole
    // text drops it; one further on is a character.
    if (!m_utf8Started) {
        m_utf8Started = true;
        return QString::fromUtf8(bytes);
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// --- lines ---------------------------------------------------------------------------------

LineCollector::LineCollector(qsizetype lineLimit)
    : m_lineLimit(lineLimit)
{
}

void LineCollector::add(QStringView text)
{
    m_breaks.split(text, [this](QStringView run) { append(run); }, [this] { endLine(); });
}

void LineCollector::finish(TextReadResult &result)
{
    if (m_lineOpen)
        endLine();
    result.lines = std::move(m_lines);
    result.cutLines = std::move(m_cutLines);
    m_lines.clear();
    m_cutLines.clear();
}

void LineCollector::append(QStringView run)
{
    m_lineOpen = true;
    if (m_lineCut)
        return;
    if (m_lineLimit < 0 || m_line.size() + run.size() <= m_lineLimit) {
        if (m_line.isEmpty())
            m_line = run.toString();
        else
            m_line += run;
        return;
    }
    const qsizetype kept = m_lineLimit - m_line.size();
    m_line += run.first(kept);
    // A character of two UTF-16 units is kept whole or not at all.
    if (!m_line.isEmpty() && m_line.back().isHighSurrogate() && run.at(kept).isLowSurrogate())
        m_line.chop(1);
    m_lineCut = true;
    m_cutLines.append(m_lines.size());
}

void LineCollector::endLine()
{
    m_lines.append(std::move(m_line));
    m_line = QString();
    m_lineOpen = false;
    m_lineCut = false;
}

// --- files ---------------------------------------------------------------------------------

TextFileReader::TextFileReader(const QString &path)
    : m_file(path)
{
}

bool TextFileReader::open()
{
    // Unbuffered: every read fills a chunk of its own, with no copy through Qt's buffer. A
    // small file needs no more than its size.
    if (m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_buffer.resize(std::clamp<qint64>(m_file.size() + 1, 4, kReadChunkSize));
        return true;
    }
    m_error = m_file.errorString();
    m_failed = true;
    return false;
}

// Fills the buffer with up to a chunk, going on until at least minimum bytes came or the file
// ended; the count, or -1 when a read failed.
qint64 TextFileReader::read(qsizetype minimum)
{
    qint64 count = 0;
    while (count < minimum || count == 0) {
        const qint64 got = m_file.read(m_buffer.data() + count, m_buffer.size() - count);
        if (got < 0) {
            m_failed = true;
            m_error = m_file.errorString();
            return -1;
        }
        if (got == 0)
            break;
        count += got;
    }
    return count;
}

QString TextFileReader::next()
{
    while (!m_ended && !m_failed) {
        // The first three bytes decide how the whole file is decoded, so they come in one piece.
        const qint64 count = read(m_decoder ? 1 : 3);
        if (count < 0)
            return QString();
        QByteArrayView bytes(m_buffer.constData(), count);
        if (!m_decoder) {
            m_decoder.emplace(bytes);
            bytes = bytes.sliced(m_decoder->markSize());
        }
        if (count == 0) {
            m_ended = true;
            return m_decoder->finish();
        }
        const QString text = m_decoder->decode(bytes);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

TextReadResult readLines(TextFileReader &file, QStringView start, qsizetype lineLimit)
{
    LineCollector lines(lineLimit);
    lines.add(start);
    for (QString text = file.next(); !text.isEmpty(); text = file.next())
        lines.add(text);
    if (file.failed())
        return file.failure();
    TextReadResult result;
    lines.finish(result);
    result.ok = true;
    return result;
}

} // namespace platform::detail
