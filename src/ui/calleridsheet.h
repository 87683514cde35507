#pragma once

#include <QWidget>

class TMainForm;

// The "Caller ID Config" sheet: the caller-ID grid and whether IDs go to the displays.
class TCallerIDSheet : public QWidget
{
public:
    TCallerIDSheet(TMainForm &pForm, QWidget *parent = nullptr);

    // Titles and row numbers, once at creation; keeps the width the name column leaves.
    void SetupGrid();
    void RefreshCallerIDPage();
    void SetCallerIDConfigEnabled(bool pOn);
    // The name column takes every change of the grid's width.
    void FitNameColumn();

private:
    TMainForm &fForm;
};
