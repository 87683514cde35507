/*
 * Each getter and setter reads or writes the simple property, address memo or record that holds
 * the value, so the page keeps no copy of its own. Transfers walk the tMode steps: GetDataToSend
 * and GetReqData each take NextMode from fMode, skip steps that yield no text, and stop at the
 * first text or at scIdle. NextMode puts the clock after the call code only on a save with the
 * copy-time box checked, and the system name only while fSystemNameEnabled is on. GetReqData
 * registers each request in fAwaitedReply, and LoadData then hands a reply only to that record.
 */
#include "model/siteconfig.h"

#include "framework/memoproperty.h"
#include "model/siterecords.h"

namespace {

constexpr int AddressLines = 5;

// Builds a plain text child under pOwner, named by a Latin-1 literal.
tPexSimpleProperty *NewText(const char *pName, tPexCompoundProperty *pOwner)
{
    return NewProperty<tPexSimpleProperty>(QLatin1String(pName), pOwner);
}

} // namespace

// The children are made in their order in the site file, not in the order of the fields.
tLSiteConfig::tLSiteConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLPage(pPropertyName, pOwner)
{
    FClientName = NewText("Client Name", this);
    fClientAddress = NewProperty<tMemoProperty>(QStringLiteral("Client Address"), this);
    FClientTel = NewText("Client Tel", this);
    FInstaller = NewText("Installer Name", this);
    fInstallerAddress = NewProperty<tMemoProperty>(QStringLiteral("Installer Address"), this);
    FPanelLocation = NewText("Panel Location", this);
    FInstallDate = NewText("Install Date", this);
    FCommissionDate = NewText("Commission Date", this);
    FEngineerNo = NewText("Engineer No.", this);
    FEngineer = NewText("Engineer", this);
    fAttackCode = NewProperty<tAttackCode>(QStringLiteral("Attack Code"), this);
    fAccessCodes = NewProperty<tAccessCodes>(QStringLiteral("Access Codes"), this);
    fCallCode = NewProperty<tCallCode>(QStringLiteral("Call Code"), this);
    fTimedModeSettings = NewProperty<tTimedModeSettings>(QStringLiteral("Timed Mode Settings"), this);
    fTimeouts = NewProperty<tTimeouts>(QStringLiteral("Timeouts"), this);
    fLoggerSetting = NewProperty<tLoggerSetting>(QStringLiteral("Logger setting"), this);
    fEmergencyModeSettings = NewProperty<tEmergencyModeSettings>(QStringLiteral("Emergency Mode Settings"), this);
    fSystemName = NewProperty<tLSystemName>(QStringLiteral("System Name"), this);
}

void tLSiteConfig::Clear()
{
    tLPage::Clear();
    // Each pass appends one empty line to both memos, so five passes give the two addresses the
    // same line numbers.
    for (int i = 0; i < AddressLines; ++i) {
        fClientAddress->Add(QString());
        fInstallerAddress->Add(QString());
    }
}

// --- client and installer details ----------------------------------------------------------

QString tLSiteConfig::ClientName() const { return FClientName->Value(); }
void tLSiteConfig::SetClientName(const QString &pValue) { FClientName->SetValue(pValue); }
QString tLSiteConfig::GetClientAddress(int pLine) const { return fClientAddress->Strings(pLine); }
void tLSiteConfig::SetClientAddress(int pLine, const QString &pValue) { fClientAddress->SetStrings(pLine, pValue); }
QString tLSiteConfig::ClientTel() const { return FClientTel->Value(); }
void tLSiteConfig::SetClientTel(const QString &pValue) { FClientTel->SetValue(pValue); }
QString tLSiteConfig::InstallerName() const { return FInstaller->Value(); }
void tLSiteConfig::SetInstallerName(const QString &pValue) { FInstaller->SetValue(pValue); }
QString tLSiteConfig::GetInstallerAddress(int pLine) const { return fInstallerAddress->Strings(pLine); }
void tLSiteConfig::SetInstallerAddress(int pLine, const QString &pValue)
{
    fInstallerAddress->SetStrings(pLine, pValue);
}
QString tLSiteConfig::PanelLocation() const { return FPanelLocation->Value(); }
void tLSiteConfig::SetPanelLocation(const QString &pValue) { FPanelLocation->SetValue(pValue); }
QString tLSiteConfig::InstallDate() const { return FInstallDate->Value(); }
void tLSiteConfig::SetInstallDate(const QString &pValue) { FInstallDate->SetValue(pValue); }
QString tLSiteConfig::CommissionDate() const { return FCommissionDate->Value(); }
void tLSiteConfig::SetCommissionDate(const QString &pValue) { FCommissionDate->SetValue(pValue); }
QString tLSiteConfig::EngineerNo() const { return FEngineerNo->Value(); }
void tLSiteConfig::SetEngineerNo(const QString &pValue) { FEngineerNo->SetValue(pValue); }
QString tLSiteConfig::Engineer() const { return FEngineer->Value(); }
void tLSiteConfig::SetEngineer(const QString &pValue) { FEngineer->SetValue(pValue); }

// --- panel settings ------------------------------------------------------------------------

QString tLSiteConfig::AttackCode() const { return fAttackCode->AttackCode(); }
// Each panel setting lives in the record that sends it, so a change here is part of the next save
// of that record.
void tLSiteConfig::SetAttackCode(const QString &pValue) { fAttackCode->SetAttackCode(pValue); }
QString tLSiteConfig::AL2Code() const { return fAccessCodes->AL2Code(); }
void tLSiteConfig::SetAL2Code(const QString &pValue) { fAccessCodes->SetAL2Code(pValue); }
QString tLSiteConfig::AL3Code() const { return fAccessCodes->AL3Code(); }
void tLSiteConfig::SetAL3Code(const QString &pValue) { fAccessCodes->SetAL3Code(pValue); }
QString tLSiteConfig::CallCode() const { return fCallCode->CallCode(); }
void tLSiteConfig::SetCallCode(const QString &pValue) { fCallCode->SetCallCode(pValue); }
QString tLSiteConfig::NightModeTime() const { return fTimedModeSettings->NightModeTime(); }
void tLSiteConfig::SetNightModeTime(const QString &pValue) { fTimedModeSettings->SetNightModeTime(pValue); }
QString tLSiteConfig::DayModeTime() const { return fTimedModeSettings->DayModeTime(); }
void tLSiteConfig::SetDayModeTime(const QString &pValue) { fTimedModeSettings->SetDayModeTime(pValue); }
bool tLSiteConfig::NightModeAutoenable() const { return fTimedModeSettings->NightModeAutoenable(); }
void tLSiteConfig::SetNightModeAutoenable(bool pValue) { fTimedModeSettings->SetNightModeAutoenable(pValue); }
bool tLSiteConfig::HTM2015Enable() const { return fTimedModeSettings->HTM2015Enable(); }
void tLSiteConfig::SetHTM2015Enable(bool pValue) { fTimedModeSettings->SetHTM2015Enable(pValue); }
bool tLSiteConfig::CallFollowInDayMode() const { return fTimedModeSettings->CallFollowInDayMode(); }
void tLSiteConfig::SetCallFollowInDayMode(bool pValue) { fTimedModeSettings->SetCallFollowInDayMode(pValue); }
// Kept in the timed-mode record next to the value it governs; the header has it set with the
// firmware version.
bool tLSiteConfig::CallFollowInDayModeEnabled() const { return fTimedModeSettings->CallFollowInDayModeEnabled(); }
void tLSiteConfig::SetCallFollowInDayModeEnabled(bool pValue)
{
    fTimedModeSettings->SetCallFollowInDayModeEnabled(pValue);
}
int tLSiteConfig::AccTimeout() const { return fTimeouts->AccTimeout(); }
void tLSiteConfig::SetAccTimeout(int pValue) { fTimeouts->SetAccTimeout(pValue); }
int tLSiteConfig::DivTimeout() const { return fTimeouts->DivTimeout(); }
void tLSiteConfig::SetDivTimeout(int pValue) { fTimeouts->SetDivTimeout(pValue); }
int tLSiteConfig::LoggerSetting() const { return fLoggerSetting->LoggerSetting(); }
void tLSiteConfig::SetLoggerSetting(int pValue) { fLoggerSetting->SetLoggerSetting(pValue); }
bool tLSiteConfig::SurveyorEnable() const { return fLoggerSetting->SurveyorEnable(); }
void tLSiteConfig::SetSurveyorEnable(bool pValue) { fLoggerSetting->SetSurveyorEnable(pValue); }
// Read-only here: whether the logger is on comes from the logger record, not from a stored flag of
// this page.
bool tLSiteConfig::LoggerEnabled() const { return fLoggerSetting->LoggerEnabled(); }
bool tLSiteConfig::EmergState() const { return fEmergencyModeSettings->EmergState(); }
void tLSiteConfig::SetEmergState(bool pValue) { fEmergencyModeSettings->SetEmergState(pValue); }
bool tLSiteConfig::AttackState() const { return fEmergencyModeSettings->AttackState(); }
void tLSiteConfig::SetAttackState(bool pValue) { fEmergencyModeSettings->SetAttackState(pValue); }
QString tLSiteConfig::SystemName() const { return fSystemName->SystemName(); }
void tLSiteConfig::SetSystemName(const QString &pValue) { fSystemName->SetSystemName(pValue); }

// --- transfer ------------------------------------------------------------------------------

void tLSiteConfig::ResetSaveStatus()
{
    // Back at scIdle, the next NextMode falls to the default branch and gives scAttackCode (scIdle
    // + 1), so a new save starts from the first record.
    fMode = scIdle;
    fAwaitedReply.Clear();
}

void tLSiteConfig::ResetLoadStatus()
{
    tLPage::ResetLoadStatus();
    // Warnings build up over every reply of one load and are dropped only here, when the next load
    // starts.
    fLoadWarnings.clear();
}

// The clock goes out between the call code and the timed mode settings, on a save only; the
// system name only while the firmware offers it.
tLSiteConfig::tMode tLSiteConfig::NextMode(bool pSaving) const
{
    // Example: from scCallCode on a save with the box checked the next step is scDateTime, then
    // scDateTime + 1 = scTimedModeSettings; on a load, or with the box clear, scTimedModeSettings
    // follows scCallCode directly.
    switch (fMode) {
    case scCallCode:
        // Fire gives false when Checked is unassigned or its object is gone, so the clock is then
        // left out.
        return pSaving && Fire(fCopyTimeCB.Checked) ? scDateTime : scTimedModeSettings;
    case scEmergencyModeSettings:
        return fSystemNameEnabled ? scSystemName : scIdle;
    case scSystemName:
        return scIdle;
    default:
        return tMode(fMode + 1);
    }
}

tLSiteRecord *tLSiteConfig::RecordOf(tMode pMode) const
{
    // No record for scIdle or scDateTime: callers read the null as nothing to send or ask for at
    // that step.
    switch (pMode) {
    case scAttackCode: return fAttackCode;
    case scAccessCodes: return fAccessCodes;
    case scCallCode: return fCallCode;
    case scTimedModeSettings: return fTimedModeSettings;
    case scTimeouts: return fTimeouts;
    case scLoggerSetting: return fLoggerSetting;
    case scEmergencyModeSettings: return fEmergencyModeSettings;
    case scSystemName: return fSystemName;
    case scIdle:
    case scDateTime: break;
    }
    return nullptr;
}

QString tLSiteConfig::DataOf(tMode pMode)
{
    if (pMode == scDateTime) {
        // The clock record reads the time from fClock, which is the system clock unless SetClock
        // replaced it.
        fRecType = DateTimeRecordType;
        return DateTimeRecordData(fClock(), this);
    }
    tLSiteRecord *record = RecordOf(pMode);
    // The empty text makes the GetDataToSend loop go on to the next step.
    if (!record)
        return QString();
    // An encoder that throws leaves the mode where it was: the record is neither sent nor
    // passed over.
    const QString data = record->GetDataToSend();
    // The type is taken only after the encoder returns, so a throw leaves fRecType as it was too.
    fRecType = record->TxSetID();
    return data;
}

QString tLSiteConfig::GetDataToSend()
{
    // A save waits for no reply, so a request left over from a load is dropped here.
    fAwaitedReply.Clear();
    QString data;
    // Example: at scEmergencyModeSettings with the system name off, next is scIdle, DataOf gives
    // empty, fMode becomes scIdle and the empty result ends the save.
    do {
        // The next step is worked out from the step produced last, before fMode is touched.
        const tMode next = NextMode(true);
        const bool checkingOnly = CheckingOnly();
        // The panel has acknowledged the clock; a check sent nothing.
        if (fMode == scDateTime && !checkingOnly)
            Fire(fCopyTimeCB.Uncheck);
        // A check goes on past a refused record to find the others; a save stays before it.
        if (checkingOnly)
            fMode = next;
        // On a save fMode still names the previous step here, so a throw from DataOf makes the
        // same record be tried again; a check has already moved past it.
        data = DataOf(next);
        fMode = next;
    } while (data.isEmpty() && fMode != scIdle);
    return data;
}

QString tLSiteConfig::GetReqData()
{
    QString request;
    do {
        // A load passes false, so scDateTime is never a step: the clock is only sent, never read
        // back.
        const tMode next = NextMode(false);
        tLSiteRecord *record = RecordOf(next);
        request = record ? record->GetReqData() : QString();
        // Registered even when nothing is asked (a null record and length 0 at scIdle), which
        // replaces the previous request.
        fAwaitedReply.Await(record, request, record ? record->ReplyLength() : 0);
        fMode = next;
    } while (request.isEmpty() && fMode != scIdle);
    return request;
}

// A record of another type, one that comes when nothing was asked or one too short for its
// layout would overwrite settings with what the panel did not mean as an answer. While a reply
// is awaited the mode names the record asked.
bool tLSiteConfig::LoadData(QChar RecType, const QString &RecData)
{
    // Taken before delivery because fMode names the record the request went to.
    tLSiteRecord *asked = RecordOf(fMode);
    if (!fAwaitedReply.Deliver(RecType, RecData))
        return false;
    // Warnings from every accepted reply are appended, so LoadWarnings covers the whole load.
    fLoadWarnings << asked->ReplyWarnings();
    return true;
}
