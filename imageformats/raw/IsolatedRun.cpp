#include "imageformats/raw/IsolatedRun.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Header
{
    quint64 ok;
    quint64 size;
};

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The child's own address space now, from /proc (the first field of statm, in pages).
quint64 addressSpaceNow()
{
    FILE *f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    unsigned long long pages = 0;
    const int fields = std::fscanf(f, "%llu", &pages);
    std::fclose(f);
    return fields == 1 ? quint64(pages) * quint64(sysconf(_SC_PAGESIZE)) : 0;
}

void limitAddressSpace(quint64 extra)
{
    const quint64 now = addressSpaceNow();
    if (now == 0)
        return;
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    rlim_t wanted = rlim_t(now + extra);
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted)
        wanted = limit.rlim_cur;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted)
        wanted = limit.rlim_max;
    limit.rlim_cur = wanted;
    setrlimit(RLIMIT_AS, &limit);
}

[[noreturn]] void childMain(int fd, const std::function<bool(QByteArray *)> &work, quint64 memoryBytes)
{
    // A crash on a hostile file is expected here: it needs no core file, and no crash handler
    // the parent may have installed should run for it.
    rlimit noCore {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    for (const int fatal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::signal(fatal, SIG_DFL);
    if (memoryBytes > 0)
        limitAddressSpace(memoryBytes);
    QByteArray out;
    bool ok = false;
    try {
        ok = work(&out);
    } catch (...) {
        ok = false;
    }
    const Header header {ok ? 1u : 0u, ok ? quint64(out.size()) : 0u};
    const bool sent = writeAll(fd, reinterpret_cast<const char *>(&header), sizeof header)
                   && (!ok || writeAll(fd, out.constData(), size_t(out.size())));
    ::_exit(sent ? 0 : 1);
}

// Reads exactly `size` bytes before the deadline; false on the end of data, an error or time out.
bool readAll(int fd, char *data, quint64 size, const QElapsedTimer &clock, int timeoutMs)
{
    while (size > 0) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd p {fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t n = ::read(fd, data, size_t(qMin<quint64>(size, 1u << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= quint64(n);
    }
    return true;
}

} // namespace

IsolatedResult runIsolated(const std::function<bool(QByteArray *)> &work, int timeoutMs, quint64 memoryBytes)
{
    IsolatedResult result;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return result;
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(fds[0]);
        childMain(fds[1], work, memoryBytes);
    }
    ::close(fds[1]);

    Header header {0, 0};
    bool received = readAll(fds[0], reinterpret_cast<char *>(&header), sizeof header, clock, timeoutMs)
                 && header.ok == 1;
    // Never more than the child could have been allowed to make.
    if (received && memoryBytes > 0 && header.size > memoryBytes)
        received = false;
    if (received) {
        try {
            result.bytes.resize(qsizetype(header.size));
            received = readAll(fds[0], result.bytes.data(), header.size, clock, timeoutMs);
        } catch (const std::bad_alloc &) {
            received = false;
        }
    }
    ::close(fds[0]);

    // A child that sent everything is ending by itself; any other is stopped now.
    if (!received)
        ::kill(pid, SIGKILL);
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // Without the status (a process that reaps all its children itself) the complete answer counts.
    const bool exited = waited < 0 ? errno == ECHILD : (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    result.ok = received && exited;
    if (!result.ok)
        result.bytes.clear();
    return result;
}
