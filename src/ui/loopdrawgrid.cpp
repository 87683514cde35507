/*
 * Draws a fixed grid of equal cells by handing each cell a repaint touches to the owner's
 * OnDrawCell, and turns mouse input into cell events. A left press stores the cell and fires
 * OnSelectCell, a right press fires OnContextMenu, and every move fires OnMouseMove. MouseToCell
 * maps a point to a cell by integer division and serves both the press handler and the owner.
 */
#include "ui/loopdrawgrid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TLoopDrawGrid::TLoopDrawGrid(int pColCount, int pRowCount, QSize pCellSize, QWidget *parent)
    : QWidget(parent)
    , fColCount(pColCount)
    , fRowCount(pRowCount)
    , fCellSize(pCellSize)
{
    setMouseTracking(true);
    setFixedSize(sizeHint());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

QSize TLoopDrawGrid::sizeHint() const
{
    return QSize(fColCount * fCellSize.width(), fRowCount * fCellSize.height());
}

QRect TLoopDrawGrid::CellRect(int ACol, int ARow) const
{
    return QRect(QPoint(ACol * fCellSize.width(), ARow * fCellSize.height()), fCellSize);
}

bool TLoopDrawGrid::MouseToCell(const QPoint &pPoint, int &ACol, int &ARow) const
{
    // Integer division truncates toward zero, so x = -10 would give column 0 without this check.
    if (pPoint.x() < 0 || pPoint.y() < 0)
        return false;
    ACol = pPoint.x() / fCellSize.width();
    ARow = pPoint.y() / fCellSize.height();
    // With 62-pixel cells and 16 columns, x = 992 gives column 16, which fails here.
    return ACol < fColCount && ARow < fRowCount;
}

void TLoopDrawGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (int row = 0; row < fRowCount; ++row) {
        for (int col = 0; col < fColCount; ++col) {
            const QRect cell = CellRect(col, row);
            if (!event->rect().intersects(cell))
                continue;
            painter.save();
            // The clip keeps an owner's drawing inside its own cell.
            painter.setClipRect(cell);
            Fire(OnDrawCell, painter, col, row, cell);
            painter.restore();
        }
    }
}

void TLoopDrawGrid::mousePressEvent(QMouseEvent *event)
{
    int col = 0;
    int row = 0;
    if (!MouseToCell(event->position().toPoint(), col, row))
        return;
    if (event->button() == Qt::LeftButton) {
        fCol = col;
        fRow = row;
        Fire(OnSelectCell, col, row);
    } else if (event->button() == Qt::RightButton) {
        Fire(OnContextMenu, event->position().toPoint());
    }
}

void TLoopDrawGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Fire(OnDblClick);
}

void TLoopDrawGrid::mouseMoveEvent(QMouseEvent *event)
{
    Fire(OnMouseMove, event->position().toPoint());
}
