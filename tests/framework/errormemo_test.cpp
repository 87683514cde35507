/*
 * Checks tPlainTextErrorMemo on a QPlainTextEdit. An empty list hides the editor and keeps its
 * text, two errors show it with two lines, and LocateError selects exactly the located line's
 * text.
 */
#include "framework/plaintexterrormemo.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

TEST(PlainTextErrorMemo, FillsAndLocates)
{
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("keep"));
    tPlainTextErrorMemo memo(&edit);
    tErrorList list;

    list.Assign(memo);
    EXPECT_TRUE(edit.isHidden());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("keep"));

    list.Add(0, QStringLiteral("one"), nullptr);
    list.Add(1, QStringLiteral("two"), nullptr);
    list.Assign(memo);
    EXPECT_FALSE(edit.isHidden());
    EXPECT_EQ(memo.Lines().size(), 2);

    list.LocateError(memo, 1);
    EXPECT_EQ(edit.textCursor().selectedText(), memo.Lines().at(1));
}
