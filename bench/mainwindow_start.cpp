// The program's start as its program block runs it, up to the main window's first paint: the
// desktop services, the status dialog, the main window with the CFG file beside this program,
// the line monitor. Started by startup_bench beside barewindow_start.

#include "firstshow.h"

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

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    bench::FirstShowProbe probe(sinceMain);
    platform::Application application(argc, argv);
    probe.Mark("app");
    QApplication::setApplicationName(QStringLiteral("Lumetra PC Tools"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumetra PC Tools"));

    platform::QtMessageService messages;
    platform::installMessageService(&messages);
    platform::QtDialogService dialogs;
    platform::installDialogService(&dialogs);
    platform::QtHelpService help;
    platform::installHelpService(&help);

    auto frmStatus = std::make_unique<TfrmStatus>();
    probe.Mark("services");
    auto mainForm = std::make_unique<TMainForm>(frmStatus.get());
    probe.Mark("window");
    MainForm = mainForm.get();
    auto monitor = std::make_unique<TFormBiDiMonitor>();
    frmStatus->SetMonitor(monitor.get());
    mainForm->CommsHandler().SetMonitor(monitor.get());
    if (!mainForm->CfgLoaded())
        return 1;
    probe.Watch(mainForm.get());
    mainForm->show();
    const int result = QApplication::exec();
    mainForm.reset();
    return result;
}
