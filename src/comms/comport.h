#pragma once

#include "framework/event.h"
#include "platform/serialdevice.h"

#include <QChar>
#include <QString>

#include <memory>
#include <vector>

class QTimer;

enum TBaudRate { br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400,
                 br56000, br57600, br115200 };
enum TComPortNumber { pnOther, pnCOM1, pnCOM2, pnCOM3, pnCOM4, pnCOM5, pnCOM6, pnCOM7, pnCOM8 };
enum TDataBits { db5BITS, db6BITS, db7BITS, db8BITS };
enum TStopBits { sbNone, sb1BITS, sb1HALFBITS, sb2BITS };
enum TParity { ptNONE, ptODD, ptEVEN, ptMARK, ptSPACE };
enum THwHandshaking { hhNONE, hhRTSCTS };
enum TSwHandshaking { shNONE, shXONXOFF };

using TNotifyEvent = tEvent<void(void *Sender)>;
using TNotifyOnCharacter = tEvent<void(void *Sender, QChar Character)>;
using TComPortReceiveDataEvent = tEvent<void(void *Sender, const void *DataPtr, int DataSize)>;

// One serial port, polled on a timer of its own on the caller's thread: every poll reads what
// is queued and hands it out byte by byte; sends wait for room in the output queue; a line that
// stays silent for InputTimeout ms after a send is reported once.
class TPexComPort
{
public:
    TPexComPort();
    // Closes the port without raising OnClose: nobody is left to hear it.
    virtual ~TPexComPort();
    TPexComPort(const TPexComPort &) = delete;
    TPexComPort &operator=(const TPexComPort &) = delete;

    // The step after the owner has set the design values: opens the port when AutoOpen is set.
    virtual void Loaded();

    bool Connect();
    bool OpenComms() { return Connect(); }
    void Disconnect();
    void CloseComms() { Disconnect(); }
    bool Connected() const { return fDevice.isOpen(); }
    // Why the last open failed: the device path the port number resolved to and the system's
    // reason ("/dev/ttyS28: No such file or directory").
    QString OpenFailure() const;
    bool IsOpen() const { return Connected(); }
    void SetIsOpen(bool pOpen);
    // A handler of this port's poll is still running further up the stack (it holds a modal box
    // open): nothing more is read until it returns.
    bool Polling() const { return fPolling; }
    // Sends made so far, and how many had been made when the byte being handed out was read. A
    // read is handed out one byte at a time and a handler may send in between: the bytes after
    // that send were on the line before it went, so nothing in them can answer it.
    quint64 Sends() const { return fSends; }
    quint64 SendsBeforeRead() const { return fSendsBeforeRead; }

    void FlushBuffers(bool inBuf, bool outBuf);
    quint16 OutFreeSpace();
    int SendData(const void *DataPtr, int DataSize);
    bool SendString(const QString &s);

    // Reading takes the received characters (they are gone afterwards).
    QString Buffer();
    void SetBuffer(const QString &pText) { SendString(pText); }
    QString Text() { return Buffer(); }
    void SetText(const QString &pText);

    qint32 Status() const { return FStatus; }
    QString StatusAsString() const;
    bool IsOK() const { return FStatus == 0; }
    bool IsTimedOut() const { return FInputTimeoutValue >= FInputTimeout; }
    QString BaudRateAsString() const;

    qint32 Port() const { return fPort; }
    void SetPort(qint32 pPort);
    TComPortNumber ComPort() const;
    void SetComPort(TComPortNumber pPort);

    // The open descriptor, 0 while closed.
    int ComHandle() const { return fDevice.isOpen() ? fDevice.handle() : 0; }
    void SetComHandle(int pHandle);

    TBaudRate BaudRate() const { return FBaudRate; }
    void SetBaudRate(TBaudRate pValue);
    TDataBits DataBits() const { return FComPortDataBits; }
    void SetDataBits(TDataBits pValue);
    TStopBits StopBits() const { return FComPortStopBits; }
    void SetStopBits(TStopBits pValue);
    TParity Parity() const { return FComPortParity; }
    void SetParity(TParity pValue);
    THwHandshaking HwHandshaking() const { return FHwHandshaking; }
    void SetHwHandshaking(THwHandshaking pValue);
    TSwHandshaking SwHandshaking() const { return FSwHandshaking; }
    void SetSwHandshaking(TSwHandshaking pValue);

    quint16 ComPortInBufSize() const { return FComPortInBufSize; }
    void SetComPortInBufSize(quint16 pSize);
    quint16 ComPortOutBufSize() const { return FComPortOutBufSize; }
    void SetComPortOutBufSize(quint16 pSize);
    quint16 RcvBufferSize() const { return FComPortInBufSize; }
    void SetRcvBufferSize(quint16 pSize) { SetComPortInBufSize(pSize); }
    quint16 SendBufferSize() const { return FComPortOutBufSize; }
    void SetSendBufferSize(quint16 pSize) { SetComPortOutBufSize(pSize); }

    quint16 ComPortPollingDelay() const { return FComPortPollingDelay; }
    void SetComPortPollingDelay(quint16 pDelay);
    bool EnableDTROnOpen() const { return FEnableDTROnOpen; }
    void SetEnableDTROnOpen(bool pValue) { FEnableDTROnOpen = pValue; }
    quint32 OutputTimeout() const { return FOutputTimeout; }
    void SetOutputTimeout(quint32 pValue) { FOutputTimeout = pValue; }
    quint32 InputTimeout() const { return FInputTimeout; }
    void SetInputTimeout(quint32 pValue) { FInputTimeout = pValue; }
    bool EnableTimeout() const { return FEnableTimeout; }
    void SetEnableTimeout(bool pValue) { FEnableTimeout = pValue; }
    bool AutoOpen() const { return fAutoOpen; }
    void SetAutoOpen(bool pValue) { fAutoOpen = pValue; }
    bool AutoAppendCR() const { return fAutoAppendCR; }
    void SetAutoAppendCR(bool pValue) { fAutoAppendCR = pValue; }

    void ToggleDTR(bool onOff);
    void ToggleRTS(bool onOff);

    const TNotifyOnCharacter &OnChar() const { return fOnChar; }
    void SetOnChar(const TNotifyOnCharacter &pEvent) { fOnChar = pEvent; }
    const TNotifyEvent &OnOpen() const { return fOnOpen; }
    void SetOnOpen(const TNotifyEvent &pEvent) { fOnOpen = pEvent; }
    const TNotifyEvent &OnClose() const { return fOnClose; }
    void SetOnClose(const TNotifyEvent &pEvent) { fOnClose = pEvent; }
    const TComPortReceiveDataEvent &OnReceiveData() const { return FComPortReceiveData; }
    void SetOnReceiveData(const TComPortReceiveDataEvent &pEvent) { FComPortReceiveData = pEvent; }
    const TNotifyEvent &OnOutputTimeout() const { return FOnOutputTimeout; }
    void SetOnOutputTimeout(const TNotifyEvent &pEvent) { FOnOutputTimeout = pEvent; }
    const TNotifyEvent &OnInputTimeout() const { return FOnInputTimeout; }
    void SetOnInputTimeout(const TNotifyEvent &pEvent) { FOnInputTimeout = pEvent; }
    const TNotifyEvent &OnTick() const { return FOnTick; }
    void SetOnTick(const TNotifyEvent &pEvent) { FOnTick = pEvent; }

protected:
    // One poll of the port (the poll timer's handler).
    virtual void WndProc();

private:
    void ApplySettings();
    void ArmInputTimeout();
    void CloseDevice(bool pNotify);
    // A device that went away is closed, so whoever keeps the link alive can open it again.
    void DeviceGone();

    QString fBuffer;
    TNotifyOnCharacter fOnChar;
    bool fAutoOpen = false;
    qint32 fPort = 2;
    int fOpenError = 0;
    bool fAutoAppendCR = false;
    TNotifyEvent fOnOpen;
    TNotifyEvent fOnClose;
    quint32 nRead = 0;
    platform::SerialDevice fDevice;
    TBaudRate FBaudRate = br9600;
    TDataBits FComPortDataBits = db8BITS;
    TStopBits FComPortStopBits = sb1BITS;
    TParity FComPortParity = ptNONE;
    THwHandshaking FHwHandshaking = hhNONE;
    TSwHandshaking FSwHandshaking = shNONE;
    quint16 FComPortInBufSize = 2048;
    quint16 FComPortOutBufSize = 2048;
    TComPortReceiveDataEvent FComPortReceiveData;
    quint16 FComPortPollingDelay = 50;
    bool FEnableDTROnOpen = true;
    quint32 FOutputTimeout = 4000;
    TNotifyEvent FOnOutputTimeout;
    std::unique_ptr<QTimer> FNotifyWnd;
    std::vector<char> FTempInBuffer;
    std::vector<char> FTempOutBuffer;
    TNotifyEvent FOnInputTimeout;
    bool FEnableTimeout = false;
    quint32 FInputTimeoutValue = 0;
    quint32 FInputTimeout = 4000;
    qint32 FStatus = 0;
    TNotifyEvent FOnTick;

    // Bytes of the read buffer handed out so far. A poll reads again only once every byte of
    // the previous read is out, so a handler that runs a nested event loop can never see later
    // bytes before earlier ones; unread bytes wait in the driver's queue.
    std::size_t fDelivered = 0;
    std::size_t fReadCount = 0;
    bool fPolling = false;
    quint64 fSends = 0;
    quint64 fSendsBeforeRead = 0;
};
