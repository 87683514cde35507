#pragma once

// The settings sheets alone over the sample CFG file, and the main window over it, shown once,
// for what the window adds to them; scripted boxes and dialogs, settings in a temporary folder.

#include "comms/statusdialog.h"
#include "framework/undoredo.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "sheetfixture.h"
#include "support/samplecfg.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"
#include "ui/calleridsheet.h"
#include "ui/mainform.h"
#include "ui/pagingsheet.h"
#include "ui/siteconfigsheet.h"

#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

namespace settings_testing {

class WindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("LUMETRA_PORTS", ports.path().toLocal8Bit());
        status = std::make_unique<TfrmStatus>();
        form = std::make_unique<TMainForm>(status.get(), testing_support::SampleCfgFile());
        MainForm = form.get();
        ASSERT_TRUE(form->CfgLoaded());
        form->FormShow();
        form->Timer1()->stop();
        form->Timer2()->stop();
        ASSERT_FALSE(Site().IsDirty());
    }

    void TearDown() override
    {
        form.reset();
        status.reset();
    }

    TLumetraSiteFileNew &Site() const { return form->SiteFile(); }
    TSiteConfigSheet &SiteSheet() const { return *form->SiteConfigSheet(); }
    TPagingSheet &Paging() const { return *form->PagingSheet(); }
    TCallerIDSheet &CallerIDs() const { return *form->CallerIDSheet(); }

    // The panel's firmware as the version reply would set it.
    void SetVersion(const QString &pVersion) { Site().SetMainVersion(pVersion); }

    testing_support::TempSettings settings;
    testing_support::TempFolder ports;
    testing_support::ScriptedMessages messages;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<TfrmStatus> status;
    std::unique_ptr<TMainForm> form;
};

// The three settings sheets made over a stand-in for the window and filled from a new setup,
// as the window fills them when it is shown.
class SheetsFixture : public sheet_testing::SheetFixture
{
protected:
    SheetsFixture()
    {
        fSite = Make<TSiteConfigSheet>();
        fPaging = Make<TPagingSheet>();
        fCallerIDs = Make<TCallerIDSheet>();
        fCallerIDs->SetupGrid();
        Site().SetMainVersion(Site().Translate(QStringLiteral("Not Available")));
        const tRefillGuard quiet(context->refill);
        for (tConfigSheet *sheet : std::initializer_list<tConfigSheet *>{fSite.get(), fPaging.get(), fCallerIDs.get()})
            sheet->Refresh();
        fSite->ShowFirmwareVersion();
        Site().SetIsDirty(false);
    }

    TSiteConfigSheet &SiteSheet() const { return *fSite; }
    TPagingSheet &Paging() const { return *fPaging; }
    TCallerIDSheet &CallerIDs() const { return *fCallerIDs; }

private:
    std::unique_ptr<TSiteConfigSheet> fSite;
    std::unique_ptr<TPagingSheet> fPaging;
    std::unique_ptr<TCallerIDSheet> fCallerIDs;
};

} // namespace settings_testing
