/*
 * Resets a site file to the values of a new setup. ClearSetupValues runs six helpers in turn, each
 * resetting one part of the file: custom place names, devices, zones and group routing, site
 * settings, paging, and caller IDs. All of them write through the site file's own setters and
 * lists. The device, zone, group, cap code and tone loops skip items that come back null.
 */
#include "ui/newsetup.h"

#include "model/areaarray.h"
#include "model/callerids.h"
#include "model/capcodes.h"
#include "model/custnames.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
#include "model/pagingmode.h"
#include "model/siteconfig.h"
#include "model/sitefile.h"
#include "model/tonetypes.h"

#include <QString>

namespace {

// Custom names run from 0 to this index inclusive, 45 in all.
constexpr int kCustomNameMax = 44;
constexpr int kNoArea = 26;
constexpr int kNoGroup = 32;
constexpr int kFirstDeviceType = 8;
constexpr int kNewPagerLevel = 6;
constexpr char kNewPagerString[] = "0020000";
constexpr const char *kToneCodes[ToneTypeCount] = {"A", "A", "A", "B", "C", "D"};

void SetTerms(tLAreaArray *pEquation, int pValue)
{
    // Terms are numbered from 1 to TermCount, both included.
    for (int i = 1; i <= tLAreaArray::TermCount; ++i)
        pEquation->SetIntegerItem(i, pValue);
}

void ClearPlaceNames(TLumetraSiteFileNew &pSite)
{
    TRVXCustNames *names = pSite.RVXCustNames();
    names->Clear();
    names->SetMax(kCustomNameMax);
    // Item 0 is named "Custom 1" and item 44 "Custom 45", with the "Custom " prefix translated.
    for (int i = 0; i <= kCustomNameMax; ++i)
        names->Item(i)->SetName(pSite.Translate(QStringLiteral("Custom ")) + QString::number(i + 1));
}

void ClearDevices(TLumetraSiteFileNew &pSite, int pDefaultDeviceNameIndex)
{
    TLDeviceTypeList *devices = pSite.Device();
    // Devices are numbered from 1; every device is blanked and disabled before device 1 is set up
    // again below.
    for (int i = 1; i <= pSite.Max_Device(); ++i) {
        TLDeviceType *device = devices->Item(i);
        if (!device)
            continue;
        device->SetDevType(0);
        device->SetName(QString());
        device->SetZone(0);
        device->SetHint(QString());
        device->SetTextPtr(0);
        device->SetDeviceEnabled(false);
    }
    if (TLDeviceType *first = devices->Item(1)) {
        first->SetDevType(kFirstDeviceType);
        first->SetName(QStringLiteral("1"));
        first->SetZone(0);
        // Device 1's text pointer takes the caller's default name index, and its hint stays empty
        // from the loop above.
        first->SetTextPtr(pDefaultDeviceNameIndex);
        first->SetDeviceEnabled(true);
    }
}

void ClearRouting(TLumetraSiteFileNew &pSite)
{
    // Every zone as a new site has it, zone 0 and the names too: nothing of the site before
    // stays behind to be saved or sent with the new one.
    TLZoneList *list = pSite.ZoneList();
    for (int z = 0; z <= pSite.Max_Zone(); ++z) {
        if (TLZone *zone = list->Zone()->Item(z))
            zone->SetNewZone(z == 0 ? list->Zone_Zero_Name() : QStringLiteral("Zone ") + QString::number(z));
    }
    TLGroupList *groups = pSite.GroupList();
    // Every term of the primary, night and divert equations is filled first, so the loop below
    // overwrites only term 1 of the primary equation.
    for (int g = 1; g <= pSite.Max_Group(); ++g) {
        if (TLGroup *group = groups->Group(g)) {
            SetTerms(group->PrimaryArea(), kNoArea);
            SetTerms(group->NightArea(), kNoArea);
            SetTerms(group->Divert(), kNoGroup);
        }
    }
    for (int a = 1; a <= pSite.Max_Area(); ++a) {
        // Group a gets area a-1 as its first primary term, e.g. group 1 gets 0 and group 26 gets
        // 25; any group above Max_Area keeps kNoArea in every term.
        if (TLGroup *group = groups->Group(a))
            group->PrimaryArea()->SetIntegerItem(1, a - 1);
    }
}

QString CentredProductName(tLSiteConfig &pPage)
{
    const QString name = QString::fromLatin1(kProductName);
    // The padding is counted on the untranslated name: "Lumetra" has 7 characters, so (16 - 7) / 2
    // = 4 spaces come before it.
    return QString((16 - int(name.size())) / 2, QLatin1Char(' ')) + pPage.Translate(name);
}

void ClearSiteConfig(TLumetraSiteFileNew &pSite)
{
    const QString empty;
    pSite.SetClientName(empty);
    pSite.SetClientAddress1(empty);
    pSite.SetClientAddress2(empty);
    pSite.SetClientAddress3(empty);
    pSite.SetClientAddress4(empty);
    pSite.SetClientAddress5(empty);
    pSite.SetClientTel(empty);
    pSite.SetInstallerName(empty);
    pSite.SetInstallerAddress1(empty);
    pSite.SetInstallerAddress2(empty);
    pSite.SetInstallerAddress3(empty);
    pSite.SetInstallerAddress4(empty);
    pSite.SetInstallerAddress5(empty);
    pSite.SetInstallDate(QStringLiteral("__/__/__"));
    pSite.SetCommissionDate(QStringLiteral("__/__/__"));
    pSite.SetAL2Code(QStringLiteral("3312"));
    pSite.SetAL3Code(QStringLiteral("1231"));
    pSite.SetCallCode(QStringLiteral("DADU"));
    pSite.SetAttackCode(QStringLiteral("DADU"));
    pSite.SetPanelLocation(empty);
    pSite.SetEngineer(empty);
    pSite.SetEngineerNo(empty);
    pSite.SetNightModeTime(QStringLiteral("19:00"));
    pSite.SetDayModeTime(QStringLiteral("07:30"));
    pSite.SetNightModeAutoenable(false);
    pSite.SetHTM2015Enable(false);
    pSite.SetSurveyorEnable(false);
    pSite.SetAccTimeout(1);
    pSite.SetDivTimeout(1);
    pSite.SetLoggerSetting(0);
    pSite.SetPagerLevel(kNewPagerLevel);
    pSite.SetEmergState(false);
    pSite.SetAttackState(true);
    // The system name and the call-follow flag are set on the site config page rather than through
    // the site file's own setters.
    tLSiteConfig *page = pSite.SiteConfigPage();
    page->SetSystemName(CentredProductName(*page));
    page->SetCallFollowInDayMode(false);
}

void ClearPaging(TLumetraSiteFileNew &pSite)
{
    TLCapCodeList *table = pSite.CapCodes();
    for (int a = 1; a <= pSite.Max_Area(); ++a) {
        TLCapCodes *area = table->GetItem(a);
        // Tone types run from 1 to ToneTypeCount, and a null area skips them all.
        for (int t = 1; area && t <= ToneTypeCount; ++t) {
            if (TLCapcode *code = area->GetCapCode(t)) {
                code->SetDayPagerString(QString::fromLatin1(kNewPagerString));
                code->SetNightPagerString(QString::fromLatin1(kNewPagerString));
            }
        }
    }
    pSite.SetPagingMode(pmRadioPager);
    TLToneTypeList *tones = pSite.ToneTypeList();
    for (int t = 1; t <= ToneTypeCount; ++t) {
        if (tLToneType *tone = tones->GetItem(t)) {
            // kToneCodes is zero-based, so tone type 1 takes "A" and tone type 4 takes "B".
            tone->DayCode()->SetValue(QString::fromLatin1(kToneCodes[t - 1]));
            tone->NightCode()->SetValue(QString::fromLatin1(kToneCodes[t - 1]));
        }
    }
    // 0 is the stored form of no re-paging, which the paging sheet shows as "Disabled".
    pSite.SetRepageTime(0);
}

void ClearCallerIDs(TLumetraSiteFileNew &pSite)
{
    TCallerIDList *ids = pSite.CallerIDList();
    // Caller IDs are numbered from 1, giving "User 1" up to "User Max", with "User" translated.
    for (int i = 1; i <= ids->Max(); ++i)
        ids->SetCallerID(i, ids->Translate(QStringLiteral("User")) + QLatin1Char(' ') + QString::number(i));
    ids->SetIDsSentToDisplays(true);
}

} // namespace

void ClearSetupValues(TLumetraSiteFileNew &pSiteFile, int pDefaultDeviceNameIndex)
{
    ClearPlaceNames(pSiteFile);
    ClearDevices(pSiteFile, pDefaultDeviceNameIndex);
    ClearRouting(pSiteFile);
    ClearSiteConfig(pSiteFile);
    ClearPaging(pSiteFile);
    ClearCallerIDs(pSiteFile);
}
