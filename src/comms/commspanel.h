/*
 * Declares the panel as the owner of one TPexComPort. Most settings and the open, close and
 * time-out events pass straight through to the port. The panel keeps its own tick interval and
 * char mode, and the character, ACK, NAK, CR, tick and transfer events, which it fires from the
 * port's callbacks. Loaded must be called before received characters reach those events. TimeOut
 * and InputTimeOut are two views of one port value, scaled by TickInterval.
 */
#pragma once

#include "comms/comport.h"

#include <QString>

#include <memory>

using TNotifyOnTransferEvent = tEvent<void(void *Sender, const QString &ConvertedString)>;

// The port as the rest of the program sees it: the port's settings and events, a one-line setup
// string ("COM29: 9600, N, 8, 1"), the input time-out in ticks, and the ACK, NAK and CR bytes
// as events of their own. It shows nothing; the owner keeps it for the life of its window.
class TCommsPanel : public tLifetime
{
public:
    TCommsPanel();
    virtual ~TCommsPanel();
    // Copies are refused because Loaded and SetOnTick bind this object's own methods into the
    // port's callbacks, and the port is held by a unique pointer.
    TCommsPanel(const TCommsPanel &) = delete;
    TCommsPanel &operator=(const TCommsPanel &) = delete;

    // To be called once the owner has set the design values: only from here on are received
    // bytes handed to OnCharacter; opens the port when AutoOpen is set.
    virtual void Loaded();

    bool OpenComms() { return fComPort1->OpenComms(); }
    void CloseComms() { fComPort1->CloseComms(); }
    // The port's device path followed by the system's error text for the last failed open; it has
    // meaning only after an open has failed.
    QString OpenFailure() const { return fComPort1->OpenFailure(); }
    // No byte is read while this holds (see TPexComPort::Polling).
    bool ReadingHeld() const { return fComPort1->Polling(); }

    QString SetupString() const;
    void SetSetupString(const QString &pValue);

    qint32 Port() const { return fComPort1->Port(); }
    // On the port, a number of zero or less throws; a new number while open closes the port and
    // reopens it on that number; and a closed port opens at once when AutoOpen is set.
    void SetPort(qint32 pValue) { fComPort1->SetPort(pValue); }
    // Ports above 8 read as pnOther, and setting pnOther leaves the port as it is.
    TComPortNumber ComPort() const { return fComPort1->ComPort(); }
    void SetComPort(TComPortNumber pValue) { fComPort1->SetComPort(pValue); }
    TBaudRate BaudRate() const { return fComPort1->BaudRate(); }
    // Each of these setters reapplies every setting to an open port, which also purges both of its
    // queues.
    void SetBaudRate(TBaudRate pValue) { fComPort1->SetBaudRate(pValue); }
    TParity Parity() const { return fComPort1->Parity(); }
    void SetParity(TParity pValue) { fComPort1->SetParity(pValue); }
    TDataBits DataBits() const { return fComPort1->DataBits(); }
    void SetDataBits(TDataBits pValue) { fComPort1->SetDataBits(pValue); }
    TStopBits StopBits() const { return fComPort1->StopBits(); }
    void SetStopBits(TStopBits pValue) { fComPort1->SetStopBits(pValue); }

    QString ParityAsString() const;
    void SetParityAsString(const QString &pValue);
    int DataBitsAsInt() const;
    void SetDataBitsAsInt(int pValue);

    // How many port polls make one OnTick, and the factor between TimeOut and InputTimeOut.
    quint16 TickInterval() const { return fTickInterval; }
    void SetTickInterval(quint16 pValue);
    int TimeOut() const;
    void SetTimeOut(int pValue);
    // The port's own time-out value; TimeOut is this value divided by TickInterval.
    int InputTimeOut() const { return int(fComPort1->InputTimeout()); }
    void SetInputTimeOut(int pValue) { fComPort1->SetInputTimeout(quint32(pValue)); }

    bool AutoOpen() const { return fComPort1->AutoOpen(); }
    void SetAutoOpen(bool pValue) { fComPort1->SetAutoOpen(pValue); }
    bool AutoAppendCR() const { return fComPort1->AutoAppendCR(); }
    void SetAutoAppendCR(bool pValue) { fComPort1->SetAutoAppendCR(pValue); }
    bool EnableTimeOut() const { return fComPort1->EnableTimeout(); }
    void SetEnableTimeOut(bool pValue) { fComPort1->SetEnableTimeout(pValue); }
    int SendBufferSize() const { return fComPort1->SendBufferSize(); }
    void SetSendBufferSize(int pValue) { fComPort1->SetSendBufferSize(quint16(pValue)); }
    int RcvBufferSize() const { return fComPort1->RcvBufferSize(); }
    void SetRcvBufferSize(int pValue) { fComPort1->SetRcvBufferSize(quint16(pValue)); }

    bool IsOpen() const { return fComPort1->IsOpen(); }
    // True opens the port through its Connect; false closes it and fires OnClose when it was open.
    void SetIsOpen(bool pValue) { fComPort1->SetIsOpen(pValue); }
    bool IsOK() const { return fComPort1->IsOK(); }
    bool IsTimedOut() const { return fComPort1->IsTimedOut(); }
    // Text for the port's last status code, such as "Open" for 0 or "Comms Time Out" for -5.
    QString Status() const { return fComPort1->StatusAsString(); }

    // Reading takes the received text, in printable form; writing sends.
    QString Text();
    void SetText(const QString &pValue);
    // Reading takes the received text unchanged; writing sends it unchanged.
    QString Buffer();
    void SetBuffer(const QString &pValue);

    // While this is set and an OnCharacter listener is present, the received text is emptied after
    // every character.
    bool CharMode() const { return fCharMode; }
    void SetCharMode(bool pValue) { fCharMode = pValue; }

    // Use through this reference goes around the panel: sending through it fires no OnOutput.
    TPexComPort &ComPort1() { return *fComPort1; }

    const TNotifyOnCharacter &OnCharacter() const { return fOnCharacter; }
    void SetOnCharacter(const TNotifyOnCharacter &pEvent) { fOnCharacter = pEvent; }
    const TNotifyEvent &OnCR() const { return fOnCR; }
    void SetOnCR(const TNotifyEvent &pEvent) { fOnCR = pEvent; }
    const TNotifyEvent &OnAck() const { return fOnAck; }
    void SetOnAck(const TNotifyEvent &pEvent) { fOnAck = pEvent; }
    const TNotifyEvent &OnNak() const { return fOnNak; }
    void SetOnNak(const TNotifyEvent &pEvent) { fOnNak = pEvent; }
    const TNotifyEvent &OnTick() const { return fOnTick; }
    // Binds the port's tick to PortTick only while an event is set.
    void SetOnTick(const TNotifyEvent &pEvent);
    const TNotifyEvent &OnCreate() const { return fOnCreate; }
    void SetOnCreate(const TNotifyEvent &pEvent) { fOnCreate = pEvent; }
    const TNotifyOnTransferEvent &OnInput() const { return fOnInput; }
    void SetOnInput(const TNotifyOnTransferEvent &pEvent) { fOnInput = pEvent; }
    const TNotifyOnTransferEvent &OnOutput() const { return fOnOutput; }
    void SetOnOutput(const TNotifyOnTransferEvent &pEvent) { fOnOutput = pEvent; }
    const TNotifyEvent &OnOpen() const { return fComPort1->OnOpen(); }
    void SetOnOpen(const TNotifyEvent &pEvent) { fComPort1->SetOnOpen(pEvent); }
    const TNotifyEvent &OnClose() const { return fComPort1->OnClose(); }
    void SetOnClose(const TNotifyEvent &pEvent) { fComPort1->SetOnClose(pEvent); }
    // Both pairs reach the same port event, so setting either one replaces the other.
    const TNotifyEvent &OnTimeOut() const { return fComPort1->OnInputTimeout(); }
    void SetOnTimeOut(const TNotifyEvent &pEvent) { fComPort1->SetOnInputTimeout(pEvent); }
    const TNotifyEvent &OnInputTimeOut() const { return fComPort1->OnInputTimeout(); }
    void SetOnInputTimeOut(const TNotifyEvent &pEvent) { fComPort1->SetOnInputTimeout(pEvent); }

protected:
    // Called from PortChar and PortTick; an override that does not call the base leaves OnAck,
    // OnNak or OnTick unfired.
    virtual void DoAck();
    virtual void DoNak();
    virtual void DoTick();

private:
    void PortChar(void *Sender, QChar C);
    void PortTick(void *Sender);

    // Zero until the constructor sets 100; at zero every poll fires OnTick and time-outs are not
    // scaled.
    quint16 fTickInterval = 0;
    // Polls counted since the last OnTick; reset to zero each time it fires.
    quint16 fTickValue = 0;
    bool fCharMode = false;
    std::unique_ptr<TPexComPort> fComPort1;
    TNotifyEvent fOnTick;
    TNotifyEvent fOnCreate;
    TNotifyEvent fOnCR;
    TNotifyEvent fOnAck;
    TNotifyEvent fOnNak;
    TNotifyOnCharacter fOnCharacter;
    TNotifyOnTransferEvent fOnOutput;
    TNotifyOnTransferEvent fOnInput;
};
