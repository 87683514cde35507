/*
 * Connects the main window to the transfer sequencer. tMainTransferHost answers the sequencer's
 * questions and requests by forwarding each one to the window's status dialog, active sheet or
 * commands. In turn, the window's buttons and timers drive the sequencer. Every transfer button
 * returns at once while a transfer is running, and the two load buttons first offer to save
 * unsaved changes and stop if that is refused. The first timer updates the site sheet's clock and
 * then ticks the connection, while the second only ticks the idle work.
 */
#include "ui/mainformtransfer.h"

#include "comms/statusdialog.h"
#include "framework/savedialog.h"
#include "model/datamodule.h"
#include "ui/mainform.h"
#include "ui/siteconfigsheet.h"

#include <QDateTime>
#include <QStatusBar>
#include <QTabWidget>

// --- the window as host ---------------------------------------------------------------------

tTransferStatus &tMainTransferHost::StatusLines()
{
    return *fForm.fStatus;
}

void tMainTransferHost::SetGeneralStatusText(const QString &pText)
{
    fForm.fStatus->SetGeneralStatusText(pText);
}

// The cancel button is made visible before the dialog is shown.
void tMainTransferHost::ShowStatusDialog()
{
    TfrmStatus &status = *fForm.fStatus;
    status.SetCancelVisible(true);
    status.ShowStatus();
}

void tMainTransferHost::CloseStatusDialog()
{
    fForm.fStatus->close();
}

bool tMainTransferHost::StatusCancelled() const
{
    return fForm.fStatus->Cancelled();
}

void tMainTransferHost::ClearStatusCancelled()
{
    fForm.fStatus->SetCancelled(false);
}

bool tMainTransferHost::EventLogSheetActive() const
{
    return fForm.ActiveSheet() == fForm.tabViewLog();
}

// The active sheet's "Tag" property is its page number from the sheet table, e.g. 3 for Zone
// Config and 0 for a sheet with no page of its own.
int tMainTransferHost::ActivePageNumber() const
{
    return fForm.ActiveSheet()->property("Tag").toInt();
}

void tMainTransferHost::RefreshActivePageQuietly()
{
    fForm.RefreshActivePageQuietly();
}

void tMainTransferHost::SetConnectionStatus(const QString &pText)
{
    fForm.SetConnectionStatus(pText);
}

QString tMainTransferHost::Translate(const QString &pText)
{
    return fForm.Translate(pText);
}

void tMainTransferHost::TransferStateChanged()
{
    fForm.UpdateCommandStates();
}

tUndoRedo *tMainTransferHost::UndoHistory()
{
    return &fForm.UndoRedo();
}

void tMainTransferHost::PanelOnLineChanged(bool pOnLine)
{
    fForm.PanelOnLineChanged(pOnLine);
}

// --- the window's transfer commands and timers ----------------------------------------------

void TMainForm::btnLoadAllFromPanelClick()
{
    if (fSequencer->Running() || !CodesAllowCommand())
        return;
    // A load starts only after SaveIfDirty answers true; false leaves the data and the sequencer
    // as they were.
    if (!fData->PexSaveDialogLumetra()->SaveIfDirty())
        return;
    fSequencer->StartLoadSave(true, seLoad);
}

void TMainForm::btnSaveAllToPanelClick()
{
    if (fSequencer->Running() || !CodesAllowCommand())
        return;
    // Saves ask the sequencer to check NVM, while the single-page load turns that check off.
    fSequencer->SetCheckNVM(true);
    fSequencer->StartLoadSave(true, seSave);
}

void TMainForm::btnLoadFromPanelClick()
{
    if (fSequencer->Running() || !fData->PexSaveDialogLumetra()->SaveIfDirty())
        return;
    fSequencer->SetCheckNVM(false);
    fSequencer->StartLoadSave(false, seLoad);
}

void TMainForm::btnSavetoPanelClick()
{
    if (fSequencer->Running())
        return;
    fSequencer->SetCheckNVM(true);
    fSequencer->StartLoadSave(false, seSave);
}

void TMainForm::SetConnectionStatus(const QString &pText)
{
    fConnectionText = Translate(QStringLiteral("Connection Status")) + QStringLiteral(": ") + pText;
    fStatusBarConnection->showMessage(fConnectionText);
}

void TMainForm::Timer1Timer()
{
    fSiteConfigSheet->ShowClock(QDateTime::currentDateTime());
    fSequencer->ConnectionTick();
}

void TMainForm::Timer2Timer()
{
    fSequencer->IdleTick();
}
