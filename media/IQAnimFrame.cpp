/*
 * Ties a picture record to its cached file, which the destructor deletes, and finds the folder for
 * such copies. The record type is registered with Qt during static initialisation.
 */
#include "media/IQAnimFrame.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Queued signals carry the records between threads, so the type is known before main runs.
const int animFrameMetaType = qRegisterMetaType<QSharedPointer<IQAnimFrame>>("QSharedPointer<IQAnimFrame>");

} // namespace

IQAnimFrame::IQAnimFrame(const QString &file, QObject *parent)
    : QObject(parent)
    , sourcePath(file)
{
    // Only marks the constant as used; the registration is done by its initialiser.
    Q_UNUSED(animFrameMetaType);
}

IQAnimFrame::~IQAnimFrame()
{
    if (!cachePath.isEmpty() && QFile::exists(cachePath))
        QFile::remove(cachePath);
}

// The path is returned even if the folder could not be created, so a later write may still fail.
QString storageDir()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir dir(cache);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
    const QString storage = cache + QStringLiteral("/storage");
    QDir storageFolder(storage);
    if (!storageFolder.exists())
        storageFolder.mkpath(QStringLiteral("."));
    return storageFolder.path();
}
