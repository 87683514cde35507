/*
 * Checks PanelStore byte for byte against fixed records. A table of golden records drives one
 * parameterised test: it sets each typed record, compares the store's answer with the expected
 * reply, then writes the expected bytes into a fresh store and requires both stores to match.
 * Separate tests cover the factory answers, what each firmware version has, requests and writes
 * that are refused, preloading, text widths and range checks. Bytes are compared through hexOf, so
 * a failure prints both sides as spaced hex.
 */
#include "panel/panelstore.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using panel_sim::PanelStore;
namespace RecordType = panel_sim::RecordType;

namespace {

QByteArray h(const char *hex)
{
    // QByteArray::fromHex skips characters that are not hex digits, so records can be written in
    // spaced groups.
    return QByteArray::fromHex(hex);
}

QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

std::string hexOf(const QByteArray &bytes)
{
    // Gives upper-case spaced hex, the form in which the expected strings are written.
    return bytes.toHex(' ').toUpper().toStdString();
}

std::string hexOf(const std::optional<QByteArray> &bytes)
{
    // A missing answer prints as "no record", so a refused request still compares as text instead
    // of failing on an empty optional.
    return bytes ? hexOf(*bytes) : "no record";
}

// One record kind: the typed record, the bytes the program writes for it, the request for it and
// the panel's answer.
struct Golden
{
    const char *name;
    std::function<void(PanelStore &)> set;
    // Write and request use different type bytes. write is the data the program sends and reply
    // the data the panel returns, both without SOH, length or checksum.
    quint8 writeType;
    QByteArray write;
    quint8 requestType;
    QByteArray request;
    QByteArray reply;
};

// gtest prints a parameter through PrintTo, so a failing case is named by its record instead of by
// a dump of its fields.
void PrintTo(const Golden &golden, std::ostream *os)
{
    *os << golden.name;
}

panel_sim::Zone zoneFive()
{
    // Fills the slots with extremes. 26 and 256 are what every slot of a factory zone holds (see
    // the 't' row of FactoryDefaults). Devices travel as two bytes, low byte first, so 255 is FF
    // 00 and 256 is 00 01.
    panel_sim::Zone zone;
    zone.areas = {0, 25, 26, 26, 26, 26, 26, 3};
    zone.devices = {0, 255, 256, 256, 256, 256, 256, 17};
    return zone;
}

panel_sim::PagingArea areaZ()
{
    panel_sim::PagingArea area;
    area.day = {"1000001", "1000002", "1000003", "1000004", "1000005", "1000006"};
    area.night = {"2000001", "2000002", "2000003", "2000004", "2000005", "2000006"};
    return area;
}

// In the device rows, the first field travels as set in 'J' but one less in the reply: 1 gives 00,
// 0 gives FF and 9 gives 08. Device 256 travels under number byte 00. Texts longer than their
// field are cut before the reply, as LONGNAME is to LONG and the 16-byte place name to 13.
const Golden kGolden[] = {
    {"device 1", [](PanelStore &s) { s.setDevice(1, {1, 3, true, 12, "AB"}); }, 'J',
     h("01 01 03 00 01 00 0C 41 42 20 20 00"), 'I', h("01 01"), h("00 03 00 01 00 0C 41 42 20 20")},
    {"device 2, not fitted", [](PanelStore &s) { s.setDevice(2, {0, 5, false, 1, "x"}); }, 'J',
     h("02 00 05 00 00 00 01") + "x   " + h("00"), 'I', h("01 02"), h("FF 05 00 00 00 01") + "x   "},
    {"device 256, a long name", [](PanelStore &s) { s.setDevice(256, {9, 7, true, 200, "LONG"}); }, 'J',
     h("00 09 07 00 01 00 C8") + "LONGNAME" + h("00"), 'I', h("01 00"), h("08 07 00 01 00 C8") + "LONG"},
    {"zone 5", [](PanelStore &s) { s.setZone(5, zoneFive()); }, 'u',
     h("05 00 19 1A 1A 1A 1A 1A 03 00 00 FF 00 00 01 00 01 00 01 00 01 00 01 11 00"), 't', h("05"),
     h("05 00 19 1A 1A 1A 1A 1A 03 00 00 FF 00 00 01 00 01 00 01 00 01 00 01 11 00")},
    {"group 32",
     [](PanelStore &s) {
         // Group 32 travels as number byte 20, and its three rows of eight follow in order: 25 and
         // 26 as 19 and 1A, 31 and 32 as 1F and 20.
         s.setGroup(32, {{0, 1, 2, 3, 4, 5, 6, 7}, {25, 26, 26, 26, 26, 26, 26, 8}, {31, 0, 32, 32, 32, 32, 32, 32}});
     },
     's', h("20 00 01 02 03 04 05 06 07 19 1A 1A 1A 1A 1A 1A 08 1F 00 20 20 20 20 20 20"), 'r', h("20"),
     h("20 00 01 02 03 04 05 06 07 19 1A 1A 1A 1A 1A 1A 08 1F 00 20 20 20 20 20 20")},
    {"custom place name 3", [](PanelStore &s) { s.setPlaceName(3, "Ward 7"); }, 'q',
     h("03") + "Ward 7" + blanks(7) + h("00"), 'p', h("03"), h("03") + "Ward 7" + blanks(7) + h("00")},
    {"custom place name 45, longer than the panel keeps",
     [](PanelStore &s) { s.setPlaceName(45, "Physiotherapy"); }, 'q', h("2D") + "Physiotherapy Rm" + h("00"), 'p',
     h("2D"), h("2D") + "Physiotherapy" + h("00")},
    {"attack code", [](PanelStore &s) { s.setAttackCode("UDAU"); }, 0x52, "UDAU", 0x51, {}, "UDAU"},
    {"access codes", [](PanelStore &s) { s.setAccessCodes({"2133", "1123"}); }, 'T', "21331123", 'S', {},
     "21331123"},
    {"call code", [](PanelStore &s) { s.setCallCode("AUDD"); }, 'P', "AUDD", 'O', {}, "AUDD"},
    {"timed mode", [](PanelStore &s) { s.setTimedMode({19, 0, 7, 30, true, false, true}); }, 'y',
     h("13 00 07 1E 01 00 01"), 'x', {}, h("13 00 07 1E 01 00 01")},
    {"timeouts", [](PanelStore &s) { s.setTimeouts({5, 10}); }, 0x81, h("05 0A"), 0x80, {}, h("05 0A")},
    {"logger", [](PanelStore &s) { s.setLogger({true, 2, 2, true}); }, '{', h("01 02 02 01"), 'z', {},
     h("01 02 02 01")},
    {"emergency mode", [](PanelStore &s) { s.setEmergencyMode({true, false}); }, 0x7F, h("01 00"), '~', {},
     h("01 00")},
    {"system name", [](PanelStore &s) { s.setSystemName("  ABC"); }, 0x8B, "  ABC" + blanks(11), 0x8A, {},
     "  ABC" + blanks(11)},
    {"paging area Z", [](PanelStore &s) { s.setPagingArea(25, areaZ()); }, 0x83,
     h("19") + "100000110000021000003100000410000051000006200000120000022000003200000420000052000006", 0x82, h("19"),
     h("19") + "100000110000021000003100000410000051000006200000120000022000003200000420000052000006"},
    {"tone list", [](PanelStore &s) { s.setToneList({5, {'A', 'B', 'C', 'D', 'A', 'B'}, {'E', 'F', 'G', 'H', 'E', 'F'}}); },
     0x83, h("1A 05 41 42 43 44 41 42 45 46 47 48 45 46"), 0x82, h("1A"),
     h("1A 05 41 42 43 44 41 42 45 46 47 48 45 46")},
    {"paging mode", [](PanelStore &s) { s.setPagingMode(1); }, 0x87, h("01"), 0x86, {}, h("01")},
    {"pager settings", [](PanelStore &s) { s.setPagerSettings({true, 3}); }, '}', h("01 03"), '|', {}, h("01 03")},
    {"DECT protocol", [](PanelStore &s) { s.setDectProtocol(1); }, 0x89, h("01"), 0x88, {}, h("01")},
    {"caller ID 5", [](PanelStore &s) { s.setCallerId(5, "Sister"); }, 0x85, h("05") + "Sister" + blanks(10), 0x84,
     h("05"), h("05") + "Sister" + blanks(10)},
    {"displays flag", [](PanelStore &s) { s.setIdsSentToDisplays(false); }, 0x85, h("00 00"), 0x84, h("00"),
     h("00 00")},
};

} // namespace

// Runs once for each kGolden row, through INSTANTIATE_TEST_SUITE_P below.
class GoldenRecord : public ::testing::TestWithParam<Golden>
{
};

// The typed record answers the golden reply, and the golden write leaves the store holding that
// record and nothing else.
TEST_P(GoldenRecord, WriteIsStoredAndRequestAnswered)
{
    const Golden &golden = GetParam();
    PanelStore expected;
    golden.set(expected);
    // The reply is checked from the typed setter alone, so the encoding is tested apart from
    // write()'s parsing.
    EXPECT_EQ(hexOf(expected.answer(golden.requestType, golden.request)), hexOf(golden.reply));

    PanelStore written;
    EXPECT_TRUE(PanelStore::isWrite(golden.writeType));
    // A fresh store takes the program's bytes. differences() must come out empty and == must agree
    // with it, which checks differences() as well.
    EXPECT_TRUE(written.write(golden.writeType, golden.write));
    EXPECT_EQ(written.differences(expected), QStringList());
    EXPECT_TRUE(written == expected);
    // Without this check, a setter that left the factory value in place would pass every check
    // above.
    EXPECT_FALSE(written == PanelStore()) << "the golden record must differ from the factory's";
}

INSTANTIATE_TEST_SUITE_P(PanelStore, GoldenRecord, ::testing::ValuesIn(kGolden));

TEST(PanelStore, DateAndTimeAreWrittenOnlyAndKept)
{
    PanelStore store;
    // A new store holds no date and time; only the written record sets it.
    EXPECT_FALSE(store.dateTime().has_value());
    EXPECT_TRUE(PanelStore::isWrite('U'));
    EXPECT_FALSE(PanelStore::isRequest('U'));
    // Six bytes fill the date and time. differences() then names only that record, so no other
    // field was touched.
    EXPECT_TRUE(store.write('U', h("0D 05 04 07 08 09")));
    ASSERT_TRUE(store.dateTime().has_value());
    EXPECT_EQ(*store.dateTime(), (panel_sim::DateTime{13, 5, 4, 7, 8, 9}));
    EXPECT_EQ(store.differences(PanelStore()), QStringList{"date and time"});
}

TEST(PanelStore, FactoryDefaults)
{
    // Each row is a request and the reply a factory panel gives. In the 'I' row, FF is the first
    // device field 0 sent one less. Caller ID 0 answers the displays flag, which is on by default.
    const struct
    {
        quint8 type;
        QByteArray request;
        QByteArray reply;
    } rows[] = {
        {'I', h("01 01"), h("FF 00 00 00 00 00 20 20 20 20")},
        {'t', h("40"), h("40 1A 1A 1A 1A 1A 1A 1A 1A 00 01 00 01 00 01 00 01 00 01 00 01 00 01 00 01")},
        {'r', h("01"), h("01 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A 1A 20 20 20 20 20 20 20 20")},
        {'p', h("2D"), h("2D") + blanks(13) + h("00")},
        {0x51, {}, "DADU"},
        {'S', {}, "33121231"},
        {'O', {}, "DADU"},
        {'x', {}, h("13 00 07 1E 00 00 00")},
        {0x80, {}, h("01 01")},
        {'z', {}, h("00 FE 00 00")},
        {'~', {}, h("00 01")},
        {0x8A, {}, "    Lumetra     "},
        {0x82, h("00"), h("00") + QByteArray("0020000").repeated(12)},
        {0x82, h("1A"), h("1A 00 41 41 41 42 43 44 41 41 41 42 43 44")},
        {0x86, {}, h("00")},
        {'|', {}, h("00 01")},
        {0x88, {}, h("00")},
        {0x84, h("FF"), h("FF") + blanks(16)},
        {0x84, h("00"), h("00 01")},
        {'\\', {}, "10A00"},
    };
    const PanelStore store;
    for (const auto &row : rows) {
        // Several rows share a type, so each failure is tagged with the request's hex.
        SCOPED_TRACE(hexOf(QByteArray(1, char(row.type)) + row.request));
        EXPECT_EQ(hexOf(store.answer(row.type, row.request)), hexOf(row.reply));
    }
    EXPECT_TRUE(store == PanelStore());
}

// A panel with older firmware has fewer zones and lacks the later record kinds: it answers no
// request for them and keeps no write of them.
TEST(PanelStore, TheFirmwareVersionDecidesWhatThePanelHas)
{
    // Versions compare bytewise, so "08A" counts as below 08A00 and "09A" as below 09A00, while an
    // empty version is taken as current firmware.
    const struct
    {
        QByteArray version;
        int zones;
        bool paging; // paging mode, areas and tone list
        bool full;   // DECT protocol, caller IDs, system name, call follow
    } rows[] = {
        {"07A99", 32, false, false}, {"08A", 32, false, false},  {"08A00", 64, false, false},
        {"08B12", 64, false, false}, {"09A", 64, false, false},  {"09A00", 64, true, false},
        {"10A00", 64, true, true},   {"", 64, true, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.version.toStdString());
        PanelStore store;
        store.setFirmwareVersion(row.version);
        EXPECT_EQ(store.zoneCount(), row.zones);
        // Zone 32 (20) exists on every panel; zone 33 (21), and a write to it, only where
        // zoneCount() is 64.
        EXPECT_TRUE(store.answer('t', h("20")).has_value());
        EXPECT_EQ(store.answer('t', h("21")).has_value(), row.zones == 64);
        EXPECT_EQ(store.write('u', h("21") + QByteArray(24, 1)), row.zones == 64);
        for (quint8 type : {0x82, 0x86})
            EXPECT_EQ(store.answer(type, h("00")).has_value(), row.paging) << int(type);
        EXPECT_EQ(store.write(0x87, h("01")), row.paging);
        for (quint8 type : {0x84, 0x88, 0x8A})
            EXPECT_EQ(store.answer(type, h("01")).has_value(), row.full) << int(type);
        EXPECT_EQ(store.write(0x89, h("01")), row.full);
        // The timed-mode reply carries the call-follow byte only on full firmware, 7 bytes instead
        // of 6, and a 6-byte write is kept only without that byte.
        EXPECT_EQ(store.answer('x', {})->size(), row.full ? 7 : 6);
        EXPECT_EQ(store.write('y', h("01 02 03 04 01 01")), !row.full);
        // Pager settings are answered whatever the version.
        EXPECT_TRUE(store.answer('|', {}).has_value());
        // The version answer echoes the text as set, even an empty one.
        EXPECT_EQ(hexOf(store.answer('\\', {})), hexOf(row.version));
    }
}

TEST(PanelStore, OldFirmwareHasNoCallFollowInTheTimedMode)
{
    PanelStore store;
    store.setFirmwareVersion("09A00");
    // Older firmware accepts the seven-byte form but ignores its last byte: call follow stays
    // false and the reply has six bytes.
    ASSERT_TRUE(store.write('y', h("14 05 06 07 01 01 01")));
    EXPECT_EQ(store.timedMode(), (panel_sim::TimedMode{20, 5, 6, 7, true, true, false}));
    EXPECT_EQ(hexOf(store.answer('x', {})), "14 05 06 07 01 01");
}

// Requests for a number the panel has not got, or without the number, get no record; writes the
// layout cannot hold are not kept, and change nothing.
TEST(PanelStore, WhatThePanelHasNotGotIsNeitherAnsweredNorKept)
{
    // Refused requests: those without their number, numbered 0 or past the last (zone 65, group
    // 33, place name 46, paging number 27), caller IDs with no number, and types that are not
    // requests ('C', and 'U', which is write-only).
    const struct
    {
        quint8 type;
        QByteArray request;
    } requests[] = {
        {'I', {}}, {'I', h("01")}, {'I', h("02 05")}, {'t', {}},   {'t', h("00")},   {'t', h("41")},
        {'r', h("00")}, {'r', h("21")}, {'p', h("00")}, {'p', h("2E")}, {0x82, h("1B")}, {0x84, {}},
        {'C', {}},  {'U', {}},
    };
    const PanelStore store;
    for (const auto &row : requests)
        EXPECT_FALSE(store.answer(row.type, row.request).has_value()) << hexOf(char(row.type) + row.request);

    // Each row breaks its layout in one way. Some are a byte short: 23 bytes after the zone number
    // instead of 24, 12 blanks for 13, 83 cap-code bytes for 84, 15 blanks for 16, five date bytes
    // for six. Others lack the closing 0, are numbered outside the panel, or use a type the store
    // does not write.
    const struct
    {
        quint8 type;
        QByteArray data;
    } writes[] = {
        {'J', h("01 41")},                              // too short
        {'J', h("01 01 03 00 01 00 0C 41 42 20 20 20")}, // no closing 0
        {'J', h("01 01 03 00 01 00 0C 41 42 00")},       // a name shorter than four
        {'u', h("05") + QByteArray(23, 0)},
        {'u', h("41") + QByteArray(24, 0)},
        {'s', h("21") + QByteArray(24, 0)},
        {'s', h("00") + QByteArray(24, 0)},
        {'q', h("00") + blanks(13) + h("00")},
        {'q', h("2E") + blanks(13) + h("00")},
        {'q', h("01") + blanks(12) + h("00")},
        {0x52, "DAD"},
        {'T', "3312123"},
        {'y', h("13 00 07 1E 01 00")}, // a 10A00 panel expects the call-follow byte
        {0x83, h("1B") + QByteArray(84, '0')},
        {0x83, h("1A") + QByteArray(12, 'A')},
        {0x83, h("00") + QByteArray(83, '0')},
        {0x83, {}},
        {0x85, h("00")},
        {0x85, h("05") + blanks(15)},
        {']', "11A00"}, // the version is not written
        {'U', h("0D 05 04 07 08")},
    };
    // Each write goes to a fresh store, which must still match the factory one, so a refused write
    // leaves no partial change.
    for (const auto &row : writes) {
        PanelStore written;
        EXPECT_FALSE(written.write(row.type, row.data)) << hexOf(char(row.type) + row.data);
        EXPECT_EQ(written.differences(store), QStringList());
    }
}

TEST(PanelStore, PreloadedRecordsReadBackAndShowAsDifferences)
{
    PanelStore store;
    store.setDevice(7, {4, 31, true, 60, "Bay"});
    panel_sim::Zone zone;
    // Index 7 is the eighth device slot of zone 64.
    zone.devices[7] = 6;
    store.setZone(64, zone);
    store.setToneList({2, {'H', 'A', 'A', 'B', 'C', 'D'}, {'A', 'A', 'A', 'B', 'C', 'D'}});
    store.setIdsSentToDisplays(false);
    store.setFirmwareVersion("09A12");
    store.setDateTime(panel_sim::DateTime{24, 2, 29, 23, 59, 58});

    EXPECT_EQ(store.device(7), (panel_sim::Device{4, 31, true, 60, "Bay "}));
    EXPECT_EQ(store.zone(64).devices[7], 6);
    EXPECT_EQ(store.toneList().day[0], 'H');
    // differences() names each changed record once, the firmware version and the date included.
    EXPECT_EQ(store.differences(PanelStore()),
              (QStringList{"device 7", "zone 64", "tone list", "displays flag", "firmware version", "date and time"}));
    // A copy differs in nothing, checked both by differences() and by ==.
    EXPECT_EQ(PanelStore(store).differences(store), QStringList());
    EXPECT_TRUE(PanelStore(store) == store);
    // record() gives the reply form: the first field 4 goes out as 03, 31 as 1F and 60 as 3C, and
    // the name padded to "Bay ".
    EXPECT_EQ(hexOf(store.record(RecordType::PointData, 7)), "03 1F 00 01 00 3C 42 61 79 20");
}

TEST(PanelStore, TextsTakeThePanelsFieldWidths)
{
    PanelStore store;
    store.setPlaceName(1, "Ward");
    store.setCallerId(255, "Nurse station twelve");
    store.setSystemName("North Wing Hospital");
    store.setAttackCode("UD");
    store.setAccessCodes({"123", "1231233"});
    panel_sim::PagingArea area;
    area.day[5] = "12";
    area.night[0] = "123456789";
    store.setPagingArea(0, area);
    store.setDevice(1, {8, 0, true, 9, "Controller"});

    // Each field pads short texts with blanks and cuts long ones: 13 for place names, 16 for
    // caller IDs and the system name, 4 for codes and device names, 7 for cap codes.
    EXPECT_EQ(store.placeName(1), "Ward" + blanks(9));
    EXPECT_EQ(store.callerId(255), "Nurse station tw");
    EXPECT_EQ(store.systemName(), "North Wing Hospi");
    EXPECT_EQ(store.attackCode(), "UD  ");
    EXPECT_EQ(store.accessCodes(), (panel_sim::AccessCodes{"123 ", "1231"}));
    EXPECT_EQ(store.pagingArea(0).day[5], "12     ");
    EXPECT_EQ(store.pagingArea(0).night[0], "1234567");
    EXPECT_EQ(store.device(1).name, "Cont");
}

TEST(PanelStore, NumbersOutsideThePanelThrow)
{
    PanelStore store;
    // Limits include both ends. Paging area 26 throws because areas run from 0 to 25.
    EXPECT_THROW(store.device(0), std::out_of_range);
    EXPECT_THROW(store.device(257), std::out_of_range);
    EXPECT_THROW(store.zone(65), std::out_of_range);
    EXPECT_THROW(store.setGroup(33, {}), std::out_of_range);
    EXPECT_THROW(store.placeName(46), std::out_of_range);
    EXPECT_THROW(store.pagingArea(26), std::out_of_range);
    EXPECT_THROW(store.callerId(0), std::out_of_range);
    // The last zone number in the table is accepted.
    EXPECT_NO_THROW(store.zone(64));
}
