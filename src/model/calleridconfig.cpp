/*
 * Moves caller ID names and the displays flag between the caller ID list and panel records of type
 * 0x84. The record walks send indexes 1 to 256 and turns each index into a name record or the
 * flags record, and turns replies back into values. The page starts the walk from index 0 when
 * idle and returns to idle at the first empty result. For loads, the page registers each request
 * with fAwaitedReply, so LoadData stores only the reply to that request.
 */
#include "model/calleridconfig.h"

#include "framework/textrules.h"
#include "model/callerids.h"

// --- tLCallerIDsRec ------------------------------------------------------------------------

tLCallerIDsRec::tLCallerIDsRec(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLMultiRecord(pPropertyName, pOwner, QChar(0x84))
    , fCallerIDs(NewProperty<TCallerIDList>(QStringLiteral("Caller IDs"), this))
{
}

bool tLCallerIDsRec::IDsSentToDisplays() const
{
    return fCallerIDs->IDsSentToDisplays();
}

void tLCallerIDsRec::SetIDsSentToDisplays(bool pValue)
{
    fCallerIDs->SetIDsSentToDisplays(pValue);
}

QString tLCallerIDsRec::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Caller IDs"));
}

QString tLCallerIDsRec::GetDataToSend()
{
    if (!EnabledForTransfer())
        return QString();
    // Example: after the page resets the index to 0, the first call sends ID 1, index 256 gives
    // the flags record, and 257 gives an empty text that ends the series.
    const int n = SendIndex() + 1;
    SetSendIndex(n);
    if (n <= 255) {
        CheckStatusBox();
        return QChar(n) + fCallerIDs->GetCallerIDPadded(n);
    }
    if (n == 256)
        return QString(QChar(0)) + QChar(IDsSentToDisplays() ? 1 : 0);
    return QString();
}

void tLCallerIDsRec::SetDataToSend(const QString &pData)
{
    if (pData.isEmpty())
        return;
    const int b = pData.at(0).unicode();
    // Number 0 is the flags record; a number above 255 is dropped.
    if (b == 0) {
        SetIDsSentToDisplays(pData.size() > 1 && pData.at(1).unicode() != 0);
    } else if (b <= 255) {
        CheckStatusBox();
        fCallerIDs->SetCallerID(b, TrimRightText(pData.mid(1)));
    }
}

// --- tLCallerIDConfig ----------------------------------------------------------------------

tLCallerIDConfig::tLCallerIDConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLPage(pPropertyName, pOwner)
    , fCallIDsRec(NewProperty<tLCallerIDsRec>(QStringLiteral("Caller Ids Rec"), this))
{
}

QString tLCallerIDConfig::GetCallerID(int index) const
{
    return CallerIDList()->GetCallerID(index);
}

void tLCallerIDConfig::SetCallerID(int index, const QString &value)
{
    CallerIDList()->SetCallerID(index, value);
}

void tLCallerIDConfig::ResetSaveStatus()
{
    fMode = idIdle;
    fAwaitedReply.Clear();
}

bool tLCallerIDConfig::LoadData(QChar RecType, const QString &RecData)
{
    return fAwaitedReply.Deliver(RecType, RecData);
}

QString tLCallerIDConfig::GetDataToSend()
{
    if (fMode == idIdle) {
        fCallIDsRec->SetSendIndex(0);
        fMode = idActive;
    }
    fRecType = fCallIDsRec->TxSetID();
    const QString data = fCallIDsRec->GetDataToSend();
    if (data.isEmpty())
        fMode = idIdle;
    return data;
}

QString tLCallerIDConfig::GetReqData()
{
    if (fMode == idIdle) {
        fCallIDsRec->SetSendIndex(0);
        fMode = idActive;
    }
    const QString request = fCallIDsRec->GetReqData();
    // An empty request, sent at the end of the series, clears the wait, so any later reply is
    // refused.
    fAwaitedReply.Await(fCallIDsRec, request);
    if (request.isEmpty())
        fMode = idIdle;
    return request;
}
