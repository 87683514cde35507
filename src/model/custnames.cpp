/*
 * Implements one custom place name as a compound property with a single simple child, "Name".
 * Reading and writing the name go straight to that child's value.
 */
#include "model/custnames.h"

#include "framework/baseproperty.h"

// --- TLCustomPlaceNames --------------------------------------------------------------------

TLCustomPlaceNames::TLCustomPlaceNames(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , fName(NewProperty<tPexSimpleProperty>(QStringLiteral("Name"), this))
{
}

QString TLCustomPlaceNames::Name() const
{
    return fName->Value();
}

void TLCustomPlaceNames::SetName(const QString &pValue)
{
    fName->SetValue(pValue);
}
