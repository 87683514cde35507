/*
 * Builds a group from three area equations created as its own child properties. The day and night
 * setters copy items into the existing arrays, so the pointers that PrimaryArea and NightArea hand
 * out stay the same.
 */
#include "model/loopgroups.h"

#include "model/areaarray.h"

// --- TLGroup -------------------------------------------------------------------------------

TLGroup::TLGroup(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , fPrimaryArea(NewProperty<tLAreaArray>(QStringLiteral("Primary Area"), this))
    , fNightArea(NewProperty<tLAreaArray>(QStringLiteral("Night Area"), this))
    , fDivert(NewProperty<tLAreaArray>(QStringLiteral("Divert"), this))
{
}

void TLGroup::SetPrimaryArea(const tLAreaArray &pValue)
{
    fPrimaryArea->CopyItems(pValue);
}

void TLGroup::SetNightArea(const tLAreaArray &pValue)
{
    fNightArea->CopyItems(pValue);
}
