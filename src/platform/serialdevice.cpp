#include "platform/serialdevice.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

bool speedFor(int rate, speed_t &speed)
{
    // Rates without a termios constant (14400, 56000) are refused as a device would refuse
    // them; the panel runs at 9600.
    static const struct { int rate; speed_t speed; } table[] = {
        {110, B110},     {300, B300},     {600, B600},       {1200, B1200},
        {2400, B2400},   {4800, B4800},   {9600, B9600},     {19200, B19200},
        {38400, B38400}, {57600, B57600}, {115200, B115200},
    };
    for (const auto &entry : table) {
        if (entry.rate == rate) {
            speed = entry.speed;
            return true;
        }
    }
    return false;
}

// The flags the settings decide, compared after the device has taken them.
constexpr tcflag_t kControlMask = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
constexpr tcflag_t kInputMask = IXON | IXOFF;

} // namespace

SerialDevice::~SerialDevice()
{
    close();
}

QString SerialDevice::portPath(int port)
{
    const QString folder = qEnvironmentVariable("LUMETRA_PORTS");
    if (!folder.isEmpty() && QDir(folder).exists())
        return QDir(folder).filePath(QStringLiteral("COM%1").arg(port));
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

bool SerialDevice::isGoneError(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV;
}

bool SerialDevice::fail(int error)
{
    m_lastError = error;
    return false;
}

bool SerialDevice::open(int port)
{
    close();
    const QByteArray path = QFile::encodeName(portPath(port));
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);

    // Without sharing: a second open of the same device, even from this process, is refused.
    // TIOCEXCL alone does not stop a privileged user, the lock does.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return fail(error);
    }
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    ::ioctl(fd, TIOCEXCL);

    // Binary only, and reads that answer at once with whatever is queued: the behaviour the
    // component expects of every port, whether or not its settings apply later.
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        const int error = errno;
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        return fail(error);
    }
    m_fd = fd;
    m_lastError = 0;
    return true;
}

void SerialDevice::adopt(int fd)
{
    close();
    m_fd = fd;
}

int SerialDevice::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

void SerialDevice::close()
{
    if (m_fd < 0)
        return;
    // The exclusive flag belongs to the terminal, not to this descriptor: left set, it would
    // refuse the next open for as long as anybody else holds the line.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
}

int SerialDevice::apply(const SerialSettings &settings)
{
    if (m_fd < 0)
        return EBADF;
    speed_t speed;
    if (!speedFor(settings.baudRate, speed) || settings.dataBits < 5 || settings.dataBits > 8
        || settings.parity < 0 || settings.parity > 4)
        return EINVAL;
    // One and a half stop bits exist only with 5 data bits, two only with more.
    bool twoStops;
    switch (settings.stopBits) {
    case 0: twoStops = false; break;
    case 1:
        if (settings.dataBits != 5)
            return EINVAL;
        twoStops = true;
        break;
    case 2:
        if (settings.dataBits == 5)
            return EINVAL;
        twoStops = true;
        break;
    default: return EINVAL;
    }

    termios old{};
    if (::tcgetattr(m_fd, &old) != 0)
        return errno;
    termios tio = old;
    tio.c_cflag &= ~kControlMask;
    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag |= sizes[settings.dataBits - 5];
    static const tcflag_t parities[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD,
                                        PARENB | CMSPAR};
    tio.c_cflag |= parities[settings.parity];
    if (twoStops)
        tio.c_cflag |= CSTOPB;
    if (settings.rtsCts)
        tio.c_cflag |= CRTSCTS;
    // No parity checking: bytes arrive as they came.
    tio.c_iflag &= ~(kInputMask | INPCK | ISTRIP | IGNPAR | PARMRK);
    if (settings.xonXoff)
        tio.c_iflag |= IXON | IXOFF;
    tio.c_cc[VSTART] = cc_t(settings.xonChar);
    tio.c_cc[VSTOP] = cc_t(settings.xoffChar);
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);

    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) {
        const int error = errno;
        ::tcsetattr(m_fd, TCSANOW, &old);
        return error;
    }
    // tcsetattr succeeds when any part was taken; what the device really holds decides.
    termios now{};
    if (::tcgetattr(m_fd, &now) != 0)
        return errno;
    if ((now.c_cflag & kControlMask) != (tio.c_cflag & kControlMask)
        || (now.c_iflag & kInputMask) != (tio.c_iflag & kInputMask)
        || ::cfgetospeed(&now) != speed) {
        ::tcsetattr(m_fd, TCSANOW, &old);
        return EINVAL;
    }
    // Lines without modem controls (a pty) have no DTR; that is no failure of the settings.
    setDtr(settings.dtrOn);
    return 0;
}

int SerialDevice::setQueueSizes(int, int)
{
    return 0;
}

bool SerialDevice::purge(bool input, bool output)
{
    if (m_fd < 0 || (!input && !output))
        return false;
    const int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
    if (::tcflush(m_fd, which) != 0)
        return fail(errno);
    return true;
}

bool SerialDevice::setDtr(bool on)
{
    int bits = TIOCM_DTR;
    if (m_fd < 0 || ::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bits) != 0)
        return fail(m_fd < 0 ? EBADF : errno);
    return true;
}

bool SerialDevice::setRts(bool on)
{
    int bits = TIOCM_RTS;
    if (m_fd < 0 || ::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bits) != 0)
        return fail(m_fd < 0 ? EBADF : errno);
    return true;
}

int SerialDevice::outputQueued()
{
    int queued = 0;
    if (m_fd < 0 || ::ioctl(m_fd, TIOCOUTQ, &queued) != 0)
        return 0;
    return queued;
}

long SerialDevice::read(char *buffer, long size)
{
    if (m_fd < 0) {
        fail(EBADF);
        return -1;
    }
    const ssize_t n = ::read(m_fd, buffer, size_t(size));
    if (n > 0)
        return long(n);
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return 0;
        fail(errno);
        return -1;
    }
    // Nothing queued and a hung-up line both read as 0 bytes; only the latter reports a
    // hang-up when asked.
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
        fail(EIO);
        return -1;
    }
    return 0;
}

long SerialDevice::write(const char *data, long size)
{
    m_wouldBlock = false;
    if (m_fd < 0) {
        fail(EBADF);
        return -1;
    }
    const ssize_t n = ::write(m_fd, data, size_t(size));
    if (n >= 0)
        return long(n);
    if (errno == EAGAIN || errno == EINTR) {
        m_wouldBlock = true;
        return 0;
    }
    fail(errno);
    return -1;
}

void SerialDevice::waitWritable(int ms)
{
    if (m_fd < 0)
        return;
    // A full driver queue that the descriptor still calls writable is waited out by the clock.
    if (!m_wouldBlock) {
        ::usleep(useconds_t(ms) * 1000);
        return;
    }
    pollfd p{m_fd, POLLOUT, 0};
    ::poll(&p, 1, ms);
}

} // namespace platform
