/*
 * Checks the caller ID sheet and how the firmware version gates it. A double-click on a name goes
 * through the hook set by SetEditText, and the new name is written into both the grid and the
 * site. SheetsFixture holds the sheet alone, while WindowFixture's SetVersion drives the whole
 * window.
 */
#include "settingsfixture.h"

#include "controls/dravixstringgrid.h"
#include "model/callerids.h"

#include <QCheckBox>

using settings_testing::SheetsFixture;
using settings_testing::WindowFixture;

namespace {

using CallerIDSheetTest = SheetsFixture;
using CallerIDWindowTest = WindowFixture;

TEST_F(CallerIDSheetTest, DoubleClickEditsTheSelectedNameButNeverTheTitle)
{
    QStringList offered;
    QList<int> limits;
    // The hook records the text and length limit it is offered. It answers with a new name and
    // returns true, as OK would.
    CallerIDs().SetEditText([&](QString &pText, int pMaxLength) {
        offered << pText;
        limits << pMaxLength;
        pText = QStringLiteral("Nurse Station");
        return true;
    });
    TDravixStringGrid *grid = CallerIDs().DravixStringGridCallerID;
    EXPECT_EQ(grid->Cells(0, 0), QStringLiteral("ID"));
    EXPECT_EQ(grid->Cells(0, 255), QStringLiteral("255"));

    grid->setCurrentCell(5, 1);
    // Column 0 holds the ID number, so a double-click there offers nothing to edit.
    Q_EMIT grid->cellDoubleClicked(0, 1);
    EXPECT_TRUE(offered.isEmpty());

    Q_EMIT grid->cellDoubleClicked(5, 1);
    ASSERT_EQ(offered, QStringList{QStringLiteral("User 5")});
    // Each name is offered with a 16-character limit.
    EXPECT_EQ(limits, QList<int>{16});
    EXPECT_EQ(grid->Cells(1, 5), QStringLiteral("Nurse Station"));
    EXPECT_EQ(Site().GetCallerID(5), QStringLiteral("Nurse Station"));

    CallerIDs().CheckBoxIDsSentToDisplays->setChecked(false);
    EXPECT_FALSE(Site().CallerIDList()->IDsSentToDisplays());
}

TEST_F(CallerIDWindowTest, OnlyFirmwareThatKnowsCallerIDsEnablesTheGrid)
{
    // A version whose firmware lacks caller IDs disables both the grid and the check box.
    SetVersion(QStringLiteral("09A00"));
    EXPECT_FALSE(CallerIDs().DravixStringGridCallerID->isEnabled());
    EXPECT_FALSE(CallerIDs().CheckBoxIDsSentToDisplays->isEnabled());
    SetVersion(QStringLiteral("10A00"));
    EXPECT_TRUE(CallerIDs().DravixStringGridCallerID->isEnabled());
}

} // namespace
