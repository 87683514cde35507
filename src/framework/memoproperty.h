#pragma once

#include "framework/baseproperty.h"

#include <QStringList>

// Free text of any number of lines. The file holds each line as a comment line of a "Memo"
// block; the property's own value stays separate from the lines. Undo records carry the whole
// text, each line ended by a line break, so that a list of lines and its text convert both ways
// without loss (an empty list is the empty text, one empty line a single line break).
class tMemoProperty : public tPexBaseProperty
{
public:
    using tPexBaseProperty::tPexBaseProperty;

    const QStringList &Lines() const { return fLines; }
    QString Text() const;

    // Appends a line and answers its position; recorded for undo, marked dirty, not announced.
    int Add(const QString &pValue);
    // Replaces every line: recorded for undo and announced like any value change, unless the
    // whole text stays the same.
    void AssignFrom(const QStringList &pFrom);
    void AssignTo(QStringList &pTo);
    // Line i; throws the list-index error outside the lines.
    QString Strings(int i) const;
    // Replaces line i: recorded for undo and marked dirty, not announced.
    void SetStrings(int i, const QString &pValue);

    // The value and every line removed; marked dirty.
    void Clear() override;
    // Reads the comment part of every line up to "End Memo" as one text line.
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    void Save(QStringList &pSaveFile, bool pShortFormat, int pIndent) override;
    // Undo and redo of a text change mark the memo dirty and announce it, as every value
    // change is.
    void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString) override;
    QString ClassType() const override;
    QString PrintStructureString() const override;

private:
    void RestoreText(const QString &pText);

    QStringList fLines;
};
