#pragma once

#include "framework/event.h"

#include <QString>

// What the panel's firmware knows, from its version text.
enum tVersionRange { vUnknown, v07A99, v08A00, v09A00, v10A00 };

// Raised with the new range when the firmware version text changes.
using tOnVersionChange = tEvent<void(tVersionRange NewVal)>;
// Raised when the panel tells its version, before the site takes it; SameRules: the panel's
// firmware holds the site to the rules of the site's present version.
using tOnPanelVersion = tEvent<void(bool SameRules)>;

// The range of a version text. Empty, or exactly pNotAvailable (the translated "Not Available"
// shown while the panel has not told its version), is vUnknown. Any other text is compared
// code by code with the first versions of the ranges, a prefix being the smaller, so every text
// gets a range: "08A" is below "08A00", a text beginning with a letter is above "10A0".
tVersionRange VersionRangeOf(const QString &pVersion, const QString &pNotAvailable);

// Which version-dependent records a range takes, and how many zones travel.
struct tVersionSwitches
{
    bool CallerIDs;
    // The paging mode, the paging areas and the tone list.
    bool PagingMode;
    bool DECTProtocol;
    bool SystemName;
    int MZ;
};

tVersionSwitches VersionSwitchesOf(tVersionRange pRange);
