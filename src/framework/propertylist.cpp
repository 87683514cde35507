/*
 * Owns the ordered children of a compound property and makes each structural change undoable by
 * recording a text that already describes its reverse step, so undo and redo replay that text
 * through the same switch. When an owned list deletes or clears children, it keeps them in
 * fDeletedChildren, or in fUndoneChildren while undoing, rather than freeing them. UnDelete and
 * UnClear take them back from the end, so each park works as a stack in undo order. Sort orders
 * are kept in tSortedChildren with a current position for undo and redo. Load reads child lines
 * through the shared line parts until the owner's termination line, finding or creating each child
 * and handing it the lines that follow.
 */
#include "framework/propertylist.h"

#include "framework/childlookup.h"
#include "framework/compoundproperty.h"
#include "framework/errorlist.h"
#include "framework/fileproperty.h"
#include "framework/textformat.h"
#include "framework/textrules.h"
#include "platform/exception.h"

#include <algorithm>
#include <utility>

namespace {

// "3,1" -> {3, 1}: the text of a move or a swap.
std::pair<int, int> IndexPair(const QString &pText)
{
    // Without a comma, the whole text becomes the first index and the second is read from an empty
    // text.
    const qsizetype comma = pText.indexOf(u',');
    const QString first = comma < 0 ? pText : pText.left(comma);
    const QString second = comma < 0 ? QString() : pText.mid(comma + 1);
    return {StrToInt(first), StrToInt(second)};
}

QString PairText(int a, int b)
{
    return QString::number(a) + u',' + QString::number(b);
}

QString UnexpectedText(const QString &pName, const QString &pIndex)
{
    // Name and index are each cut to one character more than MessageQuoteLength before
    // MessageQuote handles the whole quote.
    QString quoted = pName.left(MessageQuoteLength + 1);
    if (!pIndex.isEmpty())
        quoted += QStringLiteral("( ") + pIndex.left(MessageQuoteLength + 1) + QStringLiteral(" )");
    return QStringLiteral("Unexpected \"") + MessageQuote(quoted) + u'"';
}

// The number of blocks from the file's own down to pBlock, both counted.
int NestingOf(const tPexBaseProperty *pBlock)
{
    // A null block gives 0, a block with no owner 1, and a block directly inside that one 2.
    int depth = 0;
    for (; pBlock; pBlock = pBlock->Owner())
        ++depth;
    return depth;
}

// The keyword of the block that the line naming pName opens, read into pChild (which may be
// none yet); nothing when the line opens no block that reads lines of its own.
QString OpenedBlock(const QString &pName, const tPexBaseProperty *pChild)
{
    // With no child yet, the keyword comes from the line's name. An existing child opens a block
    // only if it is a compound, and then its ClassType names the block.
    if (!pChild)
        return BlockKeyword(pName);
    return dynamic_cast<const tPexCompoundProperty *>(pChild) ? pChild->ClassType() : QString();
}

} // namespace

void ListIndexError(int pIndex)
{
    throw platform::Error(QStringLiteral("List index out of bounds (%1)").arg(pIndex));
}

// --- tPexBasePropertyList ------------------------------------------------------------------

tPexBasePropertyList::~tPexBasePropertyList() = default;

tPexBaseProperty *tPexBasePropertyList::Item(int pIndex) const
{
    // An index outside the list answers null rather than throwing.
    return pIndex >= 0 && pIndex < Count() ? fItems[size_t(pIndex)].get() : nullptr;
}

int tPexBasePropertyList::IndexOf(const tPexBaseProperty *pItem) const
{
    // The item just added is the one most often asked for, and a list of thousands is built by
    // adding one item after another.
    if (Count() > 0 && fItems.back().get() == pItem)
        return Count() - 1;
    for (int i = 0; i < Count(); ++i) {
        if (fItems[size_t(i)].get() == pItem)
            return i;
    }
    return -1;
}

void tPexBasePropertyList::Append(tPropertyPtr<tPexBaseProperty> pItem)
{
    fItems.push_back(std::move(pItem));
}

tPropertyPtr<tPexBaseProperty> tPexBasePropertyList::Extract(int pIndex)
{
    CheckIndex(pIndex, Count());
    // The item is moved out before the slot is erased, so ownership passes to the caller.
    tPropertyPtr<tPexBaseProperty> item = std::move(fItems[size_t(pIndex)]);
    fItems.erase(fItems.begin() + pIndex);
    return item;
}

void tPexBasePropertyList::Release(tPexBaseProperty *pItem)
{
    const int index = IndexOf(pItem);
    if (index < 0)
        return;
    (void)fItems[size_t(index)].release();
    fItems.erase(fItems.begin() + index);
}

void tPexBasePropertyList::CheckIndex(int pIndex, int pLimit)
{
    if (pIndex < 0 || pIndex >= pLimit)
        ListIndexError(pIndex);
}

// --- tSortedChildren -----------------------------------------------------------------------

tSortedChild *tSortedChildren::Next(const tPexSortCompare &pSorter)
{
    const int next = fCurrentIndex + 1;
    // Without a sorter, an entry already beyond the current one is reused, as when a sort is
    // redone. Otherwise every later entry is discarded and a new one holding the sorter is
    // appended. With 3 entries and current 0, Next(sorter) leaves 2 entries with current 1.
    if (!pSorter && next < Count()) {
        fCurrentIndex = next;
        return fEntries[size_t(next)].get();
    }
    fEntries.resize(size_t(next));
    fEntries.push_back(std::make_unique<tSortedChild>());
    fEntries.back()->Sorter = pSorter;
    fCurrentIndex = next;
    return fEntries.back().get();
}

tSortedChild *tSortedChildren::Undo()
{
    if (fCurrentIndex < 0)
        return nullptr;
    // The entry at the current position is answered, and the position then steps back one.
    return fEntries[size_t(fCurrentIndex--)].get();
}

tSortedChild *tSortedChildren::Redo()
{
    if (fCurrentIndex + 1 >= Count())
        return nullptr;
    return fEntries[size_t(++fCurrentIndex)].get();
}

void tSortedChildren::Clear()
{
    fEntries.clear();
    fCurrentIndex = -1;
}

// --- tPexPropertyList: state ---------------------------------------------------------------

tPexPropertyList::tPexPropertyList(tPexCompoundProperty *pOwner)
    : fOwner(pOwner)
{
}

tPexPropertyList::~tPexPropertyList()
{
    // The parked children and the sort history are freed before the list's own items.
    fDeletedChildren.FreeAll();
    fUndoneChildren.FreeAll();
    fSortedChildren.Clear();
    FreeAll();
}

bool tPexPropertyList::IsDirty() const
{
    // Only direct children are asked; HoldsDirty also looks at the dirty-below marks of every held
    // child.
    return std::any_of(fItems.begin(), fItems.end(), [](const auto &child) { return child->IsDirty(); });
}

bool tPexPropertyList::HoldsDirty() const
{
    bool dirty = false;
    ForEachHeld([&dirty](const tPexBaseProperty *pChild) { dirty = dirty || pChild->IsDirty() || pChild->fDirtyBelow; });
    return dirty;
}

void tPexPropertyList::SetIsDirty(bool pState)
{
    // Setting dirty does nothing here; only clearing reaches every child.
    if (pState)
        return;
    for (const auto &child : fItems)
        child->SetIsDirty(false);
}

bool tPexPropertyList::Undoing() const
{
    return fOwner && fOwner->Undoing();
}

bool tPexPropertyList::ChildMustExist() const
{
    return !fOwner || fOwner->ChildMustExist();
}

void tPexPropertyList::Record(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    // A list with no owner records nothing. While undoing, each step is recorded as redoable
    // instead.
    if (!fOwner)
        return;
    if (Undoing())
        fOwner->ExecuteRedoableAction(fOwner, pUndoAction, pUndoString);
    else
        fOwner->ExecuteUndoableAction(fOwner, pUndoAction, pUndoString);
}

// --- tPexPropertyList: structural changes --------------------------------------------------

int tPexPropertyList::Add(tPexBaseProperty *Value)
{
    // The list takes ownership of the raw pointer, and the recorded index is where the item now
    // sits.
    fItems.emplace_back(Value);
    AdoptUndoInformationOf(Value);
    const int index = Count() - 1;
    Record(undoAdd, QString::number(index));
    return index;
}

void tPexPropertyList::Insert(int Index, tPropertyPtr<tPexBaseProperty> AObject)
{
    // An index equal to Count is allowed and appends.
    CheckIndex(Index, Count() + 1);
    AdoptUndoInformationOf(AObject.get());
    fItems.insert(fItems.begin() + Index, std::move(AObject));
    Record(undoInsert2, QString::number(Index));
}

void tPexPropertyList::Delete(int Index)
{
    CheckIndex(Index, Count());
    // A list with no owner frees the item at once, since nothing could undo its deletion.
    if (!fOwner) {
        fItems.erase(fItems.begin() + Index);
        return;
    }
    fItems[size_t(Index)]->OnDestroy();
    (Undoing() ? fUndoneChildren : fDeletedChildren).Append(Extract(Index));
    // The parked child is undo information, so this list and every list above it are flagged.
    NoteUndoInformation();
    Record(undoDelete2, QString::number(Index));
}

void tPexPropertyList::Delete(const QString &Index)
{
    Delete(StrToInt(Index));
}

void tPexPropertyList::UnDelete(int Index)
{
    // An undo brings back what a deletion took; a redo what undoing an addition took.
    tPexBasePropertyList &kept = Undoing() ? fDeletedChildren : fUndoneChildren;
    // An empty park throws the list-index error with -1.
    if (kept.Count() == 0)
        ListIndexError(-1);
    CheckIndex(Index, Count() + 1);
    tPropertyPtr<tPexBaseProperty> child = kept.Extract(kept.Count() - 1);
    tPexBaseProperty *restored = child.get();
    // Insert records undoInsert2, so undoing the restore deletes the child again.
    Insert(Index, std::move(child));
    restored->OnUnDestroy();
}

void tPexPropertyList::UnDelete(const QString &Index)
{
    UnDelete(StrToInt(Index));
}

void tPexPropertyList::Clear()
{
    // While loading, or without an owner, the children and the deleted park are freed outright,
    // with nothing recorded.
    if (!fOwner || fOwner->LoadingFromFile()) {
        fDeletedChildren.FreeAll();
        FreeAll();
        return;
    }
    // The count is recorded before the items move to the park.
    Record(undoClear, QString::number(Count()));
    for (int i = Count() - 1; i >= 0; --i)
        fDeletedChildren.Append(std::move(fItems[size_t(i)]));
    fItems.clear();
    NoteUndoInformation();
}

void tPexPropertyList::UnClear(int pCount)
{
    const int deleted = fDeletedChildren.Count();
    // Asking for more children than are parked throws with their negative difference: 2 parked and
    // 5 asked gives -3.
    if (pCount > deleted)
        ListIndexError(deleted - pCount);
    for (int i = 0; i < pCount; ++i)
        Append(fDeletedChildren.Extract(deleted - 1 - i));
    Record(undoUnClear, QString::number(Count()));
}

void tPexPropertyList::UnClear(const QString &pCount)
{
    UnClear(StrToInt(pCount));
}

void tPexPropertyList::UnAdd()
{
    Delete(Count() - 1);
}

void tPexPropertyList::UnInsert(int Index)
{
    Delete(Index);
}

void tPexPropertyList::UnInsert(const QString &Index)
{
    UnInsert(StrToInt(Index));
}

void tPexPropertyList::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    // Both indexes must already exist; NewIndex is where the item ends up after it leaves
    // CurIndex.
    CheckIndex(CurIndex, Count());
    CheckIndex(NewIndex, Count());
    tPropertyPtr<tPexBaseProperty> child = Extract(CurIndex);
    fItems.insert(fItems.begin() + NewIndex, std::move(child));
    if (fOwner)
        Fire(fOwner->OnMoveChild, CurIndex, NewIndex);
    // Move(3,1) records "3,1", and UnMove of that text moves the item from 1 back to 3.
    Record(undoMove, PairText(CurIndex, NewIndex));
}

void tPexPropertyList::Move(const QString &pString)
{
    const auto [from, to] = IndexPair(pString);
    Move(from, to);
}

void tPexPropertyList::UnMove(const QString &pString)
{
    const auto [from, to] = IndexPair(pString);
    // The pair is reversed before moving.
    Move(to, from);
}

void tPexPropertyList::Swap(int pIndex1, int pIndex2)
{
    if (pIndex1 == pIndex2)
        return;
    CheckIndex(pIndex1, Count());
    CheckIndex(pIndex2, Count());
    // The swap event fires before the exchange, while the move event fires after it.
    if (fOwner)
        Fire(fOwner->OnSwapChild, pIndex1, pIndex2);
    std::swap(fItems[size_t(pIndex1)], fItems[size_t(pIndex2)]);
    // A swap is its own reverse, so undoing it repeats the same swap.
    Record(undoSwap2, PairText(pIndex1, pIndex2));
}

void tPexPropertyList::Swap(const QString &pString)
{
    const auto [first, second] = IndexPair(pString);
    Swap(first, second);
}

void tPexPropertyList::Sort(const tPexSortCompare &pSorter)
{
    const bool undoing = Undoing();
    NoteUndoInformation();
    // While undoing, the current history entry is reused and the position steps back; otherwise a
    // new entry is made, or an existing one reused when no sorter is given.
    tSortedChild *entry = undoing ? fSortedChildren.Undo() : fSortedChildren.Next(pSorter);
    if (entry) {
        // The order from before the sort is stored in the entry so that UnSort can restore it.
        entry->Clear();
        for (const auto &child : fItems)
            entry->Add(child.get());
        if (entry->Sorter) {
            const tPexSortCompare sorter = entry->Sorter;
            // A stable sort keeps the order of equal children, and the sorter's result below zero
            // means "comes first".
            std::stable_sort(fItems.begin(), fItems.end(),
                             [&sorter](const auto &a, const auto &b) { return sorter(a.get(), b.get()) < 0; });
        }
    }
    Record(undoSort, QString::number(Count()));
}

void tPexPropertyList::UnSort(int pCount)
{
    NoteUndoInformation();
    tSortedChild *entry = Undoing() ? fSortedChildren.Undo() : fSortedChildren.Redo();
    if (entry) {
        const int limit = std::min<int>(pCount, int(entry->List.size()));
        // Each position i gets the child stored at i by a swap from further on. Stored A,B,C with
        // current C,A,B: A moves to 0 (A,C,B), then B moves to 1 (A,B,C). A child no longer in the
        // list gives -1 and is skipped.
        for (int i = 0; i < limit && i < Count(); ++i) {
            const int at = IndexOf(entry->List[size_t(i)]);
            if (at >= i)
                std::swap(fItems[size_t(i)], fItems[size_t(at)]);
        }
    }
    Record(undoUnSort, QString::number(Count()));
}

void tPexPropertyList::UnSort(const QString &pCount)
{
    UnSort(StrToInt(pCount));
}

int tPexPropertyList::Remove(tPexBaseProperty *AObject)
{
    const int index = IndexOf(AObject);
    if (index < 0)
        return -1;
    // The owner's active child is reset before the removal, so it does not remain set to a child
    // that has left the list.
    if (fOwner && fOwner->ActiveChildObjectIs(AObject))
        fOwner->SetActiveChild(-1);
    Delete(index);
    return index;
}

// Each recorded text already describes the reverse step, so undo and redo do the same.
void tPexPropertyList::Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    switch (pUndoAction) {
    case undoClear: UnClear(pUndoString); break;
    case undoUnClear: Clear(); break;
    case undoAdd: UnAdd(); break;
    case undoInsert2: UnInsert(pUndoString); break;
    case undoDelete2: UnDelete(pUndoString); break;
    case undoUndelete2: Delete(pUndoString); break;
    case undoMove: UnMove(pUndoString); break;
    case undoSwap2: Swap(pUndoString); break;
    case undoSort: UnSort(pUndoString); break;
    // An empty sorter makes Sort reuse the stored entry and its sorter, and so redoes the sort.
    case undoUnSort: Sort(tPexSortCompare()); break;
    default: break;
    }
}

void tPexPropertyList::Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    Undo(pUndoAction, pUndoString);
}

void tPexPropertyList::ClearUndoList(bool SendMessage)
{
    // Clearing while undoing throws instead.
    if (Undoing())
        throw platform::Error(QStringLiteral("Internal Error - 093"));
    // Parks and sort history are freed only where the flag says undo information is held, and the
    // same is done in every compound child below, which records no message of its own.
    if (fHoldsUndoInformation) {
        fDeletedChildren.FreeAll();
        fUndoneChildren.FreeAll();
        fSortedChildren.Clear();
        for (const auto &child : fItems) {
            if (auto *compound = dynamic_cast<tPexCompoundProperty *>(child.get()))
                compound->Children()->ClearUndoList(false);
        }
        fHoldsUndoInformation = false;
    }
    if (SendMessage)
        Record(undoClearUndoList2, QString());
}

void tPexPropertyList::NoteUndoInformation()
{
    NoteUp(&tPexPropertyList::fHoldsUndoInformation);
}

void tPexPropertyList::NoteUp(bool tPexPropertyList::*pFlag)
{
    // The flag is set on this list and on each list up the owner chain, stopping at the first one
    // already set.
    for (tPexPropertyList *list = this; list && !(list->*pFlag);) {
        list->*pFlag = true;
        tPexCompoundProperty *above = list->fOwner ? list->fOwner->Owner() : nullptr;
        list = above ? above->Children() : nullptr;
    }
}

void tPexPropertyList::AdoptUndoInformationOf(const tPexBaseProperty *pChild)
{
    if (auto *compound = dynamic_cast<const tPexCompoundProperty *>(pChild)) {
        // A compound child that already holds undo information passes its flag to its new list.
        if (compound->Children()->fHoldsUndoInformation)
            NoteUndoInformation();
    }
}

void tPexPropertyList::ClearRedoList()
{
    // Only sort history beyond the current position matters for redo, yet the whole history is
    // cleared here and in every compound child below; parked children are kept.
    fSortedChildren.Clear();
    for (const auto &child : fItems) {
        if (auto *compound = dynamic_cast<tPexCompoundProperty *>(child.get()))
            compound->Children()->ClearRedoList();
    }
}

void tPexPropertyList::DropSkippedChildren()
{
    if (!fHoldsSkippedChildren)
        return;
    fHoldsSkippedChildren = false;
    // The walk runs backwards so that erasing an item never shifts one not yet visited.
    for (size_t i = fItems.size(); i-- > 0;) {
        if (fItems[i]->fKeptForSkipping) {
            // Freed once out of the list, so that its end meets a list without it.
            const tPropertyPtr<tPexBaseProperty> dropped = std::move(fItems[i]);
            fItems.erase(fItems.begin() + qsizetype(i));
        } else if (auto *compound = dynamic_cast<tPexCompoundProperty *>(fItems[i].get())) {
            compound->Children()->DropSkippedChildren();
        }
    }
}

tPexBaseProperty *tPexPropertyList::FindChild(const QString &pPropertyText, const QString &pIndexText,
                                              bool Iterate) const
{
    // Unlike IsMe, which folds ASCII letters only, a lookup by name folds case as the user's
    // language does, so "Zone Été" finds "zone été".
    for (const auto &child : fItems) {
        // Matches are checked in order, and with Iterate a child's descendants are searched before
        // its later siblings.
        if (child->PropertyName().compare(pPropertyText, Qt::CaseInsensitive) == 0
            && child->Index().compare(pIndexText, Qt::CaseInsensitive) == 0)
            return child.get();
        if (Iterate) {
            if (auto *compound = dynamic_cast<tPexCompoundProperty *>(child.get())) {
                if (tPexBaseProperty *found = compound->Children()->FindChild(pPropertyText, pIndexText, true))
                    return found;
            }
        }
    }
    return nullptr;
}

// --- tPexPropertyList: text format ---------------------------------------------------------

bool tPexPropertyList::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors)
{
    const int lineCount = int(pFile.size());
    // Without an owner, the end-line check below is skipped, and only the end of the file ends the
    // loop.
    const QString endLine = fOwner ? fOwner->TerminationString() : QString();
    bool result = true;
    bool droppedAny = false;
    // Looks children up by name and index among the items present when loading starts.
    tChildLookup lookup(fItems);
    tPexFileProperty *file = fOwner ? fOwner->OwnerFile() : nullptr;
    // The children's blocks would be one level deeper than this list's owner.
    const bool atDeepest = NestingOf(fOwner) >= MaxBlockNesting;
    const bool refuseUnreadable = file && file->RefusesUnreadableValues();
    tLineParts &parts = SharedLineParts();
    const QString &name = parts.Name;
    const QString &index = parts.Index;
    while (pLine < lineCount) {
        // ParseLine trims the line itself; only a blank one needs telling apart first.
        const QString &line = pFile.at(pLine);
        if (IsBlankText(line)) {
            ++pLine;
            continue;
        }
        if (!parts.Parse(line)) {
            if (pErrors)
                pErrors->Add(pLine, QStringLiteral("Syntax error"), nullptr);
            result = false;
            ++pLine;
            continue;
        }
        ++pLine;
        if (fOwner) {
            const unsigned splits = parts.Splits;
            fOwner->ReportLoadProgress(pLine, lineCount);
            // A progress handler that read a file of its own meanwhile took the parts.
            if (parts.Splits != splits)
                parts.Parse(line);
            if (SameText(name, endLine))
                return result;
        }

        tPexBaseProperty *child = lookup.Find(name, index);
        if (atDeepest) {
            // Only lines that open a block are skipped here; a one-line child at this depth loads
            // as usual.
            const QString keyword = OpenedBlock(name, child);
            if (!keyword.isEmpty()) {
                result = false;
                if (pErrors)
                    pErrors->Add(es_Error, pLine - 1,
                                 QStringLiteral("Blocks nested more than %1 deep are skipped: \"%2\"")
                                     .arg(MaxBlockNesting)
                                     .arg(MessageQuote(name)),
                                 nullptr);
                // pLine already points past the opening line, so the skip begins inside the block;
                // reaching the end of the file is reported as such.
                if (!SkipBlockLines(pFile, pLine, keyword))
                    fOwner->ReportEndOfFile(pFile, pErrors);
                continue;
            }
        }
        // The parts are shared with every reader below, so what is used after calling out is
        // copied first.
        const QString value = parts.Value;
        if (!child && ChildMustExist()) {
            // Kept in the tree so that the block is skipped whole, but never written back.
            result = false;
            // The message is built before CreateChild, because a reader called from CreateChild
            // may overwrite the shared parts.
            const QString unexpected = UnexpectedText(name, index);
            child = CreateChild(QString(name), QString(index), value, QString(parts.Comment), pErrors);
            if (pErrors)
                pErrors->Add(pLine, unexpected, nullptr);
            child->SetValue(value);
            // AbortLoad consumes the unexpected child's block. The child stays flagged so that
            // DropSkippedChildren can remove it later, and it is never saved.
            child->AbortLoad(pFile, pLine, pErrors);
            child->SetSaveWithFile(false);
            child->fKeptForSkipping = true;
            NoteUp(&tPexPropertyList::fHoldsSkippedChildren);
            continue;
        }
        // Count() > MaxLimit means items 0 to MaxLimit already exist: with MaxLimit 9 and 10
        // items, the eleventh is dropped. The warning is given once per load.
        if (!child && Count() > fOwner->MaxLimit) {
            // Dropped, not kept: Max and the next save would otherwise go past the limit.
            if (!droppedAny && pErrors)
                pErrors->Add(es_Warning, pLine - 1,
                             QStringLiteral("Warning - this list allows items 0 to %1 only; later items are dropped")
                                 .arg(fOwner->MaxLimit),
                             nullptr);
            droppedAny = true;
            const QString keyword = BlockKeyword(name);
            // A one-line item is dropped simply by the advance already made; a block item is
            // skipped up to its end line.
            if (!keyword.isEmpty() && !SkipBlockLines(pFile, pLine, keyword))
                fOwner->ReportEndOfFile(pFile, pErrors);
            continue;
        }
        if (!child)
            child = CreateChild(QString(name), QString(index), value, QString(parts.Comment), pErrors);
        // A value is checked only for a file that refuses unreadable values; a refused value is
        // not set, but the child still reads its lines.
        const QString problem = refuseUnreadable ? child->FileValueProblem(value) : QString();
        if (problem.isEmpty()) {
            child->SetValue(value);
        } else {
            // Reported like a line that cannot be split: on the line itself, and the list's
            // answer no longer whole.
            result = false;
            if (pErrors)
                pErrors->Add(pLine - 1, problem, child);
        }
        child->Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
    }
    // An owned list that runs out of lines never met its termination line, so that is an error.
    if (fOwner) {
        result = false;
        fOwner->ReportEndOfFile(pFile, pErrors);
    }
    // Reached only at the end of the file; the return at the termination line leaves the
    // children's dirty flags as loaded.
    SetIsDirty(false);
    return result;
}

bool SkipBlockLines(const QStringList &pFile, int &pLine, const QString &pKeyword)
{
    const QString endLine = QStringLiteral("End ") + pKeyword;
    const QString nested = pKeyword + u' ';
    tLineParts &parts = SharedLineParts();
    const QString &name = parts.Name;
    int depth = 0;
    while (pLine < pFile.size()) {
        // The line index advances even past unreadable lines, and those lines are ignored.
        if (!parts.Parse(pFile.at(pLine++)))
            continue;
        if (SameText(name, endLine)) {
            if (depth == 0)
                return true;
            --depth;
        } else if (StartsText(nested, name)) {
            ++depth;
        }
    }
    // At the end of the file pLine equals the line count and the block stayed open.
    return false;
}

tPexBaseProperty *tPexPropertyList::CreateChild(const QString &Name, const QString &Index, const QString &Value,
                                                const QString &Comment, tErrorList *pErrors)
{
    if (!fOwner)
        return nullptr;
    // The owner may make a child of its own; otherwise a keyword class is tried, and then a plain
    // simple property.
    if (tPexBaseProperty *own = fOwner->CreateChild(Name, Index, Value, Comment, pErrors, 0, 0))
        return own;
    tPexBaseProperty *child = CreatePropertyByKeyword(Name, fOwner);
    if (!child)
        child = NewProperty<tPexSimpleProperty>(Name, fOwner);
    // The index is applied after construction, whichever way the child was made.
    if (!Index.isEmpty())
        child->SetIndex(Index);
    return child;
}

void tPexPropertyList::Save(QStringList &pSaveFile, bool pShortFormat, int pIndent)
{
    // Each child decides for itself whether it writes anything.
    for (const auto &child : fItems)
        child->Save(pSaveFile, pShortFormat, pIndent);
}
