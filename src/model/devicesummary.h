#pragma once

#include "model/requestedseries.h"

class TLDeviceType;
class TLGroup;
class TLZone;
class tGroupData;
class tLPointData;
class tZoneData;

// The devices, 1 to 256.
class tLDevices : public tLSeriesPage
{
public:
    tLDevices(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tLPointData *PointData() const { return fLPointData; }
    TLDeviceType *Device(int i) const;

private:
    tLPointData *fLPointData;
};

// The zones' routing equations. The zone list holds zones 0 to 64 from the start; the firmware
// version decides through the record's MZ how many of them travel.
class tLZoneConfig : public tLSeriesPage
{
public:
    tLZoneConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tZoneData *ZoneData() const { return fZoneData; }
    int Max_Zone() const;
    void SetMax_Zone(int pValue);
    TLZone *Zone(int i) const;

private:
    tZoneData *fZoneData;
};

// The groups' routing equations, 1 to 32.
class tLGroupConfig : public tLSeriesPage
{
public:
    tLGroupConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tGroupData *GroupData() const { return fGroupData; }
    int Max_Group() const;
    void SetMax_Group(int pValue);
    TLGroup *Group(int i) const;

private:
    tGroupData *fGroupData;
};

// Devices, zones and groups together: a transfer runs the devices, then the zones, then the
// groups, passing over a part that has nothing to send.
class tLDeviceSummary : public tLPage
{
public:
    // The part last produced; idle before the first and after the last.
    enum tMode { mIdle, mSendingPointData, mSendingZoneData, mSendingGroupConfig };

    tLDeviceSummary(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tLDevices *Devices() const { return fDevices; }
    tLZoneConfig *ZoneConfig() const { return fZoneConfig; }
    tLGroupConfig *GroupConfig() const { return fGroupConfig; }
    TLDeviceType *Device(int i) const;
    TLZone *Zone(int i) const;
    TLGroup *Group(int i) const;
    tMode Mode() const { return fMode; }

    // Back before the devices; the parts wait for no reply any more.
    void ResetSaveStatus() override;
    // Asks the devices, the zones and the groups in turn.
    bool LoadData(QChar RecType, const QString &RecData) override;
    QString GetDataToSend() override { return Next(true); }
    QString GetReqData() override { return Next(false); }

private:
    // The next write record (pSave) or request, empty when all three parts are done.
    QString Next(bool pSave);
    // The next record or request of pPart, whose RecType becomes the page's.
    QString Ask(tLSeriesPage *pPart, bool pSave);

    tMode fMode = mIdle;
    tLDevices *fDevices;
    tLZoneConfig *fZoneConfig;
    tLGroupConfig *fGroupConfig;
};
