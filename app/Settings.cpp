/*
 * Keeps the user's choices in an INI file and gives each a default when it is read. Setters go
 * through store(), which writes the file at once, whereas the recent addresses live in a list that
 * is read in the constructor and written back in the destructor. Folder getters check that the
 * stored folder still exists and otherwise fall back from pictures or movies to documents and then
 * to the current folder. The update address comes from a second file beside the executable.
 */
#include "app/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "media/MediaTypes.h"

#ifndef VG_UPDATE_FEED_URL
// The build can define its own address; this one applies otherwise.
#define VG_UPDATE_FEED_URL "https://updates.vandrelgif.example/feed.json"
#endif

namespace {

QString lastLocation(QStandardPaths::StandardLocation location)
{
    const QStringList list = QStandardPaths::standardLocations(location);
    // Takes the last folder the system lists, or an empty string if it lists none, which tells the
    // callers to fall back.
    return list.isEmpty() ? QString() : list.last();
}

QString moviesPath()
{
    const QString movies = lastLocation(QStandardPaths::MoviesLocation);
    return movies.isEmpty() ? documentsPath() : movies;
}

// A stored folder that is missing or gone gives the fallback, which is not stored.
QString existingFolder(const QString &stored, QString (*fallback)())
{
    // Since the stored value is left alone, a folder on a removable drive is used again once the
    // drive is back.
    if (!stored.isEmpty() && QDir(stored).exists())
        return stored;
    return fallback();
}

} // namespace

QString documentsPath()
{
    const QString documents = lastLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::currentPath() : documents;
}

QString picturesPath()
{
    const QString pictures = lastLocation(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? documentsPath() : pictures;
}

Settings::Settings(const QString &fileName, QSettings::Format format, QObject *parent)
    : QSettings(fileName, format, parent)
{
    const QStringList stored = value(QStringLiteral("Collage/RecentUrls")).toStringList();
    for (const QString &entry : stored) {
        // Entries that are not remote addresses are dropped here and so vanish from the file at
        // the next write.
        if (isRemoteUrl(entry))
            urls.append(QUrl(entry));
    }
}

Settings::~Settings()
{
    if (urls.isEmpty()) {
        // Removing the key keeps an emptied list from coming back at the next start.
        remove(QStringLiteral("Collage/RecentUrls"));
    } else {
        QStringList list;
        for (const QUrl &url : qAsConst(urls))
            list.append(url.toString());
        setValue(QStringLiteral("Collage/RecentUrls"), list);
    }
    sync();
}

Settings *Settings::instance()
{
    // The static is initialised once, at the first call. The folder depends on the application's
    // and organisation's names, so these must be set before that.
    static Settings *settings = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The whole path: on a fresh account even the parent of the folder may be missing.
        QDir().mkpath(folder);
        auto *created = new Settings(folder + QStringLiteral("/GifSettings.ini"),
                                     QSettings::IniFormat, nullptr);
        // The file is replaced as a whole, so an interrupted write leaves the old one intact.
        created->setAtomicSyncRequired(true);
        return created;
    }();
    return settings;
}

void Settings::store(const QString &key, const QVariant &value)
{
    setValue(key, value);
    // Writes now instead of waiting for the event loop, so a later crash does not lose the choice.
    sync();
}

QString Settings::picturesFolder(const QString &key)
{
    return existingFolder(value(key).toString(), picturesPath);
}

int Settings::gifQuality()
{
    bool ok = false;
    // A missing entry gives 90 with ok true, while text that is no number gives ok false.
    const int quality = value(QStringLiteral("gif/quality"), 90).toInt(&ok);
    // A damaged entry must not reach the encoder as 0.
    if (!ok)
        return 90;
    // An out-of-range number is pulled to the nearest limit: 250 gives 100 and 0 gives 1. The
    // setter stores its value unchecked, so this is where the range is enforced.
    return qBound(MinQuality, quality, MaxQuality);
}

void Settings::setGifQuality(int quality)
{
    store(QStringLiteral("gif/quality"), quality);
}

int Settings::language()
{
    // QSettings drops the leading slash, so the key equals "app/language". The default of 0 stands
    // for no choice and makes currentLanguage() use the system's.
    return value(QStringLiteral("/app/language"), 0).toInt();
}

void Settings::setLanguage(int language)
{
    store(QStringLiteral("/app/language"), language);
}

int Settings::videoVolume()
{
    return value(QStringLiteral("video2gif/volume"), 100).toInt();
}

void Settings::setVideoVolume(int volume)
{
    store(QStringLiteral("video2gif/volume"), volume);
}

bool Settings::video2gifFirst()
{
    // True until the setter stores something else.
    return value(QStringLiteral("video2gif/first"), true).toBool();
}

void Settings::setVideo2gifFirst(bool first)
{
    store(QStringLiteral("video2gif/first"), first);
}

bool Settings::gif2gifFirst()
{
    return value(QStringLiteral("gif2gif/first"), true).toBool();
}

void Settings::setGif2gifFirst(bool first)
{
    store(QStringLiteral("gif2gif/first"), first);
}

bool Settings::photo2gifFirst()
{
    return value(QStringLiteral("photo2gif/first"), true).toBool();
}

void Settings::setPhoto2gifFirst(bool first)
{
    store(QStringLiteral("photo2gif/first"), first);
}

QString Settings::lastBackgroundDir()
{
    return picturesFolder(QStringLiteral("app/lastBackgroundDir"));
}

void Settings::setLastBackgroundDir(const QString &dir)
{
    store(QStringLiteral("app/lastBackgroundDir"), dir);
}

QString Settings::frameDir()
{
    return picturesFolder(QStringLiteral("photo2gif/frameDir"));
}

void Settings::setFrameDir(const QString &dir)
{
    store(QStringLiteral("photo2gif/frameDir"), dir);
}

QString Settings::lastCanvasDir()
{
    return picturesFolder(QStringLiteral("app/lastCanvasDir"));
}

void Settings::setLastCanvasDir(const QString &dir)
{
    store(QStringLiteral("app/lastCanvasDir"), dir);
}

QString Settings::gifExportDir()
{
    return picturesFolder(QStringLiteral("common/gifExportDir"));
}

void Settings::setGifExportDir(const QString &dir)
{
    store(QStringLiteral("common/gifExportDir"), dir);
}

QString Settings::stickerDir()
{
    return picturesFolder(QStringLiteral("common/stickerDir"));
}

void Settings::setStickerDir(const QString &dir)
{
    store(QStringLiteral("common/stickerDir"), dir);
}

QString Settings::gif2gifDir()
{
    return picturesFolder(QStringLiteral("gif2gif/dir"));
}

void Settings::setGif2gifDir(const QString &dir)
{
    store(QStringLiteral("gif2gif/dir"), dir);
}

QString Settings::videoDir()
{
    // Videos start from the movies folder, unlike the other folder getters, which use pictures.
    return existingFolder(value(QStringLiteral("video2gif/videoDir")).toString(), moviesPath);
}

void Settings::setVideoDir(const QString &dir)
{
    store(QStringLiteral("video2gif/videoDir"), dir);
}

QList<QUrl> Settings::recentUrls() const
{
    return urls;
}

void Settings::removeRecentUrl(const QUrl &url)
{
    // Changes the list in memory only; the file follows in the destructor.
    urls.removeAll(url);
}

void Settings::addRecentUrl(const QUrl &url)
{
    // Removing the address first avoids a duplicate and moves a known one to the front. The list
    // is then cut to seven, so it holds at most eight after the insertion; adding one of eight
    // again loses none of the others.
    urls.removeAll(url);
    while (urls.size() > 7)
        urls.removeLast();
    urls.prepend(url);
}

QSettings *sharedSettings()
{
    // Read from the program's own folder, not from wherever the program was started.
    static QSettings *shared =
        new QSettings(QCoreApplication::applicationDirPath() + QStringLiteral("/Settings.ini"),
                      QSettings::IniFormat, nullptr);
    return shared;
}

QString updateFeedUrl()
{
    // An entry in the file overrides the built-in address.
    return sharedSettings()
        ->value(QStringLiteral("checkupdate/url"), QStringLiteral(VG_UPDATE_FEED_URL))
        .toString();
}
