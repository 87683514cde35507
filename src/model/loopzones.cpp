#include "model/loopzones.h"

#include "framework/typedproperties.h"
#include "model/areaarray.h"

// --- TLZone --------------------------------------------------------------------------------

TLZone::TLZone(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , FName(NewProperty<tPexSimpleProperty>(QStringLiteral("Name"), this))
    , fMaxEqu(NewProperty<tPexIntegerProperty>(QStringLiteral("Max Equ"), this))
    , fAreaEqn(NewProperty<tLAreaArray>(QStringLiteral("Area Eqn"), this))
    , fDeviceEqn(NewProperty<tLAreaArray>(QStringLiteral("Device Eqn"), this))
{
    fMaxEqu->SetValueAsInt(tLAreaArray::TermCount);
}

// The zone array makes zones for a resize (zones 33 to 64 come back when a newer firmware
// version is seen again) and for the lines of a file. They start as the zones of a new setup:
// terms 0 would route every call of the zone to area A and device 1. Being part of the new
// object, these values are no steps of the history; a file's lines still overwrite them.
TLZone::TLZone(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner)
    : TLZone(pPropertyName, pOwner)
{
    SetIndex(pIndex);
    SetNewZone(QStringLiteral("Zone ") + pIndex);
    fUnread = LoadingFromFile();
}

void TLZone::SetNewZone(const QString &pName)
{
    SetName(pName);
    SetMaxEqu(tLAreaArray::TermCount);
    for (int i = 0; i <= tLAreaArray::TermCount; ++i) {
        fAreaEqn->SetIntegerItem(i, NoAreaTerm);
        fDeviceEqn->SetIntegerItem(i, NoDeviceTerm);
    }
}

void TLZone::Clear()
{
    tPexCompoundProperty::Clear();
    fUnread = true;
}

bool TLZone::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors)
{
    fUnread = false;
    return tPexCompoundProperty::Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
}

QString TLZone::Name() const
{
    return FName->Value();
}

void TLZone::SetName(const QString &pValue)
{
    FName->SetValue(pValue);
}

int TLZone::MaxEqu() const
{
    return fMaxEqu->ValueAsInt();
}

void TLZone::SetMaxEqu(int pValue)
{
    fMaxEqu->SetValueAsInt(pValue);
    fAreaEqn->SetMax(pValue);
    fDeviceEqn->SetMax(pValue);
}

void TLZone::SetAreaEqn(const tLAreaArray &pValue)
{
    fAreaEqn->CopyItems(pValue);
}

// --- TLZoneList ----------------------------------------------------------------------------

TLZoneList::TLZoneList(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , fZone(NewProperty<TLZoneObjectList>(QStringLiteral("Zone"), this))
    , fZoneZeroName(NewProperty<tPexSimpleProperty>(QStringLiteral("Zone Zero Name"), this))
    , fDefaultAreaEqu(NewProperty<tPexIntegerProperty>(QStringLiteral("Default Area Eqn"), this))
    , fDefaultDevEqu(NewProperty<tPexIntegerProperty>(QStringLiteral("Default Dev Eqn"), this))
    , FZoneDefaultPrefix(NewProperty<tPexSimpleProperty>(QStringLiteral("Zone Default Prefix"), this))
{
    SetDefaultAreaEqu(NoAreaTerm);
    SetDefaultDevEqu(NoDeviceTerm);
    SetZone_Zero_Name(QStringLiteral("No Zone Allocated"));
    // The zones come named and empty (see TLZone); only zone 0 has a name of its own.
    SetMax_Zone(32);
    fZone->GetItem(0)->SetName(Zone_Zero_Name());
}

int TLZoneList::Max_Zone() const
{
    return fZone->Max();
}

void TLZoneList::SetMax_Zone(int pValue)
{
    fZone->SetMax(pValue);
}

QString TLZoneList::Zone_Zero_Name() const
{
    return fZoneZeroName->Value();
}

void TLZoneList::SetZone_Zero_Name(const QString &pValue)
{
    fZoneZeroName->SetValue(pValue);
}

QString TLZoneList::ZoneDefaultPrefix() const
{
    return FZoneDefaultPrefix->Value();
}

void TLZoneList::SetZoneDefaultPrefix(const QString &pValue)
{
    FZoneDefaultPrefix->SetValue(pValue);
}

int TLZoneList::DefaultAreaEqu() const
{
    return fDefaultAreaEqu->ValueAsInt();
}

void TLZoneList::SetDefaultAreaEqu(int pValue)
{
    fDefaultAreaEqu->SetValueAsInt(pValue);
}

int TLZoneList::DefaultDevEqu() const
{
    return fDefaultDevEqu->ValueAsInt();
}

void TLZoneList::SetDefaultDevEqu(int pValue)
{
    fDefaultDevEqu->SetValueAsInt(pValue);
}
