/*
 * Tests the integer array property in a value tree: resizing through SetMax, deleting, inserting,
 * clearing, item accessors and loading from saved lines. ArrayTree hangs one tPexIntegerArray
 * under the root and logs its add, delete and active-child events. The tree supplies an action log
 * and an undo history (link.history), used to check what each change records and that undo and
 * redo restore both the items and Max.
 */
#include "valuetree.h"

#include "framework/arrayproperty.h"
#include "framework/typedproperties.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

struct ArrayTree : tValueTree
{
    // The initializer runs after tValueTree's constructor, so root already exists.
    tPexIntegerArray *terms = NewProperty<tPexIntegerArray>("Terms", root.get());
    QStringList events;

    ArrayTree()
    {
        terms->OnAddChild = [this](tPexBaseProperty *c) { events << "add " + c->Index(); };
        terms->OnDelete = [this](int i, tPexBaseProperty *) { events << "delete " + QString::number(i); };
        terms->OnActiveChildChange = [this](tPexBaseProperty *, int i) { events << "active " + QString::number(i); };
        Settle();
    }

    // Entries are listed in storage order as index=value, so renumbering and gaps such as "7=3"
    // show up.
    QString Indexes() const
    {
        QStringList indexes;
        for (int i = 0; i < terms->Count(); ++i)
            indexes << terms->Entry(i)->Index() + "=" + terms->Entry(i)->Value();
        return indexes.join(' ');
    }
};

} // namespace

TEST(ArrayProperty, NewArrayIsEmptyAndWritesItsMax)
{
    ArrayTree t;
    // Max is the highest index, so an empty array reports -1.
    EXPECT_EQ(t.terms->Max(), -1);
    EXPECT_EQ(t.terms->ActiveChild(), -1);
    EXPECT_FALSE(t.terms->SaveActiveChild);
    EXPECT_FALSE(t.terms->ChildMustExist());
    // Max is written even when the array is empty.
    EXPECT_EQ(t.root->SaveLines(), QStringList({"Object Root", "  Array Terms", "    Max = -1", "  End Array", "End Object"}));
}

TEST(ArrayProperty, SetMaxGrowsAndShrinksItemByItem)
{
    ArrayTree t;
    // Each of the four new items is announced by an active-child change and then an add, and is
    // recorded as its own undoable action.
    t.terms->SetMax(3);
    EXPECT_EQ(t.Indexes(), "0=0 1=0 2=0 3=0");
    EXPECT_EQ(t.terms->Max(), 3);
    EXPECT_EQ(t.terms->ActiveChild(), 3);
    EXPECT_EQ(t.events, QStringList({"active 0", "add 0", "active 1", "add 1", "active 2", "add 2", "active 3", "add 3"}));
    EXPECT_EQ(t.actions, QStringList({"undoable Terms undoAdd 0", "undoable Terms undoAdd 1", "undoable Terms undoAdd 2",
                                      "undoable Terms undoAdd 3"}));
    EXPECT_TRUE(t.terms->IsDirty());

    t.events.clear();
    t.actions.clear();
    t.terms->SetMax(1);
    // Deletion runs from the top down, and the active child drops to -1 after the first deletion.
    EXPECT_EQ(t.events, QStringList({"delete 3", "active -1", "delete 2"}));
    EXPECT_EQ(t.actions, QStringList({"undoable Terms undoDelete2 3", "undoable Terms undoDelete2 2"}));
    EXPECT_EQ(t.Indexes(), "0=0 1=0");
    EXPECT_EQ(t.terms->ActiveChild(), -1);

    t.terms->SetMax(-1);
    EXPECT_EQ(t.terms->Count(), 0);
    EXPECT_EQ(t.terms->Max(), -1);
}

TEST(ArrayProperty, UndoAndRedoOfAResizeKeepMaxWithTheItems)
{
    ArrayTree t;
    // The growth is grouped so one undo reverses it. The item write and each deletion of the
    // shrink stay separate steps.
    t.link.history.SetGroupUndoActive(true);
    t.terms->SetMax(2);
    t.link.history.SetGroupUndoActive(false);
    tPexBaseProperty *item1 = t.terms->GetItem(1);
    t.terms->SetIntegerItem(1, 7);
    t.terms->SetMax(0);

    // The undo stack holds, from the top: the deletion of item 1, the deletion of item 2, the
    // write of 7, and the growth group. This first undo restores item 1 and Max becomes 1.
    t.link.history.Undo(); // the shrink, one deletion at a time
    EXPECT_EQ(t.terms->Max(), 1);
    EXPECT_EQ(t.terms->Count(), 2);
    t.link.history.Undo();
    EXPECT_EQ(t.Indexes(), "0=0 1=7 2=0");
    EXPECT_EQ(t.terms->Max(), 2);
    // Undo restores the same item object, not a new one.
    EXPECT_EQ(t.terms->GetItem(1), item1);
    t.link.history.Undo();
    t.link.history.Undo(); // the growth, as one group
    EXPECT_EQ(t.terms->Count(), 0);
    EXPECT_EQ(t.terms->Max(), -1);
    EXPECT_EQ(t.root->SaveLines(), QStringList({"Object Root", "  Array Terms", "    Max = -1", "  End Array", "End Object"}));

    t.link.history.Redo();
    EXPECT_EQ(t.Indexes(), "0=0 1=0 2=0");
    EXPECT_EQ(t.terms->Max(), 2);
    EXPECT_EQ(t.terms->GetItem(1), item1);
    t.link.history.Redo();
    EXPECT_EQ(t.terms->GetIntegerItem(1), 7);
    // These two redos replay the deletions of items 2 and 1, leaving one item.
    t.link.history.Redo();
    t.link.history.Redo();
    EXPECT_EQ(t.Indexes(), "0=0");
    EXPECT_EQ(t.terms->Max(), 0);
    EXPECT_EQ(t.root->SaveLines(), QStringList({"Object Root", "  Array Terms", "    Max = 0", "    Item( 0 ) = 0",
                                                "  End Array", "End Object"}));
}

TEST(ArrayProperty, DeletingAnItemRenumbersAndUndoPutsItBack)
{
    ArrayTree t;
    t.terms->SetMax(3);
    for (int i = 0; i < 4; ++i)
        t.terms->SetIntegerItem(i, 10 + i);
    tPexBaseProperty *second = t.terms->GetItem(1);
    // Later items move down one index, and Max follows the new count.
    t.terms->Delete(1);
    EXPECT_EQ(t.Indexes(), "0=10 1=12 2=13");
    EXPECT_EQ(t.terms->Max(), 2);
    t.link.history.Undo();
    EXPECT_EQ(t.Indexes(), "0=10 1=11 2=12 3=13");
    EXPECT_EQ(t.terms->GetItem(1), second);
    EXPECT_EQ(t.terms->Max(), 3);
    t.link.history.Redo();
    EXPECT_EQ(t.Indexes(), "0=10 1=12 2=13");
    EXPECT_EQ(t.terms->Max(), 2);
}

TEST(ArrayProperty, InsertNewChildLandsLastAndLeavesNoActiveChild)
{
    ArrayTree t;
    t.terms->SetMax(1);
    // The new item is appended at index 2 whatever the argument, and the active child is cleared.
    tPexBaseProperty *item = t.terms->InsertNewChild(0);
    EXPECT_EQ(t.terms->GetItem(2), item);
    EXPECT_EQ(item->Index(), "2");
    EXPECT_EQ(t.terms->Max(), 2);
    EXPECT_EQ(t.terms->ActiveChild(), -1);
}

TEST(ArrayProperty, ClearKeepsOrRemovesTheItems)
{
    ArrayTree t;
    t.terms->SetMax(2);
    t.terms->SetIntegerItem(0, 5);
    t.terms->SetIntegerItem(2, 6);
    // Without ClearRemovesChildren, the items stay and their values return to 0.
    t.terms->Clear();
    EXPECT_EQ(t.Indexes(), "0=0 1=0 2=0");
    EXPECT_EQ(t.terms->ActiveChild(), -1);
    t.terms->ClearRemovesChildren = true;
    t.terms->Clear();
    EXPECT_EQ(t.terms->Count(), 0);
    EXPECT_EQ(t.terms->Max(), -1);
}

TEST(ArrayProperty, IntegerItemAccessors)
{
    ArrayTree t;
    t.terms->SetMax(1);
    t.terms->SetIntegerItem(1, -4);
    EXPECT_EQ(t.terms->Item(1), -4);
    // The write is logged as a completed undoValue action with the new value.
    EXPECT_EQ(t.actions.last(), "complete Item undoValue -4");
    t.terms->GetItem(0)->SetValue("");
    // Empty text, an index past Max and a negative index all throw.
    EXPECT_THROW(t.terms->GetIntegerItem(0), platform::Error); // empty is no integer here
    EXPECT_THROW(t.terms->GetIntegerItem(2), platform::Error);
    EXPECT_THROW(t.terms->SetIntegerItem(-1, 0), platform::Error);

    // A plain array has no item type, so AddNewChild throws "Unable to create child".
    auto plain = NewRootProperty<tPexArrayProperty>("Plain", nullptr);
    try {
        plain->AddNewChild();
        ADD_FAILURE() << "a plain array makes no items";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), "Unable to create child");
    }
}

TEST(ArrayProperty, LoadSetsMaxBeforeReadingTheItems)
{
    // Whether the array starts empty or with Max 5, the loaded Max of 2 sets the size before the
    // items are read. "item" matches in any case, "05" is kept as text, and the array ends clean
    // with no active child.
    for (int before : {-1, 5}) {
        ArrayTree t;
        t.terms->SetMax(before);
        tErrorList errors;
        EXPECT_TRUE(t.root->LoadLines({"Object Root", "  Array Terms", "    Max = 2", "    Item( 0 ) = 4",
                                       "    item( 1 ) = 05", "    Item( 2 ) = -1", "  End Array", "End Object"},
                                      &errors));
        EXPECT_EQ(errors.Count(), 0);
        EXPECT_EQ(t.Indexes(), "0=4 1=05 2=-1") << before;
        EXPECT_EQ(t.terms->Max(), 2);
        EXPECT_EQ(t.terms->ActiveChild(), -1);
        EXPECT_FALSE(t.terms->IsDirty());
    }
}

TEST(ArrayProperty, ItemsTheArrayLacksAreCreatedAndBadNumbersThrow)
{
    ArrayTree t;
    tErrorList errors;
    // Item( 7 ) lies past Max, so it becomes an extra entry with a gap, while Max stays 1 and
    // Active Child is set to 1.
    EXPECT_TRUE(t.root->LoadLines({"Object Root", "  Array Terms", "    Active Child = 1", "    Max = 1",
                                   "    Item( 0 ) = 1", "    Item( 1 ) = 2", "    Item( 7 ) = 3", "  End Array",
                                   "End Object"},
                                  &errors));
    EXPECT_EQ(t.Indexes(), "0=1 1=2 7=3");
    EXPECT_EQ(t.terms->Max(), 1);
    EXPECT_EQ(t.terms->ActiveChild(), 1);

    ArrayTree bad;
    // A non-integer item throws instead of being added to the error list.
    EXPECT_THROW(bad.root->LoadLines({"Object Root", "  Array Terms", "    Item( 0 ) = x", "  End Array", "End Object"},
                                     &errors),
                 platform::Error);
    ArrayTree badMax;
    EXPECT_THROW(badMax.root->LoadLines({"Object Root", "  Array Terms", "    Max = two", "  End Array", "End Object"},
                                        &errors),
                 platform::Error);
}

TEST(ArrayProperty, MaxAboveTheListsLimitIsRefusedWithItsLine)
{
    ArrayTree t;
    t.terms->MaxLimit = 255;
    tErrorList errors;
    EXPECT_TRUE(t.root->LoadLines({"Object Root", "  Array Terms", "    Max = 200000", "    Max = 256", "    Max = 255",
                                   "    Item( 0 ) = 4", "  End Array", "End Object"},
                                  &errors));
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.Error(0)->ErrorText(), "Max = 200000 is larger than this list allows (255)");
    EXPECT_EQ(errors.Error(0)->ErrorLine(), 2);
    EXPECT_EQ(errors.Error(0)->Severity(), es_Error);
    EXPECT_EQ(errors.Error(1)->ErrorLine(), 3);
    EXPECT_EQ(t.terms->Max(), 255);
    EXPECT_EQ(t.terms->Count(), 256);
    EXPECT_EQ(t.terms->Entry(0)->Value(), "4");

    ArrayTree unbounded; // the default bound still stops a damaged file long before memory runs out
    EXPECT_TRUE(unbounded.root->LoadLines({"Object Root", "  Array Terms", "    Max = 200000", "  End Array", "End Object"},
                                          &errors));
    // A refused Max creates no items.
    EXPECT_EQ(unbounded.terms->Count(), 0);
}

TEST(ArrayProperty, UndoAndRedoOfAnItemLeaveTheTreeDirty)
{
    ArrayTree t;
    t.terms->SetMax(0);
    // The tree is cleaned first, so the checks show that undo itself marks the array and the root
    // dirty.
    t.root->SetIsDirty(false);
    t.link.history.Undo();
    EXPECT_EQ(t.terms->Count(), 0);
    EXPECT_TRUE(t.terms->IsDirty());
    EXPECT_TRUE(t.root->IsDirty());
    t.root->SetIsDirty(false);
    t.link.history.Redo();
    EXPECT_EQ(t.terms->Count(), 1);
    EXPECT_TRUE(t.terms->IsDirty());
    EXPECT_TRUE(t.root->IsDirty());
}
