#pragma once

#include "model/pagingmode.h"
#include "model/record.h"
#include "model/settingranges.h"

#include <span>

class TLCapCodeList;
class TLToneTypeList;
class tPexIntegerProperty;

// The records of the paging configuration page. A value that does not fit its record (a pager
// string of another length than 7) or that its field could not show throws platform::Error
// naming the setting before any of the record goes out or its line is ticked: shifted or cut
// data would page the wrong handsets, and a number the panel reads as another setting would
// page them at other times.

// Whether the panel calls radio pagers or DECT handsets: one byte.
class tPagingModeSettings : public tLRecord
{
public:
    tPagingModeSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tLPagingMode *PagingModeValue() const { return fPagingMode; }
    tPagingMode PagingMode() const { return fPagingMode->ValueAsPagingMode(); }
    void SetPagingMode(tPagingMode pValue) { fPagingMode->SetValueAsPagingMode(pValue); }

    QString StatusRecordCommonText() override;
    // Written whenever the page asks: the page reaches it only while paging mode takes part.
    QString GetDataToSend() override;
    void SetDataToSend(const QString &pData) override;

private:
    tLPagingMode *fPagingMode;
};

// The cap codes of areas A to Z, one record per area number 0 to 25 (cap-code item number + 1):
// the number, then the day and the night pager strings of tone types 1 to 6.
class tLPagingArea : public tLMultiRecord
{
public:
    tLPagingArea(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // The area number, 12 pager strings of 7 characters.
    static constexpr int RecordLength = 85;

    TLCapCodeList *CapCodes() const { return fCapCodes; }
    int DECTDigits() const { return fDECTDigits; }
    // Stores the count and gives it to every cap code.
    void SetDECTDigits(int pValue);

    QString StatusRecordCommonText() override;
    int GetMaxSendIndex() override { return 25; }
    // The area SendIndex, then SendIndex moves on; ticks when written.
    QString GetDataToSend() override;
    // The request for area SendIndex, then SendIndex moves on. It neither checks that the record
    // takes part nor ticks: the page asks only while paging mode takes part, and the line is
    // ticked when the reply is stored.
    QString GetReqData() override;
    // A whole area record; ticks the line.
    void SetDataToSend(const QString &pData) override;

private:
    TLCapCodeList *fCapCodes;
    int fDECTDigits = 2;
};

// The day and night tone of each tone type and the re-page time. It shares its types with the
// areas; the first data byte, 26, tells it from them.
class tLToneListRec : public tLRecord
{
public:
    // The tones are sent in the form of the mode that pPagingModeSettings holds; not owned.
    tLToneListRec(const QString &pPropertyName, tPexCompoundProperty *pOwner, tPagingModeSettings *pPagingModeSettings);

    // The marker, the re-page time and 12 tone codes.
    static constexpr int RecordLength = 14;
    static constexpr int Marker = 26;

    int RepageTime() const;
    void SetRepageTime(int pValue);
    TLToneTypeList *ToneTypeList() const { return fToneTypeList; }
    tPagingModeSettings *PagingModeSettings() const { return fPagingModeSettings; }
    int Max_ToneTypes() const;

    QString StatusRecordCommonText() override;
    QString GetDataToSend() override;
    // The marker as the one data byte; no check whether the record takes part and no tick, as
    // for the areas.
    QString GetReqData() override;
    // Stores the codes as received (the letters the panel sends), not turned back into the
    // form shown: the tone codes read either form.
    void SetDataToSend(const QString &pData) override;

private:
    // The re-page interval as one data byte, or refused as the spinner shows it.
    QChar RepageByte();

    tPexIntegerProperty *fRePageTime;
    TLToneTypeList *fToneTypeList;
    tPagingModeSettings *fPagingModeSettings;
};

// The pager level: which calls reach the pagers. 0 to 5 go as the flag 1 and the level; 6 means
// none, the flag 0.
class tLPagerSettings : public tLRecord
{
public:
    tLPagerSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    int PagerLevel() const;
    void SetPagerLevel(int pValue);
    // The levels the panel's firmware offers (PagerLevelsOf); a save sends no other.
    void SetPagerLevels(std::span<const int> pLevels) { fPagerLevels = pLevels; }

    QString StatusRecordCommonText() override;
    QString GetDataToSend() override;
    void SetDataToSend(const QString &pData) override;

private:
    tPexIntegerProperty *fPagerLevel;
    std::span<const int> fPagerLevels = PagerLevelsOf(vUnknown);
};

// The protocol the panel speaks to the DECT system: one byte.
class tLDECTProtocolRec : public tLRecord
{
public:
    tLDECTProtocolRec(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tDECTProtocol DECTProtocol() const { return fDECTprotocol->ValueAsDECTprotocol(); }
    void SetDECTProtocol(tDECTProtocol pValue) { fDECTprotocol->SetValueAsDECTprotocol(pValue); }
    // "MEP", "ESPA" or "Unknown".
    QString DECTProtocolAsText() const { return fDECTprotocol->ValueAsText(); }

    QString StatusRecordCommonText() override;
    QString GetDataToSend() override;
    void SetDataToSend(const QString &pData) override;

private:
    tLDECTProtocol *fDECTprotocol;
};
