#pragma once

#include <QString>
#include <QStringView>

// Comparisons and trimming of the configuration texts. The files are single-byte text whose
// names must match whatever the locale, so letter case is folded for ASCII letters only and
// trimming removes every code up to 32, not Unicode white space.

// The code with an ASCII lower-case letter made upper case: the one folding every comparison of
// names uses, so anything that keys names by it finds what SameText matches.
inline char16_t FoldAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// Equal apart from the case of ASCII letters.
bool SameText(const QString &a, const QString &b);

// pText begins with pPrefix, apart from the case of ASCII letters.
bool StartsText(const QString &pPrefix, const QString &pText);

// pText ends with pSuffix, apart from the case of ASCII letters.
bool EndsText(const QString &pSuffix, const QString &pText);

// Without leading and trailing characters of codes 0 to 32.
QString TrimText(const QString &pText);
// The same without a copy; valid while pText is.
QStringView TrimTextView(const QString &pText);

// Nothing but characters of codes 0 to 32 (or nothing at all): what TrimText empties.
bool IsBlankText(const QString &pText);

// Without trailing characters of codes 0 to 32.
QString TrimRightText(const QString &pText);

// The first pLength characters of pText, one fewer where the cut would split a character of two
// UTF-16 units (one outside the Basic Multilingual Plane): a cut keeps whole characters only.
QString LeftWhole(const QString &pText, qsizetype pLength);

// The longest text a message quotes whole.
inline constexpr int MessageQuoteLength = 60;

// pText as a message quotes it: a text longer than pLength (MessageQuoteLength unless a message
// shows whole lines) is cut there and followed by "...", so that no message grows with what a
// damaged file holds.
QString MessageQuote(const QString &pText, int pLength = MessageQuoteLength);

// The decimal integer in pText, with an optional sign and characters of codes 0 to 32 around it;
// anything else throws platform::Error with the conversion message
// "'<text>' is not a valid integer value", the text quoted as MessageQuote gives it.
int StrToInt(const QString &pText);

// The decimal text of pValue, as QString::number writes it. The small numbers a tree is full of
// (item indexes, terms, zero) are shared copies of one text each, so the clearing and
// renumbering of a large tree build no text for them.
QString IntText(int pValue);
