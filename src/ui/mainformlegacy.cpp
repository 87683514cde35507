#include "ui/mainformlegacy.h"

#include "comms/statusdialog.h"
#include "model/sitefile.h"
#include "ui/devicesummarysheet.h"
#include "ui/mainform.h"
#include "ui/siteconfigsheet.h"

#include <QApplication>
#include <QTabWidget>

bool tMainLegacyWindow::CheckAccessCodes()
{
    return fForm.CodesAllowCommand();
}

void tMainLegacyWindow::BeginImport()
{
    fSheet = fForm.ConfigPages()->currentIndex();
    fForm.ConfigPages()->setVisible(false);
    TfrmStatus *status = fForm.fStatus;
    status->ClearStatusTexts();
    status->SetCancelVisible(false);
    status->SetGeneralStatusText(QStringLiteral("Loading Data from Disk, Please Wait..."));
    status->ShowStatus();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    fForm.DeviceSummarySheet()->ResetCurrentCell();
}

void tMainLegacyWindow::EndImport()
{
    fForm.ConfigPages()->setCurrentIndex(fSheet);
    fForm.ConfigPages()->setVisible(true);
    fForm.fStatus->close();
}

void tMainLegacyWindow::InitDeviceSummary()
{
    fForm.InitDeviceSummary();
}

void tMainLegacyWindow::ShowFirmwareVersion()
{
    fForm.SiteConfigSheet()->ShowFirmwareVersion();
}

void tMainLegacyWindow::RefreshImportedPages()
{
    fForm.RefillAllPages();
    // The site file forgot its name: the caption says so.
    fForm.SiteFileDirtyChange(nullptr, fForm.SiteFile().IsDirty());
}
