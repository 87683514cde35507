/*
 * Tests TLCapCodeList, a table of 27 areas (0 to 26). Each area holds 7 tone types (0 to 6), and
 * each of those holds a cap code. A cap code has day and night pager strings, "0020000" when new,
 * and a DECT digit count, 2 when new, that picks its short form. The list pushes its digit count
 * and table size down to every area, and an area pushes its own count to its cap codes only. The
 * tests also cover clear, undo of a short-form write, and the site-file block.
 */
#include "model/capcodes.h"

#include "framework/errorlist.h"
#include "framework/valuetree.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

struct CapCodeTree : tValueTree
{
    TLCapCodeList *list = NewProperty<TLCapCodeList>("Cap Code List", root.get());

    CapCodeTree() { Settle(); }

    // Looks up the area, then the tone type. There is no null check, so callers must stay within
    // both Max values.
    TLCapcode *CapCode(int pArea, int pToneType) const { return list->GetItem(pArea)->GetCapCode(pToneType); }

    // Calls pCheck with every cap code of the table.
    template <class F>
    void ForEachCapCode(F pCheck) const
    {
        // Both loops run up to Max inclusive, the bound each level reports.
        for (int area = 0; area <= list->Max(); ++area)
            for (int tone = 0; tone <= list->GetItem(area)->Max(); ++tone)
                pCheck(area, tone, CapCode(area, tone));
    }
};

} // namespace

TEST(CapCodeList, NewTableHoldsEveryAreaAndToneTypeWithTheDefaultCapCode)
{
    tValueTree t;
    auto *list = NewProperty<TLCapCodeList>("Cap Code List", t.root.get());
    // Only the table's own addition to the root is a step; what it builds inside is not.
    EXPECT_EQ(t.link.history.UndoStack.Count(), 1);

    EXPECT_EQ(list->Max(), 26);
    EXPECT_EQ(list->CapCodesTableMax(), 6);
    EXPECT_EQ(list->DECTDigists(), 2);
    // An index past Max gives null rather than an error.
    EXPECT_EQ(list->GetItem(27), nullptr);
    int capCodes = 0;
    for (int area = 0; area <= 26; ++area) {
        TLCapCodes *codes = list->GetItem(area);
        ASSERT_NE(codes, nullptr);
        EXPECT_EQ(codes->Owner(), list);
        EXPECT_EQ(codes->Max(), 6);
        EXPECT_EQ(codes->DECTDigits(), 2);
        EXPECT_EQ(codes->GetCapCode(7), nullptr);
        for (int tone = 0; tone <= 6; ++tone) {
            TLCapcode *code = codes->GetCapCode(tone);
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code->DayPagerString(), "0020000");
            EXPECT_EQ(code->NightPagerString(), "0020000");
            EXPECT_EQ(code->DECTDigits(), 2);
            ++capCodes;
        }
    }
    EXPECT_EQ(capCodes, 27 * 7);
}

TEST(CapCodeList, ShortPagerStringReadsTheTailAndWritesKeepingSevenMinusItsLength)
{
    struct Case { const char *pager; int digits; const char *shortForm; const char *written; const char *result; };
    // A read takes the characters from position 7 - digits up to the seventh, so "123456789" with
    // 2 digits gives "67", and "12345" gives nothing because it ends before position 5. A write
    // keeps the first 7 - (length written) characters, or none if that is below zero, and appends
    // the text: "1234567" written with "89" keeps "12345" and gives "1234589".
    const Case cases[] = {
        {"0020000", 2, "00", "12", "0020012"},
        {"1234567", 3, "567", "890", "1234890"},
        // The setter keeps 7 - length of the text, not 7 - digits.
        {"1234567", 3, "567", "89", "1234589"},
        {"1234567", 2, "67", "890", "1234890"},
        {"1234567", 7, "1234567", "7654321", "7654321"},
        {"1234567", 9, "1234567", "123456789", "123456789"},
        {"1234567", 0, "", "", "1234567"},
        {"1234567", -1, "", "", "1234567"},
        // Strings of another length: an emptied table, a hand-edited file.
        {"", 2, "", "12", "12"},
        {"12345", 2, "", "9", "123459"},
        {"123456789", 2, "67", "00", "1234500"},
    };
    for (const Case &c : cases) {
        CapCodeTree t;
        TLCapcode *code = t.CapCode(3, 2);
        code->SetDECTDigits(c.digits);
        code->SetDayPagerString(c.pager);
        code->SetNightPagerString(c.pager);
        const QString shown = QString("%1 with %2 digits").arg(c.pager).arg(c.digits);
        EXPECT_EQ(code->ShortDayPagerString(), c.shortForm) << qPrintable(shown);
        EXPECT_EQ(code->ShortNightPagerString(), c.shortForm) << qPrintable(shown);

        // The day write is checked against the night string before the night write, to show that
        // each form changes only its own string.
        code->SetShortDayPagerString(c.written);
        EXPECT_EQ(code->DayPagerString(), c.result) << qPrintable(shown);
        EXPECT_EQ(code->NightPagerString(), c.pager) << qPrintable(shown);
        code->SetShortNightPagerString(c.written);
        EXPECT_EQ(code->NightPagerString(), c.result) << qPrintable(shown);
    }
}

TEST(CapCodeList, ShortFormWriteIsOneUndoableStep)
{
    CapCodeTree t;
    // Records the name of each change into t.actions.
    t.WatchChanges();
    TLCapcode *code = t.CapCode(26, 6);
    // The short write is stored as a change to the full night string, so undo restores all seven
    // characters.
    code->SetShortNightPagerString("42");
    EXPECT_EQ(code->NightPagerString(), "0020042");
    EXPECT_TRUE(t.root->IsDirty());
    EXPECT_TRUE(t.actions.contains("change Night Pager String"));
    EXPECT_EQ(t.link.history.UndoStack.Count(), 1);

    t.link.history.Undo();
    EXPECT_EQ(code->NightPagerString(), "0020000");
}

TEST(CapCodeList, DigitCountAndTableSizeReachEveryArea)
{
    CapCodeTree t;
    // The list-level setter, with its own spelling, reaches every area and every cap code.
    t.list->SetDECTDigists(4);
    EXPECT_EQ(t.list->DECTDigists(), 4);
    t.ForEachCapCode([&](int area, int tone, TLCapcode *code) {
        EXPECT_EQ(t.list->GetItem(area)->DECTDigits(), 4) << area;
        EXPECT_EQ(code->DECTDigits(), 4) << area << " " << tone;
    });

    // An area passes its own count to its cap codes only.
    t.list->GetItem(5)->SetDECTDigits(3);
    EXPECT_EQ(t.CapCode(5, 6)->DECTDigits(), 3);
    EXPECT_EQ(t.CapCode(4, 6)->DECTDigits(), 4);

    // Shrinking cuts every area to tone types 0 to 3, not just one area.
    t.list->SetCapCodesTableMax(3);
    EXPECT_EQ(t.list->CapCodesTableMax(), 3);
    for (int area = 0; area <= 26; ++area)
        EXPECT_EQ(t.list->GetItem(area)->Max(), 3) << area;

    // Regrown cap codes are new ones, with the new cap code's defaults.
    t.list->SetCapCodesTableMax(6);
    EXPECT_EQ(t.list->GetItem(26)->Max(), 6);
    EXPECT_EQ(t.CapCode(26, 6)->DayPagerString(), "0020000");
    EXPECT_EQ(t.CapCode(26, 6)->DECTDigits(), 2);
}

TEST(CapCodeList, ClearEmptiesThePagerStringsAndResetsTheDigitCounts)
{
    CapCodeTree t;
    t.list->SetDECTDigists(5);
    // Clear keeps all 27 areas, empties both strings, and sets the digit counts back to 2 at both
    // levels, even after they were set to 5.
    t.list->Clear();
    EXPECT_EQ(t.list->Max(), 26);
    t.ForEachCapCode([&](int area, int tone, TLCapcode *code) {
        EXPECT_EQ(code->DayPagerString(), "") << area << " " << tone;
        EXPECT_EQ(code->NightPagerString(), "") << area << " " << tone;
        EXPECT_EQ(code->DECTDigits(), 2) << area << " " << tone;
        EXPECT_EQ(t.list->GetItem(area)->DECTDigits(), 2) << area;
    });
}

TEST(CapCodeList, SiteFileBlockSavesAndLoadsTheStringsButNotTheDigitCount)
{
    CapCodeTree t;
    t.list->SetDECTDigists(3);
    t.CapCode(26, 6)->SetNightPagerString("7654321");
    QStringList lines = t.root->SaveLines();
    // The root's two lines around the table's: its header, Max, 27 areas of 31 lines, its end.
    ASSERT_EQ(lines.size(), 2 + (2 + 27 * 31 + 1));
    // Each area takes 31 lines: its header and Max, 7 cap code objects of 4 lines each, and its
    // end.
    EXPECT_EQ(lines.mid(1, 10), QStringList({
                                    "  ObjectArray Cap Code List",
                                    "    Max = 26",
                                    "    ObjectArray Item( 0 )",
                                    "      Max = 6",
                                    "      Object Item( 0 )",
                                    "        Day Pager String = 0020000",
                                    "        Night Pager String = 0020000",
                                    "      End Object",
                                    "      Object Item( 1 )",
                                    "        Day Pager String = 0020000",
                                }));
    // The digit count is never written to the file.
    EXPECT_EQ(lines.filter("DECT").size(), 0);
    EXPECT_EQ(lines.filter("7654321").size(), 1);

    // The first default day line belongs to area 0, tone type 0.
    const int dayLine = int(lines.indexOf("        Day Pager String = 0020000"));
    lines[dayLine] = "        Day Pager String = 1111111";
    CapCodeTree loaded;
    // The file holds no digit count, so the 4 set before the load survives it.
    loaded.list->SetDECTDigists(4);
    tErrorList errors;
    EXPECT_TRUE(loaded.root->LoadLines(lines, &errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(loaded.list->Max(), 26);
    EXPECT_EQ(loaded.list->GetItem(26)->Max(), 6);
    EXPECT_EQ(loaded.CapCode(0, 0)->DayPagerString(), "1111111");
    EXPECT_EQ(loaded.CapCode(26, 6)->NightPagerString(), "7654321");
    EXPECT_EQ(loaded.CapCode(26, 6)->DECTDigits(), 4);
}
