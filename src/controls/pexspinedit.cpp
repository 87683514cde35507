/*
 * A spin edit that shows named special values in place of their numbers and colours its text by
 * validity. Value and SetValue try the special-value list first and fall back to the base spin
 * edit. After each edit, Change reruns IsValid and applies the normal or error font and text
 * colour to the line edit.
 */
#include "controls/pexspinedit.h"

#include "controls/controltext.h"

#include <QLineEdit>
#include <QPalette>

TPexSpinEdit::TPexSpinEdit(QWidget *parent)
    : platform::SpinEdit(parent)
    , fNormalFont(OwnFont())
    , fErrorFont{font(), QColor(Qt::red)}
{
}

platform::Font TPexSpinEdit::OwnFont() const
{
    return {font(), lineEdit()->palette().color(QPalette::Text)};
}

void TPexSpinEdit::SetNormalFont(const platform::Font *pFont)
{
    // A null pointer takes the edit's current font and text colour.
    fNormalFont = pFont ? *pFont : OwnFont();
}

void TPexSpinEdit::SetErrorFont(const platform::Font *pFont)
{
    fErrorFont = pFont ? *pFont : OwnFont();
}

void TPexSpinEdit::SetSpecialValues(const tSpecialValuesList &pList)
{
    // CheckValid runs after the copy, so the list is already stored when CheckValid raises.
    fSpecialValues.SetStrings(pList.Strings());
    fSpecialValues.CheckValid();
}

int TPexSpinEdit::Value() const
{
    if (fSpecialValues.IsValid(Text()))
        return fSpecialValues.ValueToInt(Text());
    return platform::SpinEdit::Value();
}

void TPexSpinEdit::SetValue(int pValue)
{
    if (fSpecialValues.IsValid(pValue))
        SetText(fSpecialValues.IntToValue(pValue));
    else
        platform::SpinEdit::SetValue(pValue);
}

void TPexSpinEdit::SetReadOnly(bool pValue)
{
    platform::SpinEdit::SetReadOnly(pValue);
    setButtonSymbols(pValue ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
}

bool TPexSpinEdit::IsValid() const
{
    try {
        if (fSpecialValues.IsValid(Text()))
            return true;
    } catch (const std::exception &) {
        // A list that cannot be searched names nothing.
    }
    int number = 0;
    if (Text().isEmpty() || !TryStrToInt(Text(), number))
        return false;
    // A minimum and maximum of both zero mean no range, so any integer passes.
    if (MinValue() == 0 && MaxValue() == 0)
        return true;
    return MinValue() <= number && number <= MaxValue();
}

void TPexSpinEdit::Change()
{
    platform::SpinEdit::Change();
    const platform::Font &shown = IsValid() ? fNormalFont : fErrorFont;
    setFont(shown.font);
    QPalette palette = lineEdit()->palette();
    palette.setColor(QPalette::Text, shown.color);
    lineEdit()->setPalette(palette);
}

bool TPexSpinEdit::IsValidChar(QChar Key) const
{
    // While any special value exists, every key is let through, so that names can be typed.
    if (fSpecialValues.Count() > 0)
        return true;
    return platform::SpinEdit::IsValidChar(Key);
}
