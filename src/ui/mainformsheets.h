#pragma once

#include "ui/configsheet.h"
#include "ui/sheetcontext.h"

class TMainForm;

// The main window as its sheets see it: the data module, the history, the refill flag and the
// paging area it keeps for them, and the refills that reach past one sheet.
class tMainSheetContext : public tSheetContext
{
public:
    explicit tMainSheetContext(TMainForm &pForm)
        : fForm(pForm)
    {
    }

    TData &DataModule() const override;
    tUndoRedo &UndoRedo() const override;
    tRefillFlag &RefillFlag() const override;
    int CapCodeArea() const override;
    void SetCapCodeArea(int pArea) override;
    void SetCodeOK(bool pOK) override;
    void RefreshActivePage() override;
    TfrmAreaEquation &AreaEditor() const override;
    void RefreshRoutingSources() override;
    void RefreshConvertedPages() override;
    void WatchPanelLog(bool pOn) override;

private:
    TMainForm &fForm;
};

// The "Comments" sheet: the window's memo, refilled by the window.
class tCommentsSheet : public tConfigSheet
{
public:
    explicit tCommentsSheet(TMainForm &pForm)
        : fForm(pForm)
    {
    }

    QWidget &Widget() override;
    void Refresh() override;

private:
    TMainForm &fForm;
};
