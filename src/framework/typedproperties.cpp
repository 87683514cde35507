/*
 * Implements the typed views over the text value. Booleans read and write the exact texts "TRUE"
 * and "FALSE". Integers read through StrToInt and write through IntText, so every typed write
 * still goes through SetValue. tPexIntegerProperty adds a comment with the display text and
 * compares with the device value as numbers.
 */
#include "framework/typedproperties.h"

#include "framework/textrules.h"
#include "platform/exception.h"

// --- tPexBooleanProperty -------------------------------------------------------------------

bool tPexBooleanProperty::ValueAsBool() const
{
    // Exact and case-sensitive: "true" or "True" reads as False.
    return GetValue() == QLatin1String("TRUE");
}

void tPexBooleanProperty::SetValueAsBool(bool pValue)
{
    SetValue(pValue ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void tPexBooleanProperty::Clear()
{
    SetValueAsBool(false);
}

// --- tPexBaseIntegerProperty ---------------------------------------------------------------

QString tPexBaseIntegerProperty::ValueAsText() const
{
    return IntToText(ValueAsInt());
}

int tPexBaseIntegerProperty::GetValueAsInt() const
{
    const QString text = GetValue();
    // An empty text reads as 0. Any other text goes through StrToInt, whose error reaches the
    // caller.
    return text.isEmpty() ? 0 : StrToInt(text);
}

QString tPexBaseIntegerProperty::FileValueProblem(const QString &pValue) const
{
    if (pValue.isEmpty())
        return QString();
    // The conversion runs only for its exception. An empty answer means the text is acceptable.
    try {
        StrToInt(pValue);
    } catch (const platform::Error &e) {
        return e.message();
    }
    return QString();
}

void tPexBaseIntegerProperty::SetValueAsInt(int pValue)
{
    // The stored text is always plain decimal, even where a derived IntToText gives names; those
    // names appear only in display text.
    SetValue(IntText(pValue));
}

QString tPexBaseIntegerProperty::IntToText(int pValue) const
{
    return QString::number(pValue);
}

void tPexBaseIntegerProperty::SetMaxVal(int pValue)
{
    fMaxVal = pValue;
}

void tPexBaseIntegerProperty::SetMinVal(int pValue)
{
    fMinVal = pValue;
}

int tPexBaseIntegerProperty::GetMinVal() const
{
    return fMinVal;
}

int tPexBaseIntegerProperty::GetMaxVal() const
{
    return fMaxVal;
}

void tPexBaseIntegerProperty::Clear()
{
    SetValueAsInt(0);
}

// --- tPexIntegerProperty -------------------------------------------------------------------

void tPexIntegerProperty::Clear()
{
    tPexBaseIntegerProperty::Clear();
    // Clearing also makes the property visible again.
    SetVisible(true);
}

QString tPexIntegerProperty::GetComment() const
{
    const QString own = tPexSimpleProperty::GetComment();
    if (!own.isEmpty())
        return own;
    QString text;
    try {
        text = ValueAsText();
    } catch (const platform::Error &) {
        return QString();
    }
    // With the base IntToText, "7" displays as "7", so there is no comment. "+7" or "007" display
    // as "7", which differs, so "7" becomes the comment.
    return text != GetValue() ? text : QString();
}

bool tPexIntegerProperty::MatchesDataOnDevice()
{
    try {
        // Compared as numbers, so "007" on the device matches a stored "7". When either text is no
        // integer, the base comparison decides.
        return ValueAsInt() == StrToInt(ValueOnDevice());
    } catch (const platform::Error &) {
        return tPexSimpleProperty::MatchesDataOnDevice();
    }
}
