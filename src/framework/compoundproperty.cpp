/*
 * Implements the block property that owns an ordered child list: it reaches its children through
 * that list, tracks which child is active, writes and reads the block's parameter lines around the
 * children, and replays recorded undo actions. Load reads the parameter lines first, then the base
 * part, then the children. Only then does it apply the active child it read, so the index refers
 * to the children just loaded. Changes of the active child are held back while ChangingMax is
 * raised and applied when it falls. A clean state is pushed down to the children only while
 * fDirtyBelow is set.
 */
#include "framework/compoundproperty.h"

#include "framework/errorlist.h"
#include "framework/propertylist.h"
#include "framework/textformat.h"
#include "framework/textrules.h"

tPexCompoundProperty::tPexCompoundProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexBaseProperty(pPropertyName, pOwner)
    , fChildren(std::make_unique<tPexPropertyList>(this))
{
}

tPexCompoundProperty::tPexCompoundProperty(const QString &pPropertyName, const QString &pIndex,
                                           tPexCompoundProperty *pOwner)
    : tPexBaseProperty(pPropertyName, pIndex, pOwner)
    , fChildren(std::make_unique<tPexPropertyList>(this))
{
}

tPexCompoundProperty::~tPexCompoundProperty()
{
    // The flag is raised before the child list is destroyed, so it already reads true while the
    // children are released.
    fDestroying = true;
    fChildren.reset();
}

int tPexCompoundProperty::Count() const
{
    // The constructors always create the list and only the destructor resets it, so -1 appears
    // only while the block is being destroyed.
    return fChildren ? fChildren->Count() : -1;
}

tPexBaseProperty *tPexCompoundProperty::Entry(int i) const
{
    return fChildren ? fChildren->Item(i) : nullptr;
}

// --- active child and maximum --------------------------------------------------------------

void tPexCompoundProperty::SetChangingMax(bool pValue)
{
    fChangingMax = pValue;
    // fPendingActiveChild starts at 0, so lowering the flag without any request made while it was
    // raised activates child 0 if the active child is still -1.
    if (!pValue && fPendingActiveChild != GetActiveChild())
        ChangeActiveChildIndex(fPendingActiveChild);
}

void tPexCompoundProperty::SetActiveChild(int pIndex)
{
    // While the maximum changes, only the last requested index is kept, to be applied by
    // SetChangingMax(false).
    if (fChangingMax)
        fPendingActiveChild = pIndex;
    else if (pIndex != GetActiveChild())
        ChangeActiveChildIndex(pIndex);
}

bool tPexCompoundProperty::ChangeActiveChild(tPexBaseProperty *NewVal)
{
    if (!NewVal) {
        SetActiveChild(-1);
        return true;
    }
    const int index = fChildren->IndexOf(NewVal);
    // A property that is not in this list is refused, and the active child stays as it was.
    if (index < 0)
        return false;
    SetActiveChild(index);
    return true;
}

void tPexCompoundProperty::SetMax(int pValue)
{
    fMax = pValue;
}

int tPexCompoundProperty::GetMax() const
{
    return fMax;
}

void tPexCompoundProperty::SetOnMaxChange(const tPexOnIntegerChange &pEvent)
{
    fOnMaxChange = pEvent;
}

tPexOnIntegerChange tPexCompoundProperty::GetOnMaxChange() const
{
    return fOnMaxChange;
}

void tPexCompoundProperty::SetSaveMax(bool pValue)
{
    fSaveMax = pValue;
}

int tPexCompoundProperty::GetActiveChild() const
{
    return fActiveChild;
}

void tPexCompoundProperty::ChangeActiveChildIndex(int pIndex)
{
    const int count = Count();
    // Indices at or past the end clamp to the last child: with 3 children, 7 becomes 2; with no
    // children, any index of 0 or more becomes -1. Negative indices pass unchanged.
    fActiveChild = pIndex >= count ? count - 1 : pIndex;
    // Listeners hear the clamped index, and the editor is refreshed after them.
    Fire(OnActiveChildChange, this, fActiveChild);
    UpdateEditor();
}

// --- children ------------------------------------------------------------------------------

tPexBaseProperty *tPexCompoundProperty::CreateChild(const QString &, const QString &, const QString &, const QString &,
                                                    tErrorList *, int, int)
{
    return nullptr;
}

void tPexCompoundProperty::SaveOthers(QStringList &pSaveFile, int pIndent)
{
    // The line is written only when SaveActiveChild is set and some child is active; otherwise
    // this adds nothing.
    if (SaveActiveChild && GetActiveChild() != -1)
        pSaveFile.append(QString(pIndent + 2, u' ') + QStringLiteral("Active Child = ")
                         + QString::number(GetActiveChild()));
}

void tPexCompoundProperty::SaveMaxLine(QStringList &pSaveFile, int pIndent) const
{
    pSaveFile.append(QString(pIndent + 2, u' ') + QStringLiteral("Max = ") + QString::number(GetMax()));
}

void tPexCompoundProperty::Delete(int pIndex)
{
    tPexBaseProperty *child = Entry(pIndex);
    // An index outside the list is reported through ListIndexError before any event fires.
    if (!child)
        ListIndexError(pIndex);
    // Both events fire while the child is still in the list; the list's own Delete follows, and
    // then the block is marked dirty.
    Fire(OnRemoveChild, child);
    Fire(OnDelete, pIndex, child);
    fChildren->Delete(pIndex);
    SetIsDirty(true);
}

bool tPexCompoundProperty::CanDelete(int pIndex)
{
    tPexBaseProperty *child = Entry(pIndex);
    // A missing child can never be deleted; otherwise the child itself decides.
    return child && child->CanDestroy();
}

void tPexCompoundProperty::UnDelete(int pIndex)
{
    fChildren->UnDelete(pIndex);
}

int tPexCompoundProperty::Remove(tPexBaseProperty *pObject)
{
    const int index = fChildren->IndexOf(pObject);
    if (index >= 0)
        Delete(index);
    // Answers the former index, or the negative IndexOf result when pObject is no child, in which
    // case nothing is deleted.
    return index;
}

void tPexCompoundProperty::Move(int pFrom, int pTo)
{
    fChildren->Move(pFrom, pTo);
}

void tPexCompoundProperty::Swap(int pFrom, int pTo)
{
    fChildren->Swap(pFrom, pTo);
}

bool tPexCompoundProperty::ChildMustExist() const
{
    return true;
}

bool tPexCompoundProperty::ActiveChildObjectIs(const tPexBaseProperty *pObject) const
{
    const int active = GetActiveChild();
    // Delete does not adjust fActiveChild, so the bounds check keeps a stale active index from
    // reaching Entry.
    return active >= 0 && active < Count() && Entry(active) == pObject;
}

// --- overrides -----------------------------------------------------------------------------

void tPexCompoundProperty::Clear()
{
    // The active child is dropped first; while Creating() holds, the children are left alone, and
    // the base part is cleared last.
    SetActiveChild(-1);
    if (!Creating()) {
        for (int i = 0; i < Count(); ++i)
            Entry(i)->Clear();
    }
    tPexBaseProperty::Clear();
}

void tPexCompoundProperty::SetIsDirty(bool pState)
{
    tPexBaseProperty::SetIsDirty(pState);
    // Only a clean state is pushed down, and only while fDirtyBelow is set; afterwards fDirtyBelow
    // keeps whatever the list still reports as dirty.
    if (!pState && fChildren && fDirtyBelow) {
        fChildren->SetIsDirty(false);
        fDirtyBelow = fChildren->HoldsDirty();
    }
}

void tPexCompoundProperty::SetEnabled(bool pState)
{
    // An unchanged state returns early, so the children are visited only when the block's own
    // state flips.
    if (pState == Enabled())
        return;
    tPexBaseProperty::SetEnabled(pState);
    for (int i = 0; i < Count(); ++i)
        Entry(i)->SetEnabled(pState);
}

void tPexCompoundProperty::NotifyChange(tPexBaseProperty *pChangedObject, bool pUndoing)
{
    // With fChangeHeard clear, the announcement is dropped before the base class sees it.
    if (!fChangeHeard)
        return;
    tUndoingScope raise(*this, pUndoing);
    // Restore clears fChangedChild however the call leaves, even by exception, so ChangedChild
    // names the child only during the base announcement.
    struct Restore
    {
        tPexBaseProperty *&changed;
        ~Restore() { changed = nullptr; }
    } restore{fChangedChild};
    fChangedChild = pChangedObject;
    tPexBaseProperty::NotifyChange(pChangedObject, pUndoing);
}

bool tPexCompoundProperty::ReadBlockParameters(const QStringList &pFile, int &pLine, int *pActiveChild,
                                               tErrorList *pErrors)
{
    // The shared parts object is reused, so name is a view of the field that each Parse
    // overwrites.
    tLineParts &parts = SharedLineParts();
    const QString &name = parts.Name;
    while (pLine < pFile.size()) {
        if (!parts.Parse(pFile.at(pLine)))
            break;
        // Active Child and Max lines are consumed; the first other line, or one that does not
        // parse, ends the parameters and stays at pLine for the caller.
        if (SameText(name, QStringLiteral("Active Child"))) {
            if (pActiveChild)
                *pActiveChild = StrToInt(parts.Value);
        } else if (!SameText(name, QStringLiteral("Max"))) {
            break;
        }
        ++pLine;
    }
    // Running off the end means the block never reached its children or end line.
    if (pLine >= pFile.size()) {
        ReportEndOfFile(pFile, pErrors);
        return false;
    }
    return true;
}

bool tPexCompoundProperty::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty,
                                tErrorList *pErrors)
{
    // Starting from the current active child keeps it when the file has no Active Child line.
    int active = GetActiveChild();
    if (!ReadBlockParameters(pFile, pLine, &active, pErrors))
        return false;
    bool result = tPexBaseProperty::Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
    // A failing child list makes the result false, but the active child and dirty state are still
    // applied.
    if (!fChildren->Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors))
        result = false;
    SetActiveChild(active);
    SetIsDirty(pIsDirty);
    return result;
}

void tPexCompoundProperty::AbortLoad(const QStringList &pFile, int &pLine, tErrorList *pErrors)
{
    if (!SkipBlockLines(pFile, pLine, ClassType()))
        ReportEndOfFile(pFile, pErrors);
}

void tPexCompoundProperty::Save(QStringList &pSaveFile, bool pShortFormat, int pIndent)
{
    // A block that is not saved with the file writes nothing, its base part included.
    if (!SaveWithFile())
        return;
    // The header comes first, then the parameter lines, the children two columns deeper and the
    // end line; whatever the base part writes follows the block.
    pSaveFile.append(BlockHeader(pShortFormat, pIndent));
    SaveOthers(pSaveFile, pIndent);
    fChildren->Save(pSaveFile, pShortFormat, pIndent + 2);
    pSaveFile.append(BlockEndLine(pIndent));
    tPexBaseProperty::Save(pSaveFile, pShortFormat, pIndent);
}

// A structural step taken back or again changes what the file would hold, as the step itself
// did, so the block is dirty afterwards even when it was saved in between; the child list's own
// operations mark nothing.
void tPexCompoundProperty::Dispatch(tPexFileUndoAction pUndoAction, const QString &pUndoString, bool pUndo)
{
    switch (pUndoAction) {
    case undoValue:
        if (pUndo)
            tPexBaseProperty::Undo(pUndoAction, pUndoString);
        else
            tPexBaseProperty::Redo(pUndoAction, pUndoString);
        break;
    case undoAdd:
    case undoInsert2:
    case undoMove:
    case undoSwap2:
        if (pUndo)
            fChildren->Undo(pUndoAction, pUndoString);
        else
            fChildren->Redo(pUndoAction, pUndoString);
        SetIsDirty(true);
        break;
    // Taking back a deletion undeletes the index stored in the undo string; redoing an undeletion
    // deletes it again, and Delete marks the block dirty itself.
    case undoDelete2:
        UnDelete(StrToInt(pUndoString));
        SetIsDirty(true);
        break;
    case undoUndelete2:
        Delete(StrToInt(pUndoString));
        break;
    case undoChangeActiveChild:
        // Active child changes replay through SetActiveChild, so they are deferred while
        // ChangingMax is raised.
        SetActiveChild(StrToInt(pUndoString));
        break;
    default:
        break;
    }
}

void tPexCompoundProperty::Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    // Only Undo raises the undoing scope; Redo dispatches without it.
    tUndoingScope raise(*this, true);
    Dispatch(pUndoAction, pUndoString, true);
}

void tPexCompoundProperty::Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    Dispatch(pUndoAction, pUndoString, false);
}

bool tPexCompoundProperty::MatchesDataOnDevice()
{
    if (!tPexBaseProperty::MatchesDataOnDevice())
        return false;
    // When the device comparison does not apply, the base result alone decides and the children
    // are not asked.
    if (!DeviceComparisonApplies())
        return true;
    // The first child that differs ends the check.
    for (int i = 0; i < Count(); ++i) {
        if (!Entry(i)->MatchesDataOnDevice())
            return false;
    }
    return true;
}

QString tPexCompoundProperty::ClassType() const
{
    return QStringLiteral("Object");
}

QString tPexCompoundProperty::PrintStructureString() const
{
    // A block named Settings gives "Object Settings"; a subclass that overrides ClassType changes
    // the first word.
    return ClassType() + u' ' + PropertyName();
}
