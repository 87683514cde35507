#pragma once

#include "model/versionrange.h"

#include <QString>

class TData;
class TLumetraSiteFileNew;
class TfrmAreaEquation;
class tRefillFlag;
class tUndoRedo;

// What a configuration sheet needs of the window that holds it: the data module (and through
// it the site file and the translation table), the undo history, the refill flag and the
// paging area the window remembers between refills. The window passes it in; a test passes
// its own.
class tSheetContext
{
public:
    virtual ~tSheetContext() = default;

    virtual TData &DataModule() const = 0;
    virtual tUndoRedo &UndoRedo() const = 0;
    virtual tRefillFlag &RefillFlag() const = 0;
    // The cap-code area (1 based) the paging sheet shows.
    virtual int CapCodeArea() const = 0;
    virtual void SetCapCodeArea(int pArea) = 0;
    // The verdict on the access codes, as the commands that save or send everything check it.
    virtual void SetCodeOK(bool pOK) = 0;
    // The active sheet shown again from the model, after an editor changed it.
    virtual void RefreshActivePage() = 0;
    // The area-equation editor, one for the zone and the group sheet.
    virtual TfrmAreaEquation &AreaEditor() const = 0;
    // The zone sheet came up: the sheets its equations draw on are shown again with it.
    virtual void RefreshRoutingSources() = 0;
    // An event-log conversion changed devices, zones, groups, names and site settings.
    virtual void RefreshConvertedPages() = 0;
    // The panel's log lines are wanted (the log sheet is shown) or not.
    virtual void WatchPanelLog(bool pOn) = 0;

    // --- from the data module -------------------------------------------------------------
    TLumetraSiteFileNew &SiteFile() const;
    QString Translate(const QString &pText) const;
    tVersionRange VersionRange() const;
    // A device's place name as the sheets show it.
    QString PlaceNameText(int pDevice) const;
    // True while a refill runs: edits then leave the model alone.
    bool Refilling() const;
};
