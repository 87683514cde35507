// The settings the editors and the report reach through the site file, each read and written in
// the record that holds it.

#include "model/sitefile.h"

#include "model/allcfgdata.h"
#include "model/calleridconfig.h"
#include "model/callerids.h"
#include "model/capcodes.h"
#include "model/devicerecords.h"
#include "model/devicesummary.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/placenamespage.h"
#include "model/siteconfig.h"

// --- lists and limits ----------------------------------------------------------------------

TLDeviceTypeList *TLumetraSiteFileNew::Device() const
{
    // The device list sits in the point data of the device records; the returned pointer reaches
    // the list held there, so edits made through it change the site file's devices.
    return Devices()->PointData()->Device();
}

// Reached through the zone configuration's zone data; RestoreFixedLists works on this same list's
// Zone items after a read.
TLZoneList *TLumetraSiteFileNew::ZoneList() const
{
    return ZoneConfig()->ZoneData()->ZoneList();
}

// The group list comes from the group configuration's data; RestoreFixedLists sizes it and repairs
// each group's three equations through this accessor.
TLGroupList *TLumetraSiteFileNew::GroupList() const
{
    return GroupConfig()->GroupData()->GroupList();
}

// Unlike the other lists, this one is reached from fAllCfgData directly, through the custom place
// names page rather than through a page accessor of the site file.
TRVXCustNames *TLumetraSiteFileNew::RVXCustNames() const
{
    return fAllCfgData->CustomPlaceNames()->CustomPlaceNames()->RVXCustNames();
}

// Cap codes and tone types both live on the paging page; Max_Area below reads the cap code list's
// Max through this accessor.
TLCapCodeList *TLumetraSiteFileNew::CapCodes() const
{
    return PagingConfigPage()->CapCodes();
}

// Shares the paging page with CapCodes; RestoreFixedLists sizes this list to ToneTypeCount entries
// after a read.
TLToneTypeList *TLumetraSiteFileNew::ToneTypeList() const
{
    return PagingConfigPage()->ToneTypeList();
}

// This is the list object behind the caller ID page. CallerIDPadded reads through it, while
// GetCallerID and SetCallerID go through the page.
TCallerIDList *TLumetraSiteFileNew::CallerIDList() const
{
    return CallerIDPage()->CallerIDList();
}

// Taken from the point data that holds the device list, not from the list's own Max.
int TLumetraSiteFileNew::Max_Device() const
{
    return Devices()->PointData()->Max_Device();
}

// The number of areas is the cap code list's Max. There is no setter, so it changes only when the
// cap code list itself is resized.
int TLumetraSiteFileNew::Max_Area() const
{
    return CapCodes()->Max();
}

// Read and written on the zone configuration, not on the list that ZoneList returns.
int TLumetraSiteFileNew::Max_Zone() const
{
    return ZoneConfig()->Max_Zone();
}

// Passes the value on as given; nothing at this level checks it.
void TLumetraSiteFileNew::SetMax_Zone(int pValue)
{
    ZoneConfig()->SetMax_Zone(pValue);
}

// Like the zone limit, this is kept on its configuration page rather than on the group list.
int TLumetraSiteFileNew::Max_Group() const
{
    return GroupConfig()->Max_Group();
}

// Passes the value on as given; nothing at this level checks it.
void TLumetraSiteFileNew::SetMax_Group(int pValue)
{
    GroupConfig()->SetMax_Group(pValue);
}

// --- client and installer ------------------------------------------------------------------

QString TLumetraSiteFileNew::ClientName() const { return SiteConfigPage()->ClientName(); }
// The client and installer fields all go to the site configuration page unchanged, with no
// trimming or checking at this level.
void TLumetraSiteFileNew::SetClientName(const QString &pValue) { SiteConfigPage()->SetClientName(pValue); }
QString TLumetraSiteFileNew::ClientTel() const { return SiteConfigPage()->ClientTel(); }
void TLumetraSiteFileNew::SetClientTel(const QString &pValue) { SiteConfigPage()->SetClientTel(pValue); }
// The line number goes through unchanged. After a read, RestoreFixedLists pads the page's
// ClientAddress memo to at least five lines.
QString TLumetraSiteFileNew::ClientAddressLine(int pLine) const { return SiteConfigPage()->GetClientAddress(pLine); }
void TLumetraSiteFileNew::SetClientAddressLine(int pLine, const QString &pValue)
{
    SiteConfigPage()->SetClientAddress(pLine, pValue);
}
QString TLumetraSiteFileNew::InstallerName() const { return SiteConfigPage()->InstallerName(); }
void TLumetraSiteFileNew::SetInstallerName(const QString &pValue) { SiteConfigPage()->SetInstallerName(pValue); }
// Same scheme as the client address: the page reads by line number, and RestoreFixedLists gives
// the InstallerAddress memo at least five lines.
QString TLumetraSiteFileNew::InstallerAddressLine(int pLine) const
{
    return SiteConfigPage()->GetInstallerAddress(pLine);
}
void TLumetraSiteFileNew::SetInstallerAddressLine(int pLine, const QString &pValue)
{
    SiteConfigPage()->SetInstallerAddress(pLine, pValue);
}
QString TLumetraSiteFileNew::PanelLocation() const { return SiteConfigPage()->PanelLocation(); }
void TLumetraSiteFileNew::SetPanelLocation(const QString &pValue) { SiteConfigPage()->SetPanelLocation(pValue); }
// Dates are held as text, and these accessors neither parse nor check their format.
QString TLumetraSiteFileNew::InstallDate() const { return SiteConfigPage()->InstallDate(); }
void TLumetraSiteFileNew::SetInstallDate(const QString &pValue) { SiteConfigPage()->SetInstallDate(pValue); }
QString TLumetraSiteFileNew::CommissionDate() const { return SiteConfigPage()->CommissionDate(); }
void TLumetraSiteFileNew::SetCommissionDate(const QString &pValue) { SiteConfigPage()->SetCommissionDate(pValue); }
QString TLumetraSiteFileNew::Engineer() const { return SiteConfigPage()->Engineer(); }
void TLumetraSiteFileNew::SetEngineer(const QString &pValue) { SiteConfigPage()->SetEngineer(pValue); }
QString TLumetraSiteFileNew::EngineerNo() const { return SiteConfigPage()->EngineerNo(); }
void TLumetraSiteFileNew::SetEngineerNo(const QString &pValue) { SiteConfigPage()->SetEngineerNo(pValue); }

// --- codes, timed mode, timeouts, logger, emergencies --------------------------------------

QString TLumetraSiteFileNew::AttackCode() const { return SiteConfigPage()->AttackCode(); }
// Codes are stored as given; nothing here checks their length or characters.
void TLumetraSiteFileNew::SetAttackCode(const QString &pValue) { SiteConfigPage()->SetAttackCode(pValue); }
QString TLumetraSiteFileNew::CallCode() const { return SiteConfigPage()->CallCode(); }
void TLumetraSiteFileNew::SetCallCode(const QString &pValue) { SiteConfigPage()->SetCallCode(pValue); }
QString TLumetraSiteFileNew::AL2Code() const { return SiteConfigPage()->AL2Code(); }
void TLumetraSiteFileNew::SetAL2Code(const QString &pValue) { SiteConfigPage()->SetAL2Code(pValue); }
QString TLumetraSiteFileNew::AL3Code() const { return SiteConfigPage()->AL3Code(); }
void TLumetraSiteFileNew::SetAL3Code(const QString &pValue) { SiteConfigPage()->SetAL3Code(pValue); }
// Times pass through as text, so a value that is no time of day is stored as it stands.
QString TLumetraSiteFileNew::NightModeTime() const { return SiteConfigPage()->NightModeTime(); }
void TLumetraSiteFileNew::SetNightModeTime(const QString &pValue) { SiteConfigPage()->SetNightModeTime(pValue); }
QString TLumetraSiteFileNew::DayModeTime() const { return SiteConfigPage()->DayModeTime(); }
void TLumetraSiteFileNew::SetDayModeTime(const QString &pValue) { SiteConfigPage()->SetDayModeTime(pValue); }
// Boolean settings go straight through to the site page.
bool TLumetraSiteFileNew::NightModeAutoenable() const { return SiteConfigPage()->NightModeAutoenable(); }
void TLumetraSiteFileNew::SetNightModeAutoenable(bool pValue) { SiteConfigPage()->SetNightModeAutoenable(pValue); }
bool TLumetraSiteFileNew::HTM2015Enable() const { return SiteConfigPage()->HTM2015Enable(); }
void TLumetraSiteFileNew::SetHTM2015Enable(bool pValue) { SiteConfigPage()->SetHTM2015Enable(pValue); }
// Timeouts are plain integers here, and no range is applied when they are set.
int TLumetraSiteFileNew::AccTimeout() const { return SiteConfigPage()->AccTimeout(); }
void TLumetraSiteFileNew::SetAccTimeout(int pValue) { SiteConfigPage()->SetAccTimeout(pValue); }
int TLumetraSiteFileNew::DivTimeout() const { return SiteConfigPage()->DivTimeout(); }
void TLumetraSiteFileNew::SetDivTimeout(int pValue) { SiteConfigPage()->SetDivTimeout(pValue); }
// The logger setting is a single integer on the site page, forwarded as is.
int TLumetraSiteFileNew::LoggerSetting() const { return SiteConfigPage()->LoggerSetting(); }
void TLumetraSiteFileNew::SetLoggerSetting(int pValue) { SiteConfigPage()->SetLoggerSetting(pValue); }
bool TLumetraSiteFileNew::SurveyorEnable() const { return SiteConfigPage()->SurveyorEnable(); }
void TLumetraSiteFileNew::SetSurveyorEnable(bool pValue) { SiteConfigPage()->SetSurveyorEnable(pValue); }
bool TLumetraSiteFileNew::EmergState() const { return SiteConfigPage()->EmergState(); }
void TLumetraSiteFileNew::SetEmergState(bool pValue) { SiteConfigPage()->SetEmergState(pValue); }
bool TLumetraSiteFileNew::AttackState() const { return SiteConfigPage()->AttackState(); }
void TLumetraSiteFileNew::SetAttackState(bool pValue) { SiteConfigPage()->SetAttackState(pValue); }

// --- paging, caller IDs, firmware ----------------------------------------------------------

tPagingMode TLumetraSiteFileNew::PagingMode() const { return PagingConfigPage()->PagingMode(); }
// Paging settings live on the paging configuration page, the same page that holds the cap code and
// tone type lists.
void TLumetraSiteFileNew::SetPagingMode(tPagingMode pValue) { PagingConfigPage()->SetPagingMode(pValue); }
// Read-only: the text form comes from the page and has no setter.
QString TLumetraSiteFileNew::PagingModeAsText() const { return PagingConfigPage()->PagingModeAsText(); }
int TLumetraSiteFileNew::PagerLevel() const { return PagingConfigPage()->PagerLevel(); }
void TLumetraSiteFileNew::SetPagerLevel(int pValue) { PagingConfigPage()->SetPagerLevel(pValue); }
int TLumetraSiteFileNew::RepageTime() const { return PagingConfigPage()->RepageTime(); }
void TLumetraSiteFileNew::SetRepageTime(int pValue) { PagingConfigPage()->SetRepageTime(pValue); }
// The index goes to the page unchanged, both when reading and when writing.
QString TLumetraSiteFileNew::GetCallerID(int i) const { return CallerIDPage()->GetCallerID(i); }
void TLumetraSiteFileNew::SetCallerID(int i, const QString &pValue) { CallerIDPage()->SetCallerID(i, pValue); }
// Reads through the list rather than the page, so the padded form comes from the list object
// itself.
QString TLumetraSiteFileNew::CallerIDPadded(int i) const { return CallerIDList()->GetCallerIDPadded(i); }
// Held on fAllCfgData itself rather than on a page.
QString TLumetraSiteFileNew::MainVersion() const { return fAllCfgData->MainVersion(); }
void TLumetraSiteFileNew::SetMainVersion(const QString &pValue) { fAllCfgData->SetMainVersion(pValue); }
