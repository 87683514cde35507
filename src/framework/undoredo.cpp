#include "framework/undoredo.h"

tUndoRedoRec tUndoRedoStack::Pop()
{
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
                               const QString &pUndoString)
{
    // What an undo sets off beside the actions it reverses (a handler deriving one value from
    // another) is no new action: recorded, it would empty the redo side the undo is filling.
    // Undoing the rest of the group and redoing it later derive it again.
    if (fUndoActive)
        return;
    if (!fRedoActive) {
        RedoStack.Clear();
        RedoCountStack.Clear();
        Fire(fOnRedoChange, false);
    }
    if (AccumulateSimilarActions) {
        if (ForceSimilarActionBreak) {
            ForceSimilarActionBreak = false;
        } else if (!UndoStack.IsEmpty()) {
            const tUndoRedoRec &top = UndoStack.Peek();
            if (top.Tab == pTab && top.UndoObject.get() == pUndoObject && top.UndoAction == pUndoAction)
                return;
        }
    }
    if (UndoStack.IsEmpty())
        Fire(fOnUndoChange, true);
    UndoStack.Push(tUndoRedoRec{pTab, pUndoAction, pUndoObject, pUndoString});
    if (fGroupUndoActive && !UndoCountStack.IsEmpty())
        ++UndoCountStack.Peek().Count;
    else
        UndoCountStack.Push(1);
}

void tUndoRedo::RedoableAction(tPexBaseProperty *pUndoObject, tPexFileUndoAction pUndoAction,
                               const QString &pUndoString)
{
    if (RedoStack.IsEmpty())
        Fire(fOnRedoChange, true);
    RedoStack.Push(tUndoRedoRec{fRedoableTabSheet, pUndoAction, pUndoObject, pUndoString});
    if (fGroupRedoActive && !RedoCountStack.IsEmpty())
        ++RedoCountStack.Peek().Count;
    else
        RedoCountStack.Push(1);
}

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
    SetGroupRedoActive(count > 1);
    fUndoActive = true;
    // The flags fall again on every way out, so an exception leaves no group open.
    struct Close
    {
        tUndoRedo &history;
        ~Close()
        {
            history.fUndoActive = false;
            history.SetGroupRedoActive(false);
        }
    } close{*this};

    tUndoTab tab = nullptr;
    for (int i = 0; i < count && !UndoStack.IsEmpty(); ++i) {
        const tUndoRedoRec record = UndoStack.Pop();
        if (UndoStack.IsEmpty())
            Fire(fOnUndoChange, false);
        tab = record.Tab;
        fRedoableTabSheet = tab;
        if (tPexBaseProperty *object = record.UndoObject.get())
            object->Undo(record.UndoAction, record.UndoString);
    }
    return tab;
}

tUndoTab tUndoRedo::Redo()
{
    if (RedoStack.IsEmpty())
        return nullptr;
    fRedoActive = true;
    struct Close
    {
        tUndoRedo &history;
        ~Close()
        {
            history.fRedoActive = false;
            history.SetGroupUndoActive(false);
        }
    } close{*this};
    // Always one group: what the redo sets off beside the actions it reapplies joins them, so
    // that one Undo takes the whole step back again.
    const int count = PopGroup(RedoCountStack);
    SetGroupUndoActive(true);

    tUndoTab tab = nullptr;
    for (int i = 0; i < count && !RedoStack.IsEmpty(); ++i) {
        const tUndoRedoRec record = RedoStack.Pop();
        if (RedoStack.IsEmpty())
            Fire(fOnRedoChange, false);
        tab = record.Tab;
        if (tPexBaseProperty *object = record.UndoObject.get())
            object->Redo(record.UndoAction, record.UndoString);
    }
    return tab;
}

void tUndoRedo::Clear()
{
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
    if (pKept.Clears != fClears) {
        Clear();
        return;
    }
    UndoStack = std::move(pKept.UndoStack);
    RedoStack = std::move(pKept.RedoStack);
    UndoCountStack = std::move(pKept.UndoCountStack);
    RedoCountStack = std::move(pKept.RedoCountStack);
    Fire(fOnUndoChange, CanUndo());
    Fire(fOnRedoChange, CanRedo());
}

void tUndoRedo::JoinSince(const tKept &pFrom)
{
    const int depth = pFrom.Clears == fClears ? pFrom.UndoCountStack.Count() : 0;
    int count = 0;
    while (UndoCountStack.Count() > depth)
        count += UndoCountStack.Pop();
    if (count > 0)
        UndoCountStack.Push(count);
}

void tUndoRedo::SetGroupUndoActive(bool pValue)
{
    fGroupUndoActive = pValue;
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
    if (fOnUndoChange)
        fOnUndoChange(CanUndo());
}

void tUndoRedo::SetOnRedoChange(const tOnUndoRedoChange &pHandler)
{
    fOnRedoChange = pHandler;
    if (fOnRedoChange)
        fOnRedoChange(CanRedo());
}
