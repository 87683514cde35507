#pragma once

#include "controls/spinedit.h"
#include "controls/namedvalues.h"

// An integer spin edit that shows at once whether its text may be taken, by switching between
// a normal and an error font on every change, and that can give numbers names of their own
// (special values, such as "Off" for 0).
class TPexSpinEdit : public platform::SpinEdit
{
    Q_OBJECT

public:
    explicit TPexSpinEdit(QWidget *parent = nullptr);

    const platform::Font &NormalFont() const { return fNormalFont; }
    const platform::Font &ErrorFont() const { return fErrorFont; }
    // Copies the given font; none given copies the control's own.
    void SetNormalFont(const platform::Font *pFont);
    void SetErrorFont(const platform::Font *pFont);

    const tSpecialValuesList &SpecialValues() const { return fSpecialValues; }
    // Copies the lines, then checks them (raising for a bad line).
    void SetSpecialValues(const tSpecialValuesList &pList);

    // A special value's name reads as its number; writing a number that has a name shows it.
    int Value() const;
    void SetValue(int pValue);

    // Read-only also hides the spin buttons.
    void SetReadOnly(bool pValue);

    // The text names a special value, or is an integer within MinValue to MaxValue (any
    // integer while both are 0). Never raises.
    bool IsValid() const;

protected:
    void Change() override;
    bool IsValidChar(QChar Key) const override;

private:
    platform::Font OwnFont() const;

    platform::Font fNormalFont;
    platform::Font fErrorFont;
    tSpecialValuesList fSpecialValues;
};
