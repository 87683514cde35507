#pragma once

#include "model/datamodule.h"

#include <QWidget>

class TMainForm;

// The "View Event Log" sheet: the panel's log lines while the sheet is shown.
class TEventLogSheet : public QWidget
{
public:
    TEventLogSheet(TMainForm &pForm, QWidget *parent = nullptr);

    void ClearLog();
    void AddLogLine(const QString &pLine);
    // The view's lines for the data module (the report prints them).
    tEventLogLines *Lines();
    void ClearLogButtonClick();
    void LoadLogButtonClick();
    void SaveLogButtonClick();
    void ConvertButtonClick();

private:
    TMainForm &fForm;
};
