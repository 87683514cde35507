#pragma once

#include "ui/legacysitefile.h"

class TMainForm;

// The main window as an import or export of the older tool's site file sees it.
class tMainLegacyWindow : public tLegacyFileWindow
{
public:
    explicit tMainLegacyWindow(TMainForm &pForm)
        : fForm(pForm)
    {
    }

    bool CheckAccessCodes() override;
    void BeginImport() override;
    void EndImport() override;
    void InitDeviceSummary() override;
    void ShowFirmwareVersion() override;
    bool VersionFromPanel() override;
    void RefreshImportedPages() override;

private:
    TMainForm &fForm;
    int fSheet = 0;
};
