#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// The system's text files (CFG, site, legacy INI, log) are single-byte files: every byte reads
// as the character with the same code and writes back as the same byte, so what the panel sent
// survives a round trip through a file. A byte-order mark, when a file has one, wins.

// Decodes file contents: UTF-8 or UTF-16 (either order) after their byte-order mark, otherwise
// ISO 8859-1.
QString decodeText(const QByteArray &bytes);

// Splits at CR LF, LF or a lone CR; a final line break does not start another line.
QStringList splitLines(const QString &text);

// Each line followed by CR LF, ISO 8859-1, no byte-order mark; a character above 255 becomes '?'.
QByteArray encodeLines(const QStringList &lines);

// The text holds a character that encodeLines cannot keep and writes as '?' (one above 255).
bool holdsAboveByte(QStringView text);
// The index of the first line holding such a character, or -1.
qsizetype firstLineAboveByte(const QStringList &lines);

struct TextReadResult
{
    bool ok = false;
    QStringList lines;
    QString error; // why the file could not be read, when !ok
    QList<qsizetype> cutLines; // the indexes of the lines cut at the limit the reader was given
};

inline constexpr qsizetype kNoLineLimit = -1;

// The file is read a piece at a time, never held whole. A line longer than lineLimit characters
// keeps its first lineLimit characters and is listed in cutLines; the rest of it is passed over,
// so a damaged file without line ends costs no more memory than its limit.
TextReadResult readTextFile(const QString &path, qsizetype lineLimit = kNoLineLimit);

// Writes atomically: on failure the file that was there stays whole and the reason is given
// in *error (when not null).
bool writeTextFile(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace platform
