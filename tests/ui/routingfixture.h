#pragma once

// A data module over a small CFG file, handed to the editors that need it, and a way
// to run a modal editor with the steps a user would take while it is open.

#include "uifixture.h"

#include "comms/statusdialog.h"
#include "controls/stringgrid.h"
#include "model/areaarray.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"
#include "ui/equationeditor.h"
#include "ui/mainform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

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

// Terms 1 to 8 of an equation.
inline void SetTerms(tLAreaArray &pEquation, const std::vector<int> &pTerms)
{
    for (int i = 1; i <= 8; ++i)
        pEquation.SetIntegerItem(i, pTerms.at(size_t(i - 1)));
}

inline std::vector<int> Terms(const tLAreaArray &pEquation)
{
    std::vector<int> terms;
    for (int i = 1; i <= 8; ++i)
        terms.push_back(pEquation.GetIntegerItem(i));
    return terms;
}

// The row of an editor's pick list whose first cell reads pText.
inline int PickRow(const tEquationEditor &pEditor, const QString &pText)
{
    for (int r = 0; r < pEditor.PickList()->RowCount(); ++r)
        if (pEditor.PickList()->Cells(0, r) == pText)
            return r;
    ADD_FAILURE() << "no row " << pText.toStdString();
    return -1;
}

// A data module over the small CFG file, not made the program's one: the editors are handed it.
class DataTest : public ::testing::Test
{
protected:
    DataTest()
        : data(std::make_unique<TData>(nullptr, WriteCfgFile(folder)))
    {
    }

    TLumetraSiteFileNew &site() { return *data->SiteFile(); }

    testing_support::TempSettings settings;
    testing_support::TempFolder folder;
    testing_support::ScriptedMessages messages;
    std::unique_ptr<TData> data;
};

// Saves pWidget as <name>.png into the folder LUMETRA_SHOTS names, when it is set.
inline void SaveShot(QWidget *pWidget, const QString &pName)
{
    const QString shots = qEnvironmentVariable("LUMETRA_SHOTS");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    pWidget->grab().save(QDir(shots).filePath(pName + QStringLiteral(".png")));
}

// The main window shown over the small CFG file, its timers stopped: nothing here talks to a
// panel.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Status = std::make_unique<TfrmStatus>();
        Form = std::make_unique<TMainForm>(Status.get(), WriteCfgFile(Files));
        MainForm = Form.get();
        Form->show();
        QApplication::processEvents();
        Form->Timer1()->stop();
        Form->Timer2()->stop();
    }
    void TearDown() override
    {
        Form->SiteFile().SetIsDirty(false);
        Form.reset();
        Status.reset();
    }

    TLumetraSiteFileNew &Site() { return Form->SiteFile(); }
    void Show(QWidget *pSheet) { Form->ConfigPages()->setCurrentWidget(pSheet); }

    testing_support::TempSettings Settings;
    testing_support::TempFolder Files;
    testing_support::ScriptedMessages Messages;
    std::unique_ptr<TfrmStatus> Status;
    std::unique_ptr<TMainForm> Form;
};

} // namespace routing_testing
