/*
 * Builds and drives a modal dialog that picks a comm port number from 1 to 64 with a spin edit.
 * The OK button is enabled only while the spin edit holds a valid value. The first Execute
 * translates the texts through TData and sets the form's width from the translated caption.
 * Execute(int&) loads the given port, runs the dialog and returns the new port only on OK.
 */
#include "ui/commselectform.h"

#include "controls/pexspinedit.h"
#include "model/datamodule.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

TCommSelectForm::TCommSelectForm(TData &pData, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , fData(pData)
{
    setObjectName(QStringLiteral("CommSelectForm"));
    setWindowTitle(QStringLiteral("Select Comm Port"));
    LabelCommsPort = new QLabel(QStringLiteral("Comms Port"), this);
    LabelCommsPort->setObjectName(QStringLiteral("LabelCommsPort"));
    PexSpinEditPort = new TPexSpinEdit(this);
    PexSpinEditPort->setObjectName(QStringLiteral("PexSpinEditPort"));
    // The range is 1 to 64, starting at 1.
    PexSpinEditPort->SetMinValue(1);
    PexSpinEditPort->SetMaxValue(64);
    PexSpinEditPort->SetValue(1);
    BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setDefault(true);
    BitBtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(LabelCommsPort, 0, 0);
    layout->addWidget(PexSpinEditPort, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOK);
    buttons->addWidget(BitBtnCancel);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each change of the spin value re-checks whether OK may be pressed.
    PexSpinEditPort->OnChange = tEvent<void(QObject *)>::Bind(this, &TCommSelectForm::PexSpinEditPortChange);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TCommSelectForm::Port() const
{
    return PexSpinEditPort->Value();
}

void TCommSelectForm::SetPort(int pValue)
{
    PexSpinEditPort->SetValue(pValue);
}

void TCommSelectForm::Initialise()
{
    BitBtnOK->setText(fData._OK());
    BitBtnCancel->setText(fData._Cancel());
    setWindowTitle(fData.Translate(QStringLiteral("Select Comm Port")));
    LabelCommsPort->setText(fData.Translate(QStringLiteral("Comms Port")));
    // The form is only as wide as its few controls; the desktop would cut the caption, which
    // its title bar shares with the frame's buttons, to a few letters.
    const QFontMetrics metrics(font());
    // Example: a 120-pixel caption in a font 16 pixels high, with a 70-pixel label, gives column 1
    // a width of at least 180 + 128 − 70 = 238 pixels.
    static_cast<QGridLayout *>(layout())->setColumnMinimumWidth(
        1, metrics.horizontalAdvance(windowTitle()) * 3 / 2 + 8 * metrics.height()
               - LabelCommsPort->sizeHint().width());
    // Later Execute calls skip translating again.
    fInitialised = true;
}

bool TCommSelectForm::Execute()
{
    // Translation waits until the first show so a TData set up after construction is used.
    if (!fInitialised)
        Initialise();
    return exec() == QDialog::Accepted;
}

bool TCommSelectForm::Execute(int &pPort)
{
    // The port is loaded before the dialog runs; on Cancel pPort is left unchanged.
    SetPort(pPort);
    if (!Execute())
        return false;
    pPort = Port();
    return true;
}

void TCommSelectForm::PexSpinEditPortChange(QObject *)
{
    // An invalid entry disables OK, so Enter (OK is the default button) cannot accept it.
    BitBtnOK->setEnabled(PexSpinEditPort->IsValid());
}
