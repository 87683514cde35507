#pragma once

// What an import of the older tool's site file asks of the main window, without one: shared by
// the benchmarks that import such files.

#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "ui/legacysitefile.h"
#include "ui/newsetup.h"

class tLegacyBenchWindow : public tLegacyFileWindow
{
public:
    explicit tLegacyBenchWindow(TData &pData) : fData(pData) {}

    bool CheckAccessCodes() override { return true; }
    void BeginImport() override {}
    void EndImport() override {}
    void InitDeviceSummary() override
    {
        TLumetraSiteFileNew *site = fData.SiteFile();
        ClearSetupValues(*site, fData.CfgFile()->DeviceNameIndex()->ValueAsInt());
        site->SetMainVersion(fData.Translate(QStringLiteral("Not Available")));
        site->SetIsDirty(false);
    }
    void ShowFirmwareVersion() override {}
    void RefreshImportedPages() override {}

private:
    TData &fData;
};
