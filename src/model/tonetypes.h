#pragma once

#include "framework/objectarray.h"
#include "model/pagingmode.h"

// The kinds of call, numbered 1 to 6; item 0 of every list over them exists and is never used.
inline constexpr int ToneTypeCount = 6;

// The label of tone type 1 to 6 ("Reset", "Call", "Presence", "Assist", "Emergency",
// "Attack"); empty for any other number.
QString ToneTypeName(int pToneType);

// The tone a pager plays, held as the one character that was typed or received. The paging
// page types the display form ("A" to "D" for radio pagers, "1" to "8" for DECT) and a load
// from the panel stores the letter it sent ("A" to "H"), so both readings accept either form.
class tToneCode : public tPexSimpleProperty
{
public:
    using tPexSimpleProperty::tPexSimpleProperty;

    // The form the paging page and the report show: "A" to "D" for radio pagers (fallback
    // "D"), "1" to "8" for DECT (fallback "4"), "A" for any other mode.
    QString ValueToDisplay(tPagingMode pPagingMode) const;
    // The one character the tone list record carries: "A" to "D" for radio pagers, "A" to "H"
    // for DECT, "D" when the code means nothing in the mode, "A" for any other mode.
    QString ValueToTransmit(tPagingMode pPagingMode) const;
};

// The day and night tone of one tone type.
class tLToneType : public tPexCompoundProperty
{
public:
    tLToneType(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tToneCode *DayCode() const { return fDayCode; }
    tToneCode *NightCode() const { return fNightCode; }

private:
    tToneCode *fDayCode;
    tToneCode *fNightCode;
};

// The tones of tone types 1 to 6 (items 1 to 6); whoever owns the list gives it its size.
class TLToneTypeList : public tPexObjectArray
{
public:
    TLToneTypeList(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // Tone type i, or none outside the items.
    tLToneType *GetItem(int i) const;
};
