#pragma once

#include "ui/devicepictures.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TData;
class TNamesForm;

// "Device Configuration": edits one loop device (its zone, group or area, place name, suffix
// and enabled flag) and steps to the next or previous device. The dialog itself changes
// nothing: the caller writes it into the device with SetDeviceProperties after OK, Next or
// Prev. The device type is never changed here.
class TDeviceConfig2 : public QDialog
{
public:
    // The results Execute answers.
    enum tResult { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

    explicit TDeviceConfig2(TData &pData, QWidget *parent = nullptr);
    ~TDeviceConfig2() override;

    // Loads device pDevIndex and shows the dialog: mrOk, mrCancel, mrYes for "Next " and mrNo
    // for "Prev".
    int Execute(int pDevIndex);
    void LoadDevice();
    void SetDeviceProperties();
    void ShowEnabled();
    void ShowDeviceImage();

    int DeviceIndex() const { return fDeviceIndex; }
    int DeviceType() const { return fDeviceType; }
    void SetDeviceType(int pValue);
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool pValue);
    int NameIndex() const { return fNameIndex; }
    QString SuffixName() const { return fSuffixName; }
    void SetSuffixName(const QString &pValue);

    // The place-name dialog that a click on the place name opens, made on first use.
    TNamesForm &NamesForm();
    void txtNameClick();
    void BitBtnDisableClick();

    QLabel *lblPointNo = nullptr;
    QLabel *lblDeviceType = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtSuffix = nullptr;
    QListWidget *lstZone = nullptr;
    QLabel *lblAllocated = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *imgDevice = nullptr;
    QPushButton *BitBtnDisable = nullptr;
    QPushButton *BitBtnAccept = nullptr;
    QPushButton *BitBtnPrev = nullptr;
    QPushButton *BitBtnNext = nullptr;
    QPushButton *BitBtnCancel = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    // Fills lstZone for the device's kind; false for a device of no kind, whose list is left.
    bool FillZoneList();

    TData &fData;
    int fDeviceIndex = 1;
    int fDeviceType = 0;
    bool fEnabled = false;
    int fNameIndex = 0;
    QString fSuffixName;
    // Whether the shown list belongs to the device shown: only then is its selection the
    // device's Zone.
    bool fZoneListIsDevices = false;
    TDeviceImages fImages;
    QPointer<TNamesForm> fNamesForm;
};
