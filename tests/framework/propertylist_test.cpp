// Structural changes of a child list, recorded for undo and taken back through the history.

#include "historylink.h"
#include "propertytree.h"

#include "platform/exception.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

// A compound that hands every recorded action to its child list, so that the list's whole
// dispatch (clear and sort included) can be driven through the history.
class tListOwner : public tPexCompoundProperty
{
public:
    using tPexCompoundProperty::tPexCompoundProperty;
    void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override
    {
        // The scope lives until the list's Undo returns, so the whole dispatch, clear and sort
        // included, runs inside it; Redo opens no such scope.
        tUndoingScope raise(*this, true);
        Children()->Undo(pUndoAction, pUndoString);
    }
    void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override
    {
        Children()->Redo(pUndoAction, pUndoString);
    }
};

// A live tree A B C D E under a root that records into a history, which starts empty.
template <class Owner = tPexCompoundProperty>
struct LiveList
{
    tPropertyPtr<tTestRoot> root = NewRootProperty<tTestRoot>("Root", nullptr);
    Owner *owner = NewProperty<Owner>("Owner", root.get());
    std::vector<tPexBaseProperty *> objects;
    // Members are built in declaration order, so root and owner exist before the link is given the
    // root.
    tHistoryLink link{root.get()};
    QStringList recorded;

    LiveList()
    {
        for (const char *name : {"A", "B", "C", "D", "E"})
            objects.push_back(NewProperty<tPexSimpleProperty>(name, owner));
        // The five additions above reached the history too; clearing it leaves each test's first
        // Undo acting on the test's own step.
        link.history.Clear();
        // Watch what reaches the history, then pass it on.
        auto record = root->OnUndoableAction;
        // The previous handler is copied out before it is replaced, so each action is logged and
        // then still handed on to the history.
        root->OnUndoableAction = [this, record](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
            recorded << QStringLiteral("undo %1 %2").arg(int(a)).arg(s);
            record(o, a, s);
        };
        auto redo = root->OnRedoableAction;
        root->OnRedoableAction = [this, redo](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
            recorded << QStringLiteral("redo %1 %2").arg(int(a)).arg(s);
            redo(o, a, s);
        };
    }

    tPexPropertyList *list() { return owner->Children(); }
    QString names() { return ChildNames(owner); }
};

// Builds the same text as the wrapped handlers, so expected lists compare directly with recorded.
QString Rec(const char *side, tPexFileUndoAction action, const char *text)
{
    return QStringLiteral("%1 %2 %3").arg(side).arg(int(action)).arg(text);
}

} // namespace

TEST(ChildList, DeleteUndoRedoKeepsTheObject)
{
    LiveList<> t;
    // Deleting C leaves it held by the list as its first deleted child rather than destroyed,
    // which is why undo gets back the same object.
    t.owner->Delete(2);
    EXPECT_EQ(t.names(), "A B D E");
    EXPECT_EQ(t.list()->DeletedChild(0), t.objects[2]);
    t.link.history.Undo();
    EXPECT_EQ(t.owner->Entry(2), t.objects[2]);
    t.link.history.Redo();
    EXPECT_EQ(t.names(), "A B D E");
    t.link.history.Undo();
    EXPECT_EQ(t.owner->Entry(2), t.objects[2]);
    // Each step records its inverse: the delete records undoDelete2 with index 2, its undo records
    // undoInsert2 for the redo, and the redo records the deletion again.
    EXPECT_EQ(t.recorded, QStringList({Rec("undo", undoDelete2, "2"), Rec("redo", undoInsert2, "2"),
                                       Rec("undo", undoDelete2, "2"), Rec("redo", undoInsert2, "2")}));
}

TEST(ChildList, TwoDeletesComeBackLastFirst)
{
    LiveList<> t;
    t.owner->Delete(1);
    // After B is gone the list is A C D E, so index 3 is E.
    t.owner->Delete(3); // E
    t.link.history.Undo();
    EXPECT_EQ(t.owner->Entry(3), t.objects[4]);
    EXPECT_EQ(t.names(), "A C D E");
    t.link.history.Undo();
    EXPECT_EQ(t.owner->Entry(1), t.objects[1]);
    EXPECT_EQ(t.names(), "A B C D E");
    // With both deletions undone the list holds no deleted child any more.
    EXPECT_EQ(t.list()->DeletedCount(), 0);
}

// Undoing an addition takes a child away too; a later undo of an earlier deletion must still
// bring back the child that deletion took, and a redo of the addition the added one.
TEST(ChildList, AnUndoneAdditionDoesNotStandInForAnEarlierDeletion)
{
    LiveList<> t;
    t.owner->Delete(1);
    // The list is now A C D E F; the first Undo removes F and the second must return B, not F, to
    // index 1.
    auto *f = NewProperty<tPexSimpleProperty>("F", t.owner);
    t.link.history.Undo();
    t.link.history.Undo();
    EXPECT_EQ(t.owner->Entry(1), t.objects[1]);
    EXPECT_EQ(t.names(), "A B C D E");
    t.link.history.Redo();
    t.link.history.Redo();
    // Redoing the deletion and then the addition rebuilds A C D E F with the same F at index 4.
    EXPECT_EQ(t.names(), "A C D E F");
    EXPECT_EQ(t.owner->Entry(4), f);
    t.link.history.Undo();
    t.link.history.Undo();
    EXPECT_EQ(t.owner->Entry(1), t.objects[1]);
}

TEST(ChildList, AddAndInsertUndoRedo)
{
    LiveList<> t;
    auto *f = NewProperty<tPexSimpleProperty>("F", t.owner);
    // The addition records undoAdd with the index F took, 5, the count before it was added.
    EXPECT_EQ(t.recorded, QStringList({Rec("undo", undoAdd, "5")}));
    t.link.history.Undo();
    EXPECT_EQ(t.names(), "A B C D E");
    t.link.history.Redo();
    EXPECT_EQ(t.owner->Entry(5), f);

    // F is taken from index 5 and put in front; the last record is the insert at 0.
    t.list()->Insert(0, t.list()->Extract(5));
    EXPECT_EQ(t.names(), "F A B C D E");
    EXPECT_EQ(t.recorded.last(), Rec("undo", undoInsert2, "0"));
    t.link.history.Undo();
    // The undo of the insert leaves F out of the list rather than back at index 5.
    EXPECT_EQ(t.names(), "A B C D E");
    t.link.history.Redo();
    EXPECT_EQ(t.owner->Entry(0), f);
}

TEST(ChildList, MoveAndSwapRecordTheirIndices)
{
    LiveList<> t;
    QStringList events;
    t.owner->OnMoveChild = [&](int a, int b) { events << QStringLiteral("move %1,%2").arg(a).arg(b); };
    t.owner->OnSwapChild = [&](int a, int b) { events << QStringLiteral("swap %1,%2").arg(a).arg(b); };

    // B goes from index 1 to 3, shifting C and D down: A C D B E.
    t.owner->Move(1, 3);
    EXPECT_EQ(t.names(), "A C D B E");
    t.link.history.Undo();
    EXPECT_EQ(t.names(), "A B C D E");
    t.link.history.Redo();
    EXPECT_EQ(t.names(), "A C D B E");
    // The undo of the move is recorded as the reverse move 3,1.
    EXPECT_EQ(t.recorded, QStringList({Rec("undo", undoMove, "1,3"), Rec("redo", undoMove, "3,1"),
                                       Rec("undo", undoMove, "1,3")}));

    t.recorded.clear();
    // On A C D B E, swapping the ends gives E C D B A; a swap is its own inverse, so its undo
    // records the same indices 0,4.
    t.owner->Swap(0, 4);
    EXPECT_EQ(t.names(), "E C D B A");
    t.link.history.Undo();
    EXPECT_EQ(t.names(), "A C D B E");
    EXPECT_EQ(t.owner->Entry(0), t.objects[0]);
    EXPECT_EQ(t.recorded, QStringList({Rec("undo", undoSwap2, "0,4"), Rec("redo", undoSwap2, "0,4")}));
    // The move and swap handlers fire for the first step and for every undo and redo, each with
    // the indices actually used.
    EXPECT_EQ(events, QStringList({"move 1,3", "move 3,1", "move 1,3", "swap 0,4", "swap 0,4"}));

    // To the same place: nothing recorded, nothing fired.
    t.recorded.clear();
    events.clear();
    // Moving or swapping an index with itself is a no-op.
    t.owner->Move(2, 2);
    t.owner->Swap(3, 3);
    EXPECT_TRUE(t.recorded.isEmpty());
    EXPECT_TRUE(events.isEmpty());
}

TEST(ChildList, ClearAndSortComeBackInTheirFormerOrder)
{
    // tListOwner is needed here: the clear and sort actions reach the list only through its
    // owner's Undo and Redo.
    LiveList<tListOwner> t;
    t.list()->Clear();
    EXPECT_EQ(t.owner->Count(), 0);
    t.link.history.Undo();
    EXPECT_EQ(t.names(), "A B C D E");
    EXPECT_EQ(t.owner->Entry(4), t.objects[4]);
    t.link.history.Redo();
    EXPECT_EQ(t.owner->Count(), 0);
    t.link.history.Undo();
    // Clear records undoClear with the count 5, and its undo records undoUnClear for the redo.
    EXPECT_EQ(t.recorded, QStringList({Rec("undo", undoClear, "5"), Rec("redo", undoUnClear, "5"),
                                       Rec("undo", undoClear, "5"), Rec("redo", undoUnClear, "5")}));

    t.recorded.clear();
    t.list()->Swap(0, 2); // C B A D E
    // The comparator compares b with a, so the order comes out descending.
    t.list()->Sort([](tPexBaseProperty *a, tPexBaseProperty *b) {
        return b->PropertyName().compare(a->PropertyName());
    });
    EXPECT_EQ(t.names(), "E D C B A");
    t.link.history.Undo();
    EXPECT_EQ(t.names(), "C B A D E");
    t.link.history.Redo();
    EXPECT_EQ(t.names(), "E D C B A");
    t.link.history.Undo();
    EXPECT_EQ(t.names(), "C B A D E");
    // A, first built, is back at index 2 of C B A D E after the sort's undo.
    EXPECT_EQ(t.owner->Entry(2), t.objects[0]);
    // mid(1) drops the record of the swap made before sorting.
    EXPECT_EQ(t.recorded.mid(1), QStringList({Rec("undo", undoSort, "5"), Rec("redo", undoUnSort, "5"),
                                              Rec("undo", undoSort, "5"), Rec("redo", undoUnSort, "5")}));
}

TEST(ChildList, ClearUndoListDuringAnUndoIsRefused)
{
    LiveList<> t;
    t.owner->Delete(0);
    QString refused;
    bool armed = false; // assigning the handler calls it at once
    t.root->SetOnChange([&](tPexBaseProperty *) {
        if (!armed)
            return;
        try {
            t.list()->ClearUndoList(true);
        } catch (const platform::Error &e) {
            refused = e.message();
        }
    });
    armed = true;
    // Undoing a value on B fires the root's change handler while the undo is in progress, and that
    // handler tries to clear the list's undo data.
    t.objects[1]->Undo(undoValue, "changed"); // its change handler runs while undoing
    EXPECT_EQ(refused, "Internal Error - 093");
    // The refused clear leaves A held as a deleted child.
    EXPECT_EQ(t.list()->DeletedCount(), 1);
}

TEST(ChildList, ClearUndoListFreesDeletedChildren)
{
    LiveList<> t;
    auto *inner = NewProperty<tPexCompoundProperty>("Inner", t.owner);
    NewProperty<tPexSimpleProperty>("X", inner);
    // X is held in Inner's list and A in the owner's, two levels below the root.
    inner->Delete(0);
    t.owner->Delete(0);

    // While the root reads a file the forgetting reaches no handler.
    t.recorded.clear();
    t.root->SetLoading(true);
    // Clearing from the root's list also empties the deleted children of the lists below it.
    t.root->Children()->ClearUndoList(true);
    t.root->SetLoading(false);
    EXPECT_TRUE(t.recorded.isEmpty());
    EXPECT_EQ(t.list()->DeletedCount(), 0);
    EXPECT_EQ(inner->Children()->DeletedCount(), 0);

    // With A gone this deletes B, now first.
    t.owner->Delete(0);
    t.list()->ClearUndoList(true);
    EXPECT_EQ(t.recorded.last(), Rec("undo", undoClearUndoList2, ""));
    // Outside loading the clear is recorded, with empty text, and the history has nothing left to
    // undo.
    EXPECT_FALSE(t.link.history.CanUndo());
}

TEST(ChildList, ClearUndoListReachesWhatWasRecordedAfterAnEarlierClear)
{
    LiveList<> t;
    auto *inner = NewProperty<tPexCompoundProperty>("Inner", t.owner);
    auto *deeper = NewProperty<tPexCompoundProperty>("Deeper", inner);
    NewProperty<tPexSimpleProperty>("X", deeper);
    NewProperty<tPexSimpleProperty>("Y", deeper);
    t.root->Children()->ClearUndoList(true);

    deeper->Delete(0);
    // A comparator that calls every pair equal still records one sort of Inner's list.
    inner->Children()->Sort([](tPexBaseProperty *, tPexBaseProperty *) { return 0; });
    ASSERT_EQ(deeper->Children()->DeletedCount(), 1);
    ASSERT_EQ(inner->Children()->SortedChildren().Count(), 1);

    // A second clear from the root must still reach the deletion and the sort recorded since the
    // first one.
    t.root->Children()->ClearUndoList(true);
    EXPECT_EQ(deeper->Children()->DeletedCount(), 0);
    EXPECT_EQ(inner->Children()->SortedChildren().Count(), 0);
}

TEST(ChildList, LookupsAndRemove)
{
    LiveList<> t;
    auto *inner = NewProperty<tPexCompoundProperty>("Inner", t.owner);
    auto *deep = NewProperty<tPexSimpleProperty>("Deep", "1", inner);
    // Indices below zero or at Count give nullptr rather than throwing.
    EXPECT_EQ(t.list()->Item(-1), nullptr);
    EXPECT_EQ(t.list()->Item(t.list()->Count()), nullptr);
    // The lowercase name still finds Deep when the search goes below direct children, so names
    // match without regard to case; with false only direct children are searched.
    EXPECT_EQ(t.list()->FindChild("deep", "1", false), nullptr);
    EXPECT_EQ(t.list()->FindChild("deep", "1", true), deep);
    EXPECT_EQ(t.list()->FindChild("c", "", false), t.objects[2]);

    t.owner->SetActiveChild(2);
    // Remove answers the index it took the child from and resets the active child that pointed at
    // it; a second Remove finds nothing and answers -1.
    EXPECT_EQ(t.list()->Remove(t.objects[2]), 2);
    EXPECT_EQ(t.owner->ActiveChild(), -1);
    EXPECT_EQ(t.list()->Remove(t.objects[2]), -1);

    // An index past the end or malformed move text throws platform::Error.
    EXPECT_THROW(t.list()->Delete(99), platform::Error);
    EXPECT_THROW(t.list()->Move("1;2"), platform::Error);
}
