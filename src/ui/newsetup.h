#pragma once

class TLumetraSiteFileNew;

// The values of a new setup, written through the site file and its lists as ordinary undoable
// changes (the caller empties the history and marks the file clean afterwards): 45 custom place
// names, one fitted device, zones named as new with empty equations, empty group equations with
// groups 1 to 26 routed to areas A to Z, the site settings' defaults, every cap code "0020000", radio pagers, the standard tone
// types, no re-paging and caller IDs named "User n" sent to the displays.
//
// The firmware version, the views and the history are the window's part of a new setup.
void ClearSetupValues(TLumetraSiteFileNew &pSiteFile, int pDefaultDeviceNameIndex);

// The system name of a new setup: the product name centred in the 16 characters the panel shows.
inline constexpr char kProductName[] = "Lumetra";
