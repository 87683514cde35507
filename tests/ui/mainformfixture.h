#pragma once

// The main window as the program shows it, for the window's tests and its sheets': a fresh
// settings folder, the sample CFG file (or another), the status dialog, scripted boxes and
// dialogs, and the window shown offscreen.

#include "comms/statusdialog.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "support/samplecfg.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"
#include "ui/mainform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ui_testing {

// Saves pWidget as <name>.png into the folder LUMETRA_SHOTS names, when it is set: a way to look
// at a window the tests drive.
inline void SaveShot(QWidget *pWidget, const QString &pName)
{
    const QString folder = qEnvironmentVariable("LUMETRA_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    pWidget->grab().save(QDir(folder).filePath(pName + QStringLiteral(".png")));
}

class MainFormFixture : public ::testing::Test
{
protected:
    // Creates the window, not yet shown; with an empty name, over the sample CFG file.
    void Make(const QString &pCfgFile = QString())
    {
        Status = std::make_unique<TfrmStatus>();
        Form = std::make_unique<TMainForm>(Status.get(), pCfgFile.isEmpty() ? testing_support::SampleCfgFile() : pCfgFile);
        MainForm = Form.get();
    }
    // Creates and shows the window; with an empty name, over the sample CFG file.
    void Open(const QString &pCfgFile = QString())
    {
        Make(pCfgFile);
        if (Form->CfgLoaded()) {
            Form->show();
            QApplication::processEvents();
        }
    }
    void SetUp() override { Open(); }
    void TearDown() override
    {
        if (Form)
            Form->SiteFile().SetIsDirty(false);
        Form.reset();
        Status.reset();
    }

    TLumetraSiteFileNew &Site() { return Form->SiteFile(); }
    void Show(QWidget *pSheet)
    {
        Form->ConfigPages()->setCurrentWidget(pSheet);
        QApplication::processEvents();
    }
    template <typename T>
    T *Find(const char *pName)
    {
        return Form->findChild<T *>(QString::fromLatin1(pName));
    }

    testing_support::TempSettings Settings;
    testing_support::TempFolder Files;
    testing_support::ScriptedMessages Messages;
    testing_support::ScriptedDialogs Dialogs;
    std::unique_ptr<TfrmStatus> Status;
    std::unique_ptr<TMainForm> Form;
};

} // namespace ui_testing
