#include "sheetfixture.h"

#include "controls/dravixstringgrid.h"
#include "controls/stringgrid.h"
#include "model/areaarray.h"
#include "model/custnames.h"
#include "model/loopdevices.h"
#include "model/loopzones.h"
#include "ui/calleridsheet.h"
#include "ui/devicesummarysheet.h"
#include "ui/editcontrols.h"
#include "ui/equationtable.h"
#include "ui/eventlogsheet.h"
#include "ui/groupsheet.h"
#include "ui/loopframe.h"
#include "ui/pagingsheet.h"
#include "ui/placenamesheet.h"
#include "ui/siteconfigsheet.h"
#include "ui/zonesheet.h"

#include <QLabel>
#include <QListWidget>

using sheet_testing::SheetFixture;

namespace {

using SheetAloneTest = SheetFixture;

TEST_F(SheetAloneTest, SettingsSheetsShowTheModelAndWriteItBack)
{
    auto site = Make<TSiteConfigSheet>();
    Site().SetClientName(QStringLiteral("St Mary"));
    site->Refresh();
    EXPECT_EQ(site->txtClientName->text(), QStringLiteral("St Mary"));
    // The refill flag is down after the refresh, so the setText below counts as an edit and
    // reaches the site file.
    EXPECT_FALSE(context->Refilling());
    site->txtClientName->setText(QStringLiteral("St John"));
    EXPECT_EQ(Site().ClientName(), QStringLiteral("St John"));

    auto paging = Make<TPagingSheet>();
    // The label shows area 11 as the letter K.
    context->capCodeArea = 11;
    paging->Refresh();
    EXPECT_EQ(paging->LblCapCodeArea->text(), QStringLiteral("K"));
    // Tabs count from 0 and areas from 1, so tab index 2 selects area 3.
    paging->AreaTabs->setCurrentIndex(2);
    EXPECT_EQ(context->capCodeArea, 3);

    auto callers = Make<TCallerIDSheet>();
    // SetupGrid lays out the grid before Activated fills it; caller 5 lands in column 1, row 5.
    callers->SetupGrid();
    Site().SetCallerID(5, QStringLiteral("Desk"));
    callers->Activated();
    EXPECT_EQ(callers->DravixStringGridCallerID->Cells(1, 5), QStringLiteral("Desk"));
    // None of the settings sheets asks the window for anything, so the record stays empty.
    EXPECT_TRUE(context->calls.isEmpty());
}

TEST_F(SheetAloneTest, RoutingSheetsShowTheModelAndAskTheWindowForTheRest)
{
    auto zones = Make<TZoneSheet>();
    auto groups = Make<TGroupSheet>();
    auto names = Make<TPlaceNameSheet>();
    zones->BuildRows();
    groups->BuildRows();
    // Zone 1's area equation gets 0 in item 1, which the zone sheet shows as area A.
    data->ZoneList()->Zone()->Item(1)->AreaEqn()->SetIntegerItem(1, 0);
    Site().RVXCustNames()->Item(0)->SetName(QStringLiteral("Kitchen"));

    zones->Activated();
    EXPECT_EQ(zones->AreaBox(1)->text(), QStringLiteral("A"));
    // The sheets the zone equations draw on are the window's to refresh.
    EXPECT_EQ(context->calls, QStringList{QStringLiteral("RefreshRoutingSources")});
    // The group and place-name sheets only read the model, so the record still holds the single
    // request from the zone sheet.
    groups->Refresh();
    EXPECT_EQ(groups->PrimaryAreaBox(2)->text(), QStringLiteral("B"));
    names->Refresh();
    EXPECT_EQ(names->ListBox2()->item(0)->text(), QStringLiteral("Kitchen"));
}

TEST_F(SheetAloneTest, DeviceAndLogSheetsWithoutTheWindow)
{
    auto summary = Make<TDeviceSummarySheet>();
    auto frame = Make<TfrmLoop>();
    summary->InitDeviceSummary();
    TLDeviceType &device = *Site().Device()->Item(5);
    device.SetDevType(7);
    device.SetZone(3);
    summary->Activated();
    summary->Refresh();
    bool listed = false;
    // The scan starts at row 1; once a row's column 0 holds "5", listed stays true for the
    // remaining rows.
    for (int r = 1; r < summary->sgrdLoop->RowCount(); ++r)
        listed = listed || summary->sgrdLoop->Cells(0, r) == QStringLiteral("5");
    EXPECT_TRUE(listed);
    frame->Activated();
    frame->Refresh();
    EXPECT_TRUE(frame->isVisible());

    auto log = Make<TEventLogSheet>();
    log->Attach();
    log->Activated();
    log->Left();
    // The four calls on the log sheet leave exactly these three requests, in this order.
    log->RefreshConvertedPages();
    EXPECT_EQ(context->calls, (QStringList{QStringLiteral("WatchPanelLog 1"), QStringLiteral("WatchPanelLog 0"),
                                           QStringLiteral("RefreshConvertedPages")}));
}

// A refill that fails part-way must not leave the sheets deaf: every later edit would be
// ignored until the program restarts.
TEST_F(SheetAloneTest, ARefillThatThrowsLeavesEditsWorking)
{
    auto site = Make<TSiteConfigSheet>();
    context->failCodeOK = true;
    // SetCodeOK throws once and resets failCodeOK, so a later refresh of the same sheet would
    // pass.
    EXPECT_ANY_THROW(site->RefreshSiteConfigPage());
    EXPECT_FALSE(context->Refilling());
    site->txtClientName->setText(QStringLiteral("St Mary"));
    EXPECT_EQ(Site().ClientName(), QStringLiteral("St Mary"));

    // Inside an outer refill the flag stays up after the inner one fails, and drops with it.
    {
        // The outer guard raises the flag before the inner refresh fails; the failure must not
        // lower it.
        const tRefillGuard outer(context->refill);
        context->failCodeOK = true;
        EXPECT_ANY_THROW(site->RefreshSiteConfigPage());
        EXPECT_TRUE(context->Refilling());
        site->txtClientName->setText(QStringLiteral("Ignored"));
        // The edit is dropped while the flag is up, so the client name keeps its earlier value.
        EXPECT_EQ(Site().ClientName(), QStringLiteral("St Mary"));
    }
    // Leaving the scope destroys the outer guard, which lowers the flag.
    EXPECT_FALSE(context->Refilling());
}

} // namespace
