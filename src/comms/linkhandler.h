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
    // A send made while the link was idle met silence for a whole input time-out (the handshake
    // of a fall-back that something but a handshake answered, say): the link resends nothing
    // while idle, so its owner must decide.
    const TLNoAnswerAction &OnIdleTimeOut() const { return fOnIdleTimeOut; }
    void SetOnIdleTimeOut(const TLNoAnswerAction &pEvent) { fOnIdleTimeOut = pEvent; }
    // True while OnHandshakeRcvd runs for the panel's answer to the handshake of a fall-back:
    // the panel still answers the link, but not the record the link gave up resending.
    bool FallBackAnswered() const { return fFallBackAnswered; }
    // While OnAck, OnNak, OnHandshakeRcvd or OnRcvRec runs: the answer's first byte was read
    // before the last frame went out, so the panel sent it before that frame reached it, and it
    // answers an earlier one. Bytes read in one go are handed on one at a time, and a handler
    // may send between them.
    bool AnswerReadBeforeLastSend() const { return fReadBeforeLastSend; }
    // With AnswerReadBeforeLastSend: the answer is byte for byte the last one read after a send,
    // so whichever of the two is taken, the same answer is.
    bool AnswerRepeatsLast() const { return fRepeatsLast; }
    const TLLogAction &OnRcvLogLine() const { return fInRec->OnRcvLogLine(); }
    void SetOnRcvLogLine(const TLLogAction &pEvent) { fInRec->SetOnRcvLogLine(pEvent); }

private:
    void PanelCharacter(void *Sender, QChar Character);
    void InputTimedOut(void *Sender);
    void RecordReceived(const tInCommsRecord *Sender);
    void AckReceived(const tInCommsRecord *Sender);
    void NakReceived(const tInCommsRecord *Sender);
    void PanelAnswered();
    // Dates the answer just completed against the sends, and remembers it when it is fresh;
    // pBytes is the answer as read (the lone byte, or the record's type and data).
    void DateAnswer(const QString &pBytes);
    quint64 PortSends() const;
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
    TLNoAnswerAction fOnIdleTimeOut;
    // The port's count of sends before the first byte of the answer being received was read.
    quint64 fAnswerSendsBefore = 0;
    bool fReadBeforeLastSend = false;
    bool fRepeatsLast = false;
    QString fLastFreshAnswer;
};
