#include "comms/linkhandler.h"

#include "comms/commspanel.h"
#include "comms/linkmonitor.h"
#include "platform/exception.h"

namespace {

const QChar kHandshake(u'A');
constexpr char16_t kAck = 0x06;
constexpr char16_t kNak = 0x15;
const QChar kLogRecord(u'V');

// The handshake and firmware-version requests as fixed frames. They bypass the remembered
// record, so they are never resent and never shown in the monitor.
const QString kRawHandshake = QString::fromLatin1("\x01\x41\x00\x41", 4);
const QString kRawFirmwareVersion = QString::fromLatin1("\x01\x5C\x00\x5C", 4);

} // namespace

TLCommsHandler::TLCommsHandler()
    : fOutRec(std::make_unique<tOutCommsRecord>())
    , fInRec(std::make_unique<tInCommsRecord>())
{
    fInRec->SetMode(mIdle);
    fInRec->SetOnRcvRec(TLCommAction::Bind(this, &TLCommsHandler::RecordReceived));
}

TLCommsHandler::~TLCommsHandler()
{
    DetachPanel();
}

void TLCommsHandler::DetachPanel()
{
    if (!fCommsPanel)
        return;
    // The panel may outlive the handler: leave it no handler pointing here.
    if (fCommsPanel->OnCharacter() == TNotifyOnCharacter::Bind(this, &TLCommsHandler::PanelCharacter))
        fCommsPanel->SetOnCharacter(nullptr);
    if (fCommsPanel->OnTimeOut() == TNotifyEvent::Bind(this, &TLCommsHandler::InputTimedOut))
        fCommsPanel->SetOnTimeOut(nullptr);
}

void TLCommsHandler::SetCommsPanel(TCommsPanel *pPanel)
{
    if (pPanel == fCommsPanel)
        return;
    DetachPanel();
    fCommsPanel = pPanel;
    if (fCommsPanel) {
        fCommsPanel->SetOnCharacter(TNotifyOnCharacter::Bind(this, &TLCommsHandler::PanelCharacter));
        fCommsPanel->SetOnTimeOut(TNotifyEvent::Bind(this, &TLCommsHandler::InputTimedOut));
    }
}

void TLCommsHandler::WriteFrame(const QString &pFrame)
{
    fFallBackOutstanding = false;
    if (fCommsPanel)
        fCommsPanel->SetText(pFrame);
}

void TLCommsHandler::ReceiveAfresh()
{
    // A record left half-received (noise, or a reply cut short by a closed port) would take the
    // reply to this handshake for its data; whatever the line brings next starts a new record.
    // A complete record stays readable: the handshake may be sent from inside its event.
    if (fInRec->Mode() != mLogMode && fInRec->State() != sComplete)
        fInRec->Clear();
}

void TLCommsHandler::SendOutRec()
{
    // A forgotten record (or none yet) has nothing to send again.
    if (fOutRec->State() == sEmpty)
        return;
    WriteFrame(fOutRec->Rec());
    ShowXferRec();
}

void TLCommsHandler::SendRecord(QChar RecordType, const QString &RecordData)
{
    if (RecordData.size() > tLCommsRecord::kMaxDataLen)
        throw platform::Error(tLCommsRecord::TooLongMessage());
    fOutRec->SetRecordType(RecordType);
    fOutRec->SetData(RecordData);
    SendOutRec();
}

void TLCommsHandler::SendFullRecord(const QString &RecordData)
{
    SendRecord(RecordData.isEmpty() ? QChar(0) : RecordData.at(0), RecordData.mid(2));
}

void TLCommsHandler::Retry()
{
    SendOutRec();
}

void TLCommsHandler::ForgetLastRecord()
{
    fOutRec->Clear();
}

void TLCommsHandler::DiscardInput()
{
    if (fCommsPanel)
        fCommsPanel->ComPort1().FlushBuffers(true, false);
    ReceiveAfresh();
}

QChar TLCommsHandler::LastRecordType() const
{
    return fOutRec->State() == sEmpty ? QChar() : fOutRec->RecordType();
}

void TLCommsHandler::SetHandshakeRqd(bool pValue)
{
    if (!pValue)
        return;
    fHandshakeRqd = true;
    ReceiveAfresh();
    WriteFrame(kRawHandshake);
    fHandshakeRqd = false;
    fInRec->ClearToCR();
}

void TLCommsHandler::SetFirmwareVRqd(bool pValue)
{
    if (!pValue)
        return;
    fFirmwareVRqd = true;
    WriteFrame(kRawFirmwareVersion);
    fFirmwareVRqd = false;
}

void TLCommsHandler::SetMode(TLCommsHandlerMode pMode)
{
    if (pMode == fInRec->Mode())
        return;
    // The receiver changes first, so the panel's answer is already read in the new mode.
    fModePending = pMode;
    fInRec->SetMode(pMode);
    if (pMode == mLogMode) {
        fInRec->ClearToCR();
        SendRecord(kLogRecord, QString());
    } else {
        ReceiveAfresh();
        SendRecord(kHandshake, QString());
    }
}

void TLCommsHandler::SetViewTransfer(bool pValue)
{
    fViewTransfer = pValue;
    fViewTransferState = pValue ? vtsActive : vtsHidden;
    if (fMonitor)
        fMonitor->SetMonitorVisible(pValue);
}

void TLCommsHandler::ShowXferRec()
{
    if (fMonitor && fOutRec->State() != sEmpty && fOutRec->RecordType() != kHandshake
        && fViewTransferState == vtsActive
        && Mode() == mNormalMode)
        fMonitor->AddTxString(fOutRec->Rec());
}

void TLCommsHandler::SetOnAck(const TLCommAction &pEvent)
{
    fOnAck = pEvent;
    fInRec->SetOnAck(TLCommAction::Bind(this, &TLCommsHandler::AckReceived));
}

void TLCommsHandler::SetOnNak(const TLCommAction &pEvent)
{
    fOnNak = pEvent;
    fInRec->SetOnNak(TLCommAction::Bind(this, &TLCommsHandler::NakReceived));
}

void TLCommsHandler::PanelCharacter(void *, QChar Character)
{
    // An answer is as old as its first byte.
    if (fCommsPanel && (fInRec->State() == sEmpty || fInRec->State() == sComplete))
        fAnswerSendsBefore = fCommsPanel->ComPort1().SendsBeforeRead();
    fInRec->AddChar(Character);
    // The received text is kept by the records alone.
    if (fCommsPanel)
        fCommsPanel->Buffer();
}

void TLCommsHandler::PanelAnswered()
{
    fRetryCount = 0;
    fFallBackOutstanding = false;
}

quint64 TLCommsHandler::PortSends() const
{
    return fCommsPanel ? fCommsPanel->ComPort1().Sends() : 0;
}

void TLCommsHandler::DateAnswer(const QString &pBytes)
{
    // Dated before anything the answer brings about is sent.
    fReadBeforeLastSend = fCommsPanel && fAnswerSendsBefore != PortSends();
    fRepeatsLast = fReadBeforeLastSend && pBytes == fLastFreshAnswer;
    if (!fReadBeforeLastSend)
        fLastFreshAnswer = pBytes;
}

void TLCommsHandler::AckReceived(const tInCommsRecord *Sender)
{
    DateAnswer(QString(QChar(kAck)));
    PanelAnswered();
    Fire(fOnAck, Sender);
}

void TLCommsHandler::NakReceived(const tInCommsRecord *Sender)
{
    DateAnswer(QString(QChar(kNak)));
    fFallBackOutstanding = false;
    Fire(fOnNak, Sender);
}

void TLCommsHandler::RecordReceived(const tInCommsRecord *Sender)
{
    if (!Sender->ChecksumOK())
        return;
    DateAnswer(Sender->RecordType() + Sender->Data());
    const bool fallBack = fFallBackOutstanding;
    PanelAnswered();
    const QChar type = Sender->RecordType();
    if (type == kHandshake) {
        SetMode(mNormalMode);
        fFallBackAnswered = fallBack;
        Fire(fOnHandshakeRcvd, Sender);
        fFallBackAnswered = false;
    } else if (type == kLogRecord) {
        SetMode(mLogMode);
    } else {
        if (fMonitor && fViewTransferState == vtsActive && Mode() == mNormalMode) {
            fMonitor->AddRxChar(type);
            fMonitor->AddRxChar(QChar(char16_t(Sender->DataLen())));
            fMonitor->AddRxString(Sender->Data());
            fMonitor->AddRxChar(Sender->ChecksumRcvd());
        }
        Fire(fOnRcvRec, Sender);
    }
}

void TLCommsHandler::InputTimedOut(void *)
{
    if (!fCommsPanel)
        return;
    if (Mode() == mIdle) {
        // Nothing is resent while idle: the owner decides what silence means for it. Not even
        // the handshake after the resends was answered, or something else was.
        const bool fallBack = fFallBackOutstanding;
        fFallBackOutstanding = false;
        Fire(fallBack ? fOnNoAnswer : fOnIdleTimeOut);
        return;
    }
    // With the last record forgotten nothing is outstanding, so silence is no failure.
    if (fOutRec->State() == sEmpty)
        return;
    if (fRetryCount >= kMaxRetries) {
        SetMode(mIdle);
        fFallBackOutstanding = true;
        return;
    }
    ++fRetryCount;
    if (Mode() != mLogMode)
        fInRec->Clear();
    SendOutRec();
    Fire(fOnTimeOutResend);
}
