/*
 * Drives the site configuration sheet and checks the site model behind it. It covers the key
 * filters and checks on the access and accept codes, the focus order, the time buttons, and the
 * check boxes that force other settings. It also covers the logger list, the firmware version edit
 * and the refill from a new setup. Window tests add the main window's guarded commands, undo stack
 * and focus, and messages.expect names the box a step should raise.
 */
#include "settingsfixture.h"

#include "controls/choicecontrols.h"
#include "model/siteconfig.h"
#include "ui/transfersequencer.h"

#include <QCheckBox>

using settings_testing::SheetsFixture;
using settings_testing::WindowFixture;

namespace {

using SiteConfigSheetTest = SheetsFixture;
using SiteConfigWindowTest = WindowFixture;

TEST_F(SiteConfigSheetTest, KeyFiltersLetOnlyTheirCodesThrough)
{
    struct Case
    {
        const char *edit;
        const char *typed;
        const char *shown;
    };
    // Only the characters a code accepts get through. The level 2 code drops x, the space and 4;
    // the call code drops E, z and the space; the attack code keeps AdU as typed.
    const Case cases[] = {
        {"txtLvl2", "14x 23", "123"},
        {"txtLvl3", "3", "3"},
        {"txtCallCode", "uEdz a", "uda"},
        {"txtAttackCode", "AdU", "AdU"},
    };
    for (const Case &c : cases) {
        auto *edit = SiteSheet().findChild<TKeyEdit *>(QString::fromLatin1(c.edit));
        ASSERT_NE(edit, nullptr) << c.edit;
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.edit;
    }
    // Backspace passes the filter, taking 123 to 12. The model holds what is shown, except that
    // the call code is stored in capitals.
    QTest::keyClick(SiteSheet().txtLvl2, Qt::Key_Backspace);
    EXPECT_EQ(SiteSheet().txtLvl2->text(), QStringLiteral("12"));
    // The reset codes are kept in capitals whatever was typed.
    EXPECT_EQ(Site().CallCode(), QStringLiteral("UDA"));
    EXPECT_EQ(Site().AL2Code(), QStringLiteral("12"));
}

TEST_F(SiteConfigWindowTest, EnterWalksTheDetailsAndWrapsAfterTheCommissionDate)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    SiteSheet().txtEngineer->setFocus();
    // Return moves focus forward, and after the commission date it wraps back to the client name.
    QTest::keyClick(SiteSheet().txtEngineer, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), SiteSheet().txtCommissionDate);
    QTest::keyClick(SiteSheet().txtCommissionDate, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), SiteSheet().txtClientName);
}

// Every code of the wrong length or of foreign characters, typed or pasted, blocks the
// commands that save, print or send everything, and the refusal names the code.
TEST_F(SiteConfigWindowTest, BadCodesBlockTheGuardedCommandsAndSayWhich)
{
    struct Case
    {
        const char *edit;
        const char *text;
        const char *message;
    };
    // 123 and DAD are one character short. 4444 and DAXU are full length, so the same length
    // message is also raised for a wrong character.
    const Case cases[] = {
        {"txtLvl2", "123", "Error. Access Level code must have 4 digits"},
        {"txtLvl3", "4444", "Error. Access Level code must have 4 digits"},
        {"txtCallCode", "DAD", "Error. Call Accept code must have 4 characters"},
        {"txtAttackCode", "DAXU", "Error. Attack Accept code must have 4 characters"},
    };
    for (const Case &c : cases) {
        auto *edit = SiteSheet().findChild<TKeyEdit *>(QString::fromLatin1(c.edit));
        const QString good = edit->text();
        // Setting text directly skips the key filter, so text the filter would drop still reaches
        // the checks.
        edit->setText(QString::fromLatin1(c.text)); // as a paste arrives
        // The verdict is recorded as soon as the text changes, before any check is asked for.
        EXPECT_FALSE(form->CodeOK()) << c.edit;
        messages.expect(QString::fromLatin1(c.message));
        EXPECT_FALSE(SiteSheet().CheckCodes()) << c.edit;

        // The window's guards refuse while the verdict stands.
        messages.allowUnscripted();
        form->FileSaveItemClick();
        form->FileSaveAsItemClick();
        form->btnSaveAllToPanelClick();
        form->btnLoadAllFromPanelClick();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << c.edit;
        EXPECT_FALSE(form->Sequencer().Running()) << c.edit;

        // Putting the earlier text back lifts the verdict at once.
        edit->setText(good);
        EXPECT_TRUE(form->CodeOK()) << c.edit;
        EXPECT_TRUE(SiteSheet().CheckCodes()) << c.edit;
    }
}

TEST_F(SiteConfigWindowTest, ACodeFromAFileIsCheckedThoughItsEditWasNeverTouched)
{
    // The code is set on the model, so the edit never sees it. dadu has four characters, yet
    // CheckCodes still refuses it with the length message, and the window's verdict follows.
    Site().SetAttackCode(QStringLiteral("dadu"));
    messages.expect(QStringLiteral("Error. Attack Accept code must have 4 characters"));
    EXPECT_FALSE(SiteSheet().CheckCodes());
    EXPECT_FALSE(form->CodeOK());
}

TEST_F(SiteConfigWindowTest, LeavingAShortCodeSaysSoOnceAndKeepsTheFocus)
{
    form->show();
    QApplication::setActiveWindow(form.get());
    SiteSheet().txtLvl2->setFocus();
    SiteSheet().txtLvl2->setText(QStringLiteral("12"));
    messages.expect(QStringLiteral("Error. Access Level code must have 4 digits"));
    // The exit handler shows the message and keeps focus on the short code, so the CheckCodes call
    // below refuses without a second box.
    SiteSheet().txtLvl2Exit(SiteSheet().txtLvl2);
    EXPECT_EQ(QApplication::focusWidget(), SiteSheet().txtLvl2);
    // The command whose focus move made the edit speak does not repeat it.
    EXPECT_FALSE(SiteSheet().CheckCodes());
    EXPECT_EQ(messages.shown.size(), 1);

    SiteSheet().txtLvl2->setText(QStringLiteral("1231"));
    EXPECT_TRUE(SiteSheet().CheckCodes());
}

TEST_F(SiteConfigSheetTest, TimeButtonsWrapTheirOwnPartWithoutCarry)
{
    struct Case
    {
        // A pointer to member lets one table name any button of the sheet.
        TUpDown *TSiteConfigSheet::*button;
        tUDBtnType direction;
        const char *from;
        const char *to;
    };
    // UpDown1 and UpDown2 step the night time's minutes and hours; UpDown3 and UpDown4 step the
    // day time's. Each button wraps only its own part: from 23:59, minutes go to 23:00 and hours
    // to 00:59.
    const Case cases[] = {
        {&TSiteConfigSheet::UpDown1, btNext, "23:59", "23:00"},
        {&TSiteConfigSheet::UpDown2, btNext, "23:59", "00:59"},
        {&TSiteConfigSheet::UpDown1, btPrev, "00:00", "00:59"},
        {&TSiteConfigSheet::UpDown2, btPrev, "00:00", "23:00"},
        {&TSiteConfigSheet::UpDown2, btNext, "07:30", "08:30"},
        {&TSiteConfigSheet::UpDown3, btNext, "07:30", "07:31"},
        {&TSiteConfigSheet::UpDown4, btPrev, "07:30", "06:30"},
    };
    for (const Case &c : cases) {
        TUpDown *button = SiteSheet().*c.button;
        const bool day = button == SiteSheet().UpDown3 || button == SiteSheet().UpDown4;
        TKeyEdit *edit = day ? SiteSheet().mskDayMode : SiteSheet().mskNightMode;
        edit->setText(QString::fromLatin1(c.from));
        button->Click(c.direction);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.to)) << c.from;
        EXPECT_EQ(day ? Site().DayModeTime() : Site().NightModeTime(), QString::fromLatin1(c.to));
    }
}

TEST_F(SiteConfigWindowTest, HTMModeSwitchesAutoNightOffAndUndoTakesBothBack)
{
    SiteSheet().chkAutoNightMode->setChecked(true);
    EXPECT_TRUE(Site().NightModeAutoenable());
    EXPECT_TRUE(SiteSheet().mskNightMode->isEnabled());

    // Turning HTM on clears and disables automatic night mode and its time buttons.
    SiteSheet().chkHTM2015->setChecked(true);
    EXPECT_TRUE(Site().HTM2015Enable());
    EXPECT_FALSE(Site().NightModeAutoenable());
    EXPECT_FALSE(SiteSheet().chkAutoNightMode->isChecked());
    EXPECT_FALSE(SiteSheet().chkAutoNightMode->isEnabled());
    EXPECT_FALSE(SiteSheet().UpDown1->isEnabled());

    // One undo takes back HTM together with the night setting it cleared. A second undo takes back
    // the first check and leaves the stack empty.
    form->ActionUndoExecute();
    EXPECT_FALSE(Site().HTM2015Enable());
    EXPECT_TRUE(Site().NightModeAutoenable());
    EXPECT_TRUE(SiteSheet().chkAutoNightMode->isChecked());
    EXPECT_TRUE(SiteSheet().chkAutoNightMode->isEnabled());
    form->ActionUndoExecute();
    EXPECT_FALSE(Site().NightModeAutoenable());
    EXPECT_FALSE(form->UndoRedo().CanUndo());

    // Turning HTM off again re-enables the box but does not re-check it.
    SiteSheet().chkHTM2015->setChecked(true);
    SiteSheet().chkHTM2015->setChecked(false);
    EXPECT_TRUE(SiteSheet().chkAutoNightMode->isEnabled());
    EXPECT_FALSE(SiteSheet().chkAutoNightMode->isChecked());
}

TEST_F(SiteConfigWindowTest, SurveyorModeFixesTheLoggerAndUndoTakesBothBack)
{
    SiteSheet().lstLogger->SetItemIndex(5);
    SiteSheet().lstLoggerClick(SiteSheet().lstLogger);
    // Surveyor mode moves the logger from 5 to 2 and locks the list. Turning it off unlocks the
    // list but keeps 2.
    SiteSheet().chkSurveyor->setChecked(true);
    EXPECT_EQ(Site().LoggerSetting(), 2);
    EXPECT_EQ(SiteSheet().lstLogger->ItemIndex(), 2);
    EXPECT_FALSE(SiteSheet().lstLogger->isEnabled());

    SiteSheet().chkSurveyor->setChecked(false);
    EXPECT_TRUE(SiteSheet().lstLogger->isEnabled());
    EXPECT_EQ(Site().LoggerSetting(), 2);

    form->ActionUndoExecute(); // surveyor back on
    EXPECT_TRUE(Site().SurveyorEnable());
    form->ActionUndoExecute(); // surveyor off and the logger as it was, in one step
    EXPECT_FALSE(Site().SurveyorEnable());
    EXPECT_EQ(Site().LoggerSetting(), 5);
    EXPECT_EQ(SiteSheet().lstLogger->ItemIndex(), 5);
}

TEST_F(SiteConfigSheetTest, ALoggerSettingBeyondTheListIsShownAsNoneAndKept)
{
    // 40 lies past the list's entries, so nothing is selected, and the refresh writes nothing
    // back.
    Site().SiteConfigPage()->SetLoggerSetting(40);
    Site().SetIsDirty(false);
    SiteSheet().RefreshSiteConfigPage();
    EXPECT_EQ(SiteSheet().lstLogger->ItemIndex(), -1);
    EXPECT_EQ(Site().LoggerSetting(), 40);
    EXPECT_FALSE(Site().IsDirty());
}

TEST_F(SiteConfigWindowTest, CtrlClickUnlocksTheFirmwareVersion)
{
    TKeyEdit *edit = SiteSheet().EditFirmwareVersion;
    // Shown whole although longer than what may be typed.
    EXPECT_EQ(edit->text(), form->Translate(QStringLiteral("Not Available")));
    ASSERT_TRUE(edit->isReadOnly());
    // Ctrl with Shift leaves the edit locked; Ctrl alone toggles read-only on each click.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(edit->isReadOnly());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_FALSE(edit->isReadOnly());

    edit->clear();
    EXPECT_EQ(form->VersionRange(), vUnknown);
    // With four characters the range stays unknown. The fifth character stores 10A00 and gives the
    // range v10A00.
    QTest::keyClicks(edit, QStringLiteral("10A0"));
    EXPECT_EQ(form->VersionRange(), vUnknown);
    QTest::keyClicks(edit, QStringLiteral("0"));
    EXPECT_EQ(Site().MainVersion(), QStringLiteral("10A00"));
    EXPECT_EQ(form->VersionRange(), v10A00);

    // Text set as 30A00 is not stored, and neither is 09A00 once the edit is locked again.
    edit->setText(QStringLiteral("30A00"));
    EXPECT_EQ(Site().MainVersion(), QStringLiteral("10A00"));

    QTest::mouseClick(edit, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(edit->isReadOnly());
    edit->setText(QStringLiteral("09A00"));
    EXPECT_EQ(Site().MainVersion(), QStringLiteral("10A00"));
}

TEST_F(SiteConfigSheetTest, SystemNameAndTimeoutsKeepWhatTheirRecordsCarry)
{
    SiteSheet().EditSystemName->clear();
    // Nineteen letters are typed and sixteen are kept.
    QTest::keyClicks(SiteSheet().EditSystemName, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    EXPECT_EQ(Site().SiteConfigPage()->SystemName().size(), 16);

    SiteSheet().txtAccTimeout->SetText(QStringLiteral("5"));
    EXPECT_EQ(Site().AccTimeout(), 5);
    SiteSheet().txtAccTimeout->SetText(QString()); // no box while typing
    EXPECT_EQ(Site().AccTimeout(), 5);
    // Leaving the empty edit puts the stored 5 back. A division timeout of 12 is stored as 8 when
    // its edit is left.
    SiteSheet().txtTimeoutExit(SiteSheet().txtAccTimeout);
    EXPECT_EQ(SiteSheet().txtAccTimeout->Text(), QStringLiteral("5"));
    SiteSheet().txtDivTimeout->SetText(QStringLiteral("12"));
    SiteSheet().txtTimeoutExit(SiteSheet().txtDivTimeout);
    EXPECT_EQ(Site().DivTimeout(), 8);
}

TEST_F(SiteConfigWindowTest, EditsStoreAtOnceAndARefillShowsTheModelWithoutWriting)
{
    // Each edit reaches the model as soon as its text changes. Typing 0102 from the start of the
    // date mask fills the day and month and leaves the year blank.
    SiteSheet().txtClientName->setText(QStringLiteral("St Mary"));
    SiteSheet().txtClientAdd[2]->setText(QStringLiteral("Line 3"));
    SiteSheet().txtInstallAdd[4]->setText(QStringLiteral("AB1 2CD"));
    SiteSheet().txtInstallDate->setCursorPosition(0);
    QTest::keyClicks(SiteSheet().txtInstallDate, QStringLiteral("0102"));
    SiteSheet().lstAttackSettings->SetItemIndex(0);
    SiteSheet().lstAttackSettingsClick(SiteSheet().lstAttackSettings);
    EXPECT_EQ(Site().ClientName(), QStringLiteral("St Mary"));
    EXPECT_EQ(Site().ClientAddress3(), QStringLiteral("Line 3"));
    EXPECT_EQ(Site().InstallerAddress5(), QStringLiteral("AB1 2CD"));
    EXPECT_EQ(Site().InstallDate(), QStringLiteral("01/02/__"));
    EXPECT_FALSE(Site().AttackState());

    // ClearSetup and a refresh show the new setup's values in each control without marking the
    // site dirty.
    form->ClearSetup();
    SiteSheet().RefreshSiteConfigPage();
    EXPECT_FALSE(Site().IsDirty());
    EXPECT_EQ(SiteSheet().txtInstallDate->MaskedText(), QStringLiteral("__/__/__"));
    EXPECT_EQ(SiteSheet().txtLvl2->text(), QStringLiteral("3312"));
    EXPECT_EQ(SiteSheet().lstAttackSettings->ItemIndex(), 1);
    EXPECT_EQ(SiteSheet().mskNightMode->text(), QStringLiteral("19:00"));
    EXPECT_EQ(SiteSheet().EditSystemName->text(), QStringLiteral("    Lumetra"));
}

TEST_F(SiteConfigSheetTest, CopyTimeBoxIsWhatTheSitePageReads)
{
    // The box is copied before the check changes, yet it still reads and clears the live check
    // box.
    const tCopyTimeCB box = SiteSheet().CopyTimeCB();
    EXPECT_FALSE(box.Checked());
    SiteSheet().UploadTimeSelect->setChecked(true);
    EXPECT_TRUE(box.Checked());
    box.Uncheck();
    EXPECT_FALSE(SiteSheet().UploadTimeSelect->isChecked());
}

} // namespace
