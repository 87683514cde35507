/*
 * Holds the requested row and fixed-row counts apart from the base grid's own. It passes them on
 * as a pair only while at least one data row would remain, and hides the grid otherwise.
 */
#include "controls/dravixstringgrid.h"

TDravixStringGrid::TDravixStringGrid(QWidget *parent)
    : platform::StringGrid(parent)
{
}

void TDravixStringGrid::SetRowCount(int n)
{
    NewRowCount = n;
    ApplyCounts();
}

void TDravixStringGrid::SetFixedRows(int n)
{
    NewFixedRows = n;
    ApplyCounts();
}

void TDravixStringGrid::ApplyCounts()
{
    // Equal counts hide the grid too: one fixed row out of one leaves no data row.
    if (NewFixedRows >= NewRowCount) {
        hide();
        return;
    }
    // Both requests are taken together, so that counts asked for while hidden arrive as well.
    platform::StringGrid::SetRowCount(NewRowCount);
    platform::StringGrid::SetFixedRows(NewFixedRows);
    show();
}

void TDravixStringGrid::SetAutoResize(bool pValue)
{
    fAutoResize = pValue;
    if (pValue)
        OnResize = tEvent<void(QObject *)>::Bind(this, &TDravixStringGrid::ResizeColumns);
    else
        OnResize = nullptr;
}

void TDravixStringGrid::ResizeColumns(QObject *)
{
    const int columns = ColCount();
    // Worked example: a client width of 400, 4 columns and a grid line width of 1 give (400 - 3) /
    // 4 = 99.
    SetDefaultColWidth((ClientWidth() - (columns - 1) * GridLineWidth()) / columns);
}
