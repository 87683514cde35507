/*
 * Implements an integer spin edit whose line edit holds free text. Every text change, typed or
 * set, calls Change, which raises OnChange. Typed characters pass IsValidChar and KeyPress before
 * the widget sees them. The arrow keys and the spin buttons (through stepBy) step the value with
 * UpClick and DownClick, which beep instead while read-only. Exceptions thrown in the key, focus
 * and step paths are caught and shown as an error message rather than leaving the Qt event
 * handler.
 */
#include "controls/spinedit.h"

#include "controls/controltext.h"
#include "platform/exception.h"
#include "platform/messageservice.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <climits>

namespace platform {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kDelete = 127;

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    // Because textChanged is connected, Change runs for SetText and SetValue as well as for
    // typing.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { Change(); });
}

QString SpinEdit::Text() const
{
    return lineEdit()->text();
}

void SpinEdit::SetText(const QString &pText)
{
    lineEdit()->setText(pText);
}

int SpinEdit::CheckValue(int pValue) const
{
    // With MinValue equal to MaxValue (both 0 by default), no limit applies. For example, with a
    // range of 1 to 10, 15 becomes 10 and -3 becomes 1.
    if (fMaxValue != fMinValue) {
        if (pValue < fMinValue)
            return fMinValue;
        if (pValue > fMaxValue)
            return fMaxValue;
    }
    return pValue;
}

int SpinEdit::Value() const
{
    int result = 0;
    // Text that TryStrToInt cannot parse reads as MinValue, not as 0.
    return TryStrToInt(Text(), result) ? result : fMinValue;
}

void SpinEdit::SetValue(int pValue)
{
    SetText(QString::number(CheckValue(pValue)));
}

void SpinEdit::UpClick()
{
    if (ReadOnly())
        messages().beep(0);
    else
        SetValue(int(qBound<qint64>(qint64(INT_MIN), qint64(Value()) + fIncrement, qint64(INT_MAX))));
}

void SpinEdit::DownClick()
{
    if (ReadOnly())
        messages().beep(0);
    else
        SetValue(int(qBound<qint64>(qint64(INT_MIN), qint64(Value()) - fIncrement, qint64(INT_MAX))));
}

void SpinEdit::Change()
{
    Fire(OnChange, this);
}

bool SpinEdit::IsValidChar(QChar Key) const
{
    const char16_t c = Key.unicode();
    // Accepts digits, '.', '+' and '-', and any control character except carriage return (13).
    bool result = c == u'.' || c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || (c < 32 && c != 13);
    // With the editor disabled, only control characters other than backspace still pass, so the
    // text can be neither typed nor erased.
    if (!fEditorEnabled && result && (c >= 32 || c == kBackspace))
        result = false;
    return result;
}

void SpinEdit::KeyPress(QChar &Key)
{
    if (!IsValidChar(Key)) {
        // A refused key becomes the null character; this skips OnKeyPress and makes keyPressEvent
        // swallow the event.
        Key = QChar(0);
        messages().beep(0);
    }
    if (Key != QChar(0))
        Fire(OnKeyPress, this, Key);
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    try {
        switch (event->key()) {
        case Qt::Key_Up:
            UpClick();
            event->accept();
            return;
        case Qt::Key_Down:
            DownClick();
            event->accept();
            return;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // EnterPressed may claim Enter; otherwise the base widget handles it as usual.
            if (EnterPressed()) {
                event->accept();
                return;
            }
            QAbstractSpinBox::keyPressEvent(event);
            return;
        default:
            break;
        }

        // Typed characters go through the key filter; editing and moving keys do not.
        QChar typed;
        // Backspace is mapped to character 8 so that the filter sees it. Delete, and keys with no
        // printable text, leave typed null and go straight to the base widget.
        if (event->key() == Qt::Key_Backspace)
            typed = QChar(kBackspace);
        else if (!event->text().isEmpty() && event->text()[0].unicode() >= 32 && event->text()[0].unicode() != kDelete)
            typed = event->text()[0];
        if (typed.isNull()) {
            QAbstractSpinBox::keyPressEvent(event);
            return;
        }

        QChar key = typed;
        KeyPress(key);
        if (key.isNull()) {
            event->accept();
        } else if (key == typed) {
            QAbstractSpinBox::keyPressEvent(event);
        } else {
            // The handler replaced the character, so a new event carrying the new text is passed
            // on, with key code 0 unless it became a backspace.
            QKeyEvent changed(event->type(), key.unicode() == kBackspace ? int(Qt::Key_Backspace) : 0,
                              event->modifiers(), QString(key));
            QAbstractSpinBox::keyPressEvent(&changed);
        }
    } catch (const std::exception &e) {
        event->accept();
        ShowException(e);
    }
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    // The base handler runs first, so its own focus-out handling is done before DoExit.
    QAbstractSpinBox::focusOutEvent(event);
    try {
        DoExit();
    } catch (const std::exception &e) {
        ShowException(e);
    }
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls the surroundings; only the buttons and the arrow keys step the value.
    event->ignore();
}

void SpinEdit::stepBy(int steps)
{
    try {
        for (; steps > 0; --steps)
            UpClick();
        for (; steps < 0; ++steps)
            DownClick();
    } catch (const std::exception &e) {
        ShowException(e);
    }
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both directions are reported as enabled at all times, so the buttons stay active at the
    // range ends; UpClick and DownClick apply the limits themselves.
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::ShowException(const std::exception &e)
{
    messages().error(exceptionMessage(e));
}

} // namespace platform
