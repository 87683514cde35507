#pragma once

#include "controls/spinedit.h"
#include "framework/event.h"

#include <QLineEdit>
#include <QWidget>

class QToolButton;

// The edit mask syntax of the form descriptions ("0000000;1;_": mask, save-literals flag,
// blank character) as a Qt input mask. The two syntaxes swap the meaning of "0" and "9"
// (required and optional digit), letters and alphanumerics differ, and "!" (trim leading
// blanks) has no Qt counterpart; every other character is a literal.
QString QtInputMask(const QString &pEditMask);

// A one-line edit with the events the sheets' handlers are written against: OnChange after
// every change of the text, typed or set by code; OnKeyPress for each typed character
// (Backspace as 8, Enter as 13), which a handler drops by setting it to 0; OnEnter and OnExit
// as the focus arrives from and leaves for another control (an opened menu or another window
// is neither); OnMouseDown with the button and the modifiers held.
class TKeyEdit : public QLineEdit
{
public:
    explicit TKeyEdit(QWidget *parent = nullptr);

    tEvent<void(QObject *)> OnChange;
    tEvent<void(QObject *, QChar &)> OnKeyPress;
    tEvent<void(QObject *)> OnEnter;
    tEvent<void(QObject *)> OnExit;
    tEvent<void(QObject *, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers)> OnMouseDown;

    // The component's tag (which address line, which tone type).
    int Tag() const { return fTag; }
    void SetTag(int pTag) { fTag = pTag; }

    // Limits what is typed or pasted; text set by code is shown whole, so a longer value
    // from a file is never cut merely by being shown. 0 is no limit.
    int MaxLength() const { return fMaxLength; }
    void SetMaxLength(int pValue);

    // The text with the mask's blank characters in place, as a masked edit gives it.
    QString MaskedText() const { return inputMask().isEmpty() ? text() : displayText(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int fTag = 0;
    int fMaxLength = 0;
};

// An integer spin edit that also tells when the focus leaves it.
class TExitSpinEdit : public platform::SpinEdit
{
public:
    explicit TExitSpinEdit(QWidget *parent = nullptr);

    tEvent<void(QObject *)> OnExit;

protected:
    void DoExit() override;
};

// Which of an up-down's two buttons was pressed.
enum tUDBtnType { btNext, btPrev };

// A pair of small arrow buttons. A press moves Position by Increment within Min to Max (not
// beyond, no wrapping) and then raises OnClick with the button, whether or not it moved.
class TUpDown : public QWidget
{
public:
    // Vertical puts the up arrow above the down arrow; horizontal puts them side by side.
    explicit TUpDown(Qt::Orientation pOrientation = Qt::Vertical, QWidget *parent = nullptr);

    int Min() const { return fMin; }
    int Max() const { return fMax; }
    void SetRange(int pMin, int pMax);
    int Position() const { return fPosition; }
    // Moves without raising OnClick.
    void SetPosition(int pValue);
    int Increment() const { return fIncrement; }
    void SetIncrement(int pValue) { fIncrement = pValue; }

    // What a press of the button does; tests press through here.
    void Click(tUDBtnType pButton);

    tEvent<void(QObject *, tUDBtnType)> OnClick;

    QToolButton *UpButton() const { return fUp; }
    QToolButton *DownButton() const { return fDown; }

private:
    int fMin = 0;
    int fMax = 100;
    int fPosition = 0;
    int fIncrement = 1;
    QToolButton *fUp;
    QToolButton *fDown;
};
