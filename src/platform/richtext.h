#pragma once

#include "platform/textfile.h"

#include <QString>
#include <QStringList>

namespace platform {

// The rich-text form of the event-log view's files: plain lines in one fixed font, written as
// the small subset of RTF a rich edit control writes and reads for such text. No formatting is
// kept; a reader takes the text of any RTF file and leaves out what is not text (font and
// colour tables, pictures, "\*" groups).

// True when the text is RTF: it begins with "{\rtf".
bool isRichText(const QString &text);

// The file lines of the RTF document holding these lines, one paragraph each. Characters
// outside printable ASCII are written as escapes, so the file is ASCII whatever the lines hold.
QStringList richTextDocument(const QStringList &lines);

// The deepest group nesting whose text is read, the document's own group being the first
// level; far above what any writer's files use.
constexpr int kRichTextMaxGroupDepth = 1000;

// The paragraphs of an RTF document. Any text is taken without complaint: unbalanced groups,
// unknown control words and a cut-off end give what text there was. A group nested deeper
// than kRichTextMaxGroupDepth is passed over whole, as text of no document, and the reading
// goes on after it with the state it found.
QStringList richTextLines(const QString &text);

// Writes the lines as an RTF file, atomically; false with the reason in *error.
bool writeRichTextFile(const QString &path, const QStringList &lines, QString *error = nullptr);

// The lines of an RTF file, or of a plain-text file taken line by line. The file is read a
// piece at a time: an RTF file is never held whole, whatever its size. A line (a paragraph of
// RTF) longer than lineLimit characters is cut as readTextFile cuts it and listed in cutLines.
TextReadResult readRichTextFile(const QString &path, qsizetype lineLimit = kNoLineLimit);

} // namespace platform
