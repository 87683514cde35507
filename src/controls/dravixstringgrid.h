#pragma once

#include "controls/stringgrid.h"

// A string grid that keeps the row count and fixed-row count it was asked for and hides
// itself, instead of failing, while the fixed rows would leave no data row. It can also
// spread its columns over its width.
class TDravixStringGrid : public platform::StringGrid
{
    Q_OBJECT

public:
    explicit TDravixStringGrid(QWidget *parent = nullptr);

    // The requested counts, whether or not the grid could take them.
    int RowCount() const override { return NewRowCount; }
    void SetRowCount(int n) override;
    int FixedRows() const override { return NewFixedRows; }
    void SetFixedRows(int n) override;

    bool AutoResize() const { return fAutoResize; }
    // On: the columns are spread on every resize; off: the resize event is removed.
    void SetAutoResize(bool pValue);

    // Default column width := (client width - (columns - 1) x grid line width) div columns.
    void ResizeColumns(QObject *Sender = nullptr);

private:
    void ApplyCounts();

    int NewRowCount = 5;
    int NewFixedRows = 1;
    bool fAutoResize = false;
};
