/*
 * Wraps each record series in a page of its own and chains the three pages into one transfer. The
 * summary keeps the part in progress in fMode. Next asks the current part for its next record or
 * request, and when that comes back empty it moves on to the next part, resetting that part's
 * status as it enters it. LoadData offers an incoming record to the parts in the same order. A
 * part is reset only on entry, so repeated calls carry on inside it until it runs out.
 */
#include "model/devicesummary.h"

#include "model/devicerecords.h"
#include "model/loopobjects.h"

// --- tLDevices -----------------------------------------------------------------------------

tLDevices::tLDevices(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSeriesPage(pPropertyName, pOwner)
    , fLPointData(NewProperty<tLPointData>(QStringLiteral("Point Data"), this))
{
    SetSeries(fLPointData);
}

TLDeviceType *tLDevices::Device(int i) const
{
    return fLPointData->DeviceItem(i);
}

// --- tLZoneConfig --------------------------------------------------------------------------

tLZoneConfig::tLZoneConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSeriesPage(pPropertyName, pOwner)
    , fZoneData(NewProperty<tZoneData>(QStringLiteral("Zone Data"), this))
{
    SetSeries(fZoneData);
    // Every zone a panel may have exists; MZ stays at 32 until a firmware version says more.
    SetMax_Zone(64);
}

int tLZoneConfig::Max_Zone() const
{
    return fZoneData->ZoneList()->Max_Zone();
}

void tLZoneConfig::SetMax_Zone(int pValue)
{
    fZoneData->ZoneList()->SetMax_Zone(pValue);
}

TLZone *tLZoneConfig::Zone(int i) const
{
    return fZoneData->Zone(i);
}

// --- tLGroupConfig -------------------------------------------------------------------------

tLGroupConfig::tLGroupConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSeriesPage(pPropertyName, pOwner)
    , fGroupData(NewProperty<tGroupData>(QStringLiteral("Group Data"), this))
{
    SetSeries(fGroupData);
    SetMax_Group(32);
}

int tLGroupConfig::Max_Group() const
{
    return fGroupData->MAX_GROUP();
}

void tLGroupConfig::SetMax_Group(int pValue)
{
    fGroupData->SetMAX_GROUP(pValue);
}

TLGroup *tLGroupConfig::Group(int i) const
{
    return fGroupData->Group(i);
}

// --- tLDeviceSummary -----------------------------------------------------------------------

tLDeviceSummary::tLDeviceSummary(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLPage(pPropertyName, pOwner)
    , fDevices(NewProperty<tLDevices>(QStringLiteral("Devices"), this))
    , fZoneConfig(NewProperty<tLZoneConfig>(QStringLiteral("Zone Config"), this))
    , fGroupConfig(NewProperty<tLGroupConfig>(QStringLiteral("Group Config"), this))
{
}

TLDeviceType *tLDeviceSummary::Device(int i) const
{
    return fDevices->Device(i);
}

TLZone *tLDeviceSummary::Zone(int i) const
{
    return fZoneConfig->Zone(i);
}

TLGroup *tLDeviceSummary::Group(int i) const
{
    return fGroupConfig->Group(i);
}

void tLDeviceSummary::ResetSaveStatus()
{
    // Going back to idle makes the next call of Next start again at the devices and reset them
    // first.
    fMode = mIdle;
    // A part left half-way by a cancelled transfer must take no late reply.
    fDevices->ResetSaveStatus();
    fZoneConfig->ResetSaveStatus();
    fGroupConfig->ResetSaveStatus();
}

bool tLDeviceSummary::LoadData(QChar RecType, const QString &RecData)
{
    // The `||` stops early, so the first part that accepts a record keeps it. A record type that
    // two parts both accepted would reach only the earlier one.
    return fDevices->LoadData(RecType, RecData) || fZoneConfig->LoadData(RecType, RecData)
           || fGroupConfig->LoadData(RecType, RecData);
}

QString tLDeviceSummary::Ask(tLSeriesPage *pPart, bool pSave)
{
    const QString text = pSave ? pPart->GetDataToSend() : pPart->GetReqData();
    // This is copied from the part on every call, so the page's RecType always follows whichever
    // part produced the text just returned.
    fRecType = pPart->RecType();
    return text;
}

// A part with nothing to send is passed over in both directions: a save that stopped there
// would leave the groups unsent and still end as if complete.
QString tLDeviceSummary::Next(bool pSave)
{
    // Example: a save with no device records. The first call enters point data, gets an empty
    // result, moves to the zones and resets them, and returns the first zone record. Later calls
    // stay in the zones until those too come back empty, then move to the groups. After the last
    // group the mode returns to idle and the result is empty.
    if (fMode == mIdle) {
        fMode = mSendingPointData;
        fDevices->ResetSaveStatus();
    }
    for (;;) {
        tLSeriesPage *part = fMode == mSendingPointData ? static_cast<tLSeriesPage *>(fDevices)
                             : fMode == mSendingZoneData ? static_cast<tLSeriesPage *>(fZoneConfig)
                                                         : static_cast<tLSeriesPage *>(fGroupConfig);
        const QString text = Ask(part, pSave);
        if (!text.isEmpty())
            return text;
        switch (fMode) {
        case mSendingPointData:
            fMode = mSendingZoneData;
            fZoneConfig->ResetSaveStatus();
            break;
        case mSendingZoneData:
            fMode = mSendingGroupConfig;
            fGroupConfig->ResetSaveStatus();
            break;
        default:
            fMode = mIdle;
            return QString();
        }
    }
}
