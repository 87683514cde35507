#pragma once

// Inside the platform layer and its tests only: a text file read a piece at a time, so that no
// file, however long its lines, is ever held whole as bytes and again as text.

#include "platform/textfile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace platform::detail {

// How many bytes each read asks for.
inline constexpr qsizetype kReadChunkSize = 256 * 1024;

// Turns a file's bytes into text as they come: the pieces, joined, are the text decodeText gives
// for the whole file, byte-order mark rules included, wherever the bytes were cut.
class TextDecoder
{
public:
    // Chooses the decoding by the file's first bytes (three, unless the file is shorter).
    explicit TextDecoder(QByteArrayView start);

    // How many of the first bytes are the byte-order mark, which is not text.
    qsizetype markSize() const { return m_markSize; }

    // The text of bytes that follow those given before. The bytes of a character that may go on
    // in the next bytes are held back for the next call, or for finish() at the end of the file.
    QString decode(QByteArrayView bytes);
    QString finish();

private:
    enum class Kind { Latin1, Utf8, Utf16 };

    QString utf8Text(QByteArrayView bytes);

    Kind m_kind = Kind::Latin1;
    qsizetype m_markSize = 0;
    QStringDecoder m_utf16; // holds an odd byte from one call to the next
    QByteArray m_utf8Held;  // the bytes after the last place UTF-8 may be cut
    bool m_utf8Started = false;
};

// Finds the line ends of a text that comes in pieces: CR LF, LF or a lone CR, a CR LF whose two
// characters come in two pieces included.
class LineBreaks
{
public:
    // Calls onText with each run of characters between line ends (never an empty one) and
    // onBreak at each line end, in their order.
    template <typename OnText, typename OnBreak>
    void split(QStringView text, OnText &&onText, OnBreak &&onBreak)
    {
        const qsizetype n = text.size();
        if (n == 0)
            return;
        qsizetype i = m_afterCR && text.front() == u'\n' ? 1 : 0;
        m_afterCR = false;
        while (i < n) {
            qsizetype end = i;
            while (end < n && !isBreak(text[end]))
                ++end;
            if (end > i)
                onText(text.sliced(i, end - i));
            if (end == n)
                return;
            onBreak();
            if (text[end] == u'\r') {
                if (end + 1 == n)
                    m_afterCR = true;
                else if (text[end + 1] == u'\n')
                    ++end;
            }
            i = end + 1;
        }
    }

private:
    static bool isBreak(QChar c) { return c.unicode() <= u'\r' && (c == u'\r' || c == u'\n'); }

    bool m_afterCR = false;
};

// The lines of a text that comes in pieces, cut as splitLines cuts them. A line longer than the
// limit keeps its first characters and its index is noted; the rest of it is not held.
class LineCollector
{
public:
    explicit LineCollector(qsizetype lineLimit = kNoLineLimit);

    void add(QStringView text);
    // For a reader that finds the line ends itself: characters of the current line, and the
    // end of that line.
    void append(QStringView run);
    void endLine();

    // Hands the lines and the indexes of the cut ones to result; a last line without a line
    // end counts when it has a character.
    void finish(TextReadResult &result);

private:

    LineBreaks m_breaks;
    qsizetype m_lineLimit;
    QStringList m_lines;
    QList<qsizetype> m_cutLines;
    QString m_line;
    bool m_lineOpen = false; // the line being read has a character
    bool m_lineCut = false;
};

// A file's text piece by piece.
class TextFileReader
{
public:
    explicit TextFileReader(const QString &path);

    // False, with the reason in error(), when the file cannot be opened.
    bool open();

    // The next piece of the file's text; empty at the end of the file and when a read failed.
    QString next();

    bool failed() const { return m_failed; }
    const QString &error() const { return m_error; }
    // What a read of the file gives once its open or a read failed: no lines, the reason.
    TextReadResult failure() const
    {
        TextReadResult result;
        result.error = m_error;
        return result;
    }

private:
    qint64 read(qsizetype minimum);

    QFile m_file;
    QByteArray m_buffer;
    std::optional<TextDecoder> m_decoder;
    bool m_ended = false;
    bool m_failed = false;
    QString m_error;
};

// The lines of the rest of an opened file, start being its text read so far: ok and the lines,
// or the reason a read failed.
TextReadResult readLines(TextFileReader &file, QStringView start, qsizetype lineLimit);

} // namespace platform::detail
