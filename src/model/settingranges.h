#pragma once

#include "model/pagingmode.h"
#include "model/versionrange.h"

#include <array>
#include <span>

// The values the sheets' fields let a user give the settings a save sends. The fields are built
// from these, and a save refuses a site holding a value outside them (a file edited by hand, an
// Undo past a field's correction): the panel would take it for another setting or none, where
// the window shows it as it is.
struct tSettingRange
{
    int First;
    int Last;

    constexpr bool Holds(int pValue) const { return pValue >= First && pValue <= Last; }
};

// "Call Accept Timeout" and "Divert Timeout": spin edits.
inline constexpr tSettingRange kTimeoutRange{1, 8};
// "Print Log": an index into its list, "Disabled" to "After 100 events".
inline constexpr tSettingRange kLoggerSettingRange{0, 12};
// "Paging" and "DECT Protocol": an index into their lists.
inline constexpr tSettingRange kPagingModeRange{pmRadioPager, pmDECT};
inline constexpr tSettingRange kDECTProtocolRange{dpMEP, dpESPA};
// "Pager Repeat Interval": the minutes its spinner steps through; beyond either end it shows
// "Disabled", which is kept as 0.
inline constexpr tSettingRange kRepageMinutes{1, 59};
inline constexpr int kRepageDisabled = 0;

// The texts the lists show, by value.
inline constexpr std::array kPagingModeTexts = {"Radio Pager", "DECT"};
inline constexpr std::array kDECTProtocolTexts = {"MEP", "ESPA"};
// "Radio Pager", by pager level; a firmware's list shows those of its levels.
inline constexpr std::array kPagerLevelTexts = {"Reset & Higher",     "Call & Higher", "Presence & Higher", "Assist & Higher",
                                                "Emergency & Higher", "Attack Only",   "Disabled"};

// "Radio Pager": the pager level of each item of its list, in item order. Panels of the ranges
// v07A99 and v08A00 know neither "Reset & Higher" (0) nor "Presence & Higher" (2).
inline constexpr std::array kPagerLevels = {0, 1, 2, 3, 4, 5, 6};
inline constexpr std::array kPagerLevelsBefore09A00 = {1, 3, 4, 5, 6};

constexpr std::span<const int> PagerLevelsOf(tVersionRange pRange)
{
    if (pRange == v07A99 || pRange == v08A00)
        return kPagerLevelsBefore09A00;
    return kPagerLevels;
}

// The level the "Radio Pager" list shows for pLevel, and sends once chosen: on the shorter list
// level 2 stands at "Call & Higher" and 0 selects nothing, which the list reads as its first
// item. A number no list knows is left as it is, for the save to refuse.
constexpr int PagerLevelShown(tVersionRange pRange, int pLevel)
{
    const std::span<const int> levels = PagerLevelsOf(pRange);
    if (pLevel < kPagerLevels.front() || pLevel > kPagerLevels.back())
        return pLevel;
    for (const int level : levels)
        if (level == pLevel)
            return pLevel;
    const int item = pLevel == 1 ? 0 : pLevel - 2;
    return item >= 0 && item < int(levels.size()) ? levels[size_t(item)] : levels.front();
}

// Whether the firmware lets the installer choose DECT; before 09A00 only radio pagers are paged.
constexpr bool PagingModeChoiceOf(tVersionRange pRange)
{
    return pRange != v07A99 && pRange != v08A00;
}

// Whether the firmware takes call follow in day mode; the window offers it only then.
constexpr bool CallFollowChoiceOf(tVersionRange pRange)
{
    return pRange == vUnknown || pRange == v10A00;
}

// Whether two firmwares hold a site's values to the same rules: the same paging-mode choice,
// pager levels and call follow. A step taken under one is sound under the other.
constexpr bool SameSiteRules(tVersionRange pA, tVersionRange pB)
{
    return PagingModeChoiceOf(pA) == PagingModeChoiceOf(pB) && PagerLevelsOf(pA).data() == PagerLevelsOf(pB).data()
           && CallFollowChoiceOf(pA) == CallFollowChoiceOf(pB);
}

// "On every event": what surveyor mode prints.
inline constexpr int kSurveyorLoggerSetting = 2;
