#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TData;
class TPexSpinEdit;

// The choice of the serial port's number (1 to 64). The caller sets Port before Execute and,
// on OK, takes the new number.
class TCommSelectForm : public QDialog
{
public:
    explicit TCommSelectForm(TData &pData, QWidget *parent = nullptr);

    int Port() const;
    void SetPort(int pValue);

    // Shows the form modally; True for OK. The first call translates the form's texts.
    bool Execute();
    // The same with the number in and, on OK, out.
    bool Execute(int &pPort);
    // The words of the buttons, the caption and the label, through the translation table.
    void Initialise();
    bool Initialised() const { return fInitialised; }

    // OK only while the spin edit holds a port number.
    void PexSpinEditPortChange(QObject *Sender);

    QLabel *LabelCommsPort;
    TPexSpinEdit *PexSpinEditPort;
    QPushButton *BitBtnOK;
    QPushButton *BitBtnCancel;

private:
    TData &fData;
    bool fInitialised = false;
};
