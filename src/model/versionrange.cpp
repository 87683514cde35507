/*
 * Finds a firmware range by comparing the version text with each range's first version from the
 * highest down, then maps a range to the records it carries and its zone count.
 */
#include "model/versionrange.h"

tVersionRange VersionRangeOf(const QString &pVersion, const QString &pNotAvailable)
{
    if (pVersion.isEmpty() || pVersion == pNotAvailable)
        return vUnknown;
    // QString compares UTF-16 code units, a proper prefix first: the ordinal order wanted here.
    if (pVersion >= QLatin1String("10A0"))
        return v10A00;
    if (pVersion >= QLatin1String("09A0"))
        return v09A00;
    // The five-character bound keeps "08A0" below v08A00, since a proper prefix compares smaller.
    if (pVersion >= QLatin1String("08A00"))
        return v08A00;
    return v07A99;
}

tVersionSwitches VersionSwitchesOf(tVersionRange pRange)
{
    switch (pRange) {
    case v08A00:
        return {false, false, false, false, 64};
    case v09A00:
        return {false, true, false, false, 64};
    case v10A00:
        return {true, true, true, true, 64};
    case v07A99:
        return {false, false, false, false, 32};
    case vUnknown:
        break;
    }
    // vUnknown gets the oldest switches.
    return {false, false, false, false, 32};
}
