#pragma once

#include "comms/bidimonitor.h"
#include "comms/statusdialog.h"
#include "platform/qtdialogservice.h"
#include "platform/qthelpservice.h"
#include "platform/qtmessageservice.h"
#include "ui/mainform.h"

#include <QString>

#include <memory>

// The desktop's message boxes, dialogs and help, installed for this object's lifetime.
class tDesktopServices
{
public:
    tDesktopServices();
    ~tDesktopServices();
    tDesktopServices(const tDesktopServices &) = delete;
    tDesktopServices &operator=(const tDesktopServices &) = delete;

private:
    platform::QtMessageService fMessages;
    platform::QtDialogService fDialogs;
    platform::QtHelpService fHelp;
};

// The program block's long-lived forms: the transfers' status dialog, the main window (kept in
// the global MainForm) and the line monitor both of them show. The window goes first.
// pCfgFileName overrides the CFG file beside the executable (tests).
class tProgramForms
{
public:
    explicit tProgramForms(const QString &pCfgFileName = QString());
    ~tProgramForms();
    tProgramForms(const tProgramForms &) = delete;
    tProgramForms &operator=(const tProgramForms &) = delete;

    TMainForm &MainWindow() const { return *fMainForm; }
    TFormBiDiMonitor &Monitor() const { return *fMonitor; }

private:
    std::unique_ptr<TfrmStatus> fStatus;
    std::unique_ptr<TFormBiDiMonitor> fMonitor;
    std::unique_ptr<TMainForm> fMainForm;
};

// The application's title. Only the name is set: a display name would be appended by Qt to
// the caption of every window, which carries its own.
void NameApplication();

// The program block, for an application object that exists: the title, the desktop's
// services, the long-lived forms and the message loop. Answers the process's exit status:
// 1 when the CFG file is there but did not load (its message has been shown), else the
// message loop's.
int RunProgram(const QString &pCfgFileName = QString());
