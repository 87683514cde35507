/*
 * Provides the sheets' edit controls: a translator from form edit masks to Qt input masks, a line
 * edit that turns key, focus and mouse events into tEvent callbacks, a spin edit that reports
 * leaving, and an arrow pair that holds a bounded position. TKeyEdit passes each typed key through
 * OnKeyPress before QLineEdit sees it and replays a changed key as a new event. Its length limit
 * is a validator rather than maxLength, so text set by code is not cut. TUpDown clamps Position to
 * Min..Max on every change.
 */
#include "ui/editcontrols.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QStyle>
#include <QValidator>
#include <QVBoxLayout>

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// Characters that are mask codes in a Qt input mask and so need a backslash to be literals.
bool IsQtMaskCode(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\").contains(c);
}

// Refuses an edit that would make the text longer than the limit, unless it shortens a text
// that code made longer.
class tLengthValidator final : public QValidator
{
public:
    tLengthValidator(const QLineEdit *pEdit, int pMaxLength)
        : QValidator(const_cast<QLineEdit *>(pEdit))
        , fEdit(pEdit)
        , fMaxLength(pMaxLength)
    {
    }

    State validate(QString &pInput, int &) const override
    {
        // Example: limit 5 and text set by code to 7 characters. Deleting one gives 6, below 7, so
        // it is accepted; typing one more gives 8 and is refused.
        return pInput.size() <= fMaxLength || pInput.size() < fEdit->text().size() ? Acceptable : Invalid;
    }

private:
    const QLineEdit *fEdit;
    int fMaxLength;
};

} // namespace

QString QtInputMask(const QString &pEditMask)
{
    const QStringList fields = pEditMask.split(u';');
    const QString mask = fields.value(0);
    // The third field is the blank character, and only its first character is kept. When the field
    // is missing or empty, "_" is used.
    const QString blank = fields.size() > 2 && !fields[2].isEmpty() ? fields[2].left(1) : QStringLiteral("_");
    QString result;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        // The form's "0" (required digit) is Qt's "9", and the next case maps the other way.
        case u'0': result += u'9'; break;
        case u'9': result += u'0'; break;
        case u'L': result += u'A'; break;
        case u'l': result += u'a'; break;
        case u'A': result += u'N'; break;
        case u'a': result += u'n'; break;
        case u'C': result += u'X'; break;
        case u'c': result += u'x'; break;
        case u'#': result += u'#'; break;
        case u'>': result += u'>'; break;
        case u'<': result += u'<'; break;
        case u'!': break;
        // A backslash makes the next character a literal, escaped again when Qt would read it as a
        // code. A lone trailing backslash is dropped.
        case u'\\':
            if (i + 1 < mask.size()) {
                ++i;
                if (IsQtMaskCode(mask[i]))
                    result += u'\\';
                result += mask[i];
            }
            break;
        default:
            if (IsQtMaskCode(c))
                result += u'\\';
            result += c;
        }
    }
    // The save-literals flag is not carried over. Example: "!(99)0;1;_" gives "\(00\)9;_"; "!" is
    // dropped, and the brackets are escaped because they are Qt codes.
    return result + u';' + blank;
}

// --- TKeyEdit ------------------------------------------------------------------------------

TKeyEdit::TKeyEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // textChanged also fires for setText, unlike textEdited, which is why OnChange covers changes
    // made by code.
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange, this); });
}

void TKeyEdit::SetMaxLength(int pValue)
{
    fMaxLength = pValue;
    // Deleting the previous validator first keeps repeated calls from piling validators up under
    // the edit.
    delete validator();
    setValidator(pValue > 0 ? new tLengthValidator(this, pValue) : nullptr);
}

void TKeyEdit::keyPressEvent(QKeyEvent *event)
{
    QChar typed;
    if (event->key() == Qt::Key_Backspace)
        typed = QChar(kBackspace);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = QChar(kEnter);
    else if (!event->text().isEmpty() && event->text()[0].unicode() >= 32 && event->text()[0].unicode() != 127
             && !(event->modifiers() & Qt::ControlModifier))
        typed = event->text()[0];
    if (typed.isNull() || !OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    QChar key = typed;
    Fire(OnKeyPress, this, key);
    // A handler that sets the key to null drops the press; the text stays unchanged.
    if (key.isNull()) {
        event->accept();
    } else if (key == typed) {
        QLineEdit::keyPressEvent(event);
    } else {
        // A replaced character is sent with key code 0 and the new text. Backspace keeps its key
        // code, because QLineEdit deletes on the key and not on the text. Example: a handler
        // turning "a" into "A" makes the edit receive a press with text "A".
        QKeyEvent changed(event->type(), key.unicode() == kBackspace ? int(Qt::Key_Backspace) : 0,
                          event->modifiers(), QString(key));
        QLineEdit::keyPressEvent(&changed);
    }
}

namespace {

// An opened menu or another window takes the keyboard without the focus leaving the edit for
// another control of its form: no exit, and no enter when the keyboard comes back.
bool LeavesTheForm(const QFocusEvent *pEvent)
{
    return pEvent->reason() == Qt::PopupFocusReason || pEvent->reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

void TKeyEdit::focusInEvent(QFocusEvent *event)
{
    // The base handler runs first, so the edit already has the focus when OnEnter handlers run.
    QLineEdit::focusInEvent(event);
    if (!LeavesTheForm(event))
        Fire(OnEnter, this);
}

void TKeyEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (!LeavesTheForm(event))
        Fire(OnExit, this);
}

void TKeyEdit::mousePressEvent(QMouseEvent *event)
{
    // This fires before the base handler, so handlers see the press before the cursor moves.
    Fire(OnMouseDown, this, event->button(), event->buttons(), event->modifiers());
    QLineEdit::mousePressEvent(event);
}

// --- TExitSpinEdit -------------------------------------------------------------------------

TExitSpinEdit::TExitSpinEdit(QWidget *parent)
    : platform::SpinEdit(parent)
{
}

void TExitSpinEdit::DoExit()
{
    Fire(OnExit, this);
}

// --- TUpDown -------------------------------------------------------------------------------

TUpDown::TUpDown(Qt::Orientation pOrientation, QWidget *parent)
    : QWidget(parent)
    , fUp(new QToolButton(this))
    , fDown(new QToolButton(this))
{
    fUp->setArrowType(pOrientation == Qt::Vertical ? Qt::UpArrow : Qt::RightArrow);
    fDown->setArrowType(pOrientation == Qt::Vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton *button : {fUp, fDown}) {
        // With auto-repeat on, holding an arrow repeats clicks, each moving Position by Increment
        // and firing OnClick.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    QBoxLayout *layout = pOrientation == Qt::Vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(this))
                                                      : static_cast<QBoxLayout *>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (pOrientation == Qt::Vertical) {
        layout->addWidget(fUp);
        layout->addWidget(fDown);
        // Two arrows stacked beside an edit, together about one line high.
        const QSize arrow(style()->pixelMetric(QStyle::PM_ScrollBarExtent), fontMetrics().height() / 2 + 3);
        fUp->setFixedSize(arrow);
        fDown->setFixedSize(arrow);
    } else {
        // When horizontal, the down (left) arrow sits left of the up (right) arrow.
        layout->addWidget(fDown);
        layout->addWidget(fUp);
    }
    connect(fUp, &QToolButton::clicked, this, [this] { Click(btNext); });
    connect(fDown, &QToolButton::clicked, this, [this] { Click(btPrev); });
}

void TUpDown::SetRange(int pMin, int pMax)
{
    fMin = pMin;
    fMax = pMax;
    // Narrowing the range pulls the position in: at 80, SetRange(0, 50) leaves it at 50.
    fPosition = qBound(fMin, fPosition, fMax);
}

void TUpDown::SetPosition(int pValue)
{
    fPosition = qBound(fMin, pValue, fMax);
}

void TUpDown::Click(tUDBtnType pButton)
{
    // Example: position 98, maximum 100, increment 5. Next asks for 103, which is clamped to 100,
    // and OnClick still fires.
    SetPosition(pButton == btNext ? fPosition + fIncrement : fPosition - fIncrement);
    Fire(OnClick, this, pButton);
}
