#include "ui/programblock.h"

#include "comms/linkhandler.h"
#include "platform/dialogservice.h"
#include "platform/helpservice.h"
#include "platform/messageservice.h"

tDesktopServices::tDesktopServices()
{
    platform::installMessageService(&fMessages);
    platform::installDialogService(&fDialogs);
    platform::installHelpService(&fHelp);
}

tDesktopServices::~tDesktopServices()
{
    platform::installHelpService(nullptr);
    platform::installDialogService(nullptr);
    platform::installMessageService(nullptr);
}

tProgramForms::tProgramForms()
    : fStatus(std::make_unique<TfrmStatus>())
    , fMonitor(std::make_unique<TFormBiDiMonitor>())
    , fMainForm(std::make_unique<TMainForm>(fStatus.get()))
{
    MainForm = fMainForm.get();
    fStatus->SetMonitor(fMonitor.get());
    fMainForm->CommsHandler().SetMonitor(fMonitor.get());
}

tProgramForms::~tProgramForms() = default;
