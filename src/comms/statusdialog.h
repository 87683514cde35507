#pragma once

#include "comms/transferstatus.h"
#include "framework/event.h"

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class TFormBiDiMonitor;

using tOnCancel = tEvent<void()>;

// The modeless dialog of a transfer between the PC and the panel: a general status line, a
// progress bar, one check line per record taking part (beside the status panel from the second
// line on) and Cancel with its confirmation.
class TfrmStatus : public QWidget, public tTransferStatus
{
    Q_OBJECT

public:
    static const QString kCancelQuestion;
    static const QString kAbortedMessage;

    explicit TfrmStatus(QWidget *parent = nullptr);
    ~TfrmStatus() override;

    int AddStatusText(const QString &Value) override;
    void SetStatusChecked(int index) override;
    void ClearStatusTexts() override;
    void HideStatusList();
    void ShowStatusList();

    QString GeneralStatusText() const;
    void SetGeneralStatusText(const QString &pValue);
    int Margin() const;
    void SetMargin(int pValue);

    int ProgressMax() const override;
    void SetProgressMax(int pValue) override;
    int ProgressPosition() const override;
    void SetProgressPosition(int pValue) override;
    void SetCancelVisible(bool pValue) override;
    void ShowStatus() override { show(); }

    bool Cancelled() const { return fCancelled; }
    void SetCancelled(bool pValue) { fCancelled = pValue; }
    const tOnCancel &OnCancel() const { return fOnCancel; }
    void SetOnCancel(const tOnCancel &pEvent) { fOnCancel = pEvent; }

    // Not owned; cleared each time the dialog is shown. May be null.
    TFormBiDiMonitor *Monitor() const { return fMonitor; }
    void SetMonitor(TFormBiDiMonitor *pMonitor) { fMonitor = pMonitor; }

    void btnCancelClick();

    // The form's components, owned by it through their Qt parents.
    QListWidget *StatusList;
    QFrame *pnlBack;
    QLabel *pnlStatus;
    QProgressBar *Progress;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormShow();
    void FormHide();
    void ApplyLayout();
    void FitStatusList();

    QHBoxLayout *fLayout = nullptr;
    int fMargin = 0;
    bool fCancelled = false;
    tOnCancel fOnCancel;
    TFormBiDiMonitor *fMonitor = nullptr;
    // Counts the showings, so that a Cancel answered after its transfer ended is recognised.
    int fShowCount = 0;
};
