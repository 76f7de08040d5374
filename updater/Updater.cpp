/*
 * Runs an update check from request to prompt. checkForUpdates sends the request, onReply follows
 * redirects or reads the body, readFeed copies the matching entry into the members, and
 * finishCheck stores the outcome, shows the prompt and emits checkingFinished. Failures to fetch
 * or parse end in finishCheck(false), so a caller gets its signal in those cases too. If the user
 * accepts, the update goes to a browser page or to the Downloader, which this class owns and
 * configures. With a custom appcast, the raw bytes are emitted instead and no versions are
 * compared.
 */
#include "updater/Updater.h"

#include "updater/Downloader.h"
#include "updater/UpdatePolicy.h"
#include "updater/UpdatePrompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QTimer>

namespace {
// Names of dynamic properties that carry the state of one request on its reply, so that it cannot
// leak into the next request.
const char *TooLargeProperty = "vgFeedTooLarge";
const char *RequestUrlProperty = "vgFeedRequestUrl";
const char *TimedOutProperty = "vgFeedTimedOut";

// A feed text as a prompt shows it: cut to a sensible length.
QString shown(const QString &text, int limit)
{
    // With a limit of 64, a text of 70 characters becomes its first 64 plus an ellipsis.
    return text.size() > limit ? text.left(limit) + QChar(0x2026) : text;
}

// "channel" as a whole number; anything else reads as 0.
int channelOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    // toInt yields 0 for a fraction, so 1.5 fails the comparison and reads as 0, while 3 stays 3.
    // An entry without a channel therefore belongs to channel 0.
    const int i = value.toInt(0);
    return double(i) == d ? i : 0;
}
}

// The name and version defaults are read here once, so the application must have set them before
// the first Updater is created.
Updater::Updater()
    : m_userAgentString(QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(),
                                                   QCoreApplication::applicationVersion()))
    , m_platformKey(QStringLiteral("linux"))
    , m_moduleName(QCoreApplication::applicationName())
    , m_moduleVersion(QCoreApplication::applicationVersion())
    , m_downloader(new Downloader)
    , m_manager(new QNetworkAccessManager)
{
    m_downloader->setUserAgentString(m_userAgentString);
    connect(m_downloader, &Downloader::downloadFinished, this, &Updater::downloadFinished);
    connect(m_manager, &QNetworkAccessManager::finished, this, &Updater::onReply);
}

Updater::~Updater()
{
    // A widget cannot have a plain QObject as its parent, so the downloader is deleted by hand.
    delete m_downloader;
    delete m_manager;
}

bool Updater::useCustomInstallProcedures() const
{
    return m_downloader->useCustomInstallProcedures();
}

// Compares part by part as numbers, not as text: 1.10 is newer than 1.9 because 10 > 9. The first
// differing part decides.
bool Updater::isVersionNewer(const QString &latest, const QString &installed)
{
    const QStringList a = latest.split(QLatin1Char('.'));
    const QStringList b = installed.split(QLatin1Char('.'));
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        bool ok = false;
        int x = a.at(i).toInt(&ok, 10);
        // A part that is not a plain number counts as 0, so "1.2b" is older than "1.2".
        if (!ok)
            x = 0;
        int y = b.at(i).toInt(&ok, 10);
        if (!ok)
            y = 0;
        if (x > y)
            return true;
        if (x < y)
            return false;
    }
    // All shared parts are equal, so the longer version wins: 1.2.1 is newer than 1.2, and so is
    // 1.2.0. Identical versions give false.
    return a.size() > b.size();
}

void Updater::checkForUpdates()
{
    // Reset here and not in sendRequest, which also runs for each redirect and would otherwise
    // never reach the limit.
    m_restarts = 0;
    sendRequest();
}

void Updater::sendRequest()
{
    const QUrl address(m_url, QUrl::TolerantMode);
    if (!UpdatePolicy::isFetchAllowed(address)) {
        // Reported from the event loop, as a network failure would be.
        QTimer::singleShot(0, this, [this] { finishCheck(false); });
        return;
    }
    QNetworkRequest request(address);
    if (!m_userAgentString.isEmpty())
        request.setRawHeader("User-Agent", m_userAgentString.toUtf8());
    request.setTransferTimeout(m_feedTimeoutMs);
    QNetworkReply *reply = m_manager->get(request);
    // Remembers the address asked for, so that onReply can tell whether the network layer moved on
    // to another one.
    reply->setProperty(RequestUrlProperty, address);
    // A server that sends a byte now and then never trips the transfer time-out: the whole
    // reply has a deadline too.
    QTimer::singleShot(m_feedTimeoutMs, reply, [reply] {
        // Marked before abort(), because abort() emits finished and onReply may read the mark
        // during that call.
        reply->setProperty(TimedOutProperty, true);
        reply->abort();
    });
    // Stop reading a feed that grows beyond any sensible size.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 when the server states no length, so the bytes received are checked as
        // well.
        if (received > MaxFeedSize || total > MaxFeedSize) {
            reply->setProperty(TooLargeProperty, true);
            reply->abort();
        }
    });
}

void Updater::onReply(QNetworkReply *reply)
{
    // Deferred, because the reply is still in use below and is the sender of the running signal.
    reply->deleteLater();

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        // A relative target is resolved against the current address: "b.json" from /a/feed.json
        // becomes /a/b.json.
        const QUrl next = reply->url().resolved(target);
        // Checked apart from the policy, which would accept plain http to the loopback address
        // while the test switch is on.
        const bool downgrade = reply->url().scheme() == QLatin1String("https")
                && next.scheme() != QLatin1String("https");
        // The counter runs from 0, so five redirects are followed and a sixth ends the check.
        if (m_restarts < MaxFeedRestarts && !downgrade && UpdatePolicy::isFetchAllowed(next)) {
            ++m_restarts;
            m_url = next.toDisplayString();
            sendRequest();
        } else {
            finishCheck(false);
        }
        return;
    }

    if (reply->error() != QNetworkReply::NoError || reply->property(TooLargeProperty).toBool()) {
        if (reply->property(TimedOutProperty).toBool() || reply->error() == QNetworkReply::OperationCanceledError)
            qWarning("Updater: the update feed did not answer in time");
        finishCheck(false);
        return;
    }

    // Redirects that the network layer followed move the feed's address along with them.
    if (reply->url() != reply->property(RequestUrlProperty).toUrl())
        m_url = reply->url().toDisplayString();

    // Asking for one byte more than the limit reveals an oversized body without reading all of it.
    const QByteArray data = reply->read(MaxFeedSize + 1);
    if (data.size() > MaxFeedSize) {
        finishCheck(false);
        return;
    }

    // The receiver interprets the data itself: the version members and the availability flag stay
    // untouched and no prompt appears.
    if (m_useCustomAppcast) {
        emit appcastDownloaded(m_url, data);
        emit checkingFinished(m_url);
        return;
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        finishCheck(false);
        return;
    }
    readFeed(document);
    finishCheck(isVersionNewer(m_latestVersion, m_moduleVersion));
}

void Updater::readFeed(const QJsonDocument &document)
{
    // The feed is an object that maps a platform key to an array of entries. A missing key or a
    // value of another type gives an empty array, and the loop does nothing.
    const QJsonArray entries = document.object().value(m_platformKey).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        // Name and channel must both match; the first such entry wins and later ones are not
        // looked at.
        if (entry.value(QLatin1String("module-name")).toString() != m_moduleName
                || channelOf(entry.value(QLatin1String("channel"))) != m_channel)
            continue;
        m_openUrl = entry.value(QLatin1String("open-url")).toString();
        m_changelog = entry.value(QLatin1String("changelog")).toString();
        m_downloadUrl = entry.value(QLatin1String("download-url")).toString();
        m_latestVersion = entry.value(QLatin1String("latest-version")).toString();
        m_sha256 = entry.value(QLatin1String("sha256")).toString();
        // Without this key, the value given through setMandatoryUpdate stays in force.
        if (entry.contains(QLatin1String("mandatory-update")))
            m_mandatoryUpdate = entry.value(QLatin1String("mandatory-update")).toBool(false);
        return;
    }
}

void Updater::finishCheck(bool available)
{
    // The prompt is modal, so checkingFinished is emitted only after the user has answered it.
    setUpdateAvailable(available);
    emit checkingFinished(m_url);
}

void Updater::setUpdateAvailable(bool available)
{
    // Stored before the prompts, and also when both notifications are off and no box is shown.
    m_updateAvailable = available;

    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setIcon(QMessageBox::Information);

    if (available && (m_notifyOnUpdate || m_notifyOnFinish)) {
        // The box renders rich text, so names and versions are escaped. The version is cut before
        // escaping; cutting afterwards could split an entity such as &lt; in the middle.
        box.setText(QStringLiteral("<h3>")
                    + tr("Version %1 of %2 has been released!")
                              .arg(shown(m_latestVersion, MaxShownVersion).toHtmlEscaped(),
                                   m_moduleName.toHtmlEscaped())
                    + QStringLiteral("</h3>"));
        box.setInformativeText(m_mandatoryUpdate
                ? tr("Would you like to download the update now? This is a mandatory update, "
                     "exiting now will close the application.")
                : tr("Would you like to download the update now?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);

        if (UpdatePrompts::exec(box) == QMessageBox::Yes) {
            // A page to open takes precedence over the download address, even when the downloader
            // is enabled.
            if (!m_openUrl.isEmpty()) {
                const QUrl page(m_openUrl);
                if (UpdatePolicy::isBrowserUrlAllowed(page))
                    QDesktopServices::openUrl(page);
            } else if (m_downloaderEnabled) {
                const QUrl address(m_downloadUrl);
                // The downloader is reused for later updates, so the values of this entry are
                // handed over before the download starts.
                m_downloader->setUrlId(m_url);
                m_downloader->setFileName(address.fileName());
                m_downloader->setMandatoryUpdate(m_mandatoryUpdate);
                m_downloader->setSha256(m_sha256);
                m_downloader->startDownload(address);
            } else {
                const QUrl address(m_downloadUrl);
                if (UpdatePolicy::isBrowserUrlAllowed(address))
                    QDesktopServices::openUrl(address);
            }
        } else if (m_mandatoryUpdate) {
            // Reached by every answer other than Yes, so closing the box counts as declining.
            UpdatePrompts::quitApplication();
        }
    } else if (!available && m_notifyOnFinish) {
        box.setStandardButtons(QMessageBox::Close);
        box.setText(QStringLiteral("<h3>")
                    + tr("Congratulations! You are running the latest version of %1")
                              .arg(m_moduleName.toHtmlEscaped())
                    + QStringLiteral("</h3>"));
        box.setInformativeText(tr("No updates are available for the moment"));
        UpdatePrompts::exec(box);
    }
}

void Updater::setUrl(const QString &url) { m_url = url; }
void Updater::setModuleName(const QString &name) { m_moduleName = name; }
void Updater::setNotifyOnUpdate(bool notify) { m_notifyOnUpdate = notify; }
void Updater::setNotifyOnFinish(bool notify) { m_notifyOnFinish = notify; }
void Updater::setUserAgentString(const QString &agent)
{
    // The feed request and the downloader each use their own copy, so both are updated.
    m_userAgentString = agent;
    m_downloader->setUserAgentString(agent);
}
void Updater::setModuleVersion(const QString &version) { m_moduleVersion = version; }
void Updater::setDownloaderEnabled(bool enabled) { m_downloaderEnabled = enabled; }
void Updater::setPlatformKey(const QString &platformKey) { m_platformKey = platformKey; }
void Updater::setUseCustomAppcast(bool customAppcast) { m_useCustomAppcast = customAppcast; }
void Updater::setUseCustomInstallProcedures(bool custom)
{
    // The downloader holds this flag and the download folder; this class keeps no copy of either.
    m_downloader->setUseCustomInstallProcedures(custom);
}
void Updater::setMandatoryUpdate(bool mandatory_update) { m_mandatoryUpdate = mandatory_update; }
void Updater::setDownloadDir(const QString &downloadDir) { m_downloader->setDownloadDir(downloadDir); }
void Updater::setChannel(int channel) { m_channel = channel; }
