/*
 * Tests the paging mode and DECT protocol properties: how their numbers are named and stored and
 * how they appear in site-file lines. Both take their text from one table for 0 and 1 and show
 * "Unknown" for any other number. They write undoably through the tree's history and write the
 * name as a comment beside the number.
 */
#include "model/pagingmode.h"

#include "framework/valuetree.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

struct PagingTree : tValueTree
{
    // Both properties hang under the root of the value tree from its base.
    tLPagingMode *mode = NewProperty<tLPagingMode>("Paging Mode", root.get());
    tLDECTProtocol *protocol = NewProperty<tLDECTProtocol>("DECT Protocol", root.get());

    // Runs in the constructor body, after both member initialisers have made the properties.
    PagingTree() { Settle(); }
};

} // namespace

TEST(PagingMode, IntToTextNamesBothValuesAndNothingElse)
{
    struct Case { int value; const char *mode, *protocol; };
    const Case cases[] = {
        {0, "Radio Pager", "MEP"},
        {1, "DECT", "ESPA"},
        {2, "Unknown", "Unknown"},
        {5, "Unknown", "Unknown"},
        {-1, "Unknown", "Unknown"},
    };
    PagingTree t;
    for (const Case &c : cases) {
        EXPECT_EQ(t.mode->IntToText(c.value), c.mode) << c.value;
        EXPECT_EQ(t.protocol->IntToText(c.value), c.protocol) << c.value;
        // A value from a site file or a panel reply is shown by the same table.
        t.mode->SetValue(QString::number(c.value));
        t.protocol->SetValue(QString::number(c.value));
        EXPECT_EQ(t.mode->ValueAsText(), c.mode) << c.value;
        EXPECT_EQ(t.protocol->ValueAsText(), c.protocol) << c.value;
        // An out-of-range number is kept as it is, so the enumeration getters return it unchanged.
        EXPECT_EQ(int(t.mode->ValueAsPagingMode()), c.value);
        EXPECT_EQ(int(t.protocol->ValueAsDECTprotocol()), c.value);
    }
}

TEST(PagingMode, NewValuesAreRadioPagerAndMEP)
{
    PagingTree t;
    EXPECT_EQ(t.mode->Value(), "0");
    EXPECT_EQ(t.mode->ValueAsPagingMode(), pmRadioPager);
    EXPECT_EQ(t.mode->ValueAsText(), "Radio Pager");
    EXPECT_EQ(t.protocol->Value(), "0");
    EXPECT_EQ(t.protocol->ValueAsDECTprotocol(), dpMEP);
    EXPECT_EQ(t.protocol->ValueAsText(), "MEP");
}

TEST(PagingMode, EnumerationWritesStoreTheOrdinalUndoably)
{
    PagingTree t;
    t.mode->SetValueAsPagingMode(pmDECT);
    t.protocol->SetValueAsDECTprotocol(dpESPA);
    EXPECT_EQ(t.mode->Value(), "1");
    EXPECT_EQ(t.mode->ValueAsPagingMode(), pmDECT);
    EXPECT_EQ(t.protocol->Value(), "1");
    EXPECT_EQ(t.protocol->ValueAsDECTprotocol(), dpESPA);
    EXPECT_TRUE(t.root->IsDirty());

    // Undo goes in reverse order: the protocol write is undone first, then the mode.
    t.link.history.Undo();
    EXPECT_EQ(t.protocol->ValueAsDECTprotocol(), dpMEP);
    t.link.history.Undo();
    EXPECT_EQ(t.mode->ValueAsPagingMode(), pmRadioPager);
}

TEST(PagingMode, SiteFileLinesCarryTheNameAsComment)
{
    PagingTree t;
    // Skips the first line and checks the next two, one per property.
    EXPECT_EQ(t.root->SaveLines().mid(1, 2), QStringList({
                                                 "  Paging Mode = 0// Radio Pager",
                                                 "  DECT Protocol = 0// MEP",
                                             }));
    // A number outside the table is still saved as it is, with "Unknown" as its comment.
    t.mode->SetValue("5");
    t.protocol->SetValueAsDECTprotocol(dpESPA);
    EXPECT_EQ(t.root->SaveLines().mid(1, 2), QStringList({
                                                 "  Paging Mode = 5// Unknown",
                                                 "  DECT Protocol = 1// ESPA",
                                             }));
}
