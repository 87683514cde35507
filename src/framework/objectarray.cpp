/*
 * Describes how array items are built from a class description, the object array that holds them
 * up to a Max bound, and the list block that wraps one such array. An item class built without
 * make or kind functions falls back to plain simple properties. The object array makes every item
 * through MakeItem, resizes through SetMax inside one prepare/complete undo bracket, and sends
 * recorded undo texts to Delete, UnDelete or its child list. The object list passes array
 * operations to its wrapped array and keeps its own active child within the array's Max.
 */
#include "framework/objectarray.h"

#include "framework/errorlist.h"
#include "framework/propertylist.h"
#include "framework/textformat.h"
#include "framework/textrules.h"
#include "platform/exception.h"

// --- tPexBasePropertyClass -----------------------------------------------------------------

tPexBaseProperty *tPexBasePropertyClass::Create(const QString &pName, const QString &pIndex,
                                                tPexCompoundProperty *pOwner) const
{
    // A default-constructed class has no make function, so it makes a simple property, using the
    // indexed constructor only when an index is given.
    if (fMake)
        return fMake(pName, pIndex, pOwner);
    return pIndex.isEmpty() ? NewProperty<tPexSimpleProperty>(pName, pOwner)
                            : NewProperty<tPexSimpleProperty>(pName, pIndex, pOwner);
}

bool tPexBasePropertyClass::IsKind(const tPexBaseProperty *pProperty) const
{
    // Without a kind test, any tPexSimpleProperty or derived object is accepted.
    if (fIsKind)
        return fIsKind(pProperty);
    return dynamic_cast<const tPexSimpleProperty *>(pProperty) != nullptr;
}

// --- tPexObjectArray -----------------------------------------------------------------------

tPexObjectArray::tPexObjectArray(const QString &pPropertyName, tPexCompoundProperty *pOwner,
                                 const tPexBasePropertyClass &pArrayClass)
    : tPexBaseArray(pPropertyName, pOwner)
    , fArrayClass(pArrayClass)
{
}

int tPexObjectArray::IndexOf(const tPexBaseProperty *pObject) const
{
    // A child found beyond Max counts as absent: with fMax 2, a child stored at position 4 answers
    // -1.
    const int index = Children()->IndexOf(pObject);
    return index <= fMax ? index : -1;
}

tPexBaseProperty *tPexObjectArray::MakeItem(const QString &pIndex)
{
    // Every item carries the name "Item"; items are told apart only by their index.
    return fArrayClass.Create(QStringLiteral("Item"), pIndex, this);
}

tPexBaseProperty *tPexObjectArray::AddNewChild()
{
    tPexBaseProperty *item = tPexBaseArray::AddNewChild();
    SetIsDirty(true);
    return item;
}

int tPexObjectArray::Add(tPropertyPtr<tPexBaseProperty> NewVal)
{
    // A property that is null, already owned or of the wrong kind is refused before ownership is
    // taken.
    if (!NewVal || NewVal->Owner() || !fArrayClass.IsKind(NewVal.get()))
        throw platform::Error(QStringLiteral("Invalid Child type"));
    // Ownership passes from the smart pointer to the child list. Owner, change listening and dirty
    // marks are set up before the item is added, so a dirty item marks its new owners as well.
    tPexBaseProperty *item = NewVal.release();
    item->fOwner = this;
    item->UpdateChangeHeard();
    if (item->IsDirty() || item->fDirtyBelow) {
        fDirtyBelow = true;
        NoteDirtyBelow();
    }
    const int index = Children()->Add(item);
    // The new item is always last, so Max becomes its position: with items 0 to 2, the new item is
    // 3 and so is Max.
    fMax = index;
    return index;
}

void tPexObjectArray::Clear()
{
    // The active child is reset first. Without a child list there are no items, so only Max is
    // reset.
    SetActiveChild(-1);
    if (!Children()) {
        fMax = -1;
        return;
    }
    ClearItems();
}

void tPexObjectArray::SetMax(int pValue)
{
    if (pValue == fMax)
        return;
    // The active child asked for inside the bracket takes effect when it closes; it starts as
    // the present one, so a resize that does not touch it leaves it alone.
    fPendingActiveChild = fActiveChild;
    SetChangingMax(true);
    try {
        // The old Max is recorded now, and after ResizeItems the complete event records the new
        // one.
        ExecutePrepareUndoableAction(this, undoChangeMax, QString::number(fMax));
        ResizeItems(pValue);
        SetIsDirty(true);
        ExecuteCompleteUndoableAction(this, undoChangeMax, QString::number(fMax));
        // An active child beyond the new Max moves down to it: an active 5 with a new Max of 2
        // becomes 2.
        if (fActiveChild > fMax)
            SetActiveChild(fMax);
    } catch (...) {
        // The changing-max flag is cleared on failure too, before the error is passed on.
        SetChangingMax(false);
        throw;
    }
    SetChangingMax(false);
    // The resize stands whatever a listener does with the news.
    try {
        Fire(fOnMaxChange, this, fMax);
        Fire(OnCountChange, this, Count());
    } catch (...) {
    }
}

int tPexObjectArray::GetActiveChild() const
{
    // With fActiveChild 4 and fMax 2 the answer is -1, while the stored value stays 4.
    return fActiveChild > fMax ? -1 : fActiveChild;
}

bool tPexObjectArray::ActiveChildObjectIs(const tPexBaseProperty *pObject) const
{
    const int active = GetActiveChild();
    // With no active item within Max, the answer comes from IamActiveChild instead of an item
    // comparison.
    if (active == -1)
        return IamActiveChild();
    return Entry(active) == pObject;
}

tPexBaseProperty *tPexObjectArray::CreateChild(const QString &pPropertyText, const QString &pIndexText,
                                               const QString &pValue, const QString &pComment, tErrorList *pErrors,
                                               int pErrorLine, int pErrorPos)
{
    // A line that names no item is handled as an ordinary compound child.
    if (!SameText(pPropertyText, fArrayClass.Keyword() + QStringLiteral(" Item"))
        && !SameText(pPropertyText, QStringLiteral("Item")))
        return tPexCompoundProperty::CreateChild(pPropertyText, pIndexText, pValue, pComment, pErrors, pErrorLine,
                                                 pErrorPos);
    // A line without an index is numbered after the last item: with fMax 2 it becomes "3".
    const QString index = pIndexText.isEmpty() ? QString::number(fMax + 1) : pIndexText;
    tPexBaseProperty *item = MakeItem(index);
    item->SetValue(pValue);
    return item;
}

void tPexObjectArray::Delete(int pIndex)
{
    // The base delete comes first; the active child is then brought within the new Max before the
    // change is announced and the editor refreshed.
    tPexBaseArray::Delete(pIndex);
    if (fActiveChild > fMax)
        SetActiveChild(fMax);
    NotifyChange(this, Undoing());
    UpdateEditor();
}

void tPexObjectArray::SaveOthers(QStringList &pSaveFile, int pIndent)
{
    // The Max line follows the compound's other lines, and only when SaveMax is set.
    if (!SaveWithFile())
        return;
    tPexCompoundProperty::SaveOthers(pSaveFile, pIndent);
    if (SaveMax())
        SaveMaxLine(pSaveFile, pIndent);
}

bool tPexObjectArray::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty,
                           tErrorList *pErrors)
{
    // The leading Max and active-child lines are read before the items, and the active child is
    // applied only after the items exist.
    const tLeadingLines leading = ReadLeadingLines(pFile, pLine, SaveMax(), pErrors);
    const bool result = tPexCompoundProperty::Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
    if (!leading.MaxSeen && SaveMax()) {
        // A refused size was specified, and its own message says what became of it.
        if (pErrors && !leading.MaxRefused)
            pErrors->Add(pLine, QStringLiteral("Warning - array size not specified. Will be calculated"), nullptr);
        // Without a Max line, Max is taken from the loaded items: four items give 3.
        fMax = Count() - 1;
    }
    if (leading.ActiveChildSeen)
        SetActiveChild(leading.ActiveChild);
    return result;
}

// Every recorded text describes the reverse step, so undo and redo dispatch alike; each
// structural step passes through Delete or UnDelete, which keep Max equal to the items. As in
// the compound, every structural step leaves the array dirty (Delete marks it itself).
void tPexObjectArray::Dispatch(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    switch (pUndoAction) {
    case undoAdd:
    case undoInsert2:
    case undoUndelete2:
        // Add, insert and undelete records hold the item's index, and undoing any of them deletes
        // it there.
        Delete(StrToInt(pUndoString));
        break;
    case undoDelete2:
        // Reindex follows the restore, and the structural change marks the array dirty.
        UnDelete(StrToInt(pUndoString));
        Reindex();
        SetIsDirty(true);
        break;
    case undoChangeActiveChild:
        SetActiveChild(StrToInt(pUndoString));
        break;
    case undoMove:
    case undoSwap2:
        // The child list reads the "from,to" text of a move or swap and reverses it itself.
        Children()->Undo(pUndoAction, pUndoString);
        SetIsDirty(true);
        break;
    default:
        break;
    }
}

void tPexObjectArray::Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    // Only Undo raises the undoing scope and calls AfterUndo; Redo does neither.
    tUndoingScope raise(*this, true);
    if (pUndoAction == undoValue)
        tPexCompoundProperty::Undo(pUndoAction, pUndoString);
    else
        Dispatch(pUndoAction, pUndoString);
    AfterUndo(this, pUndoAction, pUndoString);
}

void tPexObjectArray::Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    if (pUndoAction == undoValue)
        tPexCompoundProperty::Redo(pUndoAction, pUndoString);
    else
        Dispatch(pUndoAction, pUndoString);
}

QString tPexObjectArray::ClassType() const
{
    return QStringLiteral("ObjectArray");
}

// --- tPexObjectList ------------------------------------------------------------------------

tPexObjectList::tPexObjectList(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
{
    // Without a class no array exists, so the list saves its own Max.
    SetSaveMax(true);
}

tPexObjectList::tPexObjectList(const QString &pPropertyName, tPexCompoundProperty *pOwner,
                               const tPexBasePropertyClass &pArrayClass)
    : tPexCompoundProperty(pPropertyName, pOwner)
{
    // The wrapped array gets the list's own name and is owned by the list.
    fArray = NewProperty<tPexObjectArray>(PropertyName(), this, pArrayClass);
}

tPexBasePropertyClass tPexObjectList::ArrayClass() const
{
    // Each forwarding method answers an empty default when no array is wrapped.
    return fArray ? fArray->ArrayClass() : tPexBasePropertyClass();
}

tPexBaseProperty *tPexObjectList::GetItem(int i) const
{
    return fArray ? fArray->GetItem(i) : nullptr;
}

tPexBaseProperty *tPexObjectList::AddNewChild()
{
    return fArray ? fArray->AddNewChild() : nullptr;
}

tPexBaseProperty *tPexObjectList::InsertNewChild(int AtLoc)
{
    return fArray ? fArray->InsertNewChild(AtLoc) : nullptr;
}

void tPexObjectList::MoveChild(int pFrom, int pTo)
{
    if (fArray)
        fArray->Move(pFrom, pTo);
}

void tPexObjectList::SwapChild(int pFrom, int pTo)
{
    if (fArray)
        fArray->Swap(pFrom, pTo);
}

void tPexObjectList::Clear()
{
    // The list's active child, the array and then the compound's remaining children are cleared,
    // in that order.
    SetActiveChild(-1);
    if (fArray)
        fArray->Clear();
    tPexCompoundProperty::Clear();
}

int tPexObjectList::GetMax() const
{
    // Without an array the compound's own Max applies.
    return fArray ? fArray->Max() : tPexCompoundProperty::GetMax();
}

void tPexObjectList::SetMax(int pValue)
{
    if (!fArray) {
        tPexCompoundProperty::SetMax(pValue);
        return;
    }
    fArray->SetMax(pValue);
    // After the array is resized, the list's active child may lie beyond the new Max, so it is
    // clamped.
    ClampActiveChild();
}

void tPexObjectList::SetSaveMax(bool pValue)
{
    tPexCompoundProperty::SetSaveMax(pValue);
    if (fArray)
        fArray->SetSaveMax(pValue);
}

void tPexObjectList::ChangeActiveChildIndex(int pIndex)
{
    if (pIndex == fActiveChild)
        return;
    // An index above Max is clamped: with Max 2, asking for 5 stores 2, and the event reports the
    // stored value.
    fActiveChild = pIndex > Max() ? Max() : pIndex;
    Fire(OnActiveChildChange, this, fActiveChild);
    UpdateEditor();
}

void tPexObjectList::ClampActiveChild()
{
    if (fActiveChild > Max())
        SetActiveChild(Max());
}

void tPexObjectList::Delete(int pIndex)
{
    if (!fArray) {
        tPexCompoundProperty::Delete(pIndex);
        return;
    }
    fArray->Delete(pIndex);
    ClampActiveChild();
}

bool tPexObjectList::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty,
                          tErrorList *pErrors)
{
    // Without an array, the block's items have nowhere to go.
    if (!fArray) {
        // Nothing here can hold the block's items: skip it whole, nested lists included.
        AbortLoad(pFile, pLine, pErrors);
        return false;
    }
    // name and value refer into the shared line parts, so each Parse call, including those made by
    // nested loads, overwrites them.
    tLineParts &parts = SharedLineParts();
    const QString &name = parts.Name;
    const QString &value = parts.Value;
    // Leading Max and ObjectArray lines are read here; the first other line, or an unreadable one,
    // is left unconsumed for the compound's own load.
    while (pLine < pFile.size() && parts.Parse(pFile.at(pLine))) {
        if (SameText(name, QStringLiteral("Max"))) {
            ++pLine;
            if (SaveMax()) {
                const int max = StrToInt(value);
                // A refused Max is reported against the Max line itself, which is pLine - 1 after
                // the advance.
                if (fArray->MaxAllowed(max, pLine - 1, pErrors))
                    SetMax(max);
            }
        } else if (StartsText(QStringLiteral("ObjectArray"), name)) {
            ++pLine;
            fArray->Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
        } else {
            break;
        }
    }
    return tPexCompoundProperty::Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
}

QString tPexObjectList::ClassType() const
{
    return QStringLiteral("ObjectList");
}
