#pragma once

// A tree with a history and an event log, for the tests of values, memos and arrays.

#include "historylink.h"
#include "propertytree.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

namespace property_testing {

inline const char *ActionName(tPexFileUndoAction pAction)
{
    switch (pAction) {
    case undoValue: return "undoValue";
    case undoChangeMax: return "undoChangeMax";
    case undoAdd: return "undoAdd";
    case undoInsert2: return "undoInsert2";
    case undoDelete2: return "undoDelete2";
    case undoUndelete2: return "undoUndelete2";
    case undoMove: return "undoMove";
    case undoSwap2: return "undoSwap2";
    case undoChangeActiveChild: return "undoChangeActiveChild";
    default: return "other";
    }
}

// A root whose recorded actions reach a history, and a log of the action events the root sees:
// "<event> <property> <action> <text>" for prepare, undoable, redoable and complete.
// The history forgets everything on undoClearUndoList2, as the main window's does.
struct tValueTree
{
    tPropertyPtr<tTestRoot> root;
    tHistoryLink link;
    QStringList actions;

    explicit tValueTree(const QString &pRootName = QStringLiteral("Root"))
        : root(NewRootProperty<tTestRoot>(pRootName, nullptr))
        , link(root.get())
    {
        const tPexOnUndoableAction toHistory = root->OnUndoableAction;
        const tPexOnUndoableAction toRedo = root->OnRedoableAction;
        root->OnUndoableAction = [this, toHistory](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
            Note("undoable", o, a, s);
            toHistory(o, a, s);
        };
        root->OnRedoableAction = [this, toRedo](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
            Note("redoable", o, a, s);
            toRedo(o, a, s);
        };
        root->OnPrepareUndoableAction = [this](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
            Note("prepare", o, a, s);
        };
        root->OnCompleteUndoableAction = [this](tPexBaseProperty *o, tPexFileUndoAction a, const QString &s) {
            Note("complete", o, a, s);
        };
    }

    void Note(const char *pEvent, tPexBaseProperty *pObject, tPexFileUndoAction pAction, const QString &pText)
    {
        actions << QStringLiteral("%1 %2 %3 %4").arg(pEvent, pObject->PropertyName(), ActionName(pAction), pText);
    }

    // Adds the root's change and dirty events to the log: "change <property>", "dirty <state>".
    void WatchChanges()
    {
        root->SetOnChange([this](tPexBaseProperty *o) { actions << "change " + o->PropertyName(); });
        root->OnDirtyChange = [this](tPexBaseProperty *, bool state) { actions << (state ? "dirty 1" : "dirty 0"); };
    }

    // Forgets what building the tree recorded.
    void Settle()
    {
        root->SetIsDirty(false);
        link.history.Clear();
        actions.clear();
    }
};

} // namespace property_testing
