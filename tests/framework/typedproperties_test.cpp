/*
 * Checks boolean, integer and enumeration properties in a test tree whose root is linked to a
 * history. It covers how each stores text and reads it back as a typed value, how typed writes are
 * undone, and how an integer's comment comes from its display text. For enumerations, the
 * identifiers come from the tPexEnumTraits specializations. The display text drops the prefix up
 * to the first underscore and turns the other underscores into blanks, so "fw_East_by_east" shows
 * as "East by east" while "West" stays as it is. The enumeration tests also cover bounds, a 32-bit
 * visibility set and the mapping between list items and values.
 */
#include "valuetree.h"

#include "framework/enumproperty.h"
#include "framework/typedproperties.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

// The identifiers of the first enumeration share the "rpm_" prefix. The last value of the second
// has no prefix, to show display text without one.
enum tPagerMapping { rpm_Lumetra_v2_mapping, rpm_Tarnlink_v3_mapping };
enum tFourWays { fw_North, fw_East_by_east, fw_South, West };

// An integer whose values have names, as the paging mode and the DECT protocol do.
class tNamedInteger : public tPexIntegerProperty
{
public:
    using tPexIntegerProperty::tPexIntegerProperty;
    // Value 1 shows as "DECT" and every other value as "Pager". This override is where the "DECT"
    // comment on a saved line comes from.
    QString IntToText(int pValue) const override { return pValue == 1 ? QStringLiteral("DECT") : QStringLiteral("Pager"); }
};

// The history link lets tests call Undo and Redo. Dirty is cleared after building, so each test
// sees only its own changes.
struct Tree
{
    tPropertyPtr<tTestRoot> root = NewRootProperty<tTestRoot>("Root", nullptr);
    tHistoryLink link{root.get()};

    Tree() { root->SetIsDirty(false); }
};

// Returns the message of a thrown platform::Error, or a marker text when nothing is thrown. This
// lets an expected message be compared directly with a value.
QString MessageOf(const std::function<void()> &pAction)
{
    try {
        pAction();
    } catch (const platform::Error &e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}

} // namespace

// The identifiers are listed in ordinal order. Their count sets MaxVal, which is 1 here and 3 for
// tFourWays.
template <>
struct tPexEnumTraits<tPagerMapping>
{
    static constexpr const char *Identifiers[] = {"rpm_Lumetra_v2_mapping", "rpm_Tarnlink_v3_mapping"};
};

template <>
struct tPexEnumTraits<tFourWays>
{
    static constexpr const char *Identifiers[] = {"fw_North", "fw_East_by_east", "fw_South", "West"};
};

// Any text can be stored, but only the exact text "TRUE" reads as true. The default and Clear both
// give "FALSE".
TEST(BooleanProperty, OnlyTheExactUpperCaseWordIsTrue)
{
    Tree t;
    auto *flag = NewProperty<tPexBooleanProperty>("Flag", t.root.get());
    EXPECT_EQ(flag->Value(), "FALSE");
    const std::pair<const char *, bool> cases[] = {
        {"TRUE", true}, {"true", false}, {"True", false}, {"1", false}, {"", false}, {" TRUE", false}, {"FALSE", false},
    };
    for (const auto &[text, expected] : cases) {
        flag->SetValue(text);
        EXPECT_EQ(flag->ValueAsBool(), expected) << text;
    }
    flag->SetValueAsBool(true);
    EXPECT_EQ(flag->Value(), "TRUE");
    flag->Clear();
    EXPECT_EQ(flag->Value(), "FALSE");
}

// A typed write goes through the same history as a text assignment: it marks the root dirty and
// can be undone and redone.
TEST(BooleanProperty, TypedWriteIsAnOrdinaryUndoableAssignment)
{
    Tree t;
    auto *flag = NewProperty<tPexBooleanProperty>("Flag", t.root.get());
    t.root->SetIsDirty(false);
    flag->SetValueAsBool(true);
    EXPECT_TRUE(t.root->IsDirty());
    t.link.history.Undo();
    EXPECT_EQ(flag->Value(), "FALSE");
    t.link.history.Redo();
    EXPECT_EQ(flag->Value(), "TRUE");
}

// Empty text reads as 0, and leading zeros and surrounding blanks are accepted. A bad text is
// stored as given and throws only when it is read as an integer.
TEST(IntegerProperty, ReadsTextAsDecimalAndKeepsBoundsUnchecked)
{
    Tree t;
    auto *number = NewProperty<tPexIntegerProperty>("Number", t.root.get());
    EXPECT_EQ(number->Value(), "0");
    EXPECT_EQ(number->MinVal(), 0);
    EXPECT_EQ(number->MaxVal(), 0);

    const std::pair<const char *, int> readable[] = {{"", 0}, {"42", 42}, {"-3", -3}, {"007", 7}, {" 12 ", 12}};
    for (const auto &[text, expected] : readable) {
        number->SetValue(text);
        EXPECT_EQ(number->ValueAsInt(), expected) << text;
    }
    for (const char *bad : {"abc", "1.5", "12x"}) {
        number->SetValue(bad);
        EXPECT_EQ(MessageOf([&] { (void)number->ValueAsInt(); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(bad));
        EXPECT_EQ(number->Value(), bad);
    }

    // The bounds are stored but never checked: a minimum above the maximum is kept, and 1000 is
    // written.
    number->SetMaxVal(10);
    number->SetMinVal(20);
    number->SetValueAsInt(1000);
    EXPECT_EQ(number->Value(), "1000");
    EXPECT_EQ(number->MaxVal(), 10);
    EXPECT_EQ(number->MinVal(), 20);
    number->Clear();
    EXPECT_EQ(number->Value(), "0");
}

// The root answers every visibility question with true. After SetVisible(false), Clear makes the
// property visible again.
TEST(IntegerProperty, ClearMakesItVisible)
{
    Tree t;
    t.root->OnGetVisible = [](tPexBaseProperty *) { return true; };
    auto *number = NewProperty<tPexIntegerProperty>("Number", t.root.get());
    EXPECT_TRUE(number->Visible());
    number->SetVisible(false);
    number->Clear();
    EXPECT_TRUE(number->Visible());
}

TEST(IntegerProperty, CommentIsTheDisplayTextWhenItDiffersFromTheStoredText)
{
    Tree t;
    auto *number = NewProperty<tPexIntegerProperty>("Number", t.root.get());
    auto *named = NewProperty<tNamedInteger>("Protocol", t.root.get());
    // The comment is the display text of the value read when it differs from the stored text.
    // "007" reads as 7 and shows "7", and "" reads as 0 and shows "0". "5" shows as itself, so its
    // comment is empty. A value that is not an integer gives an empty comment without throwing. A
    // comment set by hand wins over the derived one.
    const std::pair<const char *, const char *> cases[] = {
        {"5", ""}, {"-5", ""}, {"", "0"}, {"007", "7"}, {"abc", ""}, {"1.5", ""},
    };
    for (const auto &[text, comment] : cases) {
        number->SetValue(text);
        EXPECT_EQ(number->GetComment(), comment) << text;
    }
    named->SetValueAsInt(1);
    EXPECT_EQ(named->GetComment(), "DECT");
    number->SetValue("5");
    number->SetComment("own");
    EXPECT_EQ(number->GetComment(), "own");

    // A value that is no integer must not stop the tree from being written.
    number->SetComment(QString());
    number->SetValue("abc");
    // The computed comment is added after "//" on the saved line. Number's "abc" is written
    // without a comment and without an exception.
    EXPECT_EQ(t.root->SaveLines(), QStringList({"Object Root", "  Number = abc", "  Protocol = 1// DECT", "End Object"}));
}

TEST(EnumProperty, StoresIdentifiersAndReadsOrdinals)
{
    Tree t;
    auto *mapping = NewProperty<tPexEnum<tPagerMapping>>("Radio Pager Mapping", t.root.get());
    EXPECT_EQ(mapping->Value(), "rpm_Lumetra_v2_mapping");
    EXPECT_EQ(mapping->MinVal(), 0);
    EXPECT_EQ(mapping->MaxVal(), 1);

    mapping->SetValueAsInt(1);
    EXPECT_EQ(mapping->Value(), "rpm_Tarnlink_v3_mapping");
    // Writes outside 0 to 1 throw "Illegal value - n" and leave the stored identifier unchanged.
    for (int bad : {2, -1, 256}) {
        EXPECT_EQ(MessageOf([&] { mapping->SetValueAsInt(bad); }), "Illegal value - " + QString::number(bad));
        EXPECT_EQ(mapping->Value(), "rpm_Tarnlink_v3_mapping");
    }

    // Texts are matched against the identifiers without regard to case. The display text and the
    // empty text both read as -1, and then IsConsistent is false.
    const std::pair<const char *, int> reads[] = {
        {"RPM_LUMETRA_V2_MAPPING", 0}, {"rpm_tarnlink_v3_mapping", 1}, {"Lumetra v2 mapping", -1}, {"", -1},
    };
    for (const auto &[text, ordinal] : reads) {
        mapping->SetValue(text);
        EXPECT_EQ(mapping->ValueAsInt(), ordinal) << text;
        EXPECT_EQ(mapping->IsConsistent(), ordinal >= 0) << text;
    }
    // The enumeration's own StrToInt maps an identifier to its ordinal and gives -1 for an unknown
    // text, where the free StrToInt would throw.
    EXPECT_EQ(mapping->StrToInt("Rpm_Tarnlink_V3_Mapping"), 1);
    EXPECT_EQ(mapping->StrToInt("nothing"), -1);
    // An unknown text writes no comment: the enumeration is no integer property.
    EXPECT_EQ(mapping->Comment(), "");

    mapping->SetValue("rpm_Lumetra_v2_mapping");
    mapping->SetValueAsInt(1);
    // Undo reverts only the last, typed write, so the identifier set by text comes back.
    t.link.history.Undo();
    EXPECT_EQ(mapping->Value(), "rpm_Lumetra_v2_mapping");
}

TEST(EnumProperty, DisplayTextDropsThePrefixAndTranslates)
{
    Tree t;
    auto *mapping = NewProperty<tPexEnum<tPagerMapping>>("Mapping", t.root.get());
    auto *ways = NewProperty<tPexEnum<tFourWays>>("Ways", t.root.get());
    EXPECT_EQ(mapping->IntToText(0), "Lumetra v2 mapping");
    EXPECT_EQ(ways->IntToText(1), "East by east");
    EXPECT_EQ(ways->IntToText(3), "West");
    // An ordinal past the last identifier has no display text.
    EXPECT_EQ(ways->IntToText(7), "");
    ways->SetValueAsInt(2);
    EXPECT_EQ(ways->ValueAsText(), "South");
    mapping->OnTranslateValue = [](const QString &v) { return "[" + v + "]"; };
    // OnTranslateValue receives the display text after the prefix is dropped.
    EXPECT_EQ(mapping->IntToText(1), "[Tarnlink v3 mapping]");
}

TEST(EnumProperty, BoundsLimitWritesAndEqualBoundsIgnoreThem)
{
    Tree t;
    auto *ways = NewProperty<tPexEnum<tFourWays>>("Ways", t.root.get());
    ways->SetMinVal(1);
    ways->SetMaxVal(2);
    // With bounds 1 and 2, writes outside them throw the same message as ordinals outside the
    // identifiers.
    EXPECT_EQ(MessageOf([&] { ways->SetValueAsInt(3); }), "Illegal value - 3");
    EXPECT_EQ(MessageOf([&] { ways->SetValueAsInt(0); }), "Illegal value - 0");
    ways->SetValueAsInt(2);
    EXPECT_EQ(ways->Value(), "fw_South");
    EXPECT_TRUE(ways->IsConsistent());
    ways->SetValue("West");
    // "West" is a known identifier, but its ordinal 3 lies outside the bounds, so IsConsistent
    // also checks the bounds.
    EXPECT_FALSE(ways->IsConsistent());

    ways->SetMinVal(2);
    ways->SetValueAsInt(0);
    EXPECT_EQ(ways->Value(), "West");

    ways->SetMinVal(0);
    ways->SetMaxVal(3);
    ways->SetVisible(2, false);
    // Clear resets the value to the first identifier and makes every value visible again, but it
    // keeps the bounds: MaxVal stays 3.
    ways->Clear();
    EXPECT_EQ(ways->Value(), "fw_North");
    EXPECT_TRUE(ways->Visible(2));
    EXPECT_EQ(ways->MaxVal(), 3);
}

TEST(EnumProperty, ItemsAreThePositionsAmongVisibleValues)
{
    Tree t;
    auto *ways = NewProperty<tPexEnum<tFourWays>>("Ways", t.root.get());
    ways->SetVisible(1, false);
    EXPECT_FALSE(ways->Visible(1));
    // Visibility is one 32-bit set, so 33 tests the same bit as 1.
    EXPECT_FALSE(ways->Visible(33)); // the bit of the value modulo 32

    // Item n is the n-th visible value, and -1 gives the same value as item 0. With value 1
    // hidden, the visible values are 0, 2 and 3, so item 1 is value 2 and item 2 is value 3.
    // Values stop at MaxVal 3, so item 3 is out of bounds.
    EXPECT_EQ(ways->MapItemToValue(-1), 0);
    EXPECT_EQ(ways->MapItemToValue(0), 0);
    EXPECT_EQ(ways->MapItemToValue(1), 2);
    EXPECT_EQ(ways->MapItemToValue(2), 3);
    EXPECT_EQ(MessageOf([&] { ways->MapItemToValue(3); }), "Index out of bounds for Ways");

    // A value maps to the count of visible values before it, counted from MinVal. A hidden value
    // shares the item of the nearest visible value below it, so 1 maps to item 0.
    EXPECT_EQ(ways->MapValueToItem(0), 0);
    EXPECT_EQ(ways->MapValueToItem(1), 0);
    EXPECT_EQ(ways->MapValueToItem(2), 1);
    // MaxVal does not limit the count: the bits of 4 to 9 are set too.
    EXPECT_EQ(ways->MapValueToItem(9), 8);
    ways->SetMinVal(1);
    EXPECT_EQ(ways->MapValueToItem(0), -1);
    EXPECT_EQ(ways->MapValueToItem(1), -1); // hidden, nothing visible below it
    ways->SetMinVal(0);

    QStringList items;
    // The list holds the display texts of the visible values from MinVal to MaxVal.
    ways->AssignItemList(items);
    EXPECT_EQ(items, QStringList({"North", "South", "West"}));

    // With nothing visible, the list is empty and every item index is out of bounds.
    // SetAllVisible(true) sets all 32 bits.
    ways->SetAllVisible(false);
    ways->AssignItemList(items);
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(MessageOf([&] { ways->MapItemToValue(0); }), "Index out of bounds for Ways");
    ways->SetAllVisible(true);
    EXPECT_EQ(ways->VisibleSet(), 0xFFFFFFFFu);
}
