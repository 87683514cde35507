// The string grid's current cell, editing switch and events, driven as a user drives them.

#include "controls/stringgrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

namespace {

class GridEvents : public ::testing::Test
{
protected:
    GridEvents()
    {
        grid.SetColCount(3);
        grid.SetRowCount(4);
        grid.SetFixedCols(0);
        grid.SetFixedRows(1);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                grid.SetCells(c, r, QStringLiteral("%1%2").arg(c).arg(r));
        grid.resize(300, 200);
        grid.show();
        grid.setFocus();
        grid.OnClick = [this](QObject *) { events << QStringLiteral("click %1,%2").arg(grid.Col()).arg(grid.Row()); };
        grid.OnDblClick = [this](QObject *) { events << QStringLiteral("dblclick"); };
        grid.OnKeyPress = [this](QObject *, QChar &pKey) {
            events << QStringLiteral("key %1").arg(pKey.unicode());
            if (pKey == refused)
                pKey = QChar();
        };
        grid.OnSetEditText = [this](QObject *, int pCol, int pRow, const QString &pValue) {
            events << QStringLiteral("edit %1,%2 %3").arg(pCol).arg(pRow).arg(pValue);
        };
    }

    QPoint CellCentre(int pCol, int pRow) { return grid.visualRect(grid.model()->index(pRow, pCol)).center(); }
    void Click(int pCol, int pRow) { QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(pCol, pRow)); }
    QLineEdit *Editor() { return qobject_cast<QLineEdit *>(grid.InplaceEditor()); }
    // Keys go where the user's would: into the open editor, else to the grid.
    void Type(const char *pText)
    {
        for (const char *c = pText; *c; ++c)
            QTest::keyClick(Editor() ? static_cast<QWidget *>(Editor()) : &grid, *c);
    }

    platform::StringGrid grid;
    QStringList events;
    QChar refused = QLatin1Char('#');
};

TEST_F(GridEvents, ClicksAndKeysMoveTheCurrentCellOutsideTheTitlesAndCodeMovesAreQuiet)
{
    grid.SetCurrentCell(1, 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Row(), 2);
    grid.SetRow(9); // past the rows: not moved
    grid.SetCol(-1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_TRUE(events.isEmpty());

    Click(2, 3);
    Click(2, 3); // the current cell again is a click too
    Click(0, 0); // a title cell is never selected
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, CellCentre(0, 1));
    EXPECT_EQ(events, QStringList({"click 2,3", "click 2,3"}));

    events.clear();
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up); // the title row stops it: no move, no click
    EXPECT_EQ(events, QStringList({"click 2,2", "click 2,1"}));
    EXPECT_EQ(grid.Row(), 1);

    events.clear();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 2));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
    EXPECT_EQ(events.filter("dblclick").size(), 1);
}

TEST_F(GridEvents, TypingOpensTheEditorOnlyWhileEditingIsOnAndEveryKeyPassesTheHandler)
{
    grid.SetCurrentCell(1, 1);
    Type("x");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.Cells(1, 1), "11");
    EXPECT_EQ(events, QStringList({"key 120"}));

    events.clear();
    grid.SetEditing(true);
    Type("ab#c");
    ASSERT_NE(Editor(), nullptr);
    // The key that opened the editor replaced the text and was handled once; "#" was refused.
    EXPECT_EQ(events, QStringList({"key 97", "edit 1,1 a", "key 98", "edit 1,1 ab", "key 35", "key 99",
                                   "edit 1,1 abc"}));
    EXPECT_EQ(grid.Cells(1, 1), "abc");

    // Backspace goes through the handler and edits.
    events.clear();
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    EXPECT_EQ(events, QStringList({"key 8", "edit 1,1 ab"}));

    // Switching editing off closes the editor and keeps the text.
    grid.SetEditing(false);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.Cells(1, 1), "ab");
}

TEST_F(GridEvents, EnterInTheEditorClosesItBeforeTheHandlerMayMoveTheCurrentCell)
{
    grid.SetCurrentCell(0, 1);
    grid.SetEditing(true);
    grid.OnKeyPress = [this](QObject *, QChar &pKey) {
        if (pKey == QChar(13))
            grid.SetRow(grid.Row() + 1);
    };
    Type("zz");
    ASSERT_NE(Editor(), nullptr);
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Cells(0, 1), "zz");
    EXPECT_EQ(grid.Cells(0, 2), "02");
}

} // namespace

// The title rows stay where they are while the data rows scroll beneath them, and a data row
// that is moved to is shown below them, never behind them.
TEST(GridTitles, StayInViewWhileTheDataRowsScrollBeneathThem)
{
    for (int fixed : {1, 2}) {
        SCOPED_TRACE(fixed);
        platform::StringGrid grid;
        grid.SetColCount(3);
        grid.SetRowCount(40);
        grid.SetFixedCols(0);
        grid.SetFixedRows(fixed);
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 3; ++c)
                grid.SetCells(c, r, QStringLiteral("%1 %2").arg(r < fixed ? "Title" : "Row").arg(r));
        int clicks = 0;
        grid.OnClick = [&clicks](QObject *) { ++clicks; };
        grid.resize(300, 200);
        grid.show();
        QApplication::processEvents();

        const int titles = fixed * grid.DefaultRowHeight();
        const QRect strip(grid.viewport()->geometry().topLeft(), QSize(grid.viewport()->width(), titles));
        const QImage atTop = grid.grab(strip).toImage();
        QScrollBar *bar = grid.verticalScrollBar();
        bar->setValue(bar->maximum());
        QApplication::processEvents();
        EXPECT_TRUE(grid.grab(strip).toImage() == atTop) << "the titles scrolled";

        // A click on the titles reaches no data row, whatever lies under them.
        grid.SetCurrentCell(0, 39);
        const QPoint onTitles = strip.center();
        QWidget *under = grid.childAt(onTitles);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&grid, onTitles));
        EXPECT_EQ(grid.Row(), 39);
        EXPECT_EQ(clicks, 0);

        // Moved to from below, a row comes out from under the titles: by key and by code.
        const int topmost = grid.rowAt(titles + 1);
        grid.SetCurrentCell(1, topmost);
        QTest::keyClick(&grid, Qt::Key_Up);
        EXPECT_EQ(grid.Row(), topmost - 1);
        EXPECT_GE(grid.visualRect(grid.model()->index(topmost - 1, 1)).top(), titles);
        grid.SetCurrentCell(1, fixed);
        EXPECT_GE(grid.visualRect(grid.model()->index(fixed, 1)).top(), titles);
    }
}
