#pragma once

#include "framework/compoundproperty.h"
#include "model/loopobjectarray.h"

#include <QString>

class tLAreaArray;
class tPexIntegerProperty;
class tPexSimpleProperty;

// One zone with its two routing equations: the areas it calls (0 to 25, 26 for none) and its
// devices (0 to 255 for devices 1 to 256, 256 for none).
class TLZone : public tPexCompoundProperty
{
public:
    // Starts with an empty name and every term 0.
    TLZone(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    // A zone the zone array makes for itself (a resize, a line of a file), as the zones of a
    // new setup: named "Zone " and its index, every term, item 0 included, none.
    TLZone(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner);

    QString Name() const;
    void SetName(const QString &pValue);
    // The highest term index of both equations; setting it resizes both.
    int MaxEqu() const;
    void SetMaxEqu(int pValue);
    tLAreaArray *AreaEqn() const { return fAreaEqn; }
    // Copies items 0 to Max of pValue into the own area equation, one undoable step per item.
    void SetAreaEqn(const tLAreaArray &pValue);
    tLAreaArray *DeviceEqn() const { return fDeviceEqn; }
    // The values of a zone of a new setup: pName, both equations of eight terms, every term,
    // item 0 included, none.
    void SetNewZone(const QString &pName);

    // Whether a read that cleared or made this zone has not reached its lines: a file left it
    // out. Reset by the site file before each read.
    bool Unread() const { return fUnread; }
    void SetUnread(bool pValue) { fUnread = pValue; }
    void Clear() override;
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;

private:
    tPexSimpleProperty *FName;
    tPexIntegerProperty *fMaxEqu;
    tLAreaArray *fAreaEqn;
    tLAreaArray *fDeviceEqn;
    bool fUnread = false;
};

// The zones, items 0 to Max; zone 0 is the "no zone" entry.
class TLZoneObjectList : public tLObjectArrayOf<TLZone>
{
public:
    using tLObjectArrayOf::tLObjectArrayOf;

    TLZone *Item(int Index) const { return GetItem(Index); }
};

// The zone list: the zones, zone 0's name, and the none values and name prefix that the site
// file keeps beside them.
class TLZoneList : public tPexCompoundProperty
{
public:
    // Zones 0 to 32: zone 0 named by Zone_Zero_Name, the others "Zone 1" to "Zone 32", every
    // equation empty.
    TLZoneList(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    TLZoneObjectList *Zone() const { return fZone; }
    int Max_Zone() const;
    // The undoable resize of the zones: removed from the end, or appended as zones of a new
    // setup.
    void SetMax_Zone(int pValue);

    QString Zone_Zero_Name() const;
    void SetZone_Zero_Name(const QString &pValue);
    // Kept in the site file only.
    QString ZoneDefaultPrefix() const;
    void SetZoneDefaultPrefix(const QString &pValue);
    int DefaultAreaEqu() const;
    void SetDefaultAreaEqu(int pValue);
    int DefaultDevEqu() const;
    void SetDefaultDevEqu(int pValue);

private:
    TLZoneObjectList *fZone;
    tPexSimpleProperty *fZoneZeroName;
    tPexIntegerProperty *fDefaultAreaEqu;
    tPexIntegerProperty *fDefaultDevEqu;
    tPexSimpleProperty *FZoneDefaultPrefix;
};
