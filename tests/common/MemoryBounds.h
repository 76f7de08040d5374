#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QtGlobal>

#include <functional>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Resident-memory and time bounds for tests of hostile input.
namespace membound {

// A line "Name:  value kB" of /proc/self/status, in MB; -1 when missing.
inline qint64 statusMb(const char *name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

inline qint64 residentMb() { return statusMb("VmRSS"); }

// Starts a new peak of the resident set: the kernel's high-water mark is set to the present size.
inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

inline qint64 peakMb() { return statusMb("VmHWM"); }

struct Outcome
{
    bool finished = false; // ended by itself within the time
    bool crashed = false;  // ended by a signal
    int exitCode = -1;
    qint64 peakMb = 0;     // the child's peak resident set
    qint64 ms = 0;
};

// Runs `body` in a forked child whose address space may grow by at most `memoryMb` and which is
// killed after `timeoutMs`; the child's exit code is what `body` returns. A reader that crashes,
// runs away with memory or hangs shows up in the outcome instead of taking the test along.
inline Outcome runBounded(const std::function<int()> &body, qint64 memoryMb, int timeoutMs)
{
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const qint64 virtualMb = statusMb("VmSize");
        rlimit limit {};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(virtualMb + memoryMb) * 1024 * 1024;
        setrlimit(RLIMIT_AS, &limit);
        rlimit noCore {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        _exit(body());
    }
    if (pid < 0)
        return outcome;
    int status = 0;
    rusage usage {};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (clock.elapsed() > timeoutMs) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            outcome.ms = clock.elapsed();
            return outcome;
        }
        usleep(5000);
    }
    outcome.ms = clock.elapsed();
    outcome.finished = true;
    outcome.crashed = WIFSIGNALED(status);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.peakMb = usage.ru_maxrss / 1024;
    return outcome;
}

} // namespace membound
