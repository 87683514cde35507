#pragma once

#include "framework/baseproperty.h"

#include <functional>
#include <memory>
#include <vector>

class tErrorList;
class tPexCompoundProperty;

// How deep blocks may nest in a file, the file's own block counting as the first. The system's
// own files nest seven deep; a deeper block is reported on its line and skipped whole, so that
// no file can run the reader out of stack.
inline constexpr int MaxBlockNesting = 100;

// Throws the list-index error of the child lists: "List index out of bounds (<index>)".
[[noreturn]] void ListIndexError(int pIndex);

// Orders two properties for a sort: below 0, 0 or above 0.
using tPexSortCompare = std::function<int(tPexBaseProperty *, tPexBaseProperty *)>;

// An ordered list of properties that owns its entries.
class tPexBasePropertyList
{
public:
    tPexBasePropertyList() = default;
    virtual ~tPexBasePropertyList();
    tPexBasePropertyList(const tPexBasePropertyList &) = delete;
    tPexBasePropertyList &operator=(const tPexBasePropertyList &) = delete;

    int Count() const { return int(fItems.size()); }
    // The entry at pIndex, or none outside 0 to Count() - 1.
    tPexBaseProperty *Item(int pIndex) const;
    tPexBaseProperty *GetItem(int pIndex) const { return Item(pIndex); }
    int IndexOf(const tPexBaseProperty *pItem) const;

    void Append(tPropertyPtr<tPexBaseProperty> pItem);
    tPropertyPtr<tPexBaseProperty> Extract(int pIndex);
    // Gives up an entry without freeing it; nothing when it is not in the list.
    void Release(tPexBaseProperty *pItem);
    void FreeAll() { fItems.clear(); }

protected:
    // Throws the list-index error unless 0 <= pIndex < pLimit.
    static void CheckIndex(int pIndex, int pLimit);

    std::vector<tPropertyPtr<tPexBaseProperty>> fItems;
};

// One remembered order of a child list, from before a sort.
class tSortedChild
{
public:
    tPexSortCompare Sorter;
    std::vector<tPexBaseProperty *> List; // not owning

    void Add(tPexBaseProperty *pObject) { List.push_back(pObject); }
    void Clear() { List.clear(); }
};

// The orders a child list had before its sorts, for undo and redo of a sort.
class tSortedChildren
{
public:
    int CurrentIndex() const { return fCurrentIndex; }
    int Count() const { return int(fEntries.size()); }

    // The entry a new sort fills. A sort without comparison function is the redo of the sort
    // taken back last and reuses its entry; any other sort drops the entries after the current.
    tSortedChild *Next(const tPexSortCompare &pSorter);
    tSortedChild *Undo();
    tSortedChild *Redo();
    void Clear();

private:
    std::vector<std::unique_ptr<tSortedChild>> fEntries;
    int fCurrentIndex = -1;
};

// The child list of a compound. Every structural change is recorded on the owner as an undoable
// action whose text describes the reverse step; deleted children stay alive here so that an undo
// puts the same object back.
class tPexPropertyList : public tPexBasePropertyList
{
public:
    explicit tPexPropertyList(tPexCompoundProperty *pOwner);
    ~tPexPropertyList() override;

    tPexCompoundProperty *Owner() const { return fOwner; }
    bool IsDirty() const;
    void SetIsDirty(bool pState);
    bool Undoing() const;
    int DeletedCount() const { return fDeletedChildren.Count(); }
    tPexBaseProperty *DeletedChild(int pIndex) const { return fDeletedChildren.Item(pIndex); }
    const tSortedChildren &SortedChildren() const { return fSortedChildren; }

    // Takes ownership of Value.
    int Add(tPexBaseProperty *Value);
    void Insert(int Index, tPropertyPtr<tPexBaseProperty> AObject);
    void Delete(int Index);
    void Delete(const QString &Index);
    void UnDelete(int Index);
    void UnDelete(const QString &Index);
    void Clear();
    void UnClear(int pCount);
    void UnClear(const QString &pCount);
    void UnAdd();
    void UnInsert(int Index);
    void UnInsert(const QString &Index);
    void Move(int CurIndex, int NewIndex);
    void Move(const QString &pString);
    void UnMove(const QString &pString);
    void Swap(int pIndex1, int pIndex2);
    void Swap(const QString &pString);
    void Sort(const tPexSortCompare &pSorter);
    void UnSort(int pCount);
    void UnSort(const QString &pCount);
    int Remove(tPexBaseProperty *AObject);

    void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString);
    void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString);
    // Frees the deleted children and forgets the sort history, here and in every compound
    // child's list; throws "Internal Error - 093" during an undo.
    void ClearUndoList(bool SendMessage);
    void ClearRedoList();
    // Frees the children the reader kept for lines it did not expect, here and below, so that
    // the next file read meets them as unexpected again instead of reading into them.
    void DropSkippedChildren();

    tPexBaseProperty *FindChild(const QString &pPropertyText, const QString &pIndexText, bool Iterate) const;

    // Reads the lines of the owner's block up to and including its end line.
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors);
    // A child for a line that matches none: the owner's own, else one chosen by the block
    // keyword at the start of Name, else a simple property.
    tPexBaseProperty *CreateChild(const QString &Name, const QString &Index, const QString &Value,
                                  const QString &Comment, tErrorList *pErrors);
    void Save(QStringList &pSaveFile, bool pShortFormat, int pIndent);
    bool ChildMustExist() const;
    // Whether a child held here, deleted ones included, or a property below one may be dirty.
    bool HoldsDirty() const;
    // Calls pVisit with every child this list holds: the present ones, then the deleted ones and
    // those an undo took away.
    template <class F>
    void ForEachHeld(F &&pVisit) const
    {
        for (const tPexBasePropertyList *list : {static_cast<const tPexBasePropertyList *>(this), &fDeletedChildren,
                                                 &fUndoneChildren}) {
            for (int i = 0; i < list->Count(); ++i)
                pVisit(list->Item(i));
        }
    }

private:
    void Record(tPexFileUndoAction pUndoAction, const QString &pUndoString);
    // Marks this list and the lists above it as holding undo information somewhere below.
    void NoteUndoInformation();
    // Sets pFlag on this list and the lists above it, up to the first that has it set.
    void NoteUp(bool tPexPropertyList::*pFlag);
    // Notes the undo information a child brings along when it joins this list.
    void AdoptUndoInformationOf(const tPexBaseProperty *pChild);

    tPexBasePropertyList fDeletedChildren;
    // Children taken away by undoing their addition or insertion; only a redo brings them
    // back. Kept apart from the deleted children, or an undone addition would be what the undo
    // of an earlier deletion puts back.
    tPexBasePropertyList fUndoneChildren;
    tSortedChildren fSortedChildren;
    tPexCompoundProperty *fOwner;
    // False only while neither this list nor any list below it holds deleted children or a
    // sort history. Every item of a file load discards the undo information of its siblings'
    // list, so without this a load would walk the whole array once per item.
    bool fHoldsUndoInformation = false;
    // False only while neither this list nor any list below it holds a child kept for skipping.
    bool fHoldsSkippedChildren = false;
};

// The block keyword that pText begins with, followed by a blank ("Object" for "Object Site"), or
// nothing when it names no block.
QString BlockKeyword(const QString &pText);

// Passes over the lines of a block whose header was read, up to and including its end line
// ("End " and pKeyword); blocks of the same keyword nested inside are passed over whole. Lines
// that cannot be split are passed over too. False when the lines ran out first.
bool SkipBlockLines(const QStringList &pFile, int &pLine, const QString &pKeyword);

// The property of a block whose name begins with a block keyword and a blank ("Object Site"),
// named by the rest of the text and owned by pOwner; none when no keyword matches.
tPexBaseProperty *CreatePropertyByKeyword(const QString &pText, tPexCompoundProperty *pOwner);
