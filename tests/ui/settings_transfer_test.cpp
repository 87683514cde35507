// A site configuration edited on the sheet travels to the panel simulator and back into a new
// setup, and the sheet shows it again.

#include "comms/commspanel.h"
#include "controls/choicecontrols.h"
#include "mainformfixture.h"
#include "panelonline.h"
#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "ui/siteconfigsheet.h"
#include "ui/transfersequencer.h"

#include <QCheckBox>
#include <QTest>
#include <QTimer>

using platform::MessageButton;

namespace {

constexpr int kPort = 9;

class SettingsTransfer : public ui_testing::MainFormFixture
{
protected:
    // The simulator must be up before the window is built. It is connected only after the base
    // fixture has made the window, since Connect needs it.
    void SetUp() override
    {
        ASSERT_TRUE(Panel.IsUp()) << qPrintable(Panel.Error());
        MainFormFixture::SetUp();
        Panel.Connect(*Form);
    }
    bool WaitForEnd() { return Panel.WaitForEnd(*Form); }

    ui_testing::tPanelOnLine Panel{kPort};
    panel_sim::PanelSimulator &Sim = Panel.Sim;
};

// What the sheet shows of the settings that travel.
QStringList Shown(TSiteConfigSheet &pSheet)
{
    // The order fixes the indices, and entry 2 is the call code.
    return {pSheet.txtLvl2->text(),
            pSheet.txtLvl3->text(),
            pSheet.txtCallCode->text(),
            pSheet.txtAttackCode->text(),
            pSheet.txtAccTimeout->Text(),
            pSheet.txtDivTimeout->Text(),
            pSheet.mskNightMode->text(),
            pSheet.mskDayMode->text(),
            QString::number(pSheet.chkHTM2015->isChecked()),
            QString::number(pSheet.chkSurveyor->isChecked()),
            QString::number(pSheet.CheckBoxCallFollowInDayMode->isChecked()),
            pSheet.lstLogger->currentText(),
            pSheet.lstEmergSettings->currentText(),
            pSheet.lstAttackSettings->currentText(),
            pSheet.EditSystemName->text()};
}

TEST_F(SettingsTransfer, AnEditedSiteConfigurationComesBackFromThePanel)
{
    // The simulator and the model agree on 10A00 before anything travels.
    Sim.setFirmwareVersion("10A00");
    Site().SetMainVersion(QStringLiteral("10A00"));
    Show(Form->tabSiteCfg());
    TSiteConfigSheet &sheet = *Form->SiteConfigSheet();
    // These are the values a new setup shows; they are compared again after btnNewClick.
    const QStringList defaults = Shown(sheet);

    sheet.txtLvl2->setText(QStringLiteral("2213"));
    sheet.txtLvl3->setText(QStringLiteral("3321"));
    sheet.txtCallCode->clear();
    QTest::keyClicks(sheet.txtCallCode, QStringLiteral("uuda"));
    sheet.txtAttackCode->setText(QStringLiteral("AAUD"));
    sheet.txtAccTimeout->SetText(QStringLiteral("3"));
    sheet.txtDivTimeout->SetText(QStringLiteral("7"));
    // These clicks step the night hours back and the day minutes forward.
    sheet.UpDown2->Click(btPrev);
    sheet.UpDown3->Click(btNext);
    sheet.chkHTM2015->setChecked(true);
    sheet.CheckBoxCallFollowInDayMode->setChecked(true);
    sheet.lstLogger->SetItemIndex(4);
    sheet.lstLoggerClick(sheet.lstLogger);
    sheet.lstEmergSettings->SetItemIndex(1);
    sheet.lstEmergSettingsClick(sheet.lstEmergSettings);
    sheet.lstAttackSettings->SetItemIndex(0);
    sheet.lstAttackSettingsClick(sheet.lstAttackSettings);
    sheet.EditSystemName->setText(QStringLiteral("WARD 7"));
    QStringList edited = Shown(sheet);
    // If nothing differed from the defaults, the round trip would prove nothing.
    ASSERT_NE(edited, defaults);
    // The edit shows what was typed; the model, and so the panel, holds capitals.
    edited[2] = edited[2].toUpper();

    Form->btnSaveAllToPanelClick();
    ASSERT_TRUE(WaitForEnd());

    // New asks before clearing the setup. The scripted Yes lets it go on, and the sheet must then
    // show the defaults again.
    Messages.expect(QStringLiteral("This will clear the current setup. Do you wish to continue?"), MessageButton::Yes);
    Form->btnNewClick();
    EXPECT_EQ(Shown(sheet), defaults);

    // Loading from the panel must bring back every edited value, with the call code in capitals.
    Form->btnLoadAllFromPanelClick();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Shown(sheet), edited);
}

} // namespace
