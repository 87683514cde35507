#pragma once

#include <QWidget>

class TMainForm;

// The "Device Summary" sheet: the summary grid of every device with its sort order, the
// fitted-only filter, the zone, group and area lists and the device tool bar.
class TDeviceSummarySheet : public QWidget
{
public:
    TDeviceSummarySheet(TMainForm &pForm, QWidget *parent = nullptr);

    // The device tool bar's images and the grid's rows, once before the first new setup.
    void InitDeviceSummary();
    // FillZoneList, UpdateToolButtonHints, RefreshSummaryGrid.
    void RefreshSummaryPage();
    void FillZoneList();
    void RefreshSummaryGrid();
    // Sets the sheet's captions and rebuilds the grid.
    void radgrpLoopClick();
    void UpdateToolButtonHints();
    // The grid's current cell back to row 1, column 0.
    void ResetCurrentCell();
    void UncheckEnableZoneChanges();
    // Item 0 in the sort order and the zone, group and area lists.
    void SelectFirstItems();

private:
    TMainForm &fForm;
};
