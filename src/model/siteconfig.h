#pragma once

#include "framework/event.h"
#include "model/awaitedreply.h"
#include "model/page.h"

#include <QDateTime>
#include <QStringList>

class tAccessCodes;
class tAttackCode;
class tCallCode;
class tEmergencyModeSettings;
class tLSiteRecord;
class tLSystemName;
class tLoggerSetting;
class tMemoProperty;
class tPexSimpleProperty;
class tTimedModeSettings;
class tTimeouts;

// What the page needs of the main window's check box "Copy PC Time to Panel on Program:": a
// save sends the PC's clock when it is checked and unchecks it once the panel has taken the
// clock. Bind both to the box (or its window): an event whose object is gone reads as
// unchecked, as an unassigned one does.
struct tCopyTimeCB
{
    tEvent<bool()> Checked;
    tEvent<void()> Uncheck;
};

// The site's general settings: client and installer details kept only in the site file, and the
// panel's site settings in eight records that the page writes and reads one after another. A
// save may also set the panel's clock from the PC's.
class tLSiteConfig : public tLPage
{
public:
    // The record produced last; scIdle before the first and after the last.
    enum tMode {
        scIdle,
        scAttackCode,
        scAccessCodes,
        scCallCode,
        scDateTime,
        scTimedModeSettings,
        scTimeouts,
        scLoggerSetting,
        scEmergencyModeSettings,
        scSystemName,
    };
    using tClock = QDateTime (*)();

    tLSiteConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // --- client and installer details -----------------------------------------------------
    QString ClientName() const;
    void SetClientName(const QString &pValue);
    tMemoProperty *ClientAddress() const { return fClientAddress; }
    // Address lines 0 to 4 (ClientAddress1 to ClientAddress5); another line throws the
    // list-index error.
    QString GetClientAddress(int pLine) const;
    void SetClientAddress(int pLine, const QString &pValue);
    QString ClientTel() const;
    void SetClientTel(const QString &pValue);
    QString InstallerName() const;
    void SetInstallerName(const QString &pValue);
    tMemoProperty *InstallerAddress() const { return fInstallerAddress; }
    QString GetInstallerAddress(int pLine) const;
    void SetInstallerAddress(int pLine, const QString &pValue);
    QString PanelLocation() const;
    void SetPanelLocation(const QString &pValue);
    QString InstallDate() const;
    void SetInstallDate(const QString &pValue);
    QString CommissionDate() const;
    void SetCommissionDate(const QString &pValue);
    QString EngineerNo() const;
    void SetEngineerNo(const QString &pValue);
    QString Engineer() const;
    void SetEngineer(const QString &pValue);

    // --- panel settings, held by the records ----------------------------------------------
    QString AttackCode() const;
    void SetAttackCode(const QString &pValue);
    QString AL2Code() const;
    void SetAL2Code(const QString &pValue);
    QString AL3Code() const;
    void SetAL3Code(const QString &pValue);
    QString CallCode() const;
    void SetCallCode(const QString &pValue);
    QString NightModeTime() const;
    void SetNightModeTime(const QString &pValue);
    QString DayModeTime() const;
    void SetDayModeTime(const QString &pValue);
    bool NightModeAutoenable() const;
    void SetNightModeAutoenable(bool pValue);
    bool HTM2015Enable() const;
    void SetHTM2015Enable(bool pValue);
    bool CallFollowInDayMode() const;
    void SetCallFollowInDayMode(bool pValue);
    // Set with the firmware version: whether the panel knows call follow in day mode.
    bool CallFollowInDayModeEnabled() const;
    void SetCallFollowInDayModeEnabled(bool pValue);
    int AccTimeout() const;
    void SetAccTimeout(int pValue);
    int DivTimeout() const;
    void SetDivTimeout(int pValue);
    int LoggerSetting() const;
    void SetLoggerSetting(int pValue);
    bool SurveyorEnable() const;
    void SetSurveyorEnable(bool pValue);
    bool LoggerEnabled() const;
    bool EmergState() const;
    void SetEmergState(bool pValue);
    bool AttackState() const;
    void SetAttackState(bool pValue);
    QString SystemName() const;
    void SetSystemName(const QString &pValue);

    // Set with the firmware version by the main window. The system name goes to and from the
    // panel only while this is on and its record is enabled for transfer.
    bool SystemNameEnabled() const { return fSystemNameEnabled; }
    void SetSystemNameEnabled(bool pValue) { fSystemNameEnabled = pValue; }
    // The record the version switches enable and disable.
    tLSystemName *SystemNameRecord() const { return fSystemName; }

    const tCopyTimeCB &CopyTimeCB() const { return fCopyTimeCB; }
    void SetCopyTimeCB(const tCopyTimeCB &pValue) { fCopyTimeCB = pValue; }
    // Where the PC's date and time come from; the system clock unless set.
    void SetClock(tClock pClock) { fClock = pClock; }

    // What the last load could not store (a night-mode time from the panel that is no time of
    // day), one text each; emptied when a load starts.
    const QStringList &LoadWarnings() const { return fLoadWarnings; }

    // --- transfer ---------------------------------------------------------------------------
    tMode Mode() const { return fMode; }
    void ResetSaveStatus() override;
    void ResetLoadStatus() override;
    // Takes only the reply to the request sent last, and only when it is as long as its layout
    // asks; anything else answers False, so that the caller asks again.
    bool LoadData(QChar RecType, const QString &RecData) override;
    QString GetDataToSend() override;
    QString GetReqData() override;

    // Adds the five address lines to each address memo after the clear, so that lines 0 to 4
    // always exist.
    void Clear() override;

private:
    tMode NextMode(bool pSaving) const;
    tLSiteRecord *RecordOf(tMode pMode) const;
    QString DataOf(tMode pMode);

    tMode fMode = scIdle;
    tAttackCode *fAttackCode;
    tAccessCodes *fAccessCodes;
    tCallCode *fCallCode;
    tCopyTimeCB fCopyTimeCB;
    tTimedModeSettings *fTimedModeSettings;
    tTimeouts *fTimeouts;
    tLoggerSetting *fLoggerSetting;
    tEmergencyModeSettings *fEmergencyModeSettings;
    tLSystemName *fSystemName;
    bool fSystemNameEnabled = false;
    tPexSimpleProperty *FClientName;
    tMemoProperty *fClientAddress;
    tPexSimpleProperty *FClientTel;
    tPexSimpleProperty *FPanelLocation;
    tPexSimpleProperty *FInstallDate;
    tPexSimpleProperty *FCommissionDate;
    tPexSimpleProperty *FInstaller;
    tMemoProperty *fInstallerAddress;
    tPexSimpleProperty *FEngineer;
    tPexSimpleProperty *FEngineerNo;

    tClock fClock = &QDateTime::currentDateTime;
    tAwaitedReply fAwaitedReply;
    QStringList fLoadWarnings;
};
