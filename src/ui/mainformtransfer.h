#pragma once

#include "ui/transfersequencer.h"

class TMainForm;

// The main window as the transfers see it: its status dialog, its active sheet and the
// commands it offers.
class tMainTransferHost : public tTransferHost
{
public:
    explicit tMainTransferHost(TMainForm &pForm)
        : fForm(pForm)
    {
    }

    tTransferStatus &StatusLines() override;
    void SetGeneralStatusText(const QString &pText) override;
    void ShowStatusDialog() override;
    void CloseStatusDialog() override;
    bool StatusCancelled() const override;
    void ClearStatusCancelled() override;
    bool EventLogSheetActive() const override;
    int ActivePageNumber() const override;
    void RefreshActivePageQuietly() override;
    void SetConnectionStatus(const QString &pText) override;
    QString Translate(const QString &pText) override;
    void TransferStateChanged() override;
    tUndoRedo *UndoHistory() override;
    void PanelOnLineChanged(bool pOnLine) override;

private:
    TMainForm &fForm;
};
