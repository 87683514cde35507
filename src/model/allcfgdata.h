#pragma once

#include "framework/baseproperty.h"
#include "model/page.h"
#include "model/versionrange.h"

#include <array>
#include <vector>

class tLCallerIDConfig;
class tLCustomPlaceNames;
class tLDeviceSummary;
class tLPagingConfig;
class tLSiteConfig;

// The whole panel configuration of a site ("Config Data" of the site file): the five pages that
// travel to and from the panel, in transfer order, and the panel's firmware version text. As a
// page it saves or loads everything with the calls of one page, and it is the one door through
// which every record received from the panel reaches the model.
//
// The firmware version decides what travels: how many zones, and whether the caller IDs, the
// paging mode with the areas and the tone list, the DECT protocol and the system name take part.
// A change of the version text first raises OnVersionChange, for the main window to switch its
// controls, and then switches the records. No version removes zones: zones 33 to 64 stay in the
// site at every version and travel only from 08A00 on.
//
// The site's rules (KeepRules) tie settings to each other and to the version. Every command that
// brings values in (an open, a load, a panel's or a typed version, an edit) ends by keeping them,
// inside its own step of the history; an undo or redo only puts back what a step recorded.
class tLAllCfgData : public tLPage
{
public:
    // The page being transferred; idle before the first and after the last.
    enum tMode { allIdle, allDeviceSummary, allCustomPlaceNames, allSiteConfig, allPagingConfig, allCallerIDConfig };

    // Made for an unknown version: none of the version-dependent records take part, and 32 of
    // the 64 zones travel.
    tLAllCfgData(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tLDeviceSummary *DeviceSummary() const { return fDeviceSummary; }
    tLCustomPlaceNames *CustomPlaceNames() const { return fCustomPlaceNames; }
    tLSiteConfig *SiteCfg() const { return fSiteCfg; }
    tLPagingConfig *PagingConfig() const { return fPagingConfig; }
    tLCallerIDConfig *CallerIDConfig() const { return fCallerIDConfig; }
    // Every page, in transfer order; the firmware version is none.
    std::vector<tPexBaseProperty *> Pages() const;

    QString MainVersion() const;
    // A text that differs from the present one switches the version-dependent records. Undo,
    // redo and a file being read set the version so: the values stay as they are.
    void SetMainVersion(const QString &pValue);
    // A version a command brings (the panel's reply, a typed one): the site keeps the new
    // firmware's rules in the same step.
    void TakeVersion(const QString &pVersion);
    // The version the panel told: no step. OnPanelVersion hears of it first; without a handler,
    // a firmware of other rules takes every step of the history away.
    void TakePanelVersion(const QString &pVersion);
    // The "Firmware Version" property, as the history names what changed it.
    tPexBaseProperty *FirmwareVersion() const { return fMainVersion; }
    // True while a change of the version sets off what it switches: what changes meanwhile is
    // the version's doing, not the user's.
    bool SwitchingVersion() const { return fSwitchingVersion; }
    // Derived from MainVersion on every read.
    tVersionRange VersionRange();
    // Passed to the paging page, which passes it to every cap code.
    void SetDECTDigits(int pValue);

    const tOnVersionChange &OnVersionChange() const { return fOnVersionChange; }
    // Only stores the handler; it is first called at the next change of the version.
    void SetOnVersionChange(const tOnVersionChange &pHandler) { fOnVersionChange = pHandler; }
    const tOnPanelVersion &OnPanelVersion() const { return fOnPanelVersion; }
    void SetOnPanelVersion(const tOnPanelVersion &pHandler) { fOnPanelVersion = pHandler; }
    // The data module's translation, for the "Not Available" that stands for no version; while
    // unassigned the English text counts.
    tTranslateValue OnTranslate;

    tMode Mode() const { return fMode; }

    // Brings the settings into the rules the sheets show them by: surveyor mode prints every
    // event (Print Log 2); HTM08-03 mode leaves auto night mode off; a firmware before 09A00
    // pages radio pagers only and knows only the pager levels of its shorter list, so a level
    // it lacks becomes the level its list shows for it. Answers whether anything changed.
    bool KeepRules();

    void ResetSaveStatus() override;
    // No page waits on a reply any more, as after a transfer that ended however it did: a reply
    // that comes after is taken by none, whichever page asked for it.
    void ForgetRequests();
    // The firmware version reply '\' is taken at any time and only sets the version; any other
    // record goes to the pages in transfer order, and False when none takes it.
    bool LoadData(QChar RecType, const QString &RecData) override;
    QString GetDataToSend() override { return Next(true); }
    QString GetReqData() override { return Next(false); }

private:
    tVersionRange RangeOf(const QString &pVersion) const;
    // The next write record (pSave) or request, passing over pages that have nothing; empty when
    // the caller IDs page is done.
    QString Next(bool pSave);
    void Enter(tMode pMode, bool pSave);
    // The page that pMode names, none for allIdle.
    tLPage *PageOf(tMode pMode) const;
    void FirmwareVersionChange(tPexBaseProperty *pChangedObject);

    tOnVersionChange fOnVersionChange;
    tOnPanelVersion fOnPanelVersion;
    tPexSimpleProperty *fMainVersion;
    tMode fMode = allIdle;
    tLDeviceSummary *fDeviceSummary;
    tLCustomPlaceNames *fCustomPlaceNames;
    tLSiteConfig *fSiteCfg;
    tLPagingConfig *fPagingConfig;
    tLCallerIDConfig *fCallerIDConfig;
    int fDECTDigits = 2;
    bool fTakingVersion = false;
    bool fSwitchingVersion = false;
};
