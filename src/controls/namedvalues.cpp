/*
 * Looks up names and numbers in the list's "name=number" lines. Each search splits every line
 * afresh and converts its number with the text rules' StrToInt. A search returns at its first
 * match, so a duplicate name or number resolves to its earliest line.
 */
#include "controls/namedvalues.h"

#include "controls/controltext.h"
#include "framework/textrules.h"

namespace {

const QString kNotFound = QStringLiteral("Special Value not found");

QString Quoted(const QString &pText)
{
    return QLatin1Char('"') + pText + QLatin1Char('"');
}

} // namespace

tSpecialValuesList::Line tSpecialValuesList::Split(const QString &pLine)
{
    const qsizetype eq = pLine.indexOf(QLatin1Char('='));
    if (eq < 0)
        throw platform::Error(QStringLiteral("Invalid Value ") + Quoted(pLine) + QStringLiteral(" in Special values table"));
    // Only the first "=" splits the line, so "a=b=1" has the name "a" and the number "b=1". mid
    // keeps at most 255 characters of the number.
    return {TrimText(pLine.left(eq)), TrimText(pLine.mid(eq + 1, 255))};
}

void tSpecialValuesList::CheckValid() const
{
    for (const QString &line : fLines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            throw platform::Error(QStringLiteral("Invalid String ") + Quoted(line) + QStringLiteral(" in Special values table"));
        const QString number = TrimText(line.mid(eq + 1, 255));
        int value = 0;
        if (!TryStrToInt(number, value))
            throw platform::Error(QStringLiteral("Invalid Value ") + Quoted(number) + QStringLiteral(" in ")
                                  + Quoted(line) + QStringLiteral(" in Special values table"));
    }
}

bool tSpecialValuesList::IsValid(const QString &pString) const
{
    const QString wanted = TrimText(pString);
    for (const QString &line : fLines) {
        // If a line without "=" comes before a match, Split raises instead of this answering
        // false.
        if (SameText(Split(line).name, wanted))
            return true;
    }
    return false;
}

bool tSpecialValuesList::IsValid(int pVal) const
{
    for (const QString &line : fLines) {
        // StrToInt raises on a non-integer number met before a match, so an unchecked list can
        // throw here.
        if (StrToInt(Split(line).number) == pVal)
            return true;
    }
    return false;
}

int tSpecialValuesList::ValueToInt(const QString &pString) const
{
    const QString wanted = TrimText(pString);
    for (const QString &line : fLines) {
        const Line parts = Split(line);
        if (SameText(parts.name, wanted))
            return StrToInt(parts.number);
    }
    throw ExceptionSpecialValuesList(kNotFound);
}

QString tSpecialValuesList::IntToValue(int pVal) const
{
    for (const QString &line : fLines) {
        const Line parts = Split(line);
        if (StrToInt(parts.number) == pVal)
            return parts.name;
    }
    throw ExceptionSpecialValuesList(kNotFound);
}
