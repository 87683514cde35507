/*
 * Sets up the desktop program: installs the message, dialog and help services, builds the status
 * dialog, line monitor and main window, and runs the message loop. The services are installed
 * before the forms are built and removed after the forms are destroyed.
 */
#include "ui/programblock.h"

#include "comms/linkhandler.h"
#include "platform/dialogservice.h"
#include "platform/helpservice.h"
#include "platform/messageservice.h"

#include <QApplication>

tDesktopServices::tDesktopServices()
{
    // Each service is a member of this object, so it is installed only for as long as the object
    // lives.
    platform::installMessageService(&fMessages);
    platform::installDialogService(&fDialogs);
    platform::installHelpService(&fHelp);
}

tDesktopServices::~tDesktopServices()
{
    // Uninstalls in reverse order, leaving no service pointing at members about to be destroyed.
    platform::installHelpService(nullptr);
    platform::installDialogService(nullptr);
    platform::installMessageService(nullptr);
}

// Members are built in declaration order, so the status dialog and the monitor both exist before
// the main window receives the status dialog.
tProgramForms::tProgramForms(const QString &pCfgFileName)
    : fStatus(std::make_unique<TfrmStatus>())
    , fMonitor(std::make_unique<TFormBiDiMonitor>())
    , fMainForm(std::make_unique<TMainForm>(fStatus.get(), pCfgFileName))
{
    MainForm = fMainForm.get();
    fStatus->SetMonitor(fMonitor.get());
    // A window whose CFG file did not load stopped before it made its link to the panel.
    if (fMainForm->CfgLoaded())
        fMainForm->CommsHandler().SetMonitor(fMonitor.get());
}

tProgramForms::~tProgramForms() = default;

void NameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Lumetra PC Tools"));
}

int RunProgram(const QString &pCfgFileName)
{
    NameApplication();
    // The services are declared before the forms, so they are built first and destroyed last: the
    // forms can use them throughout, including a CFG load message in the window's constructor.
    const tDesktopServices services;
    const tProgramForms forms(pCfgFileName);
    TMainForm &mainForm = forms.MainWindow();
    // A failed load ends the process with 1 without the window ever being shown.
    if (!mainForm.CfgLoaded())
        return 1;
    mainForm.show();
    return QApplication::exec();
}
