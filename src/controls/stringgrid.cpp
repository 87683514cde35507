#include "controls/stringgrid.h"

#include "platform/exception.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform {

namespace {

// Paints the title rows and columns like buttons, the way the original grid shows them.
class FixedCellDelegate final : public QStyledItemDelegate
{
public:
    explicit FixedCellDelegate(StringGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.row() < m_grid->FixedRows() || index.column() < m_grid->FixedCols()) {
            painter->fillRect(option.rect, option.palette.button());
            QStyleOptionViewItem plain = option;
            plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            QStyledItemDelegate::paint(painter, plain, index);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    StringGrid *m_grid;
};

} // namespace

StringGrid::StringGrid(QWidget *parent)
    : QTableWidget(5, 5, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new FixedCellDelegate(this));
    SetDefaultColWidth(fDefaultColWidth);
    SetDefaultRowHeight(fDefaultRowHeight);
}

void StringGrid::SetColCount(int pValue)
{
    pValue = qMax(1, pValue);
    if (pValue <= fFixedCols)
        fFixedCols = pValue - 1;
    const int old = columnCount();
    setColumnCount(pValue);
    for (int c = old; c < pValue; ++c)
        setColumnWidth(c, fDefaultColWidth);
}

int StringGrid::RowCount() const
{
    return rowCount();
}

void StringGrid::SetRowCount(int pValue)
{
    pValue = qMax(1, pValue);
    if (pValue <= fFixedRows)
        fFixedRows = pValue - 1;
    const int old = rowCount();
    setRowCount(pValue);
    for (int r = old; r < pValue; ++r)
        setRowHeight(r, fDefaultRowHeight);
}

int StringGrid::FixedRows() const
{
    return fFixedRows;
}

void StringGrid::SetFixedRows(int pValue)
{
    if (pValue >= rowCount())
        throw Error(QStringLiteral("Fixed row count must be less than row count"));
    fFixedRows = qMax(0, pValue);
    viewport()->update();
}

void StringGrid::SetFixedCols(int pValue)
{
    if (pValue >= columnCount())
        throw Error(QStringLiteral("Fixed column count must be less than column count"));
    fFixedCols = qMax(0, pValue);
    viewport()->update();
}

QString StringGrid::Cells(int ACol, int ARow) const
{
    const QTableWidgetItem *cell = item(ARow, ACol);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCells(int ACol, int ARow, const QString &pText)
{
    if (QTableWidgetItem *cell = item(ARow, ACol))
        cell->setText(pText);
    else
        setItem(ARow, ACol, new QTableWidgetItem(pText));
}

void StringGrid::SetDefaultColWidth(int pWidth)
{
    fDefaultColWidth = pWidth;
    horizontalHeader()->setDefaultSectionSize(pWidth);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, pWidth);
}

void StringGrid::SetDefaultRowHeight(int pHeight)
{
    fDefaultRowHeight = pHeight;
    verticalHeader()->setDefaultSectionSize(pHeight);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, pHeight);
}

int StringGrid::ClientWidth() const
{
    return viewport()->width();
}

int StringGrid::ClientHeight() const
{
    return viewport()->height();
}

void StringGrid::InvalidateCell(int ACol, int ARow)
{
    viewport()->update(visualRect(model()->index(ARow, ACol)));
}

void StringGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    Fire(OnResize, this);
}

} // namespace platform
