#pragma once

#include <QString>

// Text rules of the edit controls: the blanks they trim, the letter case they ignore and the
// integers they read, all in the single-byte sense of the original controls, not Unicode's.

// Removes characters with codes 32 and below from both ends.
QString TrimCodes(const QString &pText);

// Equal when equal after mapping ASCII 'a' to 'z' to upper case.
bool SameTextAscii(const QString &a, const QString &b);

// Leading blanks, an optional sign and decimal digits, within 32 bits; nothing else.
bool TryStrToInt(const QString &pText, int &pResult);

// As TryStrToInt; a text that is not an integer raises platform::Error
// "'<text>' is not a valid integer value".
int StrToInt(const QString &pText);
