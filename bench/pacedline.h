#pragma once

// The program's direction of a 9600 bit/s line. A pty passes the program's writes to the panel
// at once; placed between the pty and the simulator, this hands each byte on only once a real
// line would have finished sending it, one byte per 1/960 s after the byte before it or its own
// write, whichever is later.

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>

namespace bench {

class PacedInput
{
public:
    // deliver gets the bytes as they finish arriving; clock is the caller's time base.
    PacedInput(std::function<void(const QByteArray &)> deliver, const QElapsedTimer &clock)
        : fDeliver(std::move(deliver))
        , fClock(clock)
    {
        fTimer.setTimerType(Qt::PreciseTimer);
        fTimer.setInterval(1);
        QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this] { Release(); });
    }

    void Write(const QByteArray &pBytes)
    {
        const double now = Now();
        for (char byte : pBytes)
            fPending.push_back({now, byte});
        fTimer.start();
        Release();
    }

    static constexpr double kByteMs = 1000.0 / 960.0;

private:
    struct Byte
    {
        double arrivedMs;
        char value;
    };

    double Now() const { return double(fClock.nsecsElapsed()) / 1e6; }

    void Release()
    {
        const double now = Now();
        QByteArray out;
        while (!fPending.empty()) {
            const double done = std::max(fLineFreeMs, fPending.front().arrivedMs) + kByteMs;
            if (done > now)
                break;
            fLineFreeMs = done;
            out += fPending.front().value;
            fPending.pop_front();
        }
        if (fPending.empty())
            fTimer.stop();
        if (!out.isEmpty())
            fDeliver(out);
    }

    std::function<void(const QByteArray &)> fDeliver;
    const QElapsedTimer &fClock;
    QTimer fTimer;
    std::deque<Byte> fPending;
    double fLineFreeMs = 0;
};

} // namespace bench
