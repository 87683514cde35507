/*
 * Tests the base property behaviour: the order in which a value change is announced up the owner
 * chain, how the dirty flag climbs and clears, and what loading, construction and undo record. It
 * also covers name matching, the OnChange setter, visibility, failed construction, destruction and
 * label binding. ThreeLevels builds root, owner and property and hooks one event log on all three,
 * so each test can compare the exact sequence of events.
 */
#include "framework/baseproperty.h"

#include "propertytree.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QVariant>

using namespace property_testing;

namespace {

// Root, a compound "Owner" in it and a simple "Prop" in that, all clean, Prop holding "old".
struct ThreeLevels
{
    // The members are declared in dependency order: owner needs root and prop needs owner.
    tPropertyPtr<tTestRoot> root = NewRootProperty<tTestRoot>("Root", nullptr);
    tPexCompoundProperty *owner = NewProperty<tPexCompoundProperty>("Owner", root.get());
    tPexSimpleProperty *prop = NewProperty<tPexSimpleProperty>("Prop", owner);
    tEventLog log;

    ThreeLevels()
    {
        prop->SetValue("old");
        // Cleaning the root also cleans the levels below it (see DirtyClimbsUntilAnOwnerIsDirty),
        // so every test starts clean.
        root->SetIsDirty(false);
        // The log is hooked after setup, so the setup events are not recorded.
        log.Hook(prop, "prop", true);
        log.Hook(owner, "owner", true);
        log.Hook(root.get(), "root", true);
    }
};

} // namespace

TEST(PropertyBase, SetValueAnnouncesInOrder)
{
    ThreeLevels t;
    t.prop->SetValue("new");
    // Prepare climbs from the property to the root. Only the property records the undoable action.
    // Dirty is set from the root down, change and complete climb again, and notify fires once, on
    // the property.
    EXPECT_EQ(t.log.entries, QStringList({
                                 "prop prepare Prop old",
                                 "owner prepare Prop old",
                                 "root prepare Prop old",
                                 "prop undoable Prop old",
                                 "root dirty Root 1",
                                 "owner dirty Owner 1",
                                 "prop dirty Prop 1",
                                 "prop change Prop",
                                 "owner change Prop",
                                 "root change Prop",
                                 "prop complete Prop new",
                                 "owner complete Prop new",
                                 "root complete Prop new",
                                 "prop notify Prop",
                             }));
    EXPECT_EQ(t.prop->Value(), "new");

    // Second change: nothing is clean any more, and without handlers of its own the property's
    // action and notification go to the first level up that has them.
    t.prop->OnUndoableAction = nullptr;
    t.prop->OnNotify = nullptr;
    t.log.entries.clear();
    t.prop->SetValue("newer");
    EXPECT_EQ(t.log.entries.filter(" undoable ").join('|'), "owner undoable Prop new");
    EXPECT_EQ(t.log.entries.filter(" notify ").join('|'), "owner notify Prop");
    // All three levels are already dirty, so no dirty events fire.
    EXPECT_TRUE(t.log.entries.filter(" dirty ").isEmpty());
}

TEST(PropertyBase, EqualValueIsANoOp)
{
    ThreeLevels t;
    t.prop->SetValue("old");
    EXPECT_TRUE(t.log.entries.isEmpty());
    EXPECT_FALSE(t.root->IsDirty());
}

TEST(PropertyBase, LoadingRecordsNothingButStillAnnounces)
{
    ThreeLevels t;
    // While loading, prepare, undoable and complete are skipped, but dirty, change and notify
    // still fire.
    t.root->SetLoading(true);
    t.prop->SetValue("loaded");
    EXPECT_EQ(t.log.entries, QStringList({
                                 "root dirty Root 1",
                                 "owner dirty Owner 1",
                                 "prop dirty Prop 1",
                                 "prop change Prop",
                                 "owner change Prop",
                                 "root change Prop",
                                 "prop notify Prop",
                             }));
}

TEST(PropertyBase, ConstructionRecordsNothingOfTheNewObject)
{
    ThreeLevels t;
    auto *built = NewProperty<tBuiltCompound>("Zone", t.root.get());
    // Only the new object's own arrival in the live tree is an action; what its constructor
    // built and assigned inside it is not.
    EXPECT_EQ(t.log.entries, QStringList({
                                 "root undoable Root 1",
                                 "root dirty Root 1",
                                 "root change Second",
                                 "root notify Second",
                             }));
    // Creating is off after construction, and both the new object and its First child are dirty
    // although no action was recorded for them.
    EXPECT_FALSE(built->Creating());
    EXPECT_TRUE(built->IsDirty());
    EXPECT_TRUE(built->First->IsDirty());
}

TEST(PropertyBase, NotSavedWithFileIsNeverDirtyNorWritten)
{
    ThreeLevels t;
    // The change is still announced at all three levels, but nothing becomes dirty and Save writes
    // no lines.
    t.prop->SetSaveWithFile(false);
    t.prop->SetValue("x");
    EXPECT_FALSE(t.prop->IsDirty());
    EXPECT_FALSE(t.root->IsDirty());
    EXPECT_EQ(t.log.entries.filter(" change ").size(), 3);
    QStringList lines;
    t.prop->Save(lines, false, 0);
    EXPECT_TRUE(lines.isEmpty());
}

TEST(PropertyBase, DirtyClimbsUntilAnOwnerIsDirty)
{
    ThreeLevels t;
    t.owner->SetIsDirty(true);
    t.log.entries.clear();
    // The owner is already dirty, so the first call stops at prop and the second logs nothing.
    t.prop->SetIsDirty(true);
    t.prop->SetIsDirty(true);
    EXPECT_EQ(t.log.entries, QStringList({"prop dirty Prop 1"}));
    // Clean travels down from a compound, not up from a child.
    t.prop->SetIsDirty(false);
    EXPECT_TRUE(t.owner->IsDirty());
    t.root->SetIsDirty(false);
    EXPECT_FALSE(t.owner->IsDirty());
}

TEST(PropertyBase, UndoOfAValueRecordsTheRedo)
{
    ThreeLevels t;
    bool undoingInHandler = false;
    // Clearing first lets the new handler replace the log's root entry, so the root logs no change
    // below. The setter calls a new handler once at once, before Undoing is set.
    t.root->SetOnChange(nullptr);
    t.root->SetOnChange([&](tPexBaseProperty *) { undoingInHandler = t.owner->Undoing(); });
    t.log.entries.clear();

    // Undo logs redoable with the current value in place of prepare, undoable and complete.
    // Undoing is true while the handlers run and false afterwards.
    t.prop->Undo(undoValue, "before");
    EXPECT_EQ(t.prop->Value(), "before");
    EXPECT_TRUE(undoingInHandler);
    EXPECT_FALSE(t.prop->Undoing());
    EXPECT_EQ(t.log.entries, QStringList({
                                 "prop redoable Prop old",
                                 "root dirty Root 1",
                                 "owner dirty Owner 1",
                                 "prop dirty Prop 1",
                                 "prop change Prop",
                                 "owner change Prop",
                                 "prop notify Prop",
                             }));

    // A redo is an ordinary change: recorded as undoable again.
    t.log.entries.clear();
    // The redo is recorded as undoable with the value it replaced, "before".
    t.prop->Redo(undoValue, "again");
    EXPECT_EQ(t.log.entries.filter(" undoable ").join('|'), "prop undoable Prop before");
    EXPECT_TRUE(t.log.entries.filter(" redoable ").isEmpty());
}

TEST(PropertyBase, IsMeMatchesNameKeywordAndIndex)
{
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    auto *site = NewProperty<tPexCompoundProperty>("Site", root.get());
    auto *item = NewProperty<tPexSimpleProperty>("Item", "Cancel", root.get());
    // The name matches in any case and with an "object" prefix. A property without an index
    // rejects "1", and an indexed one needs its index "Cancel", matched in any case.
    EXPECT_TRUE(site->IsMe("SITE", ""));
    EXPECT_TRUE(site->IsMe("object site", ""));
    EXPECT_FALSE(site->IsMe("Site", "1"));
    EXPECT_TRUE(item->IsMe("item", "cancel"));
    EXPECT_FALSE(item->IsMe("Item", ""));
    EXPECT_TRUE(item->Indexed());
}

TEST(PropertyBase, OnChangeSetterCallsANewHandlerOnce)
{
    struct Listener : tLifetime
    {
        int calls = 0;
        void Changed(tPexBaseProperty *) { ++calls; }
    } listener;
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    root->SetOnChange(tPexOnChange::Bind(&listener, &Listener::Changed));
    // Setting the same binding again does not call it, and clearing it calls nothing.
    root->SetOnChange(tPexOnChange::Bind(&listener, &Listener::Changed));
    EXPECT_EQ(listener.calls, 1);
    root->SetOnChange(nullptr);
    EXPECT_EQ(listener.calls, 1);
}

TEST(PropertyBase, VisibleFollowsTheOwnerChain)
{
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    auto *prop = NewProperty<tPexSimpleProperty>("Prop", root.get());
    prop->SetVisible(true);
    // A root without an OnGetVisible handler is invisible, and prop inherits that even after
    // SetVisible(true).
    EXPECT_FALSE(root->Visible()); // a root without handler
    EXPECT_FALSE(prop->Visible());
    root->OnGetVisible = [](tPexBaseProperty *) { return true; };
    EXPECT_TRUE(prop->Visible());
    prop->SetVisible(false);
    EXPECT_FALSE(prop->Visible());
}

TEST(PropertyBase, AThrowingConstructorLeavesTheOwnerWhole)
{
    class tFailing : public tPexCompoundProperty
    {
    public:
        tFailing(const QString &pName, tPexCompoundProperty *pOwner) : tPexCompoundProperty(pName, pOwner)
        {
            NewProperty<tPexSimpleProperty>("Inside", this);
            throw std::runtime_error("no");
        }
    };
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    NewProperty<tPexSimpleProperty>("Before", root.get());
    EXPECT_THROW(NewProperty<tFailing>("Broken", root.get()), std::runtime_error);
    // Neither the failed child nor the "Inside" property it made stays in the root.
    EXPECT_EQ(ChildNames(root.get()), "Before");
}

TEST(PropertyBase, AnOwnerThatRefusesTheAdditionDoesNotKeepTheChild)
{
    // The owner's handler throws while the base constructor adds the child: the half-built child
    // is freed by the failed construction, so the list must not hold it (the sanitizer sees a
    // use after free at the next walk of the list otherwise).
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    NewProperty<tPexSimpleProperty>("Before", root.get());
    root->OnUndoableAction = [](tPexBaseProperty *, tPexFileUndoAction, const QString &) {
        throw std::runtime_error("refused");
    };
    // Both a simple child and an indexed compound are refused in the same way. Once the handler is
    // removed, additions work again.
    EXPECT_THROW(NewProperty<tPexSimpleProperty>("Refused", root.get()), std::runtime_error);
    EXPECT_THROW(NewProperty<tPexCompoundProperty>("Refused", "1", root.get()), std::runtime_error);
    EXPECT_EQ(ChildNames(root.get()), "Before");
    root->OnUndoableAction = nullptr;
    NewProperty<tPexSimpleProperty>("After", root.get());
    EXPECT_EQ(ChildNames(root.get()), "Before After");
}

TEST(PropertyBase, DestructionReachesTheOverridesOfTheWholeObject)
{
    class tWatched : public tPexCompoundProperty
    {
    public:
        tWatched(const QString &pName, tPexCompoundProperty *pOwner, QStringList &pSeen)
            : tPexCompoundProperty(pName, pOwner), fSeen(pSeen), fTag("whole " + pName)
        {
        }
        void OnDestroy() override
        {
            fSeen << fTag; // a member of the derived class, still there
            tPexCompoundProperty::OnDestroy();
        }

    private:
        QStringList &fSeen;
        QString fTag;
    };

    QStringList seen;
    auto root = NewRootProperty<tWatched>("Root", nullptr, seen);
    auto *child = NewProperty<tWatched>("Child", root.get(), seen);
    // The binding is tied to the child's lifetime.
    const tPexOnChange bound = tPexOnChange::Bind(child, [&](tPexBaseProperty *) { seen << "bound"; });
    // Destroying the root runs the derived OnDestroy of the root, then of the child, while their
    // derived members still exist.
    root.reset();
    EXPECT_EQ(seen, QStringList({"whole Root", "whole Child"}));
    Fire(bound, nullptr); // the child is gone: its binding is silent
    EXPECT_EQ(seen.size(), 2);
}

TEST(PropertyBase, TheBoundLabelFollowsEnabled)
{
    ThreeLevels t;
    auto label = std::make_unique<QObject>();
    t.prop->SetEnabled(false);
    // Binding the label applies the current enabled state at once.
    t.prop->SetGUILabel(label.get());
    EXPECT_EQ(label->property("enabled"), QVariant(false));
    t.prop->SetEnabled(true);
    EXPECT_EQ(label->property("enabled"), QVariant(true));
    label.reset(); // a label that goes first is simply forgotten
    t.prop->SetEnabled(false);
    // After the label is destroyed, the property no longer holds it.
    EXPECT_EQ(t.prop->GUILabel(), nullptr);
}
