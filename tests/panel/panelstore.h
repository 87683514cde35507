#pragma once

#include "panel/panelrecords.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace panel_sim {

// The configuration a panel holds, record by record, with the panel's own numbering: devices 1
// to 256, zones 1 to 64, groups 1 to 32, custom place names 1 to 45, paging areas 0 to 25 (A to
// Z), caller IDs 1 to 255. A new store holds what a panel fresh from the factory holds (the
// defaults of panelrecords.h, blank names, firmware 10A00).
//
// Tests preload it through the typed setters or with raw records through write(), read it back
// through the getters or as the records the panel sends (record()), and compare two stores with
// == or, for a readable failure, differences().
class PanelStore
{
public:
    static constexpr int kDevices = 256;
    static constexpr int kZones = 64;
    static constexpr int kGroups = 32;
    static constexpr int kPlaceNames = 45;
    static constexpr int kAreas = 26;
    static constexpr int kToneList = 26; // the paging-area number under which the tone list travels
    static constexpr int kCallerIds = 255;
    static constexpr int kDisplaysFlag = 0; // the caller-ID number of the displays flag

    static constexpr int kDeviceNameLength = 4;
    static constexpr int kPlaceNameLength = 13;
    static constexpr int kCallerIdLength = 16;
    static constexpr int kSystemNameLength = 16;
    static constexpr int kCodeLength = 4;
    static constexpr int kCapCodeLength = 7;

    // What the firmware knows follows its version text, compared as the program compares it.
    enum class Generation {
        Before08A00, // 32 zones, pager level only
        From08A00,   // 64 zones
        From09A00,   // paging mode, paging areas, tone list
        From10A00,   // DECT protocol, caller IDs, system name, call follow in the timed mode
    };

    PanelStore();

    bool operator==(const PanelStore &) const = default;
    // The records in which the stores differ, named "zone 5", "tone list", "firmware version"...
    QStringList differences(const PanelStore &other) const;

    // The link side. answer() gives the data of the panel's reply to a request, or nothing when
    // the panel has no such record. write() files a written record and answers whether the
    // panel kept it. Both take the frame's type and data as they travel.
    std::optional<QByteArray> answer(quint8 type, const QByteArray &request) const;
    bool write(quint8 type, const QByteArray &data);
    // The data the panel sends for record `number` of the kind (ignored by single records),
    // whether or not the firmware knows the kind.
    QByteArray record(quint8 requestType, int number = 0) const;
    static bool isRequest(quint8 type);
    static bool isWrite(quint8 type);

    QByteArray firmwareVersion() const { return m_firmware; }
    void setFirmwareVersion(const QByteArray &version) { m_firmware = version; }
    Generation generation() const;
    int zoneCount() const;
    // Whether the firmware has the record kind of this request type.
    bool knows(quint8 requestType) const;

    // Typed records. Numbers outside the ranges above throw std::out_of_range. Texts are kept at
    // the panel's field width: shorter ones are padded with blanks, longer ones cut.
    const Device &device(int n) const;
    void setDevice(int n, const Device &device);
    const Zone &zone(int z) const;
    void setZone(int z, const Zone &zone);
    const Group &group(int g) const;
    void setGroup(int g, const Group &group);
    QByteArray placeName(int n) const;
    void setPlaceName(int n, const QByteArray &name);

    QByteArray attackCode() const { return m_attackCode; }
    void setAttackCode(const QByteArray &code);
    const AccessCodes &accessCodes() const { return m_accessCodes; }
    void setAccessCodes(const AccessCodes &codes);
    QByteArray callCode() const { return m_callCode; }
    void setCallCode(const QByteArray &code);
    // Set by the program's date and time record only.
    std::optional<DateTime> dateTime() const { return m_dateTime; }
    void setDateTime(const std::optional<DateTime> &dateTime) { m_dateTime = dateTime; }
    const TimedMode &timedMode() const { return m_timedMode; }
    void setTimedMode(const TimedMode &mode) { m_timedMode = mode; }
    const Timeouts &timeouts() const { return m_timeouts; }
    void setTimeouts(const Timeouts &timeouts) { m_timeouts = timeouts; }
    const Logger &logger() const { return m_logger; }
    void setLogger(const Logger &logger) { m_logger = logger; }
    const EmergencyMode &emergencyMode() const { return m_emergencyMode; }
    void setEmergencyMode(const EmergencyMode &mode) { m_emergencyMode = mode; }
    QByteArray systemName() const { return m_systemName; }
    void setSystemName(const QByteArray &name);

    const PagingArea &pagingArea(int a) const;
    void setPagingArea(int a, const PagingArea &area);
    const ToneList &toneList() const { return m_toneList; }
    void setToneList(const ToneList &list) { m_toneList = list; }
    quint8 pagingMode() const { return m_pagingMode; }
    void setPagingMode(quint8 mode) { m_pagingMode = mode; }
    const PagerSettings &pagerSettings() const { return m_pagerSettings; }
    void setPagerSettings(const PagerSettings &settings) { m_pagerSettings = settings; }
    quint8 dectProtocol() const { return m_dectProtocol; }
    void setDectProtocol(quint8 protocol) { m_dectProtocol = protocol; }

    QByteArray callerId(int n) const;
    void setCallerId(int n, const QByteArray &name);
    bool idsSentToDisplays() const { return m_idsSentToDisplays; }
    void setIdsSentToDisplays(bool sent) { m_idsSentToDisplays = sent; }

private:
    QByteArray m_firmware = "10A00";
    std::vector<Device> m_devices;
    std::vector<Zone> m_zones;
    std::vector<Group> m_groups;
    std::vector<QByteArray> m_placeNames;
    QByteArray m_attackCode = "DADU";
    AccessCodes m_accessCodes;
    QByteArray m_callCode = "DADU";
    std::optional<DateTime> m_dateTime;
    TimedMode m_timedMode;
    Timeouts m_timeouts;
    Logger m_logger;
    EmergencyMode m_emergencyMode;
    QByteArray m_systemName = "    Lumetra     ";
    std::vector<PagingArea> m_pagingAreas;
    ToneList m_toneList;
    quint8 m_pagingMode = 0; // radio pagers
    PagerSettings m_pagerSettings;
    quint8 m_dectProtocol = 0; // MEP
    std::vector<QByteArray> m_callerIds;
    bool m_idsSentToDisplays = true;
};

} // namespace panel_sim
