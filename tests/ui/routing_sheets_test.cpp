/*
 * Drives the zone, group and place-name sheets through a user's clicks and the modal equation
 * editors, then checks the model's terms, the boxes' text and the undo history. RoutingSheetTest
 * works on the whole main window from routing_testing::WindowTest. RoutingSheetsAloneTest and
 * PlaceNameSheetTest build single sheets on sheet_testing::SheetFixture. A tModalSteps is made
 * before the click that opens a dialog, so it catches that dialog and runs the user's steps in it.
 * Equations are compared as eight-slot vectors, written by SetTerms and read back by Terms.
 */
#include "routingfixture.h"
#include "sheetfixture.h"

#include "controls/stringgrid.h"
#include "framework/undoredo.h"
#include "model/areaarray.h"
#include "model/custnames.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
#include "ui/areaequation.h"
#include "ui/deviceequation.h"
#include "ui/editbox.h"
#include "ui/equationtable.h"
#include "ui/groupequation.h"
#include "ui/groupsheet.h"
#include "ui/placenamesheet.h"
#include "ui/zonesheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <vector>

using routing_testing::PickRow;
using routing_testing::SetTerms;
using routing_testing::Terms;

namespace {

// Takes the user's steps in the next modal dialog that comes up, while this object lives; the
// steps must close it. Made before what opens the dialog.
class tModalSteps
{
public:
    // A zero-interval timer fires on each pass of the event loop, including the nested loop a
    // modal dialog runs. So the steps still run while the caller is blocked inside the click that
    // opened the dialog.
    explicit tModalSteps(std::function<void(QDialog &)> pSteps)
        : fSteps(std::move(pSteps))
    {
        fPoll.setInterval(0);
        QObject::connect(&fPoll, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A poll that finds no visible modal dialog returns and keeps the timer going. An
            // active modal widget that is not a QDialog counts as none.
            if (!dialog || !dialog->isVisible())
                return;
            // The timer is stopped before the steps run, so only the first dialog gets them. A
            // second dialog opened inside the steps is not handled by this object.
            fPoll.stop();
            fRan = true;
            fSteps(*dialog);
            // Steps that failed an expectation may leave the dialog open. Rejecting it ends the
            // modal loop, so the test does not hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        fPoll.start();
    }
    // Lets a test prove that no dialog came up, as when a greyed row is clicked.
    bool Ran() const { return fRan; }

private:
    std::function<void(QDialog &)> fSteps;
    // The timer lives in the object, so polling ends when the object goes out of scope. This is
    // why the tests' empty "nothing" steps sit in their own blocks.
    QTimer fPoll;
    bool fRan = false;
};

class RoutingSheetTest : public routing_testing::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Each equation editor's Timer1 is set to one millisecond so it fires without holding up
        // the tests.
        Form->ZoneSheet()->frmAreaEquation()->Timer1()->setInterval(1);
        Form->ZoneSheet()->frmDeviceEquation()->Timer1()->setInterval(1);
        Form->GroupSheet()->frmGroupEquation()->Timer1()->setInterval(1);
    }

    TZoneSheet &Zones() { return *Form->ZoneSheet(); }
    TGroupSheet &Groups() { return *Form->GroupSheet(); }
    // Reads the zone through the site's zone list, so it shows the model and not the sheet.
    TLZone *Zone(int n) { return Site().ZoneList()->Zone()->Item(n); }
    TLGroup &Group(int n) { return *Site().GroupList()->Group(n); }
    tUndoRedo &History() { return Form->UndoRedo(); }

    // A click on a row's box, as the user gives it.
    static void Click(QWidget *pBox) { QTest::mouseClick(pBox, Qt::LeftButton); }
};

// Eight slots of 26, the value in every slot of an area equation that routes nowhere. A new setup
// shows it as an empty box.
const std::vector<int> kNoAreas{26, 26, 26, 26, 26, 26, 26, 26};
// The same for device equations, whose unused slots hold 256.
const std::vector<int> kNoDevices{256, 256, 256, 256, 256, 256, 256, 256};

// The zone and the group sheet alone over a stand-in for the window, their rows built as the
// window builds them once its translation is in place.
class RoutingSheetsAloneTest : public sheet_testing::SheetFixture
{
protected:
    // BuildRows makes the per-zone and per-group rows on both sheets before either is shown. The
    // tests then look up those rows' boxes by number.
    RoutingSheetsAloneTest()
        : fZones(Make<TZoneSheet>())
        , fGroups(Make<TGroupSheet>())
    {
        fZones->BuildRows();
        fGroups->BuildRows();
    }

    TZoneSheet &Zones() { return *fZones; }
    TGroupSheet &Groups() { return *fGroups; }
    // The page change to pSheet as the window makes it: every sheet told, then the new one
    // activated and refilled quietly.
    void Show(tConfigSheet &pSheet) { ShowQuietly({fZones.get(), fGroups.get()}, pSheet); }

private:
    std::unique_ptr<TZoneSheet> fZones;
    std::unique_ptr<TGroupSheet> fGroups;
};

TEST_F(RoutingSheetsAloneTest, RowsAreNamedPerZoneAndGroupAndShowTheNewSetup)
{
    Show(Zones());
    for (int n : {1, 32, 64}) {
        // Zones have rows 1 to 64 and groups rows 1 to 32. One past each end gives nullptr, as
        // checked below.
        ASSERT_NE(Zones().AreaBox(n), nullptr) << n;
        ASSERT_NE(Zones().DeviceBox(n), nullptr) << n;
        // Each area box's tag carries its zone number.
        EXPECT_EQ(Zones().AreaBox(n)->Tag(), n);
        EXPECT_TRUE(Zones().AreaBox(n)->isReadOnly());
    }
    for (int n : {1, 32}) {
        ASSERT_NE(Groups().PrimaryAreaBox(n), nullptr) << n;
        ASSERT_NE(Groups().NightAreaBox(n), nullptr) << n;
        ASSERT_NE(Groups().DivertBox(n), nullptr) << n;
    }
    EXPECT_EQ(Zones().AreaBox(65), nullptr);
    EXPECT_EQ(Groups().DivertBox(33), nullptr);
    QStringList labels;
    for (QLabel *label : Zones().findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Zone 64")));
    // The leading space is part of the label as built.
    EXPECT_TRUE(labels.contains(QStringLiteral(" Over-door light / addressable sounder routing equations")));

    // A new setup: no zone routes anywhere; group n calls area n.
    EXPECT_EQ(Zones().AreaBox(1)->text(), QString());
    Show(Groups());
    // Group n starts with the nth letter as its primary area, so group 2 shows B. Group 27 has no
    // 27th letter, and its box is empty.
    EXPECT_EQ(Groups().PrimaryAreaBox(2)->text(), QStringLiteral("B"));
    EXPECT_EQ(Groups().PrimaryAreaBox(27)->text(), QString());

    // Before any panel version is known the zone list holds all 64 zones, and every row opens.
    Show(Zones());
    // With Max_Zone at 64, rows above 32, such as zone 64 and zone 33, are enabled.
    ASSERT_EQ(Site().Max_Zone(), 64);
    EXPECT_TRUE(Zones().AreaBox(64)->isEnabled());
    EXPECT_TRUE(Zones().DeviceBox(33)->isEnabled());
}

// The three styles of every kind of term, and a style change seen at once on the active sheet.
TEST_F(RoutingSheetTest, EquationsShowInTheChosenStyle)
{
    // Worked example: area terms 0, 1, 2, 5, 7 show as A B C F H. Device terms 2, 4, 10, 11, 12,
    // 15 show one higher, as 3, 5, 11-13, 16. Divert terms 0, 1, 2 show as 1, 2, 3, and 26, 256
    // and 32 fill the unused slots.
    SetTerms(*Zone(1)->AreaEqn(), {0, 1, 2, 5, 7, 26, 26, 26});
    SetTerms(*Zone(1)->DeviceEqn(), {2, 4, 10, 11, 12, 15, 256, 256});
    SetTerms(*Group(2).Divert(), {0, 1, 2, 32, 32, 32, 32, 32});
    SetTerms(*Group(2).NightArea(), {0, 2, 26, 26, 26, 26, 26, 26});
    struct Case
    {
        tGUIType style;
        const char *areas, *devices, *divert, *night;
    };
    const Case cases[] = {
        {gtColumns, "A B C F H", "  3   5  11  12  13  16", " 1  2  3", "A C"},
        {gtList, "A-C, F, H", "3, 5, 11-13, 16", "1-3", "A, C"},
        {gtElements, "A, B, C, F, H", "3, 5, 11, 12, 13, 16", "1, 2, 3", "A, C"},
    };
    Show(Form->tabZoneCfg());
    for (const Case &c : cases) {
        // What the options command does with the user's choice.
        Data->SetGUIType(c.style);
        // Setting the style does not redraw by itself. The refresh refills the active sheet in the
        // new style.
        Form->RefreshActivePageQuietly();
        EXPECT_EQ(Zones().AreaBox(1)->text(), QString::fromLatin1(c.areas)) << c.style;
        EXPECT_EQ(Zones().DeviceBox(1)->text(), QString::fromLatin1(c.devices)) << c.style;
        // SaveShot writes a picture only when LUMETRA_SHOTS names a folder.
        routing_testing::SaveShot(Form.get(), QStringLiteral("zone-sheet-%1").arg(c.style));
    }
    // The group sheet was not active: it shows the new style once it is.
    Show(Form->tabGroupConfig());
    for (const Case &c : cases) {
        Data->SetGUIType(c.style);
        Form->RefreshActivePageQuietly();
        EXPECT_EQ(Groups().DivertBox(2)->text(), QString::fromLatin1(c.divert)) << c.style;
        EXPECT_EQ(Groups().NightAreaBox(2)->text(), QString::fromLatin1(c.night)) << c.style;
    }
    routing_testing::SaveShot(Form.get(), QStringLiteral("group-sheet"));
}

TEST_F(RoutingSheetTest, AZonesAreaEquationUndoesInOneStepOnTheZoneSheet)
{
    Show(Form->tabZoneCfg());
    TfrmAreaEquation &editor = *Zones().frmAreaEquation();
    // D, B and C are picked in that order. They are stored sorted as 1, 2, 3 and shown as the
    // range B-D.
    tModalSteps steps1([&](QDialog &) {
        EXPECT_EQ(editor.NumberBox()->text(), QStringLiteral("5"));
        EXPECT_EQ(editor.Label2()->text(), QStringLiteral("Edit Area Equation"));
        EXPECT_EQ(editor.Label1()->text(), QStringLiteral("For Zone"));
        editor.PickFromList(PickRow(editor, QStringLiteral("D")));
        editor.PickFromList(PickRow(editor, QStringLiteral("B")));
        editor.PickFromList(PickRow(editor, QStringLiteral("C")));
        routing_testing::SaveShot(&editor, QStringLiteral("area-editor"));
        editor.accept();
    });
    // The click blocks in the editor's modal loop until steps1 accepts it.
    Click(Zones().AreaBox(5));
    EXPECT_EQ(Terms(*Zone(5)->AreaEqn()), std::vector<int>({1, 2, 3, 26, 26, 26, 26, 26}));
    EXPECT_EQ(Zones().AreaBox(5)->text(), QStringLiteral("B-D"));
    // No group undo is left open after the editor closes, so the whole edit is a single undo step.
    EXPECT_FALSE(History().GroupUndoActive());

    // Undo runs from another sheet. It makes the zone sheet active again and empties zone 5's row.
    Show(Form->tabSiteCfg());
    Form->ActionUndoExecute();
    EXPECT_EQ(Terms(*Zone(5)->AreaEqn()), kNoAreas);
    EXPECT_EQ(Form->ActiveSheet(), Form->tabZoneCfg());
    EXPECT_EQ(Zones().AreaBox(5)->text(), QString());
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(RoutingSheetTest, ADeviceEquationIsOneStepBehindALaterSetting)
{
    // These device types are set before History().Clear(), so they leave no undo step. Only the
    // editor's edit and the later client name can be undone.
    Site().Device()->Item(9)->SetDevType(6);
    Site().Device()->Item(20)->SetDevType(9);
    History().Clear();
    Show(Form->tabZoneCfg());
    TfrmDeviceEquation &editor = *Zones().frmDeviceEquation();
    tModalSteps steps2([&](QDialog &) {
        EXPECT_EQ(editor.NumberTag(), 2);
        EXPECT_EQ(editor.Slot(1)->text(), QStringLiteral("---"));
        editor.PickFromList(PickRow(editor, QStringLiteral("20")));
        editor.PickFromList(PickRow(editor, QStringLiteral("9")));
        routing_testing::SaveShot(&editor, QStringLiteral("device-editor"));
        editor.accept();
    });
    Click(Zones().DeviceBox(2));
    // Picking 20 then 9 stores 8 and 19, sorted and one below the numbers shown.
    EXPECT_EQ(Terms(*Zone(2)->DeviceEqn()), std::vector<int>({8, 19, 256, 256, 256, 256, 256, 256}));
    EXPECT_EQ(Zones().DeviceBox(2)->text(), QStringLiteral("9, 20"));

    // A later site setting is a separate undo step. The first undo clears the client name and
    // leaves the equation, and the second removes the equation.
    Site().SetClientName(QStringLiteral("St Elsewhere"));
    Form->ActionUndoExecute();
    EXPECT_EQ(Site().ClientName(), QString());
    EXPECT_EQ(Terms(*Zone(2)->DeviceEqn()), std::vector<int>({8, 19, 256, 256, 256, 256, 256, 256}));
    Form->ActionUndoExecute();
    EXPECT_EQ(Terms(*Zone(2)->DeviceEqn()), kNoDevices);
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(RoutingSheetTest, AGroupsAreaEquationsUndoAsOneStepEachAndRejectLeavesNoStep)
{
    Show(Form->tabGroupConfig());
    // The group sheet's primary and night area boxes use the zone sheet's area editor. Only the
    // divert box has its own editor.
    TfrmAreaEquation &editor = *Zones().frmAreaEquation();
    // Group 3 calls area C; the user puts A and B before it, which the sort moves.
    tModalSteps steps3([&](QDialog &) {
        EXPECT_EQ(editor.Label2()->text(), QStringLiteral("Edit Primary Area Equation"));
        EXPECT_EQ(editor.Label1()->text(), QStringLiteral("For Group"));
        EXPECT_EQ(editor.NumberBox()->text(), QStringLiteral("3"));
        // Slot 2 is chosen before B and A are picked, yet the stored order is 0, 1, 2, shown as
        // A-C.
        editor.SlotClick(2);
        editor.PickFromList(PickRow(editor, QStringLiteral("B")));
        editor.PickFromList(PickRow(editor, QStringLiteral("A")));
        editor.accept();
    });
    Click(Groups().PrimaryAreaBox(3));
    EXPECT_EQ(Terms(*Group(3).PrimaryArea()), std::vector<int>({0, 1, 2, 26, 26, 26, 26, 26}));
    EXPECT_EQ(Groups().PrimaryAreaBox(3)->text(), QStringLiteral("A-C"));

    tModalSteps steps4([&](QDialog &) {
        EXPECT_EQ(editor.Label2()->text(), QStringLiteral("Edit Night Area Equation"));
        editor.PickFromList(PickRow(editor, QStringLiteral("Z")));
        editor.accept();
    });
    Click(Groups().NightAreaBox(3));
    // Z is term 25, the last value before the 26 filler.
    EXPECT_EQ(Terms(*Group(3).NightArea()), std::vector<int>({25, 26, 26, 26, 26, 26, 26, 26}));

    // REJECT in any editor records nothing.
    TfrmGroupEquation &divert = *Groups().frmGroupEquation();
    tModalSteps steps5([&](QDialog &) {
        EXPECT_EQ(divert.NumberBox()->text(), QStringLiteral("3"));
        // A pick is made before reject, so the test shows that the pick is dropped.
        divert.PickFromList(PickRow(divert, QStringLiteral("7")));
        divert.reject();
    });
    Click(Groups().DivertBox(3));
    tModalSteps steps6([&](QDialog &) {
        editor.PickFromList(PickRow(editor, QStringLiteral("Q")));
        editor.reject();
    });
    Click(Groups().NightAreaBox(3));
    EXPECT_EQ(Terms(*Group(3).Divert()), std::vector<int>({32, 32, 32, 32, 32, 32, 32, 32}));
    EXPECT_EQ(Terms(*Group(3).NightArea()), std::vector<int>({25, 26, 26, 26, 26, 26, 26, 26}));

    // The night area is undone first, then the primary area goes back to C alone (term 2). The two
    // rejected edits left no step in between.
    Form->ActionUndoExecute();
    EXPECT_EQ(Terms(*Group(3).NightArea()), kNoAreas);
    EXPECT_EQ(Terms(*Group(3).PrimaryArea()), std::vector<int>({0, 1, 2, 26, 26, 26, 26, 26}));
    Form->ActionUndoExecute();
    EXPECT_EQ(Terms(*Group(3).PrimaryArea()), std::vector<int>({2, 26, 26, 26, 26, 26, 26, 26}));
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(RoutingSheetTest, ADivertEquationIsReadBackFromTheSlots)
{
    Show(Form->tabGroupConfig());
    TfrmGroupEquation &editor = *Groups().frmGroupEquation();
    tModalSteps steps7([&](QDialog &) {
        editor.PickFromList(PickRow(editor, QStringLiteral("32")));
        editor.PickFromList(PickRow(editor, QStringLiteral("1")));
        routing_testing::SaveShot(&editor, QStringLiteral("group-editor"));
        editor.accept();
    });
    Click(Groups().DivertBox(6));
    // Read in slot order, never sorted.
    EXPECT_EQ(Terms(*Group(6).Divert()), std::vector<int>({31, 0, 32, 32, 32, 32, 32, 32}));
    // The box text keeps the stored order too: 32 before 1.
    EXPECT_EQ(Groups().DivertBox(6)->text(), QStringLiteral("32, 1"));
    Form->ActionUndoExecute();
    EXPECT_EQ(Terms(*Group(6).Divert()), std::vector<int>({32, 32, 32, 32, 32, 32, 32, 32}));
}

// Zones 33 to 64 stay in the site whatever the panel's version; a 32-zone firmware greys their
// rows while the zone sheet is open, and they open no editor, even before the sheet is refilled.
TEST_F(RoutingSheetTest, TheVersionDropsTo07A99AndBackWithTheZoneSheetOpen)
{
    Show(Form->tabZoneCfg());
    Site().SetMainVersion(QStringLiteral("10A00"));
    ASSERT_NE(Zone(64), nullptr);
    SetTerms(*Zone(40)->AreaEqn(), {4, 26, 26, 26, 26, 26, 26, 26});
    Form->RefreshActivePage();
    EXPECT_TRUE(Zones().AreaBox(40)->isEnabled());
    EXPECT_EQ(Zones().AreaBox(40)->text(), QStringLiteral("E"));
    // A white base marks an enabled row; the grey base checked below marks a disabled one.
    EXPECT_EQ(Zones().AreaBox(40)->palette().color(QPalette::Base), QColor(Qt::white));

    Site().SetMainVersion(QStringLiteral("07A99"));
    ASSERT_NE(Zone(40), nullptr);
    // Still showing as it was: a click opens nothing and the rows are refilled.
    {
        tModalSteps nothing([&](QDialog &) {});
        Click(Zones().AreaBox(40));
        // Gives the poll timer one more pass before Ran is checked.
        QApplication::processEvents();
        EXPECT_FALSE(nothing.Ran());
    }
    EXPECT_FALSE(Zones().AreaBox(40)->isEnabled());
    EXPECT_EQ(Zones().AreaBox(40)->text(), QStringLiteral("E"));
    EXPECT_EQ(Zones().AreaBox(40)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // Zone 32 stays enabled; only rows above 32 are greyed.
    EXPECT_TRUE(Zones().AreaBox(32)->isEnabled());

    // Scrolls row 40 into view so the saved picture shows it greyed.
    Zones().findChild<QScrollArea *>(QStringLiteral("ScrollBox3"))->ensureWidgetVisible(Zones().AreaBox(40));
    routing_testing::SaveShot(Form.get(), QStringLiteral("zone-sheet-07A99"));

    Site().SetMainVersion(QStringLiteral("10A00"));
    Form->RefreshActivePage();
    EXPECT_TRUE(Zones().AreaBox(40)->isEnabled());
    EXPECT_TRUE(Zones().DeviceBox(64)->isEnabled());
    EXPECT_EQ(Zones().AreaBox(40)->text(), QStringLiteral("E"));
    EXPECT_EQ(Terms(*Zone(40)->AreaEqn()), std::vector<int>({4, 26, 26, 26, 26, 26, 26, 26}));
    EXPECT_EQ(Zones().AreaBox(40)->palette().color(QPalette::Base), QColor(Qt::white));

    // The version drops while zone 40's devices are being edited: the row is greyed after.
    Site().Device()->Item(9)->SetDevType(6);
    TfrmDeviceEquation &editor = *Zones().frmDeviceEquation();
    tModalSteps steps9([&](QDialog &) {
        // The version drops while the editor is modal. After the accept, zone 40 is still in the
        // site and its device box is disabled.
        Site().SetMainVersion(QStringLiteral("07A99"));
        editor.PickFromList(PickRow(editor, QStringLiteral("9")));
        editor.accept();
    });
    Click(Zones().DeviceBox(40));
    EXPECT_NE(Zone(40), nullptr);
    EXPECT_FALSE(Zones().DeviceBox(40)->isEnabled());
}

TEST_F(RoutingSheetTest, CustomPlaceNamesAreEditedByDoubleClickUpToElevenCharacters)
{
    Show(Form->tabPlaceNames());
    TPlaceNameSheet &sheet = *Form->PlaceNameSheet();
    QListWidget &custom = *sheet.ListBox2();
    // The custom list holds 45 entries, and the standard list holds the 4 names from the CFG file.
    ASSERT_EQ(custom.count(), 45);
    EXPECT_EQ(custom.item(0)->text(), QStringLiteral("Custom 1"));
    EXPECT_EQ(custom.item(44)->text(), QStringLiteral("Custom 45"));
    ASSERT_EQ(sheet.ListBox1()->count(), 4);
    EXPECT_EQ(sheet.ListBox1()->item(3)->text(), QStringLiteral("Reception"));

    // No line selected: nothing opens.
    custom.setCurrentRow(-1);
    sheet.ListBox2DblClick();
    EXPECT_EQ(sheet.frmEditBox(), nullptr);

    custom.setCurrentRow(4);
    QString shown;
    int maxLength = 0;
    // One double-click edit: records the text and length limit the edit box offers, types pTyped
    // and accepts.
    auto edit = [&](const QString &pTyped) {
        tModalSteps steps([&](QDialog &pDialog) {
            auto *box = pDialog.findChild<QLineEdit *>(QStringLiteral("TEditBox"));
            shown = box->text();
            maxLength = box->maxLength();
            box->clear();
            // keyClicks goes through the line edit's maxLength of 11, so "Day Room North" is
            // stored as "Day Room No".
            QTest::keyClicks(box, pTyped);
            pDialog.accept();
        });
        sheet.ListBox2DblClick();
        EXPECT_TRUE(steps.Ran());
    };
    edit(QStringLiteral("Day Room North"));
    routing_testing::SaveShot(Form.get(), QStringLiteral("place-name-sheet"));
    EXPECT_EQ(shown, QStringLiteral("Custom 5"));
    EXPECT_EQ(maxLength, 11);
    EXPECT_EQ(Site().RVXCustNames()->Item(4)->Name(), QStringLiteral("Day Room No"));
    EXPECT_EQ(custom.item(4)->text(), QStringLiteral("Day Room No"));

    // An empty name is stored as empty, and one undo brings back the previous name.
    edit(QString());
    EXPECT_EQ(Site().RVXCustNames()->Item(4)->Name(), QString());
    Form->ActionUndoExecute();
    EXPECT_EQ(Site().RVXCustNames()->Item(4)->Name(), QStringLiteral("Day Room No"));
    EXPECT_EQ(custom.item(4)->text(), QStringLiteral("Day Room No"));

    // A line below the names the list holds has no name to edit.
    Site().RVXCustNames()->SetMax(39);
    Form->RefreshActivePage();
    EXPECT_EQ(custom.item(42)->text(), QString());
    custom.setCurrentRow(42);
    {
        tModalSteps nothing([&](QDialog &) {});
        sheet.ListBox2DblClick();
        EXPECT_FALSE(nothing.Ran());
    }
}

// The place-name sheet alone, with the CFG file's standard names as the window gives them.
class PlaceNameSheetTest : public sheet_testing::SheetFixture
{
protected:
    // Standard names are read from the CFG file in index order and given to the sheet before
    // Refresh fills both lists.
    PlaceNameSheetTest()
        : fSheet(Make<TPlaceNameSheet>())
    {
        QStringList standard;
        for (int i = 0; i < data->CfgFile()->StandardNameCount(); ++i)
            standard << data->CfgFile()->GetStandardPlaceName(i);
        fSheet->FillStandardNames(standard);
        fSheet->Refresh();
    }

    TPlaceNameSheet &Sheet() { return *fSheet; }

private:
    std::unique_ptr<TPlaceNameSheet> fSheet;
};

// Picking in one list clears the other's selection, through each list's click handler.
TEST_F(PlaceNameSheetTest, OneNameOnThePlaceNameSheetIsSelectedAtATime)
{
    TPlaceNameSheet &sheet = Sheet();
    sheet.ListBox1()->setCurrentRow(1);
    sheet.ListBox2()->setCurrentRow(3);
    sheet.ListBox2Click();
    EXPECT_TRUE(sheet.ListBox1()->selectedItems().isEmpty());
    EXPECT_EQ(sheet.ListBox2()->selectedItems().size(), 1);
    sheet.ListBox1()->setCurrentRow(2);
    sheet.ListBox1Click();
    EXPECT_TRUE(sheet.ListBox2()->selectedItems().isEmpty());
}

} // namespace
