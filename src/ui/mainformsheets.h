#pragma once

#include "ui/configsheet.h"
#include "ui/sheetcontext.h"

class TMainForm;

// The sheets in tab order: component name, caption, the page number a single-page transfer
// sends (0: no page of its own), the words of the two single-page transfer buttons (none where
// the sheet has no transfer) and the help context.
struct tSheetSpec
{
    const char *Name;
    const char *Caption;
    int Tag;
    const char *Load;
    const char *Save;
    int HelpContext;
};

inline constexpr tSheetSpec kSheets[] = {
    {"tabLoopSummary", "Device Summary", 1, "Load Device Data From Controller", "Save Device Data To Controller", 10},
    {"tabDevices", "Devices", 2, "Load Device Data From Controller", "Save Device Data To Controller", 20},
    {"tabZoneCfg", "Zone Config", 3, "Load Zone Configuration From Controller", "Save Zone Configuration To Controller", 30},
    {"tabGroupConfig", "Group Config", 4, "Load Group Config From Controller", "Save Group Config To Controller", 40},
    {"tabPlaceNames", "Place Names", 5, "Load Place Names From Controller", "Save Place Names To Controller", 50},
    {"tabSiteCfg", "Site Config", 6, "Load Site Config From Controller", "Save Site Config To Controller", 60},
    {"TabSheetPagerConfig", "Paging  Config", 7, "Load Pager codes From Controller", "Save Pager codes To Controller", 500},
    {"TabSheetCallerIDConfig", "Caller ID Config", 8, "Load Caller IDs From Controller", "Save Caller IDs To Controller", 510},
    {"tabViewLog", "View Event Log", 0, nullptr, nullptr, 80},
    {"tabComment", "Comments", 0, nullptr, nullptr, 90},
};

// The main window as its sheets see it: the data module, the history, the refill flag and the
// paging area it keeps for them, and the refills that reach past one sheet.
class tMainSheetContext : public tSheetContext
{
public:
    explicit tMainSheetContext(TMainForm &pForm)
        : fForm(pForm)
    {
    }

    TData &DataModule() const override;
    tUndoRedo &UndoRedo() const override;
    tRefillFlag &RefillFlag() const override;
    int CapCodeArea() const override;
    void SetCapCodeArea(int pArea) override;
    void SetCodeOK(bool pOK) override;
    void RefreshActivePage() override;
    TfrmAreaEquation &AreaEditor() const override;
    void RefreshRoutingSources() override;
    void RefreshConvertedPages() override;
    void WatchPanelLog(bool pOn) override;

private:
    TMainForm &fForm;
};

// The "Comments" sheet: the window's memo, refilled by the window.
class tCommentsSheet : public tConfigSheet
{
public:
    explicit tCommentsSheet(TMainForm &pForm)
        : fForm(pForm)
    {
    }

    QWidget &Widget() override;
    void Refresh() override;

private:
    TMainForm &fForm;
};
