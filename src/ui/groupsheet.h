#pragma once

#include "ui/configsheet.h"

#include <QWidget>

class QObject;
class tSheetContext;
class TfrmGroupEquation;
class tEquationBox;
class tEquationTable;

// The "Group Config" sheet: one row per group with its primary-area, night-area and divert
// equations, each opened in its editor by a click.
class TGroupSheet : public QWidget, public tConfigSheet
{
public:
    static constexpr int RowCount = 32;

    TGroupSheet(tSheetContext &pContext, QWidget *parent = nullptr);

    // The run-time rows, once at creation.
    void BuildRows();
    void ShowGroupEquations();

    // tConfigSheet
    QWidget &Widget() override { return *this; }
    void Refresh() override { ShowGroupEquations(); }

    // The click handlers of a row's boxes (Sender: the box).
    void PrimaryAreaChange(QObject *Sender);
    void NightAreaChange(QObject *Sender);
    void GroupEquationClicked(QObject *Sender);

    TfrmGroupEquation *frmGroupEquation() const { return fGroupEquation; }
    tEquationBox *PrimaryAreaBox(int pGroup) const;
    tEquationBox *NightAreaBox(int pGroup) const;
    tEquationBox *DivertBox(int pGroup) const;

private:
    // Group pNumber of the group list; none past its end.
    // Primary (true) or night areas of the group of Sender in the area editor.
    void EditAreas(QObject *Sender, bool pPrimary);

    tSheetContext &fContext;
    tEquationTable *fTable;
    TfrmGroupEquation *fGroupEquation;
};
