#pragma once

#include <QObject>
#include <QString>

class Downloader;
class QJsonDocument;
class QNetworkAccessManager;
class QNetworkReply;

// Checks one update feed: fetches the JSON document, picks this program's entry, compares the
// versions and offers the update.
class Updater : public QObject
{
    Q_OBJECT

public:
    Updater();
    ~Updater() override;

    // True when `latest` is a newer dotted version than `installed`.
    static bool isVersionNewer(const QString &latest, const QString &installed);

    // Feed replies larger than this are refused.
    static constexpr qint64 MaxFeedSize = 1024 * 1024;
    // The whole check, redirects included, ends after this time.
    static constexpr int FeedTimeoutMs = 30000;
    // The most characters of a feed's version text that a prompt shows.
    static constexpr int MaxShownVersion = 64;
    // Redirect targets of the feed followed by hand before giving up.
    static constexpr int MaxFeedRestarts = 5;

    QString url() const { return m_url; }
    QString userAgentString() const { return m_userAgentString; }
    bool useCustomAppcast() const { return m_useCustomAppcast; }
    bool notifyOnUpdate() const { return m_notifyOnUpdate; }
    bool notifyOnFinish() const { return m_notifyOnFinish; }
    bool updateAvailable() const { return m_updateAvailable; }
    bool downloaderEnabled() const { return m_downloaderEnabled; }
    bool mandatoryUpdate() const { return m_mandatoryUpdate; }
    int channel() const { return m_channel; }
    QString openUrl() const { return m_openUrl; }
    QString platformKey() const { return m_platformKey; }
    QString changelog() const { return m_changelog; }
    QString moduleName() const { return m_moduleName; }
    QString downloadUrl() const { return m_downloadUrl; }
    QString moduleVersion() const { return m_moduleVersion; }
    QString latestVersion() const { return m_latestVersion; }
    QString sha256() const { return m_sha256; }
    bool useCustomInstallProcedures() const;
    Downloader *downloader() const { return m_downloader; }

    // For tests: a shorter deadline for the check.
    void setFeedTimeout(int ms) { m_feedTimeoutMs = ms; }

public slots:
    void checkForUpdates();
    void setUrl(const QString &url);
    void setModuleName(const QString &name);
    void setNotifyOnUpdate(bool notify);
    void setNotifyOnFinish(bool notify);
    void setUserAgentString(const QString &agent);
    void setModuleVersion(const QString &version);
    void setDownloaderEnabled(bool enabled);
    void setPlatformKey(const QString &platformKey);
    void setUseCustomAppcast(bool customAppcast);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);
    void setDownloadDir(const QString &downloadDir);
    void setChannel(int channel);

signals:
    void checkingFinished(const QString &url);
    void downloadFinished(const QString &url, const QString &filepath);
    void appcastDownloaded(const QString &url, const QByteArray &data);

private slots:
    void onReply(QNetworkReply *reply);
    void setUpdateAvailable(bool available);

private:
    void sendRequest();
    void readFeed(const QJsonDocument &document);
    void finishCheck(bool available);

    QString m_url;
    QString m_userAgentString;
    bool m_useCustomAppcast = false;
    bool m_notifyOnUpdate = true;
    bool m_notifyOnFinish = false;
    bool m_updateAvailable = false;
    bool m_downloaderEnabled = true;
    bool m_mandatoryUpdate = false;
    int m_channel = 0;
    QString m_openUrl;
    QString m_platformKey;
    QString m_changelog;
    QString m_moduleName;
    QString m_downloadUrl;
    QString m_moduleVersion;
    QString m_latestVersion;
    QString m_sha256;
    Downloader *m_downloader = nullptr;
    QNetworkAccessManager *m_manager = nullptr;
    int m_restarts = 0;
    int m_feedTimeoutMs = FeedTimeoutMs;
};
