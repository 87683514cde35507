/*
 * Tests the object array, a property that owns numbered items of one class, and the object list,
 * which wraps such an array beside other children. RecordTree puts an array of tRecord items under
 * a tValueTree root and logs each array notification into the tree's action list. This lets the
 * tests compare the exact order of prepare, undoable, complete and listener calls. The tests grow
 * and shrink the array with SetMax, delete, move, add and create items, and load and save it
 * through the root. They then take changes back through the history link and check that the same
 * objects, indexes, Max and dirty flags return.
 */
#include "valuetree.h"

#include "framework/objectarray.h"
#include "framework/typedproperties.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

#include <functional>

using namespace property_testing;

namespace {

// A record with values of its own, built by its constructor as the model's zones are.
class tRecord : public tPexCompoundProperty
{
public:
    // Each record builds a Name and a Level child in its constructor; the growth test checks that
    // these add no history steps of their own.
    tRecord(const QString &pName, tPexCompoundProperty *pOwner)
        : tPexCompoundProperty(pName, pOwner)
    {
        Name = NewProperty<tPexSimpleProperty>(QStringLiteral("Name"), this);
        Level = NewProperty<tPexIntegerProperty>(QStringLiteral("Level"), this);
    }

    tPexSimpleProperty *Name;
    tPexIntegerProperty *Level;
};

struct RecordTree : tValueTree
{
    tPexObjectArray *records =
        NewProperty<tPexObjectArray>("Records", root.get(), tPexBasePropertyClass::Of<tRecord>());

    RecordTree()
    {
        // Each handler appends one tagged line to actions, such as add 0, delete 5 or max 2, which
        // the tests match in order.
        records->OnAddChild = [this](tPexBaseProperty *c) { actions << "add " + c->Index(); };
        records->OnDelete = [this](int i, tPexBaseProperty *) { actions << "delete " + QString::number(i); };
        records->OnActiveChildChange = [this](tPexBaseProperty *, int i) { actions << "active " + QString::number(i); };
        records->SetOnMaxChange([this](tPexBaseProperty *, int v) { actions << "max " + QString::number(v); });
        records->OnCountChange = [this](tPexBaseProperty *, int v) { actions << "count " + QString::number(v); };
        Settle();
    }

    // Returns null when the item at i is not a tRecord.
    tRecord *Record(int i) const { return dynamic_cast<tRecord *>(records->GetItem(i)); }

    // Lists each item's index in order, such as 0 1 2, to show renumbering after a delete or an
    // undo.
    QString Indexes() const
    {
        QStringList indexes;
        for (int i = 0; i < records->Count(); ++i)
            indexes << records->Entry(i)->Index();
        return indexes.join(' ');
    }

    // Grows to pMax + 1 items, indexes 0 to pMax, and names them r0, r1 and so on. It then settles
    // so later checks start from the filled array; Fill(3) gives r0 to r3.
    void Fill(int pMax)
    {
        records->SetMax(pMax);
        for (int i = 0; i <= pMax; ++i)
            Record(i)->Name->SetValue("r" + QString::number(i));
        Settle();
    }
};

} // namespace

TEST(ObjectArray, NewArrayDefaults)
{
    RecordTree t;
    // Max -1 stands for no items, and the active child is -1 as well.
    EXPECT_EQ(t.records->Max(), -1);
    EXPECT_EQ(t.records->ActiveChild(), -1);
    EXPECT_TRUE(t.records->SaveActiveChild);
    EXPECT_TRUE(t.records->SaveMax());
    EXPECT_FALSE(t.records->ChildMustExist());
    EXPECT_EQ(t.records->ArrayClass().Keyword(), "Object");
    EXPECT_EQ(t.records->ClassType(), "ObjectArray");
}

TEST(ObjectArray, GrowingRecordsEachAdditionBetweenPrepareAndComplete)
{
    RecordTree t;
    // Growing from -1 to 2: prepare carries the old Max and complete the new one, and each
    // addition is recorded before its add handler runs. The active child, Max and count notices
    // follow complete, and the last new item becomes active.
    t.records->SetMax(2);
    EXPECT_EQ(t.actions, QStringList({
                             "prepare Records undoChangeMax -1",
                             "undoable Records undoAdd 0", "add 0",
                             "undoable Records undoAdd 1", "add 1",
                             "undoable Records undoAdd 2", "add 2",
                             "complete Records undoChangeMax 2",
                             "active 2", "max 2", "count 3",
                         }));
    EXPECT_EQ(t.Indexes(), "0 1 2");
    EXPECT_EQ(t.records->ActiveChild(), 2);
    EXPECT_TRUE(t.Record(1)->Name->PropertyName() == "Name");
    // The records' own children were built, not added: one step each in the history.
    EXPECT_EQ(t.link.history.UndoStack.Count(), 3);
}

TEST(ObjectArray, ShrinkingDeletesFromTheEndAndPullsTheActiveChildDown)
{
    RecordTree t;
    t.Fill(5);
    t.records->SetActiveChild(4);
    t.actions.clear();
    // Items are deleted from the end down, 5 to 2, and each delete handler runs before its undo
    // record. The active child 4 is above the new Max 1, so it is lowered to 1.
    t.records->SetMax(1);
    EXPECT_EQ(t.actions, QStringList({
                             "prepare Records undoChangeMax 5",
                             "delete 5", "undoable Records undoDelete2 5",
                             "delete 4", "undoable Records undoDelete2 4",
                             "delete 3", "undoable Records undoDelete2 3",
                             "delete 2", "undoable Records undoDelete2 2",
                             "complete Records undoChangeMax 1",
                             "active 1", "max 1", "count 2",
                         }));
    EXPECT_EQ(t.records->ActiveChild(), 1);

    // A resize that leaves the active child alone announces no change of it.
    t.records->SetActiveChild(0);
    t.actions.clear();
    // Grows to 3 and then shrinks to 2 with the active child at 0, which stays in range both
    // times.
    t.records->SetMax(3);
    t.records->SetActiveChild(0);
    t.actions.clear();
    t.records->SetMax(2);
    EXPECT_EQ(t.actions.filter("active").size(), 0);
    EXPECT_EQ(t.records->ActiveChild(), 0);
}

TEST(ObjectArray, UndoOfAResizeGroupRestoresTheSameRecords)
{
    RecordTree t;
    t.Fill(3);
    QList<tPexBaseProperty *> before;
    for (int i = 0; i < 4; ++i)
        before << t.records->GetItem(i);

    // With group undo on, the whole resize, three deletions, becomes one step that a single Undo
    // takes back.
    t.link.history.SetGroupUndoActive(true);
    t.records->SetMax(0);
    t.link.history.SetGroupUndoActive(false);
    EXPECT_EQ(t.records->Max(), 0);

    t.link.history.Undo();
    EXPECT_EQ(t.records->Max(), 3);
    EXPECT_EQ(t.Indexes(), "0 1 2 3");
    // Undo puts back the very objects that were deleted, not new ones, and they keep their values.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.records->GetItem(i), before[i]);
    EXPECT_EQ(t.Record(2)->Name->Value(), "r2");

    t.link.history.Redo();
    EXPECT_EQ(t.records->Max(), 0);
    EXPECT_EQ(t.records->Count(), 1);
    // After the redo, the saved lines hold only one item block.
    EXPECT_EQ(t.root->SaveLines().filter("Item(").size(), 1);

    // Undoing additions one at a time keeps Max with the items all the way down.
    RecordTree g;
    g.records->SetMax(2);
    // Without a group each addition is its own step: three undos take Max from 2 through 1 and 0
    // to -1, always one less than Count.
    for (int expected : {1, 0, -1}) {
        g.link.history.Undo();
        EXPECT_EQ(g.records->Max(), expected);
        EXPECT_EQ(g.records->Count(), expected + 1);
    }
}

TEST(ObjectArray, DeletingRenumbersAndUndoReinstatesAtThePosition)
{
    RecordTree t;
    t.Fill(3);
    tPexBaseProperty *second = t.records->GetItem(1);
    // Deleting index 1 of four renumbers the later items, so the indexes read 0 1 2 and Max drops
    // to 2.
    t.records->Delete(1);
    EXPECT_EQ(t.Indexes(), "0 1 2");
    EXPECT_EQ(t.records->Max(), 2);
    EXPECT_EQ(t.actions.filter("change").size(), 0); // no change handler on the root here
    // Undo puts the same object back at its old index, makes it active and renumbers the rest back
    // to 0 1 2 3.
    t.link.history.Undo();
    EXPECT_EQ(t.records->GetItem(1), second);
    EXPECT_EQ(t.records->ActiveChild(), 1);
    EXPECT_EQ(t.Indexes(), "0 1 2 3");
    EXPECT_EQ(t.records->Max(), 3);
    EXPECT_EQ(t.records->IndexOf(second), 1);
}

TEST(ObjectArray, ListenerExceptionsDoNotUndoTheResize)
{
    RecordTree t;
    // The Max listener throws. SetMax absorbs the exception, keeps both new items and leaves its
    // ChangingMax state.
    t.records->SetOnMaxChange([](tPexBaseProperty *, int) { throw platform::Error("listener"); });
    EXPECT_NO_THROW(t.records->SetMax(1));
    EXPECT_EQ(t.records->Count(), 2);
    EXPECT_FALSE(t.records->ChangingMax());
}

TEST(ObjectArray, ActiveChildBeyondMaxReadsAsNone)
{
    RecordTree t;
    t.Fill(2);
    // This child is not an item, so it counts for neither the active child nor IndexOf.
    auto *other = NewProperty<tPexSimpleProperty>("Other", t.records);
    // Index 3 is past Max 2, so the active child reads as -1.
    t.records->SetActiveChild(3);
    EXPECT_EQ(t.records->ActiveChild(), -1);
    EXPECT_FALSE(t.records->ActiveChildObjectIs(other));
    EXPECT_EQ(t.records->IndexOf(other), -1);
    t.root->SetActiveChild(0);
    EXPECT_TRUE(t.records->ActiveChildObjectIs(nullptr)); // the array itself is its owner's active child
}

TEST(ObjectArray, LoadsItemBlocksWithAndWithoutMax)
{
    const QStringList items{"    Object Item( 0 )", "      Name = a", "    End Object", "    Object Item( 1 )",
                            "      Name = b", "    End Object", "    Object Item( 2 )", "    End Object",
                            "    Object Item( 3 )", "      Level = 9", "    End Object", "  End ObjectArray"};
    // The same item blocks are loaded with and without a Max line; either way Max comes out as 3
    // and the items keep their values.
    for (bool withMax : {true, false}) {
        RecordTree t;
        QStringList lines{"Object Root", "  ObjectArray Records"};
        if (withMax)
            lines << "    Max = 3";
        lines << items << "End Object";
        tErrorList errors;
        EXPECT_TRUE(t.root->LoadLines(lines, &errors));
        EXPECT_EQ(t.records->Max(), 3);
        EXPECT_EQ(t.Indexes(), "0 1 2 3");
        EXPECT_EQ(t.Record(1)->Name->Value(), "b");
        EXPECT_EQ(t.Record(3)->Level->ValueAsInt(), 9);
        if (withMax) {
            EXPECT_EQ(errors.Count(), 0);
        } else {
            ASSERT_EQ(errors.Count(), 1);
            EXPECT_EQ(errors.Error(0)->ErrorText(), "Warning - array size not specified. Will be calculated");
            EXPECT_EQ(errors.Error(0)->ErrorLine(), 14);
            EXPECT_EQ(errors.Error(0)->Severity(), es_Default);
        }
        // Loading records no history.
        EXPECT_TRUE(t.link.history.UndoStack.IsEmpty());
    }
}

TEST(ObjectArray, ItemsPastTheLimitAreDroppedWithAWarning)
{
    const QString dropped = "7 2 Warning - this list allows items 0 to 1 only; later items are dropped";
    const QString unspecified = "13 0 Warning - array size not specified. Will be calculated";
    struct Case
    {
        const char *what;
        QStringList size; // the lines ahead of the items
        QStringList errors;
    };
    const Case cases[] = {
        // A refused Max is not applied, so the size comes from the items kept; it was given
        // all the same, and its own message says so.
        {"a Max above the limit", {"    Max = 2"}, {"1 1 Max = 2 is larger than this list allows (1)", dropped}},
        {"no Max", {}, {dropped, unspecified}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RecordTree t;
        // Only items 0 and 1 are allowed, so Max may be at most 1.
        t.records->MaxLimit = 1;
        QStringList lines{"Object Root", "  ObjectArray Records"};
        lines << c.size;
        // An item of each kind past the limit: a block with a nested block, and a line.
        lines << "    Object Item( 0 )" << "      Name = a" << "    End Object" << "    Object Item( 1 )"
              << "    End Object" << "    Object Item( 2 )" << "      Object Inner" << "      End Object"
              << "    End Object" << "    Item( 3 ) = d" << "  End ObjectArray" << "End Object";
        tErrorList errors;
        // Both items past the limit are dropped, the nested block and the one-line item alike, and
        // loading still succeeds.
        EXPECT_TRUE(t.root->LoadLines(lines, &errors));
        QStringList texts;
        for (int i = 0; i < errors.Count(); ++i) {
            const tError *e = errors.Error(i);
            // Counted as if the size lines were not there.
            const int line = e->ErrorLine() - int(c.size.size());
            texts << QStringLiteral("%1 %2 %3").arg(line).arg(int(e->Severity())).arg(e->ErrorText());
        }
        EXPECT_EQ(texts, c.errors);
        EXPECT_EQ(t.records->Max(), 1);
        EXPECT_EQ(t.Indexes(), "0 1");
        EXPECT_EQ(t.Record(0)->Name->Value(), "a");
    }
}

TEST(ObjectArray, AddTakesAPropertyOfItsClassOnly)
{
    RecordTree t;
    t.Fill(0);
    // Add takes a record made with no owner, and the array becomes its owner.
    auto record = NewRootProperty<tRecord>("Item", nullptr);
    tRecord *added = record.get();
    // The new item goes to index 1, after the one Fill(0) made, and Max follows it.
    EXPECT_EQ(t.records->Add(std::move(record)), 1);
    EXPECT_EQ(t.records->Max(), 1);
    EXPECT_EQ(t.Record(1), added);
    EXPECT_EQ(added->Owner(), t.records);
    // Only the undo record is logged: Add sends no add, active, max or count notice.
    EXPECT_EQ(t.actions, QStringList({"undoable Records undoAdd 1"}));

    try {
        // A property of another class is refused with an exception, and the count stays at 2.
        t.records->Add(NewRootProperty<tPexSimpleProperty>("Item", nullptr));
        FAIL() << "no exception";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), "Invalid Child type");
    }
    EXPECT_EQ(t.records->Count(), 2);
}

TEST(ObjectArray, CreateChildMakesItemsOfTheClass)
{
    RecordTree t;
    t.Fill(0);
    // A keyword of object item is accepted as well as a bare Item. The new item is named Item and
    // numbered next, 1 here.
    auto *block = dynamic_cast<tRecord *>(t.records->CreateChild("object item", "", "", "", nullptr, 0, 0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->PropertyName(), "Item");
    EXPECT_EQ(block->Index(), "1");
    // The value given, v, is set on the new item, which lands at entry 2.
    EXPECT_NE(dynamic_cast<tRecord *>(t.records->CreateChild("Item", "7", "v", "", nullptr, 0, 0)), nullptr);
    EXPECT_EQ(t.records->Entry(2)->Value(), "v");
    // A name other than Item makes nothing.
    EXPECT_EQ(t.records->CreateChild("Other", "", "", "", nullptr, 0, 0), nullptr);

    // Made without a class, the array makes plain one-line items.
    auto loose = NewRootProperty<tPexObjectArray>("Loose", nullptr);
    // Without a class, the items are plain one-line properties with no class type.
    loose->SetMax(1);
    EXPECT_EQ(loose->GetItem(1)->ClassType(), "");
    EXPECT_EQ(loose->GetItem(1)->Index(), "1");
}

TEST(ObjectArray, ClearKeepsOrRemovesTheItems)
{
    RecordTree t;
    t.Fill(1);
    // By default Clear keeps every item and resets its children: Name to empty and Level to 0.
    t.records->Clear();
    EXPECT_EQ(t.records->Count(), 2);
    EXPECT_EQ(t.Record(0)->Name->Value(), "");
    EXPECT_EQ(t.Record(0)->Level->Value(), "0");
    // With ClearRemovesChildren set, Clear removes the items as well, and Max goes back to -1.
    t.records->ClearRemovesChildren = true;
    t.records->Clear();
    EXPECT_EQ(t.records->Count(), 0);
    EXPECT_EQ(t.records->Max(), -1);
}

namespace {

// A list with a flag of its own beside its items, as the caller-ID list has.
class tFlaggedList : public tPexObjectList
{
public:
    // The list's items are plain simple properties; Sent is a child of the list that sits beside
    // its array.
    tFlaggedList(const QString &pName, tPexCompoundProperty *pOwner)
        : tPexObjectList(pName, pOwner, tPexBasePropertyClass::Of<tPexSimpleProperty>())
    {
        Flag = NewProperty<tPexBooleanProperty>(QStringLiteral("Sent"), this);
    }

    tPexBooleanProperty *Flag;
};

} // namespace

TEST(ObjectList, WrapsItsArrayAndWritesNoMaxOfItsOwn)
{
    tValueTree t;
    auto *list = NewProperty<tFlaggedList>("IDs", t.root.get());
    list->SetMax(1);
    list->GetItem(0)->SetValue("first");
    list->GetItem(1)->SetValue("second");
    list->Flag->SetValueAsBool(true);
    // The list saves its array as a nested block of the same name, with Active Child and Max
    // inside it, then its own Sent child. Active Child is 1 because growing made the last item
    // active.
    const QStringList expected{"Object Root",  "  ObjectList IDs",  "    ObjectArray IDs", "      Active Child = 1",
                               "      Max = 1", "      Item( 0 ) = first", "      Item( 1 ) = second",
                               "    End ObjectArray", "    Sent = TRUE", "  End ObjectList", "End Object"};
    EXPECT_EQ(t.root->SaveLines(), expected);

    tValueTree fresh;
    auto *copy = NewProperty<tFlaggedList>("IDs", fresh.root.get());
    tErrorList errors;
    // Loading the saved lines and saving them again gives the same lines.
    EXPECT_TRUE(fresh.root->LoadLines(expected, &errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(copy->Max(), 1);
    EXPECT_EQ(copy->GetItem(1)->Value(), "second");
    EXPECT_TRUE(copy->Flag->ValueAsBool());
    EXPECT_EQ(fresh.root->SaveLines(), expected);
}

TEST(ObjectList, ReadsMaxAndTheArrayBlockAheadOfItsOtherChildren)
{
    tValueTree t;
    auto *list = NewProperty<tFlaggedList>("IDs", t.root.get());
    tErrorList errors;
    // A Max at the list's level is applied, and the array block is read whatever its name and the
    // case of its keyword.
    EXPECT_TRUE(t.root->LoadLines({"Object Root", "  ObjectList IDs", "    Max = 2", "    objectarray whatever",
                                   "      Item( 1 ) = b", "    End ObjectArray", "    Sent = TRUE", "  End ObjectList",
                                   "End Object"},
                                  &errors));
    EXPECT_EQ(list->Max(), 2);
    EXPECT_EQ(list->GetItem(1)->Value(), "b");
    EXPECT_TRUE(list->Flag->ValueAsBool());
}

TEST(ObjectList, AMaxAboveItsArraysLimitIsRefused)
{
    tValueTree t;
    auto *list = NewProperty<tFlaggedList>("IDs", t.root.get());
    // The list checks a loaded Max against its array's limit.
    list->Array()->MaxLimit = 3;
    tErrorList errors;
    t.root->LoadLines({"Object Root", "  ObjectList IDs", "    Max = 100000000", "  End ObjectList", "End Object"},
                      &errors);
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.Error(0)->ErrorText(), "Max = 100000000 is larger than this list allows (3)");
    // The error names the Max line, index 2, and Max stays at -1.
    EXPECT_EQ(errors.Error(0)->ErrorLine(), 2);
    EXPECT_EQ(list->Max(), -1);
}

TEST(ObjectList, ActiveChildStaysWithinMax)
{
    tValueTree t;
    auto *list = NewProperty<tFlaggedList>("IDs", t.root.get());
    list->SetMax(30);
    list->SetActiveChild(20);
    EXPECT_EQ(list->ActiveChild(), 20);
    // Shrinking below the active child pulls it down to the new Max; the list reports its array's
    // Max.
    list->SetMax(10);
    EXPECT_EQ(list->ActiveChild(), 10);
    EXPECT_EQ(list->Array()->Max(), 10);
    // Deleting the last item, 10, moves the active child to 9.
    list->Delete(10);
    EXPECT_EQ(list->ActiveChild(), 9);
    // SetSaveMax is passed on to the array.
    list->SetSaveMax(false);
    EXPECT_FALSE(list->Array()->SaveMax());
}

TEST(ObjectList, ListWithoutArraySkipsItsBlock)
{
    tValueTree t;
    // Made without a class, the list has no array, and AddNewChild gives null.
    auto *loose = NewProperty<tPexObjectList>("Loose", t.root.get());
    EXPECT_EQ(loose->Array(), nullptr);
    EXPECT_EQ(loose->AddNewChild(), nullptr);
    tErrorList errors;
    int line = 1;
    // The nested ObjectList's own End line does not end the read, so line stops at index 5, past
    // the outer End ObjectList. The item line in between is skipped without error.
    EXPECT_FALSE(loose->Load({"  ObjectList Loose", "    ObjectList Inner", "    End ObjectList",
                              "    Item( 0 ) = x", "  End ObjectList", "  After = 1"},
                             line, false, false, &errors));
    EXPECT_EQ(line, 5);
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(loose->Count(), 0);
}

TEST(ObjectArray, StructuralUndoAndRedoLeaveTheTreeDirty)
{
    // Each step changes the structure of a filled array of two items.
    const std::pair<const char *, std::function<void(RecordTree &)>> steps[] = {
        {"grow", [](RecordTree &t) { t.records->SetMax(2); }},
        {"delete", [](RecordTree &t) { t.records->Delete(0); }},
        {"move", [](RecordTree &t) { t.records->Move(0, 1); }},
    };
    for (const auto &[name, step] : steps) {
        SCOPED_TRACE(name);
        RecordTree t;
        t.Fill(1);
        step(t);
        // The flag is cleared before each history call, so the checks show that undo and redo
        // themselves mark the array and the root dirty.
        t.root->SetIsDirty(false);
        t.link.history.Undo();
        EXPECT_TRUE(t.records->IsDirty());
        EXPECT_TRUE(t.root->IsDirty());
        t.root->SetIsDirty(false);
        t.link.history.Redo();
        EXPECT_TRUE(t.records->IsDirty());
        EXPECT_TRUE(t.root->IsDirty());
        // Max stays one below Count after each step is undone and redone.
        EXPECT_EQ(t.records->Max(), t.records->Count() - 1);
    }
}
