// The program's start as its program block runs it, up to the main window's first paint: the
// desktop services, the status dialog, the main window with the CFG file beside this program,
// the line monitor. Started by startup_bench beside barewindow_start.

#include "firstshow.h"

#include "platform/application.h"
#include "ui/programblock.h"

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    bench::FirstShowProbe probe(sinceMain);
    platform::Application application(argc, argv);
    probe.Mark("app");
    NameApplication();

    const tDesktopServices services;
    probe.Mark("services");
    const tProgramForms forms;
    probe.Mark("window");
    TMainForm *mainForm = &forms.MainWindow();
    if (!mainForm->CfgLoaded())
        return 1;
    probe.Watch(mainForm);
    mainForm->show();
    return QApplication::exec();
}
