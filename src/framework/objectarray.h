#pragma once

#include "framework/arrayproperty.h"
#include "framework/basearray.h"
#include "framework/memoproperty.h"

#include <type_traits>

class tPexObjectArray;
class tPexObjectList;

// The class every item of an object array is made from: how one is built and the block keyword
// its lines carry. An empty class makes plain simple properties.
class tPexBasePropertyClass
{
public:
    using tMake = tPexBaseProperty *(*)(const QString &pName, const QString &pIndex, tPexCompoundProperty *pOwner);

    tPexBasePropertyClass() = default;

    template <class T>
    static tPexBasePropertyClass Of()
    {
        static_assert(std::is_base_of_v<tPexBaseProperty, T>);
        tPexBasePropertyClass result;
        result.fAssigned = true;
        result.fKeyword = QLatin1String(KeywordOf<T>());
        result.fMake = [](const QString &pName, const QString &pIndex, tPexCompoundProperty *pOwner) {
            return static_cast<tPexBaseProperty *>(Make<T>(pName, pIndex, pOwner));
        };
        result.fIsKind = [](const tPexBaseProperty *pProperty) { return dynamic_cast<const T *>(pProperty) != nullptr; };
        return result;
    }

    bool Assigned() const { return fAssigned; }
    // The block keyword of the class ("Object" for every compound model class); empty for a
    // one-line property.
    const QString &Keyword() const { return fKeyword; }
    // A new item owned by pOwner, indexed by pIndex when that is not empty.
    tPexBaseProperty *Create(const QString &pName, const QString &pIndex, tPexCompoundProperty *pOwner) const;
    // Whether pProperty is of this class or of one derived from it.
    bool IsKind(const tPexBaseProperty *pProperty) const;

private:
    template <class T>
    static constexpr const char *KeywordOf()
    {
        if constexpr (std::is_base_of_v<tPexObjectList, T>)
            return "ObjectList";
        else if constexpr (std::is_base_of_v<tPexObjectArray, T>)
            return "ObjectArray";
        else if constexpr (std::is_base_of_v<tPexArrayProperty, T>)
            return "Array";
        else if constexpr (std::is_base_of_v<tMemoProperty, T>)
            return "Memo";
        else if constexpr (std::is_base_of_v<tPexCompoundProperty, T>)
            return "Object";
        else
            return "";
    }

    // Model classes may offer only the two-argument constructor; they are indexed afterwards.
    template <class T>
    static T *Make(const QString &pName, const QString &pIndex, tPexCompoundProperty *pOwner)
    {
        if constexpr (std::is_constructible_v<T, const QString &, const QString &, tPexCompoundProperty *>) {
            if (!pIndex.isEmpty())
                return NewProperty<T>(pName, pIndex, pOwner);
        }
        T *item = NewProperty<T>(pName, pOwner);
        if (!pIndex.isEmpty())
            item->SetIndex(pIndex);
        return item;
    }

    bool fAssigned = false;
    QString fKeyword;
    tMake fMake = nullptr;
    bool (*fIsKind)(const tPexBaseProperty *) = nullptr;
};

// A list of records of one class: every item made from ArrayClass. Resizing through Max deletes
// or adds items one by one, each recorded for undo, between one prepare and one complete
// undoChangeMax event, and then tells OnMaxChange and OnCountChange the new size.
class tPexObjectArray : public tPexBaseArray
{
public:
    tPexObjectArray(const QString &pPropertyName, tPexCompoundProperty *pOwner,
                    const tPexBasePropertyClass &pArrayClass = tPexBasePropertyClass());

    const tPexBasePropertyClass &ArrayClass() const { return fArrayClass; }
    tPexOnIntegerChange OnCountChange;

    // The position of pObject among items 0 to Max, -1 when absent.
    int IndexOf(const tPexBaseProperty *pObject) const;

    // Also marks the array dirty.
    tPexBaseProperty *AddNewChild() override;
    // Takes a property built without an owner as the last item (an undoable add) and answers
    // its position, the new Max. A property not of ArrayClass throws "Invalid Child type" and
    // is freed.
    int Add(tPropertyPtr<tPexBaseProperty> NewVal);

    void Clear() override;
    void SetMax(int pValue) override;
    // The compound's active child, or -1 while it lies beyond Max.
    int GetActiveChild() const override;
    bool ActiveChildObjectIs(const tPexBaseProperty *pObject) const override;
    // Makes an item of ArrayClass for a line named "Item" or "<keyword> Item" (an "Object Item"
    // block); numbered after the last item when the line has no index.
    tPexBaseProperty *CreateChild(const QString &pPropertyText, const QString &pIndexText, const QString &pValue,
                                  const QString &pComment, tErrorList *pErrors, int pErrorLine,
                                  int pErrorPos) override;
    // The shared delete, then an active child beyond Max comes down to it and the change is
    // announced.
    void Delete(int pIndex) override;
    void SaveOthers(QStringList &pSaveFile, int pIndent) override;
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    QString ClassType() const override;

protected:
    tPexBaseProperty *MakeItem(const QString &pIndex) override;

private:
    void Dispatch(tPexFileUndoAction pUndoAction, const QString &pUndoString);

    tPexBasePropertyClass fArrayClass;
};

// A block that wraps one object array of its own name, its first child, and may hold further
// children beside it. It writes no "Max" line of its own: the wrapped array writes one. Every
// array operation goes to the wrapped array; the list's active child is kept within the
// array's Max.
class tPexObjectList : public tPexCompoundProperty
{
public:
    // Without a class, no array is wrapped: the reader's object for a block nobody expects.
    tPexObjectList(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    tPexObjectList(const QString &pPropertyName, tPexCompoundProperty *pOwner,
                   const tPexBasePropertyClass &pArrayClass);

    tPexObjectArray *Array() const { return fArray; }
    tPexBasePropertyClass ArrayClass() const;
    tPexBaseProperty *GetItem(int i) const;
    virtual tPexBaseProperty *AddNewChild();
    virtual tPexBaseProperty *InsertNewChild(int AtLoc);
    void MoveChild(int pFrom, int pTo);
    void SwapChild(int pFrom, int pTo);

    void Clear() override;
    int GetMax() const override;
    // Sets the array's Max, then brings the list's active child down to it.
    void SetMax(int pValue) override;
    void SetSaveMax(bool pValue) override;
    void ChangeActiveChildIndex(int pIndex) override;
    void Delete(int pIndex) override;
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    QString ClassType() const override;

private:
    void ClampActiveChild();

    tPexObjectArray *fArray = nullptr;
};
