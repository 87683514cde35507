#pragma once

#include "model/awaitedreply.h"
#include "model/page.h"

class TCallerIDList;

// The names of caller IDs 1 to 255 and whether the panel sends the IDs to the displays. Record n
// of the series (1 to 255) is caller ID n, its number and its name in 16 characters; record 256
// is the flags record, number 0 and the flag. ID 0 stays on the PC.
class tLCallerIDsRec : public tLMultiRecord
{
public:
    tLCallerIDsRec(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    TCallerIDList *CallerIDList() const { return fCallerIDs; }
    bool IDsSentToDisplays() const;
    void SetIDsSentToDisplays(bool pValue);

    QString StatusRecordCommonText() override;
    int GetMaxSendIndex() override { return 256; }
    // The record after SendIndex; ticks for the names, not for the flags.
    QString GetDataToSend() override;
    // A name without trailing blanks and control codes, or, for number 0, the flag: any second
    // byte but 0 sets it, a lone 0 clears it.
    void SetDataToSend(const QString &pData) override;

private:
    TCallerIDList *fCallerIDs;
};

// The caller IDs page: its one record as a series, taking part only from the firmware version
// that knows caller IDs. A reply is taken only when it answers the request sent last, so a late
// or repeated reply cannot land on another ID.
class tLCallerIDConfig : public tLPage
{
public:
    tLCallerIDConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // The record, for the firmware version switches.
    tLCallerIDsRec *CallIDsRec() const { return fCallIDsRec; }

    TCallerIDList *CallerIDList() const { return fCallIDsRec->CallerIDList(); }
    QString GetCallerID(int index) const;
    void SetCallerID(int index, const QString &value);
    bool IDsSentToDisplays() const { return fCallIDsRec->IDsSentToDisplays(); }
    void SetIDsSentToDisplays(bool pValue) { fCallIDsRec->SetIDsSentToDisplays(pValue); }

    void ResetSaveStatus() override;
    bool LoadData(QChar RecType, const QString &RecData) override;
    QString GetDataToSend() override;
    QString GetReqData() override;

private:
    enum tMode { idIdle, idActive };

    tMode fMode = idIdle;
    tLCallerIDsRec *fCallIDsRec;
    tAwaitedReply fAwaitedReply;
};
