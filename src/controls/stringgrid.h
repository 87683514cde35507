#pragma once

#include "framework/event.h"

#include <QTableWidget>

namespace platform {

// A grid of texts addressed as Cells(column, row). Its first FixedRows rows and FixedCols
// columns are titles, drawn in the button colour and never selected; Qt's own headers are
// not used. Column widths, the default row height and the resize event follow the original
// grid component.
class StringGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit StringGrid(QWidget *parent = nullptr);

    int ColCount() const { return columnCount(); }
    void SetColCount(int pValue);
    virtual int RowCount() const;
    virtual void SetRowCount(int pValue);
    virtual int FixedRows() const;
    // Raises platform::Error when no data row would be left.
    virtual void SetFixedRows(int pValue);
    int FixedCols() const { return fFixedCols; }
    void SetFixedCols(int pValue);

    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString &pText);

    int ColWidths(int ACol) const { return columnWidth(ACol); }
    void SetColWidths(int ACol, int pWidth) { setColumnWidth(ACol, pWidth); }
    int DefaultColWidth() const { return fDefaultColWidth; }
    // Sets every column to the width.
    void SetDefaultColWidth(int pWidth);
    int DefaultRowHeight() const { return fDefaultRowHeight; }
    void SetDefaultRowHeight(int pHeight);
    int GridLineWidth() const { return fGridLineWidth; }
    void SetGridLineWidth(int pWidth) { fGridLineWidth = pWidth; }

    int ClientWidth() const;
    int ClientHeight() const;

    void InvalidateCell(int ACol, int ARow);

    tEvent<void(QObject *)> OnResize;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int fFixedRows = 1;
    int fFixedCols = 1;
    int fDefaultColWidth = 64;
    int fDefaultRowHeight = 24;
    int fGridLineWidth = 1;
};

} // namespace platform
