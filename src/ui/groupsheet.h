#pragma once

#include <QWidget>

class TMainForm;

// The "Group Config" sheet: one row per group with its primary-area, night-area and divert
// equations.
class TGroupSheet : public QWidget
{
public:
    TGroupSheet(TMainForm &pForm, QWidget *parent = nullptr);

    // The run-time rows, once at creation.
    void BuildRows();
    void ShowGroupEquations();

private:
    TMainForm &fForm;
};
