/*
 * Provides the node of the property tree: a trimmed name, an optional index text, a string value
 * and an owner chain up to the root. Changes climb that chain: SetValue records undo steps with
 * the nearest handler, fires change handlers at each listening level and marks every owner dirty.
 * Two static counters, of properties in creation and of raised undo scopes, let Creating and
 * Undoing skip the chain walk when nothing is in that state. Destruction runs in two phases,
 * BeginDestruction and then delete, through tPropertyDeleter.
 */
#include "framework/baseproperty.h"

#include "framework/compoundproperty.h"
#include "framework/errorlist.h"
#include "framework/fileproperty.h"
#include "framework/propertylist.h"
#include "framework/textrules.h"

#include <QVariant>


tPexBaseProperty::tPexBaseProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : fPropertyName(TrimText(pPropertyName))
    , fOwner(pOwner)
{
    // The count stays raised until CompleteCreation or the destructor lowers it.
    ++sCreatingProperties;
    if (!fOwner)
        return;
    // A child of a listened subtree starts as heard, so its changes reach the owners' handlers.
    fChangeHeard = fOwner->fChangeHeard;
    // Adding records an undoable action whose handler may throw; the failed construction then
    // frees this object, so the list must not keep it.
    try {
        fOwner->Children()->Add(this);
    } catch (...) {
        fOwner->Children()->Release(this);
        throw;
    }
}

tPexBaseProperty::tPexBaseProperty(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner)
    : tPexBaseProperty(pPropertyName, pOwner)
{
    SetIndex(pIndex);
    // fIndexed is set after SetIndex, so this constructor marks the property indexed even for an
    // empty pIndex.
    fIndexed = true;
}

tPexBaseProperty::~tPexBaseProperty()
{
    // Only a constructor that threw, or the deleter after its first phase, may get here.
    Q_ASSERT(fCreating || fDestroying);
    if (fCreating)
        --sCreatingProperties;
    fDestroying = true;
    EndLifetime();
    // A constructor further down the class chain threw: the owner must not free this object
    // a second time.
    if (fCreating && fOwner && fOwner->Children())
        fOwner->Children()->Release(this);
}

void tPexBaseProperty::BeginDestruction()
{
    fDestroying = true;
    // OnDestroy runs before EndLifetime, while the object is still whole.
    OnDestroy();
    EndLifetime();
}

void tPropertyDeleter::operator()(tPexBaseProperty *pProperty) const
{
    if (!pProperty)
        return;
    // However the first phase ends, the object goes: a throwing listener must not leak it.
    struct Free
    {
        tPexBaseProperty *property;
        ~Free() { delete property; }
    } free{pProperty};
    // fDestroying is set here before delete runs, which keeps the destructor's assertion true.
    pProperty->BeginDestruction();
}

void tPexBaseProperty::CompleteCreation()
{
    // The guard ends creation even when Clear or SetIsDirty throws, so the static count cannot
    // stay raised.
    struct Done
    {
        bool &creating;
        ~Done()
        {
            creating = false;
            --sCreatingProperties;
        }
    } done{fCreating};
    // Clear runs while still in creation, so its SetValue records no undo step.
    Clear();
    // A property saved with the file starts dirty; others cannot become dirty at all.
    SetIsDirty(fSaveWithFile);
}

void tPexBaseProperty::SetIndex(const QString &pIndex)
{
    fIndex = pIndex;
    fIndexed = !pIndex.isEmpty();
}

void tPexBaseProperty::SetVisible(bool pVisible)
{
    if (pVisible == fVisible)
        return;
    fVisible = pVisible;
    UpdateEditor();
}

void tPexBaseProperty::SetOnChange(const tPexOnChange &pHandler)
{
    if (pHandler == fOnChange)
        return;
    fOnChange = pHandler;
    // Recomputes the heard flag down the whole subtree, since children inherit it.
    UpdateChangeHeard();
    // A newly set handler is called once at once, with this property as the changed one.
    if (fOnChange)
        fOnChange(this);
}

// --- chain queries -------------------------------------------------------------------------

tPexBaseProperty *tPexBaseProperty::Root()
{
    tPexBaseProperty *p = this;
    while (p->fOwner)
        p = p->fOwner;
    return p;
}

const tPexBaseProperty *tPexBaseProperty::Root() const
{
    const tPexBaseProperty *p = this;
    while (p->fOwner)
        p = p->fOwner;
    return p;
}

void tPexBaseProperty::NoteDirtyBelow()
{
    // Stops at the first owner already marked: every owner above it was marked on an earlier pass.
    for (tPexBaseProperty *p = fOwner; p && !p->fDirtyBelow; p = p->fOwner)
        p->fDirtyBelow = true;
}

void tPexBaseProperty::UpdateChangeHeard()
{
    fChangeHeard = bool(fOnChange) || (fOwner && fOwner->fChangeHeard);
    if (auto *compound = dynamic_cast<tPexCompoundProperty *>(this); compound && compound->Children())
        compound->Children()->ForEachHeld([](tPexBaseProperty *pChild) { pChild->UpdateChangeHeard(); });
}

bool tPexBaseProperty::Creating() const
{
    // No property anywhere is being created, so the chain need not be walked; otherwise a property
    // counts as created while it or any owner is.
    if (sCreatingProperties == 0)
        return false;
    for (const tPexBaseProperty *p = this; p; p = p->fOwner) {
        if (p->fCreating)
            return true;
    }
    return false;
}

bool tPexBaseProperty::LoadingFromFile() const
{
    // The flag is read at the root only, so one setting covers the whole tree.
    return Root()->fLoadingFromFile;
}

bool tPexBaseProperty::Unrecorded() const
{
    // A count at the root, so tUnrecordedChanges scopes can nest.
    return Root()->fUnrecorded > 0;
}

tUnrecordedChanges::tUnrecordedChanges(tPexBaseProperty &pInTree)
    : fRoot(pInTree.Root())
{
    ++fRoot->fUnrecorded;
}

tUnrecordedChanges::~tUnrecordedChanges()
{
    // Lowered only while fRoot still yields the root.
    if (tPexBaseProperty *root = fRoot.get())
        --root->fUnrecorded;
}

bool tPexBaseProperty::Undoing() const
{
    // The same fast path as Creating, over raised undo scopes.
    if (sRaisedUndoCounters == 0)
        return false;
    for (const tPexBaseProperty *p = this; p; p = p->fOwner) {
        if (p->fUndoing > 0)
            return true;
    }
    return false;
}

tPexFileProperty *tPexBaseProperty::OwnerFile()
{
    // Includes this property itself.
    for (tPexBaseProperty *p = this; p; p = p->fOwner) {
        if (tPexFileProperty *file = p->AsFileProperty())
            return file;
    }
    return nullptr;
}

// --- virtual operations --------------------------------------------------------------------

tPexLoadAction tPexBaseProperty::GetLoadingFromDevice() const
{
    // Only the root's own mode counts.
    return fOwner ? fOwner->GetLoadingFromDevice() : fLoadingFromDevice;
}

void tPexBaseProperty::SetValue(const QString &pValue)
{
    if (GetLoadingFromDevice() == laComparingFromDevice) {
        // In comparison mode the value read from the device is kept apart from fValue, and only a
        // difference is announced.
        if (pValue != fValueOnDevice) {
            fValueOnDevice = pValue;
            NotifyChange(this, Undoing());
        }
        return;
    }
    if (pValue == fValue)
        return;

    const QString old = fValue;
    // Decided before the value changes; construction, loading and unrecorded scopes record
    // nothing.
    const bool recorded = !Creating() && !LoadingFromFile() && !Unrecorded();
    // Within an undo the old value goes to the redo side instead, so a redo can bring it back.
    // Example: an ordinary change of "3" to "5" prepares and records "3", assigns "5", notifies
    // and completes with "5".
    if (Undoing()) {
        ExecuteRedoableAction(this, undoValue, old);
    } else if (recorded) {
        ExecutePrepareUndoableAction(this, undoValue, old);
        ExecuteUndoableAction(this, undoValue, old);
    }
    fValue = pValue;
    if (fSaveWithFile)
        SetIsDirty(true);
    UpdateEditor();
    NotifyChange(this, Undoing());
    if (recorded && !Undoing())
        ExecuteCompleteUndoableAction(this, undoValue, pValue);

    // Only the nearest OnNotify handler up the chain hears of the change.
    for (tPexBaseProperty *p = this; p; p = p->fOwner) {
        if (p->OnNotify) {
            p->OnNotify(this);
            break;
        }
    }
}

QString tPexBaseProperty::GetValue() const
{
    return fValue;
}

void tPexBaseProperty::SetIsDirty(bool pState)
{
    // Dirt spreads upward only; clearing it stays on this property.
    if (pState == fIsDirty || (pState && !fSaveWithFile))
        return;
    fIsDirty = pState;
    if (pState)
        NoteDirtyBelow();
    if (pState && fOwner)
        fOwner->SetIsDirty(true);
    Fire(OnDirtyChange, this, pState);
}

QString tPexBaseProperty::GetReqData()
{
    // Properties with no device data answer empty texts.
    return QString();
}

QString tPexBaseProperty::GetDataToSend()
{
    return QString();
}

void tPexBaseProperty::SetDataToSend(const QString &)
{
}

void tPexBaseProperty::SetEnabled(bool pState)
{
    fEnabled = pState;
    UpdateEditor();
}

void tPexBaseProperty::NotifyChange(tPexBaseProperty *pChangedObject, bool pUndoing)
{
    // Nothing from here up listens: the raised counters and the changed child would only be
    // seen by the handlers.
    if (!fChangeHeard)
        return;
    tUndoingScope raise(*this, pUndoing);
    Fire(fOnChange, pChangedObject);
    if (fOwner)
        fOwner->NotifyChange(pChangedObject, pUndoing);
}

void tPexBaseProperty::SetData(void *pData)
{
    fData = pData;
}

void tPexBaseProperty::UpdateEditor()
{
    // A Qt property write, so the label's enabled state follows the property.
    if (fGUILabel)
        fGUILabel->setProperty("enabled", fEnabled);
}

void tPexBaseProperty::SetGUILabel(QObject *pLabel)
{
    fGUILabel = pLabel;
    if (fGUILabel)
        fGUILabel->setProperty("enabled", fEnabled);
}

bool tPexBaseProperty::GetVisible() const
{
    if (OnGetVisible)
        return OnGetVisible(const_cast<tPexBaseProperty *>(this));
    // Without OnGetVisible, a property with no owner is never visible, and any hidden owner hides
    // it.
    return fOwner && fOwner->GetVisible() && fVisible;
}

void tPexBaseProperty::AfterUndo(tPexBaseProperty *pObject, tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    // Forwarded up the chain; the topmost property drops it.
    if (fOwner)
        fOwner->AfterUndo(pObject, pUndoAction, pUndoString);
}

void tPexBaseProperty::AfterRedo(tPexBaseProperty *pObject, tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    if (fOwner)
        fOwner->AfterRedo(pObject, pUndoAction, pUndoString);
}

void tPexBaseProperty::OnDestroy()
{
}

void tPexBaseProperty::OnUnDestroy()
{
}

void tPexBaseProperty::Assign(tPexBaseProperty *pFrom, bool AllowUndo)
{
    if (AllowUndo)
        SetValue(pFrom->GetValue());
    else
        fValue = pFrom->GetValue();
}

bool tPexBaseProperty::CanDestroy()
{
    // Any property may be destroyed unless a subclass answers otherwise.
    return true;
}

void tPexBaseProperty::OnCompleteUndo()
{
    if (fOwner)
        fOwner->OnCompleteUndo();
}

void tPexBaseProperty::OnCompleteRedo()
{
    if (fOwner)
        fOwner->OnCompleteRedo();
}

void tPexBaseProperty::Clear()
{
    SetValue(QString());
}

void tPexBaseProperty::ExecutePrepareUndoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                                    const QString &pUndoString)
{
    // Every level's handler hears the preparation, unlike the recording itself, which only the
    // nearest handler takes.
    Fire(OnPrepareUndoableAction, pChangedObject, pUndoAction, pUndoString);
    if (fOwner)
        fOwner->ExecutePrepareUndoableAction(pChangedObject, pUndoAction, pUndoString);
}

void tPexBaseProperty::ExecuteUndoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                             const QString &pUndoString)
{
    // Clearing the undo list passes the unrecorded and creation checks but not a load from file.
    if (LoadingFromFile() || (Unrecorded() && pUndoAction != undoClearUndoList2))
        return;
    // What a constructor builds is part of the new object, not a step the user can take back:
    // an undo of it would strip a child out of a live object.
    if (pUndoAction != undoClearUndoList2 && Creating())
        return;
    if (OnUndoableAction)
        OnUndoableAction(pChangedObject, pUndoAction, pUndoString);
    else if (fOwner)
        fOwner->ExecuteUndoableAction(pChangedObject, pUndoAction, pUndoString);
}

void tPexBaseProperty::ExecuteCompleteUndoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                                     const QString &pUndoString)
{
    Fire(OnCompleteUndoableAction, pChangedObject, pUndoAction, pUndoString);
    if (fOwner)
        fOwner->ExecuteCompleteUndoableAction(pChangedObject, pUndoAction, pUndoString);
}

void tPexBaseProperty::ExecuteRedoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                             const QString &pUndoString)
{
    // Unlike ExecuteUndoableAction, a load from file does not stop this.
    if (Unrecorded() && pUndoAction != undoClearUndoList2)
        return;
    if (pUndoAction != undoClearUndoList2 && Creating())
        return;
    if (OnRedoableAction)
        OnRedoableAction(pChangedObject, pUndoAction, pUndoString);
    else if (fOwner)
        fOwner->ExecuteRedoableAction(pChangedObject, pUndoAction, pUndoString);
}

bool tPexBaseProperty::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *)
{
    ReportLoadProgress(pLine, int(pFile.size()));
    if (!pAllowUndo && fOwner)
        fOwner->Children()->ClearUndoList(true);
    SetIsDirty(pIsDirty);
    return true;
}

QString tPexBaseProperty::FileValueProblem(const QString &) const
{
    return QString();
}

void tPexBaseProperty::AbortLoad(const QStringList &, int &, tErrorList *)
{
}

bool tPexBaseProperty::DeviceComparisonApplies() const
{
    // Checking applies when forced on, or when tied to the enabled state and the property is
    // enabled.
    return fValueOnDeviceChecked == vod_TRUE || (fValueOnDeviceChecked == vod_SameAsEnabled && fEnabled);
}

bool tPexBaseProperty::MatchesDataOnDevice()
{
    // Where no comparison applies the property counts as matching.
    return !DeviceComparisonApplies() || GetValue() == fValueOnDevice;
}

void tPexBaseProperty::AfterLoad()
{
}

void tPexBaseProperty::Save(QStringList &, bool, int)
{
    // Derived saves call this last, after their lines are written.
    SetIsDirty(false);
}

void tPexBaseProperty::Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    // With the raised scope, SetValue records the replaced value as redoable.
    tUndoingScope raise(*this, true);
    if (pUndoAction == undoValue)
        SetValue(pUndoString);
    // AfterUndo is reached for every action, while Redo below acts only on value steps.
    AfterUndo(this, pUndoAction, pUndoString);
}

void tPexBaseProperty::Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    if (pUndoAction != undoValue)
        return;
    SetValue(pUndoString);
    AfterRedo(this, pUndoAction, pUndoString);
}

QString tPexBaseProperty::Translate(const QString &pVal)
{
    for (tPexBaseProperty *p = this; p; p = p->fOwner) {
        if (p->AsFileProperty())
            return p == this ? pVal : p->Translate(pVal);
    }
    return pVal;
}

QString tPexBaseProperty::TerminationString() const
{
    // For example, "End Array" for an array.
    return QStringLiteral("End ") + ClassType();
}

tPexFileProperty *tPexBaseProperty::AsFileProperty()
{
    return nullptr;
}

// --- other operations ----------------------------------------------------------------------

bool tPexBaseProperty::IsMe(const QString &pName, const QString &pIndex) const
{
    // An indexed property needs the same index; an unindexed one needs none.
    if (fIndexed ? !SameText(pIndex, fIndex) : !pIndex.isEmpty())
        return false;
    if (SameText(pName, fPropertyName))
        return true;
    // pName == "<ClassType> <PropertyName>", without building the text for every sibling.
    const QString type = ClassType();
    // Example: type "Array" and name "Items" match "Array Items", 11 characters with the space at
    // position 5.
    return pName.size() == type.size() + 1 + fPropertyName.size() && pName.at(type.size()) == u' '
           && StartsText(type, pName) && EndsText(fPropertyName, pName);
}

QString tPexBaseProperty::TranslateValue(const QString &Value)
{
    return OnTranslateValue ? OnTranslateValue(Value) : Value;
}

bool tPexBaseProperty::IamActiveChild() const
{
    // A property without an owner is never the active child.
    return fOwner && fOwner->ActiveChildObjectIs(this);
}

void tPexBaseProperty::StartLoadingFromDevice()
{
    // The count lives on the nearest file property; without one nothing is counted.
    if (tPexFileProperty *file = OwnerFile())
        file->IncDevLoadingCount();
}

void tPexBaseProperty::EndLoadingFromDevice()
{
    if (tPexFileProperty *file = OwnerFile())
        file->DecDevLoadingCount();
}

void tPexBaseProperty::ReportLoadProgress(int pLine, int pLineCount)
{
    // Only the nearest OnLoadLine handler reports.
    for (tPexBaseProperty *p = this; p; p = p->fOwner) {
        if (p->OnLoadLine) {
            p->OnLoadLine(pLine, pLineCount);
            return;
        }
    }
}

void tPexBaseProperty::ReportEndOfFile(const QStringList &pFile, tErrorList *pErrors)
{
    if (pErrors)
        pErrors->Add(es_Error, int(pFile.size()), Translate(QStringLiteral("Unexpected end of file")), nullptr);
}

QString tPexBaseProperty::BlockHeader(bool pShortFormat, int pIndent) const
{
    QString line(pIndent, u' ');
    // The short format leaves out the class type.
    if (!pShortFormat)
        line += ClassType() + u' ';
    line += fPropertyName;
    // Example: long format, indent 2, an array "Items" with index 3 and value 4 gives "  Array
    // Items( 3 ) = 4".
    if (fIndexed)
        line += QStringLiteral("( ") + fIndex + QStringLiteral(" )");
    const QString value = GetValue();
    if (!value.isEmpty())
        line += QStringLiteral(" = ") + value;
    return line;
}

QString tPexBaseProperty::BlockEndLine(int pIndent) const
{
    return QString(pIndent, u' ') + TerminationString();
}

// --- tPexSimpleProperty --------------------------------------------------------------------

bool tPexSimpleProperty::Load(const QStringList &pFile, int &pLine, bool, bool pIsDirty, tErrorList *)
{
    // The list that matched this property's line has consumed it and assigned the value.
    SetIsDirty(pIsDirty);
    ReportLoadProgress(pLine, int(pFile.size()));
    return true;
}

void tPexSimpleProperty::Save(QStringList &pSaveFile, bool pShortFormat, int pIndent)
{
    if (!SaveWithFile())
        return;
    QString line = QString(pIndent, u' ') + PropertyName();
    line += Indexed() ? QStringLiteral("( ") + Index() + QStringLiteral(" ) = ") : QStringLiteral(" = ");
    line += GetValue();
    const QString comment = GetComment();
    if (!comment.isEmpty())
        line += QStringLiteral("// ") + comment;
    pSaveFile.append(line);
    tPexBaseProperty::Save(pSaveFile, pShortFormat, pIndent);
}

QString tPexSimpleProperty::ClassType() const
{
    return QString();
}

QString tPexSimpleProperty::TerminationString() const
{
    // A simple property ends on its single line, so it has no end text.
    return QString();
}

QString tPexSimpleProperty::PrintStructureString() const
{
    return PropertyName();
}

QString tPexSimpleProperty::GetComment() const
{
    return fComment;
}
