#include "platform/application.h"
#include "ui/programblock.h"

// The program block: the services of the desktop, the long-lived forms, then the message loop.
int main(int argc, char *argv[])
{
    platform::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumetra PC Tools"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumetra PC Tools"));

    const tDesktopServices services;
    const tProgramForms forms;
    TMainForm &mainForm = forms.MainWindow();
    if (!mainForm.CfgLoaded())
        return 1;
    mainForm.show();
    return QApplication::exec();
}
