#include "model/tonetypes.h"

namespace {

// The first character of a code, or 0 for an empty one.
char16_t FirstOf(const QString &pCode)
{
    return pCode.isEmpty() ? 0 : pCode.at(0).unicode();
}

bool Within(char16_t c, char16_t pFirst, char16_t pLast)
{
    return c >= pFirst && c <= pLast;
}

// The character at the place of c (counted from pFrom) counted from pTo instead.
QString Shifted(char16_t c, char16_t pFrom, char16_t pTo)
{
    return QString(QChar(char16_t(pTo + (c - pFrom))));
}

} // namespace

QString ToneTypeName(int pToneType)
{
    static const char *const names[ToneTypeCount] = {"Reset", "Call", "Presence", "Assist", "Emergency", "Attack"};
    if (pToneType < 1 || pToneType > ToneTypeCount)
        return QString();
    return QLatin1String(names[pToneType - 1]);
}

// --- tToneCode -----------------------------------------------------------------------------

QString tToneCode::ValueToDisplay(tPagingMode pPagingMode) const
{
    const QString code = Value();
    const char16_t c = FirstOf(code);
    switch (pPagingMode) {
    case pmRadioPager:
        if (Within(c, u'1', u'3'))
            return Shifted(c, u'1', u'A');
        return Within(c, u'A', u'D') ? code : QStringLiteral("D");
    case pmDECT:
        if (Within(c, u'A', u'H'))
            return Shifted(c, u'A', u'1');
        return Within(c, u'1', u'8') ? code : QStringLiteral("4");
    }
    return QStringLiteral("A");
}

// One character, even for a longer stored text (a hand-edited site file, a legacy INI value):
// the tone list record has one byte per code, and a longer code would shift every code after
// it on the panel.
QString tToneCode::ValueToTransmit(tPagingMode pPagingMode) const
{
    const char16_t c = FirstOf(Value());
    switch (pPagingMode) {
    case pmRadioPager:
        if (Within(c, u'1', u'3'))
            return Shifted(c, u'1', u'A');
        return Within(c, u'A', u'D') ? QString(QChar(c)) : QStringLiteral("D");
    case pmDECT:
        if (Within(c, u'1', u'8'))
            return Shifted(c, u'1', u'A');
        return Within(c, u'A', u'H') ? QString(QChar(c)) : QStringLiteral("D");
    }
    return QStringLiteral("A");
}

// --- tLToneType ----------------------------------------------------------------------------

tLToneType::tLToneType(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , fDayCode(NewProperty<tToneCode>(QStringLiteral("Day Code"), this))
    , fNightCode(NewProperty<tToneCode>(QStringLiteral("Night Code"), this))
{
}

// --- TLToneTypeList ------------------------------------------------------------------------

TLToneTypeList::TLToneTypeList(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexObjectArray(pPropertyName, pOwner, tPexBasePropertyClass::Of<tLToneType>())
{
}

tLToneType *TLToneTypeList::GetItem(int i) const
{
    return dynamic_cast<tLToneType *>(tPexObjectArray::GetItem(i));
}
