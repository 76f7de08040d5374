/*
 * Keeps one updater per feed address and forwards each call to it. updaterForUrl does the lookup
 * and creates the updater when the address is new, so no separate registration is needed, and a
 * setting made before checkForUpdates is in force for that check. Results travel the other way:
 * the signals of each updater are re-emitted by the single instance, so a caller connects to one
 * object for all feeds.
 */
#include "updater/UpdateCenter.h"

#include "updater/Updater.h"

QStringList UpdateCenter::updaterUrls;
QList<Updater *> UpdateCenter::updaters;

UpdateCenter::UpdateCenter() = default;

UpdateCenter::~UpdateCenter()
{
    // Both lists are emptied together, so that no index stays valid in only one of them.
    updaterUrls.clear();
    for (Updater *updater : std::as_const(updaters))
        updater->deleteLater();
    updaters.clear();
}

UpdateCenter *UpdateCenter::instance()
{
    // Built on the first call and destroyed at program exit; callers must not delete the returned
    // pointer.
    static UpdateCenter center;
    return &center;
}

Updater *UpdateCenter::updaterForUrl(const QString &url)
{
    // Addresses are compared as plain text: one that differs only by a trailing slash gets an
    // updater of its own, with default settings.
    if (!updaterUrls.contains(url)) {
        auto *updater = new Updater;
        updater->setUrl(url);
        // The two appends belong together: with two feeds known, the new address and its updater
        // both take index 2, which the return below relies on.
        updaterUrls.append(url);
        updaters.append(updater);
        // Connected only at creation; connecting on every lookup would deliver each signal several
        // times.
        connect(updater, &Updater::checkingFinished, this, &UpdateCenter::checkingFinished);
        connect(updater, &Updater::downloadFinished, this, &UpdateCenter::downloadFinished);
        connect(updater, &Updater::appcastDownloaded, this, &UpdateCenter::appcastDownloaded);
    }
    return updaters.at(updaterUrls.indexOf(url));
}

// Asking about an unknown address creates its updater too, and the answer is then the default,
// such as true for notifyOnUpdate and false for updateAvailable.
bool UpdateCenter::useCustomAppcast(const QString &url) { return updaterForUrl(url)->useCustomAppcast(); }
bool UpdateCenter::notifyOnUpdate(const QString &url) { return updaterForUrl(url)->notifyOnUpdate(); }
bool UpdateCenter::notifyOnFinish(const QString &url) { return updaterForUrl(url)->notifyOnFinish(); }
bool UpdateCenter::updateAvailable(const QString &url) { return updaterForUrl(url)->updateAvailable(); }
bool UpdateCenter::downloaderEnabled(const QString &url) { return updaterForUrl(url)->downloaderEnabled(); }
bool UpdateCenter::useCustomInstallProcedures(const QString &url)
{
    return updaterForUrl(url)->useCustomInstallProcedures();
}

// The page, changelog, download address and latest version stay empty until a matching feed entry
// has been read.
QString UpdateCenter::openUrl(const QString &url) { return updaterForUrl(url)->openUrl(); }
QString UpdateCenter::changelog(const QString &url) { return updaterForUrl(url)->changelog(); }
QString UpdateCenter::moduleName(const QString &url) { return updaterForUrl(url)->moduleName(); }
QString UpdateCenter::downloadUrl(const QString &url) { return updaterForUrl(url)->downloadUrl(); }
QString UpdateCenter::platformKey(const QString &url) { return updaterForUrl(url)->platformKey(); }
QString UpdateCenter::latestVersion(const QString &url) { return updaterForUrl(url)->latestVersion(); }
QString UpdateCenter::moduleVersion(const QString &url) { return updaterForUrl(url)->moduleVersion(); }
QString UpdateCenter::userAgentString(const QString &url) { return updaterForUrl(url)->userAgentString(); }

// Returns before the result is known; wait for checkingFinished before reading the getters.
void UpdateCenter::checkForUpdates(const QString &url) { updaterForUrl(url)->checkForUpdates(); }
void UpdateCenter::setModuleName(const QString &url, const QString &name)
{
    updaterForUrl(url)->setModuleName(name);
}
void UpdateCenter::setModuleChannel(const QString &url, int channel)
{
    updaterForUrl(url)->setChannel(channel);
}
void UpdateCenter::setNotifyOnUpdate(const QString &url, bool notify)
{
    updaterForUrl(url)->setNotifyOnUpdate(notify);
}
void UpdateCenter::setNotifyOnFinish(const QString &url, bool notify)
{
    updaterForUrl(url)->setNotifyOnFinish(notify);
}
void UpdateCenter::setPlatformKey(const QString &url, const QString &platform)
{
    updaterForUrl(url)->setPlatformKey(platform);
}
void UpdateCenter::setModuleVersion(const QString &url, const QString &version)
{
    updaterForUrl(url)->setModuleVersion(version);
}
void UpdateCenter::setDownloaderEnabled(const QString &url, bool enabled)
{
    updaterForUrl(url)->setDownloaderEnabled(enabled);
}
void UpdateCenter::setUserAgentString(const QString &url, const QString &agent)
{
    updaterForUrl(url)->setUserAgentString(agent);
}
void UpdateCenter::setUseCustomAppcast(const QString &url, bool customAppcast)
{
    updaterForUrl(url)->setUseCustomAppcast(customAppcast);
}
void UpdateCenter::setUseCustomInstallProcedures(const QString &url, bool custom)
{
    updaterForUrl(url)->setUseCustomInstallProcedures(custom);
}
void UpdateCenter::setMandatoryUpdate(const QString &url, bool mandatory_update)
{
    // A feed entry that carries its own mandatory flag replaces this value during the check.
    updaterForUrl(url)->setMandatoryUpdate(mandatory_update);
}
void UpdateCenter::setDownloadDir(const QString &url, const QString &downloadDir)
{
    updaterForUrl(url)->setDownloadDir(downloadDir);
}
