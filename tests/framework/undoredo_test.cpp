#include "framework/undoredo.h"

#include "historylink.h"
#include "propertytree.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

const int kPage1 = 1, kPage2 = 2, kPage3 = 3;

// A root with three values, recording into a history that starts empty.
struct Edits
{
    tPropertyPtr<tTestRoot> root = NewRootProperty<tTestRoot>("Root", nullptr);
    tPexSimpleProperty *a = NewProperty<tPexSimpleProperty>("A", root.get());
    tPexSimpleProperty *b = NewProperty<tPexSimpleProperty>("B", root.get());
    tPexSimpleProperty *c = NewProperty<tPexSimpleProperty>("C", root.get());
    tHistoryLink link{root.get()};
    tUndoRedo &history = link.history;
    QStringList events;

    Edits()
    {
        history.SetOnUndoChange([this](bool can) { events << QStringLiteral("undo %1").arg(can); });
        history.SetOnRedoChange([this](bool can) { events << QStringLiteral("redo %1").arg(can); });
        events.clear();
    }

    void Edit(tPexSimpleProperty *p, const char *value, const int &page)
    {
        link.activeTab = &page;
        p->SetValue(value);
    }
    QString Values() const { return a->Value() + "," + b->Value() + "," + c->Value(); }
    void Undo(int pTimes)
    {
        for (int i = 0; i < pTimes; ++i)
            history.Undo();
    }
    void Redo(int pTimes)
    {
        for (int i = 0; i < pTimes; ++i)
            history.Redo();
    }
};

} // namespace

TEST(UndoRedo, TwoEditsUndoneAndRedone)
{
    Edits t;
    t.Edit(t.a, "a1", kPage1);
    t.Edit(t.b, "b1", kPage2);
    EXPECT_EQ(t.events, QStringList({"redo 0", "undo 1", "redo 0"}));

    t.events.clear();
    t.link.activeTab = &kPage3;
    EXPECT_EQ(t.history.Undo(), &kPage2);
    EXPECT_EQ(t.events, QStringList({"redo 1"}));
    EXPECT_EQ(t.history.Undo(), &kPage1);
    EXPECT_EQ(t.events, QStringList({"redo 1", "undo 0"}));
    EXPECT_EQ(t.Values(), ",,");

    t.events.clear();
    EXPECT_EQ(t.history.Redo(), &kPage1);
    EXPECT_EQ(t.events, QStringList({"undo 1"}));
    EXPECT_EQ(t.history.Redo(), &kPage2);
    EXPECT_EQ(t.events, QStringList({"undo 1", "redo 0"}));
    EXPECT_EQ(t.Values(), "a1,b1,");
    // Actions recorded while a redo runs carry the page active at that moment.
    EXPECT_EQ(t.history.UndoStack.Peek().Tab, &kPage3);
}

TEST(UndoRedo, GroupUndoesAsOneStep)
{
    Edits t;
    t.Edit(t.c, "c0", kPage3);
    t.history.SetGroupUndoActive(true);
    t.Edit(t.a, "a1", kPage1);
    t.Edit(t.b, "b1", kPage2);
    t.Edit(t.c, "c1", kPage2);
    t.history.SetGroupUndoActive(false);
    QStringList order;
    t.root->SetOnChange([&](tPexBaseProperty *p) { order << p->PropertyName(); });
    order.clear();

    EXPECT_EQ(t.history.Undo(), &kPage1); // the earliest change of the group
    EXPECT_EQ(order, QStringList({"C", "B", "A"}));
    EXPECT_EQ(t.Values(), ",,c0");
    EXPECT_EQ(t.history.RedoCountStack.Count(), 1);
    EXPECT_FALSE(t.history.GroupRedoActive());

    order.clear();
    t.history.Redo();
    EXPECT_EQ(order, QStringList({"A", "B", "C"}));
    EXPECT_EQ(t.Values(), "a1,b1,c1");
    EXPECT_FALSE(t.history.GroupUndoActive());

    t.Edit(t.a, "a2", kPage1); // a group of its own
    t.history.Undo();
    EXPECT_EQ(t.Values(), "a1,b1,c1");
    t.history.Undo();
    EXPECT_EQ(t.Values(), ",,c0");
}

TEST(UndoRedo, NewEditEmptiesTheRedoSide)
{
    Edits t;
    t.Edit(t.a, "a1", kPage1);
    t.history.Undo();
    ASSERT_TRUE(t.history.CanRedo());
    t.events.clear();
    t.Edit(t.b, "b1", kPage1);
    EXPECT_FALSE(t.history.CanRedo());
    EXPECT_EQ(t.events, QStringList({"redo 0", "undo 1"}));
    EXPECT_EQ(t.history.Redo(), nullptr);
}

TEST(UndoRedo, NothingToDoAndEmptyGroups)
{
    Edits t;
    EXPECT_EQ(t.history.Undo(), nullptr);
    EXPECT_EQ(t.history.Redo(), nullptr);
    EXPECT_TRUE(t.events.isEmpty());

    t.Edit(t.a, "a1", kPage1);
    t.history.SetGroupUndoActive(true);
    t.history.SetGroupUndoActive(false);
    t.history.SetGroupUndoActive(true);
    t.history.SetGroupUndoActive(false);
    EXPECT_EQ(t.history.Undo(), &kPage1);
    EXPECT_EQ(t.Values(), ",,");
    EXPECT_TRUE(t.history.UndoCountStack.IsEmpty());
}

TEST(UndoRedo, AssigningAHandlerCallsItAtOnce)
{
    Edits t;
    t.Edit(t.a, "a1", kPage1);
    QStringList calls;
    t.history.SetOnUndoChange([&](bool can) { calls << QStringLiteral("undo %1").arg(can); });
    t.history.SetOnRedoChange([&](bool can) { calls << QStringLiteral("redo %1").arg(can); });
    EXPECT_EQ(calls, QStringList({"undo 1", "redo 0"}));

    calls.clear();
    t.history.Clear();
    EXPECT_EQ(calls, QStringList({"undo 0", "redo 0"}));
    EXPECT_FALSE(t.history.CanUndo());
}

TEST(UndoRedo, AnObjectBuiltInALiveTreeUndoesWhole)
{
    // One Undo takes back the arrival of the new object, never a child its constructor made.
    Edits t;
    auto *zone = NewProperty<tBuiltCompound>("Zone", t.root.get());
    EXPECT_EQ(t.history.UndoStack.Count(), 1);
    t.history.Undo();
    EXPECT_EQ(ChildNames(t.root.get()), "A B C");
    EXPECT_EQ(ChildNames(zone), "First Second");
    EXPECT_EQ(zone->Second->Value(), "built");
    t.history.Redo();
    EXPECT_EQ(t.root->Entry(3), zone);
    EXPECT_FALSE(t.history.CanRedo());

    // The same holds while an undo is running: a handler that builds records no redo of it.
    t.history.Clear();
    t.Edit(t.a, "a1", kPage1);
    tBuiltCompound *built = nullptr;
    t.root->SetOnChange([&](tPexBaseProperty *changed) {
        if (changed == t.a && !built)
            built = NewProperty<tBuiltCompound>("Built", t.root.get());
    });
    t.history.Undo();
    ASSERT_NE(built, nullptr);
    // The redo side holds the value and the arrival of Built, nothing from inside it.
    EXPECT_EQ(t.history.RedoStack.Count(), 2);
    EXPECT_EQ(t.history.RedoStack.Peek().UndoObject.get(), t.root.get());
}

TEST(UndoRedo, RecordsOfAPropertyThatIsGoneArePassedOver)
{
    Edits t;
    // A second tree recording into the same history, freed while its records are still there.
    auto other = NewRootProperty<tTestRoot>("Other", nullptr);
    auto *x = NewProperty<tPexSimpleProperty>("X", other.get());
    other->OnUndoableAction = [&](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
        t.history.UndoableAction(&kPage2, o, a, s);
    };
    t.Edit(t.a, "a1", kPage1);
    x->SetValue("x1");
    t.Edit(t.b, "b1", kPage1);
    other.reset();

    EXPECT_EQ(t.history.Undo(), &kPage1);
    EXPECT_EQ(t.history.Undo(), &kPage2); // nothing left to reverse, and nothing reached
    EXPECT_EQ(t.history.Undo(), &kPage1);
    EXPECT_EQ(t.Values(), ",,");
    EXPECT_FALSE(t.history.CanUndo());
}

// B follows A by itself (as a rule of the program derives one setting from another): what that
// rule writes while the history replays A is no new step. An undo keeps the redo side whole, and
// a redo takes the derived change into the step it redoes, so any number of undos and as many
// redos give every step back.
TEST(UndoRedo, WhatAReplaySetsOffLeavesTheStepsWhole)
{
    Edits t;
    t.a->SetOnChange([&](tPexBaseProperty *) { t.b->SetValue(t.a->Value() + "!"); });
    t.history.Clear();
    t.Edit(t.a, "a1", kPage1);
    t.Edit(t.c, "c1", kPage2);
    t.Edit(t.a, "a2", kPage1);
    const QString edited = t.Values();
    ASSERT_EQ(edited, "a2,a2!,c1");

    for (int i = 0; i < 5; ++i)
        t.history.Undo();
    EXPECT_EQ(t.Values(), ",!,");
    EXPECT_FALSE(t.history.CanUndo());
    for (int i = 0; i < 5; ++i)
        t.history.Redo();
    EXPECT_EQ(t.Values(), edited);
    EXPECT_FALSE(t.history.CanRedo());

    // One undo takes back a redone step with what it set off.
    t.history.Undo();
    EXPECT_EQ(t.Values(), "a1,a1!,c1");
    t.history.Redo();
    EXPECT_EQ(t.Values(), edited);
}

// What the program does by itself changes values and marks the tree, but leaves the history as
// it was; the user's changes around it are recorded as ever.
TEST(UndoRedo, UnrecordedChangesAreNoSteps)
{
    Edits t;
    t.Edit(t.a, "a1", kPage1);
    {
        const tUnrecordedChanges quiet(*t.b);
        t.Edit(t.b, "b1", kPage2);
        t.Edit(t.c, "c1", kPage2);
    }
    EXPECT_EQ(t.history.UndoStack.Count(), 1);
    EXPECT_TRUE(t.root->IsDirty());
    t.Edit(t.c, "c2", kPage3);
    EXPECT_EQ(t.history.UndoStack.Count(), 2);
    t.history.Undo();
    t.history.Undo();
    EXPECT_EQ(t.Values(), ",b1,c1");
}

// Work kept from a point of the history (a load) becomes one step above it, or is put back to
// it. A history cleared since (a firmware of other rules told meanwhile) offers nothing of what
// was kept: all that came after is the one step, and a put back leaves the history empty.
TEST(UndoRedo, WhatCameSinceAKeptHistoryIsJoinedOrPutBack)
{
    for (const bool clearedBetween : {false, true}) {
        SCOPED_TRACE(clearedBetween ? "cleared between" : "kept as it was");
        Edits t;
        t.Edit(t.a, "a1", kPage1);
        const tUndoRedo::tKept kept = t.history.Keep();
        if (clearedBetween)
            t.history.Clear();
        t.Edit(t.b, "b1", kPage2);
        t.Edit(t.c, "c1", kPage2);
        t.history.JoinSince(kept);
        t.history.Undo();
        EXPECT_EQ(t.Values(), "a1,,");
        EXPECT_EQ(t.history.CanUndo(), !clearedBetween);
        t.history.Redo();
        EXPECT_EQ(t.Values(), "a1,b1,c1");

        t.Edit(t.b, "b2", kPage2);
        t.history.PutBack(kept);
        EXPECT_EQ(t.history.UndoStack.Count(), clearedBetween ? 0 : 1);
        EXPECT_FALSE(t.history.CanRedo());
    }
}

// Steps that changed one value (a version) are no longer offered, with every step taken before
// them on the undo side and after them on the redo side; the steps between them and the present
// stay, and a history kept before counts as cleared.
TEST(UndoRedo, TheStepsThroughTheLastChangeOfAValueAreForgotten)
{
    Edits t;
    t.Edit(t.a, "a1", kPage1);
    t.Edit(t.c, "c1", kPage1);
    t.Edit(t.a, "a2", kPage1);
    t.Edit(t.b, "b1", kPage2);
    const tUndoRedo::tKept kept = t.history.Keep();
    EXPECT_TRUE(t.history.ForgetThrough(t.c));
    EXPECT_FALSE(t.history.ForgetThrough(t.c));
    EXPECT_EQ(t.Values(), "a2,b1,c1");
    t.Undo(2);
    EXPECT_EQ(t.Values(), "a1,,c1");
    EXPECT_FALSE(t.history.CanUndo());
    t.Redo(2);
    EXPECT_EQ(t.Values(), "a2,b1,c1");
    t.history.PutBack(kept);
    EXPECT_FALSE(t.history.CanUndo());

    // The redo side: what came after the change goes with it.
    Edits r;
    r.Edit(r.a, "a1", kPage1);
    r.Edit(r.c, "c1", kPage1);
    r.Edit(r.b, "b1", kPage2);
    r.Undo(3);
    EXPECT_TRUE(r.history.ForgetThrough(r.c));
    r.Redo(3);
    EXPECT_EQ(r.Values(), "a1,,");
    EXPECT_FALSE(r.history.CanRedo());
}

// What the steps that changed a value set off goes back as it was, unless the user changed it
// since; nothing of it is recorded. The mark survives any number of undos and redos.
TEST(UndoRedo, WhatTheChangesOfAValueSetOffIsPutBack)
{
    for (const int replays : {0, 1, 3}) {
        SCOPED_TRACE(replays);
        Edits t;
        t.Edit(t.a, "a0", kPage1);
        t.Edit(t.b, "b0", kPage1);
        {
            const tUndoGroup group(t.history);
            t.Edit(t.c, "c1", kPage1);
            t.link.derived = true;
            t.Edit(t.a, "a1", kPage1);
            t.Edit(t.b, "b1", kPage1);
            t.link.derived = false;
        }
        t.Edit(t.b, "b2", kPage2);
        for (int i = 0; i < replays; ++i) {
            t.Undo(2);
            t.Redo(2);
        }
        const int steps = t.history.UndoStack.Count();
        t.history.PutBackDerivedOf(t.c);
        EXPECT_EQ(t.Values(), "a0,b2,c1");
        EXPECT_EQ(t.history.UndoStack.Count(), steps);
        EXPECT_FALSE(t.history.CanRedo());
    }
}
