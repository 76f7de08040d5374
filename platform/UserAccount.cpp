/*
 * Answers who the current user is and what the system knows of another process, using the account
 * database, signals, /proc and socket credentials. Nothing is kept between calls, so an answer
 * about a process id can be outdated once it is returned. Process queries that fail give false or
 * -1.
 */
#include "platform/UserAccount.h"

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QVarLengthArray>

QString currentUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no fixed limit, hence a size of our own.
    if (size <= 0)
        size = 16384;
    QVarLengthArray<char, 1024> buffer;
    buffer.resize(int(size));
    passwd entry {};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), size_t(buffer.size()), &found) == 0 && found
        && found->pw_name && *found->pw_name) {
        return QString::fromLocal8Bit(found->pw_name);
    }
    return qEnvironmentVariable("USER");
}

bool processIsRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 delivers nothing and only checks existence and permission, so EPERM still means
    // that the process exists. An exited child that was not yet waited for also counts as running.
    if (::kill(pid_t(pid), 0) == 0)
        return true;
    return errno == EPERM;
}

bool processRunsExecutable(qint64 pid, const QString &executable)
{
    const QByteArray link = QByteArrayLiteral("/proc/") + QByteArray::number(pid)
                            + QByteArrayLiteral("/exe");
    char target[4096];
    // readlink writes no terminating zero, so the returned length bounds the string. Linux appends
    // " (deleted)" to the target once the executable is removed or replaced on disk, and the
    // comparison then fails.
    const ssize_t length = ::readlink(link.constData(), target, sizeof(target) - 1);
    if (length <= 0)
        return false;
    const QString running = QString::fromLocal8Bit(target, int(length));
    return running == executable;
}

qint64 processStartTime(qint64 pid)
{
    if (pid <= 0)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    // Skipping two characters passes the parenthesis and the space: "42 (a b) S 1" leaves "S 1",
    // with the state at index 0.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // After the name: state is field 3 of the whole line, the start time field 22.
    constexpr int StartTimeIndex = 22 - 3;
    bool ok = false;
    const qint64 start = fields.size() > StartTimeIndex ? fields.at(StartTimeIndex).toLongLong(&ok) : -1;
    return ok ? start : -1;
}

qint64 processUserId(qint64 pid)
{
    struct stat st;
    if (pid <= 0 || ::stat(QByteArray("/proc/" + QByteArray::number(pid)).constData(), &st) != 0)
        return -1;
    return qint64(st.st_uid);
}

qint64 peerUserId(qintptr socketDescriptor)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    // The kernel records these credentials when the connection is made, so a later change of user
    // by the peer does not show.
    if (socketDescriptor < 0
        || ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return -1;
    return qint64(credentials.uid);
}

qint64 currentUserId()
{
    return qint64(::geteuid());
}
