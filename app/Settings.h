#pragma once

#include <QList>
#include <QSettings>
#include <QUrl>

// The user's choices and last-used folders in "GifSettings.ini" in the application-data folder.
// Every setter writes the file at once.
class Settings : public QSettings
{
public:
    Settings(const QString &fileName, QSettings::Format format, QObject *parent = nullptr);
    ~Settings() override;

    static Settings *instance();

    int gifQuality();
    void setGifQuality(int quality);
    int language();
    void setLanguage(int language);
    int videoVolume();
    void setVideoVolume(int volume);
    bool video2gifFirst();
    void setVideo2gifFirst(bool first);
    bool gif2gifFirst();
    void setGif2gifFirst(bool first);
    bool photo2gifFirst();
    void setPhoto2gifFirst(bool first);

    QString lastBackgroundDir();
    void setLastBackgroundDir(const QString &dir);
    QString frameDir();
    void setFrameDir(const QString &dir);
    QString lastCanvasDir();
    void setLastCanvasDir(const QString &dir);
    QString gifExportDir();
    void setGifExportDir(const QString &dir);
    QString stickerDir();
    void setStickerDir(const QString &dir);
    QString gif2gifDir();
    void setGif2gifDir(const QString &dir);
    QString videoDir();
    void setVideoDir(const QString &dir);

    QList<QUrl> recentUrls() const;
    void removeRecentUrl(const QUrl &url);
    void addRecentUrl(const QUrl &url);

    // The quality range of the GIF encoder.
    static constexpr int MinQuality = 1;
    static constexpr int MaxQuality = 100;

private:
    void store(const QString &key, const QVariant &value);
    QString picturesFolder(const QString &key);

    QList<QUrl> urls;
};

// Fallback folders: the pictures folder (else the documents folder) and the documents folder
// (else the current folder).
QString picturesPath();
QString documentsPath();

// "Settings.ini" beside the executable: the update-feed address.
QSettings *sharedSettings();
QString updateFeedUrl();
