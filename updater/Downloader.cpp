/*
 * Downloads an update installer into a folder of its own, checks it and offers to start it, with a
 * small window showing progress. startDownload arms the overall deadline, and begin opens the
 * partial file and sends the request. Progress signals drive writeFile; finished then either goes
 * back to begin for a redirect or lets completeFile give the file its final name before
 * InstallerVerifier checks it. Refusals, time-outs and network errors go through failDownload,
 * which deletes the files and shows a message. m_reply ties the steps together: clearUp ends the
 * transfer it points to and sets it to null.
 */
#include "updater/Downloader.h"

#include "ui_Downloader.h"
#include "updater/InstallerVerifier.h"
#include "updater/UpdatePolicy.h"
#include "updater/UpdatePrompts.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QProcess>

#include <cmath>

namespace {
// On a folder the execute bit is the right to enter it, so the owner needs it as well as read and
// write.
constexpr auto PrivateFolderPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner;
}

Downloader::Downloader(QWidget *parent)
    : QWidget(parent)
    , m_downloadDir(QDir::homePath() + QStringLiteral("/Downloads/"))
    , ui(new Ui::Downloader)
    , m_manager(new QNetworkAccessManager)
{
    ui->setupUi(this);
    setWindowIcon(QIcon());
    // CustomizeWindowHint without a close button hint leaves the title bar without one, so the
    // window is left through the Stop button and cancelDownload.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    ui->openButton->setEnabled(false);
    ui->openButton->hide();
    connect(ui->stopButton, &QPushButton::clicked, this, &Downloader::cancelDownload);
    connect(ui->openButton, &QPushButton::clicked, this, &Downloader::installUpdate);
    // The stall timer repeats for as long as a transfer runs, while the deadline timer fires once
    // per startDownload.
    m_stallTimer = new QTimer(this);
    connect(m_stallTimer, &QTimer::timeout, this, &Downloader::checkStall);
    m_deadlineTimer = new QTimer(this);
    m_deadlineTimer->setSingleShot(true);
    connect(m_deadlineTimer, &QTimer::timeout, this, &Downloader::checkDeadline);
    setFixedSize(minimumSizeHint());
}

Downloader::~Downloader()
{
    delete ui;
    // The reply goes before the manager that created it, and is disconnected first so that its end
    // cannot call slots that use the deleted ui.
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        delete m_reply;
    }
    delete m_manager;
}

QString Downloader::defaultFileName()
{
    return QStringLiteral("QSU_Update.bin");
}

QString Downloader::privateFolderName()
{
    return QStringLiteral("updates");
}

void Downloader::setUrlId(const QString &url) { m_urlId = url; }

void Downloader::setFileName(const QString &file)
{
    // The name comes from outside: anything that could leave the folder or name something odd
    // is replaced by the fixed name.
    const QString safe = UpdatePolicy::safeFileName(file);
    m_fileName = safe.isEmpty() ? defaultFileName() : safe;
}

void Downloader::setUserAgentString(const QString &agent) { m_userAgentString = agent; }
void Downloader::setUseCustomInstallProcedures(bool custom) { m_useCustomInstallProcedures = custom; }
void Downloader::setMandatoryUpdate(bool mandatory_update) { m_mandatoryUpdate = mandatory_update; }
void Downloader::setSha256(const QString &digest) { m_sha256 = digest; }

// Compares absolute paths, so another spelling of the current folder, such as a relative one,
// changes nothing.
void Downloader::setDownloadDir(const QString &downloadDir)
{
    if (m_downloadDir.absolutePath() != QDir(downloadDir).absolutePath())
        m_downloadDir = QDir(downloadDir);
}

QString Downloader::downloadDir() const
{
    return m_downloadDir.absolutePath();
}

// A subfolder of the download folder, so that the permissions set in begin apply to it and not to
// the user's own folder.
QString Downloader::targetDir() const
{
    return m_downloadDir.absoluteFilePath(privateFolderName());
}

QString Downloader::finalFilePath() const
{
    return targetDir() + QLatin1Char('/') + m_fileName;
}

// A fixed name in the same folder as the final file, so completeFile only has to rename it.
QString Downloader::partialFilePath() const
{
    return targetDir() + QStringLiteral("/download.part");
}

// A reply that has finished but is still held counts as not downloading; that is the state while
// finished runs installUpdate.
bool Downloader::isDownloading() const
{
    return m_reply && !m_reply->isFinished();
}

void Downloader::startDownload(const QUrl &url)
{
    // Reset only here: begin also runs for each redirect, and a reset there would let a chain of
    // redirects go on without end.
    m_restarts = 0;
    // One deadline for the whole download, redirects included.
    m_deadlineTimer->start(m_deadlineMs);
    begin(url);
}

void Downloader::begin(const QUrl &url)
{
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->stopButton->setText(tr("Stop"));
    ui->openButton->setEnabled(false);
    ui->openButton->hide();
    ui->downloadLabel->setText(tr("Downloading updates"));
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + tr("unknown"));

    // Ends a transfer that may still be running and closes its file before the counters restart
    // from zero.
    clearUp();
    m_writeFailed = false;
    m_stopped = false;
    m_written = m_writtenAtLastCheck = 0;
    // finalFilePath needs a name before removeFiles runs; with an empty one it would point at the
    // folder itself.
    if (m_fileName.isEmpty())
        m_fileName = defaultFileName();

    showNormal();
    // Redirect targets come through begin too, so each address is tested here before it is
    // requested.
    if (!UpdatePolicy::isFetchAllowed(url)) {
        failDownload();
        return;
    }

    // The installer lives in a folder of its own, readable by this user only.
    const QString folder = targetDir();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, PrivateFolderPermissions);
    // Also deletes an earlier installer of the same name, so a file found there later comes from
    // this download.
    removeFiles();
    // The partial file is opened before anything is fetched: without it nothing can be kept.
    m_partialFile.setFileName(partialFilePath());
    if (!m_partialFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        failDownload();
        return;
    }

    QNetworkRequest request(url);
    if (!m_userAgentString.isEmpty())
        request.setRawHeader("User-Agent", m_userAgentString.toUtf8());
    // This limit ends a transfer on which nothing moves; checkStall, with the same period, also
    // ends one that only trickles.
    request.setTransferTimeout(m_stallPeriodMs);
    m_reply = m_manager->get(request);
    m_stallTimer->start(m_stallPeriodMs);
    m_startTime = QDateTime::currentSecsSinceEpoch();

    connect(m_reply, &QNetworkReply::downloadProgress, this, &Downloader::updateProgress);
    connect(m_reply, &QNetworkReply::finished, this, &Downloader::finished);
    connect(m_reply, &QNetworkReply::readyRead, this, &Downloader::onReadyRead);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &Downloader::onError);
}

void Downloader::updateProgress(qlonglong received, qlonglong total)
{
    // The body of a redirect answer is neither shown as progress nor written to the file.
    if (!m_reply || !m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().isEmpty())
        return;

    ui->progressBar->setMinimum(0);
    // Without a known total, a range of 0 to 0 turns the bar into a busy indicator.
    if (total <= 0) {
        ui->progressBar->setMaximum(0);
        ui->progressBar->setValue(-1);
        ui->downloadLabel->setText(tr("Downloading Updates") + QStringLiteral("..."));
        ui->timeLabel->setText(QStringLiteral("%1: %2").arg(tr("Time Remaining"), tr("Unknown")));
    } else {
        ui->progressBar->setMaximum(100);
        // For example, 512000 of 2048000 bytes gives 25.
        ui->progressBar->setValue(int(received * 100 / total));
        calculateSizes(received, total);
        calculateTimeRemaining(received, total);
    }
    writeFile(received, total);
}

// Moves what the reply has buffered into the partial file. The size is tested before reading, so
// an oversized chunk never reaches the disk. With 1000 bytes stated, a higher cap, 900 written and
// 150 waiting, 1050 exceeds 1000 and the download stops. After stopWith m_reply is null, so
// callers must test it again.
void Downloader::writeFile(qlonglong, qlonglong total)
{
    if (!m_reply || !m_partialFile.isOpen())
        return;
    // Neither a stated nor an unstated length may take more than the cap, nor the body more than
    // it stated.
    const qint64 stated = statedLength();
    const qint64 limit = stated >= 0 ? qMin(stated, m_sizeCap) : m_sizeCap;
    if (total > m_sizeCap || m_written + m_reply->bytesAvailable() > limit) {
        stopWith(tr("The update is larger than expected."));
        return;
    }
    const QByteArray chunk = m_reply->readAll();
    // Flushing each chunk makes a full disk show up here, not only when the file is closed.
    if (m_partialFile.write(chunk) != chunk.size() || !m_partialFile.flush()) {
        m_writeFailed = true;
        stopWith(tr("Cannot execute downloaded package!"));
        return;
    }
    m_written += chunk.size();
}

// Gives the body length to expect, or -1 when it is unknown. With a content encoding the header
// counts encoded bytes while the file receives decoded ones, so the two cannot be compared. Needs
// a non-null m_reply.
qint64 Downloader::statedLength() const
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = m_reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (!length.isValid() || !(encoding.isEmpty() || encoding == "identity"))
        return -1;
    return length.toLongLong();
}

void Downloader::checkStall()
{
    if (!isDownloading()) {
        m_stallTimer->stop();
        return;
    }
    // Counts bytes written to disk since the last tick; each period must bring at least
    // StallBytes.
    if (m_written - m_writtenAtLastCheck < StallBytes) {
        stopWith(tr("The download timed out."));
        return;
    }
    m_writtenAtLastCheck = m_written;
}

void Downloader::checkDeadline()
{
    if (isDownloading())
        stopWith(tr("The download timed out."));
}

// Ends the transfer first, so no more data arrives while failDownload shows its message.
void Downloader::stopWith(const QString &text)
{
    clearUp();
    failDownload(text);
}

void Downloader::removeFiles()
{
    m_partialFile.close();
    QFile::remove(partialFilePath());
    QFile::remove(finalFilePath());
}

// The shifts round down: 1536 bytes reads as 1 KB, 1048575 as 1023 KB and 1048576 as 1 MB.
QString Downloader::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return tr("%1 bytes").arg(bytes);
    if (bytes > 1048575)
        return tr("%1 MB").arg(bytes >> 20);
    return tr("%1 KB").arg(bytes >> 10);
}

void Downloader::calculateSizes(qlonglong received, qlonglong total)
{
    ui->downloadLabel->setText(tr("Downloading updates") + QStringLiteral(" (") + sizeText(received)
                               + QLatin1Char(' ') + tr("of") + QLatin1Char(' ') + sizeText(total)
                               + QLatin1Char(')'));
}

// Each unit starts just above its limit: 60 gives 60 seconds, 90 gives 2 minutes (1.5 + 0.5), 7200
// gives 120 minutes and 7201 about 2 hours. The cap of 1e12 keeps the conversion to an integer in
// range.
QString Downloader::timeRemainingText(double remaining)
{
    // Whole counts, rounded half up; an endless estimate (nothing received yet) reads as hours.
    const auto whole = [](double v) { return qint64(std::min(v, 1e12)); };
    if (!std::isfinite(remaining) || remaining > 7200) {
        const qint64 hours = std::isfinite(remaining) ? whole(remaining / 3600 + 0.5) : 1;
        return hours <= 1 ? tr("about one hour") : tr("about %1 hours").arg(hours);
    }
    if (remaining > 60) {
        const qint64 minutes = whole(remaining / 60 + 0.5);
        return minutes <= 1 ? tr("1 minute") : tr("%1 minutes").arg(minutes);
    }
    const qint64 seconds = whole(remaining + 0.5);
    return seconds <= 1 ? tr("1 second") : tr("%1 seconds").arg(seconds);
}

// Uses the average rate since begin. With 2000000 of 10000000 bytes after 4 s, the rate is 500000
// per second and 16 seconds remain. The clock counts whole seconds, so the first moments have no
// elapsed time to divide by and leave the label as it is.
void Downloader::calculateTimeRemaining(qlonglong received, qlonglong total)
{
    const qint64 elapsed = QDateTime::currentSecsSinceEpoch() - m_startTime;
    if (elapsed <= 0)
        return;
    const double rate = double(received) / double(elapsed);
    const double remaining = double(total - received) / rate;
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + timeRemainingText(remaining));
}

// Data is taken in updateProgress, and completeFile collects what is left at the end.
void Downloader::onReadyRead() {}

// The error is read from the reply in finished, which handles all outcomes in one place.
void Downloader::onError(QNetworkReply::NetworkError) {}

void Downloader::finished()
{
    // Ignores a reply that is no longer the current one.
    if (!m_reply || sender() != m_reply)
        return;

    const QNetworkReply::NetworkError error = m_reply->error();
    // Must come before the error tests: the user's own abort also reports OperationCanceledError
    // and would be shown as a time-out.
    if (m_stopped) {
        clearUp();
        removeFiles();
        return;
    }
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        // Stopped by the transfer time-out: nothing arrived for a whole stall period.
        stopWith(tr("The download timed out."));
        return;
    }
    if (error != QNetworkReply::NoError) {
        failDownload();
        return;
    }

    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 307 || m_reply->rawHeaderList().contains("Location")) {
        const QUrl here = m_reply->url();
        // Location may be relative, so it is resolved against the address just fetched.
        const QUrl next = here.resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
        const bool downgrade = here.scheme() == QLatin1String("https")
                && next.scheme() != QLatin1String("https");
        if (m_restarts >= MaxRestarts || downgrade || next.isEmpty()) {
            failDownload();
            return;
        }
        ++m_restarts;
        clearUp();
        begin(next);
        return;
    }

    // Success is only what passed the check, whoever installs it afterwards.
    if (!completeFile() || !InstallerVerifier::verify(finalFilePath(), m_sha256)) {
        failDownload();
        return;
    }

    m_deadlineTimer->stop();
    emit downloadFinished(m_urlId, finalFilePath());
    // Reset here because installUpdate returns at once with custom procedures. Only a declined
    // prompt keeps the window open, for its Open button.
    m_declined = false;
    installUpdate();
    clearUp();
    if (!m_declined)
        hide();
}

// Turns the partial file into the installer under its final name. Returns false, leaving the
// deletion to failDownload, if writing failed, the length is wrong or the rename does not work.
bool Downloader::completeFile()
{
    // Takes the bytes still unread in the reply. A refusal in there clears m_reply, which the next
    // test catches before statedLength would use it.
    writeFile(0, 0);
    if (!m_reply || !m_partialFile.isOpen())
        return false;
    m_partialFile.close();
    const QString partial = partialFilePath();
    QFileInfo info(partial);
    if (m_writeFailed || !info.isFile())
        return false;

    // A body that ended early must not pass for the whole installer.
    const qint64 stated = statedLength();
    if (stated >= 0 && info.size() != stated)
        return false;

    const QString final = finalFilePath();
    // QFile::rename does not overwrite an existing file, so an old one has to go first.
    if (QFileInfo::exists(final) && !QFile::remove(final))
        return false;
    return QFile::rename(partial, final);
}

// Timers, transfer and files are dealt with before the message, so none of them depends on how
// long it stays open. An empty text selects the general message.
void Downloader::failDownload(const QString &text)
{
    m_stallTimer->stop();
    m_deadlineTimer->stop();
    clearUp();
    // Nothing of a failed download stays on disk.
    removeFiles();
    showError(text.isEmpty() ? tr("Cannot execute downloaded package!") : text);
    quitWhenMandatory();
}

void Downloader::showError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, tr("Error"), text, QMessageBox::Close, this);
    UpdatePrompts::exec(box);
}

void Downloader::quitWhenMandatory()
{
    if (m_mandatoryUpdate)
        UpdatePrompts::quitApplication();
}

// Runs after a verified download and again from the Open button, so a user who declined can still
// install later.
void Downloader::installUpdate()
{
    if (m_useCustomInstallProcedures)
        return;

    ui->stopButton->setText(tr("Close"));
    ui->downloadLabel->setText(tr("Download complete!"));
    ui->timeLabel->setText(tr("The installer will open separately") + QStringLiteral("..."));

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setInformativeText(tr("Click \"OK\" to begin installing the update"));
    box.setText(QStringLiteral("<h3>")
                + (m_mandatoryUpdate
                           ? tr("In order to install the update, you may need to quit the application. "
                                "This is a mandatory update, exiting now will close the application")
                           : tr("In order to install the update, you may need to quit the application."))
                + QStringLiteral("</h3>"));

    if (UpdatePrompts::exec(box) == QMessageBox::Ok) {
        m_declined = false;
        // Once the installer has started the application quits; if it could not start, only a
        // mandatory update quits.
        if (openDownload())
            UpdatePrompts::quitApplication();
        else
            quitWhenMandatory();
        return;
    }

    // Tells finished to leave the window visible, since the Open button shown below is the way
    // back to this prompt.
    m_declined = true;
    quitWhenMandatory();
    ui->openButton->setEnabled(true);
    ui->openButton->show();
    ui->timeLabel->setText(tr("Click the \"Open\" button to apply the update"));
}

bool Downloader::openDownload()
{
    if (m_fileName.isEmpty()) {
        showError(tr("Cannot find downloaded update!"));
        return false;
    }

    const QString path = finalFilePath();
    // Verified again because time may have passed since the download, and the file could have
    // changed before the button was pressed. The permission change and the start are tried only if
    // this passes.
    bool started = QFileInfo(path).isFile() && InstallerVerifier::verify(path, m_sha256);
    if (started) {
        // A Linux installer is a self-contained executable: let its owner run it.
        started = QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner)
                && QProcess::startDetached(path, {});
    }
    if (!started) {
        // A file that failed the check or did not start is not kept for another try.
        QFile::remove(path);
        showError(tr("Cannot execute downloaded package!"));
    }
    return started;
}

void Downloader::cancelDownload()
{
    // After a download the same button reads Close, and then it only hides the window or quits for
    // a mandatory update.
    if (!isDownloading()) {
        quitWhenMandatory();
        hide();
        return;
    }

    QMessageBox box;
    box.setWindowTitle(tr("Updater"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setText(m_mandatoryUpdate
                        ? tr("Are you sure you want to cancel the download? This is a mandatory "
                             "update, exiting now will close the application")
                        : tr("Are you sure you want to cancel the download?"));
    if (UpdatePrompts::exec(box) != QMessageBox::Yes)
        return;

    hide();
    // Set before abort, which emits finished at once; that slot then cleans up without an error
    // message.
    m_stopped = true;
    m_stallTimer->stop();
    m_deadlineTimer->stop();
    // The transfer may have ended while the question was open, so the reply can be gone.
    if (m_reply)
        m_reply->abort();
    removeFiles();
    quitWhenMandatory();
}

void Downloader::clearUp()
{
    m_partialFile.close();
    m_stallTimer->stop();
    if (!m_reply)
        return;
    // Disconnected before abort, or the finished signal it emits would run finished again from
    // inside the clean-up.
    disconnect(m_reply, nullptr, this, nullptr);
    // Closing would only stop the reading: the transfer would go on in the background, for as
    // long as a message about it stays open. A refused download ends here.
    m_reply->abort();
    // Deleted later, not at once, because clearUp can run inside a slot called by this same reply.
    m_reply->deleteLater();
    m_reply = nullptr;
}
