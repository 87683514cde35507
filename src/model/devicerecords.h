#pragma once

#include "model/requestedseries.h"

class TLDeviceType;
class TLDeviceTypeList;
class TLGroup;
class TLGroupList;
class TLZone;
class TLZoneList;

// The point data of devices 1 to Max_Device (256), one record per device. The write carries
// the device number (256 as 0), the type, the zone value, the enabled flag, the place-name
// index and the name suffix, padded to 4 characters and sent whole when longer (the panel keeps
// 4). The reply carries no number and the type minus one.
class tLPointData : public tLRequestedSeries
{
public:
    tLPointData(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // The fields before the name.
    static constexpr int ReplyFieldsLength = 6;
    static constexpr int NameLength = 4;

    TLDeviceTypeList *Device() const { return fDevice; }
    TLDeviceType *DeviceItem(int i) const;
    int Max_Device() const;
    void SetMax_Device(int pValue);

    QString StatusRecordCommonText() override;
    // Max_Device, at most 256.
    int GetMaxSendIndex() override;
    // The record of the device after SendIndex; SendIndex counts on past the last. A zone device
    // allocated to a zone beyond the panel's zones is refused.
    QString GetDataToSend() override;

protected:
    // 'I', a count of 2, the byte 1 and the device number's low byte.
    QString Request(int pNumber) override;
    // The fields before the name; the name may be short or missing.
    bool Answers(const QString &pData, int pNumber) const override;
    int ReplyLength() const override { return ReplyFieldsLength; }
    void Decode(const QString &pData, int pNumber) override;

private:
    // The zones the panel has (the zone record's MZ); 0 for a record that belongs to no device
    // summary, where no panel is known.
    int PanelZones() const;

    TLDeviceTypeList *fDevice;
};

// The routing equations of zones 1 to MZ, one record per zone: the number, the eight area terms
// and the eight device terms in two bytes each, low byte first.
//
// MZ is the number of zones the firmware takes (32 or 64); the version also sizes the zone list
// (SetLastZone). A site file can hold fewer zones than MZ, so a transfer reaches only the zones
// that both hold.
class tZoneData : public tLRequestedSeries
{
public:
    tZoneData(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    static constexpr int RecordLength = 25;

    TLZoneList *ZoneList() const { return fZoneList; }
    TLZone *Zone(int i) const;
    int MZ() const { return fMZ; }
    void SetMZ(int pValue) { fMZ = pValue; }
    // Every zone a panel may have: 64.
    static constexpr int LastZone = 64;
    // Appends the zones a list holds too few of (a file of a 32-zone panel) as zones of a new
    // setup. No version takes zones away: going to a 32-zone firmware and back must give the
    // installer's zones 33 to 64 back, so the version decides only how many travel (MZ). The list
    // grows by the program's own doing, no step of the undo history; a file being read keeps
    // the zones it holds.
    void HoldEveryZone();

    QString StatusRecordCommonText() override;
    // MZ, or the zone list's last zone when the list holds fewer.
    int GetMaxSendIndex() override;
    // The record of the zone after SendIndex; after the last, empty with SendIndex back at 0.
    QString GetDataToSend() override;

protected:
    bool Answers(const QString &pData, int pNumber) const override;
    int ReplyLength() const override { return RecordLength; }
    // Ticks the line.
    void Decode(const QString &pData, int pNumber) override;

private:
    TLZoneList *fZoneList;
    int fMZ = 0;
};

// The routing equations of groups 1 to MAX_GROUP (32), one record per group: the number, then
// eight primary area, eight night area and eight divert terms of one byte each.
class tGroupData : public tLRequestedSeries
{
public:
    tGroupData(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    static constexpr int RecordLength = 25;

    TLGroupList *GroupList() const { return fGroupList; }
    TLGroup *Group(int i) const;
    int MAX_GROUP() const;
    void SetMAX_GROUP(int pValue);

    QString StatusRecordCommonText() override;
    int GetMaxSendIndex() override { return MAX_GROUP(); }
    // The record of the group after SendIndex; after the last, empty with SendIndex kept.
    QString GetDataToSend() override;

protected:
    bool Answers(const QString &pData, int pNumber) const override;
    int ReplyLength() const override { return RecordLength; }
    void Decode(const QString &pData, int pNumber) override;

private:
    TLGroupList *fGroupList;
};
