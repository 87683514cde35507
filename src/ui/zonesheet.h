#pragma once

#include "ui/configsheet.h"

#include <QWidget>

#include <memory>

class QObject;
class TAreaEqndlg;
class tSheetContext;
class TfrmAreaEquation;
class TfrmDeviceEquation;
class tEquationBox;
class tEquationTable;

// The "Zone Config" sheet: one row per zone with its area and device equations, each opened in
// its editor by a click. Rows of zones that the zone list does not hold (the panel's version
// took zones 33 to 64 away) are disabled and never read or written.
class TZoneSheet : public QWidget, public tConfigSheet
{
public:
    static constexpr int RowCount = 64;

    TZoneSheet(tSheetContext &pContext, QWidget *parent = nullptr);
    ~TZoneSheet() override;

    // The run-time rows, once at creation.
    void BuildRows();
    void ShowZoneEquations();

    // tConfigSheet
    QWidget &Widget() override { return *this; }
    void Refresh() override { ShowZoneEquations(); }
    void Activated() override;

    // The click handlers of a row's boxes (Sender: the box).
    void AreaEquationChange(QObject *Sender);
    void DeviceEquationClicked(QObject *Sender);

    // The area editor serves the group sheet as well.
    TfrmAreaEquation *frmAreaEquation() const { return fAreaEquation; }
    TfrmDeviceEquation *frmDeviceEquation() const { return fDeviceEquation; }
    TAreaEqndlg *AreaEqndlg() const { return fAreaEqndlg; }
    tEquationBox *AreaBox(int pZone) const;
    tEquationBox *DeviceBox(int pZone) const;

private:
    // Zone pNumber of the zone list; none past its end.
    // Whether zone pZone's row may be read and edited under the current version.
    bool RowActive(int pZone) const;

    tSheetContext &fContext;
    tEquationTable *fTable;
    TfrmAreaEquation *fAreaEquation;
    TfrmDeviceEquation *fDeviceEquation;
    TAreaEqndlg *fAreaEqndlg;
};
