#pragma once

#include <QString>

namespace platform {

// Line settings in the terms the serial port component thinks in: a bit rate, 5 to 8 data bits,
// parity and stop-bit codes as the component numbers them, and the flow-control choices.
struct SerialSettings
{
    int baudRate = 9600;
    int dataBits = 8;
    int parity = 0;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int stopBits = 0; // 0 one, 1 one and a half, 2 two; anything else is refused
    bool rtsCts = false;
    bool xonXoff = false;
    bool dtrOn = true;
    char xonChar = 0x11;
    char xoffChar = 0x13;
};

// One serial device, opened exclusively and without blocking. Reads answer at once with what
// is queued; writes go into the driver's output queue. Failures answer an errno value, and a
// device that has gone away (adapter pulled, line hung up) reports EIO, ENXIO or ENODEV.
class SerialDevice
{
public:
    SerialDevice() = default;
    ~SerialDevice();
    SerialDevice(const SerialDevice &) = delete;
    SerialDevice &operator=(const SerialDevice &) = delete;

    // The device behind port number n: the link "COMn" in the folder named by LUMETRA_PORTS
    // when that variable is set and the folder exists, otherwise /dev/ttyS<n-1>.
    static QString portPath(int port);
    static bool isGoneError(int error);

    // Opens the device of the port number and puts it in binary mode with reads that never
    // wait. Answers false (lastError() tells why) when it cannot be opened or another user
    // holds it.
    bool open(int port);
    // Adopts an already open descriptor without changing its settings.
    void adopt(int fd);
    // Forgets the descriptor without closing it.
    int release();
    void close();
    bool isOpen() const { return m_fd >= 0; }
    int handle() const { return m_fd; }
    int lastError() const { return m_lastError; }

    // Applies the settings and reads them back; answers 0, or an errno value when the device
    // cannot take them, in which case the previous settings stay in force.
    int apply(const SerialSettings &settings);
    // The driver queue sizes cannot be chosen here; answers 0.
    int setQueueSizes(int inSize, int outSize);
    bool purge(bool input, bool output);
    bool setDtr(bool on);
    bool setRts(bool on);

    // Bytes still waiting in the driver's output queue (0 when the driver cannot tell).
    int outputQueued();
    // Answers the number of bytes read (0 when none are queued) or -1 with lastError() set.
    long read(char *buffer, long size);
    // Answers the number of bytes written, 0 when the queue has no room (wouldBlock() then
    // holds), or -1 with lastError() set.
    long write(const char *data, long size);
    bool wouldBlock() const { return m_wouldBlock; }
    // Waits at most ms milliseconds for room in the output queue.
    void waitWritable(int ms);

private:
    bool fail(int error);

    int m_fd = -1;
    int m_lastError = 0;
    bool m_wouldBlock = false;
};

} // namespace platform
