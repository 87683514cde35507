#pragma once

#include "model/siteconfig.h"

#include <QWidget>

class QDateTime;
class TMainForm;

// The "Site Config" sheet: client, installer, codes, timed modes, logger, emergency and
// attack settings, the PC clock, the system name and the firmware version.
class TSiteConfigSheet : public QWidget
{
public:
    TSiteConfigSheet(TMainForm &pForm, QWidget *parent = nullptr);

    void RefreshSiteConfigPage();
    void ShowFirmwareVersion();
    // The PC's date and time, every second.
    void ShowClock(const QDateTime &pNow);
    // The copy-time check box as the site page reads and unchecks it.
    tCopyTimeCB CopyTimeCB();
    void UncheckUploadTime();
    void SetSystemNameEnabled(bool pOn);
    // The enabled state of its check box.
    bool CallFollowInDayModeEnabled() const;
    void SetCallFollowInDayModeEnabled(bool pOn);

private:
    TMainForm &fForm;
};
