/*
 * Converts between a duration in seconds and its clock-like text. Encoding picks the fields by the
 * size of the value and then by the format; decoding scans the text once, shifting the fields up
 * on every colon.
 */
#include "controls/timetext.h"

#include "platform/exception.h"

#include <algorithm>
#include <climits>

namespace {

// Two digits at least, with a leading zero, as an unsigned number.
QString Two(int pValue)
{
    return QString::number(quint32(pValue)).rightJustified(2, QLatin1Char('0'));
}

QString Plain(int pValue)
{
    return QString::number(pValue);
}

QString Colon(const QString &a, const QString &b)
{
    return a + QLatin1Char(':') + b;
}

} // namespace

QString EncodeTimeText(tTimeSpinButtonFormat pFormat, int NewVal)
{
    const int h = NewVal / 3600;
    const int m = (NewVal % 3600) / 60;
    const int s = NewVal % 60;
    // Below a minute only the padding differs: 5 seconds is "5" in S, "05" in SS and "00:05" in
    // MM:SS.
    if (NewVal < 60) {
        switch (pFormat) {
        case tsbS: return Plain(NewVal);
        case tsbSS: return Two(s);
        case tsbM_SS: return Colon(QStringLiteral("0"), Two(s));
        case tsbMM_SS: return Colon(QStringLiteral("00"), Two(s));
        case tsbH_MM_SS: return Colon(QStringLiteral("0:00"), Two(s));
        case tsbHH_MM_SS: return Colon(QStringLiteral("00:00"), Two(s));
        }
    }
    // From a minute on, S and SS show the minutes too: 75 seconds in S is "1:15".
    if (NewVal < 3600) {
        switch (pFormat) {
        case tsbS:
        case tsbSS:
        case tsbM_SS: return Colon(Plain(m), Two(s));
        case tsbMM_SS: return Colon(Two(m), Two(s));
        case tsbH_MM_SS: return Colon(Colon(QStringLiteral("0"), Two(m)), Two(s));
        case tsbHH_MM_SS: return Colon(Colon(QStringLiteral("00"), Two(m)), Two(s));
        }
    }
    // Example: 3725 is "01:02:05" in HH:MM:SS but "1:02:05" in MM:SS; 360000, 100 hours, is
    // "100:00:00" in every format.
    if (NewVal < 360000 && pFormat == tsbHH_MM_SS)
        return Colon(Colon(Two(h), Two(m)), Two(s));
    return Colon(Colon(Plain(h), Two(m)), Two(s));
}

int DecodeTimeText(const QString &NewVal)
{
    // Fields are kept below a bound past which the result saturates anyway, so that a long run
    // of digits cannot wrap round into a small, plausible value.
    constexpr qint64 kCap = qint64(INT_MAX) + 1;
    qint64 value = 0;
    qint64 a = 0;
    qint64 b = 0;
    for (const QChar c : NewVal) {
        const char16_t code = c.unicode();
        if (code <= 32)
            continue;
        if (code >= u'0' && code <= u'9') {
            value = std::min(kCap, value * 10 + (code - u'0'));
        } else if (code == u':') {
            // Each colon moves the fields one place up, so only the last three survive.
            b = a;
            a = value;
            value = 0;
        } else {
            throw platform::Error(QStringLiteral("Illegal Value"));
        }
    }
    // Example: "1:02:05" ends with b 1, a 2 and value 5, giving 3600 + 120 + 5 = 3725.
    return int(std::min<qint64>(INT_MAX, a * 60 + b * 3600 + value));
}
