/*
 * Answers questions about one device of the site file. It checks whether a device number is in
 * range and finds the device's kind: group, area, zone or none. It also gives how many entries
 * that kind has and how the device's Zone value reads as text.
 */
#include "ui/devicehelpers.h"

#include "model/loopdevices.h"
#include "model/sitefile.h"

namespace devicesheets {

TLDeviceType *DeviceAt(const TLumetraSiteFileNew &pSite, int pIndex)
{
    if (pIndex < 1 || pIndex > pSite.Max_Device())
        return nullptr;
    return pSite.Device()->Item(pIndex);
}

tDeviceKind KindOf(const TLumetraSiteFileNew &pSite, int pIndex)
{
    // The checks run group, then area, then zone, so a device for which more than one holds counts
    // as the first that matches.
    if (pSite.IsGroup(pIndex))
        return tDeviceKind::Group;
    if (pSite.IsArea(pIndex))
        return tDeviceKind::Area;
    if (pSite.IsZone(pIndex))
        return tDeviceKind::Zone;
    return tDeviceKind::None;
}

int KindCount(const TLumetraSiteFileNew &pSite, tDeviceKind pKind)
{
    switch (pKind) {
    case tDeviceKind::Group:
        return pSite.Max_Group();
    case tDeviceKind::Area:
        return pSite.Max_Area();
    case tDeviceKind::Zone:
        return pSite.Max_Zone();
    case tDeviceKind::None:
        break;
    }
    return 0;
}

QString AreaLetter(int pZone)
{
    // 0 gives 'A' and 25 gives 'Z'. Codes outside 33 to 126, such as those from -40 or 62, give
    // '?'.
    const int code = 65 + pZone;
    return code > 32 && code < 127 ? QString(QChar(code)) : QStringLiteral("?");
}

QString ZoneGroupAreaText(const TLumetraSiteFileNew &pSite, int pIndex, const tZoneWords &pWords)
{
    const TLDeviceType *device = DeviceAt(pSite, pIndex);
    if (!device)
        return QString();
    if (pSite.IsGroup(pIndex))
        return QString::fromLatin1(pWords.Group) + QString::number(device->Zone() + 1);
    if (pSite.IsArea(pIndex))
        return QString::fromLatin1(pWords.Area) + AreaLetter(device->Zone());
    return QString::fromLatin1(pWords.Zone) + QString::number(device->Zone() + 1);
}

void ResetZoneForKind(const TLumetraSiteFileNew &pSite, int pIndex)
{
    TLDeviceType *device = DeviceAt(pSite, pIndex);
    const tDeviceKind kind = KindOf(pSite, pIndex);
    if (!device || kind == tDeviceKind::None)
        return;
    const int zone = device->Zone();
    // Zone must lie in 0 to KindCount - 1, and a negative or too-large value becomes 0. A device
    // of no kind, or a number out of range, is left alone.
    if (zone < 0 || zone >= KindCount(pSite, kind))
        device->SetZone(0);
}

} // namespace devicesheets
