/*
 * Drives the paging sheet's controls and handlers, then checks both what reaches the site model
 * and what the controls show back. Sheet tests run on SheetsFixture, where the sheets are filled
 * from a new setup. Window tests run on WindowFixture, which adds the main window's undo stack,
 * sheet switching and firmware version. Most tests change a control, call the handler that event
 * would reach, and then read Site() and the control again.
 */
#include "settingsfixture.h"

#include "controls/choicecontrols.h"
#include "controls/timespinbutton.h"
#include "model/capcodes.h"
#include "model/pagingconfig.h"
#include "model/tonetypes.h"

#include <QLabel>
#include <QTabBar>

using settings_testing::SheetsFixture;
using settings_testing::WindowFixture;

namespace {

using PagingSheetTest = SheetsFixture;
using PagingWindowTest = WindowFixture;

// The tests show that MskCapCodeDay[n] edits tone type n + 1, so the edit at index 1 is read back
// here as tone type 2.
QString DayCode(TLumetraSiteFileNew &pSite, int pArea, int pToneType)
{
    return pSite.CapCodes()->GetItem(pArea)->GetCapCode(pToneType)->DayPagerString();
}

TEST_F(PagingSheetTest, ACapCodeIsStoredOnlyWhenEveryDigitIsTyped)
{
    TKeyEdit *edit = Paging().MskCapCodeDay[1];
    edit->clear();
    // Six of the seven mask digits store nothing, so the model keeps its earlier code. The seventh
    // digit completes the mask, and all seven digits are stored.
    QTest::keyClicks(edit, QStringLiteral("123456"));
    EXPECT_EQ(DayCode(Site(), 1, 2), QStringLiteral("0020000"));
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(DayCode(Site(), 1, 2), QStringLiteral("1234567"));

    // A gap stores nothing; leaving the edit shows the model's code again.
    edit->setCursorPosition(3);
    edit->del();
    EXPECT_EQ(DayCode(Site(), 1, 2), QStringLiteral("1234567"));
    // Calling the exit handler stands for focus leaving the edit.
    Paging().MskCapCodeExit(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("1234567"));
}

TEST_F(PagingWindowTest, DECTModeReMasksTheCodesAndUndoRestoresRadioPagersInOneStep)
{
    Site().CapCodes()->GetItem(1)->GetCapCode(1)->SetNightPagerString(QStringLiteral("7654321"));
    // The dirty flag and undo stack are cleared so that the undo count below sees only the steps
    // this test takes.
    Site().SetIsDirty(false);
    form->UndoRedo().Clear();
    form->ShowSheet(form->TabSheetPagerConfig());

    Paging().ComboBoxPagingMode->SetItemIndex(pmDECT);
    Paging().ComboBoxPagingModeChange(Paging().ComboBoxPagingMode);
    EXPECT_EQ(Site().PagingMode(), pmDECT);
    // The sample CFG file gives handsets three digits.
    for (int n = 0; n < TPagingSheet::kToneTypes; ++n)
        EXPECT_EQ(Paging().MskCapCodeDay[size_t(n)]->inputMask(), QStringLiteral("999;_"));
    // The three-digit mask shows the last three digits of the stored 7654321.
    EXPECT_EQ(Paging().MskCapCodeNight[0]->text(), QStringLiteral("321"));
    EXPECT_EQ(Paging().LabelRadioPager->text(), QStringLiteral("DECT"));
    EXPECT_TRUE(Paging().ComboBoxDECTProtocol->isEnabled());

    QTest::keyClicks(Paging().MskCapCodeNight[0], QStringLiteral("9"));
    Paging().MskCapCodeNight[0]->setText(QStringLiteral("555"));
    // Only the shown digits are replaced: the stored 7654 plus 555 gives 7654555.
    EXPECT_EQ(Site().CapCodes()->GetItem(1)->GetCapCode(1)->NightPagerString(), QStringLiteral("7654555"));

    // Two undos empty the stack. The second restores radio pager mode, the seven-digit mask and
    // the full code, so the mode change and its re-masking form one step.
    form->ActionUndoExecute();
    form->ActionUndoExecute();
    EXPECT_EQ(Site().PagingMode(), pmRadioPager);
    EXPECT_FALSE(form->UndoRedo().CanUndo());
    EXPECT_EQ(Paging().MskCapCodeNight[0]->text(), QStringLiteral("7654321"));
    EXPECT_EQ(Paging().MskCapCodeDay[0]->inputMask(), QStringLiteral("9999999;_"));
    EXPECT_EQ(Paging().LabelRadioPager->text(), QStringLiteral("Radio Pager"));
}

TEST_F(PagingSheetTest, ToneKeysFollowThePagingMode)
{
    struct Case
    {
        tPagingMode mode;
        const char *typed;
        const char *stored;
    };
    // Each case sets the mode and refreshes before typing over the whole edit. In radio pager
    // mode, E and a are both stored as A; in DECT mode, 9 is stored as C.
    const Case cases[] = {
        {pmRadioPager, "E", "A"},
        {pmRadioPager, "a", "A"},
        {pmRadioPager, "C", "C"},
        {pmDECT, "9", "C"},
        {pmDECT, "5", "5"},
    };
    for (const Case &c : cases) {
        Site().SetPagingMode(c.mode);
        Paging().RefreshPagingPage();
        TKeyEdit *edit = Paging().MskToneTypeNight[0];
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(Site().ToneTypeList()->GetItem(1)->NightCode()->Value(), QString::fromLatin1(c.stored)) << c.typed;
    }
    // After the last case the edit holds 5, and Backspace leaves it there.
    QTest::keyClick(Paging().MskToneTypeNight[0], Qt::Key_Backspace);
    EXPECT_EQ(Paging().MskToneTypeNight[0]->text(), QStringLiteral("5"));
}

TEST_F(PagingWindowTest, PagerLevelsMapToTheListOfTheRange)
{
    struct Case
    {
        const char *version;
        int stored;
        const char *shown; // empty: no entry
        int chosen;
        int storedAfter;
    };
    // The 08A00 list has five entries; any other version, including an empty one, has seven. In
    // the seven-entry list the chosen index is the stored level. Under 08A00, index 1 stores 3,
    // index 3 stores 5, index 4 stores 6 and index 0 stores 1.
    const Case cases[] = {
        {"08A00", 6, "Disabled", 1, 3},
        {"08A00", 1, "Call & Higher", 0, 1},
        {"08A00", 2, "Call & Higher", 4, 6},
        {"08A00", 0, "", 3, 5},
        {"10A00", 6, "Disabled", 3, 3},
        {"10A00", 0, "Reset & Higher", 2, 2},
        {"", 9, "", 6, 6},
    };
    for (const Case &c : cases) {
        SetVersion(QString::fromLatin1(c.version));
        Site().SetPagerLevel(c.stored);
        Paging().SetRadioPagerOpts();
        platform::ComboBox *list = Paging().lstRadioPager;
        EXPECT_EQ(list->count(), QString::fromLatin1(c.version) == QStringLiteral("08A00") ? 5 : 7);
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.shown)) << c.version << " " << c.stored;
        list->SetItemIndex(c.chosen);
        Paging().lstRadioPagerClick(list);
        EXPECT_EQ(Site().PagerLevel(), c.storedAfter) << c.version << " " << c.chosen;
    }
}

// A repage time of 0 shows Disabled. A negative time also shows Disabled, and the refresh leaves
// -3 in the model without marking it dirty.
TEST_F(PagingSheetTest, RepageIntervalDisabledIsStoredAsZero)
{
    TTimeSpinButton *spin = Paging().spnRePageTime;
    EXPECT_EQ(spin->Text(), QStringLiteral("Disabled"));
    spin->UpClick();
    EXPECT_EQ(Site().RepageTime(), 1);
    spin->DownClick();
    EXPECT_EQ(spin->Text(), QStringLiteral("Disabled"));
    EXPECT_EQ(Site().RepageTime(), 0);

    Site().SetRepageTime(-3);
    Site().SetIsDirty(false);
    Paging().RefreshPagingPage();
    EXPECT_EQ(spin->Text(), QStringLiteral("Disabled"));
    EXPECT_EQ(Site().RepageTime(), -3);
    EXPECT_FALSE(Site().IsDirty());
}

TEST_F(PagingWindowTest, AreaTabsAndSelectorFollowEachOther)
{
    Site().CapCodes()->GetItem(11)->GetCapCode(3)->SetDayPagerString(QStringLiteral("1100003"));
    // Tab index 10 is area 11, labelled K. Its tone type 3 code appears in MskCapCodeDay[2].
    Paging().AreaTabs->setCurrentIndex(10);
    EXPECT_EQ(form->CapCodeArea(), 11);
    EXPECT_EQ(Paging().UpDownCapCodeArea->Position(), 11);
    EXPECT_EQ(Paging().LblCapCodeArea->text(), QStringLiteral("K"));
    EXPECT_EQ(Paging().MskCapCodeDay[2]->text(), QStringLiteral("1100003"));

    Paging().UpDownCapCodeArea->SetPosition(25);
    // Starting at 25, two Next clicks end on 26, not past it, and the tabs follow to index 25.
    Paging().UpDownCapCodeArea->Click(btNext);
    Paging().UpDownCapCodeArea->Click(btNext);
    EXPECT_EQ(form->CapCodeArea(), 26);
    EXPECT_EQ(Paging().AreaTabs->currentIndex(), 25);
    EXPECT_EQ(Paging().LblCapCodeArea->text(), QStringLiteral("Z"));
}

TEST_F(PagingWindowTest, OldFirmwareDisablesTheAreaControls)
{
    SetVersion(QStringLiteral("08A00"));
    // Under 08A00 the pager level list stays enabled while the area and mode controls do not.
    EXPECT_FALSE(Paging().TabControlPagerConfigArea->isEnabled());
    EXPECT_FALSE(Paging().MskToneTypeDay[5]->isEnabled());
    EXPECT_FALSE(Paging().ComboBoxPagingMode->isEnabled());
    EXPECT_TRUE(Paging().lstRadioPager->isEnabled());
    EXPECT_FALSE(SiteSheet().EditSystemName->isEnabled());
    SetVersion(QStringLiteral("10A00"));
    EXPECT_TRUE(Paging().TabControlPagerConfigArea->isEnabled());
    EXPECT_TRUE(Paging().ComboBoxPagingMode->isEnabled());
}

} // namespace
