/*
 * Keeps a simulated panel's configuration in fixed-size tables addressed by the panel's own
 * numbers, and reads the firmware text to decide what the panel has. Each numbered getter and
 * setter here maps its number to an index through checked(), which throws std::out_of_range
 * outside the range. Each text setter here passes through field(), so the texts it stores have the
 * panel's width. zoneCount() and knows() both decide through generation().
 */
#include "panel/panelstore.h"

#include <stdexcept>
#include <string>

namespace panel_sim {

namespace {

// Returns n unchanged when first <= n <= last, so callers can use it inline as an index; otherwise
// it throws with a message such as "zone 65 is not in the panel".
int checked(int n, int first, int last, const char *what)
{
    if (n < first || n > last)
        throw std::out_of_range(std::string(what) + " " + std::to_string(n) + " is not in the panel");
    return n;
}

// The panel's text fields have a fixed width; the rest of a short text is blank.
QByteArray field(const QByteArray &text, int width)
{
    // left() cuts before leftJustified() pads, because leftJustified without truncation keeps a
    // long text whole: "UD" at width 4 gives "UD  ", and "Controller" gives "Cont".
    return text.left(width).leftJustified(width, ' ');
}

} // namespace

// Sizes each table to its count so every valid number has a slot. Place names and caller IDs start
// as full-width blanks, the same bytes field() stores for a blank text.
PanelStore::PanelStore()
    : m_devices(kDevices)
    , m_zones(kZones)
    , m_groups(kGroups)
    , m_placeNames(kPlaceNames, QByteArray(kPlaceNameLength, ' '))
    , m_pagingAreas(kAreas)
    , m_callerIds(kCallerIds, QByteArray(kCallerIdLength, ' '))
{
}

// The program reads an empty version as unknown and then sends the call-follow byte, so a
// panel that gives no version is taken to be current firmware.
PanelStore::Generation PanelStore::generation() const
{
    // QByteArray compares bytewise, so the order of these checks matters: "10A00" passes the first
    // test, "09A" is below "09A0" and lands in From08A00, and "08A" is below "08A00" and so is
    // Before08A00.
    if (m_firmware.isEmpty() || m_firmware >= "10A0")
        return Generation::From10A00;
    if (m_firmware >= "09A0")
        return Generation::From09A00;
    if (m_firmware >= "08A00")
        return Generation::From08A00;
    return Generation::Before08A00;
}

int PanelStore::zoneCount() const
{
    // zone() and setZone() still accept numbers up to kZones; this count is the firmware's limit,
    // not the table's.
    return generation() >= Generation::From08A00 ? kZones : 32;
}

bool PanelStore::knows(quint8 requestType) const
{
    // Only the later record kinds depend on the firmware. Any other type is known exactly when
    // isRequest() says so, so write types and write-only types give false.
    switch (requestType) {
    case RecordType::PagingAreas:
    case RecordType::PagingMode: return generation() >= Generation::From09A00;
    case RecordType::DectProtocol:
    case RecordType::CallerIds:
    case RecordType::SystemName: return generation() >= Generation::From10A00;
    default: return isRequest(requestType);
    }
}

const Device &PanelStore::device(int n) const
{
    // Numbers start at 1, so device n lives at index n - 1.
    return m_devices[std::size_t(checked(n, 1, kDevices, "device") - 1)];
}

void PanelStore::setDevice(int n, const Device &device)
{
    Device &kept = m_devices[std::size_t(checked(n, 1, kDevices, "device") - 1)];
    // The whole record is copied first and the name is then cut or padded in place, so a long name
    // never stays in the table.
    kept = device;
    kept.name = field(device.name, kDeviceNameLength);
}

const Zone &PanelStore::zone(int z) const
{
    return m_zones[std::size_t(checked(z, 1, kZones, "zone") - 1)];
}

void PanelStore::setZone(int z, const Zone &zone)
{
    m_zones[std::size_t(checked(z, 1, kZones, "zone") - 1)] = zone;
}

const Group &PanelStore::group(int g) const
{
    return m_groups[std::size_t(checked(g, 1, kGroups, "group") - 1)];
}

void PanelStore::setGroup(int g, const Group &group)
{
    m_groups[std::size_t(checked(g, 1, kGroups, "group") - 1)] = group;
}

QByteArray PanelStore::placeName(int n) const
{
    return m_placeNames[std::size_t(checked(n, 1, kPlaceNames, "custom place name") - 1)];
}

void PanelStore::setPlaceName(int n, const QByteArray &name)
{
    m_placeNames[std::size_t(checked(n, 1, kPlaceNames, "custom place name") - 1)] = field(name, kPlaceNameLength);
}

void PanelStore::setAttackCode(const QByteArray &code)
{
    m_attackCode = field(code, kCodeLength);
}

void PanelStore::setAccessCodes(const AccessCodes &codes)
{
    m_accessCodes = {field(codes.level2, kCodeLength), field(codes.level3, kCodeLength)};
}

void PanelStore::setCallCode(const QByteArray &code)
{
    m_callCode = field(code, kCodeLength);
}

void PanelStore::setSystemName(const QByteArray &name)
{
    m_systemName = field(name, kSystemNameLength);
}

const PagingArea &PanelStore::pagingArea(int a) const
{
    // Paging areas are numbered from 0, so the checked number is the index itself; 26, the tone
    // list's number, is refused here.
    return m_pagingAreas[std::size_t(checked(a, 0, kAreas - 1, "paging area"))];
}

void PanelStore::setPagingArea(int a, const PagingArea &area)
{
    PagingArea &kept = m_pagingAreas[std::size_t(checked(a, 0, kAreas - 1, "paging area"))];
    // Only the day and night cap codes are taken from area, each brought to kCapCodeLength.
    for (std::size_t tone = 0; tone < kept.day.size(); ++tone) {
        kept.day[tone] = field(area.day[tone], kCapCodeLength);
        kept.night[tone] = field(area.night[tone], kCapCodeLength);
    }
}

QByteArray PanelStore::callerId(int n) const
{
    return m_callerIds[std::size_t(checked(n, 1, kCallerIds, "caller ID") - 1)];
}

void PanelStore::setCallerId(int n, const QByteArray &name)
{
    m_callerIds[std::size_t(checked(n, 1, kCallerIds, "caller ID") - 1)] = field(name, kCallerIdLength);
}

} // namespace panel_sim
