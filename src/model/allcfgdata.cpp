#include "model/allcfgdata.h"

#include "model/calleridconfig.h"
#include "model/devicerecords.h"
#include "model/devicesummary.h"
#include "model/pagingconfig.h"
#include "model/pagingrecords.h"
#include "model/placenamespage.h"
#include "model/siteconfig.h"
#include "model/settingranges.h"
#include "model/siterecords.h"

#include <QScopeGuard>

namespace {

// The type of the panel's firmware version reply.
constexpr QChar FirmwareVersionType = u'\\';

} // namespace

// The children are made in transfer order, which is also their order in the site file.
tLAllCfgData::tLAllCfgData(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLPage(pPropertyName, pOwner)
    , fMainVersion(nullptr)
    , fDeviceSummary(NewProperty<tLDeviceSummary>(QStringLiteral("Device Summary Page"), this))
    , fCustomPlaceNames(NewProperty<tLCustomPlaceNames>(QStringLiteral("Custom PlaceNames Page"), this))
    , fSiteCfg(NewProperty<tLSiteConfig>(QStringLiteral("Site Config Page"), this))
    , fPagingConfig(NewProperty<tLPagingConfig>(QStringLiteral("Paging Config Page"), this))
    , fCallerIDConfig(NewProperty<tLCallerIDConfig>(QStringLiteral("Caller IDs Page"), this))
{
    fMainVersion = NewProperty<tPexSimpleProperty>(QStringLiteral("Firmware Version"), this);
    // Installing the handler runs it once: the records start switched for an unknown version.
    fMainVersion->SetOnChange(tPexOnChange::Bind(this, &tLAllCfgData::FirmwareVersionChange));
}

std::vector<tPexBaseProperty *> tLAllCfgData::Pages() const
{
    return {fDeviceSummary, fCustomPlaceNames, fSiteCfg, fPagingConfig, fCallerIDConfig};
}

QString tLAllCfgData::MainVersion() const
{
    return fMainVersion->Value();
}

void tLAllCfgData::SetMainVersion(const QString &pValue)
{
    fMainVersion->SetValue(pValue);
}

tVersionRange tLAllCfgData::VersionRange()
{
    return RangeOf(MainVersion());
}

tVersionRange tLAllCfgData::RangeOf(const QString &pVersion) const
{
    const QString notAvailable = QStringLiteral("Not Available");
    return VersionRangeOf(pVersion, OnTranslate ? OnTranslate(notAvailable) : notAvailable);
}

void tLAllCfgData::SetDECTDigits(int pValue)
{
    fDECTDigits = pValue;
    fPagingConfig->SetDECTDigits(pValue);
}

void tLAllCfgData::TakeVersion(const QString &pVersion)
{
    const bool was = fTakingVersion;
    fTakingVersion = true;
    const auto restore = qScopeGuard([this, was] { fTakingVersion = was; });
    SetMainVersion(pVersion);
}

void tLAllCfgData::TakePanelVersion(const QString &pVersion)
{
    const bool sameRules = SameSiteRules(VersionRange(), RangeOf(pVersion));
    // Heard before the site takes it: the history can still tell what the rules of the version
    // it replaces set, and put that back before this firmware's rules are kept.
    if (fOnPanelVersion) {
        fOnPanelVersion(sameRules);
    } else if (!sameRules) {
        // The steps recorded before were taken under another firmware's rules: undone or
        // redone, they could give back what this one forbids, so they are no longer offered.
        ExecuteUndoableAction(this, undoClearUndoList2, QString());
    }
    // What the panel tells of itself is no edit: nothing to undo. What its firmware forbids
    // (a level its list lacks, DECT paging) goes with it, unrecorded too.
    const tUnrecordedChanges quiet(*this);
    TakeVersion(pVersion);
}

void tLAllCfgData::FirmwareVersionChange(tPexBaseProperty *)
{
    const bool was = fSwitchingVersion;
    fSwitchingVersion = true;
    const auto restore = qScopeGuard([this, was] { fSwitchingVersion = was; });
    // Kept before the window hears of the change, so the sheets it refills show the site as the
    // new firmware has it.
    if (fTakingVersion)
        KeepRules();
    // The main window switches its controls first (and provisionally the paging page); the
    // switches below then decide.
    Fire(fOnVersionChange, VersionRange());

    const tVersionSwitches on = VersionSwitchesOf(VersionRange());
    fCallerIDConfig->CallIDsRec()->SetEnabledForTransfer(on.CallerIDs);
    fPagingConfig->SetPagingModeEnabled(on.PagingMode);
    fPagingConfig->DECTProtocolRec()->SetEnabledForTransfer(on.DECTProtocol);
    fPagingConfig->PagerSettings()->SetPagerLevels(PagerLevelsOf(VersionRange()));
    fSiteCfg->SystemNameRecord()->SetEnabledForTransfer(on.SystemName);
    tZoneData *zones = fDeviceSummary->ZoneConfig()->ZoneData();
    zones->SetMZ(on.MZ);
    zones->HoldEveryZone();
}

bool tLAllCfgData::KeepRules()
{
    bool changed = false;
    const auto keep = [&changed](bool pBroken, const auto &pMend) {
        if (pBroken) {
            pMend();
            changed = true;
        }
    };
    keep(fSiteCfg->SurveyorEnable() && fSiteCfg->LoggerSetting() != kSurveyorLoggerSetting,
         [this] { fSiteCfg->SetLoggerSetting(kSurveyorLoggerSetting); });
    keep(fSiteCfg->HTM2015Enable() && fSiteCfg->NightModeAutoenable(),
         [this] { fSiteCfg->SetNightModeAutoenable(false); });
    const tVersionRange range = VersionRange();
    keep(!PagingModeChoiceOf(range) && fPagingConfig->PagingMode() != pmRadioPager,
         [this] { fPagingConfig->SetPagingMode(pmRadioPager); });
    const int level = fPagingConfig->PagerLevel();
    const int shown = PagerLevelShown(range, level);
    keep(shown != level, [this, shown] { fPagingConfig->SetPagerLevel(shown); });
    return changed;
}

tLPage *tLAllCfgData::PageOf(tMode pMode) const
{
    switch (pMode) {
    case allDeviceSummary:
        return fDeviceSummary;
    case allCustomPlaceNames:
        return fCustomPlaceNames;
    case allSiteConfig:
        return fSiteCfg;
    case allPagingConfig:
        return fPagingConfig;
    case allCallerIDConfig:
        return fCallerIDConfig;
    case allIdle:
        break;
    }
    return nullptr;
}

void tLAllCfgData::ResetSaveStatus()
{
    fMode = allIdle;
}

void tLAllCfgData::ForgetRequests()
{
    ResetSaveStatus();
    // Resetting a page drops the request it has outstanding, the one of every part below it too.
    for (int mode = allDeviceSummary; mode <= allCallerIDConfig; ++mode)
        PageOf(tMode(mode))->ResetSaveStatus();
}

void tLAllCfgData::Enter(tMode pMode, bool pSave)
{
    // A page starts from its first record, whatever an earlier transfer left.
    fMode = pMode;
    tLPage *page = PageOf(pMode);
    pSave ? page->ResetSaveStatus() : page->ResetLoadStatus();
}

QString tLAllCfgData::Next(bool pSave)
{
    if (fMode == allIdle)
        Enter(allDeviceSummary, pSave);
    for (;;) {
        tLPage *page = PageOf(fMode);
        const QString text = pSave ? page->GetDataToSend() : page->GetReqData();
        fRecType = page->RecType();
        if (!text.isEmpty())
            return text;
        if (fMode == allCallerIDConfig) {
            fMode = allIdle;
            return text;
        }
        // A page that is done is not asked again (some would start over): the next one is.
        Enter(tMode(fMode + 1), pSave);
    }
}

bool tLAllCfgData::LoadData(QChar RecType, const QString &RecData)
{
    if (RecType == FirmwareVersionType) {
        TakePanelVersion(RecData);
        return true;
    }
    for (int mode = allDeviceSummary; mode <= allCallerIDConfig; ++mode) {
        if (PageOf(tMode(mode))->LoadData(RecType, RecData))
            return true;
    }
    return false;
}
