/*
 * Checks tone codes and tone type lists. One test sets a tone code to each stored value in a table
 * and compares its shown and sent forms for radio pagers, for DECT and for modes outside those
 * two. Another grows a list and checks its items and the tone type names. A third saves a list as
 * lines and loads them into a new tree. Each test builds its properties with NewProperty under the
 * root of its own tValueTree.
 */
#include "model/tonetypes.h"

#include "framework/errorlist.h"
#include "framework/valuetree.h"

#include <gtest/gtest.h>

using namespace property_testing;

TEST(ToneCode, DisplayAndTransmitFormsOfEveryKindOfStoredCode)
{
    // Stored, then shown and sent for radio pagers, then shown and sent for DECT.
    struct Case { const char *stored, *radioShown, *radioSent, *dectShown, *dectSent; };
    // For radio pagers only "1"-"3" and "A"-"C" keep their own tone, as A to C; every other listed
    // value is shown and sent as "D". For DECT a letter A to H is shown as its digit ("E" as "5")
    // and sent as the letter, "1"-"4" and "8" are sent as letters, and "9", "0", "I" and lower
    // case fall back to "4"/"D".
    const Case cases[] = {
        {"", "D", "D", "4", "D"},
        {"1", "A", "A", "1", "A"},
        {"2", "B", "B", "2", "B"},
        {"3", "C", "C", "3", "C"},
        {"4", "D", "D", "4", "D"},
        {"8", "D", "D", "8", "H"},
        {"9", "D", "D", "4", "D"},
        {"0", "D", "D", "4", "D"},
        {"A", "A", "A", "1", "A"},
        {"D", "D", "D", "4", "D"},
        {"E", "D", "D", "5", "E"},
        {"G", "D", "D", "7", "G"},
        {"H", "D", "D", "8", "H"},
        {"I", "D", "D", "4", "D"},
        {"a", "D", "D", "4", "D"},
        // Only the first character decides; a code kept from a longer text is shown whole but
        // sent as one character, since the tone list record has one byte per code.
        {"AB", "AB", "A", "1", "A"},
        {"2x", "B", "B", "2x", "B"},
    };
    tValueTree t;
    auto *code = NewProperty<tToneCode>("Day Code", t.root.get());
    auto *typed = NewProperty<tToneCode>("Night Code", t.root.get());
    for (const Case &c : cases) {
        code->SetValue(c.stored);
        EXPECT_EQ(code->ValueToDisplay(pmRadioPager), c.radioShown) << c.stored;
        EXPECT_EQ(code->ValueToTransmit(pmRadioPager), c.radioSent) << c.stored;
        EXPECT_EQ(code->ValueToDisplay(pmDECT), c.dectShown) << c.stored;
        EXPECT_EQ(code->ValueToTransmit(pmDECT), c.dectSent) << c.stored;
        // Any mode value other than the two named ones gives "A" whatever is stored, so these
        // checks hold on every row.
        EXPECT_EQ(code->ValueToDisplay(tPagingMode(2)), "A") << c.stored;
        EXPECT_EQ(code->ValueToTransmit(tPagingMode(-1)), "A") << c.stored;

        // What the paging page shows and a user types back is sent as the stored code was.
        for (tPagingMode mode : {pmRadioPager, pmDECT}) {
            // Typing the shown form back must send the stored form: "9" in DECT is shown as "4",
            // and "4" is sent as "D", which is what "9" sends.
            typed->SetValue(code->ValueToDisplay(mode));
            EXPECT_EQ(typed->ValueToTransmit(mode), code->ValueToTransmit(mode)) << c.stored << " mode " << mode;
        }
    }
}

TEST(ToneTypeList, ItemsAreToneTypesWithEmptyDayAndNightCodes)
{
    tValueTree t;
    auto *list = NewProperty<TLToneTypeList>("Tone Type List", t.root.get());
    // A new list has Max -1 and no items; after SetMax the Max is 6, so items 0 to 6 exist and 7
    // gives null.
    EXPECT_EQ(list->Max(), -1);
    list->SetMax(ToneTypeCount);
    EXPECT_EQ(list->Max(), 6);
    EXPECT_EQ(list->GetItem(7), nullptr);
    for (int i = 0; i <= 6; ++i) {
        tLToneType *tone = list->GetItem(i);
        ASSERT_NE(tone, nullptr);
        EXPECT_EQ(ChildNames(tone), "Day Code Night Code");
        EXPECT_EQ(tone->Entry(0), tone->DayCode());
        EXPECT_EQ(tone->Entry(1), tone->NightCode());
        EXPECT_EQ(tone->DayCode()->Value(), "");
        EXPECT_EQ(tone->NightCode()->Value(), "");
    }

    // Index 0 and the out-of-range 7 both give an empty name; only 1 to 6 are named.
    const char *names[] = {"", "Reset", "Call", "Presence", "Assist", "Emergency", "Attack", ""};
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(ToneTypeName(i), names[i]) << i;
}

TEST(ToneTypeList, SiteFileBlockLoadsIntoAFreshList)
{
    tValueTree t;
    auto *list = NewProperty<TLToneTypeList>("Tone Type List", t.root.get());
    list->SetMax(6);
    list->GetItem(4)->DayCode()->SetValue("B");
    list->GetItem(6)->NightCode()->SetValue("G");
    // The slice starts after the first line and covers the list's header, its active child, its
    // Max and item 0 only; the items set here come later in the lines.
    const QStringList lines = t.root->SaveLines();
    // Growing the list left its last item active.
    EXPECT_EQ(lines.mid(1, 7), QStringList({
                                   "  ObjectArray Tone Type List",
                                   "    Active Child = 6",
                                   "    Max = 6",
                                   "    Object Item( 0 )",
                                   "      Day Code = ",
                                   "      Night Code = ",
                                   "    End Object",
                               }));

    tValueTree loaded;
    auto *fresh = NewProperty<TLToneTypeList>("Tone Type List", loaded.root.get());
    tErrorList errors;
    // The list already exists under the same name in the new tree, so loading fills it in. "Max =
    // 6" is what makes items 4 and 6 exist before their codes are read.
    EXPECT_TRUE(loaded.root->LoadLines(lines, &errors));
    EXPECT_EQ(errors.Count(), 0);
    ASSERT_EQ(fresh->Max(), 6);
    EXPECT_EQ(fresh->GetItem(4)->DayCode()->Value(), "B");
    EXPECT_EQ(fresh->GetItem(6)->NightCode()->Value(), "G");
}
