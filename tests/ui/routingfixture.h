#pragma once

// A data module over a small CFG file, made the program's data module for the test, and a way
// to run a modal editor with the steps a user would take while it is open.

#include "uifixture.h"

#include "model/datamodule.h"
#include "model/sitefile.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"

#include <QDialog>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace routing_testing {

// The CFG file of the window's tests: standard names 0 to 3, the controller's own device named
// by index 2.
inline QString WriteCfgFile(const testing_support::TempFolder &pFolder)
{
    const QString name = pFolder.file(QStringLiteral("lumetra.cfg"));
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ui_testing::CfgText("rpm_Lumetra_v2_mapping"));
    return name;
}

// Runs pDialog modally; pSteps runs once it is up and must close it (accept or reject). Answers
// whether it closed with OK.
inline bool RunModal(QDialog &pDialog, const std::function<void()> &pSteps)
{
    bool ran = false;
    QTimer::singleShot(0, &pDialog, [&] {
        ran = true;
        pSteps();
        // A step that failed an expectation must not leave the test waiting on the dialog.
        if (pDialog.isVisible())
            pDialog.reject();
    });
    const bool accepted = pDialog.exec() == QDialog::Accepted;
    EXPECT_TRUE(ran);
    return accepted;
}

// The data module alone, as the program's one.
class DataTest : public ::testing::Test
{
protected:
    DataTest()
    {
        data = std::make_unique<TData>(nullptr, WriteCfgFile(folder));
        Data = data.get();
    }
    ~DataTest() override { Data = nullptr; }

    TLumetraSiteFileNew &site() { return *data->SiteFile(); }

    testing_support::TempSettings settings;
    testing_support::TempFolder folder;
    testing_support::ScriptedMessages messages;
    std::unique_ptr<TData> data;
};

} // namespace routing_testing
