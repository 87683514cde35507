/*
 * Builds the modal question shown when a file has unsaved changes: a bold, wrapped warning above a
 * centred row of Yes, No and Cancel buttons, each closing the dialog with its own result code.
 * ShowModal runs the dialog and turns that code into an answer through AnswerOf, so closing it any
 * other way reads as cancel. Factory gives a wrapper a maker of such forms, and each form centres
 * itself when shown.
 */
#include "framework/filenotsavedform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormFileNotSaved::TFormFileNotSaved(QWidget *pMainForm)
    : fMainForm(pMainForm)
{
    setObjectName(QStringLiteral("FormFileNotSaved"));
    resize(305, 137);

    LabelNotSavedWarning = new QLabel(this);
    LabelNotSavedWarning->setObjectName(QStringLiteral("LabelNotSavedWarning"));
    QFont bold = font();
    bold.setBold(true);
    LabelNotSavedWarning->setFont(bold);
    LabelNotSavedWarning->setAlignment(Qt::AlignCenter);
    LabelNotSavedWarning->setWordWrap(true);

    // Each button ends exec with its code; No, for example, calls done(7), which AnswerOf maps to
    // nsNo.
    const auto makeButton = [this](const char *pName, int pResult) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(pName));
        connect(button, &QPushButton::clicked, this, [this, pResult] { done(pResult); });
        return button;
    };
    BitBtnYes = makeButton("BitBtnYes", mrYes);
    BitBtnNo = makeButton("BitBtnNo", mrNo);
    BitBtnCancel = makeButton("BitBtnCancel", mrCancel);
    // Enter answers Yes.
    BitBtnYes->setDefault(true);

    // Stretches on both sides keep the three buttons centred.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {BitBtnYes, BitBtnNo, BitBtnCancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the label any extra height.
    layout->addWidget(LabelNotSavedWarning, 1);
    layout->addLayout(buttons);

    // The default texts stay until the wrapper calls SetTexts.
    SetTexts(tPexNotSavedTexts::Defaults());
}

TFormFileNotSaved::~TFormFileNotSaved() = default;

tPexNotSavedQuestionFactory TFormFileNotSaved::Factory(QWidget *pMainForm)
{
    // A main window destroyed before a form is made leaves null here, so that form centres on the
    // active window instead.
    QPointer<QWidget> mainForm(pMainForm);
    return [mainForm]() -> std::unique_ptr<tPexNotSavedQuestion> {
        return std::make_unique<TFormFileNotSaved>(mainForm.data());
    };
}

void TFormFileNotSaved::SetTexts(const tPexNotSavedTexts &pTexts)
{
    setWindowTitle(pTexts.Caption);
    LabelNotSavedWarning->setText(pTexts.Label);
    BitBtnYes->setText(pTexts.Yes);
    BitBtnNo->setText(pTexts.No);
    BitBtnCancel->setText(pTexts.Cancel);
}

tPexNotSavedQuestion::tAnswer TFormFileNotSaved::AnswerOf(int pResult)
{
    switch (pResult) {
    case mrYes:
        return nsYes;
    case mrNo:
        return nsNo;
    default:
        return nsCancel;
    }
}

tPexNotSavedQuestion::tAnswer TFormFileNotSaved::ShowModal()
{
    return AnswerOf(exec());
}

void TFormFileNotSaved::showEvent(QShowEvent *pEvent)
{
    QDialog::showEvent(pEvent);
    // Centred once its size is final.
    CentreOnMainForm();
}

void TFormFileNotSaved::CentreOnMainForm()
{
    QWidget *anchor = fMainForm ? fMainForm.data() : QApplication::activeWindow();
    // With no window to centre on, or only this form itself, the position stays where the system
    // put it.
    if (!anchor || anchor == this)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(anchor->frameGeometry().center());
    move(frame.topLeft());
}
