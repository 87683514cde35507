#pragma once

#include <QFlags>

// The page kinds of the installation report, one bit each, in the order they are printed.
enum tPrintPage {
    ppSummary = 1,
    ppLoopCfg = 2,   // device table by device number
    ppDeviceCfg = 4, // device table by device type
    ppZoneCfg = 8,
    ppGroupCfg = 16,
    ppPagerCfg = 32,
    ppCallerIDs = 64,
    ppComments = 128,
    ppLog = 256,
};
Q_DECLARE_FLAGS(tPrintPages, tPrintPage)
Q_DECLARE_OPERATORS_FOR_FLAGS(tPrintPages)

// The three sub-tables of the pager set-up.
enum class tPagerCfgSubTitle { stPagerCfg, stToneType, stPagerOpts };
