#pragma once

#include "comms/commsrecords.h"
#include "comms/recordsender.h"

#include <QString>

#include <memory>

class TCommsPanel;
class tLinkMonitor;

enum tViewTransferState { vtsHidden, vtsActive };

using TLNoAnswerAction = tEvent<void()>;

// The record-level link to the panel over the port panel: sends framed records, keeps the link
// mode (idle, normal, event log), resends the last record when the panel stays silent, and hands
// ACKs, NAKs, records and log lines to its owner's events.
class TLCommsHandler : public tLifetime, public tRecordSender
{
public:
    static constexpr int kMaxRetries = 3;

    TLCommsHandler();
    ~TLCommsHandler();
    TLCommsHandler(const TLCommsHandler &) = delete;
    TLCommsHandler &operator=(const TLCommsHandler &) = delete;

    // Not owned. The handler takes the panel's OnCharacter and OnTimeOut.
    TCommsPanel *CommsPanel() const { return fCommsPanel; }
    void SetCommsPanel(TCommsPanel *pPanel);
    // Not owned; may be null.
    tLinkMonitor *Monitor() const { return fMonitor; }
    void SetMonitor(tLinkMonitor *pMonitor) { fMonitor = pMonitor; }

    // Frames and sends a record and remembers it for resending. Data longer than 255 bytes is
    // refused with platform::Error before anything is sent or remembered.
    void SendRecord(QChar RecordType, const QString &RecordData) override;
    // A request text: the type, a length place that is ignored, then the data.
    void SendFullRecord(const QString &RecordData) override;
    // Sends the remembered record again.
    void Retry();
    // Forgets the remembered record, so that no later time-out or Retry sends it again (for a
    // transfer that has ended). Until the next SendRecord an input time-out does nothing.
    void ForgetLastRecord();
    // The type of the record a Retry would send; none once it is forgotten.
    QChar LastRecordType() const;
    // Drops what the line brought and nobody has read yet, and a record half-received from it:
    // none of it can answer a request made from now on.
    void DiscardInput();

    bool HandshakeRqd() const { return fHandshakeRqd; }
    void SetHandshakeRqd(bool pValue);
    bool FirmwareVRqd() const { return fFirmwareVRqd; }
    void SetFirmwareVRqd(bool pValue);

    TLCommsHandlerMode Mode() const { return fInRec->Mode(); }
    void SetMode(TLCommsHandlerMode pMode);
    int RetryCount() const { return fRetryCount; }

    bool ViewTransfer() const { return fViewTransfer; }
    void SetViewTransfer(bool pValue);
    void ToggleTransferWindow() { SetViewTransfer(!fViewTransfer); }
    tViewTransferState ViewTransferState() const { return fViewTransferState; }
    void ShowXferRec();

    const TLCommAction &OnAck() const { return fOnAck; }
    void SetOnAck(const TLCommAction &pEvent);
    const TLCommAction &OnNak() const { return fOnNak; }
    void SetOnNak(const TLCommAction &pEvent);
    const TLCommAction &OnHandshakeRcvd() const { return fOnHandshakeRcvd; }
    void SetOnHandshakeRcvd(const TLCommAction &pEvent) { fOnHandshakeRcvd = pEvent; }
    const TLCommAction &OnRcvRec() const { return fOnRcvRec; }
    void SetOnRcvRec(const TLCommAction &pEvent) { fOnRcvRec = pEvent; }
    // The handshake of a fall-back to idle met silence for a whole input time-out: the panel
    // answers nothing at all.
    const TLNoAnswerAction &OnNoAnswer() const { return fOnNoAnswer; }
    void SetOnNoAnswer(const TLNoAnswerAction &pEvent) { fOnNoAnswer = pEvent; }
    // The last record went out once more after an input time-out. A panel that was only slow
    // answers every copy, so the owner must know how many are out to pair answers with records.
    const TLNoAnswerAction &OnTimeOutResend() const { return fOnTimeOutResend; }
    void SetOnTimeOutResend(const TLNoAnswerAction &pEvent) { fOnTimeOutResend = pEvent; }
    // True while OnHandshakeRcvd runs for the panel's answer to the handshake of a fall-back:
    // the panel still answers the link, but not the record the link gave up resending.
    bool FallBackAnswered() const { return fFallBackAnswered; }
    const TLLogAction &OnRcvLogLine() const { return fInRec->OnRcvLogLine(); }
    void SetOnRcvLogLine(const TLLogAction &pEvent) { fInRec->SetOnRcvLogLine(pEvent); }

private:
    void PanelCharacter(void *Sender, QChar Character);
    void InputTimedOut(void *Sender);
    void RecordReceived(const tInCommsRecord *Sender);
    void AckReceived(const tInCommsRecord *Sender);
    void NakReceived(const tInCommsRecord *Sender);
    void PanelAnswered();
    void ReceiveAfresh();
    void WriteFrame(const QString &pFrame);
    void SendOutRec();
    void DetachPanel();

    TCommsPanel *fCommsPanel = nullptr;
    TLCommsHandlerMode fModePending = mIdle;
    std::unique_ptr<tOutCommsRecord> fOutRec;
    std::unique_ptr<tInCommsRecord> fInRec;
    TLCommAction fOnRcvRec;
    int fRetryCount = 0;
    TLCommAction fOnHandshakeRcvd;
    tViewTransferState fViewTransferState = vtsHidden;
    bool fViewTransfer = false;
    bool fHandshakeRqd = false;
    bool fFirmwareVRqd = false;
    TLCommAction fOnNak;
    TLCommAction fOnAck;
    tLinkMonitor *fMonitor = nullptr;
    TLNoAnswerAction fOnNoAnswer;
    TLNoAnswerAction fOnTimeOutResend;
    // The last send was the handshake of a fall-back, and nothing has arrived since.
    bool fFallBackOutstanding = false;
    bool fFallBackAnswered = false;
};
