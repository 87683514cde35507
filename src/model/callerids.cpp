/*
 * Keeps caller-ID names as simple properties of an object list, with one Boolean child for the
 * display flag. Every read and write of a name goes through CallerIDItem, which checks the index
 * against Max before fetching the item. The padded setter narrows and trims the text before it
 * reaches SetCallerID.
 */
#include "model/callerids.h"

#include "framework/propertylist.h"
#include "framework/textrules.h"
#include "framework/typedproperties.h"

namespace {

// What survives a trip through a single-byte text: characters above 255 become "?".
QString SingleByte(const QString &pText)
{
    QString result;
    // toUcs4 walks code points, so "é" (233) stays as it is. A character outside the basic plane,
    // such as an emoji, becomes one "?" rather than two.
    for (const char32_t code : pText.toUcs4())
        result += code > 255 ? QChar(u'?') : QChar(char16_t(code));
    return result;
}

} // namespace

TCallerIDList::TCallerIDList(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexObjectList(pPropertyName, pOwner, tPexBasePropertyClass::Of<tPexSimpleProperty>())
{
    SetMax(255);
    fIDsSentToDisplays = NewProperty<tPexBooleanProperty>(QStringLiteral("IDs Sent to Display"), this);
    // A new list starts with the flag set.
    fIDsSentToDisplays->SetValueAsBool(true);
}

tPexBaseProperty *TCallerIDList::CallerIDItem(int i) const
{
    tPexBaseProperty *item = i <= Max() ? GetItem(i) : nullptr;
    if (!item)
        ListIndexError(i);
    return item;
}

QString TCallerIDList::GetCallerID(int i) const
{
    return CallerIDItem(i)->Value();
}

void TCallerIDList::SetCallerID(int i, const QString &pValue)
{
    CallerIDItem(i)->SetValue(pValue);
}

QString TCallerIDList::GetCallerIDPadded(int i) const
{
    return GetCallerID(i).leftJustified(CallerIDNameLength, u' ', true);
}

void TCallerIDList::SetCallerIDPadded(int i, const QString &pValue)
{
    SetCallerID(i, TrimRightText(SingleByte(pValue)));
}

bool TCallerIDList::IDsSentToDisplays() const
{
    return fIDsSentToDisplays->ValueAsBool();
}

void TCallerIDList::SetIDsSentToDisplays(bool pValue)
{
    fIDsSentToDisplays->SetValueAsBool(pValue);
}
