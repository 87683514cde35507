#pragma once

// A history connected to a tree's root, for the tests of undo and redo.

#include "framework/baseproperty.h"
#include "framework/undoredo.h"

namespace property_testing {

// Connects a root to a history the way the main window does: undoClearUndoList2 empties it,
// every other action is recorded with the page that is active.
class tHistoryLink : public tLifetime
{
public:
    tUndoRedo history;
    tUndoTab activeTab = nullptr;
    // The changes recorded meanwhile are set off by another of their step.
    bool derived = false;

    explicit tHistoryLink(tPexBaseProperty *pRoot)
    {
        pRoot->OnUndoableAction =
            tPexOnUndoableAction::Bind(this, [this](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
                if (a == undoClearUndoList2)
                    history.Clear();
                else
                    history.UndoableAction(activeTab, o, a, s, derived);
            });
        pRoot->OnRedoableAction =
            tPexOnUndoableAction::Bind(this, [this](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
                history.RedoableAction(o, a, s);
            });
    }
};

} // namespace property_testing
