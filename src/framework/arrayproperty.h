#pragma once

#include "framework/basearray.h"

// A numbered list of values. Resizing through Max deletes and adds items one by one, each
// recorded for undo; the resize itself records no step of its own and is announced to nobody.
class tPexArrayProperty : public tPexBaseArray
{
public:
    tPexArrayProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    tPexArrayProperty(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner);

    // Renumbers the items and leaves no active child.
    void Reindex() override;

    void Clear() override;
    // Deletes the last items or adds new ones until the items are 0 to pValue.
    void SetMax(int pValue) override;
    // "Active Child" when asked for, then always "Max".
    void SaveOthers(QStringList &pSaveFile, int pIndent) override;
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    QString ClassType() const override;

protected:
    // An item made by CreateChild from an "Item" line without value.
    tPexBaseProperty *MakeItem(const QString &pIndex) override;

private:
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
