#pragma once

#include "comms/monitordecoder.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QTabWidget;
class QToolButton;
class TDravixStringGrid;

// The diagnostic window of the records exchanged with the panel: the transmission side on the
// left, the reception side on the right, one row per record, each side as a hex and an ASCII
// grid. The link handler shows it and feeds it; the status dialog clears it for each transfer.
class TFormBiDiMonitor : public QWidget, public tMonitorSides
{
    Q_OBJECT

public:
    explicit TFormBiDiMonitor(QWidget *parent = nullptr);
    ~TFormBiDiMonitor() override;

    void SetMonitorVisible(bool pVisible) override;
    // The first showing centres the window on the screen; every showing keeps it inside the
    // screen's free area, wherever it was left.
    void setVisible(bool visible) override;

    QString TxCaption() const { return Tx()->Caption(); }
    void SetTxCaption(const QString &pValue);
    QString RxCaption() const { return Rx()->Caption(); }
    void SetRxCaption(const QString &pValue);
    tDisplayFormat TxDisplayFormat() const { return Tx()->DisplayFormat(); }
    void SetTxDisplayFormat(tDisplayFormat pValue) { Tx()->SetDisplayFormat(pValue); }
    tDisplayFormat RxDisplayFormat() const { return Rx()->DisplayFormat(); }
    void SetRxDisplayFormat(tDisplayFormat pValue) { Rx()->SetDisplayFormat(pValue); }
    bool LinkFormats() const;
    void SetLinkFormats(bool pValue);

    // Each grid's data column takes what its client width leaves after the other columns.
    void FormResize();

    // The form's components, owned by it through their Qt parents.
    QFrame *PanelOptions;
    QCheckBox *CheckBoxLinkFormats;
    QToolButton *SpeedButton1;
    QFrame *PanelTx;
    QFrame *PanelRcv;
    QLabel *PanelTransmissionCaption;
    QLabel *PanelReceptionCaption;
    TDravixStringGrid *DravixStringGridTxVKPHex;
    TDravixStringGrid *DravixStringGridTxVKPASCII;
    TDravixStringGrid *DravixStringGridRxVKPHex;
    TDravixStringGrid *DravixStringGridRxVKPASCII;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *BuildSide(QLabel *&pCaption, TDravixStringGrid *&pHex, TDravixStringGrid *&pASCII);
    void FitDataColumn(TDravixStringGrid *pGrid, int pNonClientWidth);

    bool fPlaced = false;
    int fNonClientWidthRxVKP = 0;
    int fNonClientWidthTxVKP = 0;
    // The decoders' view of the four grids.
    std::array<std::unique_ptr<tMonitorGrid>, 4> fGridCells;
};
