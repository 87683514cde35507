#pragma once

#include "comms/bidimonitor.h"
#include "comms/statusdialog.h"
#include "platform/qtdialogservice.h"
#include "platform/qthelpservice.h"
#include "platform/qtmessageservice.h"
#include "ui/mainform.h"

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
class tProgramForms
{
public:
    tProgramForms();
    ~tProgramForms();
    tProgramForms(const tProgramForms &) = delete;
    tProgramForms &operator=(const tProgramForms &) = delete;

    TMainForm &MainWindow() const { return *fMainForm; }

private:
    std::unique_ptr<TfrmStatus> fStatus;
    std::unique_ptr<TFormBiDiMonitor> fMonitor;
    std::unique_ptr<TMainForm> fMainForm;
};
