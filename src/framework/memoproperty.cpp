/*
 * Keeps a memo's lines as a list, and converts that list to and from one text in which every line
 * ends with CR LF. Undo and redo records carry that whole text, and restoring a record replaces
 * every line at once. Load takes the comment part of each file line until the block's termination
 * line. Save writes each line as a "// " comment indented two places deeper than the block header,
 * with any line break inside a line turned into a space.
 */
#include "framework/memoproperty.h"

#include "framework/errorlist.h"
#include "framework/propertylist.h"
#include "framework/textformat.h"
#include "framework/textrules.h"

#include <QRegularExpression>

namespace {

// Every line, the last included, gets its own CR LF: {"a","b"} gives "a\r\nb\r\n", {""} gives
// "\r\n" and an empty list gives empty text, so no two lists share a text.
QString JoinedText(const QStringList &pLines)
{
    QString text;
    for (const QString &line : pLines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The reverse of JoinedText: CR LF, CR or LF end a line; a last line without one still counts.
QStringList SplitText(const QString &pText)
{
    // CR LF is tried before the lone characters so that it counts as one break. "a\r\nb\r\n"
    // splits into "a","b","", and dropping the empty tail gives {"a","b"}; "\r\n" gives {""}, and
    // empty text gives {}.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = pText.split(lineBreak);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// A line written into the file must stay one line.
QString OneLine(QString pText)
{
    // Load reads one file line as one memo line, so a break left in the text would come back as
    // two lines.
    pText.replace(u'\r', u' ');
    pText.replace(u'\n', u' ');
    return pText;
}

} // namespace

QString tMemoProperty::Text() const
{
    return JoinedText(fLines);
}

int tMemoProperty::Add(const QString &pValue)
{
    // The whole text from before the change is recorded, so undo restores it.
    ExecuteUndoableAction(this, undoValue, Text());
    fLines.append(pValue);
    SetIsDirty(true);
    return int(fLines.size()) - 1;
}

void tMemoProperty::AssignFrom(const QStringList &pFrom)
{
    // Comparing the joined texts means an identical list returns before anything is recorded,
    // dirtied or announced.
    const QString oldText = Text();
    const QString newText = JoinedText(pFrom);
    if (newText == oldText)
        return;
    const bool undoing = Undoing();
    // Nothing is recorded while the property is being created or read from a file.
    const bool recorded = !Creating() && !LoadingFromFile();
    if (undoing) {
        ExecuteRedoableAction(this, undoValue, oldText);
    } else if (recorded) {
        ExecutePrepareUndoableAction(this, undoValue, oldText);
        ExecuteUndoableAction(this, undoValue, oldText);
    }
    // The lines are rebuilt from the joined text rather than copied, so a line holding a break
    // becomes several lines: {"a\nb"} becomes {"a","b"}.
    fLines = SplitText(newText);
    SetIsDirty(true);
    NotifyChange(this, Undoing());
    if (recorded && !undoing)
        ExecuteCompleteUndoableAction(this, undoValue, newText);
}

void tMemoProperty::AssignTo(QStringList &pTo)
{
    // The previous flag is restored rather than cleared, so a call made while fChanging is already
    // set leaves it set.
    const bool wasChanging = fChanging;
    fChanging = true;
    pTo = fLines;
    fChanging = wasChanging;
}

QString tMemoProperty::Strings(int i) const
{
    if (i < 0 || i >= fLines.size())
        ListIndexError(i);
    return fLines.at(i);
}

void tMemoProperty::SetStrings(int i, const QString &pValue)
{
    if (i < 0 || i >= fLines.size())
        ListIndexError(i);
    if (fLines.at(i) == pValue)
        return;
    // The old text is recorded only when the line really changes, because equal values return
    // above.
    ExecuteUndoableAction(this, undoValue, Text());
    fLines[i] = pValue;
    SetIsDirty(true);
}

void tMemoProperty::Clear()
{
    tPexBaseProperty::Clear();
    fLines.clear();
    SetIsDirty(true);
}

bool tMemoProperty::Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors)
{
    // The base result is kept, and fLines is emptied so that the loaded lines replace the old ones
    // instead of adding to them.
    bool result = tPexBaseProperty::Load(pFile, pLine, pAllowUndo, pIsDirty, pErrors);
    fLines.clear();
    const QString endLine = TerminationString();
    QString name, index, value, comment;
    while (pLine < pFile.size()) {
        // An unreadable line is reported and skipped, and the whole load then answers false.
        if (!ParseLine(pFile.at(pLine), name, index, value, comment)) {
            if (pErrors)
                pErrors->Add(pLine, QStringLiteral("Syntax error"), nullptr);
            result = false;
            ++pLine;
            continue;
        }
        ++pLine;
        if (SameText(name, endLine))
            return result;
        // Only the comment part becomes memo text; the name and value of the line are ignored.
        fLines.append(comment);
    }
    ReportEndOfFile(pFile, pErrors);
    return false;
}

void tMemoProperty::Save(QStringList &pSaveFile, bool pShortFormat, int pIndent)
{
    // A memo not saved with the file writes nothing, not even the base property's lines.
    if (!SaveWithFile())
        return;
    pSaveFile.append(BlockHeader(pShortFormat, pIndent));
    const QString prefix = QString(pIndent + 2, u' ') + QStringLiteral("// ");
    for (const QString &line : std::as_const(fLines))
        pSaveFile.append(prefix + OneLine(line));
    pSaveFile.append(BlockEndLine(pIndent));
    tPexBaseProperty::Save(pSaveFile, pShortFormat, pIndent);
}

void tMemoProperty::RestoreText(const QString &pText)
{
    fLines = SplitText(pText);
    SetIsDirty(true);
    NotifyChange(this, Undoing());
}

void tMemoProperty::Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    // The undoing scope is raised before the action is checked. The current text is recorded as
    // the redo step before it is overwritten.
    tUndoingScope raise(*this, true);
    if (pUndoAction != undoValue)
        return;
    ExecuteRedoableAction(this, undoValue, Text());
    RestoreText(pUndoString);
}

void tMemoProperty::Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString)
{
    if (pUndoAction != undoValue)
        return;
    // Redo records the current text as an undo step, so the same change can be undone again.
    ExecuteUndoableAction(this, undoValue, Text());
    RestoreText(pUndoString);
}

QString tMemoProperty::ClassType() const
{
    return QStringLiteral("Memo");
}

QString tMemoProperty::PrintStructureString() const
{
    return ClassType() + u' ' + PropertyName();
}
