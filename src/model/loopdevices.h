#pragma once

#include "framework/compoundproperty.h"
#include "model/loopobjectarray.h"

#include <QChar>
#include <QString>

class tPexBooleanProperty;
class tPexIntegerProperty;
class tPexSimpleProperty;

// One device position on the loop. Its type (0 to 9, 0 for "not fitted") decides what Zone
// means: for a zone device z is zone z + 1, for a group device group z + 1, for an area device
// the area letter "A" + z.
class TLDeviceType : public tPexCompoundProperty
{
public:
    TLDeviceType(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    int DevType() const;
    // Fitting a device enables it; "not fitted" (0) disables it.
    void SetDevType(int pValue);
    int Zone() const;
    void SetZone(int pValue);
    // The place-name index: the CFG file's standard names first, then the custom names.
    int TextPtr() const;
    void SetTextPtr(int pValue);
    // The name suffix; the panel keeps four characters of it.
    QString Name() const;
    void SetName(const QString &pValue);
    // Shown by the device grid only; never sent to the panel.
    QString Hint() const;
    void SetHint(const QString &pValue);
    // Kept with the device only; never sent to the panel.
    int Group() const;
    void SetGroup(int pValue);

    bool DeviceEnabled() const;
    void SetDeviceEnabled(bool pValue);
    // 1 or 0; any value but 0 enables.
    int DeviceEnabledAsInt() const;
    void SetDeviceEnabledAsInt(int pValue);
    // The byte of the point data record: the character with code 1 or 0 (not the digit); any
    // character but code 0 enables.
    QChar DeviceEnabledAsChar() const;
    void SetDeviceEnabledAsChar(QChar pValue);

private:
    tPexIntegerProperty *FDevType;
    tPexIntegerProperty *FZone;
    tPexIntegerProperty *FTextPtr;
    tPexSimpleProperty *FName;
    tPexSimpleProperty *FHint;
    tPexIntegerProperty *FGroup;
    tPexBooleanProperty *FEnabled;
};

// Every device position, items 0 to Max: device n is item n, item 0 is never sent.
class TLDeviceTypeList : public tLObjectArrayOf<TLDeviceType>
{
public:
    using tLObjectArrayOf::tLObjectArrayOf;

    TLDeviceType *Item(int Index) const { return GetItem(Index); }
    int Max_Device_Type() const { return Max(); }

    // The device types are 0 to TypeCount() - 1.
    static int TypeCount();
    // The names of device type Index (a type, not a device); empty for a number that is no type.
    static QString FullDeviceName(int Index);
    static QString ShortDeviceName(int Index);

    // Whether device Index holds an area, a group or a zone number. Types 0, 2 and 3 are of no
    // kind, and neither is a device that does not exist.
    bool IsArea(int Index) const;
    bool IsGroup(int Index) const;
    bool IsZone(int Index) const;
};
