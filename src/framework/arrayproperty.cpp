/*
 * Implements the array of values on top of the shared array base: items are children named "Item"
 * made through CreateChild, resizing goes through SetMax, and loading reads the Max line first so
 * the items exist before their own lines are read. Undo and redo meet in Dispatch, which after
 * every structural step renumbers the items and sets Max back to the item count less one. The
 * integer array narrows the items to integer properties and reads and writes them as numbers.
 */
#include "framework/arrayproperty.h"

#include "framework/propertylist.h"
#include "framework/textrules.h"
#include "framework/typedproperties.h"

// --- tPexArrayProperty ---------------------------------------------------------------------

tPexArrayProperty::tPexArrayProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexBaseArray(pPropertyName, pOwner)
{
    // With this false, SaveOthers writes no "Active Child" line.
    SaveActiveChild = false;
}

tPexArrayProperty::tPexArrayProperty(const QString &pPropertyName, const QString &pIndex,
                                     tPexCompoundProperty *pOwner)
    : tPexBaseArray(pPropertyName, pIndex, pOwner)
{
    SaveActiveChild = false;
}

void tPexArrayProperty::Reindex()
{
    tPexBaseArray::Reindex();
    // The base renumbering keeps the active child; here it is dropped, so no stale position stays
    // active.
    SetActiveChild(-1);
}

tPexBaseProperty *tPexArrayProperty::MakeItem(const QString &pIndex)
{
    return CreateChild(QStringLiteral("Item"), pIndex, QString(), QString(), nullptr, 0, 0);
}

void tPexArrayProperty::Clear()
{
    SetActiveChild(-1);
    // CompleteCreation calls Clear while the creation flag is still set, so the items a
    // constructor has built survive that first clear.
    if (!Creating())
        ClearItems();
}

void tPexArrayProperty::SetMax(int pValue)
{
    if (pValue == fMax)
        return;
    ResizeItems(pValue);
    // Example: with child 5 active, SetMax(2) moves it to 2; SetMax(-1) leaves no active child.
    if (fActiveChild > fMax)
        SetActiveChild(fMax);
    // SetIsDirty ignores this for a list not saved with the file.
    SetIsDirty(true);
}

void tPexArrayProperty::SaveOthers(QStringList &pSaveFile, int pIndent)
{
    tPexCompoundProperty::SaveOthers(pSaveFile, pIndent);
    SaveMaxLine(pSaveFile, pIndent);
}

bool tPexArrayProperty::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty,
                             tErrorList *pErrors)
{
    const tLeadingLines leading = ReadLeadingLines(pFile, pLine, true, pErrors);
    const bool result = tPexCompoundProperty::Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
    // Applied after the items are loaded so that the position refers to an existing item; without
    // an "Active Child" line it is -1, no active child.
    SetActiveChild(leading.ActiveChild);
    return result;
}

void tPexArrayProperty::Dispatch(tPexFileUndoAction pUndoAction, const QString &pUndoString, bool pUndo)
{
    switch (pUndoAction) {
    case undoValue:
    case undoChangeMax:
        // Undoing a Max change does nothing, because the resize was recorded as single deletions
        // and additions that are undone on their own; a redo of it still goes to the compound.
        if (pUndo && pUndoAction == undoValue)
            tPexCompoundProperty::Undo(pUndoAction, pUndoString);
        else if (!pUndo)
            tPexCompoundProperty::Redo(pUndoAction, pUndoString);
        break;
    case undoAdd:
    case undoInsert2:
    case undoDelete2:
    case undoUndelete2:
    case undoMove:
    case undoSwap2:
        if (pUndo)
            tPexCompoundProperty::Undo(pUndoAction, pUndoString);
        else
            tPexCompoundProperty::Redo(pUndoAction, pUndoString);
        // Renumbering also clears the active child.
        Reindex();
        // Some of these reach the child list directly and pass by Delete.
        fMax = Count() - 1;
        break;
    case undoChangeActiveChild:
        // The undo text holds the position in decimal, used the same way in both directions.
        SetActiveChild(StrToInt(pUndoString));
        break;
    default:
        break;
    }
}

void tPexArrayProperty::Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    // The raised scope makes Undoing() true below this list, so value changes made by the undo are
    // recorded as redoable rather than undoable.
    tUndoingScope raise(*this, true);
    Dispatch(pUndoAction, pUndoString, true);
}

void tPexArrayProperty::Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    Dispatch(pUndoAction, pUndoString, false);
}

QString tPexArrayProperty::ClassType() const
{
    // Also yields the end line "End Array" through TerminationString.
    return QStringLiteral("Array");
}

// --- tPexIntegerArray ----------------------------------------------------------------------

tPexBaseProperty *tPexIntegerArray::CheckedItem(int i) const
{
    tPexBaseProperty *item = Entry(i);
    if (!item)
        ListIndexError(i);
    return item;
}

int tPexIntegerArray::GetIntegerItem(int i) const
{
    return StrToInt(CheckedItem(i)->Value());
}

void tPexIntegerArray::SetIntegerItem(int i, int pValue)
{
    CheckedItem(i)->SetValue(IntText(pValue));
}

tPexBaseProperty *tPexIntegerArray::CreateChild(const QString &pPropertyText, const QString &pIndexText,
                                                const QString &pValue, const QString &pComment, tErrorList *pErrors,
                                                int pErrorLine, int pErrorPos)
{
    if (!SameText(pPropertyText, QStringLiteral("Item")))
        return tPexArrayProperty::CreateChild(pPropertyText, pIndexText, pValue, pComment, pErrors, pErrorLine,
                                              pErrorPos);
    // An item line without an index text makes an unindexed item.
    tPexIntegerProperty *item = pIndexText.isEmpty()
                                    ? NewProperty<tPexIntegerProperty>(pPropertyText, this)
                                    : NewProperty<tPexIntegerProperty>(pPropertyText, pIndexText, this);
    // An empty value leaves the item as created.
    if (!pValue.isEmpty())
        item->SetValueAsInt(StrToInt(pValue));
    return item;
}
