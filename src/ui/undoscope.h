#pragma once

#include "framework/undoredo.h"

// Keeps the changes of one core action (an import, a conversion) in one undo group for its
// lifetime, closed on every way out, an exception's included. Without a history, or with a group
// already opened by the caller, it leaves the grouping to whoever has it.
class tUndoGroupScope
{
public:
    explicit tUndoGroupScope(tUndoRedo *pUndo)
        : fUndo(pUndo && !pUndo->GroupUndoActive() ? pUndo : nullptr)
    {
        if (fUndo)
            fUndo->SetGroupUndoActive(true);
    }
    ~tUndoGroupScope()
    {
        if (fUndo)
            fUndo->SetGroupUndoActive(false);
    }
    tUndoGroupScope(const tUndoGroupScope &) = delete;
    tUndoGroupScope &operator=(const tUndoGroupScope &) = delete;

private:
    tUndoRedo *fUndo;
};
