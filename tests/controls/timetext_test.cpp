/*
 * Table tests for EncodeTimeText and DecodeTimeText, which convert between a count of seconds and
 * its text in each tsb format. Each value is encoded in all six formats. Decoding is checked for
 * field order, whitespace, empty fields and clamping at the int maximum. Texts that must raise
 * "Illegal Value" are checked too.
 */
#include "controls/timetext.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

TEST(TimeText, EncodeInEveryFormat)
{
    struct Case { int seconds; const char *s, *ss, *m_ss, *mm_ss, *h_mm_ss, *hh_mm_ss; };
    const Case cases[] = {
        {0, "0", "00", "0:00", "00:00", "0:00:00", "00:00:00"},
        {5, "5", "05", "0:05", "00:05", "0:00:05", "00:00:05"},
        {45, "45", "45", "0:45", "00:45", "0:00:45", "00:00:45"},
        {59, "59", "59", "0:59", "00:59", "0:00:59", "00:00:59"},
        {60, "1:00", "1:00", "1:00", "01:00", "0:01:00", "00:01:00"},
        {75, "1:15", "1:15", "1:15", "01:15", "0:01:15", "00:01:15"},
        {3599, "59:59", "59:59", "59:59", "59:59", "0:59:59", "00:59:59"},
        {3600, "1:00:00", "1:00:00", "1:00:00", "1:00:00", "1:00:00", "01:00:00"},
        {3725, "1:02:05", "1:02:05", "1:02:05", "1:02:05", "1:02:05", "01:02:05"},
        {359999, "99:59:59", "99:59:59", "99:59:59", "99:59:59", "99:59:59", "99:59:59"},
        {360000, "100:00:00", "100:00:00", "100:00:00", "100:00:00", "100:00:00", "100:00:00"},
        {363661, "101:01:01", "101:01:01", "101:01:01", "101:01:01", "101:01:01", "101:01:01"},
    };
    for (const Case &c : cases) {
        // The order must follow the format enum from tsbS to tsbHH_MM_SS, because the array is
        // indexed by f.
        const char *expected[] = {c.s, c.ss, c.m_ss, c.mm_ss, c.h_mm_ss, c.hh_mm_ss};
        // Because expected[f] is indexed by the enum value, tsbS must be 0 and the six formats
        // must be consecutive.
        for (int f = tsbS; f <= tsbHH_MM_SS; ++f)
            EXPECT_EQ(EncodeTimeText(tTimeSpinButtonFormat(f), c.seconds), QString::fromLatin1(expected[f]))
                << c.seconds << " in format " << f;
    }
}

TEST(TimeText, DecodeFieldsFromTheRight)
{
    struct Case { const char *text; int seconds; };
    // Fields are read from the right as seconds, minutes and hours, and a fourth field is ignored
    // ("9:1:02:03" is 3723). Empty fields count as zero ("::5" is 5, "1::" is 3600). Whitespace is
    // skipped, and numbers too large clamp to 2147483647.
    const Case cases[] = {
        {"", 0},          {"90", 90},         {"1:30", 90},      {"0:45", 45},   {"00:45", 45},
        {"1:02:03", 3723}, {"9:1:02:03", 3723}, {" 1 : 3\t0", 90}, {":", 0},      {"::5", 5},
        {"1:", 60},       {"1::", 3600},      {"100:00:00", 360000},
        {"99999999999", 2147483647},         {"4294967341", 2147483647},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecodeTimeText(QString::fromLatin1(c.text)), c.seconds) << c.text;

    // Signs, dots and letters throw instead of being clamped or skipped.
    for (const char *bad : {"1.5", "-1", "--", "1:x", "Disabled"}) {
        try {
            DecodeTimeText(QString::fromLatin1(bad));
            ADD_FAILURE() << bad;
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Illegal Value")) << bad;
        }
    }
}
