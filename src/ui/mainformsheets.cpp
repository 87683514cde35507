// The main window's sheets: what they are given of the window, the switching between them and
// their refills.

#include "ui/mainformsheets.h"

#include "comms/linkhandler.h"
#include "model/datamodule.h"
#include "ui/calleridsheet.h"
#include "ui/devicesummarysheet.h"
#include "ui/eventlogsheet.h"
#include "ui/groupsheet.h"
#include "ui/loopframe.h"
#include "ui/mainform.h"
#include "ui/pagingsheet.h"
#include "ui/placenamesheet.h"
#include "ui/refillguard.h"
#include "ui/siteconfigsheet.h"
#include "ui/zonesheet.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

// --- the window as context ------------------------------------------------------------------

TData &tMainSheetContext::DataModule() const
{
    // Each accessor reaches into the window's members by reference, so the sheets always see the
    // window's current objects rather than copies.
    return *fForm.fData;
}

tUndoRedo &tMainSheetContext::UndoRedo() const
{
    return *fForm.fUndoRedo;
}

// Sheets get the window's own flag, the one tRefillGuard raises in RefillAllPages. A sheet
// therefore knows when a refill, not the user, is changing its controls.
tRefillFlag &tMainSheetContext::RefillFlag() const
{
    return fForm.fRefill;
}

int tMainSheetContext::CapCodeArea() const
{
    return fForm.fCapCodeArea;
}

void tMainSheetContext::SetCapCodeArea(int pArea)
{
    fForm.fCapCodeArea = pArea;
}

void tMainSheetContext::SetCodeOK(bool pOK)
{
    fForm.FCodeOK = pOK;
}

void tMainSheetContext::RefreshActivePage()
{
    fForm.RefreshActivePage();
}

TfrmAreaEquation &tMainSheetContext::AreaEditor() const
{
    return *fForm.fZoneSheet->frmAreaEquation();
}

void tMainSheetContext::RefreshRoutingSources()
{
    fForm.fGroupSheet->Refresh();
    fForm.fPlaceNameSheet->Refresh();
    fForm.fDeviceSummarySheet->RefreshSummaryGrid();
}

// FillZoneList runs before the zone sheet refreshes, and one guard covers the whole batch of
// refreshes.
void tMainSheetContext::RefreshConvertedPages()
{
    const tRefillGuard quiet(fForm.fRefill);
    fForm.fDeviceSummarySheet->FillZoneList();
    fForm.fZoneSheet->Refresh();
    fForm.fSiteConfigSheet->Refresh();
    fForm.fGroupSheet->Refresh();
    fForm.fPlaceNameSheet->Refresh();
    fForm.fDeviceSummarySheet->Refresh();
}

void tMainSheetContext::WatchPanelLog(bool pOn)
{
    fForm.fCommsHandler->SetMode(pOn ? mLogMode : mIdle);
}

QWidget &tCommentsSheet::Widget()
{
    return *fForm.fMemoComments;
}

void tCommentsSheet::Refresh()
{
    fForm.ShowComments();
}

// --- page switching -------------------------------------------------------------------------

void TMainForm::SizeSheetTransferButtons()
{
    // Every sheet's caption is tried in turn and the widest width kept; entries with no Load
    // caption are skipped. For captions of 180 and 240 pixels, the minimum width becomes 240. The
    // shown caption is then put back.
    for (QPushButton *button : {btnLoadFromPanel, btnSavetoPanel}) {
        const QString shown = button->text();
        int widest = 0;
        for (const tSheetSpec &spec : kSheets) {
            if (!spec.Load)
                continue;
            button->setText(QString::fromLatin1(button == btnLoadFromPanel ? spec.Load : spec.Save));
            widest = std::max(widest, button->sizeHint().width());
        }
        button->setText(shown);
        button->setMinimumWidth(widest);
    }
}

tConfigSheet *TMainForm::ConfigSheetOn(QWidget *pTab) const
{
    const int index = fConfigPages->indexOf(pTab);
    // A tab's index in fConfigPages is also its index in fSheets. A tab not found (-1), or one
    // past the end of fSheets, has no sheet and gives null.
    return index >= 0 && index < int(fSheets.size()) ? fSheets[size_t(index)] : nullptr;
}

void TMainForm::ConfigPagesChanging(QWidget *pLeaving)
{
    // Every sheet hears PageChanging before the sheet being left gets Left.
    for (tConfigSheet *sheet : fSheets)
        sheet->PageChanging();
    if (tConfigSheet *left = ConfigSheetOn(pLeaving))
        left->Left();
}

void TMainForm::ConfigPagesChange()
{
    // The guard covers everything here, including the final refresh of the new page.
    const tRefillGuard quiet(fRefill);
    for (tConfigSheet *sheet : fSheets)
        sheet->PageChanging();
    btnLoadFromPanel->setEnabled(true);
    btnSavetoPanel->setEnabled(true);
    fHelpContext = 0;

    // A sheet whose spec has no Load caption keeps the previous sheet's captions. An index outside
    // kSheets keeps help context 0.
    const int index = fConfigPages->currentIndex();
    QWidget *tab = fConfigPages->currentWidget();
    if (tConfigSheet *sheet = ConfigSheetOn(tab))
        sheet->Activated();
    if (index >= 0 && index < int(std::size(kSheets))) {
        const tSheetSpec &spec = kSheets[index];
        if (spec.Load) {
            btnLoadFromPanel->setText(QString::fromLatin1(spec.Load));
            btnSavetoPanel->setText(QString::fromLatin1(spec.Save));
        }
        fHelpContext = spec.HelpContext;
    }
    // The page transfer buttons are hidden on the log and comment tabs; the log buttons show only
    // on the log tab.
    const bool onLog = tab == tabViewLog();
    const bool transfers = !onLog && tab != tabComment();
    SetBarButtonVisible(btnLoadFromPanel, transfers);
    SetBarButtonVisible(btnSavetoPanel, transfers);
    for (QPushButton *button : {ClearLogButton, LoadLogButton, SaveLogButton, ConvertButton})
        SetBarButtonVisible(button, onLog);
    RefreshActivePage();
    UpdateCommandStates();
}

void TMainForm::RefreshActivePage()
{
    if (tConfigSheet *sheet = ConfigSheetOn(fConfigPages->currentWidget()))
        sheet->Refresh();
}

void TMainForm::RefreshActivePageQuietly()
{
    const tRefillGuard quiet(fRefill);
    RefreshActivePage();
}

// One guard covers the whole refill. FillZoneList runs before the zone sheet refreshes, and the
// firmware version is shown after the site configuration sheet refreshes.
void TMainForm::RefillAllPages()
{
    const tRefillGuard quiet(fRefill);
    fDeviceSummarySheet->Refresh();
    fFrmLoop1->UpdateTools();
    fDeviceSummarySheet->FillZoneList();
    fZoneSheet->Refresh();
    fSiteConfigSheet->Refresh();
    fPagingSheet->Refresh();
    fGroupSheet->Refresh();
    fPlaceNameSheet->Refresh();
    fCallerIDSheet->Refresh();
    fSiteConfigSheet->ShowFirmwareVersion();
    fCommentsSheet->Refresh();
}
