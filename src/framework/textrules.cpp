/*
 * Text helpers for the configuration format. They compare whole texts, prefixes and suffixes code
 * by code through FoldAscii, and trim codes 0 to 32 into copies or a view. They also cut text
 * without splitting a surrogate pair and convert between integers and text. StrToInt raises
 * platform::Error on text that is not a whole int, and IntText serves common small numbers from a
 * table built once.
 */
#include "framework/textrules.h"

#include "platform/exception.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

bool sameRange(const QChar *a, const QChar *b, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        if (FoldAscii(a[i].unicode()) != FoldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

bool SameText(const QString &a, const QString &b)
{
    // The size check comes first, so sameRange never reads past either text.
    return a.size() == b.size() && sameRange(a.constData(), b.constData(), a.size());
}

bool StartsText(const QString &pPrefix, const QString &pText)
{
    return pText.size() >= pPrefix.size() && sameRange(pPrefix.constData(), pText.constData(), pPrefix.size());
}

bool EndsText(const QString &pSuffix, const QString &pText)
{
    // Compares with the last pSuffix.size() codes of pText; a longer suffix gives false, an empty
    // one true.
    return pText.size() >= pSuffix.size()
           && sameRange(pSuffix.constData(), pText.constData() + (pText.size() - pSuffix.size()), pSuffix.size());
}

namespace {

// The bounds [first, last) of pText without its leading and trailing codes 0 to 32.
std::pair<qsizetype, qsizetype> trimBounds(const QString &pText)
{
    qsizetype first = 0;
    qsizetype last = pText.size();
    // For "  ab \n" first stops at 2 and last at 4; an all-blank text ends with first equal to
    // last and trims to empty.
    while (first < last && pText.at(first).unicode() <= 32)
        ++first;
    while (last > first && pText.at(last - 1).unicode() <= 32)
        --last;
    return {first, last};
}

} // namespace

QString TrimText(const QString &pText)
{
    const auto [first, last] = trimBounds(pText);
    return pText.mid(first, last - first);
}

QStringView TrimTextView(const QString &pText)
{
    const auto [first, last] = trimBounds(pText);
    // The view points into pText, so it is valid only while pText lives unchanged.
    return QStringView(pText).sliced(first, last - first);
}

bool IsBlankText(const QString &pText)
{
    return std::all_of(pText.begin(), pText.end(), [](QChar c) { return c.unicode() <= 32; });
}

QString TrimRightText(const QString &pText)
{
    qsizetype last = pText.size();
    while (last > 0 && pText.at(last - 1).unicode() <= 32)
        --last;
    return pText.left(last);
}

QString LeftWhole(const QString &pText, qsizetype pLength)
{
    if (pText.size() <= pLength)
        return pText;
    if (pLength <= 0)
        return QString();
    // Cutting between a high and a low surrogate would leave half a character, so the cut moves
    // one code left: with a pair at indexes 2 and 3 and pLength 3, two codes remain.
    if (pText.at(pLength - 1).isHighSurrogate() && pText.at(pLength).isLowSurrogate())
        --pLength;
    return pText.left(pLength);
}

QString MessageQuote(const QString &pText, int pLength)
{
    if (pText.size() <= pLength)
        return pText;
    // The ellipsis comes after pLength codes, so the result can be three codes longer than
    // pLength.
    return LeftWhole(pText, pLength) + QStringLiteral("...");
}

int StrToInt(const QString &pText)
{
    // Parsed here: QString::toInt skips Unicode white space itself, which the files' rule does
    // not count as blank.
    const QString text = TrimText(pText);
    qsizetype i = 0;
    const bool negative = i < text.size() && text.at(i) == u'-';
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    // For a negative text the limit is 2147483648, one above the positive limit, so "-2147483648"
    // parses.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 magnitude = 0;
    const qsizetype firstDigit = i;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        magnitude = magnitude * 10 + (c - u'0');
        // Breaking before ++i leaves i short of the end, so an overflowing text such as
        // "2147483648" fails the check below.
        if (magnitude > limit)
            break;
    }
    // Empty or sign-only text fails because no digit was read; any other character stops the loop
    // early and fails too.
    if (i == firstDigit || i != text.size())
        throw platform::Error(QStringLiteral("'%1' is not a valid integer value").arg(MessageQuote(pText)));
    return int(negative ? -magnitude : magnitude);
}

QString IntText(int pValue)
{
    // The largest list of the system has 256 items and a list's Max is at most 4095 by default.
    constexpr int First = -1;
    constexpr int Last = 4096;
    static const std::vector<QString> texts = [] {
        std::vector<QString> all;
        all.reserve(size_t(Last - First + 1));
        for (int i = First; i <= Last; ++i)
            all.push_back(QString::number(i));
        return all;
    }();
    // The table holds 4098 texts, with -1 at index 0.
    if (pValue < First || pValue > Last)
        return QString::number(pValue);
    return texts[size_t(pValue - First)];
}
