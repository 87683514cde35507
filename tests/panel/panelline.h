#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace panel_sim {

// A temporary folder that LUMETRA_PORTS names while this object lives, so the program's port
// numbers resolve to links inside it.
class PortsFolder
{
public:
    PortsFolder();
    ~PortsFolder();
    PortsFolder(const PortsFolder &) = delete;
    PortsFolder &operator=(const PortsFolder &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// The panel's end of a serial line: a pty whose slave, made raw, is linked as COMn in a folder.
// Everything runs on the caller's event loop. Bytes from the program are recorded with the time
// they arrived; bytes to the program go out at once or paced at 960 bytes/s.
class PanelLine
{
public:
    struct Received
    {
        qint64 ms;
        quint8 byte;
    };

    PanelLine(const QString &folder, int port);
    ~PanelLine();
    PanelLine(const PanelLine &) = delete;
    PanelLine &operator=(const PanelLine &) = delete;

    bool isUp() const { return m_master >= 0; }
    QString error() const { return m_error; }
    int port() const { return m_port; }
    QString linkPath() const { return m_link; }
    QString slavePath() const { return m_slave; }

    // Queues bytes for the program; dropped while the line is silent or down.
    void write(const QByteArray &bytes);
    // Paced output leaves at 9600 bit/s (960 bytes/s), as a real line would.
    void setPaced(bool paced) { m_paced = paced; }
    void setSilent(bool silent) { m_silent = silent; }
    bool silent() const { return m_silent; }
    bool outputPending() const { return !m_pending.isEmpty(); }
    // Closes the line as a pulled cable or a closed terminal would: the program's next read
    // or write on it fails. The link is removed.
    void hangUp();
    // After a hang-up: a new pty linked under the same name, as a cable plugged in again.
    bool comeBack();

    // Called with every block read from the program.
    std::function<void(const QByteArray &)> onReceived;

    const std::vector<Received> &log() const { return m_log; }
    QByteArray received() const;
    void clearReceived() { m_log.clear(); }
    // Milliseconds since the line was made, the clock of log().
    qint64 now() const { return m_clock.elapsed(); }

private:
    bool open();
    void readMaster();
    void flush();
    bool fail(const QString &what);

    int m_port;
    QString m_folder;
    int m_master = -1;
    int m_slaveFd = -1;
    QString m_slave;
    QString m_link;
    QString m_error;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
    std::unique_ptr<QTimer> m_paceTimer;
    QByteArray m_pending;
    bool m_paced = false;
    bool m_silent = false;
    bool m_reading = false;
    QElapsedTimer m_paceClock;
    qint64 m_paceSent = 0;
    QElapsedTimer m_clock;
    std::vector<Received> m_log;
};

// How long a test waits for something that must happen. A busy machine can hold a test's
// process for seconds, so this is far above any real need: only a hang reaches it, and then
// the test still fails in bounded time. Tests assert what happened and in which order, never
// how fast.
inline constexpr int kPatienceMs = 60000;

// Runs the caller's event loop until the condition holds or timeoutMs pass; answers the
// condition. Tests wait with this rather than sleep.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = kPatienceMs);
// Runs the event loop for ms milliseconds.
void runFor(int ms);
// The bytes that wait unread on the descriptor fd of a line's end.
int unreadBytes(int fd);
// Blocks, without running the event loop, until fd holds at least count bytes unread: a pty
// hands what is written at one end over to the other a moment later, and a program polling its
// end in the event loop would read them meanwhile. Answers whether they came within timeoutMs.
bool waitUnread(int fd, int count, int timeoutMs = kPatienceMs);

} // namespace panel_sim
