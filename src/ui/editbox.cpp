/*
 * Implements the short-name dialog: a line edit above OK and Cancel. The dialog's event filter
 * passes typed keys through TEditBoxKeyPress, and a validator applies the same character test to
 * pasted or dropped text. Execute runs the dialog modally and reports whether it was accepted.
 */
#include "ui/editbox.h"

#include "platform/messageservice.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

bool AllowedInText(QChar pChar)
{
    // Only codes 32 to 127 inclusive pass, so tabs, control codes and any non-ASCII letter are
    // refused.
    return pChar.unicode() >= 32 && pChar.unicode() <= 127;
}

// Text that arrives without a key (pasted or dropped) keeps to the same characters as typed
// text, so nothing reaches the name that the keys would have refused.
class tTextCharsValidator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &pInput, int &) const override
    {
        for (QChar c : pInput)
            if (!AllowedInText(c))
                return Invalid;
        // One refused character fails the whole input, so a paste containing a tab inserts
        // nothing.
        return Acceptable;
    }
};

} // namespace

TfrmEditBox::TfrmEditBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmEditBox"));
    TEditBox = new QLineEdit(this);
    TEditBox->setObjectName(QStringLiteral("TEditBox"));
    QFont font = TEditBox->font();
    font.setPixelSize(16);
    TEditBox->setFont(font);
    // QLineEdit cuts text that is longer than maxLength, so a caller wanting longer names must
    // raise the limit before setting the text.
    TEditBox->setMaxLength(kDefaultMaxLength);
    TEditBox->setValidator(new tTextCharsValidator(TEditBox));
    TEditBox->setMinimumWidth(220);
    TEditBox->installEventFilter(this);

    btnAccept = new QPushButton(QStringLiteral("OK"), this);
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    btnReject = new QPushButton(QStringLiteral("Cancel"), this);
    btnReject->setObjectName(QStringLiteral("btnReject"));
    connect(btnAccept, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnReject, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TEditBox);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnReject);
    layout->addLayout(buttons);
}

bool TfrmEditBox::Execute()
{
    // Centred on the owner, as a dialog with a parent is.
    return exec() == QDialog::Accepted;
}

void TfrmEditBox::TEditBoxKeyPress(QChar &Key)
{
    switch (Key.unicode()) {
    // Backspace is left as it is, so the line edit deletes as usual.
    case 8:
        return;
    case 13:
        // A null Key makes eventFilter swallow the press, so Enter closes the dialog without
        // reaching the line edit.
        Key = QChar();
        accept();
        return;
    case 27:
        Key = QChar();
        reject();
        return;
    default:
        break;
    }
    if (!AllowedInText(Key)) {
        Key = QChar();
        platform::messages().beep(0);
    }
}

bool TfrmEditBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TEditBox && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keys without a character (arrows, Home, Delete) are editing, not text.
        if (key->text().size() == 1) {
            QChar c = key->text().at(0);
            TEditBoxKeyPress(c);
            if (c.isNull())
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
