#pragma once

#include "ui/configsheet.h"
#include "ui/devicepictures.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QStackedWidget;
class TDeviceToolBar;
class tSheetContext;
class TNamesForm;
class TStatusPanels;

namespace platform {
class ComboBox;
class RadioGroup;
class StringGrid;
}

// The "Device Summary" sheet: the summary grid of every device with its sort order, the
// fitted-only filter, the zone, group and area lists and the device tool bar. Edits in the
// grid write the device at once, so they are undoable like any other change.
//
// Every grid operation finds its device by the number in the row's first cell; a row without
// one (the heading of a grid without data rows) stands for no device and is left alone.
class TDeviceSummarySheet : public QWidget, public tConfigSheet
{
public:
    TDeviceSummarySheet(tSheetContext &pContext, QWidget *parent = nullptr);
    ~TDeviceSummarySheet() override;

    // The device tool bar's images and the grid's rows, once before the first new setup.
    void InitDeviceSummary();
    // FillZoneList, UpdateToolButtonHints, RefreshSummaryGrid.
    void RefreshSummaryPage();

    // tConfigSheet: every page change leaves the zone changes off and the current cell at the
    // top, whichever sheet is shown.
    QWidget &Widget() override { return *this; }
    void Refresh() override { RefreshSummaryPage(); }
    void PageChanging() override;
    void Activated() override;

    void FillZoneList();
    void RefreshSummaryGrid();
    // Rebuilds the grid when the sheet is selected.
    void radgrpLoopClick();
    void UpdateToolButtonHints();
    // The grid's current cell back to row 1, column 0.
    void ResetCurrentCell();
    void UncheckEnableZoneChanges();
    // Item 0 in the sort order and the zone, group and area lists.
    void SelectFirstItems();

    // Writes device Index into row FCurrentRow and moves on, or drops a row for a device that
    // is not shown.
    void AddSummaryRow(int Index);
    // The device number in the first cell of ARow; 0 when it holds none.
    int RowDeviceNumber(int ARow) const;
    bool ShowFittedOnly() const { return FShowFittedOnly; }

    // Handlers.
    void cboReportTypeChange();
    void chkFittedClick();
    void radgrpZoneGroupClick();
    void sgrdLoopClick();
    void sgrdLoopDblClick() { EditSummaryCell(); }
    void sgrdLoopKeyPress(QChar &Key);
    void sgrdLoopSetEditText(int ACol, int ARow, const QString &Value);
    void EditSummaryCell();

    // The place-name dialog of the Place Name column, made on first use.
    TNamesForm &NamesForm();

    platform::StringGrid *sgrdLoop = nullptr;
    QLabel *lblOrderBy = nullptr;
    platform::ComboBox *cboReportType = nullptr;
    QCheckBox *chkFitted = nullptr;
    QCheckBox *chkEnableZoneChanges = nullptr;
    QListWidget *lstZones = nullptr;
    QListWidget *lstGroups = nullptr;
    QListWidget *lstAreas = nullptr;
    TStatusPanels *stbarLoopInfo = nullptr;
    platform::RadioGroup *radgrpZoneGroup = nullptr;
    TDeviceToolBar *DeviceToolBar = nullptr;

private:
    void CreateControls();
    QWidget *CreateSidePanel();
    void ListByType();
    // The selected entry of the list in front, when it is the list of pKindIndex; else -1.
    int SelectedZoneEntry(int pKindIndex) const;
    // The row of the current cell written again from its device.
    void RewriteCurrentRow(int pDevice);
    void WarnNoDevice();
    void WarnEnableChanges();

    tSheetContext &fContext;
    bool FShowFittedOnly = false;
    int FCurrentRow = 1;
    QStackedWidget *fLists = nullptr;
    TDeviceImages fImages;
    QPointer<TNamesForm> fNamesForm;
};
