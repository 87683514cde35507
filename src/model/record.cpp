/*
 * Gives panel records their request text and status ticks, and gives numbered records their
 * requests. A record finds its transfer status through its page and adds its line with
 * SetStatusEntries. It then ticks that line by its stored index. A multi record also moves the
 * progress bar as SendIndex advances.
 */
#include "model/record.h"

#include "comms/transferstatus.h"
#include "model/page.h"

tLRecord::tLRecord(const QString &pPropertyName, tPexCompoundProperty *pOwner, QChar pTxReq)
    : tPexCompoundProperty(pPropertyName, pOwner)
    , fTxReqID(pTxReq)
{
}

tTransferStatus *tLRecord::TransferStatus() const
{
    return tLPage::TransferStatusOf(this);
}

void tLRecord::CheckStatusBox()
{
    if (!fEnabledForTransfer || fStatusRecordIndex < 0)
        return;
    if (tTransferStatus *status = TransferStatus())
        status->SetStatusChecked(fStatusRecordIndex);
}

QString tLRecord::GetReqData()
{
    if (!fEnabledForTransfer)
        return QString();
    // The second character is the data count, here 0.
    const QString request = QString(fTxReqID) + QChar(0);
    CheckStatusBox();
    return request;
}

QString tLRecord::StatusTypeText(tStatusEntryType pType)
{
    // Only seSave gives "Saving"; every other value gives "Loading".
    return Translate(pType == seSave ? QStringLiteral("Saving") : QStringLiteral("Loading")) + QLatin1Char(' ');
}

void tLRecord::SetStatusEntries(tStatusEntryType pType)
{
    tTransferStatus *status = TransferStatus();
    if (fEnabledForTransfer && status)
        fStatusRecordIndex = status->AddStatusText(StatusTypeText(pType) + StatusRecordCommonText());
    else
        fStatusRecordIndex = -1;
}

tLMultiRecord::tLMultiRecord(const QString &pPropertyName, tPexCompoundProperty *pOwner, QChar pTxReq)
    : tLRecord(pPropertyName, pOwner, pTxReq)
{
}

void tLMultiRecord::CheckStatusBox()
{
    // Checked first so that a record left out moves neither its line nor the bar.
    if (!EnabledForTransfer())
        return;
    tLRecord::CheckStatusBox();
    if (tTransferStatus *status = TransferStatus()) {
        status->SetProgressMax(MaxSendIndex());
        status->SetProgressPosition(fSendIndex);
    }
}

QString tLMultiRecord::GetReqData()
{
    if (!EnabledForTransfer())
        return QString();
    CheckStatusBox();
    // With SendIndex 0 and a maximum of 25, calls 1 to 25 ask for numbers 1 to 25, and the 26th
    // call returns empty.
    ++fSendIndex;
    if (fSendIndex > MaxSendIndex())
        return QString();
    // The link handler sends the low byte of the number.
    return QString(TxReqID()) + QChar(1) + QChar(fSendIndex);
}
