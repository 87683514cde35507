#pragma once

// The moment a window is first on screen, for the start-up benchmark's child programs: the end
// of the window's first paint. The child then prints one line for the driver,
//     shown <ms since main() began> <resident kB>
// and leaves its event loop.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace bench {

// The VmRSS line of /proc/self/status, in kB; 0 where there is none.
inline long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

class FirstShowProbe final : public QObject
{
public:
    // pSinceMain was started as main() began.
    FirstShowProbe(QWidget *pWindow, const QElapsedTimer &pSinceMain)
        : fSinceMain(pSinceMain)
    {
        pWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        // The top level is painted first and its children after it in the same pass; the
        // report waits until that pass, and the flush to the screen, are over.
        if (pEvent->type() == QEvent::Paint && !fSeen) {
            fSeen = true;
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report()
    {
        std::printf("shown %.3f %ld\n", double(fSinceMain.nsecsElapsed()) / 1e6, ResidentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    const QElapsedTimer &fSinceMain;
    bool fSeen = false;
};

} // namespace bench
