#pragma once

#include <QWidget>

class TMainForm;

// The "Paging  Config" sheet: cap codes per area and tone type, tone types, paging mode,
// DECT protocol, pager levels and the re-page interval.
class TPagingSheet : public QWidget
{
public:
    TPagingSheet(TMainForm &pForm, QWidget *parent = nullptr);

    void RefreshPagingPage();
    // The paging controls that follow the firmware version.
    void SetPagingControlsEnabled(bool pOn);
    void SetComboBoxPagingModeEnabled(bool pOn);
    // The pager-level list of the current version range.
    void SetRadioPagerOpts();
    // Area A shown again (the window's CapCodeArea is 1).
    void ResetCapCodeArea();

private:
    TMainForm &fForm;
};
