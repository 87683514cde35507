#pragma once

#include "framework/baseproperty.h"

#include <memory>

class tPexPropertyList;

using tPexOnActiveChildChange = tEvent<void(tPexBaseProperty *Sender, int pNewChild)>;
using tOnArrayChildAddRemove = tEvent<void(tPexBaseProperty *pChild)>;
using tOnArrayChildDeleteUndelete = tEvent<void(int pIndex, tPexBaseProperty *pChild)>;
using tOnArrayChildMove = tEvent<void(int pFrom, int pTo)>;
using tPexOnIntegerChange = tEvent<void(tPexBaseProperty *Sender, int NewVal)>;

// A named block of child properties in an ordered, owning child list, with an active child and
// a maximum. It turns recorded actions back into operations on its children.
class tPexCompoundProperty : public tPexBaseProperty
{
public:
    tPexCompoundProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    tPexCompoundProperty(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner);
    ~tPexCompoundProperty() override;

    tPexPropertyList *Children() const { return fChildren.get(); }
    // The number of children; -1 without a child list.
    int Count() const;
    // The child at i, or none outside the list.
    tPexBaseProperty *Entry(int i) const;
    // The child whose change is being announced, while the announcement runs.
    tPexBaseProperty *ChangedChild() const { return fChangedChild; }

    bool SaveActiveChild = true;
    // The largest "Max" a file may give this block; a larger one is refused while loading. A
    // block that takes the children it does not know (an array) takes none past this position
    // either. The biggest list of the system has 256 items, so the default leaves ample room.
    int MaxLimit = 4095;
    tPexOnActiveChildChange OnActiveChildChange;
    tOnArrayChildAddRemove OnRemoveChild;
    tOnArrayChildDeleteUndelete OnDelete;
    tOnArrayChildDeleteUndelete OnUnDelete;
    tOnArrayChildMove OnMoveChild;
    tOnArrayChildMove OnSwapChild;

    bool SaveMax() const { return fSaveMax; }
    bool ChangingMax() const { return fChangingMax; }
    // Lowering the flag applies the active child requested meanwhile.
    void SetChangingMax(bool pValue);
    int Max() const { return GetMax(); }
    int ActiveChild() const { return GetActiveChild(); }
    // Deferred while ChangingMax; otherwise changes the active child when the index differs.
    void SetActiveChild(int pIndex);
    // None makes no child active; a child of this compound becomes active; any other property
    // answers False.
    bool ChangeActiveChild(tPexBaseProperty *NewVal);

    // --- virtual operations added by the compound ---------------------------------------
    virtual void SetMax(int pValue);
    virtual int GetMax() const;
    virtual void SetOnMaxChange(const tPexOnIntegerChange &pEvent);
    virtual tPexOnIntegerChange GetOnMaxChange() const;
    virtual void SetSaveMax(bool pValue);
    virtual int GetActiveChild() const;
    virtual void ChangeActiveChildIndex(int pIndex);
    // The child this class makes for a line it does not know; none lets the child list create
    // one by block keyword.
    virtual tPexBaseProperty *CreateChild(const QString &pPropertyText, const QString &pIndexText,
                                          const QString &pValue, const QString &pComment, tErrorList *pErrors,
                                          int pErrorLine, int pErrorPos);
    // Writes the block's parameter lines ("Active Child = ...") at pIndent + 2.
    virtual void SaveOthers(QStringList &pSaveFile, int pIndent);
    virtual void Delete(int pIndex);
    virtual bool CanDelete(int pIndex);
    virtual void UnDelete(int pIndex);
    virtual int Remove(tPexBaseProperty *pObject);
    virtual void Move(int pFrom, int pTo);
    virtual void Swap(int pFrom, int pTo);
    virtual bool ChildMustExist() const;
    virtual bool ActiveChildObjectIs(const tPexBaseProperty *pObject) const;

    // --- overrides ----------------------------------------------------------------------
    void Clear() override;
    void SetIsDirty(bool pState) override;
    void SetEnabled(bool pState) override;
    void NotifyChange(tPexBaseProperty *pChangedObject, bool pUndoing) override;
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    void AbortLoad(const QStringList &pFile, int &pLine, tErrorList *pErrors) override;
    void Save(QStringList &pSaveFile, bool pShortFormat, int pIndent) override;
    void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    bool MatchesDataOnDevice() override;
    QString ClassType() const override;
    QString PrintStructureString() const override;

protected:
    // "Max = " and the maximum at pIndent + 2, for the blocks that write their size.
    void SaveMaxLine(QStringList &pSaveFile, int pIndent) const;
    // Reads the leading "Active Child" and "Max" lines of a block; answers False, with the end
    // of file reported, when the lines run out. The compound keeps the active child read in
    // *pActiveChild and ignores "Max".
    bool ReadBlockParameters(const QStringList &pFile, int &pLine, int *pActiveChild, tErrorList *pErrors);
    void Dispatch(tPexFileUndoAction pUndoAction, const QString &pUndoString, bool pUndo);

    int fMax = 0;
    tPexOnIntegerChange fOnMaxChange;
    int fActiveChild = -1;
    int fPendingActiveChild = 0;

private:
    std::unique_ptr<tPexPropertyList> fChildren;
    tPexBaseProperty *fChangedChild = nullptr;
    bool fSaveMax = true;
    bool fChangingMax = false;
};
