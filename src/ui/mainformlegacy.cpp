#include "ui/mainformlegacy.h"

#include "comms/statusdialog.h"
#include "model/sitefile.h"
#include "ui/devicesummarysheet.h"
#include "ui/mainform.h"
#include "ui/siteconfigsheet.h"
#include "ui/transfersequencer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QThread>
#include <QWindow>

namespace {

// How long the status window may take to come up on the screen before an import goes on
// without it: a desktop answers within milliseconds, a remote display in well under this.
constexpr qint64 kMappingPatienceMs = 2000;

} // namespace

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
    // The import holds the thread until it ends, so the screen repaints now. A desktop maps and
    // frames a new window in a round trip to its window manager; a status window painted only
    // after that would stand empty through a long import.
    QElapsedTimer waited;
    waited.start();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!status->windowHandle()->isExposed() && waited.elapsed() < kMappingPatienceMs) {
        QThread::msleep(5);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    status->repaint();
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

bool tMainLegacyWindow::VersionFromPanel()
{
    return fForm.Sequencer().PanelOnLine();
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
