// The "Device Summary" sheet: what its grid lists in either order, the fitted-only filter, the
// single and double click edits with their warnings and undo groups, and suffix typing.

#include "devicefixture.h"
#include "framework/propertylist.h"
#include "platform/exception.h"
#include "ui/namesform.h"

#include <QListWidget>

using namespace ui_testing;
using platform::MessageButton;

namespace {

// Warning texts the sheet shows; Messages.expect takes one before the action that should raise it.
const QString kNoDevice = QStringLiteral("There is no device fitted here");
const QString kEnable = QStringLiteral("You must check the Enable Changes option");

using SummarySheet = DeviceSummaryAloneTest;
using SummarySheetInWindow = DeviceSheetTest;

TEST_F(SummarySheet, ARowShowsTheDeviceByItsKind)
{
    // Each entry is {Number, Type, Zone, Enabled, Suffix}; device 1 is left as the new setup has
    // it, and device 9 is never touched.
    Setup({{2, 1, 0}, {3, 4, 0}, {4, 2, 6}, {5, 3, 7, false, "AB"}, {6, 7, 4}, {7, 5, 25}, {8, 4, 31}});
    struct Row
    {
        int Number;
        QStringList Cells;
    };
    // Zones are shown one higher and by the type's kind: device 4 (type 2, zone 6) reads "Zone 7",
    // device 7 (type 5, zone 25) reads "Area Z" and device 8 (type 4, zone 31) reads "Group 32".
    const Row rows[] = {
        {1, {"1", "Network Controller", "Group 1", "Nurse Station", "1", "Yes"}},
        {2, {"2", "Callpoint", "Area A", "Bed 1", "", "Yes"}},
        {3, {"3", "Display", "Group 1", "Bed 1", "", "Yes"}},
        {4, {"4", "ACallpoint", "Zone 7", "Bed 1", "", "Yes"}},
        {5, {"5", "UnKnown", "Zone 8", "Bed 1", "AB", "No"}},
        {6, {"6", "OD Light/Sounder", "Zone 5", "Bed 1", "", "Yes"}},
        {7, {"7", "Doorbell", "Area Z", "Bed 1", "", "Yes"}},
        {8, {"8", "Display", "Group 32", "Bed 1", "", "Yes"}},
        {9, {"9", "Not fitted", "Zone 1", "Bed 1", "", "No"}},
    };
    // One heading row plus one row for each of the 256 devices, so in number order device n sits
    // on row n.
    EXPECT_EQ(Grid().RowCount(), 257);
    for (const Row &row : rows) {
        EXPECT_EQ(RowOf(row.Number), row.Number);
        EXPECT_EQ(RowText(row.Number), row.Cells) << row.Number;
    }
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(Grid().Cells(c, 0), QStringList({"Dev No", "Device Type", "Zone/Group/Area", "Place Name",
                                                   "Suffix", "Enabled"})[c]);
}

TEST_F(SummarySheetInWindow, TheTypeColumnShowsEveryTypeNameWhole)
{
    // Every type in view, the controller's "Network Controller" first.
    Setup({{2, 1, 0}, {3, 2, 0}, {4, 3, 0}, {5, 4, 0}, {6, 5, 0}, {7, 6, 0}, {8, 7, 0}, {9, 9, 0}});
    ASSERT_EQ(Grid().Cells(1, 1), QStringLiteral("Network Controller"));
    // What the grid's own cells ask for over the rows in view.
    const QAbstractItemView &view = Grid();
    // The view's size hint for column 1 is what its widest text needs, so a narrower column would
    // cut a type name.
    EXPECT_LE(view.sizeHintForColumn(1), Grid().ColWidths(1));
}

TEST_F(SummarySheetInWindow, FittedOnlyKeepsOneRowPerFittedDeviceAndAnEmptyGridIsNeverIndexedPastItsRows)
{
    // With nothing set up, only device 1 is fitted, so fitted-only leaves the heading and one row.
    Setup({});
    Summary().chkFitted->setChecked(true);
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(RowText(1).first(), "1");
    Summary().chkFitted->setChecked(false);
    EXPECT_EQ(Grid().RowCount(), 257);
    EXPECT_EQ(Grid().FixedRows(), 1);

    // Nothing fitted: the heading alone, and nothing a user or the window does reaches a row
    // that is not there.
    Device(1).SetDevType(0);
    // History is cleared so that the Undo and Redo below run with nothing recorded for the change
    // to device 1.
    Form->UndoRedo().Clear();
    Summary().chkFitted->setChecked(true);
    ASSERT_EQ(Grid().RowCount(), 1);
    EnableChanges();
    // Every heading cell is clicked and double-clicked, and the handlers are also called directly;
    // with no data rows, none of these may reach a row index past the grid.
    for (int c = 0; c < 6; ++c) {
        ClickCell(c, 0);
        DoubleClickCell(c, 0);
        Summary().sgrdLoopClick();
        Summary().EditSummaryCell();
        QChar key(QLatin1Char('x'));
        Summary().sgrdLoopKeyPress(key);
    }
    Show(Form->tabDevices());
    Show(Form->tabLoopSummary());
    EXPECT_FALSE(Form->UpdatingPage());
    Device(2).SetDevType(1);
    EXPECT_EQ(Grid().RowCount(), 1); // shown at the next refresh
    Form->ActionUndoExecute();
    Form->ActionRedoExecute();
    Form->ActionUndoExecute();
    EXPECT_FALSE(Form->UpdatingPage());
    // Device 2's type was written straight into the model, so whether it is fitted after the undo
    // and redo depends on what the history held; either way the grid must match the model.
    EXPECT_EQ(Grid().RowCount(), Device(2).DevType() == 0 ? 1 : 2);
    // The new-setup question is answered Yes; it is the only message shown, so none of the heading
    // clicks raised a warning.
    Messages.answer(MessageButton::Yes);
    Form->btnNewClick();
    Show(Form->tabLoopSummary());
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Grid().FixedRows(), 1);
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Messages.shown.size(), 1);
}

TEST_F(SummarySheet, ByTypeListsEveryDeviceOnceWithTypesNoListNamesBeforeTheUnfitted)
{
    Setup({{2, 13}, {3, 1}, {4, 200}, {5, 4}, {6, 1}, {7, -3}});
    // Index 1 is the by-type order, applied through the change handler.
    Summary().cboReportType->SetItemIndex(1);
    Summary().cboReportTypeChange();
    QStringList order;
    for (int r = 1; r <= 8; ++r)
        order << Grid().Cells(0, r);
    // Devices 3 and 6 (type 1), then 5 (type 4) and 1 (type 8) come first, then 2, 4 and 7 (types
    // 13, 200 and -3) in number order, then the unfitted devices from 8 upward.
    EXPECT_EQ(order, QStringList({"3", "6", "5", "1", "2", "4", "7", "8"}));
    EXPECT_EQ(Grid().Cells(0, 256), "256");
    QSet<QString> listed;
    for (int r = 1; r < Grid().RowCount(); ++r)
        listed.insert(Grid().Cells(0, r));
    EXPECT_EQ(listed.size(), 256);
    EXPECT_EQ(RowText(4).mid(1, 2), QStringList({"", "Zone 1"})) << "a type without a name shows none";

    Summary().chkFitted->setChecked(true);
    // Fitted-only keeps the heading and devices 1 to 7, so row 7 holds the last fitted device.
    EXPECT_EQ(Grid().RowCount(), 8);
    EXPECT_EQ(Grid().Cells(0, 7), "7");
}

TEST_F(SummarySheetInWindow, TheControllersTypeIsNeverChangedByADoubleClick)
{
    Setup({});
    // Both orders, each with no tool (-1, only SetAllUp), with tools 1 and 4, and with the remove
    // tool 0, each tried with changes off and on.
    for (int order : {0, 1}) {
        for (int tool : {-1, 1, 4, 0}) {
            Summary().cboReportType->SetItemIndex(order);
            Summary().RefreshSummaryGrid();
            Summary().DeviceToolBar->SetAllUp();
            if (tool >= 0)
                PressTool(*Summary().DeviceToolBar, tool);
            for (bool enable : {false, true}) {
                EnableChanges(enable);
                DoubleClickCell(1, RowOf(1));
                EXPECT_EQ(Device(1).DevType(), 8) << order << tool;
                EXPECT_TRUE(Device(1).DeviceEnabled());
            }
        }
    }
    EXPECT_TRUE(Messages.shown.isEmpty());
    EXPECT_FALSE(Form->UndoRedo().CanUndo());
}

TEST_F(SummarySheetInWindow, DoubleClicksEditByColumnAndRefuseWithTheirWarnings)
{
    // Device 2 is an area device in zone 3 and device 6 a zone device in zone 1; device 9 stays
    // unfitted.
    Setup({{2, 1, 3}, {6, 7, 1}});
    struct Case
    {
        int Number;
        int Column;
        bool Enable;
        const char *Warning;
    };
    // Device 9 warns that nothing is fitted even with changes enabled; device 2 warns that changes
    // must be enabled while they are off.
    const Case refused[] = {
        {9, 2, true, "There is no device fitted here"},
        {9, 3, true, "There is no device fitted here"},
        {9, 5, true, "There is no device fitted here"},
        {2, 1, false, "You must check the Enable Changes option"},
        {2, 2, false, "You must check the Enable Changes option"},
        {2, 3, false, "You must check the Enable Changes option"},
        {2, 5, false, "You must check the Enable Changes option"},
    };
    for (const Case &c : refused) {
        EnableChanges(c.Enable);
        Messages.expect(QString::fromLatin1(c.Warning));
        DoubleClickCell(c.Column, RowOf(c.Number));
        // No undo group is left open after a refusal.
        EXPECT_FALSE(GroupOpen());
    }
    EXPECT_FALSE(Form->UndoRedo().CanUndo());

    // Enabled toggles; the zone comes from the list of the device's kind.
    EnableChanges();
    DoubleClickCell(5, RowOf(2));
    EXPECT_FALSE(Device(2).DeviceEnabled());
    EXPECT_EQ(RowText(2)[5], "No");
    // A click on the row brings forward the list for the device's kind; here the area device
    // selects item 2 of the radio group.
    ClickCell(0, RowOf(2));
    EXPECT_EQ(Summary().radgrpZoneGroup->ItemIndex(), 2);
    Summary().lstAreas->setCurrentRow(4);
    // Row 4 of the area list stores zone 4, shown as "Area E".
    DoubleClickCell(2, RowOf(2));
    EXPECT_EQ(Device(2).Zone(), 4);
    EXPECT_EQ(RowText(2)[2], "Area E");
    // The zone list is not in front for an area device's row: nothing changes.
    Summary().lstZones->setCurrentRow(9);
    ClickCell(2, RowOf(6));
    DoubleClickCell(2, RowOf(6));
    EXPECT_EQ(Device(6).Zone(), 9);
    // Device 2 is an area device, so with the zone list in front and row 11 chosen, editing its
    // zone cell leaves it at 4.
    Summary().radgrpZoneGroup->SetItemIndex(0);
    Summary().FillZoneList();
    Summary().lstZones->setCurrentRow(11);
    Summary().sgrdLoop->SetCurrentCell(2, RowOf(2));
    Summary().EditSummaryCell();
    EXPECT_EQ(Device(2).Zone(), 4);

    // The place name through the names dialog; the first custom name follows the 40 standard.
    Summary().sgrdLoop->SetCurrentCell(3, RowOf(2));
    // The answer is queued on a zero-delay timer before EditSummaryCell opens the dialog, so it
    // runs inside the dialog's modal loop; row 2 of the custom list gives text pointer 40 + 2 =
    // 42.
    WhileModal<TNamesForm>([](TNamesForm *f) {
        f->ListBox2->setCurrentRow(2);
        f->BitBtnOK->click();
    });
    Summary().EditSummaryCell();
    EXPECT_EQ(Device(2).TextPtr(), 42);
    // When reopened, the dialog has the current custom name selected; Cancel keeps 42 even after
    // another row of the standard list is picked.
    WhileModal<TNamesForm>([](TNamesForm *f) {
        EXPECT_EQ(f->ListBox2->currentRow(), 2);
        EXPECT_TRUE(f->ListBox1->selectedItems().isEmpty());
        f->ListBox1->setCurrentRow(3);
        f->BitBtnCancel->click();
    });
    Summary().EditSummaryCell();
    EXPECT_EQ(Device(2).TextPtr(), 42);
    EXPECT_FALSE(GroupOpen());
}

TEST_F(SummarySheetInWindow, OneDoubleClickUndoesAsOneStepAndARefusedOneLeavesNoGroupBehind)
{
    Setup({{5, 7, 39, true, "Z"}});
    EnableChanges();
    // With tool 1 down, a double click on the type column retypes device 5 to that type.
    PressTool(*Summary().DeviceToolBar, 1);
    DoubleClickCell(1, RowOf(5));
    // Retyped to an area device: zone 40 would be an area that does not exist.
    EXPECT_EQ(Device(5).DevType(), 1);
    EXPECT_EQ(Device(5).Zone(), 0);
    EXPECT_EQ(RowText(5).mid(1, 2), QStringList({"Callpoint", "Area A"}));

    // A refused edit, then an edit elsewhere: each undoes on its own.
    EnableChanges(false);
    // The refused toggle must not merge into the next edit: the two undos below take back the
    // toggle and then the retype (type and zone together), and after that nothing remains.
    Messages.expect(kEnable);
    DoubleClickCell(5, RowOf(5));
    EnableChanges();
    DoubleClickCell(5, RowOf(5));
    EXPECT_FALSE(Device(5).DeviceEnabled());

    Form->ActionUndoExecute();
    EXPECT_TRUE(Device(5).DeviceEnabled());
    EXPECT_EQ(Device(5).DevType(), 1);
    Form->ActionUndoExecute();
    EXPECT_EQ(Device(5).DevType(), 7);
    EXPECT_EQ(Device(5).Zone(), 39);
    EXPECT_FALSE(Form->UndoRedo().CanUndo());
    EXPECT_EQ(RowText(5).mid(1, 2), QStringList({"OD Light/Sounder", "Zone 40"}));

    // The remove tool unfits and rebuilds the grid.
    Form->ActionRedoExecute();
    PressTool(*Summary().DeviceToolBar, 0);
    Summary().chkFitted->setChecked(true);
    EnableChanges();
    DoubleClickCell(1, RowOf(5));
    EXPECT_EQ(Device(5).DevType(), 0);
    EXPECT_EQ(RowOf(5), -1);
}

TEST_F(SummarySheet, AnErrorWhileTheGridIsRebuiltNamesTheDeviceAndWhatWentWrong)
{
    Setup({{5, 7}});
    // A type that is no number: listing device 17 fails while a removal rebuilds the grid.
    Device(17).Children()->Item(0)->SetValue(QStringLiteral("x"));
    EnableChanges();
    PressTool(*Summary().DeviceToolBar, 0);
    // Called as the double click calls it: the error box shows the exception's message (an
    // exception thrown through a mouse event leaks Qt's event point, so not through one here).
    Grid().SetCurrentCell(1, RowOf(5));
    try {
        Summary().EditSummaryCell();
        ADD_FAILURE() << "no error";
    } catch (const std::exception &e) {
        EXPECT_EQ(platform::exceptionMessage(e), QStringLiteral("17: 'x' is not a valid integer value"));
    }
    // Device 5 was already unfitted when listing failed, and no undo group stays open.
    EXPECT_EQ(Device(5).DevType(), 0);
    EXPECT_FALSE(GroupOpen());
}

TEST_F(SummarySheet, TheSuffixIsTypedOnlyAfterAClickThatPassesTheGateAndHoldsFourCharacters)
{
    Setup({{3, 4, 0, true, "AB"}});
    // With changes off, a click on the suffix cell only warns; with changes on, a click on an
    // unfitted device's suffix only warns too.
    Messages.expect(kEnable);
    ClickCell(4, RowOf(3));
    EXPECT_FALSE(Grid().Editing());
    Messages.expect(kNoDevice);
    EnableChanges();
    ClickCell(4, RowOf(9));
    EXPECT_FALSE(Grid().Editing());

    ClickCell(4, RowOf(3));
    ASSERT_TRUE(Grid().Editing());
    QTest::keyClick(&Grid(), Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    // The caret moves to the end so typed letters append to "AB"; each key writes the name at
    // once.
    Editor()->end(false);
    TypeChar('C');
    TypeChar('D');
    EXPECT_EQ(Device(3).Name(), "ABCD");
    EXPECT_TRUE(Messages.beeps.isEmpty());
    // A fifth character is refused with a beep, so the suffix holds at most four.
    TypeChar('E');
    EXPECT_EQ(Device(3).Name(), "ABCD");
    EXPECT_EQ(Messages.beeps, QList<unsigned>({48}));
    Type(Qt::Key_Backspace);
    EXPECT_EQ(Device(3).Name(), "ABC");

    // Enter ends the edit and moves one row down; a click elsewhere switches editing off.
    Type(Qt::Key_Return);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Grid().Row(), RowOf(3) + 1);
    ClickCell(1, RowOf(3));
    EXPECT_FALSE(Grid().Editing());
    EXPECT_EQ(RowText(3)[4], "ABC");
}

TEST_F(SummarySheetInWindow, OlderFirmwareListsThirtyTwoZonesAndLosesASelectionBeyondThem)
{
    Setup({{6, 7, 2}});
    // At the fixture's firmware the list holds 64 zones; the selected row 40 lies past the 32 kept
    // for the older version set next.
    EXPECT_EQ(Summary().lstZones->count(), 64);
    Summary().lstZones->setCurrentRow(40);
    Site().SetMainVersion(QStringLiteral("07A50"));
    Form->RefreshActivePage();
    EXPECT_EQ(Summary().lstZones->count(), 32);
    EXPECT_TRUE(Summary().lstZones->selectedItems().isEmpty());

    EnableChanges();
    // With no zone selected, the click and the double click leave zone 2; row 30 then stores zone
    // 30, shown one higher.
    ClickCell(2, RowOf(6));
    DoubleClickCell(2, RowOf(6));
    EXPECT_EQ(Device(6).Zone(), 2);
    Summary().lstZones->setCurrentRow(30);
    DoubleClickCell(2, RowOf(6));
    EXPECT_EQ(Device(6).Zone(), 30);
    EXPECT_EQ(RowText(6)[2], "Zone 31");
}

} // namespace
