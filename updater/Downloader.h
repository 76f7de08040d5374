#pragma once

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QString>
#include <QTimer>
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
    // The largest installer accepted; a longer body is stopped and thrown away.
    static constexpr qint64 MaxInstallerBytes = qint64(512) * 1024 * 1024;
    // A download that brings fewer bytes than this within one stall period has stalled.
    static constexpr qint64 StallBytes = 1024;
    static constexpr int StallPeriodMs = 30000;
    // However steadily the bytes come, an installer that is not in after this is given up.
    static constexpr int DeadlineMs = 30 * 60 * 1000;

    static QString sizeText(qint64 bytes);
    static QString timeRemainingText(double seconds);

    void setDownloadDir(const QString &downloadDir);
    QString downloadDir() const;
    // Folder that holds the partial and the final file.
    QString targetDir() const;
    QString fileName() const { return m_fileName; }
    QString finalFilePath() const;
    // The file that receives the body until it is complete: a short name of its own, so that a
    // long installer name still leaves room for it.
    QString partialFilePath() const;
    // For tests: a shorter stall period, deadline and a smaller cap.
    void setStallPeriod(int ms) { m_stallPeriodMs = ms; }
    void setDeadline(int ms) { m_deadlineMs = ms; }
    void setSizeCap(qint64 bytes) { m_sizeCap = bytes; }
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
    void failDownload(const QString &text = QString());
    void stopWith(const QString &text);
    void removeFiles();
    void checkStall();
    void checkDeadline();
    void showError(const QString &text);
    void quitWhenMandatory();
    bool completeFile();
    // The body's length as the server states it, or -1 when it states none that counts.
    qint64 statedLength() const;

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
    bool m_stopped = false;      // the user stopped the download
    qint64 m_written = 0;
    qint64 m_writtenAtLastCheck = 0;
    int m_stallPeriodMs = StallPeriodMs;
    qint64 m_sizeCap = MaxInstallerBytes;
    QTimer *m_stallTimer = nullptr;
    int m_deadlineMs = DeadlineMs;
    QTimer *m_deadlineTimer = nullptr;
};
