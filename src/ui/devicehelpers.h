#pragma once

#include <QString>

class TLDeviceType;
class TLumetraSiteFileNew;

// What the device sheets and the device dialog share about one device.
namespace devicesheets {

enum class tDeviceKind { None, Zone, Group, Area };

// Device pIndex (1 to Max_Device); null for any other number.
TLDeviceType *DeviceAt(const TLumetraSiteFileNew &pSite, int pIndex);
tDeviceKind KindOf(const TLumetraSiteFileNew &pSite, int pIndex);
// How many zones, groups or areas a device of the kind can name (0 for no kind).
int KindCount(const TLumetraSiteFileNew &pSite, tDeviceKind pKind);
// The area letter of a zero-based area index. A value from a file can be any number: one that
// gives no printable character shows as "?".
QString AreaLetter(int pZone);
// The words before a device's group number, area letter or zone number.
struct tZoneWords
{
    const char *Group;
    const char *Area;
    const char *Zone;
};
// As the summary grid shows them: "Group n", "Area X", "Zone n".
inline constexpr tZoneWords kGridZoneWords{"Group ", "Area ", "Zone "};
// The group, area or zone of a device by its kind; a device of no kind shows its zone.
QString ZoneGroupAreaText(const TLumetraSiteFileNew &pSite, int pIndex, const tZoneWords &pWords = kGridZoneWords);
// After a retype: a Zone value that the device's new kind cannot name is set to 0, so a zone
// number never routes to an area or group that does not exist.
void ResetZoneForKind(const TLumetraSiteFileNew &pSite, int pIndex);

} // namespace devicesheets
