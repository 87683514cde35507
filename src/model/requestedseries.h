#pragma once

#include "model/page.h"
#include "model/record.h"

#include <QChar>
#include <QString>

// A numbered series (devices, zones, groups, custom place names) whose replies each answer one
// request. The panel answers a retried request again, so a reply that comes late or twice would
// otherwise be stored over the next device, zone or name: a reply is taken only while the
// request for its number is outstanding, only once, and only when it holds the whole layout.
//
// The encoders check what they put into the record first: a value that does not fit throws
// platform::Error naming the setting before anything of the record goes out or is ticked.
class tLRequestedSeries : public tLMultiRecord
{
public:
    using tLMultiRecord::tLMultiRecord;

    // The request for the number after SendIndex, which is then outstanding; empty past the
    // last number. The line is ticked first, so the bar shows the numbers asked for before.
    QString GetReqData() override;
    // Decodes a reply through TakeReply.
    void SetDataToSend(const QString &pData) override;

    // Stores the answer to the outstanding request and answers True, after which nothing is
    // outstanding. Any other reply stores nothing and answers False.
    bool TakeReply(const QString &pData);
    // The transfer was reset: an answer to an earlier request is no longer wanted.
    void ForgetRequest() { fOutstanding = 0; }

protected:
    // The request text for pNumber: the type, a count of 1 and the number.
    virtual QString Request(int pNumber);
    // Whether pData answers the request for pNumber: at least ReplyLength characters, the first
    // of them the number.
    virtual bool Answers(const QString &pData, int pNumber) const;
    virtual int ReplyLength() const = 0;
    // Stores the answer to the request for pNumber.
    virtual void Decode(const QString &pData, int pNumber) = 0;

private:
    // The number asked for and not yet answered; 0 for none.
    int fOutstanding = 0;
};

// A page holding one numbered series alone, so that the series can be transferred by itself.
// Its record's SendIndex is its whole state. A reply is taken only when it answers the request
// the series has outstanding.
class tLSeriesPage : public tLPage
{
public:
    int SendIndex() const;
    void SetSendIndex(int pValue);

    // Back before the first record; no reply is awaited any more.
    void ResetSaveStatus() override;
    bool LoadData(QChar RecType, const QString &RecData) override;
    QString GetDataToSend() override;
    QString GetReqData() override;

protected:
    tLSeriesPage(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    // Set by the constructor of the derived page once its record exists.
    void SetSeries(tLRequestedSeries *pSeries) { fSeries = pSeries; }

private:
    tLRequestedSeries *fSeries = nullptr;
};

// What the encoders of the series send. pSetting names the setting for the message: "the Zone
// of device 3", "term 2 of the Area Eqn of zone 5".

// Throws platform::Error: "Cannot send <setting> to the panel: <rule>."
[[noreturn]] void UnsendableSetting(const QString &pSetting, const QString &pRule);
// pValue as one byte; outside 0 to 255 it throws.
QChar ByteToSend(int pValue, const QString &pSetting);
// pText, one byte per character; a character above code 255 throws.
QString TextToSend(const QString &pText, const QString &pSetting);

// The code of byte i of a reply.
inline int ReplyByte(const QString &pData, int i)
{
    return pData.at(i).unicode() & 0xFF;
}
