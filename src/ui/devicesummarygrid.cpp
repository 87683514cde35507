// The summary grid of the "Device Summary" sheet: how it is listed and how its cells edit.

#include "ui/devicesummarysheet.h"

#include "controls/choicecontrols.h"
#include "controls/stringgrid.h"
#include "model/datamodule.h"
#include "model/loopdevices.h"
#include "model/sitefile.h"
#include "platform/exception.h"
#include "platform/messageservice.h"
#include "ui/devicehelpers.h"
#include "ui/devicetoolbar.h"
#include "ui/sheetcontext.h"
#include "ui/namesform.h"
#include "framework/undoredo.h"

#include <QCheckBox>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>

using namespace devicesheets;

namespace {

// Column indices of sgrdLoop, in the same order as kHeadings.
enum tColumn { colDevNo, colDeviceType, colZone, colPlaceName, colSuffix, colEnabled };

const char *const kHeadings[] = {"Dev No", "Device Type", "Zone/Group/Area", "Place Name", "Suffix", "Enabled"};
// ListByType walks types 1 to kLastListedType in turn. A retype from the tool bar accepts button
// tags 1 to kLastRetypeButton.
constexpr int kLastListedType = 13;
constexpr int kLastRetypeButton = 12;
// The keyboard fills a suffix cell with at most kSuffixLength characters.
constexpr int kSuffixLength = 4;

const QString kNoDeviceFitted = QStringLiteral("There is no device fitted here");
const QString kCheckEnableChanges = QStringLiteral("You must check the Enable Changes option");

} // namespace

void TDeviceSummarySheet::RefreshSummaryGrid()
{
    const TLumetraSiteFileNew &site = fContext.SiteFile();
    const int row = sgrdLoop->Row();
    const int col = sgrdLoop->Col();
    // The Enable changes state is saved, held off while the rows are rewritten, and put back at
    // the end.
    const bool enableChanges = chkEnableZoneChanges->isChecked();
    chkEnableZoneChanges->setChecked(false);

    // The grid gets one row per device plus the heading. AddSummaryRow takes a row off for each
    // device it hides, so the count ends at the rows actually listed.
    sgrdLoop->SetRowCount(site.Max_Device() + 1);
    // A listing without data rows took the heading's fixed row away; rows are back now.
    if (sgrdLoop->RowCount() > 1 && sgrdLoop->FixedRows() < 1)
        sgrdLoop->SetFixedRows(1);
    for (int c = 0; c < 6; ++c)
        sgrdLoop->SetCells(c, 0, QString::fromLatin1(kHeadings[c]));

    // Rows are written from row 1 down, and each AddSummaryRow advances FCurrentRow.
    FCurrentRow = 1;
    if (cboReportType->ItemIndex() == 1) {
        ListByType();
    } else {
        for (int i = 1; i <= site.Max_Device(); ++i) {
            try {
                AddSummaryRow(i);
            } catch (const std::exception &e) {
                // The device number alone tells the user where, not what went wrong.
                throw platform::Error(QString::number(i) + QStringLiteral(": ") + platform::exceptionMessage(e));
            }
        }
    }

    // The old cell comes back with its row clamped to the last row left. For example, row 40 in a
    // grid cut to 12 rows becomes row 11.
    sgrdLoop->SetCurrentCell(col, qMin(row, sgrdLoop->RowCount() - 1));
    chkEnableZoneChanges->setChecked(enableChanges);
}

void TDeviceSummarySheet::ListByType()
{
    const TLumetraSiteFileNew &site = fContext.SiteFile();
    const int count = site.Max_Device();
    auto typeOf = [&site](int i) {
        const TLDeviceType *device = DeviceAt(site, i);
        return device ? device->DevType() : 0;
    };
    // Each device number comes up in exactly one of three passes. The first lists types 1 to
    // kLastListedType in type order, the second any other non-zero type, and the third the
    // unfitted type 0. A device that does not exist counts as type 0.
    for (int type = 1; type <= kLastListedType; ++type)
        for (int i = 1; i <= count; ++i)
            if (typeOf(i) == type)
                AddSummaryRow(i);
    // Any type a file or the panel gave that no list names still gets its row, before the
    // unfitted devices: every device is listed once.
    for (int i = 1; i <= count; ++i)
        if (typeOf(i) < 0 || typeOf(i) > kLastListedType)
            AddSummaryRow(i);
    for (int i = 1; i <= count; ++i)
        if (typeOf(i) == 0)
            AddSummaryRow(i);
}

void TDeviceSummarySheet::AddSummaryRow(int Index)
{
    TLumetraSiteFileNew &site = fContext.SiteFile();
    const TLDeviceType *device = DeviceAt(site, Index);
    if (!device)
        return;
    // Rows fill from the top, so a hidden unfitted device drops the grid's last, still unused row.
    if (device->DevType() == 0 && FShowFittedOnly) {
        sgrdLoop->SetRowCount(sgrdLoop->RowCount() - 1);
        return;
    }
    // Nothing is written outside the data rows, so a row count cut by hiding never gets cells past
    // its end.
    if (FCurrentRow < 1 || FCurrentRow >= sgrdLoop->RowCount())
        return;
    sgrdLoop->SetCells(colDevNo, FCurrentRow, QString::number(Index));
    sgrdLoop->SetCells(colDeviceType, FCurrentRow, site.ShortDeviceName(device->DevType()));
    sgrdLoop->SetCells(colZone, FCurrentRow, ZoneGroupAreaText(site, Index));
    sgrdLoop->SetCells(colPlaceName, FCurrentRow, fContext.PlaceNameText(Index));
    sgrdLoop->SetCells(colSuffix, FCurrentRow, device->Name());
    const TData &data = fContext.DataModule();
    sgrdLoop->SetCells(colEnabled, FCurrentRow, device->DeviceEnabled() ? data._Yes() : data._No());
    ++FCurrentRow;
}

int TDeviceSummarySheet::RowDeviceNumber(int ARow) const
{
    // The Dev No cell is read, not the row index, because sorting by type puts devices out of
    // number order. A result of 0 means no device, since DeviceAt gives null for it.
    if (ARow < 1 || ARow >= sgrdLoop->RowCount())
        return 0;
    bool ok = false;
    const int number = sgrdLoop->Cells(colDevNo, ARow).toInt(&ok);
    return ok ? number : 0;
}

void TDeviceSummarySheet::RewriteCurrentRow(int pDevice)
{
    // Pointing FCurrentRow at the grid's current row makes AddSummaryRow overwrite that one row in
    // place.
    FCurrentRow = sgrdLoop->Row();
    AddSummaryRow(pDevice);
}

void TDeviceSummarySheet::WarnNoDevice()
{
    platform::messages().warning(kNoDeviceFitted);
}

void TDeviceSummarySheet::WarnEnableChanges()
{
    platform::messages().warning(kCheckEnableChanges);
}

// --- the grid's events -------------------------------------------------------------------

void TDeviceSummarySheet::sgrdLoopClick()
{
    const TLumetraSiteFileNew &site = fContext.SiteFile();
    const int number = RowDeviceNumber(sgrdLoop->Row());
    // Every click switches editing off. It comes back on only for a fitted device's suffix cell
    // while Enable changes is checked.
    sgrdLoop->SetEditing(false);
    const TLDeviceType *device = DeviceAt(site, number);
    if (!device)
        return;
    if (sgrdLoop->Col() == colSuffix) {
        if (device->DevType() == 0)
            WarnNoDevice();
        else if (chkEnableZoneChanges->isChecked())
            sgrdLoop->SetEditing(true);
        else
            WarnEnableChanges();
    }
    // The hidden radio group follows the clicked device's kind: 1 for a group, 2 for an area, 0
    // otherwise. FillZoneList then shows the matching list.
    radgrpZoneGroup->SetItemIndex(site.IsGroup(number) ? 1 : site.IsArea(number) ? 2 : 0);
    FillZoneList();
}

void TDeviceSummarySheet::sgrdLoopKeyPress(QChar &Key)
{
    // Enter (13) moves to the next row, unless the cursor is already on the last one.
    if (Key == QChar(13) && sgrdLoop->Row() < sgrdLoop->RowCount() - 1)
        sgrdLoop->SetRow(sgrdLoop->Row() + 1);
    // Once the current row's suffix holds kSuffixLength characters, printable keys are dropped
    // with a beep. Control keys below 32, such as backspace, still pass.
    if (sgrdLoop->Cells(colSuffix, sgrdLoop->Row()).size() > kSuffixLength - 1 && Key.unicode() > 31) {
        Key = QChar();
        platform::messages().beep(48);
    }
}

void TDeviceSummarySheet::sgrdLoopSetEditText(int ACol, int ARow, const QString &Value)
{
    if (ACol != colSuffix)
        return;
    // The typed text goes straight into the device whose number is in the row's Dev No cell.
    if (TLDeviceType *device = DeviceAt(fContext.SiteFile(), RowDeviceNumber(ARow)))
        device->SetName(Value);
}

int TDeviceSummarySheet::SelectedZoneEntry(int pKindIndex) const
{
    // pKindIndex, 0 to 2, picks zones, groups or areas, in the same order as radgrpZoneGroup's
    // items.
    QListWidget *const lists[] = {lstZones, lstGroups, lstAreas};
    QListWidget *list = lists[pKindIndex];
    // An entry counts only while its list is shown, the radio group names the same kind and the
    // current item is selected. Otherwise the result is -1.
    if (fLists->currentWidget() != list || radgrpZoneGroup->ItemIndex() != pKindIndex)
        return -1;
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

void TDeviceSummarySheet::EditSummaryCell()
{
    TLumetraSiteFileNew &site = fContext.SiteFile();
    const int number = RowDeviceNumber(sgrdLoop->Row());
    // The undo group lives for the whole call and encloses every change made below.
    const tUndoGroup group(fContext.UndoRedo());
    sgrdLoop->SetEditing(false);
    TLDeviceType *device = DeviceAt(site, number);
    if (!device)
        return;
    const bool fitted = device->DevType() != 0;
    const bool enableChanges = chkEnableZoneChanges->isChecked();

    switch (sgrdLoop->Col()) {
    case colDeviceType: {
        // Device 1 is never retyped here.
        if (number == 1)
            return;
        if (!enableChanges) {
            WarnEnableChanges();
            return;
        }
        const int tag = DeviceToolBar->Tag(DeviceToolBar->DownButton());
        // Tags 1 to kLastRetypeButton fit that type, enable the device and reset an out-of-range
        // Zone to 0 before the row is rewritten. Tag 0 removes the device and rebuilds the whole
        // grid, because with Show Fitted Only on its row must go. Any other tag changes nothing.
        if (tag >= 1 && tag <= kLastRetypeButton) {
            device->SetDevType(tag);
            device->SetDeviceEnabled(true);
            ResetZoneForKind(site, number);
            RewriteCurrentRow(number);
        } else if (tag == 0) {
            device->SetDevType(0);
            device->SetDeviceEnabled(false);
            RefreshSummaryGrid();
        }
        return;
    }
    case colZone:
    case colPlaceName:
    case colEnabled:
        break;
    default:
        return;
    }

    if (!fitted) {
        WarnNoDevice();
        return;
    }
    if (!enableChanges) {
        WarnEnableChanges();
        return;
    }
    switch (sgrdLoop->Col()) {
    case colZone: {
        // The kind becomes a list index: 1 for a group, 2 for an area, 0 for a zone, and -1 for a
        // device of no kind, which stays unchanged.
        const int kind = site.IsGroup(number) ? 1 : site.IsArea(number) ? 2 : site.IsZone(number) ? 0 : -1;
        const int entry = kind < 0 ? -1 : SelectedZoneEntry(kind);
        if (entry < 0)
            return;
        device->SetZone(entry);
        RewriteCurrentRow(number);
        return;
    }
    case colPlaceName: {
        TNamesForm &names = NamesForm();
        // The names form opens on the device's current place name. A cancelled form leaves TextPtr
        // as it was.
        names.SetNameIndex(device->TextPtr());
        if (!names.Execute())
            return;
        device->SetTextPtr(names.NameIndex());
        RewriteCurrentRow(number);
        return;
    }
    case colEnabled:
        // Each edit of the Enabled cell flips the device's flag.
        device->SetDeviceEnabled(!device->DeviceEnabled());
        RewriteCurrentRow(number);
        return;
    default:
        return;
    }
}
