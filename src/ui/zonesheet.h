#pragma once

#include <QWidget>

class TMainForm;

// The "Zone Config" sheet: one row per zone with its area and device equations.
class TZoneSheet : public QWidget
{
public:
    TZoneSheet(TMainForm &pForm, QWidget *parent = nullptr);

    // The run-time rows, once at creation.
    void BuildRows();
    void ShowZoneEquations();

private:
    TMainForm &fForm;
};
