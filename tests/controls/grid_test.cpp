/*
 * Tests TDravixStringGrid's row bookkeeping and column spreading, and the base
 * platform::StringGrid's cells and counts. The Dravix grid reads back whatever row and fixed-row
 * counts were asked for. It hides itself whenever the rows asked for do not exceed the fixed rows,
 * and while hidden it leaves the underlying counts unchanged. ActualOf reads those underlying
 * counts, so the tests can compare what was asked with what the grid really holds.
 */
#include "controls/dravixstringgrid.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

namespace {

// The counts the underlying grid really has.
struct Actual
{
    int rows;
    int fixed;
};

Actual ActualOf(TDravixStringGrid &grid)
{
    // The qualified call skips the Dravix FixedRows and reads the base grid's own count.
    return {grid.rowCount(), grid.platform::StringGrid::FixedRows()};
}

} // namespace

TEST(DravixStringGrid, HidesWhileNoDataRowIsLeft)
{
    TDravixStringGrid grid;
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedRows(), 1);

    // rows picks SetRowCount or SetFixedRows, n is the value asked for, and the rest are the
    // expected visibility and underlying counts.
    struct Step { bool rows; int n; bool visible; int actualRows, actualFixed; };
    // Each step is hidden exactly when the rows asked for are no more than the fixed rows; for
    // example, fixed 5 with rows 2 hides and keeps 2 and 1, and the later rows 6 applies 6 and 5.
    const Step steps[] = {
        {true, 1, false, 5, 1},  // one fixed row and one row: hidden, the old count stays
        {true, 2, true, 2, 1},   // one data row again
        {false, 5, false, 2, 1}, // five fixed rows of two
        {true, 6, true, 6, 5},   // six rows take the five fixed rows asked for
        {false, 6, false, 6, 5},
        {false, 0, true, 6, 0},
        {true, 0, false, 6, 0},
    };
    for (const Step &s : steps) {
        if (s.rows)
            grid.SetRowCount(s.n);
        else
            grid.SetFixedRows(s.n);
        const Actual actual = ActualOf(grid);
        EXPECT_EQ(!grid.isHidden(), s.visible) << (s.rows ? "rows " : "fixed ") << s.n;
        EXPECT_EQ(actual.rows, s.actualRows) << (s.rows ? "rows " : "fixed ") << s.n;
        EXPECT_EQ(actual.fixed, s.actualFixed) << (s.rows ? "rows " : "fixed ") << s.n;
        // The value asked for always reads back, even while the grid is hidden.
        EXPECT_EQ(s.rows ? grid.RowCount() : grid.FixedRows(), s.n);
    }
}

TEST(DravixStringGrid, AutoResizeSpreadsTheColumns)
{
    TDravixStringGrid grid;
    // Without a frame or scroll bars the client width equals the widget width of 400.
    grid.setFrameShape(QFrame::NoFrame);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.SetColCount(4);
    grid.resize(400, 200);
    grid.show();
    ASSERT_EQ(grid.ClientWidth(), 400);
    EXPECT_EQ(grid.DefaultColWidth(), 64) << "nothing spreads while AutoResize is off";

    grid.SetAutoResize(true);
    grid.resize(401, 200);
    // Width is shared as (ClientWidth minus one grid line per gap) div ColCount: four columns have
    // three gaps, so 3 at line width 1 and 9 at width 3; 398 / 4 = 99 with the remainder dropped.
    EXPECT_EQ(grid.DefaultColWidth(), 99); // (401 - 3) div 4
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(grid.ColWidths(c), 99) << c;
    grid.SetGridLineWidth(3);
    grid.resize(229, 200);
    EXPECT_EQ(grid.DefaultColWidth(), 55); // (229 - 9) div 4

    grid.SetAutoResize(false);
    // Switching spreading off clears OnResize, so the resize to 400 keeps 55.
    EXPECT_FALSE(grid.OnResize);
    grid.resize(400, 200);
    EXPECT_EQ(grid.DefaultColWidth(), 55);

    // Spreading replaces whatever resize handler was there.
    int calls = 0;
    grid.OnResize = [&](QObject *) { ++calls; };
    grid.SetAutoResize(true);
    grid.resize(100, 200);
    // The test's handler is never called because enabling spreading replaced it; the widths follow
    // (100 - 9) div 4 = 22.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(grid.DefaultColWidth(), 22); // (100 - 9) div 4
}

TEST(StringGrid, CellsAndTheBaseCounts)
{
    platform::StringGrid grid;
    grid.SetColCount(2);
    grid.SetCells(1, 3, QStringLiteral("Name"));
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("Name"));
    EXPECT_EQ(grid.Cells(0, 3), QString());
    grid.SetCells(1, 3, QStringLiteral("Other"));
    EXPECT_EQ(grid.Cells(1, 3), QStringLiteral("Other"));

    // Five fixed rows are refused but four accepted with the grid's default row count.
    EXPECT_THROW(grid.SetFixedRows(5), platform::Error);
    grid.SetFixedRows(4);
    // Going down to three rows leaves two fixed rows, keeping one data row.
    grid.SetRowCount(3); // fewer rows lower the fixed rows
    EXPECT_EQ(grid.FixedRows(), 2);
    grid.SetDefaultRowHeight(16);
    // The default row height applies to the rows added afterwards.
    grid.SetRowCount(6);
    EXPECT_EQ(grid.rowHeight(5), 16);
}
