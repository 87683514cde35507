#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// A one-line text editor without a caption for short names: Backspace and the codes 32 to 127
// go into the text, Enter accepts, Escape rejects, any other key is refused with a beep. The
// caller sets the text and its maximum length before Execute and reads the text after.
class TfrmEditBox : public QDialog
{
public:
    static constexpr int kDefaultMaxLength = 11;

    explicit TfrmEditBox(QWidget *parent = nullptr);

    // True for OK.
    bool Execute();
    // The key rule; sets Key to a null character when the key is not to reach the text.
    void TEditBoxKeyPress(QChar &Key);

    QLineEdit *TEditBox = nullptr;
    QPushButton *btnAccept = nullptr;
    QPushButton *btnReject = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
