#pragma once

#include <QByteArray>

#include <array>

namespace panel_sim {

// The request types of the configuration records. The program writes a record under its request
// type + 1, and the panel answers a request with a record of the request type.
namespace RecordType {
constexpr quint8 PointData = 'I';
constexpr quint8 CallCode = 'O';
constexpr quint8 AttackCode = 0x51;
constexpr quint8 AccessCodes = 'S';
constexpr quint8 FirmwareVersion = '\\';
constexpr quint8 CustomNames = 'p';
constexpr quint8 GroupData = 'r';
constexpr quint8 ZoneData = 't';
constexpr quint8 TimedMode = 'x';
constexpr quint8 Logger = 'z';
constexpr quint8 PagerSettings = '|';
constexpr quint8 EmergencyMode = '~';
constexpr quint8 Timeouts = 0x80;
constexpr quint8 PagingAreas = 0x82; // the tone list shares it, as area number 26
constexpr quint8 CallerIds = 0x84;   // number 0 is the displays flag
constexpr quint8 PagingMode = 0x86;
constexpr quint8 DectProtocol = 0x88;
constexpr quint8 SystemName = 0x8A;
// Written only: the panel's clock is set, never read back.
constexpr quint8 DateTimeWrite = 'U';
} // namespace RecordType

template <typename T, std::size_t N>
constexpr std::array<T, N> filled(T value)
{
    std::array<T, N> values{};
    values.fill(value);
    return values;
}

// The records as the panel keeps them. Default values are those of a panel fresh from the
// factory. Arrays of eight hold the terms 1 to 8; arrays of six the tone types 1 to 6.

struct Device
{
    quint8 type = 0; // 0: not fitted
    quint8 zone = 0; // a zone, group or area counted from 0, as the type reads it
    bool enabled = false;
    quint8 textPointer = 0;   // place-name index
    QByteArray name = "    "; // the panel keeps four characters of the suffix
    bool operator==(const Device &) const = default;
};

struct Zone
{
    std::array<quint8, 8> areas = filled<quint8, 8>(26);      // 0 to 25 areas A to Z, 26 none
    std::array<quint16, 8> devices = filled<quint16, 8>(256); // 0 to 255 devices 1 to 256, 256 none
    bool operator==(const Zone &) const = default;
};

struct Group
{
    std::array<quint8, 8> primary = filled<quint8, 8>(26);
    std::array<quint8, 8> night = filled<quint8, 8>(26);
    std::array<quint8, 8> divert = filled<quint8, 8>(32); // 0 to 31 groups 1 to 32, 32 none
    bool operator==(const Group &) const = default;
};

struct AccessCodes
{
    QByteArray level2 = "3312"; // the user's code
    QByteArray level3 = "1231"; // the engineer's code
    bool operator==(const AccessCodes &) const = default;
};

struct DateTime
{
    quint8 year = 0; // counted from 2000
    quint8 month = 0;
    quint8 day = 0;
    quint8 hour = 0;
    quint8 minute = 0;
    quint8 second = 0;
    bool operator==(const DateTime &) const = default;
};

struct TimedMode
{
    quint8 nightHour = 19;
    quint8 nightMinute = 0;
    quint8 dayHour = 7;
    quint8 dayMinute = 30;
    bool nightAutoEnable = false;
    bool htm2015 = false;
    bool callFollow = false; // only firmware from 10A00 on carries it
    bool operator==(const TimedMode &) const = default;
};

struct Timeouts
{
    quint8 accept = 1;
    quint8 divert = 1;
    bool operator==(const Timeouts &) const = default;
};

// The four bytes as the panel holds them; disabled is what the program writes for "Disabled".
struct Logger
{
    bool enabled = false;
    quint8 step = 0xFE; // the event-count step
    quint8 mode = 0;    // 0 off, 1 manual only, 2 by events
    bool surveyor = false;
    bool operator==(const Logger &) const = default;
};

struct EmergencyMode
{
    bool emergencyGlobal = false;
    bool attackGlobal = true;
    bool operator==(const EmergencyMode &) const = default;
};

// The day and night cap codes of one area, seven characters each.
struct PagingArea
{
    std::array<QByteArray, 6> day = filled<QByteArray, 6>("0020000");
    std::array<QByteArray, 6> night = filled<QByteArray, 6>("0020000");
    bool operator==(const PagingArea &) const = default;
};

struct ToneList
{
    quint8 repageTime = 0;
    std::array<quint8, 6> day{'A', 'A', 'A', 'B', 'C', 'D'}; // tone codes as sent: 'A' to 'H'
    std::array<quint8, 6> night{'A', 'A', 'A', 'B', 'C', 'D'};
    bool operator==(const ToneList &) const = default;
};

// Paging off is the flag 0 with the level byte 1, as the program writes "Disabled".
struct PagerSettings
{
    bool enabled = false;
    quint8 level = 1;
    bool operator==(const PagerSettings &) const = default;
};

} // namespace panel_sim
