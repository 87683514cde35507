#include "ui/transfersequencer.h"

#include "comms/commspanel.h"
#include "comms/commsrecords.h"
#include "comms/linkhandler.h"
#include "comms/transferstatus.h"
#include "framework/textrules.h"
#include "framework/undoredo.h"
#include "model/allcfgdata.h"
#include "model/sitefile.h"
#include "platform/messageservice.h"

#include <QObject>
#include <QTimer>

#include <exception>
#include <utility>

namespace {

constexpr QChar kHandshakeType = u'A';
constexpr QChar kCheckNVMType = u'B';
constexpr QChar kLogType = u'V';
constexpr QChar kVersionType = u'\\';
// The refused settings a message lists; it counts the rest.
constexpr int kRefusalsListed = 10;

QString NothingSentMessage(const QStringList &pRefusals)
{
    const int count = int(pRefusals.size());
    QString text = count == 1 ? QStringLiteral("Nothing was sent to the panel: 1 setting cannot be sent.")
                              : QStringLiteral("Nothing was sent to the panel: %1 settings cannot be sent.").arg(count);
    text += QStringLiteral("\n\n") + pRefusals.mid(0, kRefusalsListed).join(QLatin1Char('\n'));
    if (count > kRefusalsListed)
        text += QStringLiteral("\nand %1 more").arg(count - kRefusalsListed);
    return text + QStringLiteral("\n\nThe panel keeps its configuration as it was.");
}

QString GiveUpText()
{
    return QStringLiteral("Error: cannot communicate with panel");
}

QString FirmwareChangedText(const QString &pBefore, const QString &pNow, bool pLoad)
{
    return QStringLiteral("Error: the panel's firmware changed from \"%1\" to \"%2\"; the transfer did not complete")
               .arg(MessageQuote(pBefore), MessageQuote(pNow))
         + (pLoad ? QStringLiteral("\n\nThe site keeps nothing the load took.")
                  : QStringLiteral("\n\nThe panel may hold part of the configuration: save again to send all of it."));
}

} // namespace

// The pages send through this, so the transfer knows the data record it waits on, can send it
// again after a reconnect, and counts the copies of it that are out.
class TTransferSequencer::tTransferSender : public tRecordSender
{
public:
    tTransferSender(TLCommsHandler &pLink, int &pCopies)
        : fLink(pLink)
        , fCopies(pCopies)
    {
    }

    void SendRecord(QChar RecordType, const QString &RecordData) override
    {
        fLink.SendRecord(RecordType, RecordData);
        fType = RecordType;
        fData = RecordData;
        fHeld = true;
        fCopies = 1;
    }
    void SendFullRecord(const QString &RecordData) override
    {
        SendRecord(RecordData.isEmpty() ? QChar(0) : RecordData.at(0), RecordData.mid(2));
    }

    // A record went whose answer the pages have not taken: whatever happens to the link, it is
    // the next thing to go.
    bool Holds() const { return fHeld; }
    // Its answer was taken (or the transfer ended): the pages decide what goes next.
    void Forget() { fHeld = false; }
    void Resend() { SendRecord(fType, fData); }

private:
    TLCommsHandler &fLink;
    int &fCopies;
    QChar fType;
    QString fData;
    bool fHeld = false;
};

TTransferSequencer::TTransferSequencer(tTransferHost &pHost, TLCommsHandler &pLink, TCommsPanel &pPanel,
                                       TLumetraSiteFileNew &pSiteFile)
    : fHost(pHost)
    , fLink(pLink)
    , fPanel(pPanel)
    , fSiteFile(pSiteFile)
    , fSender(std::make_unique<tTransferSender>(pLink, fCopies))
    , fDeferred(std::make_unique<QObject>())
{
}

TTransferSequencer::~TTransferSequencer() = default;

void TTransferSequencer::Attach()
{
    fLink.SetOnAck(TLCommAction::Bind(this, &TTransferSequencer::CommsHandlerAck));
    fLink.SetOnNak(TLCommAction::Bind(this, &TTransferSequencer::CommsHandlerNak));
    fLink.SetOnHandshakeRcvd(TLCommAction::Bind(this, &TTransferSequencer::CommsHandlerHandshakeRcvd));
    fLink.SetOnRcvRec(TLCommAction::Bind(this, &TTransferSequencer::CommsHandlerRcvRec));
    fLink.SetOnNoAnswer(TLNoAnswerAction::Bind(this, &TTransferSequencer::CommsHandlerNoAnswer));
    fLink.SetOnTimeOutResend(TLNoAnswerAction::Bind(this, &TTransferSequencer::CommsHandlerTimeOutResend));
    fLink.SetOnIdleTimeOut(TLNoAnswerAction::Bind(this, &TTransferSequencer::CommsHandlerIdleTimeOut));
    fPanel.SetOnClose(TNotifyEvent::Bind(this, &TTransferSequencer::PortClosed));
}

// --- transfers ------------------------------------------------------------------------------

void TTransferSequencer::StartLoadSave(bool pAll, tStatusEntryType pMode)
{
    fPage = pAll ? 0 : fHost.ActivePageNumber();
    try {
        // A save that cannot go whole does not begin: the panel never holds part of it. Its link
        // check waits until the save begins: the idle polling runs on under the box that says why
        // it does not, and would ask the panel about its link for a save that never began.
        const bool checkNVM = std::exchange(FCheckNVM, false);
        if (pMode == seSave && !SaveCanGo(pAll))
            return;
        FCheckNVM = checkNVM;
    } catch (const std::exception &e) {
        Fail(QString::fromUtf8(e.what()));
        return;
    }
    tTransferStatus &status = fHost.StatusLines();
    status.ClearStatusTexts();
    try {
        if (pAll) {
            fSiteFile.AllCfgData()->SetStatusEntries(pMode);
        } else if (tLPage *page = fSiteFile.GetPage(fPage)) {
            page->SetStatusEntries(pMode);
        }
    } catch (const std::exception &e) {
        Fail(QString::fromUtf8(e.what()));
        return;
    }
    if (pMode == seSave) {
        FSaveAll = pAll;
        FDataType = dtStartSave;
    } else {
        FLoadAll = pAll;
        FDataType = dtStartLoad;
        fDirtyBefore = fSiteFile.IsDirty();
        fVersionBefore = fSiteFile.MainVersion();
    }
    FDataRetry = 0;
    fFallBacks = 0;
    fReconnects = 0;
    fVersionTaken = false;
    fLinkCheckTaken = false;
    fPagesDone = false;
    fSender->Forget();
    fHost.TransferStateChanged();
    BeginTransfer();
}

void TTransferSequencer::KeepPagesOfLoad()
{
    // Kept once the version reply has switched the records it switches (zones 33 to 64 come and
    // go with it): the firmware version is no page, and stays as the panel said.
    fPagesBefore.Take(FLoadAll ? fSiteFile.AllCfgData()->Pages()
                               : std::vector<tPexBaseProperty *>{fSiteFile.GetPage(fPage)});
    // The history as the version left it: a firmware of other rules has taken the steps before
    // away, and a load put back must not offer them again.
    if (const tUndoRedo *history = fHost.UndoHistory())
        fHistoryBefore = history->Keep();
}

void TTransferSequencer::EndLoadStep()
{
    // Kept while the load's records come, and taken when a refused load is put back.
    const std::optional<tUndoRedo::tKept> from = std::exchange(fHistoryBefore, std::nullopt);
    if (!from)
        return;
    // What the load brought in is kept to the site's rules (it may come from a panel set up by
    // other means), and the whole of it is one step: one Undo gives the site before the load
    // back, one Redo the loaded site, with nothing run again between.
    fSiteFile.AllCfgData()->KeepRules();
    if (tUndoRedo *history = fHost.UndoHistory())
        history->JoinSince(*from);
}

void TTransferSequencer::PutBackPagesOfLoad()
{
    if (fPagesBefore.IsEmpty())
        return;
    fPagesBefore.Restore();
    {
        // Put back as the first version reply left them; a firmware of other rules told by a
        // reconnect since would forbid some of them.
        const tUnrecordedChanges quiet(fSiteFile);
        fSiteFile.AllCfgData()->KeepRules();
    }
    // The load's steps lie beneath those of the putting back: undone, they would bring back the
    // records just refused. The history goes back to where it stood before the load began.
    if (std::optional<tUndoRedo::tKept> kept = std::exchange(fHistoryBefore, std::nullopt))
        if (tUndoRedo *history = fHost.UndoHistory())
            history->PutBack(*std::move(kept));
    // A version the load brought stays, and with it a change the file does not hold yet.
    fSiteFile.SetIsDirty(fDirtyBefore || fSiteFile.MainVersion() != fVersionBefore);
}

bool TTransferSequencer::SaveCanGo(bool pAll)
{
    tLPage *page = pAll ? fSiteFile.AllCfgData() : fSiteFile.GetPage(fPage);
    const QStringList refusals = page ? page->SaveRefusals() : QStringList();
    if (refusals.isEmpty())
        return true;
    const QString message = NothingSentMessage(refusals);
    if (Running())
        Fail(message);
    else
        platform::messages().error(message);
    return false;
}

void TTransferSequencer::BeginTransfer()
{
    fStrays = 0;
    // The handshake that opens the link again is answered after every copy. What a settling
    // answer decided is dropped with them: a connection answer is asked for again, and the
    // pages' next step is kept by the record held (Holds).
    fCopies = 0;
    fSettling = false;
    fAfterSettling = nullptr;
    if (fHost.EventLogSheetActive()) {
        // Nothing goes from the event log: the transfer waits for the handshake that leaving
        // it sends.
        fAwaiting = tAwaiting::Handshake;
        return;
    }
    fCommsCancel = false;
    fAwaiting = tAwaiting::Nothing;
    fHost.ShowStatusDialog();
    if (!fPanel.IsOpen() && !fPanel.OpenComms()) {
        // Which device, and why: the installer can tell a wrong port from a busy one or a
        // missing permission. The transfer ends as one whose port was lost: left set, it would
        // wait with nothing sent, and the idle polling that opens the port once it is back runs
        // only when no transfer does.
        GiveUp(QStringLiteral("Cannot open serial port\n") + fPanel.OpenFailure());
        return;
    }
    // What the panel sent before this transfer began (replies to the idle polling, records of its
    // own) answers nothing the transfer asks: read after its first request, it would pass for
    // that request's reply.
    fLink.DiscardInput();
    // Log mode here (the event log is not shown) was left by a 'V' from the line: the panel's
    // replies would be read as log text until the link's own time-outs gave up on them, so the
    // link is taken back with a handshake, as from idle.
    if (fLink.Mode() != mNormalMode) {
        tTransferStatus &status = fHost.StatusLines();
        status.SetProgressPosition(1);
        status.SetProgressMax(101);
        fHost.SetGeneralStatusText(QStringLiteral("Establishing communications with the panel"));
        fAwaiting = tAwaiting::Handshake;
        fLink.SetMode(mNormalMode);
    } else if (FCheckNVM) {
        SendCheckNVM();
    } else {
        RequestVersion();
    }
}

void TTransferSequencer::EndLoadSave()
{
    Finish();
    fHost.RefreshActivePageQuietly();
}

void TTransferSequencer::Finish()
{
    fHost.CloseStatusDialog();
    const bool wasRunning = FDataType != dtNone;
    FDataType = dtNone;
    fAwaiting = tAwaiting::Nothing;
    fCopies = 0;
    fSettling = false;
    fAfterSettling = nullptr;
    fSender->Forget();
    EndLoadStep();
    fPagesBefore.Clear();
    // Nothing of an ended transfer may be sent again by a later retry or time-out, nor an answer
    // to one of its requests taken by the page that asked.
    fLink.ForgetLastRecord();
    fSiteFile.AllCfgData()->ForgetRequests();
    if (wasRunning)
        fHost.TransferStateChanged();
}

void TTransferSequencer::RetryTransfer(int n, bool pUnaskedRecord)
{
    // No transfer, nothing to retry: a NAK of the idle polling (or one still on its way after a
    // transfer ended) must not bring the status dialog back. The next poll asks again.
    if (FDataType == dtNone)
        return;
    if (fLink.Mode() == mIdle) {
        Reconnect();
        return;
    }
    FDataRetry = n;
    if (n > kMaxRetries) {
        GiveUp(GiveUpText(), pUnaskedRecord);
        return;
    }
    if (fCopies > 1) {
        // The refused copy was one of several: the others' answers come first, then the request
        // goes again (the link's last record is then the handshake that settled them).
        Answered([this, awaited = fAwaiting] {
            fAwaiting = awaited;
            SendAwaitedAgain();
        });
        return;
    }
    // The refused copy is answered and its resend is out: the count of copies stands.
    if (fLink.LastRecordType().isNull())
        fLink.SetHandshakeRqd(true);
    else
        fLink.Retry();
}

void TTransferSequencer::Reconnect()
{
    if (++fReconnects > kMaxReconnects) {
        // The panel keeps refusing the link's fall-back, or falls silent, at the same point:
        // more rounds would not change that.
        GiveUp(GiveUpText());
        return;
    }
    ClosePort();
    AutoHandshakeFlag = false;
    // A link check whose answer was not yet acted on is asked again: no record goes before the
    // panel said its link is fitted.
    if (fAwaiting == tAwaiting::LinkCheck)
        FCheckNVM = true;
    // A port that does not open again (a USB adapter that dropped away) would leave the transfer
    // waiting with nothing sent, and the idle polling, which opens it once it is back, runs only
    // when no transfer does.
    if (!fHost.EventLogSheetActive() && !fPanel.OpenComms()) {
        GiveUp(PortLostText() + QLatin1Char('\n') + fPanel.OpenFailure());
        return;
    }
    BeginTransfer();
}

void TTransferSequencer::GiveUp(const QString &pMessage, bool pPutBack)
{
    if (pPutBack && Loading())
        PutBackPagesOfLoad();
    // The state goes first: NAKs that arrive while the message is open find no transfer to give
    // up again, and the closed port brings no more of them.
    fCommsCancel = true;
    FDataRetry = 0;
    Finish();
    fLink.SetMode(mIdle);
    fLink.ForgetLastRecord();
    ClosePort();
    fHost.RefreshActivePageQuietly();
    platform::messages().error(pMessage);
}

void TTransferSequencer::ClosePort()
{
    SetPanelOnLine(false);
    fClosingPort = true;
    fPanel.CloseComms();
    fClosingPort = false;
}

void TTransferSequencer::PortClosed(void *)
{
    SetPanelOnLine(false);
    if (fClosingPort || FDataType == dtNone)
        return;
    // The port went away under the transfer (the line hung up, the adapter was pulled). This can
    // happen inside a send of the pages' own, so the transfer ends once that has returned.
    QTimer::singleShot(0, fDeferred.get(), [this] { PortLost(); });
}

void TTransferSequencer::PortLost()
{
    if (FDataType == dtNone || fPanel.IsOpen())
        return;
    GiveUp(PortLostText());
}

QString TTransferSequencer::PortLostText() const
{
    return QStringLiteral("Error: serial port COM%1 was lost; the transfer did not complete").arg(fPanel.Port());
}

void TTransferSequencer::Fail(const QString &pMessage)
{
    Finish();
    fHost.RefreshActivePageQuietly();
    platform::messages().error(pMessage);
}

void TTransferSequencer::NVMLinkReply(const QString &pData)
{
    if (fNVMMessageVisible)
        return;
    FCheckNVM = false;
    fAwaiting = tAwaiting::Nothing;
    if (!pData.isEmpty() && pData.at(0).unicode() == 1) {
        fHost.SetGeneralStatusText(QStringLiteral("Loading version information"));
        RequestVersion();
        return;
    }
    fNVMMessageVisible = true;
    const platform::MessageButton answer = platform::messages().show(
        {platform::MessageKind::Warning, QString(),
         QStringLiteral("The NVM Program link is not fitted in the panel. Please fit the link and select "
                        "Retry. Press Abort to exit."),
         platform::MessageButton::Abort | platform::MessageButton::Retry, platform::MessageButton::None});
    fNVMMessageVisible = false;
    if (answer == platform::MessageButton::Retry) {
        fAwaiting = tAwaiting::LinkCheck;
        SendRequest(kCheckNVMType);
    } else {
        Finish();
    }
}

void TTransferSequencer::StatusCancel()
{
    // The sheet shows what the cancelled load took, as after any other end.
    EndLoadSave();
}

void TTransferSequencer::SendCheckNVM()
{
    FCheckNVM = false;
    FDataRetry = 0;
    fAwaiting = tAwaiting::LinkCheck;
    SendRequest(kCheckNVMType);
}

void TTransferSequencer::SendRequest(QChar pType)
{
    fLink.SendRecord(pType, QString());
    fCopies = 1;
}

void TTransferSequencer::Answered(std::function<void()> pThen)
{
    const bool copiesOut = fCopies > 1;
    fCopies = 0;
    if (!copiesOut) {
        pThen();
        return;
    }
    fSettling = true;
    fAfterSettling = std::move(pThen);
    // Sent as the link's last record, so the link's time-outs resend this handshake, never a copy
    // more of the request.
    fLink.SendRecord(kHandshakeType, QString());
}

void TTransferSequencer::Settled()
{
    fSettling = false;
    fStrays = 0;
    const std::function<void()> then = std::move(fAfterSettling);
    fAfterSettling = nullptr;
    if (then)
        then();
}

void TTransferSequencer::RequestVersion()
{
    if (fAwaiting == tAwaiting::Version)
        return;
    fAwaiting = tAwaiting::Version;
    if (FDataType == dtNone) {
        fLink.SetFirmwareVRqd(true);
    } else {
        // Sent as the link's last record, so a retry or time-out asks for the version again and
        // never repeats an older record.
        SendRequest(kVersionType);
    }
}

// --- advancing ------------------------------------------------------------------------------

void TTransferSequencer::Advance()
{
    if (fCommsCancel) {
        // After a give-up only a transfer that is still set ends here; the polling does not.
        if (FDataType != dtNone)
            EndLoadSave();
        return;
    }
    // The pages only move on an answer to what they sent; before the version is in, nothing
    // but the version reply starts them.
    if (fAwaiting != tAwaiting::Records)
        return;
    const bool midSave = FDataType == dtContinueSave;
    try {
        AdvanceSteps();
    } catch (const std::exception &e) {
        QString message = QString::fromUtf8(e.what());
        // Only a value changed while the save ran gets past the check at its start.
        if (midSave)
            message += QStringLiteral("\n\nThe save stopped before this record: it and the records after it were "
                                      "not sent, so the panel holds part of the new configuration.");
        Fail(message);
    }
}

void TTransferSequencer::AdvanceSteps()
{
    tRecordSender *sender = fSender.get();
    const bool all = (FDataType == dtStartSave || FDataType == dtContinueSave) ? FSaveAll : FLoadAll;
    tLAllCfgData *data = fSiteFile.AllCfgData();
    switch (FDataType) {
    case dtStartSave:
        // The version reply may have switched records on; they are checked before the first goes.
        if (!SaveCanGo(all))
            break;
        if (all ? data->StartSave(sender) : fSiteFile.StartSave(fPage, sender))
            FDataType = dtContinueSave;
        else
            Close();
        break;
    case dtContinueSave:
        if (!(all ? data->ContinueSave(sender) : fSiteFile.ContinueSave(fPage, sender)))
            Close();
        break;
    case dtStartLoad:
        if (all ? data->StartLoad(sender) : fSiteFile.StartLoad(fPage, sender))
            FDataType = dtContinueLoad;
        else
            Close();
        break;
    case dtContinueLoad:
        if (!(all ? data->ContinueLoad(sender) : fSiteFile.ContinueLoad(fPage, sender)))
            Close();
        break;
    case dtNone:
        break;
    }
}

// The version reply the transfer waited for: the pages start or go on, or the record that was
// out when the link went down goes again. However many reconnects came between, a record is held
// until its answer is taken, so none is passed over.
void TTransferSequencer::TakeVersion()
{
    fAwaiting = tAwaiting::Nothing;
    if (FDataType == dtNone)
        return;
    // Only the first version reply is a step on: the ones after reconnects ask again what was
    // already known.
    if (!fVersionTaken) {
        MovedOn();
        if (Loading()) {
            KeepPagesOfLoad();
        } else if (!SaveCanGo(FSaveAll)) {
            // Checked again against the firmware the panel has just told, before its first
            // record: the check as the save began knew only the site's version.
            return;
        }
    }
    fVersionTaken = true;
    fStrays = 0;
    fAwaiting = tAwaiting::Records;
    if (fPagesDone) {
        // The pages had nothing left when the line went down: asking them again would start
        // them over.
        Close();
    } else if (!StartState() && fSender->Holds()) {
        fSender->Resend();
    } else {
        Advance();
    }
}

bool TTransferSequencer::FirmwareChanged(const QString &pVersion)
{
    if (FDataType == dtNone)
        return false;
    if (!fVersionTaken) {
        fFirmware = pVersion;
        return false;
    }
    if (pVersion == fFirmware)
        return false;
    // What went before may not stand in this firmware, or mean there what it meant to the one
    // that took it, and a record left to go again was made for the other: nothing more goes, and
    // what a load took is put back, as it is when the panel answered out of step. The site keeps
    // its version; the idle polling reads the new one once the transfer has ended.
    GiveUp(FirmwareChangedText(fFirmware, pVersion, Loading()), true);
    return true;
}

void TTransferSequencer::MovedOn()
{
    fFallBacks = 0;
    fReconnects = 0;
    fStrays = 0;
}

void TTransferSequencer::Close()
{
    fPagesDone = true;
    fAwaiting = tAwaiting::Closing;
    fSender->Forget();
    // The link's last record, so its time-outs resend this handshake.
    fLink.SendRecord(kHandshakeType, QString());
}

void TTransferSequencer::OutOfStep()
{
    // Some record went, or was taken, under another request's answer.
    GiveUp(GiveUpText(), true);
}

bool TTransferSequencer::AnsweredBeforeAsked()
{
    if (FDataType == dtNone || !fLink.AnswerReadBeforeLastSend())
        return false;
    // The panel sent two answers before the frame that followed the first reached it. An answer
    // sent twice at once, or the answers to the copies being settled, take nothing from the
    // records; two different answers while the records go leave unknown which was this record's.
    if (!fSettling && !fLink.AnswerRepeatsLast() && (fAwaiting == tAwaiting::Records || Closing()))
        OutOfStep();
    else
        Stray();
    return true;
}

// --- link events ----------------------------------------------------------------------------

void TTransferSequencer::CommsHandlerAck(const tInCommsRecord *)
{
    if (AnsweredBeforeAsked()) {
        // Dropped, or the transfer given up.
    } else if (Closing()) {
        OutOfStep();
    } else if (FDataType != dtNone && (fSettling || fAwaiting != tAwaiting::Records || Loading())) {
        // Nothing here asked for an acknowledgement: it answers a copy already answered, no
        // record of the transfer is out yet, or a load waits for a record, which only a record
        // of the request's type answers.
        Stray();
    } else {
        MovedOn();
        fSender->Forget();
        Answered([this] { Advance(); });
    }
    AutoHandshakeFlag = true;
}

void TTransferSequencer::CommsHandlerNak(const tInCommsRecord *)
{
    if (AnsweredBeforeAsked())
        return;
    // The refusal of a copy already answered. A link that fell back to idle meanwhile reconnects
    // as after any NAK. A refused closing handshake shows no panel out of step (noise on its frame,
    // as on any other): it goes again, after a reconnect if the link fell back.
    if (fSettling && fLink.Mode() != mIdle) {
        Stray();
        return;
    }
    RetryTransfer(FDataRetry + 1);
}

void TTransferSequencer::CommsHandlerHandshakeRcvd(const tInCommsRecord *)
{
    if (FDataType == dtNone) {
        // The idle polling: every handshake reply reads the version again (or sends the
        // program-link check a cancelled save left to do).
        ConnectionSteps();
    } else if (fLink.AnswerReadBeforeLastSend()) {
        // It answers a handshake sent before the last frame, not that frame. Handshakes take no
        // record, so this one shows nothing out of step.
        Stray();
    } else if (fSettling) {
        // Any handshake now out went after every copy of the request (the link's fall-back one
        // too), so its reply follows all their answers.
        Settled();
    } else if (fAwaiting == tAwaiting::Handshake) {
        fStrays = 0;
        ConnectionSteps();
    } else if (fAwaiting == tAwaiting::Closing) {
        // Every answer to the transfer's requests came before this one, and none more.
        EndLoadSave();
    } else if (fLink.FallBackAnswered()) {
        if (++fFallBacks >= kMaxFallBacks) {
            // The panel answers the link every time and the transfer's request never: more
            // rounds of resends would not change that.
            MarkLinkAlive();
            GiveUp(GiveUpText());
            return;
        }
        SendAwaitedAgain();
    } else {
        // One queued before the transfer began, or the second handshake a link sends on
        // coming back from idle.
        Stray();
    }
    MarkLinkAlive();
}

void TTransferSequencer::ConnectionSteps()
{
    if (FCheckNVM) {
        SendCheckNVM();
    } else {
        fHost.SetGeneralStatusText(QStringLiteral("Loading version information"));
        RequestVersion();
    }
}

void TTransferSequencer::SendAwaitedAgain()
{
    switch (fAwaiting) {
    case tAwaiting::LinkCheck:
        SendRequest(kCheckNVMType);
        break;
    case tAwaiting::Version:
        SendRequest(kVersionType);
        break;
    case tAwaiting::Records:
        // The link gave up on the record after its own time-outs and reconnected: the record
        // goes again rather than being passed over.
        if (!StartState() && fSender->Holds())
            fSender->Resend();
        break;
    case tAwaiting::Handshake:
    case tAwaiting::Closing:
    case tAwaiting::Nothing:
        break;
    }
}

void TTransferSequencer::Stray()
{
    if (FDataType == dtNone)
        return;
    if (++fStrays > kMaxRetries)
        GiveUp(GiveUpText(), true);
}

void TTransferSequencer::CommsHandlerTimeOutResend()
{
    // A copy more of the request is out; the one before may still be answered too. A handshake
    // the link resends is no copy of the request.
    if (fCopies > 0 && fLink.LastRecordType() != kHandshakeType)
        ++fCopies;
}

void TTransferSequencer::CommsHandlerIdleTimeOut()
{
    // The link is idle, where it resends nothing, and the panel fell silent: the transfer would
    // wait for ever. It reconnects, as after a refused fall-back.
    if (FDataType != dtNone && fLink.Mode() == mIdle && !fHost.EventLogSheetActive())
        Reconnect();
}

void TTransferSequencer::CommsHandlerNoAnswer()
{
    // The link resent, fell back and shook hands, and the panel said nothing to any of it.
    if (FDataType != dtNone)
        GiveUp(GiveUpText());
}

void TTransferSequencer::CommsHandlerRcvRec(const tInCommsRecord *pRecord)
{
    if (fHost.StatusCancelled()) {
        EndLoadSave();
        fHost.ClearStatusCancelled();
        return;
    }
    const QChar type = pRecord->RecordType();
    const tAwaiting answers = type == kCheckNVMType ? tAwaiting::LinkCheck
                              : type == kVersionType ? tAwaiting::Version
                                                     : tAwaiting::Records;
    if (answers == tAwaiting::Records && !Loading()) {
        // Only a load asks for records; one now (a late answer to a transfer that ended, say)
        // answers nothing, and taken for the acknowledgement of the record out it would pass that
        // record over.
        Stray();
        AutoHandshakeFlag = true;
        return;
    }
    if (AnsweredBeforeAsked()) {
        AutoHandshakeFlag = true;
        return;
    }
    if (Closing()) {
        OutOfStep();
        return;
    }
    if (fSettling) {
        // The answer to a copy of a request already answered.
        Stray();
        AutoHandshakeFlag = true;
        return;
    }
    if (answers != fAwaiting) {
        // An earlier request's answer, or none at all: taking a version would start the pages
        // before the link check or skip a record, and a 'B' would ask about the link unasked.
        Stray();
    } else if (answers == tAwaiting::LinkCheck) {
        // Only its first answer gets the transfer further: one asked again after a reconnect
        // must not let a panel that never lets the transfer on reconnect for ever.
        if (!fLinkCheckTaken)
            MovedOn();
        fLinkCheckTaken = true;
        Answered([this, data = pRecord->Data()] { NVMLinkReply(data); });
    } else {
        const QString data = pRecord->Data();
        if (answers == tAwaiting::Version && FirmwareChanged(data)) {
            AutoHandshakeFlag = true;
            return;
        }
        bool taken = false;
        try {
            taken = fSiteFile.LoadData(type, data);
        } catch (const std::exception &e) {
            Fail(QString::fromUtf8(e.what()));
            return;
        }
        if (answers == tAwaiting::Version) {
            SetPanelOnLine(true);
            Answered([this] { TakeVersion(); });
        } else if (taken) {
            MovedOn();
            fSender->Forget();
            Answered([this] { Advance(); });
        } else {
            // A copy of the answer last taken too: with no copy of the request known to be out it
            // shows the panel answering more than it was asked, which dropping it would hide.
            RetryTransfer(FDataRetry + 1, true);
        }
    }
    AutoHandshakeFlag = true;
}

// --- connection -----------------------------------------------------------------------------

void TTransferSequencer::MarkLinkAlive()
{
    AutoHandshakeFlag = true;
    AutoHandshakeTicks = 0;
}

void TTransferSequencer::ConnectionTick()
{
    if (AutoHandshakeTicks > 0) {
        --AutoHandshakeTicks;
        return;
    }
    fHost.SetConnectionStatus(fHost.Translate(AutoHandshakeFlag ? QStringLiteral("Connected")
                                                                : QStringLiteral("Disconnected")));
    // A panel that fell silent may be another by the time one answers again.
    if (!AutoHandshakeFlag)
        SetPanelOnLine(false);
    AutoHandshakeFlag = false;
    AutoHandshakeTicks = kVerdictTicks;
}

void TTransferSequencer::SetPanelOnLine(bool pOnLine)
{
    if (fPanelOnLine == pOnLine)
        return;
    fPanelOnLine = pOnLine;
    fHost.PanelOnLineChanged(pOnLine);
}

void TTransferSequencer::IdleTick()
{
    if (FDataType != dtNone)
        return;
    // A box opened from a handler of the line is still up: the line is not read until it
    // closes, so the replies to anything sent now would queue and all arrive at once after it.
    if (fPanel.ReadingHeld())
        return;
    if (!fPanel.IsOpen())
        fPanel.OpenComms();
    if (!fPanel.IsOpen())
        return;
    // Each poll is a new exchange: a version request the panel never answered is not waited on.
    fAwaiting = tAwaiting::Nothing;
    if (fHost.EventLogSheetActive())
        fLink.SendRecord(kLogType, QString());
    else if (fLink.Mode() == mLogMode)
        // A 'V' from the line (a stray or echoed frame) left the link reading log text away
        // from the event log, where the panel's replies would be taken for it.
        fLink.SetMode(mIdle);
    else
        fLink.SetHandshakeRqd(true);
}
