#pragma once

#include "framework/compoundproperty.h"

// A numbered list of values: children named "Item" whose index texts are their positions 0 to
// Max. Resizing through Max deletes and adds items one by one, each recorded for undo.
class tPexArrayProperty : public tPexCompoundProperty
{
public:
    tPexArrayProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    tPexArrayProperty(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner);

    tOnArrayChildAddRemove OnAddChild;
    bool ClearRemovesChildren = false;

    // Item i, or none outside the items.
    tPexBaseProperty *GetItem(int i) const { return Entry(i); }
    // Gives every item the index text of its position, and leaves no active child.
    void Reindex();

    // Appends a new item made by CreateChild, makes it active and answers it; throws "Unable to
    // create child" when CreateChild makes none.
    virtual tPexBaseProperty *AddNewChild();
    // The same, made with the index text of AtLoc; the item still lands last and the array is
    // renumbered, which leaves no active child.
    virtual tPexBaseProperty *InsertNewChild(int AtLoc);

    void Clear() override;
    // Deletes the last items or adds new ones until the items are 0 to pValue.
    void SetMax(int pValue) override;
    // The compound delete, then the array is renumbered and Max follows the item count.
    void Delete(int pIndex) override;
    void UnDelete(int pIndex) override;
    // "Active Child" when asked for, then always "Max".
    void SaveOthers(QStringList &pSaveFile, int pIndent) override;
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    void Save(QStringList &pSaveFile, bool pShortFormat, int pIndent) override;
    void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    bool ChildMustExist() const override;
    QString ClassType() const override;

private:
    tPexBaseProperty *NewItem(int pIndex);
    void Dispatch(tPexFileUndoAction pUndoAction, const QString &pUndoString, bool pUndo);
};

// The array of integer settings, the base of the equations.
class tPexIntegerArray : public tPexArrayProperty
{
public:
    using tPexArrayProperty::tPexArrayProperty;

    // Item i as an integer; an empty or non-numeric item throws the conversion error, a missing
    // one the list-index error.
    int GetIntegerItem(int i) const;
    // Item i becomes the decimal text of pValue (undoable, dirty, announced).
    virtual void SetIntegerItem(int i, int pValue);
    int Item(int i) const { return GetIntegerItem(i); }

    // An "Item" line makes an integer item; its value, when given, is stored in decimal form
    // (a value that is no integer throws the conversion error).
    tPexBaseProperty *CreateChild(const QString &pPropertyText, const QString &pIndexText, const QString &pValue,
                                  const QString &pComment, tErrorList *pErrors, int pErrorLine,
                                  int pErrorPos) override;

private:
    tPexBaseProperty *CheckedItem(int i) const;
};
