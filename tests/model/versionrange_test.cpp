/*
 * Checks how a panel's version text maps to a version range, and which feature switches each range
 * turns on. The parameterized test reads each text with a German text passed as the "not
 * available" text. The other two tests check the untranslated text and the switch table.
 */
#include "model/versionrange.h"

#include <gtest/gtest.h>

namespace {

struct tRangeCase
{
    const char *Version;
    tVersionRange Range;
};

class VersionRangeOfText : public testing::TestWithParam<tRangeCase>
{
};

TEST_P(VersionRangeOfText, ComparesOrdinallyWithTheFirstVersionOfEachRange)
{
    // "Nicht verfugbar" stands for a CFG file that translates "Not Available".
    EXPECT_EQ(VersionRangeOf(QString::fromUtf8(GetParam().Version), QStringLiteral("Nicht verfugbar")),
              GetParam().Range);
}

// Texts are compared character by character, not as numbers. "08A" sorts below "08A00", so it
// gives 07A99. "10" sorts between "09A00" and "10A00", so it gives 09A00. "9" and "A" sort above
// "10A00", so they give v10A00. A leading blank sorts below everything, so it gives 07A99.
INSTANTIATE_TEST_SUITE_P(
    Texts, VersionRangeOfText,
    testing::Values(tRangeCase{"", vUnknown}, tRangeCase{"Nicht verfugbar", vUnknown},
                    tRangeCase{"07A99", v07A99}, tRangeCase{"00000", v07A99}, tRangeCase{"08A", v07A99},
                    tRangeCase{"08", v07A99}, tRangeCase{"08A00", v08A00}, tRangeCase{"08B12", v08A00},
                    tRangeCase{"09A", v08A00}, tRangeCase{"09A00", v09A00}, tRangeCase{"09A0", v09A00},
                    tRangeCase{"10A0", v10A00}, tRangeCase{"10A00", v10A00}, tRangeCase{"10", v09A00},
                    tRangeCase{"9", v10A00}, tRangeCase{"9A00", v10A00}, tRangeCase{"A", v10A00},
                    tRangeCase{"Not Available", v10A00}, tRangeCase{"nicht verfugbar", v10A00},
                    tRangeCase{" 10A00", v07A99}));

// When the English text is itself the "not available" text, only an exact match gives vUnknown;
// other casings are compared as versions.
TEST(VersionRange, UntranslatedNotAvailableIsUnknownOnlyInItsOwnCase)
{
    EXPECT_EQ(VersionRangeOf(QStringLiteral("Not Available"), QStringLiteral("Not Available")), vUnknown);
    EXPECT_EQ(VersionRangeOf(QStringLiteral("NOT AVAILABLE"), QStringLiteral("Not Available")), v10A00);
    EXPECT_EQ(VersionRangeOf(QStringLiteral("not available"), QStringLiteral("Not Available")), v10A00);
}

TEST(VersionRange, SwitchesOfEachRange)
{
    struct tRow
    {
        tVersionRange Range;
        bool CallerIDs, PagingMode, DECTProtocol, SystemName;
        int MZ;
    };
    // The MZ value rises from 32 to 64 at 08A00, the paging mode switch comes on at 09A00, and the
    // other three switches come on only at 10A00.
    const tRow rows[] = {
        {vUnknown, false, false, false, false, 32}, {v07A99, false, false, false, false, 32},
        {v08A00, false, false, false, false, 64},   {v09A00, false, true, false, false, 64},
        {v10A00, true, true, true, true, 64},
    };
    for (const tRow &row : rows) {
        SCOPED_TRACE(int(row.Range));
        const tVersionSwitches s = VersionSwitchesOf(row.Range);
        EXPECT_EQ(s.CallerIDs, row.CallerIDs);
        EXPECT_EQ(s.PagingMode, row.PagingMode);
        EXPECT_EQ(s.DECTProtocol, row.DECTProtocol);
        EXPECT_EQ(s.SystemName, row.SystemName);
        EXPECT_EQ(s.MZ, row.MZ);
    }
}

} // namespace
