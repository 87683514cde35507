#pragma once

#include "model/siteconfig.h"
#include "ui/configsheet.h"
#include "ui/editcontrols.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QDateTime;
class QFrame;
class QLabel;
class TLumetraSiteFileNew;
class tSheetContext;
namespace platform {
class ComboBox;
}

// Whether the four codes the site file holds are each exactly four characters of their set
// (access levels: digits 1 to 3; reset codes: U, D and A); when one is not, the message the
// user reads for it, else an empty text.
QString SiteCodeProblem(const TLumetraSiteFileNew &pSiteFile);

// The "Site Config" sheet: client, installer, codes, timed modes, logger, emergency and
// attack settings, the PC clock, the system name and the firmware version. Every control
// writes the model at once; RefreshSiteConfigPage copies the model back.
class TSiteConfigSheet : public QWidget, public tConfigSheet
{
public:
    TSiteConfigSheet(tSheetContext &pContext, QWidget *parent = nullptr);

    void RefreshSiteConfigPage();
    void ShowFirmwareVersion();

    // tConfigSheet
    QWidget &Widget() override { return *this; }
    void Refresh() override { RefreshSiteConfigPage(); }
    void Activated() override { RefreshSiteConfigPage(); }

    // The PC's date and time, every second.
    void ShowClock(const QDateTime &pNow);
    // The copy-time check box as the site page reads and unchecks it.
    tCopyTimeCB CopyTimeCB();
    bool UploadTimeChecked() const;
    void UncheckUploadTime();
    void SetSystemNameEnabled(bool pOn);
    // While a panel that told its version is on the line, the version is its own: the field
    // stays read-only, says why, and Ctrl+click does not open it.
    void SetVersionFromPanel(bool pFromPanel);
    bool VersionFromPanel() const { return fVersionFromPanel; }
    // The enabled state of its check box.
    bool CallFollowInDayModeEnabled() const;
    void SetCallFollowInDayModeEnabled(bool pOn);

    // The guard of the commands that save, print or send everything: True when the codes the
    // model holds are sound. Otherwise the user is told which code is wrong (unless the code
    // edit being left has just said so) and the answer is False.
    bool CheckCodes();

    // --- handlers ---------------------------------------------------------------------------
    void txtClientNameChange(QObject *Sender);
    void txtClientAdd1Change(QObject *Sender);
    void txtInstallAdd1Change(QObject *Sender);
    void txtClientTelChange(QObject *Sender);
    void txtPanelLocationChange(QObject *Sender);
    void txtInstallNameChange(QObject *Sender);
    void txtEngineerChange(QObject *Sender);
    void txtServiceNoChange(QObject *Sender);
    void txtInstallDateChange(QObject *Sender);
    void txtCommissionDateChange(QObject *Sender);
    void txtLvl2Change(QObject *Sender);
    void txtLvl3Change(QObject *Sender);
    void txtCallCodeChange(QObject *Sender);
    void txtAttackCodeChange(QObject *Sender);
    void txtAccTimeoutChange(QObject *Sender);
    void txtDivTimeoutChange(QObject *Sender);
    void txtTimeoutExit(QObject *Sender);
    static bool InRange(const TExitSpinEdit &pSpin, int pValue);
    void mskNightModeChange(QObject *Sender);
    void mskDayModeChange(QObject *Sender);
    void lstLoggerClick(QObject *Sender);
    void lstEmergSettingsClick(QObject *Sender);
    void lstAttackSettingsClick(QObject *Sender);
    void AutoNightModeClick();
    void chkHTM2015ModeClick();
    void chkSurveyorClick();
    void CheckBoxCallFollowInDayModeClick();
    void EditSystemNameChange(QObject *Sender);
    void EditFirmwareVersionChange(QObject *Sender);
    void txtSiteConfigKeyPress(QObject *Sender, QChar &Key);
    void txtCommissionDateKeyPress(QObject *Sender, QChar &Key);
    void txtLvl2KeyPress(QObject *Sender, QChar &Key);
    void txtCallCodeKeyPress(QObject *Sender, QChar &Key);
    void txtLvl2Enter(QObject *Sender);
    void txtLvl2Exit(QObject *Sender);
    void txtCallCodeExit(QObject *Sender);
    void EditFirmwareVersionMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::MouseButtons Buttons,
                                      Qt::KeyboardModifiers Shift);
    void UpDown1Click(QObject *Sender, tUDBtnType Button);
    void UpDown2Click(QObject *Sender, tUDBtnType Button);
    void UpDown3Click(QObject *Sender, tUDBtnType Button);
    void UpDown4Click(QObject *Sender, tUDBtnType Button);

    // --- controls -------------------------------------------------------------------------
    TKeyEdit *txtClientName;
    std::array<TKeyEdit *, 5> txtClientAdd;
    TKeyEdit *txtClientTel;
    TKeyEdit *txtPanelLocation;
    TKeyEdit *txtInstallName;
    std::array<TKeyEdit *, 5> txtInstallAdd;
    TKeyEdit *txtServiceNo;
    TKeyEdit *txtEngineer;
    TKeyEdit *txtInstallDate;
    TKeyEdit *txtCommissionDate;
    TKeyEdit *EditFirmwareVersion;
    TKeyEdit *txtLvl2;
    TKeyEdit *txtLvl3;
    TKeyEdit *txtCallCode;
    TKeyEdit *txtAttackCode;
    TExitSpinEdit *txtAccTimeout;
    TExitSpinEdit *txtDivTimeout;
    QCheckBox *chkHTM2015;
    QCheckBox *chkAutoNightMode;
    TKeyEdit *mskNightMode;
    TKeyEdit *mskDayMode;
    TUpDown *UpDown1;
    TUpDown *UpDown2;
    TUpDown *UpDown3;
    TUpDown *UpDown4;
    QCheckBox *CheckBoxCallFollowInDayMode;
    platform::ComboBox *lstLogger;
    QCheckBox *chkSurveyor;
    platform::ComboBox *lstEmergSettings;
    platform::ComboBox *lstAttackSettings;
    QLabel *stxtCurrentDate;
    QLabel *stxtCurrentTime;
    QCheckBox *UploadTimeSelect;
    QLabel *LabelSystemName;
    TKeyEdit *EditSystemName;

private:
    // Building the controls (siteconfiglayout.cpp).
    void CreateControls();
    QFrame *CreateClientInstallPanel();
    QFrame *CreateAccessCodePanel();
    QFrame *CreateDelayTimePanel();
    QFrame *CreateLockoutTimePanel();
    void ConnectHandlers();

    TLumetraSiteFileNew &SiteFile() const;
    tLSiteConfig &Page() const;
    // A refill is running: text edits then leave the model alone.
    bool Updating() const;
    void SetTimeModesEnabled(bool pOn);
    void StoreMode(const std::function<void()> &pStore);
    void ShowModes();
    // hours (pHours) or minutes of the time in pEdit, one step up or down, wrapped alone.
    void StepTime(TKeyEdit *pEdit, bool pHours, tUDBtnType pButton);
    void CodeExit(TKeyEdit *pEdit, const QString &pMessage);
    void UpdateCodeOK();
    void ShowVersionReadOnly(bool pReadOnly);

    tSheetContext &fContext;
    bool fVersionFromPanel = false;
    // The client and installer edits in the order Enter walks them.
    QList<TKeyEdit *> fDetailEdits;
    // The message a code edit showed as the focus left it, for the command whose focus move
    // made it show; forgotten once that command's event has been handled.
    QString fCodeMessageShown;
    bool fCheckingCode = false;
};
