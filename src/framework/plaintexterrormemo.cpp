/*
 * Adapts a QPlainTextEdit to the error memo interface: lines are joined and split on LF, and a
 * selection is clamped to the document's positions.
 */
#include "framework/plaintexterrormemo.h"

#include <QPlainTextEdit>
#include <QTextCursor>

tPlainTextErrorMemo::tPlainTextErrorMemo(QPlainTextEdit *pEdit)
    : fEdit(pEdit)
{
}

void tPlainTextErrorMemo::SetVisible(bool pVisible)
{
    fEdit->setVisible(pVisible);
}

QStringList tPlainTextErrorMemo::Lines() const
{
    const QString text = fEdit->toPlainText();
    // Empty text gives no lines rather than one empty line.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void tPlainTextErrorMemo::SetLines(const QStringList &pLines)
{
    fEdit->setPlainText(pLines.join(u'\n'));
}

void tPlainTextErrorMemo::Select(int pStart, int pLength)
{
    QTextCursor cursor = fEdit->textCursor();
    // characterCount includes the final paragraph separator, so one less is the last valid cursor
    // position; a start or end past it is clamped there.
    const int end = fEdit->document()->characterCount() - 1;
    cursor.setPosition(qBound(0, pStart, end));
    cursor.setPosition(qBound(0, pStart + pLength, end), QTextCursor::KeepAnchor);
    fEdit->setTextCursor(cursor);
}
