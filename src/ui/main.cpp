#include "comms/bidimonitor.h"
#include "comms/linkhandler.h"
#include "comms/statusdialog.h"
#include "platform/application.h"
#include "platform/helpservice.h"
#include "platform/messageservice.h"
#include "platform/qtdialogservice.h"
#include "platform/qthelpservice.h"
#include "platform/qtmessageservice.h"
#include "ui/mainform.h"

#include <memory>

// The program block: the services of the desktop, the long-lived forms, then the message loop.
int main(int argc, char *argv[])
{
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra PC Tools"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumetra PC Tools"));

    platform::QtMessageService messages;
    platform::installMessageService(&messages);
    platform::QtDialogService dialogs;
    platform::installDialogService(&dialogs);
    platform::QtHelpService help;
    platform::installHelpService(&help);

    auto frmStatus = std::make_unique<TfrmStatus>();
    auto mainForm = std::make_unique<TMainForm>(frmStatus.get());
    MainForm = mainForm.get();
    auto monitor = std::make_unique<TFormBiDiMonitor>();
    frmStatus->SetMonitor(monitor.get());
    mainForm->CommsHandler().SetMonitor(monitor.get());
    if (!mainForm->CfgLoaded())
        return 1;
    mainForm->show();
    const int result = QApplication::exec();
    mainForm.reset();
    return result;
}
