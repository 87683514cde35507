/*
 * Keeps a stack of records on each side, each with a parallel stack of group sizes. UndoableAction
 * records what the tree reports, either adding to the open group or starting a group of one. Undo
 * pops the top group and hands each record back to its property; the property's reversal reports
 * through RedoableAction into one redo group. Redo does the reverse through UndoableAction, with
 * fRedoActive set so that the rest of the redo side survives. Keep, PutBack and JoinSince let work
 * be undone or joined whole, and fClears tells whether a kept history still fits. ForgetThrough
 * and PutBackDerivedOf locate groups by summing counts from the bottom.
 */
#include "framework/undoredo.h"

#include <algorithm>
#include <set>

tUndoRedoRec tUndoRedoStack::Pop()
{
    // Callers must check IsEmpty first: back() of an empty vector is undefined.
    tUndoRedoRec record = std::move(fItems.back());
    fItems.pop_back();
    return record;
}

int tUndoCountStack::Pop()
{
    const int count = fItems.back().Count;
    fItems.pop_back();
    return count;
}

void tUndoRedo::UndoableAction(tUndoTab pTab, tPexBaseProperty *pUndoObject, tPexFileUndoAction pUndoAction,
                               const QString &pUndoString, bool pDerived)
{
    if (fPuttingBack)
        return;
    // What an undo sets off beside the actions it reverses (a handler deriving one value from
    // another) is no new action: recorded, it would empty the redo side the undo is filling.
    // Undoing the rest of the group and redoing it later derive it again.
    if (fUndoActive)
        return;
    // A new action outside a redo makes the redo side stale, so it is emptied and announced. The
    // records a Redo makes must not empty the rest of it.
    if (!fRedoActive) {
        RedoStack.Clear();
        RedoCountStack.Clear();
        Fire(fOnRedoChange, false);
    }
    // A run of the same action on the same property and tab keeps only its first record.
    // ForceSimilarActionBreak makes the next action start a new record, once.
    if (AccumulateSimilarActions) {
        if (ForceSimilarActionBreak) {
            ForceSimilarActionBreak = false;
        } else if (!UndoStack.IsEmpty()) {
            const tUndoRedoRec &top = UndoStack.Peek();
            if (top.Tab == pTab && top.UndoObject.get() == pUndoObject && top.UndoAction == pUndoAction)
                return;
        }
    }
    // Announced only when the side goes from empty to not empty.
    if (UndoStack.IsEmpty())
        Fire(fOnUndoChange, true);
    // The Derived mark is also set while a derived record is being replayed, so the mark survives
    // undo and redo round trips.
    UndoStack.Push(tUndoRedoRec{pTab, pUndoAction, pUndoObject, pUndoString, pDerived || fReplayingDerived});
    // An open group starts with a pushed 0, and three actions inside it leave 3. Outside a group,
    // each action is a group of 1.
    if (fGroupUndoActive && !UndoCountStack.IsEmpty())
        ++UndoCountStack.Peek().Count;
    else
        UndoCountStack.Push(1);
}

void tUndoRedo::RedoableAction(tPexBaseProperty *pUndoObject, tPexFileUndoAction pUndoAction,
                               const QString &pUndoString)
{
    if (fPuttingBack)
        return;
    if (RedoStack.IsEmpty())
        Fire(fOnRedoChange, true);
    // The tab is the one Undo set for the record being reversed, so Redo answers the same page.
    RedoStack.Push(tUndoRedoRec{fRedoableTabSheet, pUndoAction, pUndoObject, pUndoString, fReplayingDerived});
    // Undo opens a redo group only for groups of more than one record; a single reversal takes the
    // else branch as a group of 1.
    if (fGroupRedoActive && !RedoCountStack.IsEmpty())
        ++RedoCountStack.Peek().Count;
    else
        RedoCountStack.Push(1);
}

// For counts [2, 0, 0] (top last), this pops 0, then 0, and answers 2.
int tUndoRedo::PopGroup(tUndoCountStack &pCounts)
{
    while (!pCounts.IsEmpty()) {
        const int count = pCounts.Pop();
        if (count != 0)
            return count;
    }
    // Counts and records out of step: take the records one at a time.
    return 1;
}

tUndoTab tUndoRedo::Undo()
{
    if (UndoStack.IsEmpty())
        return nullptr;
    const int count = PopGroup(UndoCountStack);
    // Pushes an empty redo group that the reversals below fill.
    SetGroupRedoActive(count > 1);
    fUndoActive = true;
    // The flags fall again on every way out, so an exception leaves no group open.
    struct Close
    {
        tUndoRedo &history;
        ~Close()
        {
            history.fUndoActive = false;
            history.fReplayingDerived = false;
            history.SetGroupRedoActive(false);
        }
    } close{*this};

    tUndoTab tab = nullptr;
    // The loop also stops when records run out, as when the counts are out of step with the
    // records.
    for (int i = 0; i < count && !UndoStack.IsEmpty(); ++i) {
        const tUndoRedoRec record = UndoStack.Pop();
        // Announced when the last record leaves, before that record's undo runs.
        if (UndoStack.IsEmpty())
            Fire(fOnUndoChange, false);
        // Records come off newest first, so the tab left after the loop is the group's earliest.
        tab = record.Tab;
        fRedoableTabSheet = tab;
        fReplayingDerived = record.Derived;
        // A record whose property is gone does nothing, but it still counts toward the group.
        if (tPexBaseProperty *object = record.UndoObject.get())
            object->Undo(record.UndoAction, record.UndoString);
        fReplayingDerived = false;
    }
    return tab;
}

tUndoTab tUndoRedo::Redo()
{
    if (RedoStack.IsEmpty())
        return nullptr;
    // Set before anything runs, so the undo records the properties make do not empty the redo
    // side.
    fRedoActive = true;
    struct Close
    {
        tUndoRedo &history;
        ~Close()
        {
            history.fRedoActive = false;
            history.fReplayingDerived = false;
            history.SetGroupUndoActive(false);
        }
    } close{*this};
    // Always one group: what the redo sets off beside the actions it reapplies joins them, so
    // that one Undo takes the whole step back again.
    const int count = PopGroup(RedoCountStack);
    // The pushed 0 collects every UndoableAction the reapplication causes. If nothing is recorded,
    // PopGroup later skips the 0.
    SetGroupUndoActive(true);

    tUndoTab tab = nullptr;
    for (int i = 0; i < count && !RedoStack.IsEmpty(); ++i) {
        const tUndoRedoRec record = RedoStack.Pop();
        if (RedoStack.IsEmpty())
            Fire(fOnRedoChange, false);
        tab = record.Tab;
        fReplayingDerived = record.Derived;
        if (tPexBaseProperty *object = record.UndoObject.get())
            object->Redo(record.UndoAction, record.UndoString);
        fReplayingDerived = false;
    }
    return tab;
}

void tUndoRedo::Clear()
{
    // Kept histories carry the old value, so PutBack and JoinSince can tell that they are stale.
    ++fClears;
    UndoStack.Clear();
    UndoCountStack.Clear();
    Fire(fOnUndoChange, false);
    RedoStack.Clear();
    RedoCountStack.Clear();
    Fire(fOnRedoChange, false);
}

tUndoRedo::tKept tUndoRedo::Keep() const
{
    return tKept{UndoStack, RedoStack, UndoCountStack, RedoCountStack, fClears};
}

void tUndoRedo::PutBack(tKept pKept)
{
    // For example, Keep at Clears 2, then Clear makes 3, and PutBack then clears instead of
    // restoring.
    if (pKept.Clears != fClears) {
        Clear();
        return;
    }
    UndoStack = std::move(pKept.UndoStack);
    RedoStack = std::move(pKept.RedoStack);
    UndoCountStack = std::move(pKept.UndoCountStack);
    RedoCountStack = std::move(pKept.RedoCountStack);
    // Announces the present state, not a transition.
    Fire(fOnUndoChange, CanUndo());
    Fire(fOnRedoChange, CanRedo());
}

void tUndoRedo::JoinSince(const tKept &pFrom)
{
    // If 4 groups were kept and 7 exist now, the top three counts are summed into one. Only counts
    // change; records stay.
    const int depth = pFrom.Clears == fClears ? pFrom.UndoCountStack.Count() : 0;
    int count = 0;
    while (UndoCountStack.Count() > depth)
        count += UndoCountStack.Pop();
    // When nothing new was recorded, no group is pushed, and empty groups popped above are simply
    // dropped.
    if (count > 0)
        UndoCountStack.Push(count);
}

int tUndoRedo::GroupsThrough(const tUndoRedoStack &pRecords, const tUndoCountStack &pCounts,
                             const tPexBaseProperty *pObject)
{
    int through = 0;
    int start = 0;
    // Walks groups from the bottom, with start at each group's first record. The min stops at the
    // records' end when counts claim more.
    for (int group = 0; group < pCounts.Count() && start < pRecords.Count(); ++group) {
        const int end = std::min(start + pCounts.At(group), pRecords.Count());
        for (int i = start; i < end; ++i) {
            if (pRecords.At(i).UndoObject.get() == pObject) {
                // The outer loop goes on, so the highest group holding pObject wins.
                through = group + 1;
                break;
            }
        }
        start = end;
    }
    return through;
}

void tUndoRedo::DropGroups(tUndoRedoStack &pRecords, tUndoCountStack &pCounts, int pGroups)
{
    int records = 0;
    for (int group = 0; group < pGroups; ++group)
        records += pCounts.At(group);
    // The min keeps the drop within the stack when counts exceed records.
    pRecords.DropBottom(std::min(records, pRecords.Count()));
    pCounts.DropBottom(pGroups);
}

bool tUndoRedo::ForgetThrough(const tPexBaseProperty *pObject)
{
    const int undoGroups = GroupsThrough(UndoStack, UndoCountStack, pObject);
    const int redoGroups = GroupsThrough(RedoStack, RedoCountStack, pObject);
    if (undoGroups == 0 && redoGroups == 0)
        return false;
    // What was kept before may hold the steps that went.
    ++fClears;
    DropGroups(UndoStack, UndoCountStack, undoGroups);
    DropGroups(RedoStack, RedoCountStack, redoGroups);
    Fire(fOnUndoChange, CanUndo());
    Fire(fOnRedoChange, CanRedo());
    return true;
}

void tUndoRedo::PutBackDerivedOf(const tPexBaseProperty *pObject)
{
    // The groups' first records, bottom up.
    std::vector<int> starts;
    int start = 0;
    // The same walk as GroupsThrough. starts gets one entry per group plus the final end, so group
    // g spans starts[g] up to starts[g+1].
    for (int group = 0; group < UndoCountStack.Count() && start < UndoStack.Count(); ++group) {
        starts.push_back(start);
        start = std::min(start + UndoCountStack.At(group), UndoStack.Count());
    }
    starts.push_back(start);

    // Changed by a record later than the one looked at: its value is no longer the rule's.
    std::set<const tPexBaseProperty *> changedSince;
    // Records above the last group's end (counts out of step) count as changes of their own.
    for (int i = UndoStack.Count() - 1; i >= starts.back(); --i)
        changedSince.insert(UndoStack.At(i).UndoObject.get());
    // Chosen first and put back afterwards: what a change sets off cannot reach the records.
    std::vector<tUndoRedoRec> putBack;
    // Groups and records are walked top down, so changedSince holds each property a later record
    // touched. Take groups [A user, B derived] then [B user], with pObject A: the upper group
    // marks B, so B's derived record is not put back.
    for (int group = int(starts.size()) - 2; group >= 0; --group) {
        const int first = starts[size_t(group)];
        const int end = starts[size_t(group) + 1];
        bool changesObject = false;
        for (int i = first; i < end && !changesObject; ++i)
            changesObject = UndoStack.At(i).UndoObject.get() == pObject;
        for (int i = end - 1; i >= first; --i) {
            const tUndoRedoRec &record = UndoStack.At(i);
            const tPexBaseProperty *object = record.UndoObject.get();
            if (changesObject && record.Derived && record.UndoAction == undoValue && object
                && !changedSince.contains(object))
                putBack.push_back(record);
            // Every record marks its property, chosen or not. So at most one record per property
            // is chosen, and never one older than another change of it.
            changedSince.insert(object);
        }
    }

    // UndoableAction and RedoableAction ignore everything while this is set, so the property undos
    // below record nothing.
    fPuttingBack = true;
    struct Close
    {
        tUndoRedo &history;
        ~Close() { history.fPuttingBack = false; }
    } close{*this};
    for (const tUndoRedoRec &record : putBack) {
        if (tPexBaseProperty *object = record.UndoObject.get())
            object->Undo(record.UndoAction, record.UndoString);
    }
}

void tUndoRedo::SetGroupUndoActive(bool pValue)
{
    fGroupUndoActive = pValue;
    // Closing pushes nothing, so later actions start their own groups. A group closed without
    // records stays as a 0 that PopGroup skips.
    if (pValue)
        UndoCountStack.Push(0);
}

void tUndoRedo::SetGroupRedoActive(bool pValue)
{
    fGroupRedoActive = pValue;
    if (pValue)
        RedoCountStack.Push(0);
}

void tUndoRedo::SetOnUndoChange(const tOnUndoRedoChange &pHandler)
{
    fOnUndoChange = pHandler;
    // The handler learns the present state at once, without waiting for a change.
    if (fOnUndoChange)
        fOnUndoChange(CanUndo());
}

void tUndoRedo::SetOnRedoChange(const tOnUndoRedoChange &pHandler)
{
    fOnRedoChange = pHandler;
    if (fOnRedoChange)
        fOnRedoChange(CanRedo());
}
