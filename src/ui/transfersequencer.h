#pragma once

#include "comms/recordsender.h"
#include "framework/lifetime.h"
#include "framework/undoredo.h"
#include "framework/valuesnapshot.h"
#include "model/record.h"

#include <QChar>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class TCommsPanel;
class TLCommsHandler;
class TLumetraSiteFileNew;
class tInCommsRecord;
class tTransferStatus;

enum TDataType { dtNone, dtStartSave, dtContinueSave, dtStartLoad, dtContinueLoad };

// What a transfer needs of the window that runs it: the status dialog, the active sheet and its
// refill, and the commands that must not be offered while a transfer runs.
class tTransferHost
{
public:
    virtual ~tTransferHost() = default;

    virtual tTransferStatus &StatusLines() = 0;
    virtual void SetGeneralStatusText(const QString &pText) = 0;
    // Shows the status dialog without waiting for it, with its Cancel button.
    virtual void ShowStatusDialog() = 0;
    virtual void CloseStatusDialog() = 0;
    // The dialog's flag that the user confirmed Cancel; it stays set until cleared.
    virtual bool StatusCancelled() const = 0;
    virtual void ClearStatusCancelled() = 0;
    virtual bool EventLogSheetActive() const = 0;
    // The page number (tPageID) of the active sheet.
    virtual int ActivePageNumber() const = 0;
    // Refills the active sheet without its edits taking the refill for user changes.
    virtual void RefreshActivePageQuietly() = 0;
    virtual void SetConnectionStatus(const QString &pText) = 0;
    virtual QString Translate(const QString &pText) = 0;
    // A transfer began or ended.
    virtual void TransferStateChanged() = 0;
    // The history that records the window's changes; none while there is no history.
    virtual tUndoRedo *UndoHistory() = 0;
    // A panel told its version and is on the line, or is no longer.
    virtual void PanelOnLineChanged(bool pOnLine) = 0;
};

// The transfers between the PC and the panel: the link records that open one (handshake,
// program-link check, firmware version), the record-by-record work of the pages, retries and
// the give-up after ten, the connection verdict every few seconds and the idle polling.
//
// One exchange is in flight at a time, in a fixed order: handshake, program-link check (a save),
// firmware version, the pages' records, then a closing handshake. Each step is taken only on the
// reply to its own request, so no data record goes before the link check answered "fitted", and a
// reply of a kind nothing asked for is dropped. Every retry resends the request outstanding in
// this transfer, and a transfer that had to reconnect, however often, sends the record whose
// answer it has not taken again instead of going on past it.
//
// ACKs and most records carry no record number: only the order of the exchanges pairs an answer
// with its request. A slow panel answers every copy of a request that went out more than once
// (the link resends after its time-out), so after the first answer to such a request nothing new
// goes until a handshake sent after every copy is answered; the answers in between are dropped.
// A panel that answers once more than it was asked cannot be told apart answer by answer, but its
// extra answer is still on its way at the end: the transfer succeeds only when the closing
// handshake's reply comes before any ACK or record. A refusal of that handshake is noise on its
// frame, as on any other, and it goes again. An answer read before the last frame went out
// was sent before that frame reached the panel, so it answers an earlier one: it is dropped, and
// where it differs from the answer just taken from the same read, which of the two was this
// request's cannot be told, and the transfer is given up.
//
// A load given up because the panel answered out of step puts back every page it loaded, as they
// were before it began, and the history with them: records may have been taken under another's
// number, and no Undo or Redo may bring one back. One given up on silence or a lost line, or
// cancelled, keeps what it took, as one step.
//
// A reconnect asks the panel's firmware version again. Another version text than the transfer's
// first reply told (another build, even of the same rules) is another panel as far as the
// transfer knows: the records it holds and the layout it takes may differ. The transfer ends
// with a message naming both versions, without taking that reply into the site; a save sends
// nothing more, and a load is put back as one out of step is. The idle polling then reads the
// new version as it does any, and the next transfer starts afresh at it.
//
// However a transfer ends, every request it made is forgotten, the pages' too: an answer that
// comes after it is taken by no page. A save asks for no record, so a record during a save is an
// answer to nothing it asked.
//
// Whatever the transfer waits on has a time-out: the link resends and then falls back to idle,
// and the transfer reconnects when the panel refuses the fall-back or falls silent while the link
// is idle, a bounded number of times without getting past the answer it waits on.
class TTransferSequencer : public tLifetime
{
public:
    static constexpr int kMaxRetries = 10;
    // Answered fall-back handshakes of the link while the transfer waits on one record: the
    // first sends the record again, the last gives up. A panel that answers the handshake but
    // never that record would otherwise keep the transfer going for ever.
    static constexpr int kMaxFallBacks = 2;
    // Reconnects while the transfer waits on one answer (a refused fall-back, silence while the
    // link is idle); the next such failure gives up.
    static constexpr int kMaxReconnects = 2;
    static constexpr int kVerdictTicks = 2;

    TTransferSequencer(tTransferHost &pHost, TLCommsHandler &pLink, TCommsPanel &pPanel,
                       TLumetraSiteFileNew &pSiteFile);
    ~TTransferSequencer();

    // Binds the link handler's events to this object.
    void Attach();

    // --- transfers ------------------------------------------------------------------------
    void StartLoadSave(bool pAll, tStatusEntryType pMode);
    void BeginTransfer();
    void EndLoadSave();
    // pUnaskedRecord: the retry is for a record no page takes, which shows the panel out of step.
    void RetryTransfer(int n, bool pUnaskedRecord = false);
    void NVMLinkReply(const QString &pData);
    void StatusCancel();
    bool Running() const { return FDataType != dtNone; }

    // --- link events ----------------------------------------------------------------------
    void CommsHandlerAck(const tInCommsRecord *pRecord);
    void CommsHandlerNak(const tInCommsRecord *pRecord);
    void CommsHandlerHandshakeRcvd(const tInCommsRecord *pRecord);
    void CommsHandlerRcvRec(const tInCommsRecord *pRecord);
    // The panel answered neither the resends nor the link's fall-back handshake.
    void CommsHandlerNoAnswer();
    // The link sent its last record again after an input time-out.
    void CommsHandlerTimeOutResend();
    // A send made while the link was idle met silence.
    void CommsHandlerIdleTimeOut();

    // --- connection -----------------------------------------------------------------------
    void MarkLinkAlive();
    // The connection verdict of Timer1's tick.
    void ConnectionTick();
    // Timer2's tick: keeps the link alive while no transfer runs.
    void IdleTick();

    // --- state ----------------------------------------------------------------------------
    TDataType DataType() const { return FDataType; }
    bool LoadAll() const { return FLoadAll; }
    bool SaveAll() const { return FSaveAll; }
    int DataRetry() const { return FDataRetry; }
    int FallBacks() const { return fFallBacks; }
    int Reconnects() const { return fReconnects; }
    bool CheckNVM() const { return FCheckNVM; }
    void SetCheckNVM(bool pValue) { FCheckNVM = pValue; }
    bool CommsCancel() const { return fCommsCancel; }
    bool NVMMessageVisible() const { return fNVMMessageVisible; }
    bool AutoHandshake() const { return AutoHandshakeFlag; }
    int AutoHandshakeTimer() const { return AutoHandshakeTicks; }
    // The page number of the running single-page transfer.
    int TransferPage() const { return fPage; }
    // A panel told its version and has not fallen silent since, nor has its port closed: the
    // site's version is the one it told.
    bool PanelOnLine() const { return fPanelOnLine; }

private:
    class tTransferSender;

    // Checks every record a save of everything (pAll) or of the transfer's page will write; when
    // any cannot go, one message lists them and says that nothing was sent, a transfer that is
    // set ends, and the answer is False.
    bool SaveCanGo(bool pAll);
    void Advance();
    void AdvanceSteps();
    void TakeVersion();
    // The first version reply of the transfer is remembered; one after a reconnect that tells
    // another firmware ends the transfer, untaken, and answers True.
    bool FirmwareChanged(const QString &pVersion);
    void RequestVersion();
    void SendCheckNVM();
    // Sends a link record that asks for an answer (the program-link check, the version request)
    // as the request outstanding.
    void SendRequest(QChar pType);
    // The first answer to the request outstanding came; pThen does what it decided. When the
    // request went out more than once, pThen waits for the reply to a handshake sent now, which
    // the panel sends after the answers to the other copies.
    void Answered(std::function<void()> pThen);
    void Settled();
    // The pages are done: the handshake whose reply ends the transfer goes.
    void Close();
    // The panel answered out of step (an ACK or record while the closing handshake was out, or
    // one that cannot be paired with its request): the transfer is given up.
    void OutOfStep();
    // An answer read before the last send: dropped, or the transfer given up when it differs from
    // the one just taken. Answers False for any other answer.
    bool AnsweredBeforeAsked();
    // The transfer got past where it was: the counts of what went wrong meanwhile start again.
    void MovedOn();
    // Closes the port and begins the connection steps again, within the bound. A port that does
    // not open again ends the transfer as a lost one.
    void Reconnect();
    // The pages a load puts back when it gives up out of step.
    void KeepPagesOfLoad();
    // Makes what a load that ends brought in one step of the history.
    void EndLoadStep();
    void PutBackPagesOfLoad();
    bool Loading() const { return FDataType == dtStartLoad || FDataType == dtContinueLoad; }
    // The closing handshake is out: an ACK or record before its reply is one more than was asked
    // for.
    bool Closing() const { return FDataType != dtNone && fAwaiting == tAwaiting::Closing; }
    // The step after the handshake reply: the program-link check, or the version request.
    void ConnectionSteps();
    // The panel answered the link's fall-back handshake: what the transfer waits on goes again.
    void SendAwaitedAgain();
    // A reply that answers nothing outstanding: dropped, and counted against the transfer.
    void Stray();
    // Ends the transfer as abandoned: link idle, port closed (the idle polling opens it again). A
    // load whose records cannot be trusted (pPutBack: the panel answered out of step, or another
    // firmware answers) puts its pages back first.
    void GiveUp(const QString &pMessage, bool pPutBack = false);
    // Closes the port as this object's own step, which is no loss of the port.
    void ClosePort();
    void PortClosed(void *Sender);
    void PortLost();
    QString PortLostText() const;
    void Fail(const QString &pMessage);
    void Finish();
    void SetPanelOnLine(bool pOnLine);
    bool StartState() const { return FDataType == dtStartSave || FDataType == dtStartLoad; }

    tTransferHost &fHost;
    TLCommsHandler &fLink;
    TCommsPanel &fPanel;
    TLumetraSiteFileNew &fSiteFile;
    std::unique_ptr<tTransferSender> fSender;
    // Context of the steps run once the current event has returned.
    std::unique_ptr<QObject> fDeferred;

    TDataType FDataType = dtNone;
    bool FLoadAll = false;
    bool FSaveAll = false;
    int FDataRetry = 0;
    bool FCheckNVM = false;
    bool fCommsCancel = false;
    bool AutoHandshakeFlag = false;
    int AutoHandshakeTicks = 0;
    bool fNVMMessageVisible = false;
    int fPage = 0;
    bool fPanelOnLine = false;

    // The reply the transfer (or the idle polling) waits for. A link reply is acted on only when
    // it is the one awaited, as the pages take a record only for their outstanding request: a
    // reply nobody asked for (one queued before the transfer began, or sent by the panel of its
    // own accord) neither starts the pages nor opens the link-check question.
    enum class tAwaiting { Nothing, Handshake, LinkCheck, Version, Records, Closing };
    tAwaiting fAwaiting = tAwaiting::Nothing;
    // Replies nobody asked for since the transfer last moved on. They keep the line from falling
    // silent, so the link's own resends never come; past the retry limit the transfer gives up.
    int fStrays = 0;
    // Copies of the request outstanding that went out unanswered: 0 while none is out.
    int fCopies = 0;
    // The first answer to a request that went out more than once was taken; until the reply to
    // the handshake sent after it, every answer is to another copy and is dropped, then what
    // that first answer decided is done. A reconnect drops it: the connection steps ask again,
    // and what the pages do next is kept apart, by the record held until its answer is taken.
    bool fSettling = false;
    std::function<void()> fAfterSettling;
    bool fClosingPort = false;
    // Answered fall-backs since the transfer last moved on.
    int fFallBacks = 0;
    // Reconnects since the transfer last moved on.
    int fReconnects = 0;
    // The version reply of this transfer was taken: a later one, after a reconnect, is no step on.
    bool fVersionTaken = false;
    // The same for the link check's answer: one asked again after a reconnect tells nothing new.
    bool fLinkCheckTaken = false;
    // The firmware version the panel told when the transfer first asked.
    QString fFirmware;
    // The pages are done: after a reconnect, the closing handshake goes again.
    bool fPagesDone = false;
    // The pages of a load as they were before its first record, the history as it was before the
    // load began, and whether the site was modified then.
    tValueSnapshot fPagesBefore;
    // The history when a load's records began to come; none once they are one step or put back.
    std::optional<tUndoRedo::tKept> fHistoryBefore;
    bool fDirtyBefore = false;
    QString fVersionBefore;
};
