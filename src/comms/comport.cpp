/*
 * Runs a serial port through platform::SerialDevice, polled by a QTimer. Each poll reads up to the
 * input size into a scratch buffer, then hands the bytes one at a time to the text buffer and
 * OnChar. Empty polls count toward the input time-out, and every poll ends with a tick. Sending
 * writes no more than the output queue has room for, waits for room up to the output time-out, and
 * rearms the input time-out on every return. Settings reach the device only while it is open,
 * where applying them also purges both queues.
 */
#include "comms/comport.h"

#include "platform/exception.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kBaudRates[] = {110,   300,   600,   1200,  2400,  4800,  9600,
                              14400, 19200, 38400, 56000, 57600, 115200};

// Sets a flag for the length of a scope, also when a handler throws.
class FlagScope
{
public:
    // WndProc's fPolling is reset by the destructor even when a handler throws out of the poll.
    explicit FlagScope(bool &pFlag) : fFlag(pFlag) { fFlag = true; }
    ~FlagScope() { fFlag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &fFlag;
};

} // namespace

TPexComPort::TPexComPort()
    : FNotifyWnd(std::make_unique<QTimer>())
    , FTempInBuffer(FComPortInBufSize)
    , FTempOutBuffer(FComPortOutBufSize)
{
    // The timer is its own context object, so the connection lasts as long as the timer the port
    // owns; polling starts only when a device is opened or adopted.
    QObject::connect(FNotifyWnd.get(), &QTimer::timeout, FNotifyWnd.get(), [this] { WndProc(); });
}

TPexComPort::~TPexComPort()
{
    // Closes without firing OnClose.
    CloseDevice(false);
}

void TPexComPort::Loaded()
{
    if (fAutoOpen)
        Connect();
}

bool TPexComPort::Connect()
{
    // An already open device counts as success and fires no second OnOpen.
    if (fDevice.isOpen())
        return true;
    if (!fDevice.open(fPort)) {
        // Kept for OpenFailure, which turns it into the system's error text.
        fOpenError = fDevice.lastError();
        return false;
    }
    // When a handler reopens the port during a poll, the bytes from that poll still to be handed
    // out keep their place; otherwise any leftover is dropped.
    if (!fPolling)
        fDelivered = fReadCount = 0;
    // The settings reach the device before polling starts and before OnOpen fires.
    ApplySettings();
    FNotifyWnd->start(FComPortPollingDelay);
    Fire(fOnOpen, this);
    return true;
}

QString TPexComPort::OpenFailure() const
{
    return platform::SerialDevice::portPath(fPort) + QStringLiteral(": ")
         + QString::fromLocal8Bit(std::strerror(fOpenError));
}

void TPexComPort::Disconnect()
{
    CloseDevice(true);
}

void TPexComPort::CloseDevice(bool pNotify)
{
    if (!fDevice.isOpen())
        return;
    // Stopping the timer first keeps any later poll away from the closed device.
    FNotifyWnd->stop();
    fDevice.close();
    if (pNotify)
        Fire(fOnClose, this);
}

void TPexComPort::DeviceGone()
{
    CloseDevice(true);
}

void TPexComPort::SetIsOpen(bool pOpen)
{
    if (pOpen)
        Connect();
    else
        Disconnect();
}

void TPexComPort::FlushBuffers(bool inBuf, bool outBuf)
{
    if (fDevice.isOpen())
        fDevice.purge(inBuf, outBuf);
}

quint16 TPexComPort::OutFreeSpace()
{
    // A closed port reports full room; with an output size of 1024 and 1000 bytes queued, the room
    // is 24, and it is 0 once the queue reaches the size.
    if (!fDevice.isOpen())
        return 65535;
    const int queued = fDevice.outputQueued();
    return queued >= FComPortOutBufSize ? 0 : quint16(FComPortOutBufSize - queued);
}

void TPexComPort::ArmInputTimeout()
{
    FEnableTimeout = true;
    // The time-out count starts again from this send; WndProc fires OnInputTimeout once it has run
    // out.
    FInputTimeoutValue = 0;
}

int TPexComPort::SendData(const void *DataPtr, int DataSize)
{
    // Returns DataSize when all of it went out and the count sent so far after a write error.
    // After waiting too long for room it returns the negative of that count, so 4 of 10 sent
    // before a stall gives -4. A closed device returns 0 and counts no send.
    if (!fDevice.isOpen())
        return 0;
    ++fSends;
    const char *data = static_cast<const char *>(DataPtr);
    QElapsedTimer wait;
    wait.start();
    int sent = 0;
    // Every way out arms the input time-out, also a send that did not go out whole: the link
    // handler resends on the time-out, and without it a lost send would wait for ever.
    while (sent < DataSize) {
        const quint16 room = OutFreeSpace();
        long written = 0;
        if (room > 0) {
            written = fDevice.write(data + sent, std::min<long>(DataSize - sent, room));
            // A zero write that is not a would-block also counts as a failure; a lost device is
            // closed after the events, which fires OnClose.
            if (written < 0 || (written == 0 && !fDevice.wouldBlock())) {
                const bool gone = written < 0 && platform::SerialDevice::isGoneError(fDevice.lastError());
                Fire(FOnOutputTimeout, this);
                ArmInputTimeout();
                if (gone)
                    DeviceGone();
                return sent;
            }
        }
        // No room, or a blocked write: wait up to 1 ms for the device to take more, and give up
        // after FOutputTimeout without progress.
        if (written == 0) {
            if (quint64(wait.elapsed()) > FOutputTimeout) {
                Fire(FOnOutputTimeout, this);
                ArmInputTimeout();
                return -sent;
            }
            fDevice.waitWritable(1);
            continue;
        }
        sent += int(written);
        // The output time-out measures time since the last progress, not since the call.
        wait.restart();
    }
    ArmInputTimeout();
    return sent;
}

bool TPexComPort::SendString(const QString &s)
{
    // Longer texts go out in pieces of the send buffer's size, as long as each goes out whole.
    const int chunk = std::max<int>(1, FComPortOutBufSize);
    // Only the low byte of each character is sent; an output size of 0 still sends one byte at a
    // time.
    FTempOutBuffer.resize(std::size_t(chunk));
    int from = 0;
    // An empty string still goes out as one send of zero bytes, which arms the input time-out when
    // the port is open.
    do {
        const int count = std::min<int>(chunk, int(s.size()) - from);
        for (int i = 0; i < count; ++i)
            FTempOutBuffer[std::size_t(i)] = char(s.at(from + i).unicode() & 0xFF);
        // A piece that went out short, or a negative result, stops the rest and reports failure.
        if (SendData(FTempOutBuffer.data(), count) != count)
            return false;
        from += count;
    } while (from < s.size());
    return true;
}

QString TPexComPort::Buffer()
{
    QString taken;
    // Taking the text empties it, so each received character is returned once.
    taken.swap(fBuffer);
    return taken;
}

void TPexComPort::SetText(const QString &pText)
{
    // The CR is added only when it is missing, so a text that already ends in CR is sent with just
    // one.
    if (fAutoAppendCR && !pText.endsWith(QChar(0x0D)))
        SendString(pText + QChar(0x0D));
    else
        SendString(pText);
}

QString TPexComPort::StatusAsString() const
{
    switch (FStatus) {
    case 0: return QStringLiteral("Open");
    case -1: return QStringLiteral("Not Open");
    case -2: return QStringLiteral("Comms Error");
    case -3: return QStringLiteral("Input Buffer not empty");
    case -4: return QStringLiteral("Output Buffer not empty");
    case -5: return QStringLiteral("Comms Time Out");
    case -6: return QStringLiteral("Buffer Overflow");
    case -7: return QStringLiteral("Comms Error Reply");
    default: return QStringLiteral("Unknown Error ") + QString::number(FStatus);
    }
}

QString TPexComPort::BaudRateAsString() const
{
    return QString::number(kBaudRates[FBaudRate]);
}

void TPexComPort::SetPort(qint32 pPort)
{
    if (pPort <= 0)
        throw platform::Error(QStringLiteral("Illegal port number"));
    if (fDevice.isOpen()) {
        // The same number on an open port changes nothing; another number closes the port, firing
        // OnClose, and opens the new one, firing OnOpen.
        if (pPort == fPort)
            return;
        Disconnect();
        fPort = pPort;
        Connect();
    } else {
        fPort = pPort;
        if (fAutoOpen)
            Connect();
    }
}

TComPortNumber TPexComPort::ComPort() const
{
    // Ports 1 to 8 are cast straight to TComPortNumber; any higher number reads as pnOther.
    return fPort > 8 ? pnOther : TComPortNumber(fPort);
}

void TPexComPort::SetComPort(TComPortNumber pPort)
{
    if (pPort != pnOther)
        SetPort(int(pPort));
}

void TPexComPort::SetComHandle(int pHandle)
{
    if (pHandle == ComHandle())
        return;
    // -1 lets go of the handle without closing it and stops polling; 0 only closes; any other
    // handle is adopted and polled without ApplySettings or OnOpen.
    if (pHandle == -1) {
        FNotifyWnd->stop();
        fDevice.release();
        return;
    }
    CloseDevice(true);
    if (pHandle != 0) {
        fDevice.adopt(pHandle);
        FNotifyWnd->start(FComPortPollingDelay);
    }
}

void TPexComPort::SetBaudRate(TBaudRate pValue)
{
    FBaudRate = pValue;
    ApplySettings();
}

void TPexComPort::SetDataBits(TDataBits pValue)
{
    FComPortDataBits = pValue;
    ApplySettings();
}

void TPexComPort::SetStopBits(TStopBits pValue)
{
    FComPortStopBits = pValue;
    ApplySettings();
}

void TPexComPort::SetParity(TParity pValue)
{
    FComPortParity = pValue;
    ApplySettings();
}

void TPexComPort::SetHwHandshaking(THwHandshaking pValue)
{
    FHwHandshaking = pValue;
    ApplySettings();
}

void TPexComPort::SetSwHandshaking(TSwHandshaking pValue)
{
    FSwHandshaking = pValue;
    ApplySettings();
}

void TPexComPort::ApplySettings()
{
    if (!fDevice.isOpen())
        return;
    platform::SerialSettings settings;
    settings.baudRate = kBaudRates[FBaudRate];
    // The data-bits enum counts from 5 bits, and the stop-bits enum sits one above the device's
    // value.
    settings.dataBits = int(FComPortDataBits) + 5;
    settings.parity = int(FComPortParity);
    settings.stopBits = int(FComPortStopBits) - 1;
    settings.rtsCts = FHwHandshaking == hhRTSCTS;
    settings.xonXoff = FSwHandshaking == shXONXOFF;
    settings.dtrOn = FEnableDTROnOpen;
    const int error = fDevice.apply(settings);
    // On failure the device's error becomes the status, and the queues are left as they were.
    if (error != 0) {
        FStatus = error;
        return;
    }
    FStatus = 0;
    // Changing any setting on an open port discards whatever is queued in either direction.
    FlushBuffers(true, true);
    FStatus = fDevice.setQueueSizes(FComPortInBufSize, FComPortOutBufSize);
}

void TPexComPort::SetComPortInBufSize(quint16 pSize)
{
    // Sizes change only while the port is closed, and they reach the device's queues through
    // ApplySettings on the next open.
    if (fDevice.isOpen() || pSize == FComPortInBufSize)
        return;
    FComPortInBufSize = pSize;
    // Bytes of an earlier read still to be handed out keep their place.
    FTempInBuffer.resize(std::max<std::size_t>(pSize, fReadCount));
}

void TPexComPort::SetComPortOutBufSize(quint16 pSize)
{
    if (fDevice.isOpen())
        return;
    FComPortOutBufSize = pSize;
    FTempOutBuffer.resize(pSize);
}

void TPexComPort::SetComPortPollingDelay(quint16 pDelay)
{
    if (pDelay == FComPortPollingDelay)
        return;
    FComPortPollingDelay = pDelay;
    // An open port's timer restarts at the new delay.
    if (fDevice.isOpen())
        FNotifyWnd->start(FComPortPollingDelay);
}

void TPexComPort::ToggleDTR(bool onOff)
{
    if (fDevice.isOpen())
        fDevice.setDtr(onOff);
}

void TPexComPort::ToggleRTS(bool onOff)
{
    if (fDevice.isOpen())
        fDevice.setRts(onOff);
}

void TPexComPort::WndProc()
{
    // A timer restarted from inside a handler could fire inside that handler's modal loop;
    // such a poll leaves everything for the next one.
    if (fPolling)
        return;
    FlagScope polling(fPolling);

    // Bytes left undelivered, as when a handler throws, are handed out by the next poll before any
    // new read.
    if (fDelivered >= fReadCount) {
        nRead = 0;
        fDelivered = fReadCount = 0;
        const long count = fDevice.read(FTempInBuffer.data(), FComPortInBufSize);
        if (count < 0) {
            if (platform::SerialDevice::isGoneError(fDevice.lastError()))
                DeviceGone();
        } else if (count > 0) {
            // Records how many sends had been made when data last arrived.
            fSendsBeforeRead = fSends;
            nRead = quint32(count);
            fReadCount = std::size_t(count);
            FInputTimeoutValue = 0;
            Fire(FComPortReceiveData, this, static_cast<const void *>(FTempInBuffer.data()), int(count));
        } else if (FEnableTimeout) {
            // Each empty poll adds the polling delay. Once IsTimedOut holds and a handler is set,
            // the handler fires once and stays disarmed until the next send; without a handler the
            // count keeps growing.
            FInputTimeoutValue += FComPortPollingDelay;
            if (IsTimedOut() && FOnInputTimeout) {
                FEnableTimeout = false;
                FOnInputTimeout(this);
            }
        }
    }
    // Indexed afresh for every byte: a handler may close the port and resize the buffer.
    while (fDelivered < fReadCount) {
        const QChar character{uchar(FTempInBuffer[fDelivered++])};
        fBuffer += character;
        Fire(fOnChar, this, character);
    }
    // The tick fires on every poll that runs, with or without data; a poll skipped for reentry
    // fires none.
    Fire(FOnTick, this);
}
