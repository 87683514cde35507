/*
 * Tests the nine-item equation that zones and groups hold, and how it renders as text. Item 0 is
 * never shown, and items 1 to 8 are terms. A term equal to the kind's none value is skipped. Any
 * other term gets the kind's offset added and shows as a letter (area) or a number (device,
 * divert). The three forms are: a list that joins ascending runs with a dash, every item separated
 * by commas, and columns padded to a width. The Equation helper fills every item with the none
 * value before it writes the case's terms from item 1 on.
 */
#include "model/areaarray.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// How the pages and the report call the texts for each kind of equation.
struct tTermKind
{
    // Used only to label failed cases.
    const char *Name;
    // True shows offset plus term as a character, false as a decimal number.
    bool Alpha;
    // Added to every term: area 0 + 65 shows "A", device 0 + 1 shows "1".
    int Offset;
    // The value that marks an unused term; it is skipped and does not break a run.
    int None;
    // Column width: 3 fits device 256 and 2 fits divert 32; letters need 1.
    int Width;
};

constexpr tTermKind Area{"area", true, 65, NoAreaTerm, 1};
constexpr tTermKind Device{"device", false, 1, NoDeviceTerm, 3};
constexpr tTermKind Divert{"divert", false, 1, NoDivertTerm, 2};

struct tRenderCase
{
    tTermKind Kind;
    std::vector<int> Terms; // terms 1 on; the rest hold the kind's none value
    const char *Expected;
};

void PrintTo(const tRenderCase &pCase, std::ostream *pOut)
{
    *pOut << pCase.Kind.Name << " {";
    for (int term : pCase.Terms)
        *pOut << ' ' << term;
    *pOut << " } -> \"" << pCase.Expected << '"';
}

// An equation as the zone and group lists hold one.
tPropertyPtr<tLAreaArray> Equation(const tRenderCase &pCase)
{
    tPropertyPtr<tLAreaArray> equation = NewRootProperty<tLAreaArray>(QStringLiteral("Eqn"), nullptr);
    // Item 0 is filled too, although no form ever shows it.
    for (int i = 0; i <= tLAreaArray::TermCount; ++i)
        equation->SetIntegerItem(i, pCase.Kind.None);
    int i = 1;
    // The first term goes in item 1, and any item past the case's terms keeps the none value.
    for (int term : pCase.Terms)
        equation->SetIntegerItem(i++, term);
    return equation;
}

class ListText : public testing::TestWithParam<tRenderCase>
{
};
class ItemsText : public testing::TestWithParam<tRenderCase>
{
};
class ColumnsText : public testing::TestWithParam<tRenderCase>
{
};

} // namespace

// Max is the last index, so Max 8 means nine items, 0 to 8.
TEST(AreaArray, NewArrayHoldsNineZeroItems)
{
    tPropertyPtr<tLAreaArray> equation = NewRootProperty<tLAreaArray>(QStringLiteral("Area Eqn"), nullptr);
    EXPECT_EQ(equation->Max(), 8);
    EXPECT_EQ(equation->Count(), 9);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(equation->Item(i), 0) << "item " << i;
    EXPECT_EQ(equation->ClassType(), "Array");
}

TEST(AreaArray, ClearZeroesTheItemsAndKeepsTheSize)
{
    tPropertyPtr<tLAreaArray> equation = Equation({Area, {3, 4}, ""});
    // Clear keeps Max at 8, so the equation does not lose its term places.
    equation->Clear();
    EXPECT_EQ(equation->Max(), 8);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(equation->Item(i), 0) << "item " << i;
}

TEST_P(ListText, RunsOfConsecutiveTerms)
{
    const tRenderCase c = GetParam();
    EXPECT_EQ(Equation(c)->ValueAsList(c.Kind.Alpha, c.Kind.Offset, 1, c.Kind.None), c.Expected);
}

// Trace of the first case: terms 0, 1, 2, 4 plus 65 give A, B, C, E. 0 to 2 ascend by one and join
// as "A-C", while 4 breaks the run.
INSTANTIATE_TEST_SUITE_P(Cases, ListText,
                         testing::Values(tRenderCase{Area, {0, 1, 2, 4}, "A-C, E"},
                                         // An empty place does not break a run.
                                         tRenderCase{Area, {0, NoAreaTerm, 1}, "A-B"},
                                         tRenderCase{Area, {NoAreaTerm, NoAreaTerm, 0, 1}, "A-B"},
                                         // Runs only ascend and are neither sorted nor merged.
                                         tRenderCase{Area, {3, 2}, "D, C"},
                                         tRenderCase{Area, {3, 3}, "D, D"},
                                         tRenderCase{Area, {0, 1, 5, 6, 7, 2}, "A-B, F-H, C"},
                                         tRenderCase{Area, {0, 1, 2, 3, 4, 5, 6, 25}, "A-G, Z"},
                                         tRenderCase{Area, {NoAreaTerm, NoAreaTerm, NoAreaTerm, NoAreaTerm,
                                                            NoAreaTerm, NoAreaTerm, NoAreaTerm, 25},
                                                     "Z"},
                                         tRenderCase{Area, {}, ""},
                                         tRenderCase{Device, {0, 9, 255}, "1, 10, 256"},
                                         tRenderCase{Device, {4, 5, 6, 7}, "5-8"},
                                         tRenderCase{Device, {}, ""},
                                         tRenderCase{Divert, {0, 1, 2, 31}, "1-3, 32"},
                                         tRenderCase{Divert, {}, ""}));

TEST_P(ItemsText, EveryTermCommaSeparated)
{
    const tRenderCase c = GetParam();
    EXPECT_EQ(Equation(c)->ValueAsItems(c.Kind.Alpha, c.Kind.Offset, 1, c.Kind.None), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemsText,
                         testing::Values(tRenderCase{Area, {0, 1, 2, 4}, "A, B, C, E"},
                                         tRenderCase{Area, {3, NoAreaTerm, 3}, "D, D"},
                                         tRenderCase{Area, {}, ""},
                                         tRenderCase{Device, {0, 9, 255}, "1, 10, 256"},
                                         tRenderCase{Divert, {31, NoDivertTerm, 0}, "32, 1"},
                                         tRenderCase{Divert, {}, ""}));

TEST_P(ColumnsText, NumbersPaddedToTheWidth)
{
    const tRenderCase c = GetParam();
    EXPECT_EQ(Equation(c)->ValueAsColumns(c.Kind.Alpha, c.Kind.Offset, 1, c.Kind.None, c.Kind.Width), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnsText,
                         testing::Values(tRenderCase{Area, {0, 1, 2, 4}, "A B C E"},
                                         tRenderCase{Area, {NoAreaTerm, 25}, "Z"},
                                         tRenderCase{Device, {0, 9, 255}, "  1  10 256"},
                                         tRenderCase{Divert, {0, 9, 31}, " 1 10 32"},
                                         tRenderCase{Device, {}, ""}));

// Width 2 pads 1 to " 1" but leaves 100 whole, and letters get no padding even at width 3.
TEST(AreaArray, ColumnsPadNumbersOnlyAndNeverCut)
{
    tPropertyPtr<tLAreaArray> equation = Equation({Device, {0, 99, 255}, ""});
    EXPECT_EQ(equation->ValueAsColumns(false, 1, 1, NoDeviceTerm, 2), " 1 100 256");
    EXPECT_EQ(Equation({Area, {0, 1}, ""})->ValueAsColumns(true, 65, 1, NoAreaTerm, 3), "A B");
}

// The named forms are what the pages, the editors and the report call.
TEST(AreaArray, NamedFormsFixAlphaAndTheLetterWidth)
{
    tPropertyPtr<tLAreaArray> area = Equation({Area, {0, 1, 2, 4}, ""});
    EXPECT_EQ(area->ValueAsAlphaList(65, 1, NoAreaTerm), "A-C, E");
    EXPECT_EQ(area->ValueAsAlphaItems(65, 1, NoAreaTerm), "A, B, C, E");
    EXPECT_EQ(area->ValueAsAlphaColumns(65, 1, NoAreaTerm), "A B C E");
    tPropertyPtr<tLAreaArray> devices = Equation({Device, {0, 9, 10, 255}, ""});
    EXPECT_EQ(devices->ValueAsNumericList(1, 1, NoDeviceTerm), "1, 10-11, 256");
    EXPECT_EQ(devices->ValueAsNumericItems(1, 1, NoDeviceTerm), "1, 10, 11, 256");
    EXPECT_EQ(devices->ValueAsNumericColumns(1, 1, NoDeviceTerm, 3), "  1  10  11 256");
    // Numbers from another offset.
    EXPECT_EQ(devices->ValueAsNumericList(0, 1, NoDeviceTerm), "0, 9-10, 255");
}

// Item 0 holds 0, which would show as "A", yet only item 1's "B" appears.
TEST(AreaArray, ItemZeroIsNeverShown)
{
    tPropertyPtr<tLAreaArray> equation = Equation({Area, {1}, ""});
    equation->SetIntegerItem(0, 0);
    EXPECT_EQ(equation->ValueAsAlphaList(65, 1, NoAreaTerm), "B");
    EXPECT_EQ(equation->ValueAsAlphaItems(65, 1, NoAreaTerm), "B");
    EXPECT_EQ(equation->ValueAsAlphaColumns(65, 1, NoAreaTerm), "B");
}

// With Max 0 only item 0 remains, and it is never shown, so every form is empty.
TEST(AreaArray, AnArrayEndingBelowTheFirstItemShowsNothing)
{
    tPropertyPtr<tLAreaArray> equation = Equation({Area, {}, ""});
    equation->SetMax(0);
    equation->SetIntegerItem(0, 2);
    EXPECT_EQ(equation->ValueAsAlphaList(65, 1, NoAreaTerm), "");
    EXPECT_EQ(equation->ValueAsAlphaItems(65, 1, NoAreaTerm), "");
    EXPECT_EQ(equation->ValueAsAlphaColumns(65, 1, NoAreaTerm), "");
}

// Arguments are alpha, offset, first and last: 4 to 4 gives one letter "E", and 9 to 12 plus 1
// gives "10-13".
TEST(AreaArray, SubListIsOneTermOrFirstDashLast)
{
    tPropertyPtr<tLAreaArray> equation = Equation({Area, {}, ""});
    EXPECT_EQ(equation->SubList(true, 65, 4, 4), "E");
    EXPECT_EQ(equation->SubList(true, 65, 0, 2), "A-C");
    EXPECT_EQ(equation->SubList(false, 1, 9, 12), "10-13");
}

// A file may hold any integer; the text must not overflow on the way.
TEST(AreaArray, ExtremeTermsRenderWithoutOverflow)
{
    // 2147483647 + 1 shows as 2147483648, so the sum is formed wider than int. The two terms are
    // not consecutive, so the list shows no run.
    tPropertyPtr<tLAreaArray> equation = Equation({Device, {2147483647, -2147483647 - 1}, ""});
    EXPECT_EQ(equation->ValueAsNumericItems(1, 1, NoDeviceTerm), "2147483648, -2147483647");
    EXPECT_EQ(equation->ValueAsNumericList(1, 1, NoDeviceTerm), "2147483648, -2147483647");
}
