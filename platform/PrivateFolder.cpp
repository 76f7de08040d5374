#include "platform/PrivateFolder.h"

#include <QDir>

#include <cerrno>
#include <sys/stat.h>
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

} // namespace

bool isPrivateFolder(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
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
