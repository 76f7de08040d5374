/*
 * Gives the program one object through which it configures, starts and observes update checks for
 * several feeds. A caller takes instance(), applies the setters for a feed, connects to the
 * signals and calls checkForUpdates; the getters have the feed's values once checkingFinished
 * arrives. The updaters are shared, static state, so two parts of the program that use the same
 * address also share its settings.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class Updater;

// Process-wide front end of the software update. Every slot and getter takes the feed address
// as its first argument and acts on the checker of that address, created on first use.
class UpdateCenter : public QObject
{
    Q_OBJECT

public:
    static UpdateCenter *instance();
    ~UpdateCenter() override;

    // Never null; the updater stays owned by this class.
    Updater *updaterForUrl(const QString &url);

    bool useCustomAppcast(const QString &url);
    bool notifyOnUpdate(const QString &url);
    bool notifyOnFinish(const QString &url);
    // False until a check has found a newer version.
    bool updateAvailable(const QString &url);
    bool downloaderEnabled(const QString &url);
    bool useCustomInstallProcedures(const QString &url);

    QString openUrl(const QString &url);
    QString changelog(const QString &url);
    QString moduleName(const QString &url);
    QString downloadUrl(const QString &url);
    QString platformKey(const QString &url);
    QString latestVersion(const QString &url);
    QString moduleVersion(const QString &url);
    QString userAgentString(const QString &url);

public slots:
    void checkForUpdates(const QString &url);
    void setModuleName(const QString &url, const QString &name);
    // Only feed entries with this channel number are considered; the default is 0.
    void setModuleChannel(const QString &url, int channel);
    void setNotifyOnUpdate(const QString &url, bool notify);
    void setNotifyOnFinish(const QString &url, bool notify);
    void setPlatformKey(const QString &url, const QString &platform);
    void setModuleVersion(const QString &url, const QString &version);
    void setDownloaderEnabled(const QString &url, bool enabled);
    void setUserAgentString(const QString &url, const QString &agent);
    void setUseCustomAppcast(const QString &url, bool customAppcast);
    void setUseCustomInstallProcedures(const QString &url, bool custom);
    void setMandatoryUpdate(const QString &url, bool mandatory_update);
    void setDownloadDir(const QString &url, const QString &downloadDir);

signals:
    void checkingFinished(const QString &url);
    // Emitted only with the custom appcast switched on, just before checkingFinished, and carries
    // the feed's raw bytes.
    void appcastDownloaded(const QString &url, const QByteArray &data);
    void downloadFinished(const QString &url, const QString &filepath);

private:
    // Private, so that instance() is the only way to get an object.
    UpdateCenter();

    // Parallel lists: the updater of updaterUrls[i] is updaters[i].
    static QStringList updaterUrls;
    static QList<Updater *> updaters;
};
