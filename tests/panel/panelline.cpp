/*
 * Simulates the panel's end of serial lines for tests. PortsFolder points the ports environment
 * variable at a temporary folder for its own life and then restores the old value. PanelLine opens
 * a pseudo-terminal, sets its slave to raw at 9600 baud and links it in that folder as COMn. Bytes
 * from the program reach readMaster through a read notifier on the master, and are logged against
 * the line's clock and passed to onReceived. Bytes to the program queue in m_pending and leave
 * through flush, which the write notifier drives when unpaced and the pace timer drives when
 * paced. hangUp closes everything and removes the link, and comeBack reopens under the same name.
 */
#include "panel/panelline.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace panel_sim {

// Keeps both the old value and whether the variable was set, so the destructor can tell an unset
// variable from one set to an empty value.
PortsFolder::PortsFolder()
    : m_previous(qgetenv("LUMETRA_PORTS"))
    , m_hadPrevious(qEnvironmentVariableIsSet("LUMETRA_PORTS"))
{
    // m_dir already exists here, since members are built before the body runs.
    qputenv("LUMETRA_PORTS", QFile::encodeName(m_dir.path()));
}

PortsFolder::~PortsFolder()
{
    if (m_hadPrevious)
        qputenv("LUMETRA_PORTS", m_previous);
    else
        qunsetenv("LUMETRA_PORTS");
}

// m_clock starts first, so log times count from the line's creation. A failed open leaves the line
// down with error() set and is not reported here, so callers check isUp().
PanelLine::PanelLine(const QString &folder, int port)
    : m_port(port)
    , m_folder(folder)
    , m_paceTimer(std::make_unique<QTimer>())
{
    m_clock.start();
    // While paced bytes wait, every 5 ms tick calls flush, which lets out as many bytes as the
    // elapsed time allows.
    m_paceTimer->setInterval(5);
    m_paceTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_paceTimer.get(), &QTimer::timeout, m_paceTimer.get(), [this] { flush(); });
    open();
}

// Returns true at once when the line is already up. Otherwise it opens a new pty, whose slave path
// may differ, linked under the same COMn name.
bool PanelLine::comeBack()
{
    if (isUp())
        return true;
    m_error.clear();
    return open();
}

bool PanelLine::open()
{
    // O_NOCTTY keeps the pty from becoming this process's controlling terminal.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0)
        return fail(QStringLiteral("posix_openpt"));
    char name[128];
    // The slave can be opened only after grantpt and unlockpt succeed. ptsname_r fails if the path
    // does not fit in 128 bytes.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 || ::ptsname_r(m_master, name, sizeof name) != 0)
        return fail(QStringLiteral("pty set-up"));
    // The master is then made non-blocking, so readMaster's loop ends once the queue is empty and
    // flush's write returns at once on a full queue.
    m_slave = QString::fromLocal8Bit(name);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    // Held open for the line's life: the slave keeps its raw settings, and the master never
    // reads as closed while the program has its port shut.
    m_slaveFd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    // cfmakeraw turns off echo, line editing and character translation, so bytes pass through
    // unchanged in both directions.
    termios tio{};
    if (m_slaveFd < 0 || ::tcgetattr(m_slaveFd, &tio) != 0)
        return fail(QStringLiteral("slave"));
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B9600);
    ::cfsetospeed(&tio, B9600);
    ::tcsetattr(m_slaveFd, TCSANOW, &tio);

    // For example, port 3 in folder /tmp/x gives /tmp/x/COM3. An old link of that name is removed
    // first, because symlink fails when the name exists.
    m_link = QDir(m_folder).filePath(QStringLiteral("COM%1").arg(m_port));
    QFile::remove(m_link);
    if (::symlink(name, QFile::encodeName(m_link).constData()) != 0)
        return fail(QStringLiteral("symlink"));

    // Each lambda's context object is its own notifier, so the connection ends when that notifier
    // is reset or deleted.
    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    QObject::connect(m_readNotifier.get(), &QSocketNotifier::activated, m_readNotifier.get(),
                     [this] { readMaster(); });
    m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
    // Writes are off until flush leaves unpaced bytes behind, because an enabled write notifier
    // fires whenever the pty can take data.
    m_writeNotifier->setEnabled(false);
    QObject::connect(m_writeNotifier.get(), &QSocketNotifier::activated, m_writeNotifier.get(),
                     [this] { flush(); });
    return true;
}

PanelLine::~PanelLine()
{
    hangUp();
}

// errno is read before hangUp, whose close calls may change it. The result is always false, so
// callers can return it directly.
bool PanelLine::fail(const QString &what)
{
    m_error = what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
    hangUp();
    return false;
}

void PanelLine::hangUp()
{
    // Once only: by the time of a second call (the destructor's) the link's name may already
    // belong to a new line on the same port.
    if (m_master < 0 && m_slaveFd < 0)
        return;
    // A handler may hang up from inside the read notifier's own signal.
    if (m_reading) {
        // A notifier must not be deleted inside its own signal, so it is released and deleted
        // later. The resets below then find null.
        if (m_readNotifier)
            m_readNotifier.release()->deleteLater();
        if (m_writeNotifier)
            m_writeNotifier.release()->deleteLater();
    }
    m_readNotifier.reset();
    m_writeNotifier.reset();
    m_paceTimer->stop();
    // Queued bytes are dropped, so output meant for the old pty never reaches one opened by
    // comeBack.
    m_pending.clear();
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    if (m_master >= 0)
        ::close(m_master);
    // With both set to -1, the guard at the top returns on every later call.
    m_slaveFd = m_master = -1;
    if (!m_link.isEmpty())
        QFile::remove(m_link);
}

void PanelLine::write(const QByteArray &bytes)
{
    if (m_silent || m_master < 0 || bytes.isEmpty())
        return;
    // The pace clock restarts only when the queue was empty, so bytes added to a waiting queue
    // keep the running schedule.
    if (m_pending.isEmpty()) {
        m_paceClock.start();
        m_paceSent = 0;
    }
    m_pending += bytes;
    if (m_paced)
        m_paceTimer->start();
    // In both modes flush runs at once: unpaced, it writes whatever the pty takes; paced, the
    // first byte goes now.
    flush();
}

void PanelLine::flush()
{
    if (m_master < 0)
        return;
    // Paced example: after 10 ms with 3 bytes sent, the limit is 10*960/1000 + 1 - 3 = 7 more
    // bytes.
    qint64 allowed = m_pending.size();
    if (m_paced) {
        // The first byte leaves at once, then one more every 1/960 s.
        allowed = std::min<qint64>(allowed, m_paceClock.elapsed() * 960 / 1000 + 1 - m_paceSent);
    }
    if (allowed > 0) {
        // A short or failed write, such as EAGAIN on a full queue, keeps the rest queued for the
        // next flush.
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(allowed));
        if (n > 0) {
            m_pending.remove(0, n);
            m_paceSent += n;
        }
    }
    if (m_pending.isEmpty())
        m_paceTimer->stop();
    // With the pty's queue full the rest leaves when it drains.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_paced && !m_pending.isEmpty());
}

void PanelLine::readMaster()
{
    char buffer[4096];
    // m_reading tells hangUp that it runs inside the read notifier's signal. The guard clears the
    // flag on every exit, including the early return.
    m_reading = true;
    struct Reset { bool &flag; ~Reset() { flag = false; } } reset{m_reading};
    for (;;) {
        // Reads until the non-blocking master is empty; a hangup or an error also ends the loop.
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        // Every byte from one read shares a single timestamp.
        const qint64 at = m_clock.elapsed();
        for (ssize_t i = 0; i < n; ++i)
            m_log.push_back({at, quint8(buffer[i])});
        if (onReceived)
            onReceived(QByteArray(buffer, n));
        if (m_master < 0) // the handler hung up
            return;
    }
}

// Returns the logged bytes in arrival order, without their times.
QByteArray PanelLine::received() const
{
    QByteArray bytes;
    bytes.reserve(qsizetype(m_log.size()));
    for (const Received &r : m_log)
        bytes.append(char(r.byte));
    return bytes;
}

// The condition is checked once more after the timeout, so a change during the last runFor still
// counts.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return condition();
        runFor(5);
    }
    return true;
}

// Runs a nested loop, so timers, notifiers and queued events are served meanwhile.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

int unreadBytes(int fd)
{
    int count = 0;
    // Returns -1 when the ioctl fails, for instance on a closed descriptor.
    return ::ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
}

// A failing unreadBytes gives -1, which is below any positive count, so the wait runs on until the
// timeout. It polls every millisecond.
bool waitUnread(int fd, int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (unreadBytes(fd) < count) {
        if (clock.elapsed() > timeoutMs)
            return false;
        ::usleep(1000);
    }
    return true;
}

} // namespace panel_sim
