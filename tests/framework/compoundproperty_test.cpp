/*
 * Checks tPexCompoundProperty, a property that owns an ordered list of children. The tests cover
 * its defaults, the clamped and announced active child index, clearing, change notices rising from
 * a grandchild through every owner, cleanness spreading down from the root, deletion, undo
 * dispatch and enabling. tHistoryLink attaches an undo history to a root, so history.Undo and Redo
 * replay the steps recorded in that tree.
 */
#include "historylink.h"
#include "propertytree.h"

#include "platform/exception.h"

#include <gtest/gtest.h>

#include <functional>

using namespace property_testing;

namespace {

// This is the tree every test starts from: Root holds Block, and Block holds A, B and C, with G
// under B. activeEvents keeps each index Block announces, and the handler also checks that Block
// is the sender.
struct ThreeChildren
{
    tPropertyPtr<tTestRoot> root = NewRootProperty<tTestRoot>("Root", nullptr);
    tPexCompoundProperty *block = NewProperty<tPexCompoundProperty>("Block", root.get());
    tPexSimpleProperty *a = NewProperty<tPexSimpleProperty>("A", block);
    tPexCompoundProperty *b = NewProperty<tPexCompoundProperty>("B", block);
    tPexSimpleProperty *grandchild = NewProperty<tPexSimpleProperty>("G", b);
    tPexSimpleProperty *c = NewProperty<tPexSimpleProperty>("C", block);
    QList<int> activeEvents;

    ThreeChildren()
    {
        block->OnActiveChildChange = [this](tPexBaseProperty *sender, int index) {
            EXPECT_EQ(sender, block);
            activeEvents << index;
        };
    }
};

} // namespace

TEST(CompoundProperty, NewCompoundDefaults)
{
    ThreeChildren t;
    // A new compound has no active child (-1) and saves both its active child and its maximum. It
    // starts dirty, and the root is dirty with it.
    EXPECT_EQ(t.block->ActiveChild(), -1);
    EXPECT_TRUE(t.block->SaveActiveChild);
    EXPECT_TRUE(t.block->SaveMax());
    EXPECT_TRUE(t.block->IsDirty());
    EXPECT_TRUE(t.root->IsDirty());
    EXPECT_EQ(t.block->ClassType(), "Object");
    EXPECT_EQ(t.block->TerminationString(), "End Object");
    EXPECT_EQ(t.block->PrintStructureString(), "Object Block");
}

TEST(CompoundProperty, ActiveChildIsClampedAndAnnouncedOnChange)
{
    ThreeChildren t;
    // 7 is past the last index 2, so it is clamped to 2. Setting 2 again is no change and
    // announces nothing, so only one event is recorded.
    t.block->SetActiveChild(7);
    EXPECT_EQ(t.block->ActiveChild(), 2);
    t.block->SetActiveChild(2);
    EXPECT_EQ(t.activeEvents, QList<int>({2}));
    EXPECT_TRUE(t.block->ActiveChildObjectIs(t.c));
    EXPECT_TRUE(t.c->IamActiveChild());

    // ChangeActiveChild takes a child pointer. G belongs to B, not to Block, so it is refused with
    // false and the index stays 0. nullptr is accepted and clears the index to -1.
    EXPECT_TRUE(t.block->ChangeActiveChild(t.a));
    EXPECT_FALSE(t.block->ChangeActiveChild(t.grandchild));
    EXPECT_EQ(t.block->ActiveChild(), 0);
    EXPECT_TRUE(t.block->ChangeActiveChild(nullptr));
    EXPECT_EQ(t.activeEvents, QList<int>({2, 0, -1}));
}

TEST(CompoundProperty, ChangingMaxDefersTheActiveChild)
{
    ThreeChildren t;
    // While the bracket is open, no request is announced. Closing it applies only the last
    // request, 5 clamped to 2, and announces it once.
    t.block->SetChangingMax(true);
    t.block->SetActiveChild(1);
    t.block->SetActiveChild(5);
    EXPECT_TRUE(t.activeEvents.isEmpty());
    t.block->SetChangingMax(false);
    EXPECT_EQ(t.activeEvents, QList<int>({2}));
    // The same request again changes nothing when the bracket closes.
    t.block->SetChangingMax(true);
    t.block->SetActiveChild(2);
    t.block->SetChangingMax(false);
    EXPECT_EQ(t.activeEvents, QList<int>({2}));
}

TEST(CompoundProperty, ClearEmptiesValuesButKeepsChildren)
{
    // Clear empties values down the whole subtree, including Block's own value, and resets the
    // active child to -1. The three children themselves stay in place.
    ThreeChildren t;
    t.a->SetValue("a");
    t.grandchild->SetValue("g");
    t.block->SetValue("own");
    t.block->SetActiveChild(1);
    t.block->Clear();
    EXPECT_EQ(ChildNames(t.block), "A B C");
    EXPECT_EQ(t.a->Value(), "");
    EXPECT_EQ(t.grandchild->Value(), "");
    EXPECT_EQ(t.block->Value(), "");
    EXPECT_EQ(t.block->ActiveChild(), -1);
}

TEST(CompoundProperty, GrandchildChangeNamesTheChangedChild)
{
    ThreeChildren t;
    QStringList seen;
    // Each watched level records its own name, the property passed to its OnChange, and what
    // ChangedChild reports during that call.
    auto watch = [&](tPexCompoundProperty *level) {
        level->SetOnChange([&seen, level](tPexBaseProperty *changed) {
            const tPexBaseProperty *named = level->ChangedChild();
            seen << level->PropertyName() + ":" + changed->PropertyName() + ":" + (named ? named->PropertyName() : "-");
        });
    };
    t.grandchild->SetOnChange([&](tPexBaseProperty *changed) { seen << "G:" + changed->PropertyName(); });
    watch(t.b);
    watch(t.block);
    watch(t.root.get());
    seen.clear();
    t.grandchild->SetValue("x");
    // The notice travels from G upward through B, Block and Root in that order. Each level sees G
    // both as the changed property and as its ChangedChild, and ChangedChild is empty again
    // afterwards.
    EXPECT_EQ(seen, QStringList({"G:G", "B:G:G", "Block:G:G", "Root:G:G"}));
    EXPECT_EQ(t.block->ChangedChild(), nullptr);
}

TEST(CompoundProperty, CleaningTheRootCleansTheTree)
{
    ThreeChildren t;
    QStringList cleaned;
    // Only Block, A and G get a handler, so the log lists them in tree order. C is cleaned as
    // well, without a handler.
    for (tPexBaseProperty *p : std::initializer_list<tPexBaseProperty *>{t.block, t.a, t.grandchild})
        p->OnDirtyChange = [&](tPexBaseProperty *o, bool state) { cleaned << o->PropertyName() + (state ? "+" : "-"); };
    t.root->SetIsDirty(false);
    EXPECT_FALSE(t.grandchild->IsDirty());
    EXPECT_FALSE(t.c->IsDirty());
    EXPECT_EQ(cleaned, QStringList({"Block-", "A-", "G-"}));
}

TEST(CompoundProperty, DeleteAnnouncesMarksDirtyAndUndoes)
{
    ThreeChildren t;
    tHistoryLink link(t.root.get());
    // Cleaning first makes sure the dirty state seen after Delete comes from the delete itself.
    t.root->SetIsDirty(false);
    QStringList events;
    t.block->OnRemoveChild = [&](tPexBaseProperty *child) { events << "remove " + child->PropertyName(); };
    t.block->OnDelete = [&](int index, tPexBaseProperty *child) {
        events << QStringLiteral("delete %1 ").arg(index) + child->PropertyName();
    };
    // Delete fires OnRemoveChild before OnDelete, and OnDelete also gets the old index. Undo puts
    // B back at index 1 with G still under it, and redo removes B again. An index past the end
    // throws platform::Error.
    t.block->Delete(1);
    EXPECT_EQ(events, QStringList({"remove B", "delete 1 B"}));
    EXPECT_TRUE(t.block->IsDirty());
    EXPECT_EQ(ChildNames(t.block), "A C");

    link.history.Undo();
    EXPECT_EQ(t.block->Entry(1), t.b);
    EXPECT_EQ(t.b->Entry(0), t.grandchild);
    link.history.Redo();
    EXPECT_EQ(ChildNames(t.block), "A C");
    EXPECT_THROW(t.block->Delete(5), platform::Error);
}

TEST(CompoundProperty, UndoDispatchesActiveChildAndValue)
{
    ThreeChildren t;
    tHistoryLink link(t.root.get());
    // Undo with undoChangeActiveChild reads the index from text. The later value change is
    // recorded by the history: undo restores the empty value and redo brings it back. An undo kind
    // the compound does not handle throws.
    t.block->Undo(undoChangeActiveChild, "1");
    EXPECT_EQ(t.block->ActiveChild(), 1);
    t.block->SetValue("v");
    link.history.Undo();
    EXPECT_EQ(t.block->Value(), "");
    link.history.Redo();
    EXPECT_EQ(t.block->Value(), "v");
    EXPECT_THROW(t.block->Undo(undoDelete2, "x"), platform::Error);
}

TEST(CompoundProperty, EnabledCascades)
{
    ThreeChildren t;
    // Disabling Block disables every descendant but leaves its owner enabled.
    t.block->SetEnabled(false);
    EXPECT_FALSE(t.grandchild->Enabled());
    EXPECT_FALSE(t.c->Enabled());
    EXPECT_TRUE(t.root->Enabled());
}

TEST(CompoundProperty, StructuralUndoAndRedoLeaveTheTreeDirty)
{
    // Saved between the step and its undo, the tree must not look saved after the undo or the
    // redo: the file no longer holds what the tree shows.
    const std::pair<const char *, std::function<void(ThreeChildren &)>> steps[] = {
        {"add", [](ThreeChildren &t) { NewProperty<tPexSimpleProperty>("D", t.block); }},
        {"insert", [](ThreeChildren &t) { t.block->Children()->Insert(0, t.block->Children()->Extract(2)); }},
        {"delete", [](ThreeChildren &t) { t.block->Delete(1); }},
        {"move", [](ThreeChildren &t) { t.block->Move(0, 2); }},
        {"swap", [](ThreeChildren &t) { t.block->Swap(0, 2); }},
    };
    // Each step runs on a fresh tree with its own history. The child names after the step are the
    // reference: undo must leave a different order and redo must restore exactly that one.
    for (const auto &[name, step] : steps) {
        SCOPED_TRACE(name);
        ThreeChildren t;
        tHistoryLink link(t.root.get());
        step(t);
        const QString after = ChildNames(t.block);
        t.root->SetIsDirty(false);
        link.history.Undo();
        EXPECT_NE(ChildNames(t.block), after);
        EXPECT_TRUE(t.block->IsDirty());
        EXPECT_TRUE(t.root->IsDirty());
        t.root->SetIsDirty(false);
        link.history.Redo();
        EXPECT_EQ(ChildNames(t.block), after);
        EXPECT_TRUE(t.block->IsDirty());
        EXPECT_TRUE(t.root->IsDirty());
    }
}

