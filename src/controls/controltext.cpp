#include "controls/controltext.h"

#include "platform/exception.h"

#include <climits>

QString TrimCodes(const QString &pText)
{
    qsizetype first = 0;
    qsizetype last = pText.size();
    while (first < last && pText[first].unicode() <= 32)
        ++first;
    while (last > first && pText[last - 1].unicode() <= 32)
        --last;
    return pText.mid(first, last - first);
}

bool SameTextAscii(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (upper(a[i].unicode()) != upper(b[i].unicode()))
            return false;
    }
    return true;
}

bool TryStrToInt(const QString &pText, int &pResult)
{
    qsizetype i = 0;
    while (i < pText.size() && pText[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < pText.size() && (pText[i] == QLatin1Char('-') || pText[i] == QLatin1Char('+'))) {
        negative = pText[i] == QLatin1Char('-');
        ++i;
    }
    if (i == pText.size())
        return false;
    qint64 value = 0;
    for (; i < pText.size(); ++i) {
        const char16_t c = pText[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
        if (value > qint64(INT_MAX) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return false;
    pResult = int(value);
    return true;
}

int StrToInt(const QString &pText)
{
    int result = 0;
    if (!TryStrToInt(pText, result))
        throw platform::Error(QStringLiteral("'%1' is not a valid integer value").arg(pText));
    return result;
}
