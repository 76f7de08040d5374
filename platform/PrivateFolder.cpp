#include "platform/PrivateFolder.h"

#include <QDir>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Creates the folder with mode 0700 when it is missing; then checks it.
bool ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(path);
}

bool isPrivate(const struct stat &st)
{
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// This process's handle on the folder, opened once and kept; -1 when the folder is not private.
int folderHandle(const QString &folder)
{
    static QMutex mutex;
    static QHash<QString, int> handles;
    const QMutexLocker locker(&mutex);
    const auto found = handles.constFind(folder);
    if (found != handles.constEnd()) {
        // Still the folder of that name (it may have been removed and made again).
        struct stat named;
        struct stat held;
        if (::lstat(QFile::encodeName(folder).constData(), &named) == 0
            && ::fstat(*found, &held) == 0 && named.st_dev == held.st_dev
            && named.st_ino == held.st_ino)
            return *found;
        ::close(*found);
        handles.remove(folder);
    }
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The folder as opened must be the private one, whatever the path pointed to before.
    struct stat st;
    if (::fstat(fd, &st) != 0 || !isPrivate(st)) {
        ::close(fd);
        return -1;
    }
    handles.insert(folder, fd);
    return fd;
}

} // namespace

int maxSocketPathLength()
{
    // Qt keeps room for a leading and a trailing NUL byte.
    return int(sizeof(sockaddr_un::sun_path)) - 2;
}

QString privateSocketPath(const QString &folder, const QString &name)
{
    if (!isPrivateFolder(folder) || name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    const QString direct = folder + QLatin1Char('/') + name;
    if (QFile::encodeName(direct).size() <= maxSocketPathLength())
        return direct;
    const int fd = folderHandle(folder);
    if (fd < 0)
        return QString();
    const QString handlePath = QStringLiteral("/proc/self/fd/%1").arg(fd);
    // The path through the handle must lead to the folder that was opened (it does not where
    // /proc is missing or shows another process).
    struct stat viaHandle;
    struct stat opened;
    if (::stat(QFile::encodeName(handlePath).constData(), &viaHandle) != 0
        || ::fstat(fd, &opened) != 0 || viaHandle.st_dev != opened.st_dev
        || viaHandle.st_ino != opened.st_ino)
        return QString();
    const QString viaFolder = handlePath + QLatin1Char('/') + name;
    return QFile::encodeName(viaFolder).size() <= maxSocketPathLength() ? viaFolder : QString();
}

bool isPrivateFolder(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return isPrivate(st);
}

QString privateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime;
    const QString temporary = QDir::tempPath() + QStringLiteral("/vandrelgif-%1").arg(::geteuid());
    if (ensurePrivateFolder(temporary))
        return temporary;
    // Someone else holds that name: fall back to the home folder, which only this user controls.
    const QString home = QDir::homePath();
    if (home.isEmpty() || !QDir().mkpath(home + QStringLiteral("/.cache")))
        return QString();
    const QString inHome = home + QStringLiteral("/.cache/vandrelgif-runtime");
    return ensurePrivateFolder(inHome) ? inHome : QString();
}
