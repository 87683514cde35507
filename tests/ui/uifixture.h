/*
 * Writes a small CFG file into a temporary folder, builds a data module on it, links its site file
 * to an undo history, and puts a fake window in front of the code under test. The fake window logs
 * each request it receives in calls, returns canned answers from its public flags, and keeps
 * event-log lines in a plain list. Its InitDeviceSummary does to the model what a new setup does.
 * The fixture runs it once and then clears calls, so each test starts from a fresh setup with an
 * empty record and an empty history.
 */
#pragma once

// A data module over a small CFG file, its site file connected to an undo history, and a window
// stand-in recording the steps the import, export and event-log commands ask of it.

#include "framework/historylink.h"
#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"
#include "ui/eventlogpage.h"
#include "ui/legacysitefile.h"
#include "ui/newsetup.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// When an expectation on a QString fails, gtest prints the value through this overload, as its
// text in double quotes.
inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

namespace ui_testing {

// Standard names 0 to 3; the controller's own device is named by index 2.
inline QByteArray CfgText(const char *pMapping)
{
    // Lines end in CR LF. Max = 3 with items 0 to 3 gives four names. pMapping is appended
    // unchanged after the mapping key, so the default gives "Radio Pager Mapping =
    // rpm_Lumetra_v2_mapping".
    return QByteArray("File Cfg\r\n"
                      "  ObjectArray Standard Names\r\n"
                      "    Max = 3\r\n"
                      "    Item( 0 ) = Bed 1\r\n"
                      "    Item( 1 ) = Bathroom\r\n"
                      "    Item( 2 ) = Controller\r\n"
                      "    Item( 3 ) = Reception\r\n"
                      "  End ObjectArray\r\n"
                      "  Device Name Index = 2\r\n"
                      "  Radio Pager Mapping = ")
        + pMapping + "\r\nEnd File\r\n";
}

class tFakeWindow : public tLegacyFileWindow, public tEventLogView
{
public:
    tFakeWindow(TData &pData, tUndoRedo &pHistory) : fData(pData), fHistory(pHistory) {}

    bool CheckAccessCodes() override
    {
        calls << QStringLiteral("CheckAccessCodes");
        // A test sets codesOK to false to make the access-code check fail.
        return codesOK;
    }
    void BeginImport() override { calls << QStringLiteral("BeginImport"); }
    void EndImport() override { calls << QStringLiteral("EndImport"); }
    // What the window's new setup does to the model.
    void InitDeviceSummary() override
    {
        calls << QStringLiteral("InitDeviceSummary");
        TLumetraSiteFileNew *site = fData.SiteFile();
        // The setup is cleared around the device name index from the CFG file, which is 2 here.
        // Then the dirty flag and the history are cleared, so the new setup is neither an unsaved
        // change nor an undo step.
        ClearSetupValues(*site, fData.CfgFile()->DeviceNameIndex()->ValueAsInt());
        site->SetMainVersion(fData.Translate(QStringLiteral("Not Available")));
        site->SetIsDirty(false);
        fHistory.Clear();
    }
    // The version is recorded with the call, so a test can see which value was shown.
    void ShowFirmwareVersion() override { calls << QStringLiteral("ShowFirmwareVersion ") + fData.SiteFile()->MainVersion(); }
    void RefreshImportedPages() override { calls << QStringLiteral("RefreshImportedPages"); }

    QStringList LogLines() const override { return log; }
    void SetLogLines(const QStringList &pLines) override { log = pLines; }
    void AppendLogLine(const QString &pLine) override { log << pLine; }
    // The out parameter takes updateCustomNames and the result is beginConversion; by default the
    // conversion goes ahead without updating custom names.
    bool AskConvert(bool &pUpdateCustomNames) override
    {
        calls << QStringLiteral("AskConvert");
        pUpdateCustomNames = updateCustomNames;
        return beginConversion;
    }
    void RefreshConvertedPages() override { calls << QStringLiteral("RefreshConvertedPages"); }

    QStringList calls;
    QStringList log;
    bool codesOK = true;
    bool beginConversion = true;
    bool updateCustomNames = false;

private:
    TData &fData;
    tUndoRedo &fHistory;
};

class UiTest : public ::testing::Test
{
protected:
    // A derived fixture can pass another mapping name into the CFG text.
    explicit UiTest(const char *pMapping = "rpm_Lumetra_v2_mapping")
    {
        const QString cfg = folder.file(QStringLiteral("lumetra.cfg"));
        QFile file(cfg);
        // A failed open is only reported, and the constructor carries on.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CfgText(pMapping));
        file.close();
        data = std::make_unique<TData>(nullptr, cfg);
        link = std::make_unique<property_testing::tHistoryLink>(data->SiteFile());
        window = std::make_unique<tFakeWindow>(*data, link->history);
        // Calls are cleared after the setup, so each test sees only its own requests.
        window->InitDeviceSummary();
        window->calls.clear();
        // Boxes are checked through messages.shown; a script is only needed for the answers.
        messages.allowUnscripted();
    }

    TLumetraSiteFileNew &site() { return *data->SiteFile(); }
    tUndoRedo &history() { return link->history; }

    // These are declared before data, so they are built first and destroyed after it.
    testing_support::TempSettings settings;
    testing_support::TempFolder folder;
    testing_support::ScriptedMessages messages;
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<TData> data;
    std::unique_ptr<property_testing::tHistoryLink> link;
    std::unique_ptr<tFakeWindow> window;
};

} // namespace ui_testing
