#pragma once

// Small records and pages on the transfer bases, shaped like the configuration's own.

#include "framework/typedproperties.h"
#include "model/page.h"

namespace model_testing {

// A single record with one text value, written as its text and read back whole.
class tCodeRecord : public tLRecord
{
public:
    tCodeRecord(const QString &pName, tPexCompoundProperty *pOwner, QChar pTxReq, const QString &pTitle)
        : tLRecord(pName, pOwner, pTxReq)
        , fTitle(pTitle)
    {
        Code = NewProperty<tPexSimpleProperty>(QStringLiteral("Code"), this);
        Code->SetValue(QStringLiteral("1234"));
    }

    QString StatusRecordCommonText() override { return Translate(fTitle); }
    QString GetDataToSend() override
    {
        if (!EnabledForTransfer())
            return QString();
        const QString data = Code->Value();
        CheckStatusBox();
        return data;
    }
    void SetDataToSend(const QString &pData) override { Code->SetValue(pData); }

    tPexSimpleProperty *Code;

private:
    QString fTitle;
};

// A numbered series 1 to Count: record n is the number and the letter 'x'. A reply carries the
// number first and ticks the line, as the zone records do.
class tSeriesRecord : public tLMultiRecord
{
public:
    tSeriesRecord(const QString &pName, tPexCompoundProperty *pOwner, QChar pTxReq, int pCount)
        : tLMultiRecord(pName, pOwner, pTxReq)
        , Count(pCount)
    {
    }

    QString StatusRecordCommonText() override { return Translate(PropertyName()); }
    int GetMaxSendIndex() override { return Count; }
    QString GetDataToSend() override
    {
        if (!EnabledForTransfer() || SendIndex() >= Count)
            return QString();
        SetSendIndex(SendIndex() + 1);
        CheckStatusBox();
        return QString(QChar(SendIndex())) + QLatin1Char('x');
    }
    void SetDataToSend(const QString &pData) override
    {
        CheckStatusBox();
        Received << pData;
    }

    int Count;
    QStringList Received;
};

// A page that runs its children in order, records and sub-pages alike, and skips any other
// child: a single record gives one record, a series or a sub-page runs until it is empty. Within
// one call it moves on while the part asked gives nothing.
class tSequencePage : public tLPage
{
public:
    using tLPage::tLPage;

    void ResetSaveStatus() override { fPart = -1; }
    bool LoadData(QChar RecType, const QString &RecData) override
    {
        for (int i = 0; i < Count(); ++i) {
            if (auto *record = dynamic_cast<tLRecord *>(Entry(i)); record && record->RxRetID() == RecType) {
                record->SetDataToSend(RecData);
                return true;
            }
            if (auto *page = dynamic_cast<tLPage *>(Entry(i)); page && page->LoadData(RecType, RecData))
                return true;
        }
        return false;
    }
    QString GetDataToSend() override { return Next(true); }
    QString GetReqData() override { return Next(false); }

private:
    QString Next(bool pSave)
    {
        for (;;) {
            if (fPart < 0 || fPartDone) {
                ++fPart;
                fPartDone = false;
                if (fPart >= Count()) {
                    fPart = -1;
                    return QString();
                }
                StartPart(pSave);
            }
            tPexBaseProperty *part = Entry(fPart);
            auto *record = dynamic_cast<tLRecord *>(part);
            auto *page = dynamic_cast<tLPage *>(part);
            if (!record && !page) {
                fPartDone = true;
                continue;
            }
            const QString text = pSave ? part->GetDataToSend() : part->GetReqData();
            fRecType = record ? record->TxSetID() : page->RecType();
            fPartDone = text.isEmpty() || (record && !dynamic_cast<tLMultiRecord *>(record));
            if (!text.isEmpty())
                return text;
        }
    }

    void StartPart(bool pSave)
    {
        if (auto *series = dynamic_cast<tLMultiRecord *>(Entry(fPart)))
            series->SetSendIndex(0);
        else if (auto *page = dynamic_cast<tLPage *>(Entry(fPart)))
            pSave ? page->ResetSaveStatus() : page->ResetLoadStatus();
    }

    // The child being run, -1 before the first.
    int fPart = -1;
    bool fPartDone = false;
};

} // namespace model_testing
