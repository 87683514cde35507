#include "model/page.h"

#include "comms/recordsender.h"
#include "comms/transferstatus.h"
#include "model/refusals.h"
#include "platform/exception.h"

#include <QScopeGuard>

namespace {

// The records of a page and of its sub-pages, in child order; other children hold none.
template <class F>
void ForEachRecord(const tPexCompoundProperty *pPage, const F &pAction)
{
    for (int i = 0; i < pPage->Count(); ++i) {
        tPexBaseProperty *child = pPage->Entry(i);
        if (auto *record = dynamic_cast<tLRecord *>(child))
            pAction(record);
        else if (auto *page = dynamic_cast<tLPage *>(child))
            ForEachRecord(page, pAction);
    }
}

void ForgetStatusLines(const tPexCompoundProperty *pPage)
{
    ForEachRecord(pPage, [](tLRecord *pRecord) { pRecord->SetStatusRecordIndex(-1); });
}

} // namespace

void tLPage::SetTransferStatus(tTransferStatus *pStatus)
{
    if (pStatus == fTransferStatus)
        return;
    // The lines the records hold belong to the status they were added to.
    ForgetStatusLines(this);
    fTransferStatus = pStatus;
}

const tLPage *tLPage::StatusHolderOf(const tPexBaseProperty *pProperty)
{
    for (const tPexBaseProperty *p = pProperty; p; p = p->Owner()) {
        if (auto *page = dynamic_cast<const tLPage *>(p); page && page->fTransferStatus)
            return page;
    }
    return nullptr;
}

tTransferStatus *tLPage::TransferStatusOf(const tPexBaseProperty *pProperty)
{
    // A record built only to be checked has not gone out: its line stays as it is.
    if (CheckingOnlyOf(pProperty))
        return nullptr;
    const tLPage *holder = StatusHolderOf(pProperty);
    return holder ? holder->fTransferStatus : nullptr;
}

tTransferStatus *tLPage::TransferStatus() const
{
    return TransferStatusOf(this);
}

void tLPage::ResetLoadStatus()
{
    ResetSaveStatus();
}

void tLPage::ResetProgress()
{
    if (tTransferStatus *status = TransferStatus()) {
        status->SetProgressMax(1);
        status->SetProgressPosition(0);
    }
}

bool tLPage::StartSave(tRecordSender *pCommsHandler)
{
    ResetSaveStatus();
    ResetProgress();
    return ContinueSave(pCommsHandler);
}

bool tLPage::ContinueSave(tRecordSender *pCommsHandler)
{
    const QString data = GetDataToSend();
    if (data.isEmpty()) {
        EndSave();
        return false;
    }
    pCommsHandler->SendRecord(fRecType, data);
    return true;
}

bool tLPage::StartLoad(tRecordSender *pCommsHandler)
{
    ResetLoadStatus();
    ResetProgress();
    return ContinueLoad(pCommsHandler);
}

bool tLPage::ContinueLoad(tRecordSender *pCommsHandler)
{
    const QString request = GetReqData();
    if (request.isEmpty()) {
        EndLoad();
        return false;
    }
    pCommsHandler->SendFullRecord(request);
    return true;
}

QStringList tLPage::SaveRefusals()
{
    QStringList refusals;
    fCheckingOnly = true;
    const auto restore = qScopeGuard([this] {
        fCheckingOnly = false;
        ResetSaveStatus();
    });
    ResetSaveStatus();
    // A value a record cannot send is noted and the record goes on, so each of its values is
    // named; what leaves a record nothing to go on with (a list the site holds too short) ends
    // it, and the check goes on with the next.
    tRefusalCheck check;
    QString lastThrown;
    for (;;) {
        try {
            const bool more = !GetDataToSend().isEmpty();
            refusals << check.Take();
            if (!more)
                break;
        } catch (const platform::Error &e) {
            refusals << check.Take();
            // One that refused again in its place would hold the check for good.
            if (e.message() == lastThrown)
                break;
            lastThrown = e.message();
            refusals << e.message();
        }
    }
    return refusals;
}

bool tLPage::CheckingOnly() const
{
    return CheckingOnlyOf(this);
}

bool tLPage::CheckingOnlyOf(const tPexBaseProperty *pProperty)
{
    for (const tPexBaseProperty *p = pProperty; p; p = p->Owner()) {
        if (auto *page = dynamic_cast<const tLPage *>(p); page && page->fCheckingOnly)
            return true;
    }
    return false;
}

void tLPage::SetStatusEntries(tStatusEntryType pType)
{
    if (const tLPage *holder = StatusHolderOf(this); holder && holder != this)
        ForgetStatusLines(holder);
    ForEachRecord(this, [pType](tLRecord *pRecord) { pRecord->SetStatusEntries(pType); });
}
