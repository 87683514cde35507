/*
 * Runs the paging page's transfer as a state machine over its five records. Next moves fMode from
 * one record to the next. Ask turns the chosen record into its write data or its request and sets
 * fRecType. For a load, Ask also registers the request with fAwaitedReply, so that LoadData hands
 * only the matching reply to that record. ResetSaveStatus must run before a transfer so that it
 * starts from idle with no reply awaited. The other methods pass settings through to the records
 * that keep them.
 */
#include "model/pagingconfig.h"

#include "model/pagingrecords.h"

#include <initializer_list>

tLPagingConfig::tLPagingConfig(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLPage(pPropertyName, pOwner)
{
    // The site file and the status lines follow this order, not that of the fields.
    fPagingModeSettings = NewProperty<tPagingModeSettings>(QStringLiteral("Paging Mode"), this);
    fPagingArea = NewProperty<tLPagingArea>(QStringLiteral("Areas"), this);
    // The tone list is handed the paging mode record because it encodes its codes by the current
    // mode.
    fToneListRec = NewProperty<tLToneListRec>(QStringLiteral("Tone List Rec"), this, fPagingModeSettings);
    fPagerSettings = NewProperty<tLPagerSettings>(QStringLiteral("Pager Settings"), this);
    fDECTprotocol = NewProperty<tLDECTProtocolRec>(QStringLiteral("DECT Protocol"), this);
    // The records agree with the page until the firmware version says otherwise.
    SetPagingModeEnabled(false);
}

void tLPagingConfig::SetPagingModeEnabled(bool pValue)
{
    fPagingModeEnabled = pValue;
    // Only these three records are switched; the pager settings and the DECT protocol keep their
    // own transfer state.
    for (tLRecord *record : std::initializer_list<tLRecord *>{fPagingModeSettings, fPagingArea, fToneListRec})
        record->SetEnabledForTransfer(pValue);
}

void tLPagingConfig::SetDECTDigits(int pValue)
{
    fDECTDigits = pValue;
    fPagingArea->SetDECTDigits(pValue);
}

TLCapCodeList *tLPagingConfig::CapCodes() const
{
    return fPagingArea->CapCodes();
}

TLToneTypeList *tLPagingConfig::ToneTypeList() const
{
    return fToneListRec->ToneTypeList();
}

int tLPagingConfig::RepageTime() const
{
    return fToneListRec->RepageTime();
}

void tLPagingConfig::SetRepageTime(int pValue)
{
    fToneListRec->SetRepageTime(pValue);
}

int tLPagingConfig::PagerLevel() const
{
    return fPagerSettings->PagerLevel();
}

void tLPagingConfig::SetPagerLevel(int pValue)
{
    fPagerSettings->SetPagerLevel(pValue);
}

tPagingMode tLPagingConfig::PagingMode() const
{
    return fPagingModeSettings->PagingMode();
}

void tLPagingConfig::SetPagingMode(tPagingMode pValue)
{
    fPagingModeSettings->SetPagingMode(pValue);
}

QString tLPagingConfig::PagingModeAsText() const
{
    return fPagingModeSettings->PagingModeValue()->ValueAsText();
}

tDECTProtocol tLPagingConfig::DECTProtocol() const
{
    return fDECTprotocol->DECTProtocol();
}

void tLPagingConfig::SetDECTProtocol(tDECTProtocol pValue)
{
    fDECTprotocol->SetDECTProtocol(pValue);
}

QString tLPagingConfig::DECTProtocolAsText() const
{
    return fDECTprotocol->DECTProtocolAsText();
}

void tLPagingConfig::ResetSaveStatus()
{
    fMode = pcIdle;
    // With the awaited request dropped, a late reply from an earlier transfer is no longer handed
    // to any record.
    fAwaitedReply.Clear();
}

bool tLPagingConfig::LoadData(QChar RecType, const QString &RecData)
{
    return fAwaitedReply.Deliver(RecType, RecData);
}

QString tLPagingConfig::Ask(tLRecord *pRecord, bool pSave)
{
    // Set before the data is built, so RecType names this record even when its data comes back
    // empty.
    fRecType = pRecord->TxSetID();
    if (pSave)
        return pRecord->GetDataToSend();
    const QString request = pRecord->GetReqData();
    // The areas and the tone list have fixed layouts; a shorter reply would store what is
    // missing as real values.
    int minLength = 0;
    if (pRecord == fPagingArea)
        minLength = tLPagingArea::RecordLength;
    else if (pRecord == fToneListRec)
        minLength = tLToneListRec::RecordLength;
    fAwaitedReply.Await(pRecord, request, minLength);
    return request;
}

QString tLPagingConfig::Next(bool pSave)
{
    QString text;
    // Loops past any record that produces nothing, such as a record out of transfers or the areas
    // after the last one, until one gives text or the sequence is back at idle.
    do {
        switch (fMode) {
        case pcIdle:
            if (fPagingModeEnabled) {
                fMode = pcAreas;
                // Each transfer restarts the areas at area 0; the area record moves its own index
                // on at each call.
                fPagingArea->SetSendIndex(0);
                text = Ask(fPagingArea, pSave);
            } else {
                fMode = pcPagerSettings;
                text = Ask(fPagerSettings, pSave);
            }
            break;
        case pcAreas:
            text = Ask(fPagingArea, pSave);
            // The areas give empty text once the last area is past, and the tone list follows
            // within the same call.
            if (text.isEmpty()) {
                fMode = pcToneTypes;
                text = Ask(fToneListRec, pSave);
            }
            break;
        case pcToneTypes:
            fMode = pcPagingModeSettings;
            text = Ask(fPagingModeSettings, pSave);
            break;
        case pcPagingModeSettings:
            fMode = pcPagerSettings;
            text = Ask(fPagerSettings, pSave);
            break;
        // Without PagingModeEnabled the transfer ends here: idle goes to the pager settings, and
        // the next call comes back to idle with empty text.
        case pcPagerSettings:
            if (fPagingModeEnabled) {
                fMode = pcDECTprotocol;
                text = Ask(fDECTprotocol, pSave);
            } else {
                fMode = pcIdle;
            }
            break;
        case pcDECTprotocol:
            // Idle with empty text ends both the loop and the transfer; a further call would start
            // over from the beginning.
            fMode = pcIdle;
            break;
        }
    } while (text.isEmpty() && fMode != pcIdle);
    return text;
}
