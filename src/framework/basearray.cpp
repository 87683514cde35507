/*
 * Holds the structure common to the arrays: children appended by NewItem, deleted through the
 * compound's undoable Delete, and renumbered so each index text equals its position, with fMax
 * reset to the item count less one after each step. ReadLeadingLines and Save frame the item lines
 * with the Max and Active Child lines that each list's Load and SaveOthers handle.
 */
#include "framework/basearray.h"

#include "framework/errorlist.h"
#include "framework/propertylist.h"
#include "framework/textformat.h"
#include "framework/textrules.h"
#include "platform/exception.h"

tPexBaseArray::tPexBaseArray(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
{
    // -1 means no items.
    fMax = -1;
}

tPexBaseArray::tPexBaseArray(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pIndex, pOwner)
{
    fMax = -1;
}

void tPexBaseArray::Reindex()
{
    for (int i = 0; i < Count(); ++i)
        Entry(i)->SetIndex(IntText(i));
}

tPexBaseProperty *tPexBaseArray::NewItem(int pIndex)
{
    // The new item joins the owner's children from its own constructor, so it is last and Count
    // has already grown.
    tPexBaseProperty *item = MakeItem(IntText(pIndex));
    if (!item)
        throw platform::Error(QStringLiteral("Unable to create child"));
    fMax = Count() - 1;
    ChangeActiveChild(item);
    return item;
}

tPexBaseProperty *tPexBaseArray::AddNewChild()
{
    tPexBaseProperty *item = NewItem(Count());
    Fire(OnAddChild, item);
    return item;
}

tPexBaseProperty *tPexBaseArray::InsertNewChild(int AtLoc)
{
    tPexBaseProperty *item = NewItem(AtLoc);
    // The index text taken from AtLoc is replaced by the item's real position, the last one.
    Reindex();
    Fire(OnAddChild, item);
    return item;
}

bool tPexBaseArray::MaxAllowed(int pMax, int pLine, tErrorList *pErrors) const
{
    if (pMax <= MaxLimit)
        return true;
    if (pErrors)
        pErrors->Add(es_Error, pLine,
                     QStringLiteral("Max = %1 is larger than this list allows (%2)").arg(pMax).arg(MaxLimit), nullptr);
    return false;
}

void tPexBaseArray::ResizeItems(int pValue)
{
    // The last item goes first; every deletion is recorded and renumbers the rest.
    while (Count() > 0 && Count() - 1 > pValue)
        Delete(Count() - 1);
    // Example: with items 0 to 4, pValue 2 deletes 4 and 3; pValue 6 adds 5 and 6; pValue -1
    // deletes all and adds none.
    while (pValue >= 0 && Count() <= pValue)
        AddNewChild();
    fMax = pValue;
}

void tPexBaseArray::ClearItems()
{
    if (ClearRemovesChildren) {
        // SetMax is virtual, so each list's own resize, clamping and marking run.
        SetMax(-1);
        return;
    }
    // Stops at the last existing item even when Max is larger.
    for (int i = 0; i <= fMax && i < Count(); ++i)
        Entry(i)->Clear();
}

void tPexBaseArray::Delete(int pIndex)
{
    tPexCompoundProperty::Delete(pIndex);
    Reindex();
    fMax = Count() - 1;
}

void tPexBaseArray::UnDelete(int pIndex)
{
    tPexCompoundProperty::UnDelete(pIndex);
    fMax = Count() - 1;
    if (pIndex >= 0 && pIndex < Count())
        SetActiveChild(pIndex);
}

tPexBaseArray::tLeadingLines tPexBaseArray::ReadLeadingLines(const QStringList &pFile, int &pLine, bool pApplyMax,
                                                             tErrorList *pErrors)
{
    tLeadingLines lines;
    // The name and value references follow the shared parts, which each Parse refills.
    tLineParts &parts = SharedLineParts();
    const QString &name = parts.Name;
    const QString &value = parts.Value;
    while (pLine < pFile.size() && parts.Parse(pFile.at(pLine))) {
        if (SameText(name, QStringLiteral("Max"))) {
            const int max = StrToInt(value);
            // The line is consumed before the check, so pLine - 1 is the Max line itself, and a
            // refused Max is skipped instead of being read again.
            ++pLine;
            if (!MaxAllowed(max, pLine - 1, pErrors)) {
                lines.MaxRefused = true;
                continue;
            }
            lines.MaxSeen = true;
            if (pApplyMax)
                SetMax(max);
        } else if (SameText(name, QStringLiteral("Active Child"))) {
            ++pLine;
            lines.ActiveChildSeen = true;
            lines.ActiveChild = StrToInt(value);
        } else {
            break;
        }
    }
    return lines;
}

void tPexBaseArray::Save(QStringList &pSaveFile, bool pShortFormat, int pIndent)
{
    if (!SaveWithFile())
        return;
    pSaveFile.append(BlockHeader(pShortFormat, pIndent));
    SaveOthers(pSaveFile, pIndent);
    for (int i = 0; i <= fMax; ++i) {
        tPexBaseProperty *item = Entry(i);
        if (!item)
            break;
        item->Save(pSaveFile, pShortFormat, pIndent + 2);
    }
    pSaveFile.append(BlockEndLine(pIndent));
    // The base save only clears the dirty flag, after all lines are written.
    tPexBaseProperty::Save(pSaveFile, pShortFormat, pIndent);
}

bool tPexBaseArray::ChildMustExist() const
{
    return false;
}
