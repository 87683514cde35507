#include "model/awaitedreply.h"

#include "model/record.h"

void tAwaitedReply::Await(tLRecord *pRecord, const QString &pRequest, int pMinLength)
{
    if (pRequest.isEmpty()) {
        Clear();
        return;
    }
    fRecord = pRecord;
    fType = pRequest.at(0);
    // The link sends the low byte of the number, so the 256th caller ID is asked for, and
    // answered, as 0: the flags record.
    fNumber = pRequest.size() > 2 ? pRequest.at(2).unicode() & 0xFF : -1;
    fMinLength = pMinLength;
}

bool tAwaitedReply::Deliver(QChar pType, const QString &pData)
{
    if (!fRecord || pType != fType || pData.size() < fMinLength)
        return false;
    if (fNumber >= 0 && (pData.isEmpty() || pData.at(0).unicode() != fNumber))
        return false;
    tLRecord *record = fRecord;
    fRecord = nullptr;
    record->SetDataToSend(pData);
    return true;
}
