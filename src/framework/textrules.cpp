#include "framework/textrules.h"

#include "platform/exception.h"

namespace {

char16_t foldAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

bool sameRange(const QChar *a, const QChar *b, qsizetype length)
{
    for (qsizetype i = 0; i < length; ++i) {
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

bool SameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && sameRange(a.constData(), b.constData(), a.size());
}

bool StartsText(const QString &pPrefix, const QString &pText)
{
    return pText.size() >= pPrefix.size() && sameRange(pPrefix.constData(), pText.constData(), pPrefix.size());
}

QString TrimText(const QString &pText)
{
    qsizetype first = 0;
    qsizetype last = pText.size();
    while (first < last && pText.at(first).unicode() <= 32)
        ++first;
    while (last > first && pText.at(last - 1).unicode() <= 32)
        --last;
    return pText.mid(first, last - first);
}

int StrToInt(const QString &pText)
{
    bool ok = false;
    const int value = pText.trimmed().toInt(&ok, 10);
    if (!ok)
        throw platform::Error(QStringLiteral("'%1' is not a valid integer value").arg(pText));
    return value;
}
