#include "model/devicerecords.h"

#include "framework/textrules.h"
#include "model/devicesummary.h"
#include "model/loopobjects.h"
#include "model/refusals.h"
#include "model/settinglabels.h"

#include <algorithm>

namespace {

constexpr int DeviceCount = 256;
constexpr int GroupCount = 32;

QString OfItem(const char *pKind, int pNumber)
{
    return QStringLiteral(" of %1 %2").arg(QLatin1String(pKind)).arg(pNumber);
}

// A setting of a device, group or zone as its sheet names it: "the <label> of device 5 on the
// <caption> sheet". pRecord is the record that sends it.
QString ItemSetting(const tLRecord *pRecord, const QString &pKey, const QString &pOfItem)
{
    return QStringLiteral("the %1%2%3").arg(SettingLabel(pRecord, pKey), pOfItem, OnSettingSheet(pRecord, pKey));
}

// An item of the list that pRecord sends, by its number: "device 5 on the <caption> sheet".
QString ItemOf(const tLRecord *pRecord, const char *pKind, int pNumber)
{
    return QStringLiteral("%1 %2%3").arg(QLatin1String(pKind)).arg(pNumber).arg(OnSheetOf(pRecord));
}

// A list may hold a stray property where an item belongs (a hand-edited file).
template <class T>
T *Sendable(T *pItem, const tLRecord *pRecord, const char *pKind, int pNumber)
{
    if (!pItem)
        UnsendableSetting(ItemOf(pRecord, pKind, pNumber), QStringLiteral("it is missing from the site file"));
    return pItem;
}

// Terms 1 to 8 of an equation, one byte each.
QString ByteTerms(const tLRecord *pRecord, const tLAreaArray *pEquation, const QString &pOfItem)
{
    QString terms;
    for (int i = 1; i <= tLAreaArray::TermCount; ++i)
        terms += ByteToSend(pEquation->Item(i), QStringLiteral("term %1 of ").arg(i) +
                                                    ItemSetting(pRecord, pEquation->PropertyName(), pOfItem));
    return terms;
}

// Terms 1 to 8 of a device equation, two bytes each, low byte first: none (256) is 00 01.
QString WordTerms(const tLRecord *pRecord, const tLAreaArray *pEquation, const QString &pOfItem)
{
    QString terms;
    for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
        const int term = pEquation->Item(i);
        if (term < 0 || term > 0xFFFF)
            UnsendableSetting(QStringLiteral("term %1 of ").arg(i) +
                                  ItemSetting(pRecord, pEquation->PropertyName(), pOfItem),
                              QStringLiteral("%1 must be 0 to 65535").arg(term));
        terms += QChar(term & 0xFF);
        terms += QChar(term >> 8);
    }
    return terms;
}

// Stores terms 1 to 8 of an equation from the bytes at pFirst on.
void SetByteTerms(tLAreaArray *pEquation, const QString &pData, int pFirst)
{
    for (int i = 1; i <= tLAreaArray::TermCount; ++i)
        pEquation->SetIntegerItem(i, ReplyByte(pData, pFirst + i - 1));
}

} // namespace

// --- tLPointData ---------------------------------------------------------------------------

tLPointData::tLPointData(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLRequestedSeries(pPropertyName, pOwner, u'I')
    , fDevice(NewProperty<TLDeviceTypeList>(QStringLiteral("Devices"), this))
{
    SetMax_Device(DeviceCount);
}

TLDeviceType *tLPointData::DeviceItem(int i) const
{
    return fDevice->Item(i);
}

int tLPointData::Max_Device() const
{
    return fDevice->Max();
}

void tLPointData::SetMax_Device(int pValue)
{
    fDevice->SetMax(pValue);
}

int tLPointData::GetMaxSendIndex()
{
    // Device numbers travel in one byte, 256 as 0: a longer list in a file must not wrap onto
    // device 1.
    return std::min(Max_Device(), DeviceCount);
}

QString tLPointData::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Device Data"));
}

int tLPointData::PanelZones() const
{
    const tPexCompoundProperty *devices = Owner();
    const auto *summary = dynamic_cast<const tLDeviceSummary *>(devices ? devices->Owner() : nullptr);
    return summary ? summary->ZoneConfig()->ZoneData()->MZ() : 0;
}

QString tLPointData::GetDataToSend()
{
    if (!EnabledForTransfer())
        return QString();
    const int n = SendIndex() + 1;
    SetSendIndex(n);
    if (n > MaxSendIndex())
        return QString();
    const TLDeviceType *device = Sendable(DeviceItem(n), this, "device", n);
    const QString of = OfItem("device", n);
    // The panel keeps 4 characters of the name; a longer one goes out whole all the same.
    const QString name =
        TextToSend(device->Name(), ItemSetting(this, QStringLiteral("Name"), of)).leftJustified(NameLength);
    QString data;
    // The panel numbers device 256 as 0.
    data += QChar(n & 0xFF);
    data += ByteToSend(device->DevType(), ItemSetting(this, QStringLiteral("Device Type"), of));
    // A zone device calls through its zone: in a zone the panel has not got, its calls would go
    // nowhere. The allocation stays, for the installer to choose another zone or a panel of newer
    // firmware. Only a zone device's value is a zone; the others hold a group or an area, or
    // nothing the panel routes by.
    const int zone = device->Zone();
    const int zones = PanelZones();
    if (fDevice->IsZone(n) && zones > 0 && zone >= zones && zone <= 255)
        RefuseValue(QStringLiteral("Cannot send the %1 \"Zone %2\"%3%4 to the panel: the panel has zones 1 to %5 only.")
                        .arg(SettingLabel(this, QStringLiteral("Zone")))
                        .arg(zone + 1)
                        .arg(of, OnSettingSheet(this, QStringLiteral("Zone")))
                        .arg(zones));
    data += ByteToSend(zone, ItemSetting(this, QStringLiteral("Zone"), of));
    data += QChar(0);
    data += device->DeviceEnabledAsChar();
    data += QChar(0);
    data += ByteToSend(device->TextPtr(), ItemSetting(this, QStringLiteral("Text Pointer"), of));
    data += name;
    data += QChar(0);
    CheckStatusBox();
    return data;
}

QString tLPointData::Request(int pNumber)
{
    return QString(TxReqID()) + QChar(2) + QChar(1) + QChar(pNumber & 0xFF);
}

bool tLPointData::Answers(const QString &pData, int pNumber) const
{
    return pData.size() >= ReplyFieldsLength && DeviceItem(pNumber);
}

void tLPointData::Decode(const QString &pData, int pNumber)
{
    TLDeviceType *device = DeviceItem(pNumber);
    const int type = ReplyByte(pData, 0);
    // The type sets the enabled flag; the flag of the reply then overrides it.
    device->SetDevType(type == 255 ? 0 : type + 1);
    device->SetZone(ReplyByte(pData, 1));
    device->SetDeviceEnabled(ReplyByte(pData, 3) != 0);
    device->SetTextPtr(ReplyByte(pData, 5));
    device->SetName(TrimRightText(pData.mid(ReplyFieldsLength, NameLength)));
}

// --- tZoneData -----------------------------------------------------------------------------

tZoneData::tZoneData(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLRequestedSeries(pPropertyName, pOwner, u't')
    , fZoneList(NewProperty<TLZoneList>(QStringLiteral("Zone List"), this))
{
    fMZ = fZoneList->Max_Zone();
}

TLZone *tZoneData::Zone(int i) const
{
    return fZoneList->Zone()->Item(i);
}

void tZoneData::HoldEveryZone()
{
    if (fZoneList->Max_Zone() >= LastZone || LoadingFromFile())
        return;
    const tUnrecordedChanges quiet(*this);
    fZoneList->SetMax_Zone(LastZone);
}

QString tZoneData::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Zone Data"));
}

int tZoneData::GetMaxSendIndex()
{
    return std::min(fMZ, fZoneList->Max_Zone());
}

QString tZoneData::GetDataToSend()
{
    if (!EnabledForTransfer() || SendIndex() >= MaxSendIndex()) {
        SetSendIndex(0);
        return QString();
    }
    const int z = SendIndex() + 1;
    SetSendIndex(z);
    const TLZone *zone = Sendable(Zone(z), this, "zone", z);
    const QString of = OfItem("zone", z);
    // The area terms are checked first, as the sheet shows them: the operands of one sum would be
    // checked in no set order.
    QString data = QString(QChar(z)) + ByteTerms(this, zone->AreaEqn(), of);
    data += WordTerms(this, zone->DeviceEqn(), of);
    CheckStatusBox();
    return data;
}

bool tZoneData::Answers(const QString &pData, int pNumber) const
{
    return tLRequestedSeries::Answers(pData, pNumber) && Zone(pNumber);
}

void tZoneData::Decode(const QString &pData, int pNumber)
{
    CheckStatusBox();
    TLZone *zone = Zone(pNumber);
    SetByteTerms(zone->AreaEqn(), pData, 1);
    for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
        const int low = 9 + 2 * (i - 1);
        zone->DeviceEqn()->SetIntegerItem(i, ReplyByte(pData, low) + 256 * ReplyByte(pData, low + 1));
    }
}

// --- tGroupData ----------------------------------------------------------------------------

tGroupData::tGroupData(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLRequestedSeries(pPropertyName, pOwner, u'r')
    , fGroupList(NewProperty<TLGroupList>(QStringLiteral("Group List"), this))
{
    SetMAX_GROUP(GroupCount);
}

TLGroup *tGroupData::Group(int i) const
{
    return fGroupList->Group(i);
}

int tGroupData::MAX_GROUP() const
{
    return fGroupList->Max();
}

void tGroupData::SetMAX_GROUP(int pValue)
{
    fGroupList->SetMax(pValue);
}

QString tGroupData::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Group Data"));
}

QString tGroupData::GetDataToSend()
{
    if (!EnabledForTransfer() || SendIndex() >= MAX_GROUP())
        return QString();
    const int g = SendIndex() + 1;
    SetSendIndex(g);
    const TLGroup *group = Sendable(Group(g), this, "group", g);
    const QString of = OfItem("group", g);
    QString data(ByteToSend(g, ItemOf(this, "group", g)));
    data += ByteTerms(this, group->PrimaryArea(), of);
    data += ByteTerms(this, group->NightArea(), of);
    data += ByteTerms(this, group->Divert(), of);
    CheckStatusBox();
    return data;
}

bool tGroupData::Answers(const QString &pData, int pNumber) const
{
    return tLRequestedSeries::Answers(pData, pNumber) && Group(pNumber);
}

void tGroupData::Decode(const QString &pData, int pNumber)
{
    TLGroup *group = Group(pNumber);
    SetByteTerms(group->PrimaryArea(), pData, 1);
    SetByteTerms(group->NightArea(), pData, 9);
    SetByteTerms(group->Divert(), pData, 17);
}
