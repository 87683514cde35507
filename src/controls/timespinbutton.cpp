/*
 * Keeps a duration as separate hour, minute and second fields plus an infinity flag, and mirrors
 * it into the edit text through UpdateText after every change. The setters cascade: SetValue
 * clears hours and minutes and hands the total to SetSeconds, which carries whole minutes to
 * SetMinutes and whole hours on to SetHours. Typed text flows the other way: Change decodes it
 * into the fields while it is legal, and Enter or leaving the control runs ValidateText, which
 * checks the range and reformats.
 */
#include "controls/timespinbutton.h"

#include "framework/textrules.h"
#include "platform/exception.h"

TTimeSpinButton::TTimeSpinButton(QWidget *parent)
    : platform::SpinEdit(parent)
{
    // fFormat starts as tsbS, so this differs and already sets the text.
    SetFormat(tsbMM_SS);
    fIsInfinity = false;
    fInfinity = -1;
    // "01:00" decodes to 60 seconds, so the default range is 0 to 60.
    SetMaxValue(QStringLiteral("01:00"));
    SetMinValue(QStringLiteral("0"));
    fInfinityText = QStringLiteral("--");
    fInfinityAllowed = true;
}

int TTimeSpinButton::Value() const
{
    if (fIsInfinity)
        return fInfinity;
    // Example: 1 hour, 2 minutes and 5 seconds give 3600 + 120 + 5 = 3725.
    return int(qint64(fHour) * 3600 + qint64(fMin) * 60 + fSec);
}

void TTimeSpinButton::SetValue(int NewVal)
{
    // An unchanged value leaves the text as it stands; while at infinity, passing the infinity
    // value also returns here.
    if (NewVal == Value())
        return;
    if (NewVal == fInfinity) {
        SetIsInfinity(true);
        return;
    }
    // Example: 3725 gives fSec 5, then SetMinutes(62) gives fMin 2 and SetHours(1), shown as
    // 1:02:05 in the default format.
    fHour = 0;
    fMin = 0;
    SetSeconds(NewVal);
}

void TTimeSpinButton::SetSeconds(int n)
{
    // Only this setter leaves infinity; the minute and hour setters keep the flag.
    fIsInfinity = false;
    fSec = n % 60;
    if (n >= 60)
        SetMinutes(n / 60);
    UpdateText();
}

void TTimeSpinButton::SetMinutes(int n)
{
    fMin = n % 60;
    if (n >= 60)
        SetHours(n / 60);
    UpdateText();
}

void TTimeSpinButton::SetHours(int n)
{
    fHour = n;
    UpdateText();
}

void TTimeSpinButton::SetIsInfinity(bool pValue)
{
    fIsInfinity = pValue;
    UpdateText();
}

QString TTimeSpinButton::MaxValue() const
{
    return EncodeText(fFormat, fMaxVal);
}

void TTimeSpinButton::SetMaxValue(const QString &pText)
{
    fMaxVal = DecodeText(pText);
}

QString TTimeSpinButton::MinValue() const
{
    return EncodeText(fFormat, fMinVal);
}

void TTimeSpinButton::SetMinValue(const QString &pText)
{
    fMinVal = DecodeText(pText);
}

void TTimeSpinButton::SetFormat(tTimeSpinButtonFormat pFormat)
{
    if (pFormat == fFormat)
        return;
    fFormat = pFormat;
    UpdateText();
}

void TTimeSpinButton::UpdateText()
{
    SetText(fIsInfinity ? fInfinityText : EncodeText(fFormat, Value()));
}

bool TTimeSpinButton::IsInfinityText(const QString &pText) const
{
    // The literal "--" counts as infinity whatever fInfinityText holds.
    return SameText(pText, fInfinityText) || pText == QLatin1String("--");
}

void TTimeSpinButton::Change()
{
    TextChanged();
}

void TTimeSpinButton::TextChanged()
{
    // While typing, text that does not decode is left alone and changes nothing.
    const QString text = Text();
    // The infinity text sets the flag here even when infinity is not allowed; ValidateText decides
    // on permission later.
    if (IsInfinityText(text)) {
        fIsInfinity = true;
        Fire(OnChange, this);
        return;
    }
    int seconds = 0;
    try {
        seconds = DecodeText(text);
    } catch (const platform::Error &) {
        return;
    }
    if (seconds >= 0) {
        fIsInfinity = false;
        fHour = seconds / 3600;
        fMin = (seconds % 3600) / 60;
        fSec = seconds % 60;
    }
    Fire(OnChange, this);
}

void TTimeSpinButton::ValidateText()
{
    const QString text = Text();
    if (IsInfinityText(text)) {
        // Without permission the infinity text is left as typed, with no range check.
        if (fInfinityAllowed)
            SetIsInfinity(true);
        return;
    }
    const int seconds = DecodeText(text);
    if (seconds < fMinVal || seconds > fMaxVal)
        throw platform::Error(QStringLiteral("Range Error "));
    SetValue(seconds);
    // Typing has already taken the value; the text still takes the control's own format.
    UpdateText();
}

void TTimeSpinButton::UpClick()
{
    if (fIsInfinity) {
        SetValue(fMinVal);
        return;
    }
    // Computed in 64 bits so that a step past the largest integer is still compared with the
    // limit. Example: at 55 with a step of 10 and the default maximum of 60, 65 exceeds it and the
    // control goes to infinity.
    const qint64 next = qint64(Value()) + Increment();
    if (next > fMaxVal) {
        if (fInfinityAllowed)
            SetIsInfinity(true);
        else
            SetValue(fMinVal);
    } else {
        SetValue(int(next));
    }
}

void TTimeSpinButton::DownClick()
{
    if (fIsInfinity) {
        SetValue(fMaxVal);
        return;
    }
    const qint64 next = qint64(Value()) - Increment();
    // Mirrors UpClick: below the minimum it goes to infinity, or wraps to the maximum when
    // infinity is not allowed.
    if (next < fMinVal) {
        if (fInfinityAllowed)
            SetIsInfinity(true);
        else
            SetValue(fMaxVal);
    } else {
        SetValue(int(next));
    }
}

bool TTimeSpinButton::IsValidChar(QChar Key) const
{
    const char16_t c = Key.unicode();
    // The minus sign lets the "--" infinity text be typed.
    if (c == u' ' || c == u'-' || (c >= u'0' && c <= u'9') || c == u':' || c == u'.')
        return true;
    // Character 8 is backspace, let through only while the editor is enabled.
    return c == 8 && EditorEnabled();
}

bool TTimeSpinButton::EnterPressed()
{
    ValidateText();
    return true;
}

void TTimeSpinButton::DoExit()
{
    ValidateText();
}
