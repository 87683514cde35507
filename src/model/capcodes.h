#pragma once

#include "framework/objectarray.h"

class TLCapCodeList;

// A pager string, the cap code a call is sent to, has this many characters; a new one reads
// DefaultPagerString.
inline constexpr int PagerStringLength = 7;
inline constexpr char DefaultPagerString[] = "0020000";

// The day and night pager strings of one area and tone type. With DECT only the last
// DECTDigits characters of a pager string are the handset number; the short forms read and
// write those.
class TLCapcode : public tPexCompoundProperty
{
public:
    TLCapcode(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    QString DayPagerString() const { return fDayPagerString->Value(); }
    void SetDayPagerString(const QString &pValue) { fDayPagerString->SetValue(pValue); }
    QString NightPagerString() const { return fNightPagerString->Value(); }
    void SetNightPagerString(const QString &pValue) { fNightPagerString->SetValue(pValue); }

    // Not saved: the data module passes the CFG file's count down after every load.
    int DECTDigits() const { return fDECTDigits; }
    void SetDECTDigits(int pValue) { fDECTDigits = pValue; }

    // The DECTDigits characters from character PagerStringLength - DECTDigits on (counted from
    // 0): the tail of a full pager string.
    QString ShortDayPagerString() const { return ShortForm(DayPagerString()); }
    QString ShortNightPagerString() const { return ShortForm(NightPagerString()); }
    // The pager string becomes its first PagerStringLength - length(pValue) characters followed
    // by pValue, so a full string keeps its length whatever the digit count.
    void SetShortDayPagerString(const QString &pValue);
    void SetShortNightPagerString(const QString &pValue);

private:
    QString ShortForm(const QString &pPagerString) const;

    tPexSimpleProperty *fDayPagerString;
    tPexSimpleProperty *fNightPagerString;
    int fDECTDigits = 2;
};

// The cap codes of one area: tone types 1 to 6 are items 1 to 6. It takes its size from the
// cap-code table that owns it.
class TLCapCodes : public tPexObjectArray
{
public:
    TLCapCodes(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // Tone type i, or none outside the items.
    TLCapcode *GetCapCode(int i) const;
    // The table this area belongs to.
    TLCapCodeList *Owner() const;

    int DECTDigits() const { return fDECTDigits; }
    // Stores the count and gives it to every cap code of the area.
    void SetDECTDigits(int pValue);

    // The object array's clear, then a DECT digit count of 2 again.
    void Clear() override;

private:
    int fDECTDigits = 2;
};

// The cap-code table: areas A to Z are items 1 to 26, each with the cap codes of every tone
// type.
class TLCapCodeList : public tPexObjectArray
{
public:
    TLCapCodeList(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // Area i, or none outside the items.
    TLCapCodes *GetItem(int i) const;

    // The highest tone type of every area; setting it resizes every area.
    int CapCodesTableMax() const { return fCapCodesTableMax; }
    void SetCapCodesTableMax(int pValue);

    // The DECT digit count last passed down; setting it passes it to every area.
    int DECTDigists() const { return fDECTDigits; }
    void SetDECTDigists(int pValue);

private:
    int fCapCodesTableMax;
    int fDECTDigits = 2;
};
