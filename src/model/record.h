#pragma once

#include "framework/compoundproperty.h"

#include <QChar>
#include <QString>

class tTransferStatus;

// Whether the status lines of a transfer say "Saving" or "Loading".
enum tStatusEntryType { seSave, seLoad };

// One kind of panel record, held in the site file with its values as children. The PC writes
// it under its write type (the request type + 1) and asks for it under its request type, which
// is also the type of the panel's reply. Record data is text with one byte per character.
//
// The transfer goes through the inherited accessors: GetDataToSend gives the data of the next
// write record (empty: nothing more), GetReqData the next request text (type, data count,
// data; empty: nothing more), and SetDataToSend decodes one reply.
//
// A record owns one line of the transfer status, which it gets from SetStatusEntries before
// each transfer and ticks as it goes out or comes in. The status is the one of the nearest page
// up the owner chain that has been handed one (tLPage::SetTransferStatus).
class tLRecord : public tPexCompoundProperty
{
public:
    tLRecord(const QString &pPropertyName, tPexCompoundProperty *pOwner, QChar pTxReq);

    QChar TxReqID() const { return fTxReqID; }
    QChar TxSetID() const { return QChar(fTxReqID.unicode() + 1); }
    QChar RxRetID() const { return fTxReqID; }
    QString ReqData() { return GetReqData(); }

    // The line of this record in the status, or -1 for none.
    int StatusRecordIndex() const { return fStatusRecordIndex; }
    void SetStatusRecordIndex(int pValue) { fStatusRecordIndex = pValue; }
    // Only the firmware version switches take records out of transfers.
    bool EnabledForTransfer() const { return fEnabledForTransfer; }
    void SetEnabledForTransfer(bool pValue) { fEnabledForTransfer = pValue; }

    // The record's title in the status lines.
    virtual QString StatusRecordCommonText() = 0;
    // Ticks the record's line when it takes part and has one.
    virtual void CheckStatusBox();

    // The request type and no data bytes, ticking the line; empty when not taking part.
    QString GetReqData() override;

    // "Saving " or "Loading ", through the tree's translation.
    QString StatusTypeText(tStatusEntryType pType);
    // Adds the record's line to the status when it takes part; otherwise it has none.
    void SetStatusEntries(tStatusEntryType pType);

protected:
    // The status of the nearest page up the owner chain that has one; none without.
    tTransferStatus *TransferStatus() const;

private:
    QChar fTxReqID;
    // -1 until a line is made: a record must not tick a line of a status it never added to.
    int fStatusRecordIndex = -1;
    bool fEnabledForTransfer = true;
};

// A record kind transferred as a numbered series 1 to MaxSendIndex, one record per device,
// zone, group, place name, area or caller ID. SendIndex is the number last produced or, for a
// load, last requested; the page sets it to 0 before the series.
class tLMultiRecord : public tLRecord
{
public:
    tLMultiRecord(const QString &pPropertyName, tPexCompoundProperty *pOwner, QChar pTxReq);

    int SendIndex() const { return fSendIndex; }
    void SetSendIndex(int pValue) { fSendIndex = pValue; }
    int MaxSendIndex() { return GetMaxSendIndex(); }

    virtual int GetMaxSendIndex() = 0;

    // Ticks the line and shows SendIndex of MaxSendIndex on the progress bar.
    void CheckStatusBox() override;
    // The request for the number after SendIndex: type, a count of 1 and the number. The tick
    // comes first, so the bar shows the numbers already asked for; empty past the last number.
    QString GetReqData() override;

private:
    int fSendIndex = 0;
};
