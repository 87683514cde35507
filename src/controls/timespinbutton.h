#pragma once

#include "controls/spinedit.h"
#include "controls/timetext.h"

// A spin edit whose value is a duration in whole seconds, shown as a clock-like text in one of
// six formats, with an optional "infinity" value shown as a text of its own. The buttons step
// by Increment and wrap or fall into infinity at the limits; typed text is taken while it
// decodes, and checked against the range when Enter is pressed or the control is left.
class TTimeSpinButton : public platform::SpinEdit
{
    Q_OBJECT

public:
    explicit TTimeSpinButton(QWidget *parent = nullptr);

    // Infinity while at infinity, else the seconds.
    int Value() const;
    void SetValue(int NewVal);
    void LoadValue(int NewVal) { SetValue(NewVal); }

    int Hours() const { return fHour; }
    void SetHours(int n);
    int Minutes() const { return fMin; }
    void SetMinutes(int n);
    int Seconds() const { return fSec; }
    void SetSeconds(int n);

    int Infinity() const { return fInfinity; }
    void SetInfinity(int pValue) { fInfinity = pValue; }
    bool IsInfinity() const { return fIsInfinity; }
    void SetIsInfinity(bool pValue);
    bool IsInfinityAllowed() const { return fInfinityAllowed; }
    void SetIsInfinityAllowed(bool pValue) { fInfinityAllowed = pValue; }
    QString InfinityText() const { return fInfinityText; }
    void SetInfinityText(const QString &pText) { fInfinityText = pText; }

    // The range as texts in the current format; writing decodes ("Illegal Value").
    QString MaxValue() const;
    void SetMaxValue(const QString &pText);
    QString MinValue() const;
    void SetMinValue(const QString &pText);

    tTimeSpinButtonFormat Format() const { return fFormat; }
    void SetFormat(tTimeSpinButtonFormat pFormat);

    void UpdateText();

    static QString EncodeText(tTimeSpinButtonFormat pFormat, int NewVal) { return EncodeTimeText(pFormat, NewVal); }
    static int DecodeText(const QString &NewVal) { return DecodeTimeText(NewVal); }

    // Takes the typed text: the infinity text enters infinity (when allowed), any other text
    // must decode ("Illegal Value") into the range ("Range Error ").
    void ValidateText();

    void UpClick() override;
    void DownClick() override;

protected:
    void Change() override;
    bool IsValidChar(QChar Key) const override;
    bool EnterPressed() override;
    void DoExit() override;

private:
    void TextChanged();
    bool IsInfinityText(const QString &pText) const;

    int fHour = 0;
    int fMin = 0;
    int fSec = 0;
    int fInfinity = -1;
    bool fIsInfinity = false;
    int fMaxVal = 0;
    int fMinVal = 0;
    tTimeSpinButtonFormat fFormat = tsbS;
    QString fInfinityText;
    bool fInfinityAllowed = false;
};
