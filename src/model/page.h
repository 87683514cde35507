#pragma once

#include "model/record.h"

#include <QChar>
#include <QString>
#include <QStringList>

class tRecordSender;
class tTransferStatus;

// The page selector of the site file's page lookup; 1 to 8 are also the tags of the main
// window's transferable tab pages.
enum tPageID {
    pidNonTransferrablePage,
    pidDeviceSummary,
    pIDDevices,
    pIDZoneConfig,
    pIDGroupConfig,
    pidPlaceNames,
    pidSiteConfig,
    pidPagingConfig,
    pidCallerIDConfig,
};

// A transferable page: records and sub-pages that go to and from the panel one record at a
// time. A page hands out the data of the next record to write (GetDataToSend, which also sets
// RecType) or the next request (GetReqData), routes each reply to the record of its type
// (LoadData) and runs a transfer against the link.
//
// A transfer: SetStatusEntries after the status has been cleared, then StartSave (StartLoad)
// once and ContinueSave (ContinueLoad) on each advance of the transfer, until one answers
// False. True means that one record or request was sent, False that there was nothing (more)
// to send and nothing was sent.
class tLPage : public tPexCompoundProperty
{
public:
    using tPexCompoundProperty::tPexCompoundProperty;

    // The status of the pages and records below this one. Handed to the whole configuration by
    // whoever owns the status dialog (the site file or the main window); not owned, and to be
    // handed none before it goes. Without a status nothing below makes lines or ticks.
    void SetTransferStatus(tTransferStatus *pStatus);
    // This page's status, else that of the nearest page up the owner chain that has one.
    tTransferStatus *TransferStatus() const;
    // The same, seen from any property below a page.
    static tTransferStatus *TransferStatusOf(const tPexBaseProperty *pProperty);

    // The write type of the record whose data GetDataToSend produced last.
    QChar RecType() const { return fRecType; }
    QString ReqData() { return GetReqData(); }

    // Back before the first record.
    virtual void ResetSaveStatus() = 0;
    virtual void ResetLoadStatus();
    // Hands a reply to the record of this page (or of a sub-page) whose reply type is
    // RecType; False when there is none, whether or not the record takes part in transfers.
    virtual bool LoadData(QChar RecType, const QString &RecData) = 0;

    // The link is the link handler (TLCommsHandler), or a stand-in that records what it is given.
    bool StartSave(tRecordSender *pCommsHandler);
    bool ContinueSave(tRecordSender *pCommsHandler);
    bool StartLoad(tRecordSender *pCommsHandler);
    bool ContinueLoad(tRecordSender *pCommsHandler);
    // Nothing is left to do once a page has run out of records.
    void EndSave() {}
    void EndLoad() {}

    // Every record a save of this page would write, built and dropped, so that a value that
    // cannot go to the panel is found before anything goes: the refusals of the records'
    // encoders, in save order, empty when the whole save can go. Nothing is sent, no line is
    // ticked and nothing that the panel's acknowledgement would bring about happens; the page is
    // left before its first record.
    QStringList SaveRefusals();
    // Whether this page, or one it belongs to, is building its records only for SaveRefusals.
    bool CheckingOnly() const;

    // One line per record that takes part, in child order, sub-pages in place. The caller has
    // cleared the status: a line index that records elsewhere under the same status kept from
    // an earlier transfer is dropped, so that no late reply ticks a line that is gone or that
    // now belongs to another record.
    void SetStatusEntries(tStatusEntryType pType);

protected:
    QChar fRecType;

private:
    void ResetProgress();
    static const tLPage *StatusHolderOf(const tPexBaseProperty *pProperty);
    static bool CheckingOnlyOf(const tPexBaseProperty *pProperty);
    tTransferStatus *fTransferStatus = nullptr;
    bool fCheckingOnly = false;
};
