/*
 * Tests TCallerIDList, which holds 256 names at indexes 0 to 255 and a flag saying whether IDs are
 * sent to displays. The tests cover 16-character padding in both directions, undoable writes,
 * bound errors, and the site-file block that save and load exchange. Each test builds the list
 * under the root of a value tree.
 */
#include "model/callerids.h"

#include "framework/errorlist.h"
#include "framework/valuetree.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

struct CallerIDTree : tValueTree
{
    TCallerIDList *list = NewProperty<TCallerIDList>("Caller IDs", root.get());

    CallerIDTree() { Settle(); }
};

} // namespace

TEST(CallerIDList, NewListHas256EmptyNamesAndSendsIDsToDisplays)
{
    CallerIDTree t;
    // Max is the last index, so 255 gives 256 names.
    EXPECT_EQ(t.list->Max(), 255);
    EXPECT_EQ(ChildNames(t.list), "Caller IDs IDs Sent to Display");
    for (int id = 0; id <= 255; ++id)
        EXPECT_EQ(t.list->GetCallerID(id), "") << id;
    EXPECT_TRUE(t.list->IDsSentToDisplays());
}

TEST(CallerIDList, PaddedNameIsAlwaysSixteenCharacters)
{
    struct Case { const char *name, *padded; };
    // Short names are filled with blanks to 16 characters, long names are cut to their first 16,
    // and leading blanks stay.
    const Case cases[] = {
        {"", "                "},
        {"Ward 6", "Ward 6          "},
        {"Sixteen chars ok", "Sixteen chars ok"},
        {"A name of twenty chr", "A name of twenty"},
        {"  lead", "  lead          "},
    };
    CallerIDTree t;
    for (const Case &c : cases) {
        t.list->SetCallerID(7, c.name);
        EXPECT_EQ(t.list->GetCallerIDPadded(7), c.padded) << c.name;
    }
}

TEST(CallerIDList, NamesAreWrittenUndoablyAndOutsideTheListRefused)
{
    CallerIDTree t;
    t.list->SetCallerID(200, "Bed 12");
    EXPECT_EQ(t.list->GetCallerID(200), "Bed 12");
    EXPECT_TRUE(t.root->IsDirty());
    t.list->SetIDsSentToDisplays(false);
    EXPECT_FALSE(t.list->IDsSentToDisplays());

    // Undo reverses the writes in reverse order: the flag first, then the name.
    t.link.history.Undo();
    EXPECT_TRUE(t.list->IDsSentToDisplays());
    t.link.history.Undo();
    EXPECT_EQ(t.list->GetCallerID(200), "");

    // -1 and 256 lie just outside each end of the list.
    for (int id : {-1, 256}) {
        try {
            t.list->GetCallerID(id);
            ADD_FAILURE() << id << " read";
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), QString("List index out of bounds (%1)").arg(id));
        }
        EXPECT_THROW(t.list->SetCallerID(id, "x"), platform::Error) << id;
    }
}

TEST(CallerIDList, PaddedWriteDropsTrailingBlanksAndWhatOneByteCannotHold)
{
    CallerIDTree t;
    // Trailing tab, blanks, 0x01 and NUL are all dropped, but the leading blank is kept.
    t.list->SetCallerIDPadded(3, QString(" Day room\t  \x01") + QChar(0));
    EXPECT_EQ(t.list->GetCallerID(3), " Day room");
    t.list->SetCallerIDPadded(4, QString("Caf") + QChar(0xE9) + QChar(0x20AC) + " ");
    // é (0xE9) fits in one byte and is kept. The euro sign (0x20AC) does not and becomes "?", and
    // the trailing blank is dropped.
    EXPECT_EQ(t.list->GetCallerID(4), QString("Caf") + QChar(0xE9) + "?");
}

TEST(CallerIDList, SiteFileBlockWrapsTheNamesAndThenTheFlag)
{
    CallerIDTree t;
    t.list->SetCallerID(1, "User 1");
    t.list->SetIDsSentToDisplays(false);
    QStringList lines = t.root->SaveLines();
    // The count is the root's 2 lines plus ObjectList, ObjectArray, Max, 256 items, End
    // ObjectArray, the flag line and End ObjectList.
    ASSERT_EQ(lines.size(), 2 + (1 + 1 + 1 + 256 + 1 + 1 + 1));
    EXPECT_EQ(lines.mid(1, 6), QStringList({
                                   "  ObjectList Caller IDs",
                                   "    ObjectArray Caller IDs",
                                   "      Max = 255",
                                   "      Item( 0 ) = ",
                                   "      Item( 1 ) = User 1",
                                   "      Item( 2 ) = ",
                               }));
    EXPECT_EQ(lines.mid(259, 4), QStringList({
                                     "      Item( 255 ) = ",
                                     "    End ObjectArray",
                                     "    IDs Sent to Display = FALSE",
                                     "  End ObjectList",
                                 }));

    // Item 255 is at index 4 + 255 = 259. Changing it shows that the loaded value comes from the
    // file.
    lines[4 + 255] = "      Item( 255 ) = Last";
    CallerIDTree loaded;
    tErrorList errors;
    EXPECT_TRUE(loaded.root->LoadLines(lines, &errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(loaded.list->Max(), 255);
    EXPECT_EQ(loaded.list->GetCallerID(1), "User 1");
    EXPECT_EQ(loaded.list->GetCallerID(255), "Last");
    EXPECT_FALSE(loaded.list->IDsSentToDisplays());
}
