#include "framework/arrayproperty.h"

#include "framework/arrayblock.h"
#include "framework/errorlist.h"
#include "framework/propertylist.h"
#include "framework/textformat.h"
#include "framework/textrules.h"
#include "framework/typedproperties.h"
#include "platform/exception.h"

// --- shared block parts --------------------------------------------------------------------

tArrayBlockParameters ReadArrayParameters(const QStringList &pFile, int &pLine, int pMaxLimit, tErrorList *pErrors,
                                          const std::function<void(int)> &pApplyMax)
{
    tArrayBlockParameters parameters;
    tLineParts &parts = SharedLineParts();
    const QString &name = parts.Name;
    const QString &value = parts.Value;
    while (pLine < pFile.size() && parts.Parse(pFile.at(pLine))) {
        if (SameText(name, QStringLiteral("Max"))) {
            const int max = StrToInt(value);
            if (!MaxAllowed(max, pMaxLimit, pLine, pErrors)) {
                ++pLine;
                continue;
            }
            ++pLine;
            parameters.MaxSeen = true;
            pApplyMax(max);
        } else if (SameText(name, QStringLiteral("Active Child"))) {
            ++pLine;
            parameters.ActiveChildSeen = true;
            parameters.ActiveChild = StrToInt(value);
        } else {
            break;
        }
    }
    return parameters;
}

bool MaxAllowed(int pMax, int pMaxLimit, int pLine, tErrorList *pErrors)
{
    if (pMax <= pMaxLimit)
        return true;
    if (pErrors)
        pErrors->Add(es_Error, pLine,
                     QStringLiteral("Max = %1 is larger than this list allows (%2)").arg(pMax).arg(pMaxLimit), nullptr);
    return false;
}

void SaveArrayItems(const tPexCompoundProperty &pArray, int pMax, QStringList &pSaveFile, bool pShortFormat,
                    int pIndent)
{
    for (int i = 0; i <= pMax; ++i) {
        tPexBaseProperty *item = pArray.Entry(i);
        if (!item)
            break;
        item->Save(pSaveFile, pShortFormat, pIndent);
    }
}

void RenumberItems(const tPexCompoundProperty &pArray)
{
    for (int i = 0; i < pArray.Count(); ++i)
        pArray.Entry(i)->SetIndex(IntText(i));
}

// --- tPexArrayProperty ---------------------------------------------------------------------

tPexArrayProperty::tPexArrayProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
{
    SaveActiveChild = false;
    fMax = -1;
}

tPexArrayProperty::tPexArrayProperty(const QString &pPropertyName, const QString &pIndex,
                                     tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pIndex, pOwner)
{
    SaveActiveChild = false;
    fMax = -1;
}

void tPexArrayProperty::Reindex()
{
    RenumberItems(*this);
    SetActiveChild(-1);
}

tPexBaseProperty *tPexArrayProperty::NewItem(int pIndex)
{
    tPexBaseProperty *item =
        CreateChild(QStringLiteral("Item"), IntText(pIndex), QString(), QString(), nullptr, 0, 0);
    if (!item)
        throw platform::Error(QStringLiteral("Unable to create child"));
    fMax = Count() - 1;
    ChangeActiveChild(item);
    return item;
}

tPexBaseProperty *tPexArrayProperty::AddNewChild()
{
    tPexBaseProperty *item = NewItem(Count());
    Fire(OnAddChild, item);
    return item;
}

tPexBaseProperty *tPexArrayProperty::InsertNewChild(int AtLoc)
{
    tPexBaseProperty *item = NewItem(AtLoc);
    Reindex();
    Fire(OnAddChild, item);
    return item;
}

void tPexArrayProperty::Clear()
{
    SetActiveChild(-1);
    if (Creating())
        return;
    if (ClearRemovesChildren) {
        SetMax(-1);
        return;
    }
    for (int i = 0; i <= fMax && i < Count(); ++i)
        Entry(i)->Clear();
}

void tPexArrayProperty::SetMax(int pValue)
{
    if (pValue == fMax)
        return;
    // The last item goes first; every deletion is recorded and renumbers the rest.
    while (Count() > 0 && Count() - 1 > pValue)
        Delete(Count() - 1);
    while (pValue >= 0 && Count() <= pValue)
        AddNewChild();
    fMax = pValue;
    if (fActiveChild > fMax)
        SetActiveChild(fMax);
    SetIsDirty(true);
}

void tPexArrayProperty::Delete(int pIndex)
{
    tPexCompoundProperty::Delete(pIndex);
    Reindex();
    // Kept equal to the items, so that no save or item access meets a missing item.
    fMax = Count() - 1;
}

void tPexArrayProperty::UnDelete(int pIndex)
{
    tPexCompoundProperty::UnDelete(pIndex);
    fMax = Count() - 1;
    if (pIndex >= 0 && pIndex < Count())
        SetActiveChild(pIndex);
}

void tPexArrayProperty::SaveOthers(QStringList &pSaveFile, int pIndent)
{
    tPexCompoundProperty::SaveOthers(pSaveFile, pIndent);
    SaveMaxLine(pSaveFile, pIndent);
}

bool tPexArrayProperty::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty,
                             tErrorList *pErrors)
{
    const tArrayBlockParameters parameters = ReadArrayParameters(pFile, pLine, MaxLimit, pErrors, [this](int pMax) { SetMax(pMax); });
    const bool result = tPexCompoundProperty::Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
    SetActiveChild(parameters.ActiveChild);
    return result;
}

void tPexArrayProperty::Save(QStringList &pSaveFile, bool pShortFormat, int pIndent)
{
    if (!SaveWithFile())
        return;
    pSaveFile.append(BlockHeader(pShortFormat, pIndent));
    SaveOthers(pSaveFile, pIndent);
    SaveArrayItems(*this, fMax, pSaveFile, pShortFormat, pIndent + 2);
    pSaveFile.append(BlockEndLine(pIndent));
    tPexBaseProperty::Save(pSaveFile, pShortFormat, pIndent);
}

void tPexArrayProperty::Dispatch(tPexFileUndoAction pUndoAction, const QString &pUndoString, bool pUndo)
{
    switch (pUndoAction) {
    case undoValue:
    case undoChangeMax:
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
        Reindex();
        // Some of these reach the child list directly and pass by Delete.
        fMax = Count() - 1;
        break;
    case undoChangeActiveChild:
        SetActiveChild(StrToInt(pUndoString));
        break;
    default:
        break;
    }
}

void tPexArrayProperty::Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    tUndoingScope raise(*this, true);
    Dispatch(pUndoAction, pUndoString, true);
}

void tPexArrayProperty::Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    Dispatch(pUndoAction, pUndoString, false);
}

bool tPexArrayProperty::ChildMustExist() const
{
    return false;
}

QString tPexArrayProperty::ClassType() const
{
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
    tPexIntegerProperty *item = pIndexText.isEmpty()
                                    ? NewProperty<tPexIntegerProperty>(pPropertyText, this)
                                    : NewProperty<tPexIntegerProperty>(pPropertyText, pIndexText, this);
    if (!pValue.isEmpty())
        item->SetValueAsInt(StrToInt(pValue));
    return item;
}
