/*
 * Keeps the request-and-reply bookkeeping of numbered series, the page that transfers one series
 * alone, and the checks that turn values the panel cannot take into errors. A series holds one
 * outstanding number. GetReqData sets it, and it is cleared by TakeReply on a fitting reply or by
 * the page's ResetSaveStatus. The value helpers throw through UnsendableSetting, which never
 * returns, so a caller needs no check after them.
 */
#include "model/requestedseries.h"

#include "framework/textrules.h"
#include "platform/exception.h"

// --- tLRequestedSeries --------------------------------------------------------------------

QString tLRequestedSeries::GetReqData()
{
    // Cleared on every path, so a series that is left out or past its last number keeps no earlier
    // request outstanding.
    fOutstanding = 0;
    if (!EnabledForTransfer())
        return QString();
    CheckStatusBox();
    SetSendIndex(SendIndex() + 1);
    if (SendIndex() > MaxSendIndex())
        return QString();
    const QString request = Request(SendIndex());
    // Set only once the request text exists; the number stays outstanding until its reply or the
    // next request.
    fOutstanding = SendIndex();
    return request;
}

QString tLRequestedSeries::Request(int pNumber)
{
    return QString(TxReqID()) + QChar(1) + QChar(pNumber);
}

void tLRequestedSeries::SetDataToSend(const QString &pData)
{
    TakeReply(pData);
}

bool tLRequestedSeries::TakeReply(const QString &pData)
{
    if (fOutstanding <= 0 || !Answers(pData, fOutstanding))
        return false;
    const int number = fOutstanding;
    // Cleared before Decode, so a second copy of the same reply finds nothing outstanding, even
    // when Decode throws.
    fOutstanding = 0;
    Decode(pData, number);
    return true;
}

bool tLRequestedSeries::Answers(const QString &pData, int pNumber) const
{
    // A reply whose first byte is 7 answers request 7; the emptiness test keeps ReplyByte from
    // reading past the data when ReplyLength is 0.
    return !pData.isEmpty() && pData.size() >= ReplyLength() && ReplyByte(pData, 0) == pNumber;
}

// --- tLSeriesPage -------------------------------------------------------------------------

tLSeriesPage::tLSeriesPage(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLPage(pPropertyName, pOwner)
{
}

int tLSeriesPage::SendIndex() const
{
    return fSeries->SendIndex();
}

void tLSeriesPage::SetSendIndex(int pValue)
{
    fSeries->SetSendIndex(pValue);
}

void tLSeriesPage::ResetSaveStatus()
{
    fSeries->SetSendIndex(0);
    fSeries->ForgetRequest();
    // A save writes under the write type, the request type + 1.
    fRecType = fSeries->TxSetID();
}

bool tLSeriesPage::LoadData(QChar RecType, const QString &RecData)
{
    // The record type must be the series' reply type before the data is even looked at.
    return RecType == fSeries->RxRetID() && fSeries->TakeReply(RecData);
}

QString tLSeriesPage::GetDataToSend()
{
    fRecType = fSeries->TxSetID();
    return fSeries->GetDataToSend();
}

QString tLSeriesPage::GetReqData()
{
    return fSeries->GetReqData();
}

// --- sending values ------------------------------------------------------------------------

void UnsendableSetting(const QString &pSetting, const QString &pRule)
{
    throw platform::Error(QStringLiteral("Cannot send %1 to the panel: %2.").arg(pSetting, pRule));
}

QChar ByteToSend(int pValue, const QString &pSetting)
{
    // For example, 256 is refused with "256 must be 0 to 255".
    if (pValue < 0 || pValue > 255)
        UnsendableSetting(pSetting, QStringLiteral("%1 must be 0 to 255").arg(pValue));
    return QChar(pValue);
}

QString TextToSend(const QString &pText, const QString &pSetting)
{
    for (QChar c : pText) {
        // Every character is checked before the text is returned, so no part of a refused text
        // goes out.
        if (c.unicode() > 255)
            UnsendableSetting(pSetting, QStringLiteral("\"%1\" holds a character above code 255").arg(MessageQuote(pText)));
    }
    return pText;
}
