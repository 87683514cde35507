#pragma once

#include "framework/event.h"

#include <QWidget>

// A grid of equal cells that its owner draws, as the device grid shows the loop: a left click
// selects a cell (every click, the current cell too), a right click asks for the context menu,
// and mouse moves are reported with the cell under the mouse.
class TLoopDrawGrid : public QWidget
{
public:
    TLoopDrawGrid(int pColCount, int pRowCount, QSize pCellSize, QWidget *parent = nullptr);

    int ColCount() const { return fColCount; }
    int RowCount() const { return fRowCount; }
    QSize CellSize() const { return fCellSize; }
    QRect CellRect(int ACol, int ARow) const;
    // The cell at a point; false outside the cells.
    bool MouseToCell(const QPoint &pPoint, int &ACol, int &ARow) const;
    int Col() const { return fCol; }
    int Row() const { return fRow; }

    QSize sizeHint() const override;

    tEvent<void(QPainter &, int ACol, int ARow, const QRect &)> OnDrawCell;
    tEvent<void(int ACol, int ARow)> OnSelectCell;
    tEvent<void()> OnDblClick;
    tEvent<void(const QPoint &)> OnMouseMove;
    // A right click at the point (in the grid's coordinates).
    tEvent<void(const QPoint &)> OnContextMenu;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int fColCount;
    int fRowCount;
    QSize fCellSize;
    int fCol = 0;
    int fRow = 0;
};
