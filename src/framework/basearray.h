#pragma once

#include "framework/compoundproperty.h"

// What the list of values and the list of records have in common: children named "Item",
// numbered 0 to Max by their index texts, added and deleted one undoable item at a time, and a
// block that states its size on a "Max = " line ahead of the items. Every structural step keeps
// Max equal to the item count less one, so that no save or item access meets a missing item.
// How a resize is announced and how an undo is dispatched is each list's own.
class tPexBaseArray : public tPexCompoundProperty
{
public:
    tPexBaseArray(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    tPexBaseArray(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner);

    tOnArrayChildAddRemove OnAddChild;
    bool ClearRemovesChildren = false;

    // Item i, or none outside the items.
    tPexBaseProperty *GetItem(int i) const { return Entry(i); }
    // Gives every item the index text of its position.
    virtual void Reindex();

    // Appends a new item, makes it active, tells OnAddChild and answers it; throws "Unable to
    // create child" when no item results.
    virtual tPexBaseProperty *AddNewChild();
    // The same, made with the index text of AtLoc; the item still lands last and the list is
    // renumbered before OnAddChild hears of it.
    virtual tPexBaseProperty *InsertNewChild(int AtLoc);

    // Whether a file's "Max = pMax" on line pLine may be applied; one above MaxLimit is reported
    // in pErrors (which may be null): every item costs memory, and a damaged file must not be
    // able to ask for millions of them.
    bool MaxAllowed(int pMax, int pLine, tErrorList *pErrors) const;

    // The compound delete (undoable), then the list is renumbered and Max follows the items.
    void Delete(int pIndex) override;
    // The compound undelete; Max follows the items, and an item reinstated within them becomes
    // the active child.
    void UnDelete(int pIndex) override;
    // The block's first line, SaveOthers, items 0 to Max and the end line; nothing when the list
    // is not saved with the file.
    void Save(QStringList &pSaveFile, bool pShortFormat, int pIndent) override;
    // A load creates the items that the file names and the list lacks.
    bool ChildMustExist() const override;

protected:
    // What the leading "Max" and "Active Child" lines of the block said.
    struct tLeadingLines
    {
        bool MaxSeen = false; // a "Max" line was applied (or allowed, where none is applied)
        bool MaxRefused = false; // a "Max" line asked for more than the list allows
        bool ActiveChildSeen = false;
        int ActiveChild = -1;
    };

    // The item for position pIndex, made with pIndex as its index text and this list as its
    // owner; none when the list cannot make one.
    virtual tPexBaseProperty *MakeItem(const QString &pIndex) = 0;
    // Consumes the leading "Max" and "Active Child" lines from pLine on. With pApplyMax, each
    // allowed "Max" goes to SetMax at once, so that the items exist before their lines are
    // read. The first other line, or one that cannot be split, stays unread. A value that is
    // no integer throws the conversion error.
    tLeadingLines ReadLeadingLines(const QStringList &pFile, int &pLine, bool pApplyMax, tErrorList *pErrors);
    // Deletes the last items or adds new ones until the items are 0 to pValue, and Max becomes
    // pValue; every deletion and addition is recorded for undo on its own.
    void ResizeItems(int pValue);
    // The clear of the items: all removed when ClearRemovesChildren is set, else each item 0 to
    // Max cleared in place.
    void ClearItems();

private:
    tPexBaseProperty *NewItem(int pIndex);
};
