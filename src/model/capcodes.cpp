#include "model/capcodes.h"

#include "model/tonetypes.h"

#include <QtGlobal>

// --- TLCapcode -----------------------------------------------------------------------------

TLCapcode::TLCapcode(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , fDayPagerString(NewProperty<tPexSimpleProperty>(QStringLiteral("Day Pager String"), this))
    , fNightPagerString(NewProperty<tPexSimpleProperty>(QStringLiteral("Night Pager String"), this))
{
    fDayPagerString->SetValue(QLatin1String(DefaultPagerString));
    fNightPagerString->SetValue(QLatin1String(DefaultPagerString));
}

QString TLCapcode::ShortForm(const QString &pPagerString) const
{
    // QString::mid reads a negative length as "to the end"; no digits means no short form.
    if (fDECTDigits <= 0)
        return QString();
    return pPagerString.mid(qMax(0, PagerStringLength - fDECTDigits), fDECTDigits);
}

namespace {

QString WithShortForm(const QString &pPagerString, const QString &pShort)
{
    // QString::left answers the whole text for a negative count; a longer short form replaces
    // everything.
    const qsizetype kept = qMax(qsizetype(0), qsizetype(PagerStringLength) - pShort.size());
    return pPagerString.left(kept) + pShort;
}

} // namespace

void TLCapcode::SetShortDayPagerString(const QString &pValue)
{
    SetDayPagerString(WithShortForm(DayPagerString(), pValue));
}

void TLCapcode::SetShortNightPagerString(const QString &pValue)
{
    SetNightPagerString(WithShortForm(NightPagerString(), pValue));
}

// --- TLCapCodes ----------------------------------------------------------------------------

TLCapCodes::TLCapCodes(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexObjectArray(pPropertyName, pOwner, tPexBasePropertyClass::Of<TLCapcode>())
{
    // An area outside a cap-code table has nothing to take its size from; it gets the tone
    // types all the same.
    const TLCapCodeList *table = Owner();
    SetMax(table ? table->CapCodesTableMax() : ToneTypeCount);
}

TLCapcode *TLCapCodes::GetCapCode(int i) const
{
    return dynamic_cast<TLCapcode *>(GetItem(i));
}

TLCapCodeList *TLCapCodes::Owner() const
{
    return dynamic_cast<TLCapCodeList *>(tPexObjectArray::Owner());
}

void TLCapCodes::SetDECTDigits(int pValue)
{
    fDECTDigits = pValue;
    for (int i = 0; i <= Max(); ++i) {
        if (TLCapcode *capCode = GetCapCode(i))
            capCode->SetDECTDigits(pValue);
    }
}

void TLCapCodes::Clear()
{
    tPexObjectArray::Clear();
    SetDECTDigits(2);
}

// --- TLCapCodeList -------------------------------------------------------------------------

TLCapCodeList::TLCapCodeList(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexObjectArray(pPropertyName, pOwner, tPexBasePropertyClass::Of<TLCapCodes>())
    , fCapCodesTableMax(ToneTypeCount)
{
    SetMax(26); // item 0 and the areas A to Z
}

TLCapCodes *TLCapCodeList::GetItem(int i) const
{
    return dynamic_cast<TLCapCodes *>(tPexObjectArray::GetItem(i));
}

void TLCapCodeList::SetCapCodesTableMax(int pValue)
{
    fCapCodesTableMax = pValue;
    for (int i = 0; i <= Max(); ++i) {
        if (TLCapCodes *area = GetItem(i))
            area->SetMax(pValue);
    }
}

void TLCapCodeList::SetDECTDigists(int pValue)
{
    fDECTDigits = pValue;
    for (int i = 0; i <= Max(); ++i) {
        if (TLCapCodes *area = GetItem(i))
            area->SetDECTDigits(pValue);
    }
}
