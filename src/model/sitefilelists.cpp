// The lists of the site file that the records, editors and report reach by fixed numbers. A
// file's "Max" lines size them; a damaged or hand-edited file that shrinks one, or puts a
// stray line where an item belongs, would leave a later access without its item. After every
// read such a list is given back its size, with a warning in the error list.

#include "model/sitefile.h"

#include "framework/arrayproperty.h"
#include "framework/errorlist.h"
#include "framework/memoproperty.h"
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
#include "model/tonetypes.h"

#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

// The address memos of the site page are read by line, lines 1 to 5.
constexpr int AddressLines = 5;
// The largest caller ID and the highest device number.
constexpr int MaxCallerID = 255;
constexpr int MaxDevice = 256;
constexpr int MaxZone = 64;
constexpr int MaxGroup = 32;
constexpr int MaxArea = 26;

class tListRestorer
{
public:
    explicit tListRestorer(tPexFileProperty &pFile) : fFile(pFile) {}

    bool Restored() const { return fRestored; }

    // Items 0 to at least pRequired, each of the list's own kind; Max at most pLargest, which
    // is also the largest Max a file may ask for. New items of an integer array take pFill.
    // Answers whether the list had to be restored.
    template <class L>
    bool Restore(L *pList, const QString &pWhat, int pRequired, int pLargest,
                 const std::function<bool(const tPexBaseProperty *)> &pIsKind, int pFill = -1)
    {
        return RestoreList(pList, pWhat, pRequired, pLargest, pIsKind, pFill);
    }

    // The same for an object array, whose own item class tells the kind.
    bool Restore(tPexObjectArray *pList, const QString &pWhat, int pRequired, int pLargest)
    {
        const tPexBasePropertyClass &itemClass = pList->ArrayClass();
        return RestoreList(pList, pWhat, pRequired, pLargest,
                           [&itemClass](const tPexBaseProperty *pItem) { return itemClass.IsKind(pItem); }, -1);
    }

private:
    template <class L>
    bool RestoreList(L *pList, const QString &pWhat, int pRequired, int pLargest,
                     const std::function<bool(const tPexBaseProperty *)> &pIsKind, int pFill)
    {
        pList->MaxLimit = pLargest;
        const int max = pList->Max();
        // Every entry counts, not only the required ones: the loops over a list run to its Max,
        // and a stray line anywhere in it would leave them an item of the wrong kind.
        bool whole = max >= pRequired && pList->Count() > max;
        for (int i = 0; whole && i < pList->Count(); ++i)
            whole = pIsKind(pList->Entry(i));
        if (whole)
            return false;
        for (int i = pList->Count() - 1; i >= 0; --i) {
            if (!pIsKind(pList->Entry(i)))
                pList->Delete(i);
        }
        pList->Reindex();
        const int kept = pList->Count();
        const int target = std::clamp(max, pRequired, pLargest);
        // Max first follows the items left, so that sizing to the target adds or drops items.
        pList->SetMax(kept - 1);
        pList->SetMax(target);
        if constexpr (std::is_base_of_v<tPexIntegerArray, L>) {
            for (int i = kept; i <= target; ++i)
                pList->SetIntegerItem(i, pFill);
        }
        Warn(QStringLiteral("Warning - \"%1\" held items 0 to %2; restored to 0 to %3").arg(pWhat).arg(max).arg(target));
        return true;
    }

public:
    void RestoreLines(tMemoProperty *pMemo, const QString &pWhat, int pLines)
    {
        if (pMemo->Lines().size() >= pLines)
            return;
        const int had = int(pMemo->Lines().size());
        while (pMemo->Lines().size() < pLines)
            pMemo->Add(QString());
        Warn(QStringLiteral("Warning - \"%1\" held %2 lines; restored to %3").arg(pWhat).arg(had).arg(pLines));
    }

    // Zones below the file's Max that it left out hold what the clearing before the read gave
    // them, no name and terms 0, which would route every call to area A and device 1: they
    // become the zones a new setup has.
    void RestoreUnreadZones(TLZoneList *pZones)
    {
        QStringList ranges;
        int first = -1;
        TLZoneObjectList *zones = pZones->Zone();
        for (int z = 0; z <= zones->Max() + 1; ++z) {
            TLZone *zone = z <= zones->Max() ? zones->Item(z) : nullptr;
            if (zone && zone->Unread()) {
                zone->SetNewZone(z == 0 ? pZones->Zone_Zero_Name() : QStringLiteral("Zone %1").arg(z));
                zone->SetUnread(false);
                if (first < 0)
                    first = z;
                continue;
            }
            if (first >= 0)
                ranges << (first == z - 1 ? QString::number(first) : QStringLiteral("%1 to %2").arg(first).arg(z - 1));
            first = -1;
        }
        if (!ranges.isEmpty())
            Warn(QStringLiteral("Warning - \"Zone\" held no items %1; restored as new zones").arg(ranges.join(QStringLiteral(", "))));
    }

private:
    void Warn(const QString &pText)
    {
        fRestored = true;
        fFile.AddError(es_Warning, 0, 0, pText, nullptr);
    }

    tPexFileProperty &fFile;
    bool fRestored = false;
};

using tIsKind = std::function<bool(const tPexBaseProperty *)>;

const tIsKind AnyItem = [](const tPexBaseProperty *pProperty) { return pProperty != nullptr; };

bool RestoreEquation(tListRestorer &r, tLAreaArray *pEquation, const QString &pWhat, int pNone)
{
    return r.Restore(pEquation, pWhat, tLAreaArray::TermCount, tLAreaArray::TermCount, AnyItem, pNone);
}

} // namespace

bool TLumetraSiteFileNew::RestoreFixedLists()
{
    tListRestorer r(*this);

    r.Restore(Device(), QStringLiteral("Devices"), MaxDevice, MaxDevice);

    // Zones 33 to 64 travel only with a firmware version that takes them.
    r.RestoreUnreadZones(ZoneList());
    TLZoneObjectList *zones = ZoneList()->Zone();
    const int zoneCount = ZoneConfig()->ZoneData()->MZ();
    r.Restore(zones, QStringLiteral("Zone"), zoneCount, MaxZone);
    for (int z = 0; z <= zones->Max(); ++z) {
        TLZone *zone = zones->Item(z);
        const QString what = QStringLiteral("Zone %1 ").arg(z);
        const bool area = RestoreEquation(r, zone->AreaEqn(), what + QStringLiteral("Area Eqn"), NoAreaTerm);
        const bool device = RestoreEquation(r, zone->DeviceEqn(), what + QStringLiteral("Device Eqn"), NoDeviceTerm);
        // "Max Equ" tells both equations' size; it follows them.
        if (area || device)
            zone->SetMaxEqu(tLAreaArray::TermCount);
    }

    TLGroupList *groups = GroupList();
    r.Restore(groups, QStringLiteral("Group List"), MaxGroup, MaxGroup);
    for (int g = 0; g <= groups->Max(); ++g) {
        TLGroup *group = groups->Group(g);
        const QString what = QStringLiteral("Group %1 ").arg(g);
        RestoreEquation(r, group->PrimaryArea(), what + QStringLiteral("Primary Area"), NoAreaTerm);
        RestoreEquation(r, group->NightArea(), what + QStringLiteral("Night Area"), NoAreaTerm);
        RestoreEquation(r, group->Divert(), what + QStringLiteral("Divert"), NoDivertTerm);
    }

    // Custom name n is item n - 1; a new tree holds one item more than a new setup.
    r.Restore(RVXCustNames(), QStringLiteral("Custom Names"), tCustomPlaceNames::NameCount - 1,
              tCustomPlaceNames::NameCount);

    TLCapCodeList *capCodes = CapCodes();
    r.Restore(capCodes, QStringLiteral("Cap Code List"), MaxArea, MaxArea);
    const int toneTypes = capCodes->CapCodesTableMax();
    for (int a = 0; a <= capCodes->Max(); ++a) {
        r.Restore(capCodes->GetItem(a), QStringLiteral("Cap Code List %1").arg(a), toneTypes, toneTypes);
    }
    r.Restore(ToneTypeList(), QStringLiteral("Tone Type List"), ToneTypeCount, ToneTypeCount);
    r.Restore(CallerIDList()->Array(), QStringLiteral("Caller IDs"), MaxCallerID, MaxCallerID, AnyItem);

    r.RestoreLines(SiteConfigPage()->ClientAddress(), QStringLiteral("Client Address"), AddressLines);
    r.RestoreLines(SiteConfigPage()->InstallerAddress(), QStringLiteral("Installer Address"), AddressLines);
    return r.Restored();
}
