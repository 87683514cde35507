// The byte layouts of the configuration records, as the panel writes and reads them. Each kind
// turns the store's record into the data of the panel's reply (encode) and files the data of a
// written record (decode). A written record carries its number in its first byte; a reply
// carries it too, except the point data reply, which answers the device last asked for.

#include "panel/panelstore.h"

#include <QString>

namespace panel_sim {

namespace {

using Encode = QByteArray (*)(const PanelStore &store, int n);
// Answers false when the data is too short for the record: the panel then keeps nothing of it.
using Decode = bool (*)(PanelStore &store, int n, const QByteArray &data);

struct Kind
{
    quint8 type; // request type
    const char *name;
    int first; // numbers of a numbered kind; 0 to 0 for a single record
    int last;
    Encode encode;
    Decode decode; // none for a record the panel never takes
};

quint8 at(const QByteArray &data, int i)
{
    return quint8(data.at(i));
}

char flag(bool on)
{
    return on ? 1 : 0;
}

template <std::size_t N>
void append(QByteArray &data, const std::array<quint8, N> &bytes)
{
    for (quint8 byte : bytes)
        data.append(char(byte));
}

template <std::size_t N>
std::array<quint8, N> take(const QByteArray &data, int from)
{
    std::array<quint8, N> bytes{};
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = at(data, from + int(i));
    return bytes;
}

// A code or name the panel keeps at a fixed width, or a single byte: the whole record is the
// value.
template <QByteArray (PanelStore::*get)() const, void (PanelStore::*set)(const QByteArray &), int width>
struct Text
{
    static QByteArray encode(const PanelStore &store, int) { return (store.*get)(); }
    static bool decode(PanelStore &store, int, const QByteArray &data)
    {
        if (data.size() < width)
            return false;
        (store.*set)(data);
        return true;
    }
};

template <quint8 (PanelStore::*get)() const, void (PanelStore::*set)(quint8)>
struct Byte
{
    static QByteArray encode(const PanelStore &store, int) { return QByteArray(1, char((store.*get)())); }
    static bool decode(PanelStore &store, int, const QByteArray &data)
    {
        if (data.isEmpty())
            return false;
        (store.*set)(quint8(data.at(0)));
        return true;
    }
};

using AttackCode = Text<&PanelStore::attackCode, &PanelStore::setAttackCode, PanelStore::kCodeLength>;
using CallCode = Text<&PanelStore::callCode, &PanelStore::setCallCode, PanelStore::kCodeLength>;
using SystemName = Text<&PanelStore::systemName, &PanelStore::setSystemName, PanelStore::kSystemNameLength>;
using PagingMode = Byte<&PanelStore::pagingMode, &PanelStore::setPagingMode>;
using DectProtocol = Byte<&PanelStore::dectProtocol, &PanelStore::setDectProtocol>;

// Written: number, type, zone, 0, enabled, 0, text pointer, the name (four characters or more)
// and a closing 0. Answered without the number, the type less one (255 for "not fitted"), and
// the four characters the panel keeps. The zeros are sent as 0: the panel keeps nothing there.
QByteArray encodeDevice(const PanelStore &store, int n)
{
    const Device &d = store.device(n);
    QByteArray data;
    data.append(char(d.type == 0 ? 0xFF : d.type - 1));
    data.append(char(d.zone)).append('\0').append(flag(d.enabled)).append('\0').append(char(d.textPointer));
    return data + d.name;
}

bool decodeDevice(PanelStore &store, int n, const QByteArray &data)
{
    if (data.size() < 12 || data.back() != '\0')
        return false;
    store.setDevice(n, {at(data, 1), at(data, 2), at(data, 4) != 0, at(data, 6), data.mid(7, 4)});
    return true;
}

// Number, area terms 1 to 8, then device terms 1 to 8 as low byte and high byte.
QByteArray encodeZone(const PanelStore &store, int z)
{
    const Zone &zone = store.zone(z);
    QByteArray data(1, char(z));
    append(data, zone.areas);
    for (quint16 term : zone.devices)
        data.append(char(term & 0xFF)).append(char(term >> 8));
    return data;
}

bool decodeZone(PanelStore &store, int z, const QByteArray &data)
{
    if (data.size() < 25)
        return false;
    Zone zone{take<8>(data, 1), {}};
    for (std::size_t i = 0; i < zone.devices.size(); ++i)
        zone.devices[i] = quint16(at(data, 9 + 2 * int(i)) + 256 * at(data, 10 + 2 * int(i)));
    store.setZone(z, zone);
    return true;
}

// Number, primary area terms, night area terms, divert terms: eight each.
QByteArray encodeGroup(const PanelStore &store, int g)
{
    const Group &group = store.group(g);
    QByteArray data(1, char(g));
    append(data, group.primary);
    append(data, group.night);
    append(data, group.divert);
    return data;
}

bool decodeGroup(PanelStore &store, int g, const QByteArray &data)
{
    if (data.size() < 25)
        return false;
    store.setGroup(g, {take<8>(data, 1), take<8>(data, 9), take<8>(data, 17)});
    return true;
}

// Number, the name (13 characters or more, blank-padded) and a closing 0. The panel keeps 13
// characters, so it answers a longer name cut.
QByteArray encodePlaceName(const PanelStore &store, int n)
{
    return char(n) + store.placeName(n) + '\0';
}

bool decodePlaceName(PanelStore &store, int n, const QByteArray &data)
{
    if (data.size() < 2 + PanelStore::kPlaceNameLength || data.back() != '\0')
        return false;
    store.setPlaceName(n, data.mid(1, PanelStore::kPlaceNameLength));
    return true;
}

// The user's code, then the engineer's.
QByteArray encodeAccessCodes(const PanelStore &store, int)
{
    return store.accessCodes().level2 + store.accessCodes().level3;
}

bool decodeAccessCodes(PanelStore &store, int, const QByteArray &data)
{
    if (data.size() < 2 * PanelStore::kCodeLength)
        return false;
    store.setAccessCodes({data.left(PanelStore::kCodeLength), data.mid(PanelStore::kCodeLength)});
    return true;
}

// Night hour and minute, day hour and minute, night auto-enable, HTM2015, and from 10A00 on
// call follow in day mode. The whole record here; answer() cuts it for older firmware.
QByteArray encodeTimedMode(const PanelStore &store, int)
{
    const TimedMode &m = store.timedMode();
    QByteArray data;
    for (quint8 byte : {m.nightHour, m.nightMinute, m.dayHour, m.dayMinute})
        data.append(char(byte));
    return data.append(flag(m.nightAutoEnable)).append(flag(m.htm2015)).append(flag(m.callFollow));
}

bool decodeTimedMode(PanelStore &store, int, const QByteArray &data)
{
    const bool callFollow = store.generation() >= PanelStore::Generation::From10A00;
    if (data.size() < (callFollow ? 7 : 6))
        return false;
    store.setTimedMode(
        {at(data, 0), at(data, 1), at(data, 2), at(data, 3), at(data, 4) != 0, at(data, 5) != 0,
         callFollow && at(data, 6) != 0});
    return true;
}

QByteArray encodeTimeouts(const PanelStore &store, int)
{
    return QByteArray().append(char(store.timeouts().accept)).append(char(store.timeouts().divert));
}

bool decodeTimeouts(PanelStore &store, int, const QByteArray &data)
{
    if (data.size() < 2)
        return false;
    store.setTimeouts({at(data, 0), at(data, 1)});
    return true;
}

// Enabled, event-count step, mode, surveyor.
QByteArray encodeLogger(const PanelStore &store, int)
{
    const Logger &l = store.logger();
    return QByteArray().append(flag(l.enabled)).append(char(l.step)).append(char(l.mode)).append(flag(l.surveyor));
}

bool decodeLogger(PanelStore &store, int, const QByteArray &data)
{
    if (data.size() < 4)
        return false;
    store.setLogger({at(data, 0) != 0, at(data, 1), at(data, 2), at(data, 3) != 0});
    return true;
}

QByteArray encodeEmergencyMode(const PanelStore &store, int)
{
    const EmergencyMode &m = store.emergencyMode();
    return QByteArray().append(flag(m.emergencyGlobal)).append(flag(m.attackGlobal));
}

bool decodeEmergencyMode(PanelStore &store, int, const QByteArray &data)
{
    if (data.size() < 2)
        return false;
    store.setEmergencyMode({at(data, 0) != 0, at(data, 1) != 0});
    return true;
}

// Areas 0 to 25: the number, the day cap codes of tone types 1 to 6, then the night ones.
// Number 26: the tone list, with the re-page time and the day and night tone codes.
QByteArray encodePaging(const PanelStore &store, int a)
{
    QByteArray data(1, char(a));
    if (a == PanelStore::kToneList) {
        data.append(char(store.toneList().repageTime));
        append(data, store.toneList().day);
        append(data, store.toneList().night);
        return data;
    }
    for (const QByteArray &code : store.pagingArea(a).day)
        data.append(code);
    for (const QByteArray &code : store.pagingArea(a).night)
        data.append(code);
    return data;
}

bool decodePaging(PanelStore &store, int a, const QByteArray &data)
{
    if (a == PanelStore::kToneList) {
        if (data.size() < 14)
            return false;
        store.setToneList({at(data, 1), take<6>(data, 2), take<6>(data, 8)});
        return true;
    }
    constexpr int length = PanelStore::kCapCodeLength;
    if (data.size() < 1 + 12 * length)
        return false;
    PagingArea area;
    for (std::size_t tone = 0; tone < area.day.size(); ++tone) {
        area.day[tone] = data.mid(1 + int(tone) * length, length);
        area.night[tone] = data.mid(1 + (6 + int(tone)) * length, length);
    }
    store.setPagingArea(a, area);
    return true;
}

// The paging flag, then the level (1 while paging is off).
QByteArray encodePagerSettings(const PanelStore &store, int)
{
    return QByteArray().append(flag(store.pagerSettings().enabled)).append(char(store.pagerSettings().level));
}

bool decodePagerSettings(PanelStore &store, int, const QByteArray &data)
{
    if (data.size() < 2)
        return false;
    store.setPagerSettings({at(data, 0) != 0, at(data, 1)});
    return true;
}

// IDs 1 to 255: the number and the 16-character name. Number 0: whether the IDs are sent to
// the displays.
QByteArray encodeCallerId(const PanelStore &store, int n)
{
    if (n == PanelStore::kDisplaysFlag)
        return QByteArray(1, '\0').append(flag(store.idsSentToDisplays()));
    return char(n) + store.callerId(n);
}

bool decodeCallerId(PanelStore &store, int n, const QByteArray &data)
{
    if (n == PanelStore::kDisplaysFlag) {
        if (data.size() < 2)
            return false;
        store.setIdsSentToDisplays(at(data, 1) != 0);
        return true;
    }
    if (data.size() < 1 + PanelStore::kCallerIdLength)
        return false;
    store.setCallerId(n, data.mid(1, PanelStore::kCallerIdLength));
    return true;
}

QByteArray encodeFirmwareVersion(const PanelStore &store, int)
{
    return store.firmwareVersion();
}

// Year from 2000, month, day, hour, minute, second.
bool decodeDateTime(PanelStore &store, const QByteArray &data)
{
    if (data.size() < 6)
        return false;
    store.setDateTime(DateTime{at(data, 0), at(data, 1), at(data, 2), at(data, 3), at(data, 4), at(data, 5)});
    return true;
}

const Kind kKinds[] = {
    {RecordType::PointData, "device", 1, PanelStore::kDevices, encodeDevice, decodeDevice},
    {RecordType::ZoneData, "zone", 1, PanelStore::kZones, encodeZone, decodeZone},
    {RecordType::GroupData, "group", 1, PanelStore::kGroups, encodeGroup, decodeGroup},
    {RecordType::CustomNames, "custom place name", 1, PanelStore::kPlaceNames, encodePlaceName, decodePlaceName},
    {RecordType::AttackCode, "attack code", 0, 0, AttackCode::encode, AttackCode::decode},
    {RecordType::AccessCodes, "access codes", 0, 0, encodeAccessCodes, decodeAccessCodes},
    {RecordType::CallCode, "call code", 0, 0, CallCode::encode, CallCode::decode},
    {RecordType::TimedMode, "timed mode", 0, 0, encodeTimedMode, decodeTimedMode},
    {RecordType::Timeouts, "timeouts", 0, 0, encodeTimeouts, decodeTimeouts},
    {RecordType::Logger, "logger", 0, 0, encodeLogger, decodeLogger},
    {RecordType::EmergencyMode, "emergency mode", 0, 0, encodeEmergencyMode, decodeEmergencyMode},
    {RecordType::SystemName, "system name", 0, 0, SystemName::encode, SystemName::decode},
    {RecordType::PagingAreas, "paging area", 0, PanelStore::kToneList, encodePaging, decodePaging},
    {RecordType::PagingMode, "paging mode", 0, 0, PagingMode::encode, PagingMode::decode},
    {RecordType::PagerSettings, "pager settings", 0, 0, encodePagerSettings, decodePagerSettings},
    {RecordType::DectProtocol, "DECT protocol", 0, 0, DectProtocol::encode, DectProtocol::decode},
    {RecordType::CallerIds, "caller ID", 0, PanelStore::kCallerIds, encodeCallerId, decodeCallerId},
    {RecordType::FirmwareVersion, "firmware version", 0, 0, encodeFirmwareVersion, nullptr},
};

const Kind *kindOf(quint8 requestType)
{
    for (const Kind &kind : kKinds) {
        if (kind.type == requestType)
            return &kind;
    }
    return nullptr;
}

bool numbered(const Kind &kind)
{
    return kind.last > 0;
}

int lastNumber(const Kind &kind, const PanelStore &store)
{
    return kind.type == RecordType::ZoneData ? store.zoneCount() : kind.last;
}

// A number byte 0 names device 256.
int numberFrom(const Kind &kind, quint8 byte)
{
    return kind.type == RecordType::PointData && byte == 0 ? PanelStore::kDevices : byte;
}

QString nameOf(const Kind &kind, int n)
{
    if (!numbered(kind))
        return QString::fromLatin1(kind.name);
    if (kind.type == RecordType::PagingAreas && n == PanelStore::kToneList)
        return QStringLiteral("tone list");
    if (kind.type == RecordType::CallerIds && n == PanelStore::kDisplaysFlag)
        return QStringLiteral("displays flag");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(kind.name)).arg(n);
}

} // namespace

bool PanelStore::isRequest(quint8 type)
{
    return kindOf(type) != nullptr;
}

bool PanelStore::isWrite(quint8 type)
{
    const Kind *kind = kindOf(quint8(type - 1));
    return type == RecordType::DateTimeWrite || (kind && kind->decode);
}

QByteArray PanelStore::record(quint8 requestType, int number) const
{
    const Kind *kind = kindOf(requestType);
    return kind ? kind->encode(*this, number) : QByteArray();
}

// A request the panel cannot answer (a kind its firmware lacks, a number it has not got, a
// number byte missing) gets no record; the simulator refuses it.
std::optional<QByteArray> PanelStore::answer(quint8 type, const QByteArray &request) const
{
    const Kind *kind = kindOf(type);
    if (!kind || !knows(type))
        return std::nullopt;
    int n = 0;
    if (numbered(*kind)) {
        // Device requests name the loop before the device; the panel drives loop 1 only.
        const int at = kind->type == RecordType::PointData ? 1 : 0;
        if (request.size() <= at || (at == 1 && request.at(0) != 1))
            return std::nullopt;
        n = numberFrom(*kind, quint8(request.at(at)));
        if (n < kind->first || n > lastNumber(*kind, *this))
            return std::nullopt;
    }
    QByteArray data = record(type, n);
    if (type == RecordType::TimedMode && generation() < Generation::From10A00)
        data.chop(1); // no call-follow byte
    return data;
}

bool PanelStore::write(quint8 type, const QByteArray &data)
{
    if (type == RecordType::DateTimeWrite)
        return decodeDateTime(*this, data);
    const Kind *kind = kindOf(quint8(type - 1));
    if (!kind || !kind->decode || !knows(kind->type))
        return false;
    int n = 0;
    if (numbered(*kind)) {
        if (data.isEmpty())
            return false;
        n = numberFrom(*kind, quint8(data.at(0)));
        if (n < kind->first || n > lastNumber(*kind, *this))
            return false;
    }
    return kind->decode(*this, n, data);
}

QStringList PanelStore::differences(const PanelStore &other) const
{
    QStringList names;
    for (const Kind &kind : kKinds) {
        for (int n = kind.first; n <= kind.last; ++n) {
            if (record(kind.type, n) != other.record(kind.type, n))
                names << nameOf(kind, n);
        }
    }
    if (m_dateTime != other.m_dateTime)
        names << QStringLiteral("date and time");
    return names;
}

} // namespace panel_sim
