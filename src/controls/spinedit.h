#pragma once

#include "framework/event.h"

#include <QAbstractSpinBox>
#include <QColor>
#include <QFont>

namespace platform {

// A font with its colour, as the original controls keep them together.
struct Font
{
    QFont font;
    QColor color;
};

// The integer spin edit the special controls build on: a free-text edit with up and down
// buttons and the Up and Down keys. Its text is never corrected by the widget itself; typed
// characters pass the key filter IsValidChar, refused ones are dropped with a beep.
class SpinEdit : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    int MinValue() const { return fMinValue; }
    void SetMinValue(int pValue) { fMinValue = pValue; }
    int MaxValue() const { return fMaxValue; }
    void SetMaxValue(int pValue) { fMaxValue = pValue; }
    int Increment() const { return fIncrement; }
    void SetIncrement(int pValue) { fIncrement = pValue; }
    bool EditorEnabled() const { return fEditorEnabled; }
    void SetEditorEnabled(bool pValue) { fEditorEnabled = pValue; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool pValue) { setReadOnly(pValue); }

    QString Text() const;
    void SetText(const QString &pText);

    // The text as an integer, MinValue when it is none; writing shows the value limited to the
    // range (no limit while MinValue equals MaxValue).
    int Value() const;
    void SetValue(int pValue);

    // Raised after every change of the text, typed or set.
    tEvent<void(QObject *)> OnChange;
    // Each typed character that passed the key filter; a handler may change it or drop it by
    // setting it to 0.
    tEvent<void(QObject *, QChar &)> OnKeyPress;

    virtual void UpClick();
    virtual void DownClick();

protected:
    int CheckValue(int pValue) const;

    virtual void Change();
    virtual bool IsValidChar(QChar Key) const;
    virtual void KeyPress(QChar &Key);
    // Enter was pressed; true swallows it.
    virtual bool EnterPressed() { return false; }
    // The control lost the focus.
    virtual void DoExit() {}

    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

    // An exception of a handler, shown in the error box as the application would show it.
    static void ShowException(const std::exception &e);

private:
    int fMinValue = 0;
    int fMaxValue = 0;
    int fIncrement = 1;
    bool fEditorEnabled = true;
};

} // namespace platform
