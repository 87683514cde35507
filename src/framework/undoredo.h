#pragma once

#include "framework/baseproperty.h"
#include "framework/event.h"
#include "framework/lifetime.h"

#include <QString>

#include <vector>

// The tab page an action was made on. The history only stores and returns it, so the model
// needs no widgets: the main window passes its page and casts the answer back.
using tUndoTab = const void *;

// One recorded action.
struct tUndoRedoRec
{
    tUndoTab Tab = nullptr;
    tPexFileUndoAction UndoAction = undoValue;
    // Not owned: a record of a property that is gone since is skipped.
    tGuardedPtr<tPexBaseProperty> UndoObject;
    QString UndoString;
    // Set off by another change of its step (a rule of the firmware a typed version names), not
    // made by the user. Undo and Redo carry the mark over to the record they make in its place.
    bool Derived = false;
};

// The number of records in one group.
struct tUndoCount
{
    int Count = 0;
};

// A last-in, first-out stack of records.
class tUndoRedoStack
{
public:
    void Push(const tUndoRedoRec &pRecord) { fItems.push_back(pRecord); }
    tUndoRedoRec Pop();
    tUndoRedoRec &Peek() { return fItems.back(); }
    // Record pIndex from the bottom (the earliest pushed).
    const tUndoRedoRec &At(int pIndex) const { return fItems[size_t(pIndex)]; }
    void DropBottom(int pCount) { fItems.erase(fItems.begin(), fItems.begin() + pCount); }
    void Clear() { fItems.clear(); }
    bool IsEmpty() const { return fItems.empty(); }
    int Count() const { return int(fItems.size()); }

private:
    std::vector<tUndoRedoRec> fItems;
};

// The group sizes of a record stack; the top count belongs to the top group.
class tUndoCountStack
{
public:
    void Push(int pCount) { fItems.push_back(tUndoCount{pCount}); }
    int Pop();
    tUndoCount &Peek() { return fItems.back(); }
    int At(int pIndex) const { return fItems[size_t(pIndex)].Count; }
    void DropBottom(int pCount) { fItems.erase(fItems.begin(), fItems.begin() + pCount); }
    void Clear() { fItems.clear(); }
    bool IsEmpty() const { return fItems.empty(); }
    int Count() const { return int(fItems.size()); }

private:
    std::vector<tUndoCount> fItems;
};

using tOnUndoRedoChange = tEvent<void(bool Newval)>;

// The undo and redo history of the property tree. It knows nothing of how to undo: it stores
// what the tree's root delivers, in groups, each record with its tab page, and hands each record
// back to the property that made it. The history may outlive what it records (a tree replaced by
// another, deleted children freed): a record whose property is gone is passed over.
class tUndoRedo
{
public:
    tUndoRedoStack UndoStack;
    tUndoRedoStack RedoStack;
    tUndoCountStack UndoCountStack;
    tUndoCountStack RedoCountStack;

    bool AccumulateSimilarActions = false;
    bool ForceSimilarActionBreak = false;

    bool CanUndo() const { return !UndoStack.IsEmpty(); }
    bool CanRedo() const { return !RedoStack.IsEmpty(); }

    // pDerived: the change was set off by another of its step (tUndoRedoRec::Derived).
    void UndoableAction(tUndoTab pTab, tPexBaseProperty *pUndoObject, tPexFileUndoAction pUndoAction,
                        const QString &pUndoString, bool pDerived = false);
    void RedoableAction(tPexBaseProperty *pUndoObject, tPexFileUndoAction pUndoAction, const QString &pUndoString);

    // Reverses the top group; answers the tab of its earliest action, or none with nothing to do.
    tUndoTab Undo();
    // Reapplies the top group of the redo side; answers the tab of the last action processed.
    tUndoTab Redo();
    void Clear();

    // The whole history, undo and redo sides, as it stands.
    struct tKept
    {
        tUndoRedoStack UndoStack;
        tUndoRedoStack RedoStack;
        tUndoCountStack UndoCountStack;
        tUndoCountStack RedoCountStack;
        // How often the history had been cleared.
        int Clears = 0;
    };
    tKept Keep() const;
    // Puts back a history kept earlier: the steps recorded since are gone from both sides, as
    // when work that is undone whole (a load refused) must leave nothing to undo or redo. A
    // history cleared since (a firmware of other rules told meanwhile) is not brought back: it
    // stays empty.
    void PutBack(tKept pKept);
    // Makes one step of the groups recorded since pFrom was kept: work that arrives in pieces
    // over time (a load's records) and is undone whole. Cleared since, every group is of it.
    void JoinSince(const tKept &pFrom);

    // Steps that changed pObject are no longer offered: on each side the nearest such step and
    // every step beyond it (older on the undo side, newer on the redo side), which were taken
    // with or under what that step set. The steps between it and the present stay. Answers
    // whether any step went; a history kept before then counts as cleared (PutBack, JoinSince).
    bool ForgetThrough(const tPexBaseProperty *pObject);
    // Puts back what the steps of the undo side that changed pObject set off (Derived records),
    // latest first, where no later record changed the same property since: values a rule of
    // theirs set which nothing of the user's has replaced. Records nothing; the steps stay.
    void PutBackDerivedOf(const tPexBaseProperty *pObject);

    bool GroupUndoActive() const { return fGroupUndoActive; }
    // True opens a group that the following undoable actions join.
    void SetGroupUndoActive(bool pValue);
    bool GroupRedoActive() const { return fGroupRedoActive; }
    void SetGroupRedoActive(bool pValue);

    const tOnUndoRedoChange &OnUndoChange() const { return fOnUndoChange; }
    // An assigned handler is called at once with the present state.
    void SetOnUndoChange(const tOnUndoRedoChange &pHandler);
    const tOnUndoRedoChange &OnRedoChange() const { return fOnRedoChange; }
    void SetOnRedoChange(const tOnUndoRedoChange &pHandler);

private:
    // The size of the top group that is not empty; groups opened without a record are dropped.
    static int PopGroup(tUndoCountStack &pCounts);
    // The number of groups, from the bottom, up to and including the topmost one that holds a
    // record of pObject; 0 when none does.
    static int GroupsThrough(const tUndoRedoStack &pRecords, const tUndoCountStack &pCounts,
                             const tPexBaseProperty *pObject);
    // Drops the bottom pGroups groups with their records.
    static void DropGroups(tUndoRedoStack &pRecords, tUndoCountStack &pCounts, int pGroups);

    tOnUndoRedoChange fOnUndoChange;
    tOnUndoRedoChange fOnRedoChange;
    bool fGroupUndoActive = false;
    bool fGroupRedoActive = false;
    bool fRedoActive = false;
    // True while Undo runs.
    bool fUndoActive = false;
    tUndoTab fRedoableTabSheet = nullptr;
    // The mark of the record Undo or Redo is replaying, for the record made in its place.
    bool fReplayingDerived = false;
    // True while PutBackDerivedOf runs: what it puts back is no step.
    bool fPuttingBack = false;
    int fClears = 0;
};

// Joins the undoable changes made while it lives into one step of the history, closing the group
// on every way out (an exception's included). Inside a group that is already open, or without a
// history, it adds nothing, so an outer group stays whole.
class tUndoGroup
{
public:
    explicit tUndoGroup(tUndoRedo &pUndoRedo)
        : tUndoGroup(&pUndoRedo)
    {
    }
    explicit tUndoGroup(tUndoRedo *pUndoRedo)
        : fUndoRedo(pUndoRedo && !pUndoRedo->GroupUndoActive() ? pUndoRedo : nullptr)
    {
        if (fUndoRedo)
            fUndoRedo->SetGroupUndoActive(true);
    }
    ~tUndoGroup()
    {
        if (fUndoRedo)
            fUndoRedo->SetGroupUndoActive(false);
    }
    tUndoGroup(const tUndoGroup &) = delete;
    tUndoGroup &operator=(const tUndoGroup &) = delete;

private:
    tUndoRedo *fUndoRedo;
};
