#include "model/sitefile.h"

#include "comms/transferstatus.h"
#include "framework/memoproperty.h"
#include "framework/propertylist.h"
#include "framework/textrules.h"
#include "model/allcfgdata.h"
#include "model/calleridconfig.h"
#include "model/devicerecords.h"
#include "model/devicesummary.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/placenamespage.h"
#include "model/siteconfig.h"
#include "platform/exception.h"

TLumetraSiteFileNew::TLumetraSiteFileNew(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexFileProperty(pPropertyName, pOwner)
    , fAllCfgData(NewProperty<tLAllCfgData>(QStringLiteral("Config Data"), this))
    , fComments(NewProperty<tMemoProperty>(QStringLiteral("Comments"), this))
{
    // Pages, records and transfers read the numbers everywhere; one that cannot be read is
    // reported on opening instead of failing each of them later.
    SetRefusesUnreadableValues(true);
    RestoreFixedLists();
}

// --- life cycle ----------------------------------------------------------------------------

void TLumetraSiteFileNew::Clear()
{
    tPexFileProperty::Clear();
    SetDECTDigits(2);
}

void TLumetraSiteFileNew::SetDECTDigits(int pValue)
{
    fDECTDigits = pValue;
    fAllCfgData->SetDECTDigits(pValue);
}

void TLumetraSiteFileNew::DoLoad(tPexSender Sender, bool &pOK, const QString &pFileName)
{
    // The reader has cleaned up (the tree is clean and nobody's file) before an exception
    // reaches here; the user must only hear of it, not lose the program to it.
    // Only a read that replaces the tree marks zones it leaves out; one refused before it
    // began leaves every zone as it was.
    TLZoneObjectList *zones = ZoneList()->Zone();
    for (int z = 0; z < zones->Count(); ++z) {
        if (TLZone *zone = zones->Item(z))
            zone->SetUnread(false);
    }
    try {
        tPexFileProperty::DoLoad(Sender, pOK, pFileName);
    } catch (const std::exception &e) {
        pOK = false;
        AddError(es_Error, 0, 0, platform::exceptionMessage(e), nullptr);
    } catch (...) {
        pOK = false;
        AddError(es_Error, 0, 0, QStringLiteral("Error - file could not be read"), nullptr);
    }
    // What a file left short is given back as the loaded tree's own content: clean, and no step
    // of the undo history.
    const bool wasLoading = fLoadingFromFile;
    const bool wasDirty = IsDirty();
    fLoadingFromFile = true;
    const bool restored = RestoreFixedLists();
    fLoadingFromFile = wasLoading;
    if (restored) {
        Children()->ClearUndoList(false);
        SetIsDirty(wasDirty);
    }
    // A file holds what was saved, or what a hand made of it: the site opens keeping its rules,
    // whatever the sheets showed before, and differs then from the file it came from.
    const tUnrecordedChanges quiet(*this);
    fAllCfgData->KeepRules();
}

// --- pages and transfers -------------------------------------------------------------------

tLPage *TLumetraSiteFileNew::GetPage(int Index) const
{
    switch (Index) {
    case pidDeviceSummary:
        return DeviceSummary();
    case pIDDevices:
        return Devices();
    case pIDZoneConfig:
        return ZoneConfig();
    case pIDGroupConfig:
        return GroupConfig();
    case pidPlaceNames:
        return fAllCfgData->CustomPlaceNames();
    case pidSiteConfig:
        return SiteConfigPage();
    case pidPagingConfig:
        return PagingConfigPage();
    case pidCallerIDConfig:
        return CallerIDPage();
    default:
        return nullptr;
    }
}

void TLumetraSiteFileNew::SetTransferStatus(tTransferStatus *pStatus)
{
    fAllCfgData->SetTransferStatus(pStatus);
}

bool TLumetraSiteFileNew::StartSave(int Index, tRecordSender *pCommsHandler)
{
    tLPage *page = GetPage(Index);
    if (!page)
        return false;
    if (tTransferStatus *status = page->TransferStatus()) {
        status->SetCancelVisible(true);
        status->ClearStatusTexts();
        page->SetStatusEntries(seSave);
        status->ShowStatus();
    }
    return page->StartSave(pCommsHandler);
}

bool TLumetraSiteFileNew::StartLoad(int Index, tRecordSender *pCommsHandler)
{
    tLPage *page = GetPage(Index);
    return page && page->StartLoad(pCommsHandler);
}

bool TLumetraSiteFileNew::ContinueSave(int Index, tRecordSender *pCommsHandler)
{
    tLPage *page = GetPage(Index);
    return page && page->ContinueSave(pCommsHandler);
}

bool TLumetraSiteFileNew::ContinueLoad(int Index, tRecordSender *pCommsHandler)
{
    tLPage *page = GetPage(Index);
    return page && page->ContinueLoad(pCommsHandler);
}

bool TLumetraSiteFileNew::LoadData(QChar RecType, const QString &RecData)
{
    return fAllCfgData->LoadData(RecType, RecData);
}

// --- pages ---------------------------------------------------------------------------------

tLDeviceSummary *TLumetraSiteFileNew::DeviceSummary() const
{
    return fAllCfgData->DeviceSummary();
}

tLDevices *TLumetraSiteFileNew::Devices() const
{
    return DeviceSummary()->Devices();
}

tLZoneConfig *TLumetraSiteFileNew::ZoneConfig() const
{
    return DeviceSummary()->ZoneConfig();
}

tLGroupConfig *TLumetraSiteFileNew::GroupConfig() const
{
    return DeviceSummary()->GroupConfig();
}

tLSiteConfig *TLumetraSiteFileNew::SiteConfigPage() const
{
    return fAllCfgData->SiteCfg();
}

tLPagingConfig *TLumetraSiteFileNew::PagingConfigPage() const
{
    return fAllCfgData->PagingConfig();
}

tLCallerIDConfig *TLumetraSiteFileNew::CallerIDPage() const
{
    return fAllCfgData->CallerIDConfig();
}

// --- devices and place names ---------------------------------------------------------------

QString TLumetraSiteFileNew::FullDeviceName(int Index)
{
    return Translate(TLDeviceTypeList::FullDeviceName(Index));
}

QString TLumetraSiteFileNew::ShortDeviceName(int Index)
{
    return Translate(TLDeviceTypeList::ShortDeviceName(Index));
}

bool TLumetraSiteFileNew::IsArea(int Index) const
{
    return Device()->IsArea(Index);
}

bool TLumetraSiteFileNew::IsGroup(int Index) const
{
    return Device()->IsGroup(Index);
}

bool TLumetraSiteFileNew::IsZone(int Index) const
{
    return Device()->IsZone(Index);
}

int TLumetraSiteFileNew::RVXCustomNameIndex(const QString &pValue) const
{
    const TRVXCustNames *names = RVXCustNames();
    for (int i = 0; i <= names->Max(); ++i) {
        if (const TLCustomPlaceNames *name = names->Item(i); name && SameText(name->Name(), pValue))
            return i;
    }
    return -1;
}
