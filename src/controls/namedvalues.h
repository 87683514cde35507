#pragma once

#include "platform/exception.h"

#include <QStringList>

// A look-up in the special-value list that found nothing.
class ExceptionSpecialValuesList : public platform::Error
{
public:
    using platform::Error::Error;
};

// Named numbers, one "name=number" line each. Names are trimmed and compared without regard to
// letter case; the number is the trimmed text (at most 255 characters) after the first "=".
// Lines are searched from the first.
class tSpecialValuesList
{
public:
    tSpecialValuesList() = default;
    tSpecialValuesList(std::initializer_list<QString> pLines) : fLines(pLines) {}

    const QStringList &Strings() const { return fLines; }
    void SetStrings(const QStringList &pLines) { fLines = pLines; }
    void Add(const QString &pLine) { fLines.append(pLine); }
    void Clear() { fLines.clear(); }
    int Count() const { return int(fLines.size()); }

    // Raises platform::Error for the first line without "=" or whose number is not an integer.
    void CheckValid() const;

    bool IsValid(const QString &pString) const;
    bool IsValid(int pVal) const;
    // Raise ExceptionSpecialValuesList "Special Value not found" when no line matches.
    int ValueToInt(const QString &pString) const;
    QString IntToValue(int pVal) const;

private:
    struct Line
    {
        QString name;
        QString number;
    };
    // Raises "Invalid Value ..." for a line without "=".
    static Line Split(const QString &pLine);

    QStringList fLines;
};
