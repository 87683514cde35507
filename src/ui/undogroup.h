#pragma once

#include "framework/undoredo.h"

// Holds an undo group open for its lifetime, so that whatever one user action changes undoes as
// one step, and the group is closed on every way out (Cancel, an exception). A group that
// recorded nothing leaves no step behind.
class tUndoGroup
{
public:
    explicit tUndoGroup(tUndoRedo &pUndoRedo)
        : fUndoRedo(pUndoRedo)
    {
        fUndoRedo.SetGroupUndoActive(true);
    }
    ~tUndoGroup() { fUndoRedo.SetGroupUndoActive(false); }
    tUndoGroup(const tUndoGroup &) = delete;
    tUndoGroup &operator=(const tUndoGroup &) = delete;

private:
    tUndoRedo &fUndoRedo;
};
