#pragma once

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <QWidget>

class QNetworkAccessManager;

namespace Ui {
class Downloader;
}

// The download window: fetches the offered installer into a private folder under the download
// folder, shows progress, size and time remaining, verifies the file and offers to start it.
class Downloader : public QWidget
{
    Q_OBJECT

public:
    explicit Downloader(QWidget *parent = nullptr);
    ~Downloader() override;

    // Name used when the feed's address names no usable file.
    static QString defaultFileName();
    // Subfolder of the download folder that receives the installer.
    static QString privateFolderName();
    // Redirects by "Location" header restarted before the download is given up.
    static constexpr int MaxRestarts = 5;

    static QString sizeText(qint64 bytes);
    static QString timeRemainingText(double seconds);

    void setDownloadDir(const QString &downloadDir);
    QString downloadDir() const;
    // Folder that holds the partial and the final file.
    QString targetDir() const;
    QString fileName() const { return m_fileName; }
    QString finalFilePath() const;
    bool useCustomInstallProcedures() const { return m_useCustomInstallProcedures; }
    bool isDownloading() const;

public slots:
    void setUrlId(const QString &url);
    void startDownload(const QUrl &url);
    void setFileName(const QString &file);
    void setUserAgentString(const QString &agent);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);
    // The installer's SHA-256 as the feed states it (64 hex digits).
    void setSha256(const QString &digest);

signals:
    void downloadFinished(const QString &url, const QString &filepath);

private slots:
    void finished();
    bool openDownload();
    void installUpdate();
    void cancelDownload();
    void writeFile(qlonglong received, qlonglong total);
    void calculateSizes(qlonglong received, qlonglong total);
    void updateProgress(qlonglong received, qlonglong total);
    void calculateTimeRemaining(qlonglong received, qlonglong total);
    void onReadyRead();
    void onError(QNetworkReply::NetworkError error);
    void clearUp();

private:
    void begin(const QUrl &url);
    void failDownload();
    void showError(const QString &text);
    void quitWhenMandatory();
    bool completeFile();
    QString partialFilePath() const;

    QString m_urlId;
    qint64 m_startTime = 0;
    QDir m_downloadDir;
    QString m_fileName;
    Ui::Downloader *ui = nullptr;
    QNetworkReply *m_reply = nullptr;
    QFile m_partialFile;
    QString m_userAgentString;
    bool m_useCustomInstallProcedures = false;
    bool m_mandatoryUpdate = false;
    QNetworkAccessManager *m_manager = nullptr;
    QString m_sha256;
    int m_restarts = 0;
    bool m_writeFailed = false;
    bool m_declined = false;
};
