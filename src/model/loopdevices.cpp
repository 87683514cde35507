/*
 * Holds the data of one device position as child properties, plus the fixed table of device types
 * that names them and sorts them into kinds. A device's type number indexes the table. TypeInfo
 * turns a number outside the table into null, and every name and kind lookup checks for that, so
 * an unknown type gives empty names and no kind. The list's IsArea, IsGroup and IsZone fetch the
 * device and compare the kind its table row gives.
 */
#include "model/loopdevices.h"

#include "framework/typedproperties.h"

#include <array>

namespace {

enum class tDeviceKind { None, Area, Group, Zone };

struct tDeviceTypeInfo
{
    const char *FullName;
    const char *ShortName;
    tDeviceKind Kind;
};

// Indexed by type number. Types 1, 5, 6 and 9 are area devices, 4 and 8 are group devices, and 7
// is the only zone device; 0, 2 and 3 have no kind. Adding a row needs the array's count raised,
// and TypeCount follows it.
constexpr std::array<tDeviceTypeInfo, 10> DeviceTypes{{
    {"Not fitted", "Not fitted", tDeviceKind::None},
    {"Callpoint", "Callpoint", tDeviceKind::Area},
    {"Audio enabled callpoint", "ACallpoint", tDeviceKind::None},
    {"UnKnown", "UnKnown", tDeviceKind::None},
    {"Corridor Display", "Display", tDeviceKind::Group},
    {"Doorbell", "Doorbell", tDeviceKind::Area},
    {"Monitoring Point", "Mon Point", tDeviceKind::Area},
    {"Over-door Light / Addressable Sounder", "OD Light/Sounder", tDeviceKind::Zone},
    {"Network Controller", "Network Controller", tDeviceKind::Group},
    {"Radio Receiver", "Radio Receiver", tDeviceKind::Area},
}};

const tDeviceTypeInfo *TypeInfo(int pType)
{
    // Both ends are checked, so a negative type or, for example, type 10 gives null rather than
    // reading past the table.
    if (pType < 0 || pType >= int(DeviceTypes.size()))
        return nullptr;
    return &DeviceTypes[std::size_t(pType)];
}

} // namespace

// --- TLDeviceType --------------------------------------------------------------------------

TLDeviceType::TLDeviceType(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , FDevType(NewProperty<tPexIntegerProperty>(QStringLiteral("Device Type"), this))
    , FZone(NewProperty<tPexIntegerProperty>(QStringLiteral("Zone"), this))
    , FTextPtr(NewProperty<tPexIntegerProperty>(QStringLiteral("Text Pointer"), this))
    , FName(NewProperty<tPexSimpleProperty>(QStringLiteral("Name"), this))
    , FHint(NewProperty<tPexSimpleProperty>(QStringLiteral("Hint"), this))
    , FGroup(NewProperty<tPexIntegerProperty>(QStringLiteral("Group"), this))
    , FEnabled(NewProperty<tPexBooleanProperty>(QStringLiteral("Enabled"), this))
{
    // A new device's Zone starts at 1; no other field is set here.
    FZone->SetValueAsInt(1);
}

int TLDeviceType::DevType() const
{
    return FDevType->ValueAsInt();
}

void TLDeviceType::SetDevType(int pValue)
{
    // The type is stored before the flag, so a change of type always overwrites an enabled flag
    // set earlier: setting type 7 enables, setting 0 disables.
    FDevType->SetValueAsInt(pValue);
    SetDeviceEnabled(pValue != 0);
}

int TLDeviceType::Zone() const
{
    return FZone->ValueAsInt();
}

void TLDeviceType::SetZone(int pValue)
{
    FZone->SetValueAsInt(pValue);
}

int TLDeviceType::TextPtr() const
{
    return FTextPtr->ValueAsInt();
}

void TLDeviceType::SetTextPtr(int pValue)
{
    FTextPtr->SetValueAsInt(pValue);
}

QString TLDeviceType::Name() const
{
    return FName->Value();
}

void TLDeviceType::SetName(const QString &pValue)
{
    FName->SetValue(pValue);
}

QString TLDeviceType::Hint() const
{
    return FHint->Value();
}

void TLDeviceType::SetHint(const QString &pValue)
{
    FHint->SetValue(pValue);
}

int TLDeviceType::Group() const
{
    return FGroup->ValueAsInt();
}

void TLDeviceType::SetGroup(int pValue)
{
    FGroup->SetValueAsInt(pValue);
}

bool TLDeviceType::DeviceEnabled() const
{
    return FEnabled->ValueAsBool();
}

void TLDeviceType::SetDeviceEnabled(bool pValue)
{
    FEnabled->SetValueAsBool(pValue);
}

int TLDeviceType::DeviceEnabledAsInt() const
{
    return DeviceEnabled() ? 1 : 0;
}

void TLDeviceType::SetDeviceEnabledAsInt(int pValue)
{
    SetDeviceEnabled(pValue != 0);
}

QChar TLDeviceType::DeviceEnabledAsChar() const
{
    return QChar(char16_t(DeviceEnabledAsInt()));
}

void TLDeviceType::SetDeviceEnabledAsChar(QChar pValue)
{
    // Only code 0 disables; the digit '0' has code 48 and so enables.
    SetDeviceEnabled(pValue.unicode() != 0);
}

// --- TLDeviceTypeList ----------------------------------------------------------------------

int TLDeviceTypeList::TypeCount()
{
    return int(DeviceTypes.size());
}

QString TLDeviceTypeList::FullDeviceName(int Index)
{
    const tDeviceTypeInfo *info = TypeInfo(Index);
    return info ? QString::fromLatin1(info->FullName) : QString();
}

QString TLDeviceTypeList::ShortDeviceName(int Index)
{
    const tDeviceTypeInfo *info = TypeInfo(Index);
    return info ? QString::fromLatin1(info->ShortName) : QString();
}

namespace {

bool DeviceIsOfKind(const TLDeviceType *pDevice, tDeviceKind pKind)
{
    // A null device pointer counts as no kind rather than being dereferenced.
    if (!pDevice)
        return false;
    const tDeviceTypeInfo *info = TypeInfo(pDevice->DevType());
    return info && info->Kind == pKind;
}

} // namespace

bool TLDeviceTypeList::IsArea(int Index) const
{
    return DeviceIsOfKind(GetItem(Index), tDeviceKind::Area);
}

bool TLDeviceTypeList::IsGroup(int Index) const
{
    return DeviceIsOfKind(GetItem(Index), tDeviceKind::Group);
}

bool TLDeviceTypeList::IsZone(int Index) const
{
    return DeviceIsOfKind(GetItem(Index), tDeviceKind::Zone);
}
