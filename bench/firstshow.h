#pragma once

// The moment a window is first on screen, for the start-up benchmark's child programs: the end
// of the window's first paint. The child then prints one line for the driver,
//     shown <ms since main() began> <resident kB> [<step>=<ms since main()> ...]
// with the steps it marked on the way, and leaves its event loop.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>
#include <vector>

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
    explicit FirstShowProbe(const QElapsedTimer &pSinceMain)
        : fSinceMain(pSinceMain)
    {
    }

    // The window whose first paint ends the start.
    void Watch(QWidget *pWindow) { pWindow->installEventFilter(this); }
    // A step on the way to the first paint, such as the application object made.
    void Mark(const char *pStep) { fSteps.emplace_back(pStep, double(fSinceMain.nsecsElapsed()) / 1e6); }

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
        std::printf("shown %.3f %ld", double(fSinceMain.nsecsElapsed()) / 1e6, ResidentKb());
        for (const auto &[step, ms] : fSteps)
            std::printf(" %s=%.3f", step, ms);
        std::printf("\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    const QElapsedTimer &fSinceMain;
    bool fSeen = false;
    std::vector<std::pair<const char *, double>> fSteps;
};

} // namespace bench
