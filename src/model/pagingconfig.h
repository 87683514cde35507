#pragma once

#include "model/awaitedreply.h"
#include "model/page.h"
#include "model/pagingmode.h"

class TLCapCodeList;
class TLToneTypeList;
class tLDECTProtocolRec;
class tLPagerSettings;
class tLPagingArea;
class tLToneListRec;
class tPagingModeSettings;

// The paging page: how the panel calls radio pagers or DECT handsets. Older firmware knows only
// the pager level; the paging mode, the area cap codes and the tone list take part while
// PagingModeEnabled, the DECT protocol while the firmware switches its record on.
//
// A transfer runs the areas 0 to 25, the tone list, the paging mode, the pager settings and the
// DECT protocol, in that order; without PagingModeEnabled only the pager settings. A reply is
// taken only when it answers the request sent last.
class tLPagingConfig : public tLPage
{
public:
    tLPagingConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // The records, for the firmware version switches.
    tPagingModeSettings *PagingModeSettings() const { return fPagingModeSettings; }
    tLPagingArea *PagingArea() const { return fPagingArea; }
    tLToneListRec *ToneListRec() const { return fToneListRec; }
    tLPagerSettings *PagerSettings() const { return fPagerSettings; }
    tLDECTProtocolRec *DECTProtocolRec() const { return fDECTprotocol; }

    bool PagingModeEnabled() const { return fPagingModeEnabled; }
    // Takes the paging mode, areas and tone list records into transfers or out of them.
    void SetPagingModeEnabled(bool pValue);
    int DECTDigits() const { return fDECTDigits; }
    // Passed down to every cap code.
    void SetDECTDigits(int pValue);

    TLCapCodeList *CapCodes() const;
    TLToneTypeList *ToneTypeList() const;
    int RepageTime() const;
    void SetRepageTime(int pValue);
    int PagerLevel() const;
    void SetPagerLevel(int pValue);
    tPagingMode PagingMode() const;
    void SetPagingMode(tPagingMode pValue);
    // "Radio Pager", "DECT" or "Unknown".
    QString PagingModeAsText() const;
    tDECTProtocol DECTProtocol() const;
    void SetDECTProtocol(tDECTProtocol pValue);
    // "MEP", "ESPA" or "Unknown".
    QString DECTProtocolAsText() const;

    void ResetSaveStatus() override;
    bool LoadData(QChar RecType, const QString &RecData) override;
    QString GetDataToSend() override { return Next(true); }
    QString GetReqData() override { return Next(false); }

private:
    // The record last produced; idle before the first and after the last.
    enum tMode { pcIdle, pcAreas, pcToneTypes, pcPagingModeSettings, pcPagerSettings, pcDECTprotocol };

    // The next write record (pSave) or request of the transfer, empty when it is done.
    QString Next(bool pSave);
    // The write record or request of pRecord, which becomes the record asked.
    QString Ask(tLRecord *pRecord, bool pSave);

    tMode fMode = pcIdle;
    tLPagingArea *fPagingArea;
    tLToneListRec *fToneListRec;
    tLPagerSettings *fPagerSettings;
    tLDECTProtocolRec *fDECTprotocol;
    tPagingModeSettings *fPagingModeSettings;
    bool fPagingModeEnabled = false;
    int fDECTDigits = 2;
    tAwaitedReply fAwaitedReply;
};
