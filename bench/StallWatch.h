#pragma once
// How long the window cannot answer, and why: a 5 ms timer on the GUI
// thread, and for the longest gap between two of its ticks in each phase of
// a run (before the runner opens, while it is open, after it closed) the
// thread's own processor time in it, its wait for a processor (the run-queue
// delay the kernel keeps for each thread, /proc/thread-self/schedstat) and
// the rest, in which it slept: on the display server, a lock, a file.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include <sys/resource.h>
#include <functional>

namespace bench {

// The first three fields of /proc/loadavg ("-" where there is none).
inline QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("-");
    const QList<QByteArray> parts = f.readLine().split(' ');
    return parts.size() >= 3 ? QString::fromLatin1(parts[0] + ' ' + parts[1] + ' ' + parts[2]) : QStringLiteral("-");
}

// Runs the event loop for ms, the thread asleep between events (processEvents
// with a time limit does not sleep: it polls, and a GUI thread that spins
// would change what is measured).
inline void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() holds, asked every 10 ms, or timeoutMs
// have passed; whether it holds.
inline bool runEventLoopUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        runEventLoopFor(10);
    return done();
}

// The calling thread's processor time (and the system's share of it, on its
// behalf: page faults, locks of the address space, system calls) and its
// wait for a processor so far, in ms (wait: NaN where the kernel does not
// tell).
struct ThreadTimes
{
    double cpuMs = 0;
    double systemMs = 0;
    double queuedMs = 0;

    static ThreadTimes now()
    {
        ThreadTimes t;
        timespec c{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
        t.cpuMs = double(c.tv_sec) * 1e3 + double(c.tv_nsec) / 1e6;
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        t.systemMs = double(u.ru_stime.tv_sec) * 1e3 + double(u.ru_stime.tv_usec) / 1e3;
        t.queuedMs = __builtin_nan("");
        if (std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
            unsigned long long run = 0, wait = 0;
            if (std::fscanf(f, "%llu %llu", &run, &wait) == 2)
                t.queuedMs = double(wait) / 1e6;
            std::fclose(f);
        }
        return t;
    }
};

struct Stall
{
    double ms = 0;          // the gap between two ticks
    double workingMs = 0;   // the GUI thread's processor time in it
    double systemMs = 0;    // of which the system's on its behalf
    double queuedMs = 0;    // its wait for a processor
    double atMs = 0;        // when it began, from start()
    double sleptMs() const { return std::max(0.0, ms - workingMs - queuedMs); }

    // "123.4 ms (working 1.2 (system 0.1), waiting for a processor 100.0, asleep 22.2)"
    void print(std::FILE* out) const
    {
        std::fprintf(out, "%.1f ms (working %.1f (system %.1f), waiting for a processor %.1f, asleep %.1f)", ms,
                     workingMs, systemMs, queuedMs, sleptMs());
    }
    void keepWorse(const Stall& other)
    {
        if (other.ms > ms)
            *this = other;
    }
};

class StallWatch : public QObject
{
public:
    enum Phase { Before, During, After, Phases };

    StallWatch()
    {
        // LUMETRIX_BENCH_GAPS=ms: every gap of at least that long is printed
        // to standard error as it ends, with the steady clock's time when it
        // began (CLOCK_MONOTONIC, the clock of perf record -k monotonic), so
        // that a profile of the GUI thread can be cut to it.
        m_logGapsMs = qEnvironmentVariableIntValue("LUMETRIX_BENCH_GAPS");
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }

    // Starts measuring, in phase Before (call on the GUI thread).
    void start()
    {
        m_longest = {};
        m_phase = Before;
        m_clock.start();
        timespec mono{};
        clock_gettime(CLOCK_MONOTONIC, &mono);
        m_startSeconds = double(mono.tv_sec) + double(mono.tv_nsec) / 1e9;
        m_lastNs = 0;
        m_last = ThreadTimes::now();
        m_timer.start();
    }
    // Ends the gap open now (it counts in the current phase) and stops.
    void stop()
    {
        tick();
        m_timer.stop();
    }
    // The ticks from now on count in phase p; the gap open now counts in
    // the phase it began in.
    void setPhase(Phase p) { m_pending = p; }
    Phase phase() const { return m_phase; }
    double elapsedMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    const Stall& longest(Phase p) const { return m_longest[p]; }
    Stall longest() const
    {
        Stall s;
        for (const Stall& l : m_longest)
            s.keepWorse(l);
        return s;
    }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const ThreadTimes t = ThreadTimes::now();
        Stall s;
        s.ms = double(now - m_lastNs) / 1e6;
        s.workingMs = t.cpuMs - m_last.cpuMs;
        s.systemMs = t.systemMs - m_last.systemMs;
        s.queuedMs = t.queuedMs - m_last.queuedMs;
        s.atMs = double(m_lastNs) / 1e6;
        m_longest[m_phase].keepWorse(s);
        if (m_logGapsMs > 0 && s.ms >= m_logGapsMs) {
            std::fprintf(stderr, "gap at monotonic %.6f s, phase %d: ", m_startSeconds + s.atMs / 1e3,
                         int(m_phase));
            s.print(stderr);
            std::fprintf(stderr, "\n");
        }
        m_lastNs = now;
        m_last = t;
        m_phase = m_pending;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    ThreadTimes m_last;
    Phase m_phase = Before;
    Phase m_pending = Before;
    int m_logGapsMs = 0;
    double m_startSeconds = 0;   // CLOCK_MONOTONIC at start()
    std::array<Stall, Phases> m_longest{};
};

} // namespace bench
