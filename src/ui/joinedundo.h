#pragma once

#include "framework/undoredo.h"

// Joins the undoable changes made while it lives into one step of the history. Inside a group
// that is already open it adds nothing, so the outer group stays whole.
class tJoinedUndo
{
public:
    explicit tJoinedUndo(tUndoRedo &pUndoRedo)
        : fUndoRedo(pUndoRedo)
        , fOpened(!pUndoRedo.GroupUndoActive())
    {
        if (fOpened)
            fUndoRedo.SetGroupUndoActive(true);
    }
    ~tJoinedUndo()
    {
        if (fOpened)
            fUndoRedo.SetGroupUndoActive(false);
    }
    tJoinedUndo(const tJoinedUndo &) = delete;
    tJoinedUndo &operator=(const tJoinedUndo &) = delete;

private:
    tUndoRedo &fUndoRedo;
    bool fOpened;
};
