/*
 * Collects load errors with line, position and severity, counts them per severity, and records
 * each distinct object an error points at once, in order of first report. Each entry renders as a
 * prefixed line. Assign copies those lines into a string list or into an error memo that it hides
 * when empty. LocateError selects, in a memo, the text at an error's line and position.
 */
#include "framework/errorlist.h"

#include "platform/exception.h"

tError::tError(int pErrorLine, int pErrorPos, const QString &pErrorText, tErrorSeverity pSeverity,
               const void *pErrorObject, tErrorList *pErrorList)
    : fErrorLine(pErrorLine)
    , fErrorPos(pErrorPos)
    , fErrorText(pErrorText)
    , fSeverity(pSeverity)
    , fErrorObject(pErrorObject)
    , fErrorList(pErrorList)
{
}

QString tError::DetailedErrorText() const
{
    QString prefix;
    // A zero line or position is left out of the prefix.
    if (fErrorLine != 0) {
        const QString word = fErrorList ? fErrorList->Translate(QStringLiteral("Line")) : QStringLiteral("Line");
        prefix = word + u' ' + QString::number(fErrorLine);
    }
    if (fErrorPos != 0) {
        if (fErrorLine != 0)
            prefix += QStringLiteral(", ");
        prefix += QString::number(fErrorPos);
    }
    if (fErrorLine != 0 || fErrorPos != 0) {
        const qsizetype pad = qMax<qsizetype>(0, 18 - prefix.size());
        prefix += u':' + QString(pad, u' ');
    }
    return prefix + fErrorText;
}

int tErrorObjects::Add(const void *iObject)
{
    // An object already recorded answers its first index and does not fire OnNewAdd again.
    const qsizetype found = fObjects.indexOf(iObject);
    if (found >= 0)
        return int(found);
    fObjects.append(iObject);
    if (OnNewAdd)
        OnNewAdd(iObject);
    return int(fObjects.size() - 1);
}

tErrorList::tErrorList() = default;
tErrorList::~tErrorList() = default;

void tErrorList::Add(int pErrorLine, int pErrorPos, const QString &pErrorText, const void *pErrorObject)
{
    Add(es_Default, pErrorLine, pErrorPos, pErrorText, pErrorObject);
}

void tErrorList::Add(int pErrorLine, const QString &pErrorText, const void *pErrorObject)
{
    Add(es_Default, pErrorLine, 0, pErrorText, pErrorObject);
}

void tErrorList::Add(tErrorSeverity pSeverity, int pErrorLine, const QString &pErrorText, const void *pErrorObject)
{
    Add(pSeverity, pErrorLine, 0, pErrorText, pErrorObject);
}

void tErrorList::Add(tErrorSeverity pSeverity, int pErrorLine, int pErrorPos, const QString &pErrorText,
                     const void *pErrorObject)
{
    fErrors.push_back(std::make_unique<tError>(pErrorLine, pErrorPos, pErrorText, pSeverity, pErrorObject, this));
    // Objects are collected only when given; the entry itself is kept either way.
    if (pErrorObject)
        fErrorObjects.Add(pErrorObject);
    switch (pSeverity) {
    case es_Default: ++fDefaultCount; break;
    case es_Error: ++fErrorCount; break;
    case es_Warning: ++fWarningCount; break;
    case es_Hint: ++fHintCount; break;
    }
}

void tErrorList::Clear()
{
    fErrors.clear();
    // Nothing reads the objects of an earlier load, so they go with its entries.
    fErrorObjects.Clear();
    fErrorCount = fHintCount = fWarningCount = fDefaultCount = 0;
}

tError *tErrorList::GetError(int pIndex) const
{
    if (pIndex < 0 || pIndex >= Count())
        throw platform::Error(QStringLiteral("List index out of bounds (%1)").arg(pIndex));
    return fErrors[size_t(pIndex)].get();
}

QString tErrorList::Translate(const QString &pText) const
{
    return OnTranslate ? OnTranslate(pText) : pText;
}

void tErrorList::Assign(QStringList &pStrings, QList<tError *> *pObjects) const
{
    pStrings.clear();
    if (pObjects)
        pObjects->clear();
    for (const auto &error : fErrors) {
        pStrings.append(error->DetailedErrorText());
        if (pObjects)
            pObjects->append(error.get());
    }
}

void tErrorList::Assign(tErrorMemo &pMemo) const
{
    if (fErrors.empty()) {
        pMemo.SetVisible(false);
        return;
    }
    pMemo.SetVisible(true);
    QStringList lines;
    Assign(lines);
    pMemo.SetLines(lines);
}

void tErrorList::LocateError(tErrorMemo &pMemo, int pIndex) const
{
    const tError *error = GetError(pIndex);
    const QStringList lines = pMemo.Lines();
    const int line = qBound(0, error->ErrorLine(), int(lines.size()));
    int start = 0;
    for (int i = 0; i < line; ++i)
        start += int(lines.at(i).size()) + 1;
    // With a position, the cursor goes to start plus that position and nothing is selected;
    // without one, the whole line is selected, or nothing past the last line.
    if (error->ErrorPos() != 0)
        pMemo.Select(start + error->ErrorPos(), 0);
    else
        pMemo.Select(start, line < lines.size() ? int(lines.at(line).size()) : 0);
}
