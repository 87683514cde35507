#pragma once

#include "framework/baseproperty.h"

// Typed views of a one-line property. The value stays text: every typed write goes through
// SetValue, so it is undoable, marks the tree dirty and is announced like any text assignment,
// and the text is what the file holds.

// A Boolean: the text "TRUE" exactly (letter case counts) is True, anything else False.
class tPexBooleanProperty : public tPexSimpleProperty
{
public:
    using tPexSimpleProperty::tPexSimpleProperty;

    bool ValueAsBool() const;
    // Stores "TRUE" or "FALSE".
    void SetValueAsBool(bool pValue);

    // A new or cleared property holds "FALSE".
    void Clear() override;
};

// An integer with stored bounds. The bounds are kept for editors; neither the value nor the
// other bound is checked against them.
class tPexBaseIntegerProperty : public tPexSimpleProperty
{
public:
    using tPexSimpleProperty::tPexSimpleProperty;

    // 0 for an empty text; a text that is no integer throws the conversion error.
    int ValueAsInt() const { return GetValueAsInt(); }
    // The display text of the value (IntToText of ValueAsInt).
    QString ValueAsText() const;
    int MinVal() const { return GetMinVal(); }
    int MaxVal() const { return GetMaxVal(); }

    virtual int GetValueAsInt() const;
    // The conversion error of a text that is neither empty nor an integer.
    QString FileValueProblem(const QString &pValue) const override;
    // Stores the decimal text of pValue.
    virtual void SetValueAsInt(int pValue);
    // The display text of a value; here its decimal text, derived classes give names.
    virtual QString IntToText(int pValue) const;
    virtual void SetMaxVal(int pValue);
    virtual void SetMinVal(int pValue);
    virtual int GetMinVal() const;
    virtual int GetMaxVal() const;

    // A new or cleared property holds "0".
    void Clear() override;

private:
    int fMaxVal = 0;
    int fMinVal = 0;
};

// The integer setting of the configuration. Its line carries the display text as a comment
// whenever that differs from the stored text, so a derived class that names its values has the
// name written behind the number.
class tPexIntegerProperty : public tPexBaseIntegerProperty
{
public:
    using tPexBaseIntegerProperty::tPexBaseIntegerProperty;

    // "0", and the property becomes visible.
    void Clear() override;
    // The own comment when there is one; else the display text when it differs from the stored
    // text; else nothing. A text that is no integer (only a caller can store one) gives nothing,
    // so that the tree can still be written.
    QString GetComment() const override;
    bool MatchesDataOnDevice() override;
};
