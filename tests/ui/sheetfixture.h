#pragma once

// One sheet built alone over a data module, without the main window: a stand-in context that
// keeps what the window keeps for its sheets and records the refills the sheets ask of it.

#include "framework/historylink.h"
#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "support/samplecfg.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"
#include "ui/areaequation.h"
#include "ui/configsheet.h"
#include "ui/newsetup.h"
#include "ui/refillguard.h"
#include "ui/sheetcontext.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace sheet_testing {

class tFakeSheetContext : public tSheetContext
{
public:
    tFakeSheetContext(TData &pData, tUndoRedo &pHistory)
        : fData(pData)
        , fHistory(pHistory)
    {
    }

    TData &DataModule() const override { return fData; }
    tUndoRedo &UndoRedo() const override { return fHistory; }
    tRefillFlag &RefillFlag() const override { return refill; }
    int CapCodeArea() const override { return capCodeArea; }
    void SetCapCodeArea(int pArea) override { capCodeArea = pArea; }
    // The verdict itself is the window's to act on; a stand-in only shows that a sheet asking
    // for it can fail.
    void SetCodeOK(bool) override
    {
        if (failCodeOK) {
            failCodeOK = false;
            throw std::runtime_error("code verdict unavailable");
        }
    }
    void RefreshActivePage() override { calls << QStringLiteral("RefreshActivePage"); }
    TfrmAreaEquation &AreaEditor() const override { return areaEditor; }
    void RefreshRoutingSources() override { calls << QStringLiteral("RefreshRoutingSources"); }
    void RefreshConvertedPages() override { calls << QStringLiteral("RefreshConvertedPages"); }
    void WatchPanelLog(bool pOn) override { calls << QStringLiteral("WatchPanelLog %1").arg(pOn); }

    mutable tRefillFlag refill;
    mutable TfrmAreaEquation areaEditor;
    int capCodeArea = 1;
    // The next code verdict throws once.
    bool failCodeOK = false;
    QStringList calls;

private:
    TData &fData;
    tUndoRedo &fHistory;
};

// The sample CFG file and a new setup in its site file, the site file's changes recorded in a
// history, as the window has them once shown.
class SheetFixture : public ::testing::Test
{
protected:
    SheetFixture()
    {
        const QString cfg = testing_support::SampleCfgFile();
        data = std::make_unique<TData>(nullptr, cfg);
        EXPECT_TRUE(data->CFGFileExists()) << cfg.toStdString();
        link = std::make_unique<property_testing::tHistoryLink>(data->SiteFile());
        ClearSetupValues(Site(), data->CfgFile()->DeviceNameIndex()->ValueAsInt());
        Site().SetIsDirty(false);
        link->history.Clear();
        context = std::make_unique<tFakeSheetContext>(*data, link->history);
        messages.allowUnscripted();
    }

    TLumetraSiteFileNew &Site() { return *data->SiteFile(); }
    tUndoRedo &History() { return link->history; }
    // The page change to pShown as the window makes it: every sheet of pSheets told, then the
    // shown one activated and refilled quietly.
    void ShowQuietly(std::initializer_list<tConfigSheet *> pSheets, tConfigSheet &pShown)
    {
        const tRefillGuard quiet(context->refill);
        for (tConfigSheet *sheet : pSheets)
            sheet->PageChanging();
        pShown.Activated();
        pShown.Refresh();
    }

    // Sheet T made over the stand-in context and shown.
    template <typename T>
    std::unique_ptr<T> Make()
    {
        auto sheet = std::make_unique<T>(*context);
        sheet->show();
        return sheet;
    }

    testing_support::TempSettings settings;
    testing_support::ScriptedMessages messages;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<TData> data;
    std::unique_ptr<property_testing::tHistoryLink> link;
    std::unique_ptr<tFakeSheetContext> context;
};

} // namespace sheet_testing
