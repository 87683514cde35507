#pragma once

// The longest texts the "Site Config" sheet's edits take, shared with the legacy import, which
// holds what it reads to them: names, address lines and the panel's location; the postcode
// lines; the telephone numbers; a date as its mask gives it.
inline constexpr int SiteTextLength = 25;
inline constexpr int PostcodeLength = 10;
inline constexpr int TelephoneLength = 16;
inline constexpr int DateLength = 8;
