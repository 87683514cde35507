#pragma once

#include "model/requestedseries.h"

class TRVXCustNames;

// The 45 custom place names, one record per name n: the number, the name padded with blanks to
// 13 characters, and a 0 byte. Custom name n is list item n - 1. A longer name does not fit the
// panel's field and is not sent.
class tCustomPlaceNames : public tLRequestedSeries
{
public:
    tCustomPlaceNames(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    static constexpr int NameCount = 45;
    static constexpr int NameLength = 13;

    TRVXCustNames *RVXCustNames() const { return fRVXCustomNames; }

    QString StatusRecordCommonText() override;
    // 45, or fewer while the list holds fewer names.
    int GetMaxSendIndex() override;
    // The record of the name after SendIndex; after the last, empty until the page is reset.
    QString GetDataToSend() override;

protected:
    // The number and a name of any length, up to none.
    int ReplyLength() const override { return 1; }
    bool Answers(const QString &pData, int pNumber) const override;
    // Ticks the line.
    void Decode(const QString &pData, int pNumber) override;

private:
    TRVXCustNames *fRVXCustomNames;
};

// The custom place names page: the names' record alone.
class tLCustomPlaceNames : public tLSeriesPage
{
public:
    tLCustomPlaceNames(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tCustomPlaceNames *CustomPlaceNames() const { return fCustomPlaceNames; }

private:
    tCustomPlaceNames *fCustomPlaceNames;
};
