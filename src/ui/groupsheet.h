#pragma once

#include <QWidget>

class QObject;
class TMainForm;
class TfrmGroupEquation;
class tEquationBox;
class tEquationTable;

// The "Group Config" sheet: one row per group with its primary-area, night-area and divert
// equations, each opened in its editor by a click.
class TGroupSheet : public QWidget
{
public:
    static constexpr int RowCount = 32;

    TGroupSheet(TMainForm &pForm, QWidget *parent = nullptr);

    // The run-time rows, once at creation.
    void BuildRows();
    void ShowGroupEquations();

    // The click handlers of a row's boxes (Sender: the box).
    void PrimaryAreaChange(QObject *Sender);
    void NightAreaChange(QObject *Sender);
    void GroupEquationClicked(QObject *Sender);

    TfrmGroupEquation *frmGroupEquation() const { return fGroupEquation; }
    tEquationBox *PrimaryAreaBox(int pGroup) const;
    tEquationBox *NightAreaBox(int pGroup) const;
    tEquationBox *DivertBox(int pGroup) const;

private:
    // Primary (true) or night areas of the group of Sender in the area editor.
    void EditAreas(QObject *Sender, bool pPrimary);

    TMainForm &fForm;
    tEquationTable *fTable;
    TfrmGroupEquation *fGroupEquation;
};
