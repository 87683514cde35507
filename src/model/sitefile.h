#pragma once

#include "framework/fileproperty.h"
#include "model/page.h"
#include "model/pagingmode.h"

#include <QChar>
#include <QString>

class TCallerIDList;
class TLCapCodeList;
class TLDeviceTypeList;
class TLGroupList;
class TLToneTypeList;
class TLZoneList;
class TRVXCustNames;
class tLAllCfgData;
class tLCallerIDConfig;
class tLDeviceSummary;
class tLDevices;
class tLGroupConfig;
class tLPagingConfig;
class tLSiteConfig;
class tLZoneConfig;
class tMemoProperty;
class tRecordSender;
class tTransferStatus;

// The whole configuration of one site as one file ("Lumetra Site File", extension ".NLF"): the
// panel configuration "Config Data" and the free "Comments". It is also the one door through
// which the main window, the editors and the report reach the model: pages by their page
// number, transfers of a page, and every setting the editors show, each read and written in the
// record that holds it, so that writes stay undoable and mark the file dirty.
//
// Opening a file clears the tree first, which sets the DECT digit count back to 2; the data
// module sets the CFG file's count again when it wants another.
class TLumetraSiteFileNew : public tPexFileProperty
{
public:
    TLumetraSiteFileNew(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // --- life cycle ---------------------------------------------------------------------
    void Clear() override;
    // The file property's reader; whatever the file holds, it ends in a loaded tree or in the
    // error list, and leaves every list the records address by number whole.
    void DoLoad(tPexSender Sender, bool &pOK, const QString &pFileName) override;
    int DECTDigits() const { return fDECTDigits; }
    // A configuration that no longer comes from the file it was opened from (an import) forgets
    // the file's name, so that a later Save asks for one instead of writing over that file.
    void ForgetFileName() { SetFileName(QString()); }
    // Passed down through "Config Data" to the paging page and every cap code.
    void SetDECTDigits(int pValue);

    // --- pages and transfers ------------------------------------------------------------
    // The page of a page number (tPageID 1 to 8); none for 0 and any other number.
    tLPage *GetPage(int Index) const;
    tLPage *Page(int Index) const { return GetPage(Index); }
    // The status dialog of the transfers; not owned, and to be handed none before it goes.
    void SetTransferStatus(tTransferStatus *pStatus);
    // Fills the status with the page's lines for saving, shows it, then starts the page's
    // save. False when nothing was sent (also for a number that is no page).
    bool StartSave(int Index, tRecordSender *pCommsHandler);
    // Starts the page's load; filling and showing the status is the caller's.
    bool StartLoad(int Index, tRecordSender *pCommsHandler);
    bool ContinueSave(int Index, tRecordSender *pCommsHandler);
    bool ContinueLoad(int Index, tRecordSender *pCommsHandler);
    // Every record goes to "Config Data", the firmware version reply too.
    bool LoadData(QChar RecType, const QString &RecData);

    // --- pages --------------------------------------------------------------------------
    tLAllCfgData *AllCfgData() const { return fAllCfgData; }
    tLDeviceSummary *DeviceSummary() const;
    tLDevices *Devices() const;
    tLZoneConfig *ZoneConfig() const;
    tLGroupConfig *GroupConfig() const;
    tLSiteConfig *SiteConfigPage() const;
    tLPagingConfig *PagingConfigPage() const;
    tLCallerIDConfig *CallerIDPage() const;

    // --- lists and limits ---------------------------------------------------------------
    TLDeviceTypeList *Device() const;
    TLZoneList *ZoneList() const;
    TLGroupList *GroupList() const;
    TRVXCustNames *RVXCustNames() const;
    TLCapCodeList *CapCodes() const;
    TLToneTypeList *ToneTypeList() const;
    TCallerIDList *CallerIDList() const;
    tMemoProperty *Comments() const { return fComments; }
    int Max_Device() const;
    int Max_Area() const;
    int Max_Zone() const;
    void SetMax_Zone(int pValue);
    int Max_Group() const;
    void SetMax_Group(int pValue);

    // --- client and installer -----------------------------------------------------------
    QString ClientName() const;
    void SetClientName(const QString &pValue);
    QString ClientTel() const;
    void SetClientTel(const QString &pValue);
    // Lines 1 to 5 of the address.
    QString ClientAddress1() const { return ClientAddressLine(0); }
    QString ClientAddress2() const { return ClientAddressLine(1); }
    QString ClientAddress3() const { return ClientAddressLine(2); }
    QString ClientAddress4() const { return ClientAddressLine(3); }
    QString ClientAddress5() const { return ClientAddressLine(4); }
    void SetClientAddress1(const QString &pValue) { SetClientAddressLine(0, pValue); }
    void SetClientAddress2(const QString &pValue) { SetClientAddressLine(1, pValue); }
    void SetClientAddress3(const QString &pValue) { SetClientAddressLine(2, pValue); }
    void SetClientAddress4(const QString &pValue) { SetClientAddressLine(3, pValue); }
    void SetClientAddress5(const QString &pValue) { SetClientAddressLine(4, pValue); }
    QString InstallerName() const;
    void SetInstallerName(const QString &pValue);
    QString InstallerAddress1() const { return InstallerAddressLine(0); }
    QString InstallerAddress2() const { return InstallerAddressLine(1); }
    QString InstallerAddress3() const { return InstallerAddressLine(2); }
    QString InstallerAddress4() const { return InstallerAddressLine(3); }
    QString InstallerAddress5() const { return InstallerAddressLine(4); }
    void SetInstallerAddress1(const QString &pValue) { SetInstallerAddressLine(0, pValue); }
    void SetInstallerAddress2(const QString &pValue) { SetInstallerAddressLine(1, pValue); }
    void SetInstallerAddress3(const QString &pValue) { SetInstallerAddressLine(2, pValue); }
    void SetInstallerAddress4(const QString &pValue) { SetInstallerAddressLine(3, pValue); }
    void SetInstallerAddress5(const QString &pValue) { SetInstallerAddressLine(4, pValue); }
    QString PanelLocation() const;
    void SetPanelLocation(const QString &pValue);
    QString InstallDate() const;
    void SetInstallDate(const QString &pValue);
    QString CommissionDate() const;
    void SetCommissionDate(const QString &pValue);
    QString Engineer() const;
    void SetEngineer(const QString &pValue);
    QString EngineerNo() const;
    void SetEngineerNo(const QString &pValue);

    // --- codes, timed mode, timeouts, logger, emergencies -------------------------------
    QString AttackCode() const;
    void SetAttackCode(const QString &pValue);
    QString CallCode() const;
    void SetCallCode(const QString &pValue);
    QString AL2Code() const;
    void SetAL2Code(const QString &pValue);
    QString AL3Code() const;
    void SetAL3Code(const QString &pValue);
    QString NightModeTime() const;
    void SetNightModeTime(const QString &pValue);
    QString DayModeTime() const;
    void SetDayModeTime(const QString &pValue);
    bool NightModeAutoenable() const;
    void SetNightModeAutoenable(bool pValue);
    bool HTM2015Enable() const;
    void SetHTM2015Enable(bool pValue);
    int AccTimeout() const;
    void SetAccTimeout(int pValue);
    int DivTimeout() const;
    void SetDivTimeout(int pValue);
    int LoggerSetting() const;
    void SetLoggerSetting(int pValue);
    bool SurveyorEnable() const;
    void SetSurveyorEnable(bool pValue);
    bool EmergState() const;
    void SetEmergState(bool pValue);
    bool AttackState() const;
    void SetAttackState(bool pValue);

    // --- paging, caller IDs, firmware ---------------------------------------------------
    tPagingMode PagingMode() const;
    void SetPagingMode(tPagingMode pValue);
    QString PagingModeAsText() const;
    int PagerLevel() const;
    void SetPagerLevel(int pValue);
    int RepageTime() const;
    void SetRepageTime(int pValue);
    QString GetCallerID(int i) const;
    void SetCallerID(int i, const QString &pValue);
    // The name in exactly 16 characters.
    QString CallerIDPadded(int i) const;
    QString MainVersion() const;
    void SetMainVersion(const QString &pValue);

    // --- devices and place names --------------------------------------------------------
    // The names of a device type, through the tree's translation (which leaves them English).
    QString FullDeviceName(int Index);
    QString ShortDeviceName(int Index);
    bool IsArea(int Index) const;
    bool IsGroup(int Index) const;
    bool IsZone(int Index) const;
    // The first custom place-name item whose name equals pValue, ASCII letters compared
    // without regard to case; -1 when none does.
    int RVXCustomNameIndex(const QString &pValue) const;

private:
    QString ClientAddressLine(int pLine) const;
    void SetClientAddressLine(int pLine, const QString &pValue);
    QString InstallerAddressLine(int pLine) const;
    void SetInstallerAddressLine(int pLine, const QString &pValue);
    // Gives back every list and address line the records and editors reach by number that the
    // file left short, warning for each; answers whether anything was restored.
    bool RestoreFixedLists();

    tLAllCfgData *fAllCfgData;
    tMemoProperty *fComments;
    int fDECTDigits = 2;
};
