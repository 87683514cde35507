#pragma once

#include "framework/notsavedquestion.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

// The "File Not Saved" question of the save dialog wrapper: a warning line and the buttons
// Yes, No and Cancel, which close it with their result.
class TFormFileNotSaved : public QDialog, public tPexNotSavedQuestion
{
    Q_OBJECT

public:
    // The results the buttons close the form with.
    static constexpr int mrCancel = 2;
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

    // pMainForm, when given, is the window the form is centred on; the form is not its child,
    // since the wrapper owns it.
    explicit TFormFileNotSaved(QWidget *pMainForm = nullptr);
    ~TFormFileNotSaved() override;

    // Forms for a wrapper, centred on pMainForm.
    static tPexNotSavedQuestionFactory Factory(QWidget *pMainForm);

    void SetTexts(const tPexNotSavedTexts &pTexts) override;
    tAnswer ShowModal() override;
    // The answer a result of the form stands for; any other result (closed) is nsCancel.
    static tAnswer AnswerOf(int pResult);

    QLabel *LabelNotSavedWarning;
    QPushButton *BitBtnYes;
    QPushButton *BitBtnNo;
    QPushButton *BitBtnCancel;

protected:
    void showEvent(QShowEvent *pEvent) override;

private:
    void CentreOnMainForm();

    QPointer<QWidget> fMainForm;
};
