#include "platform/UserAccount.h"

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QVarLengthArray>

QString currentUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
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
    if (::kill(pid_t(pid), 0) == 0)
        return true;
    return errno == EPERM;
}

bool processRunsExecutable(qint64 pid, const QString &executable)
{
    const QByteArray link = QByteArrayLiteral("/proc/") + QByteArray::number(pid)
                            + QByteArrayLiteral("/exe");
    char target[4096];
    const ssize_t length = ::readlink(link.constData(), target, sizeof(target) - 1);
    if (length <= 0)
        return true;
    const QString running = QString::fromLocal8Bit(target, int(length));
    return running == executable;
}
