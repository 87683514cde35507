/*
 * Maps enumeration values to positions among the visible values and back, and provides the
 * identifier-table lookups shared by every tPexEnum. Visibility lives in one 32-bit set, so value
 * 33 shares the bit of value 1.
 */
#include "framework/enumproperty.h"

#include "framework/textrules.h"
#include "platform/exception.h"

// --- tPexBaseEnumProperty ------------------------------------------------------------------

bool tPexBaseEnumProperty::Visible(int pIndex) const
{
    return IsBitSet(fVisibleSet, unsigned(pIndex));
}

void tPexBaseEnumProperty::SetVisible(int pIndex, bool pValue)
{
    SetBitState(fVisibleSet, unsigned(pIndex), pValue);
    UpdateEditor();
}

void tPexBaseEnumProperty::SetAllVisible(bool pValue)
{
    fVisibleSet = pValue ? ~tSetWord(0) : tSetWord(0);
    UpdateEditor();
}

int tPexBaseEnumProperty::MapItemToValue(int Item)
{
    // Item is counted down at each visible value from MinVal on; with values 0, 2 and 3 visible,
    // item 1 answers 2. The qint64 counter cannot overflow when MaxVal is the largest int.
    for (qint64 v = MinVal(); v <= MaxVal(); ++v) {
        if (Visible(int(v)) && --Item < 0)
            return int(v);
    }
    throw platform::Error(QStringLiteral("Index out of bounds for ") + PropertyName());
}

int tPexBaseEnumProperty::MapValueToItem(int pValue)
{
    if (pValue < MinVal())
        return -1;
    int visible = 0;
    // Counts the visible values from MinVal up to pValue, so with 0 and 2 visible, value 3 answers
    // 1.
    for (qint64 v = MinVal(); v <= pValue; ++v) {
        if (Visible(int(v)))
            ++visible;
    }
    return visible - 1;
}

void tPexBaseEnumProperty::Clear()
{
    tPexBaseIntegerProperty::Clear();
    fVisibleSet = ~tSetWord(0);
    UpdateEditor();
}

// --- identifier tables ---------------------------------------------------------------------

int pex_enum::Ordinal(const QStringList &pIdentifiers, const QString &pName)
{
    for (int i = 0; i < pIdentifiers.size(); ++i) {
        if (SameText(pIdentifiers.at(i), pName))
            return i;
    }
    return -1;
}

QString pex_enum::DisplayText(const QString &pIdentifier)
{
    // Without an underscore the whole identifier is kept; "a_b_c" gives "b c".
    const qsizetype underscore = pIdentifier.indexOf(u'_');
    QString text = underscore < 0 ? pIdentifier : pIdentifier.mid(underscore + 1);
    text.replace(u'_', u' ');
    return text;
}

void pex_enum::IllegalValue(int pValue)
{
    throw platform::Error(QStringLiteral("Illegal value - ") + QString::number(pValue));
}
