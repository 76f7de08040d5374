/*
 * Drives the updater against two local servers, one plain and one with TLS, while message boxes,
 * quit requests and browser pages go to recorders instead of the desktop. A typical test publishes
 * routes, starts an Updater or a bare Downloader, waits for a signal, a recorded box or a marker
 * file, and then compares the records and the files on disk. initTestCase() redirects the home
 * folders and installs the recorders once; init() empties records, routes and the download folder
 * before each test row. Replies to boxes must be queued before the box opens, since answer()
 * otherwise accepts what is offered.
 */
#include "LocalHttpServer.h"

#include "updater/Downloader.h"
#include "updater/InstallerVerifier.h"
#include "updater/UpdateCenter.h"
#include "updater/UpdatePolicy.h"
#include "updater/UpdatePrompts.h"
#include "updater/Updater.h"

#include <QtTest>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslKey>

#include <functional>

namespace {
// What a box showed, copied while it was being asked. The handler receives the box by reference,
// so a test can only compare these copies afterwards.
struct SeenBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QString informative;
};

// Gives 64 lower-case hex digits. Empty data has a digest too, which installerDigest() uses for a
// file that does not exist.
QString sha256Of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// feed() and setUp() both use this name, so entries match the updater by default. The expected box
// texts and the data folder spell it out again and must change with it.
const QString Product = QStringLiteral("Vandrel GIF");
}

// Records the pages that the updater hands to the desktop's browser.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as a string in initTestCase(), so it has to
    // stay a slot that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// QtTest calls the private slots as tests and feeds each one from the slot of the same name with
// "_data" added, if there is one. Helpers therefore stay above that section, where they are not
// run as tests of their own.
class tst_Updater : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Both servers live as long as the test object and keep their ports; init() only clears what
    // they serve and have recorded.
    LocalHttpServer m_server;
    LocalHttpServer m_tlsServer;
    // Stays false when any step of startTlsServer() fails, and the tests that need TLS then skip
    // themselves.
    bool m_tlsReady = false;
    UrlSink m_sink;
    QList<SeenBox> m_boxes;
    // Button values handed out from the front, one for each box. A test that expects two boxes but
    // queues one reply gets the default for the second.
    QList<int> m_answers;
    // Counts quit requests instead of ending the process, so a test can go on after one and even
    // see a second.
    int m_quits = 0;
    QString m_appData;
    // The installer script creates this file, so its existence proves that the download was really
    // executed and not just saved.
    QString m_marker;
    QByteArray m_installer;
    // Contents of a settings file placed beside the download folder. Tests compare it afterwards
    // to show that a download did not write there.
    QByteArray m_sentinel = "[app]\nlanguage=7\n";
    // Run while a message box is open, as the user reads it.
    std::function<void(const SeenBox &)> m_whileOpen;

    // Which routes feedAndDownload() sets up for a row. The value travels through the data table
    // as an int and is cast back in the switch.
    enum RouteKind { NoRoute, Installer, InstallerNoLength, Truncated, FollowedRedirect, RedirectLoop,
                     SelfRedirect, SelfLocation, LocationToFile, FallbackInstaller };

    // Plays the user for each box: records it, runs the hook, then returns the button pressed. The
    // record comes first so that the hook gets the finished entry, and the hook runs before the
    // reply, as the box would still be open at that time.
    int answer(QMessageBox &box)
    {
        m_boxes.append({box.icon(), box.windowTitle(), box.text(), box.informativeText()});
        if (m_whileOpen)
            m_whileOpen(m_boxes.last());
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        // With no queued reply the box is accepted, so a plain test runs through offer, download
        // and installation unaided. Yes is looked for before Ok, and a box that has neither is
        // closed.
        const QMessageBox::StandardButtons buttons = box.standardButtons();
        if (buttons & QMessageBox::Yes)
            return QMessageBox::Yes;
        if (buttons & QMessageBox::Ok)
            return QMessageBox::Ok;
        return QMessageBox::Close;
    }

    // Counts error boxes with exactly this text. Icon and title have to fit as well, so a question
    // or notice with the same words does not count.
    int criticalBoxes(const QString &text) const
    {
        int n = 0;
        for (const SeenBox &box : m_boxes)
            n += box.icon == QMessageBox::Critical && box.text == text && box.title == QLatin1String("Error");
        return n;
    }

    // Builds a feed with one entry under "linux". The defaults fit setUp(): same module name, same
    // channel.
    QByteArray feed(const QString &version, const QString &downloadUrl, const QJsonValue &sha,
                    const QJsonObject &extra = {}) const
    {
        QJsonObject entry{{"module-name", Product}, {"channel", 1}, {"latest-version", version},
                          {"download-url", downloadUrl}, {"changelog", "Fixes"}};
        // An undefined value leaves the key out altogether, while an empty QString still writes
        // "sha256" with an empty text. The two are different cases for the updater.
        if (!sha.isUndefined())
            entry.insert("sha256", sha);
        // Inserted last, so an extra key can also replace a default one; the oversized feed swaps
        // in its huge "changelog" this way.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            entry.insert(it.key(), it.value());
        return QJsonDocument(QJsonObject{{"linux", QJsonArray{entry}}}).toJson();
    }

    // An HTTPS server with a certificate made for this run, which this process alone trusts.
    void startTlsServer()
    {
        const QString key = m_home.filePath("tls.key");
        const QString cert = m_home.filePath("tls.crt");
        QProcess openssl;
        // The client connects by IP address, so the certificate has to name that address in
        // subjectAltName for the host check to pass. "-nodes" leaves the key without a passphrase,
        // so it can be loaded below without asking.
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                                  "-out", cert});
        // Returning early is no test failure here: the flag stays false, and a machine without the
        // openssl tool still runs the rest of the tests.
        if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0)
            return;
        QFile keyFile(key);
        QFile certFile(cert);
        if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
            return;
        const QSslCertificate certificate(&certFile, QSsl::Pem);
        const QSslKey privateKey(&keyFile, QSsl::Rsa, QSsl::Pem);
        if (certificate.isNull() || privateKey.isNull())
            return;
        QSslConfiguration server = QSslConfiguration::defaultConfiguration();
        server.setLocalCertificate(certificate);
        server.setPrivateKey(privateKey);
        QSslConfiguration client = QSslConfiguration::defaultConfiguration();
        client.addCaCertificate(certificate);
        // Requests that bring no TLS configuration of their own take the process default, so the
        // new certificate has to be added before the first download over https.
        QSslConfiguration::setDefaultConfiguration(client);
        m_tlsReady = m_tlsServer.start(server);
    }

    // Gives an updater the identity that feed() describes, installed as 1.0.0: an offered 2.0.0 is
    // newer, 0.9.12 is older and 1.0.0 is the same. Notification flags are left as they are, so
    // tests set those themselves.
    void setUp(Updater &updater, const QString &feedUrl)
    {
        updater.setUrl(feedUrl);
        updater.setModuleName(Product);
        updater.setChannel(1);
        updater.setModuleVersion("1.0.0");
        updater.setDownloadDir(m_appData);
    }

    // The folder name comes from the Downloader, so the tests follow it if it changes.
    QString updatesDir() const { return m_appData + "/" + Downloader::privateFolderName(); }

    // Lies directly in the data folder, one level above the downloads. One row offers an installer
    // with this very file name to show that the two do not collide.
    QString sentinelPath() const { return m_appData + "/GifSettings.ini"; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The home and XDG folders are moved into the temporary directory before any updater
        // exists, so that standard locations derived from them do not point at the real user's
        // files.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
        qputenv("XDG_CACHE_HOME", (m_home.path() + "/.cache").toUtf8());
        // The servers are on the loopback interface; a proxy configured on the machine could
        // otherwise receive these requests and make the results depend on it.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The plain test server speaks http, which the policy refuses unless this switch is on.
        // fetchPolicy() turns it off for single rows and has to turn it on again.
        UpdatePolicy::setLoopbackHttpAllowed(true);
        UpdatePrompts::setBoxHandler([this](QMessageBox &box) { return answer(box); });
        UpdatePrompts::setQuitHandler([this] { ++m_quits; });
        // "file" is included so that a local address handed to the browser by mistake would be
        // recorded and fail a comparison, rather than open something on the desktop.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, &m_sink, "open");
        QVERIFY(m_server.start());

        startTlsServer();

        // The folder name contains a space, so saving and starting the installer are tried with
        // such a path throughout.
        m_appData = m_home.path() + "/.local/share/Vandrel GIF";
        QVERIFY(QDir().mkpath(m_appData));
        m_marker = m_home.path() + "/installer-ran";
        // The marker's path is written into the script, so it has to be known first. The single
        // quotes protect it from being split by the shell.
        m_installer = "#!/bin/sh\necho ran > '" + m_marker.toUtf8() + "'\n";
    }

    // The handlers are registered globally but refer to this object and its sink, so they are
    // taken out before the object goes away.
    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
        UpdatePrompts::setBoxHandler({});
        UpdatePrompts::setQuitHandler({});
    }

    // Runs before each row, not just before each test function, so no row sees the boxes, requests
    // or files of an earlier one.
    void init()
    {
        m_boxes.clear();
        m_answers.clear();
        m_quits = 0;
        m_whileOpen = {};
        m_sink.opened.clear();
        m_server.reset();
        m_tlsServer.reset();
        // A marker left from an earlier row would make a later one look as if its installer had
        // run.
        QFile::remove(m_marker);
        QDir(updatesDir()).removeRecursively();
        // Rewritten each time, so that damage done in one row shows up there and does not carry
        // over to the next.
        QFile sentinel(sentinelPath());
        QVERIFY(sentinel.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sentinel.write(m_sentinel);
    }

    // Expected order of version texts. Parts compare as numbers, so 10 is above 9. When all shared
    // parts are equal, the longer text wins: 1.2.0 is newer than 1.2, and 1.1.0 is not newer than
    // 1.1.0.86.
    void versionComparison_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        QTest::newRow("1.10 > 1.9") << "1.10" << "1.9" << true;
        QTest::newRow("1.9 < 1.10") << "1.9" << "1.10" << false;
        QTest::newRow("2.0.1 > 2.0.0") << "2.0.1" << "2.0.0" << true;
        QTest::newRow("equal") << "1.2" << "1.2" << false;
        QTest::newRow("more parts") << "1.2.0" << "1.2" << true;
        QTest::newRow("fewer parts") << "1.2" << "1.2.0" << false;
        QTest::newRow("1.1.1 > 1.1.0.86") << "1.1.1" << "1.1.0.86" << true;
        QTest::newRow("1.1.0 vs 1.1.0.86") << "1.1.0" << "1.1.0.86" << false;
        // A part that is not a plain number counts as 0, so "1.2b" compares as 1.0 and loses to
        // 1.1. The next row gets the same result for a part that is too large for 32 bits.
        QTest::newRow("letters count as 0") << "1.2b" << "1.1" << false;
        QTest::newRow("beyond 32 bits counts as 0") << "1.99999999999" << "1.1" << false;
        QTest::newRow("empty latest") << "" << "0.0" << false;
        QTest::newRow("empty installed") << "0.1" << "" << true;
    }

    void versionComparison()
    {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(Updater::isVersionNewer(latest, installed), newer);
    }

    // Sizes are cut down to whole units, not rounded: 1536 bytes are 1.5 KB and show as "1 KB",
    // and one byte below a megabyte is still "1023 KB".
    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0 bytes";
        QTest::newRow("1023") << qint64(1023) << "1023 bytes";
        QTest::newRow("1024") << qint64(1024) << "1 KB";
        QTest::newRow("1536") << qint64(1536) << "1 KB";
        QTest::newRow("1048575") << qint64(1048575) << "1023 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1 MB";
        QTest::newRow("5.5 MB") << qint64(5767168) << "5 MB";
        // MB is the largest unit, so there is no step to GB. The number is made 64 bits wide
        // before the shift, because 200000 times 1048576 does not fit into 32 bits.
        QTest::newRow("200 GB") << (qint64(200000) << 20) << "200000 MB";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(Downloader::sizeText(bytes), text);
    }

    void downloadLabelShowsBothSizes()
    {
        Downloader downloader;
        // Calls the slot by name, so no network is needed. Received bytes come first and the total
        // second; Qt compares the argument types at run time, so both are passed as qlonglong to
        // match the slot.
        QVERIFY(QMetaObject::invokeMethod(&downloader, "calculateSizes",
                                          Q_ARG(qlonglong, 512 * 1024), Q_ARG(qlonglong, 2 * 1024 * 1024)));
        QCOMPARE(downloader.findChild<QLabel *>("downloadLabel")->text(),
                 QString("Downloading updates (512 KB of 2 MB)"));
    }

    // Texts at the edges between units. Above 7200 seconds the text turns to hours, above 60 to
    // minutes, and the value is then rounded: 90 s is 1.5 minutes and shows as 2, while 61 s shows
    // as 1.
    void timeRemainingTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("7200 s") << 7200.0 << "120 minutes";
        QTest::newRow("7201 s") << 7201.0 << "about 2 hours";
        QTest::newRow("3 h") << 10800.0 << "about 3 hours";
        // Infinity has to give a readable text too, and so does the negative value in the last
        // row, which is shown as the smallest one, "1 second".
        QTest::newRow("endless") << qInf() << "about one hour";
        QTest::newRow("61 s") << 61.0 << "1 minute";
        QTest::newRow("90 s") << 90.0 << "2 minutes";
        QTest::newRow("60 s") << 60.0 << "60 seconds";
        QTest::newRow("1.4 s") << 1.4 << "1 second";
        QTest::newRow("1.5 s") << 1.5 << "2 seconds";
        QTest::newRow("more than announced") << -30.0 << "1 second";
    }

    void timeRemainingTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(Downloader::timeRemainingText(seconds), text);
    }

    // Fetching and opening in the browser are separate decisions. The browser column is true for
    // both http and https whatever the switch says, while a fetch needs https or, with the switch
    // on, http to the loopback address.
    void fetchPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopbackHttp");
        QTest::addColumn<bool>("fetch");
        QTest::addColumn<bool>("browser");
        QTest::newRow("https") << "https://updates.example.org/feed.json" << false << true << true;
        QTest::newRow("http") << "http://updates.example.org/feed.json" << false << false << true;
        QTest::newRow("loopback http, switch off") << "http://127.0.0.1:8080/f" << false << false << true;
        QTest::newRow("loopback http, switch on") << "http://127.0.0.1:8080/f" << true << true << true;
        // The switch covers loopback only. This host is from a range reserved for documentation,
        // so it is not a real server.
        QTest::newRow("other http, switch on") << "http://192.0.2.1/f" << true << false << true;
        QTest::newRow("file") << "file:///etc/passwd" << true << false << false;
        QTest::newRow("ftp") << "ftp://updates.example.org/x" << true << false << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << false << false;
        QTest::newRow("empty") << "" << true << false << false;
    }

    void fetchPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopbackHttp);
        QFETCH(bool, fetch);
        QFETCH(bool, browser);
        UpdatePolicy::setLoopbackHttpAllowed(loopbackHttp);
        const bool fetched = UpdatePolicy::isFetchAllowed(QUrl(url));
        // Restored before the comparisons, because a failing QCOMPARE leaves the function at once
        // and the tests after it could no longer reach the plain server.
        UpdatePolicy::setLoopbackHttpAllowed(true);
        QCOMPARE(fetched, fetch);
        QCOMPARE(UpdatePolicy::isBrowserUrlAllowed(QUrl(url)), browser);
    }

    // A digest is accepted in either case, but it has to be 64 hex digits and belong to the file.
    // The last two rows break one condition each: 63 digits, and 64 characters that are not hex.
    void installerDigest_data()
    {
        QTest::addColumn<QString>("digest");
        QTest::addColumn<bool>("accepted");
        const QString good = sha256Of("payload");
        QTest::newRow("match") << good << true;
        QTest::newRow("match, upper case") << good.toUpper() << true;
        QTest::newRow("other file's digest") << sha256Of("other") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("too short") << good.left(63) << false;
        QTest::newRow("not hex") << QString(64, QLatin1Char('g')) << false;
    }

    void installerDigest()
    {
        QFETCH(QString, digest);
        QFETCH(bool, accepted);
        const QString path = m_home.filePath("payload.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("payload");
        // Closing writes out the buffered bytes; verify() reads the file by its path and could
        // otherwise find it empty.
        file.close();
        QCOMPARE(InstallerVerifier::verify(path, digest), accepted);
        // The digest given is the correct one for empty data, so a verifier that treated an
        // unreadable file as an empty one would accept it and fail here.
        QVERIFY(!InstallerVerifier::verify(m_home.filePath("missing.bin"), sha256Of("")));
    }

    // One check of the feed and, when offered, the download, its verification and its start.
    void feedAndDownload_data()
    {
        // "path" is where the route is set and "finalName" the file expected in the updates
        // folder, empty when nothing may remain. "prompt", "started" and "error" are the three
        // outcomes: update offered, installer run, error box shown.
        QTest::addColumn<QByteArray>("feedBody");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("route");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("finalName");

        const QString digest = sha256Of(m_installer);
        // Derives the feed's download address and the route from the same path, so that the two
        // cannot drift apart. Rows that need an unusual feed add themselves directly.
        const auto row = [&](const char *name, const QString &version, const QByteArray &path, int route,
                             const QJsonValue &sha, bool prompt, bool started, bool error,
                             const QString &finalName) {
            QTest::newRow(name) << feed(version, m_server.url(path), sha) << path << route << prompt
                                << started << error << finalName;
        };

        row("newer, correct digest", "2.0.0", "/dl/vandrel-2.0.0.sh", Installer, digest, true, true, false,
            "vandrel-2.0.0.sh");
        // The installer is available and its digest is right, so in these two rows the version
        // alone is the reason for offering nothing.
        row("same version", "1.0.0", "/dl/v.sh", Installer, digest, false, false, false, "");
        row("older version", "0.9.12", "/dl/v.sh", Installer, digest, false, false, false, "");
        QTest::newRow("invalid JSON") << QByteArray("{\"linux\": [ {\"module-name\": ") << QByteArray()
                                      << int(NoRoute) << false << false << false << QString();
        // The changelog alone has MaxFeedSize characters, so the rest of the JSON pushes the feed
        // over the limit. Its contents are otherwise valid and newer, yet no update may be
        // offered.
        QTest::newRow("oversized feed")
                << feed("2.0.0", m_server.url("/dl/v.sh"), digest,
                        {{"changelog", QString(Updater::MaxFeedSize, QLatin1Char('x'))}})
                << QByteArray("/dl/v.sh") << int(Installer) << false << false << false << QString();
        // A file that fails the check is neither reported as downloaded nor kept.
        row("wrong digest", "2.0.0", "/dl/v.sh", Installer, sha256Of("something else"), true, false, true, "");
        row("missing digest", "2.0.0", "/dl/v.sh", Installer, QJsonValue(QJsonValue::Undefined), true, false,
            true, "");
        row("malformed digest", "2.0.0", "/dl/v.sh", Installer, "1234", true, false, true, "");
        // The server announces twice the size plus 100 bytes and then closes, so the transfer ends
        // short although every byte of the script arrived and the digest would fit.
        row("truncated body", "2.0.0", "/dl/v.sh", Truncated, digest, true, false, true, "");
        // Here only the closed connection marks the end of the body, which is a valid way to end
        // an HTTP answer, so the installer is expected to start.
        row("no length", "2.0.0", "/dl/v.sh", InstallerNoLength, digest, true, true, false, "v.sh");
        // The file is named after the address in the feed, "moved.sh", and not after the
        // redirect's target, "real.sh".
        row("followed redirect", "2.0.0", "/dl/moved.sh", FollowedRedirect, digest, true, true, false,
            "moved.sh");
        row("redirect loop", "2.0.0", "/dl/loop-a", RedirectLoop, digest, true, false, true, "");
        row("self-pointing redirect", "2.0.0", "/dl/self", SelfRedirect, digest, true, false, true, "");
        row("self-pointing Location on success", "2.0.0", "/dl/again", SelfLocation, digest, true, false, true,
            "");
        row("Location to a file address", "2.0.0", "/dl/elsewhere", LocationToFile, digest, true, false, true,
            "");
        row("missing installer", "2.0.0", "/dl/gone.sh", NoRoute, digest, true, false, true, "");
        // The update is offered, but the download itself has to be refused as plain http to a host
        // that is not loopback. No route is set, since no request should get that far.
        QTest::newRow("plain http download elsewhere")
                << feed("2.0.0", "http://192.0.2.1/v.sh", digest) << QByteArray() << int(NoRoute) << true
                << false << true << QString();
        // Addresses whose last part is empty, "..", or holds a backslash must not shape the path
        // on disk, so the fixed name takes their place. The query in "/s.sh?x=1" is dropped from
        // the name.
        row("name: /", "2.0.0", "/", FallbackInstaller, digest, true, true, false, "QSU_Update.bin");
        row("name: /..", "2.0.0", "/..", FallbackInstaller, digest, true, true, false, "QSU_Update.bin");
        row("name: /a\\b.sh", "2.0.0", "/a\\b.sh", FallbackInstaller, digest, true, true, false,
            "QSU_Update.bin");
        row("name: /s.sh?x=1", "2.0.0", "/s.sh?x=1", FallbackInstaller, digest, true, true, false, "s.sh");
        row("name: /GifSettings.ini", "2.0.0", "/GifSettings.ini", FallbackInstaller, digest, true, true, false,
            "GifSettings.ini");
    }

    void feedAndDownload()
    {
        QFETCH(QByteArray, feedBody);
        QFETCH(QByteArray, path);
        QFETCH(int, route);
        QFETCH(bool, prompt);
        QFETCH(bool, started);
        QFETCH(bool, error);
        QFETCH(QString, finalName);

        // This exact route takes precedence over a fallback, so the feed is served correctly even
        // in the rows that answer any other path with the installer.
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feedBody));
        switch (RouteKind(route)) {
        case NoRoute:
            break;
        case Installer:
            m_server.setRoute(path, LocalHttpServer::ok(m_installer));
            break;
        case InstallerNoLength:
            m_server.setRoute(path, LocalHttpServer::ok(m_installer, LocalHttpServer::NoLength));
            break;
        case Truncated:
            m_server.setRoute(path, LocalHttpServer::ok(m_installer, LocalHttpServer::OverstatedLength));
            break;
        case FollowedRedirect:
            // The location is relative, so the client has to resolve it against the address it
            // asked for.
            m_server.setRoute(path, LocalHttpServer::redirect(302, "/dl/real.sh"));
            m_server.setRoute("/dl/real.sh", LocalHttpServer::ok(m_installer));
            break;
        case RedirectLoop:
            m_server.setRoute("/dl/loop-a", LocalHttpServer::redirect(302, "/dl/loop-b"));
            m_server.setRoute("/dl/loop-b", LocalHttpServer::redirect(302, "/dl/loop-a"));
            break;
        case SelfRedirect:
            m_server.setRoute(path, LocalHttpServer::redirect(307, path));
            break;
        case SelfLocation: {
            // A success that carries a Location header as well. The Downloader starts again at
            // that address, which here is the same one, so only its own restart limit ends the
            // cycle.
            LocalHttpServer::Route again = LocalHttpServer::ok(m_installer);
            again.headers.append({"Location", path});
            m_server.setRoute(path, again);
            break;
        }
        case LocationToFile: {
            LocalHttpServer::Route away = LocalHttpServer::ok(m_installer);
            // Points at the settings file, which exists and is readable; a client that followed
            // the header would find something to load.
            away.headers.append({"Location", "file://" + sentinelPath().toUtf8()});
            m_server.setRoute(path, away);
            break;
        }
        case FallbackInstaller:
            // The client may spell "/.." or a backslash differently in its request, so an exact
            // route might not match. The fallback answers whatever path arrives.
            m_server.setFallback(LocalHttpServer::ok(m_installer));
            break;
        }

        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        // The spies are connected before the check starts, so that no signal can slip by, however
        // early it comes.
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        QSignalSpy downloaded(&updater, &Updater::downloadFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(checked.count(), 1);
        QCOMPARE(updater.updateAvailable(), prompt);

        if (prompt) {
            QVERIFY(!m_boxes.isEmpty());
            QCOMPARE(m_boxes.first().icon, QMessageBox::Information);
            QCOMPARE(m_boxes.first().text, QString("<h3>Version 2.0.0 of Vandrel GIF has been released!</h3>"));
            QCOMPARE(m_boxes.first().informative, QString("Would you like to download the update now?"));
            // An accepted offer ends in one of two ways, a quit request once the installer is
            // launched or an error box. Waiting for either lets the checks below report a wrong
            // outcome at once instead of running into the timeout.
            QTRY_VERIFY_WITH_TIMEOUT(m_quits > 0 || criticalBoxes("Cannot execute downloaded package!") > 0,
                                     30000);
        } else {
            QVERIFY(m_boxes.isEmpty());
            QVERIFY(!updater.downloader()->isVisible());
        }

        if (started) {
            // The installer runs as a process of its own, so its marker may appear some time after
            // the quit request.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_marker), 30000);
            QCOMPARE(m_quits, 1);
            QVERIFY(QFileInfo(updatesDir() + "/" + finalName).permissions() & QFileDevice::ExeOwner);
        } else {
            // Gives an installer that was started by mistake a moment to leave its marker before
            // its absence is checked.
            QTest::qWait(50);
            QVERIFY(!QFile::exists(m_marker));
            QCOMPARE(m_quits, 0);
        }
        QCOMPARE(criticalBoxes("Cannot execute downloaded package!"), error ? 1 : 0);

        // The download stays inside its own folder; the settings file next to it is untouched.
        if (!finalName.isEmpty()) {
            QVERIFY(QFile::exists(updatesDir() + "/" + finalName));
            QCOMPARE(downloaded.count(), 1);
            QCOMPARE(downloaded.first().at(1).toString(), updatesDir() + "/" + finalName);
            // Masks out the read and write bits of group and others; the result has to be empty,
            // so only the owner can list or change the downloads.
            QCOMPARE(QFileInfo(updatesDir()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther
                                                               | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
                     QFileDevice::Permissions());
        } else {
            QCOMPARE(downloaded.count(), 0);
            // Nothing of a failed download stays behind.
            QCOMPARE(QDir(updatesDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
        QFile sentinel(sentinelPath());
        QVERIFY(sentinel.open(QIODevice::ReadOnly));
        QCOMPARE(sentinel.readAll(), m_sentinel);
        // Takes the two expected names out of a full listing of the data folder. Anything left
        // over was written outside the updates folder, whatever its name.
        QStringList outside = QDir(m_appData).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        outside.removeAll("GifSettings.ini");
        outside.removeAll(Downloader::privateFolderName());
        QCOMPARE(outside, QStringList());

        // Restarts on a "Location" header stay bounded.
        if (route == SelfLocation) {
            int hits = 0;
            for (const auto &request : m_server.requests())
                hits += request.path == path;
            // The first request and MaxRestarts further ones; a larger count means that the limit
            // was passed, a smaller one that the restarts stopped early.
            QCOMPARE(hits, Downloader::MaxRestarts + 1);
        }
    }

    // What a download may cost: a cap on its size, a bound on its pace, and a file to keep it in.
    void downloadLimits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message"); // the error shown, or empty when the installer starts
        QTest::newRow("no length, larger than the cap") << "overNoLength" << "The update is larger than expected.";
        QTest::newRow("stated length over the cap") << "overStated" << "The update is larger than expected.";
        QTest::newRow("server sending a byte now and then") << "drip" << "The download timed out.";
        QTest::newRow("partial file cannot be opened") << "unopenable" << "Cannot execute downloaded package!";
        QTest::newRow("name of 250 characters") << "longName" << "";
    }

    // Runs one limit per row with a cap of 2000 bytes and a stall period of 400 ms. An empty
    // message stands for success.
    void downloadLimits()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        const QByteArray big(5000, 'x');
        QByteArray path = "/dl/v.sh";
        QByteArray body = m_installer;
        LocalHttpServer::Route route = LocalHttpServer::ok(body);
        if (how == "overNoLength" || how == "overStated") {
            // The padding is a shell comment, so the script stays valid, and the digest is taken
            // from the padded body. Size is then the only ground for refusing it, as 5000 extra
            // bytes are well over the cap of 2000.
            body = m_installer + "#" + big + "\n";
            route = LocalHttpServer::ok(body, how == "overNoLength" ? LocalHttpServer::NoLength
                                                                    : LocalHttpServer::ExactLength);
        } else if (how == "drip") {
            // One byte each 100 ms is about four bytes per stall period: the connection is never
            // silent for long, yet far too slow.
            route.dripMs = 100;
        } else if (how == "unopenable") {
            // A folder under the partial file's name makes opening that file for writing fail.
            QVERIFY(QDir().mkpath(updatesDir() + "/download.part"));
        } else if (how == "longName") {
            // 247 letters and ".sh" make 250 characters. Common Linux file systems allow 255
            // bytes, so a partial file named by adding more than five characters to this could not
            // be created.
            path = "/dl/" + QByteArray(247, 'n') + ".sh";
        }
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feed("2.0.0", m_server.url(path), sha256Of(body))));
        m_server.setRoute(path, route);

        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        updater.downloader()->setSizeCap(2000);
        updater.downloader()->setStallPeriod(400);
        QSignalSpy downloaded(&updater, &Updater::downloadFinished);
        updater.checkForUpdates();
        if (message.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_marker), 30000);
            QCOMPARE(downloaded.count(), 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(criticalBoxes(message) == 1, 30000);
        QCOMPARE(downloaded.count(), 0);
        QVERIFY(!QFile::exists(m_marker));
        // Only files are listed, so the folder planted for "unopenable" does not count as a
        // leftover.
        QStringList left = QDir(updatesDir()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList());
        if (how == "unopenable") {
            // Nothing was fetched that could not be kept.
            for (const auto &request : m_server.requests())
                QVERIFY(request.path != path);
        }
    }

    // A refused download ends its transfer before the message about it is shown, and one that
    // keeps coming, however steadily, ends at its deadline.
    void refusalEndsTheTransfer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("no length, streaming past the cap") << "overNoLength" << "The update is larger than expected.";
        QTest::newRow("stated length over the cap") << "overStated" << "The update is larger than expected.";
        QTest::newRow("stalled") << "stall" << "The download timed out.";
        QTest::newRow("steady drip past the deadline") << "deadline" << "The download timed out.";
    }

    void refusalEndsTheTransfer()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        const QByteArray path = "/dl/v.sh";
        // A little over 1 MiB, so that even a quick drip is still under way when the client gives
        // up. The digest in the feed is again the right one for the padded script.
        const QByteArray body = m_installer + "#" + QByteArray(1 << 20, 'x') + "\n";
        LocalHttpServer::Route route = LocalHttpServer::ok(body);
        // The server never ends the body on its own: only the client can end the transfer.
        route.stall = true;
        qint64 cap = 2000;
        int stallMs = 1000;
        int deadlineMs = Downloader::DeadlineMs;
        if (how == "overNoLength" || how == "overStated") {
            // Still coming when it is refused.
            route.length = how == "overNoLength" ? LocalHttpServer::NoLength : LocalHttpServer::ExactLength;
            // 4096 bytes each 20 ms pass the cap of 20000 with the fifth piece, 20480 bytes, after
            // about 100 ms. The whole body would take around five seconds. With the exact length
            // stated, the announced size is already over the cap.
            route.dripMs = 20;
            route.dripSize = 4096;
            cap = 20000;
        } else if (how == "stall") {
            // One byte each 100 ms is about ten per stall period of 1000 ms. The cap equals the
            // body here, so size cannot be the reason for the refusal.
            route.dripMs = 100; // a few bytes per stall period
            cap = body.size();
        } else if (how == "deadline") {
            // More than the stall check asks for in every period, for longer than the deadline.
            route.dripMs = 200;
            // 1100 bytes each 200 ms make about 5500 per stall period. At that pace the body would
            // need some 190 seconds, so the deadline of 3 seconds comes long before its end.
            route.dripSize = 1100;
            cap = body.size();
            deadlineMs = 3000;
        }
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feed("2.0.0", m_server.url(path), sha256Of(body))));
        m_server.setRoute(path, route);

        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        updater.downloader()->setSizeCap(cap);
        updater.downloader()->setStallPeriod(stallMs);
        updater.downloader()->setDeadline(deadlineMs);
        bool endedWhileOpen = false;
        // Starts with an entry on purpose: if the hook never ran for the expected box, the
        // comparison with an empty list fails instead of passing by accident.
        QStringList leftWhileOpen{"not seen"};
        // The hook refers to local variables, and a failing check leaves the function early. The
        // guard is declared after them and after the updater, so the hook is removed before any of
        // them is destroyed.
        const auto forget = qScopeGuard([this] { m_whileOpen = {}; });
        m_whileOpen = [&](const SeenBox &box) {
            // The offer to download goes through the same handler; only the refusal's box is of
            // interest.
            if (box.text != message)
                return;
            // A loop of its own, as a modal box runs (QTest's waits would also run deferred
            // deletions, which a box does not).
            QEventLoop loop;
            QTimer poll;
            // The server notices a closed connection through its own events, so the loop has to
            // turn while the state is polled. It ends as soon as no connection is open, or after
            // three seconds.
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (m_server.openConnections() == 0)
                    loop.quit();
            });
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            poll.start(20);
            loop.exec();
            // Asked again, because the loop may also have ended through its time limit.
            endedWhileOpen = m_server.openConnections() == 0;
            leftWhileOpen = QDir(updatesDir()).entryList(QDir::Files | QDir::Hidden);
        };
        QElapsedTimer timer;
        timer.start();
        updater.checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(criticalBoxes(message) == 1, 30000);
        QVERIFY(endedWhileOpen);
        QCOMPARE(leftWhileOpen, QStringList());
        // (A coarse timer may fire up to 5% early.)
        if (how == "deadline")
            QVERIFY2(timer.elapsed() >= deadlineMs * 9 / 10, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!QFile::exists(m_marker));
    }

    // The feed arrives one byte each 200 ms, so data keeps coming and a check for silence alone
    // would not end it. Its more than 200 bytes would take over 40 seconds, longer than the wait
    // below, so only the 500 ms feed timeout can finish the check in time.
    void stalledFeedEnds()
    {
        LocalHttpServer::Route drip = LocalHttpServer::ok(feed("2.0.0", m_server.url("/dl/v.sh"), sha256Of("")));
        drip.dripMs = 200;
        m_server.setRoute("/feed.json", drip);
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        updater.setFeedTimeout(500);
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QVERIFY(!updater.updateAvailable());
    }

    void longVersionTextIsCut()
    {
        // The second part is far too large for a number and counts as 0, but the leading 9 is
        // above the installed 1, so the update is offered and its text can be measured.
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feed("9." + QString(100000, QLatin1Char('9')),
                                                                  m_server.url("/dl/v.sh"), sha256Of(""))));
        // Declining ends the test at the offer, without a download.
        m_answers.append(QMessageBox::No);
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QVERIFY(!m_boxes.isEmpty());
        QVERIFY2(m_boxes.first().text.size() < 200, qPrintable(QString::number(m_boxes.first().text.size())));
    }

    void refusedFeedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("plain http elsewhere") << "http://192.0.2.1/feed.json";
        QTest::newRow("local file") << "file:///etc/passwd";
        QTest::newRow("ftp") << "ftp://127.0.0.1/feed.json";
    }

    // A refused address has to look like a failed check: the signal carries the address, no update
    // is available and nothing is requested. The count is taken right after the call, so a caller
    // is not called back before checkForUpdates() returns.
    void refusedFeedAddress()
    {
        QFETCH(QString, address);
        Updater updater;
        setUp(updater, address);
        updater.setNotifyOnFinish(true);
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QCOMPARE(checked.count(), 0); // reported later, like any failed check
        QVERIFY(checked.wait(2000));
        QCOMPARE(checked.first().at(0).toString(), address);
        QVERIFY(!updater.updateAvailable());
        QCOMPARE(m_boxes.size(), 1); // only the "latest version" notice that was asked for
        QVERIFY(m_server.requests().isEmpty());
    }

    // Over https the download may be redirected, but never down to plain http.
    void httpsDownloads_data()
    {
        QTest::addColumn<int>("answer"); // 0 installer, 1 redirect to http, 2 "Location" to http
        QTest::addColumn<bool>("started");
        QTest::newRow("https installer") << 0 << true;
        QTest::newRow("redirect to plain http") << 1 << false;
        QTest::newRow("Location to plain http on success") << 2 << false;
    }

    void httpsDownloads()
    {
        QFETCH(int, answer);
        QFETCH(bool, started);
        if (!m_tlsReady)
            QSKIP("no TLS test server (openssl or Qt's TLS backend missing)");
        const QByteArray plain = m_server.url("/dl/v.sh").toUtf8();
        // The plain server does hold the installer with the right digest. A client that stepped
        // down to http would therefore succeed, and the test would notice.
        m_server.setRoute("/dl/v.sh", LocalHttpServer::ok(m_installer));
        LocalHttpServer::Route route = LocalHttpServer::ok(m_installer);
        if (answer == 1)
            route = LocalHttpServer::redirect(302, plain);
        else if (answer == 2)
            route.headers.append({"Location", plain});
        m_tlsServer.setRoute("/dl/v.sh", route);

        // A bare Downloader is enough here: with no feed and no offer, the boxes seen come from
        // the download alone.
        Downloader downloader;
        downloader.setDownloadDir(m_appData);
        downloader.setFileName("v.sh");
        downloader.setSha256(sha256Of(m_installer));
        downloader.startDownload(QUrl(m_tlsServer.url("/dl/v.sh")));
        QTRY_VERIFY_WITH_TIMEOUT(m_quits > 0 || criticalBoxes("Cannot execute downloaded package!") > 0, 30000);
        // One request over https and none over http: neither the redirect nor the Location header
        // may lead to another fetch.
        QCOMPARE(m_tlsServer.requests().size(), 1);
        QVERIFY(m_server.requests().isEmpty());
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_marker), 30000);
        QCOMPARE(criticalBoxes("Cannot execute downloaded package!"), started ? 0 : 1);
        QCOMPARE(QFile::exists(downloader.finalFilePath()), started);
    }

    // The plain server offers a valid feed with a newer version, so following the redirect would
    // show up as an available update and a box, besides the recorded request.
    void httpsFeedNotRedirectedToHttp()
    {
        if (!m_tlsReady)
            QSKIP("no TLS test server (openssl or Qt's TLS backend missing)");
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feed("2.0", m_server.url("/dl/v.sh"), QString())));
        m_tlsServer.setRoute("/feed.json", LocalHttpServer::redirect(301, m_server.url("/feed.json").toUtf8()));
        Updater updater;
        setUp(updater, m_tlsServer.url("/feed.json"));
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QVERIFY(!updater.updateAvailable());
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(m_server.requests().isEmpty());
    }

    void feedRedirectLoopEnds()
    {
        m_server.setRoute("/feed.json", LocalHttpServer::redirect(302, "/feed.json"));
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        // Leaves time for a second finish signal, which the loop must not cause.
        QTest::qWait(100);
        QCOMPARE(checked.count(), 1);
        // Bounded: the network layer follows at most 50 redirects of one request, and the check
        // restarts at most MaxFeedRestarts times (how many of those requests reach the server
        // before the loop ends depends on timing).
        const int bound = (Updater::MaxFeedRestarts + 1) * 51;
        QVERIFY2(m_server.requests().size() <= bound, qPrintable(QString::number(m_server.requests().size())));
        QVERIFY(!updater.updateAvailable());
    }

    // Decides which entry of a feed counts. Each entry that must be passed over has a higher
    // version than the right one, so a wrong choice shows in latestVersion().
    void feedEntryMatching()
    {
        // The first three fail to match: the channel is a text, the name differs in case, the
        // channel is 1.5 and not 1. The fourth matches, and the first match is final, so the later
        // 4.0 is not taken even though it is newer.
        QJsonArray entries{
                QJsonObject{{"module-name", Product}, {"channel", "1"}, {"latest-version", "9.0"}},
                QJsonObject{{"module-name", "vandrel gif"}, {"channel", 1}, {"latest-version", "8.0"}},
                QJsonObject{{"module-name", Product}, {"channel", 1.5}, {"latest-version", "7.0"}},
                QJsonObject{{"module-name", Product}, {"channel", 1}, {"latest-version", "3.0"},
                            {"download-url", "https://example.org/dl/v3.sh"}, {"changelog", "Three"},
                            {"open-url", ""}},
                QJsonObject{{"module-name", Product}, {"channel", 1}, {"latest-version", "4.0"}}};
        // The "windows" list holds an otherwise matching 5.0, which must be ignored because the
        // platform key is "linux".
        m_server.setRoute("/feed.json",
                          LocalHttpServer::ok(QJsonDocument(QJsonObject{{"windows", QJsonArray{QJsonObject{
                                  {"module-name", Product}, {"channel", 1}, {"latest-version", "5.0"}}}},
                                                                        {"linux", entries}})
                                                      .toJson()));
        m_server.setRoute("/other.json", LocalHttpServer::ok(R"({"linux": {"module-name": "x"}})"));

        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        // Without the notification no box opens, so the parsed values can be checked without a
        // download starting.
        updater.setNotifyOnUpdate(false);
        updater.setMandatoryUpdate(true);
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(updater.latestVersion(), QString("3.0"));
        QCOMPARE(updater.downloadUrl(), QString("https://example.org/dl/v3.sh"));
        QCOMPARE(updater.changelog(), QString("Three"));
        QVERIFY(updater.updateAvailable());
        QVERIFY(updater.mandatoryUpdate()); // absent key keeps the earlier value
        QVERIFY(m_boxes.isEmpty());

        // A feed whose platform member is no array leaves the earlier values in place.
        updater.setUrl(m_server.url("/other.json"));
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(updater.latestVersion(), QString("3.0"));
        QVERIFY(updater.updateAvailable());
    }

    void noUpdateNotice_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("latest") << feed("1.0.0", "https://example.org/v.sh", QString());
        QTest::newRow("not JSON") << QByteArray("<html>");
    }

    // A current version and an unreadable feed end alike: with notifyOnFinish set, both show the
    // same single notice and no error.
    void noUpdateNotice()
    {
        QFETCH(QByteArray, body);
        m_server.setRoute("/feed.json", LocalHttpServer::ok(body));
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        updater.setNotifyOnFinish(true);
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().text,
                 QString("<h3>Congratulations! You are running the latest version of Vandrel GIF</h3>"));
        QCOMPARE(m_boxes.first().informative, QString("No updates are available for the moment"));
    }

    // With a custom appcast the body is handed on byte for byte, control characters included, and
    // is not judged as a feed. Text that is no JSON therefore causes no box.
    void customAppcastPassesRawBytes()
    {
        const QByteArray body = "not json at all \x01\x02";
        m_server.setRoute("/feed.json", LocalHttpServer::ok(body));
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        updater.setUseCustomAppcast(true);
        QSignalSpy raw(&updater, &Updater::appcastDownloaded);
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(raw.count(), 1);
        QCOMPARE(raw.first().at(1).toByteArray(), body);
        QVERIFY(m_boxes.isEmpty());
    }

    // The offer is shown as rich text, so markup from the feed or the module name has to appear as
    // plain characters. The version still counts as newer: its second part reads as 0, but 9 is
    // above the installed 1.
    void promptEscapesFeedTexts()
    {
        m_server.setRoute("/feed.json",
                          LocalHttpServer::ok(feed("9.0<img src=x>", "https://example.org/v.sh", QString(),
                                                   {{"open-url", "https://example.org/notes"}})));
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        updater.setModuleName("A&B");
        // feed() writes the usual product name, so it is exchanged in the finished bytes;
        // otherwise the entry would not match the module name set above.
        m_server.setRoute("/feed.json",
                          LocalHttpServer::ok(QByteArray(feed("9.0<img src=x>", "https://example.org/v.sh",
                                                              QString(), {{"open-url", "https://example.org/n"}}))
                                                      .replace("Vandrel GIF", "A&B")));
        m_answers << QMessageBox::No;
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().text, QString("<h3>Version 9.0&lt;img src=x&gt; of A&amp;B has been released!</h3>"));
    }

    void openUrlSchemes_data()
    {
        QTest::addColumn<QString>("openUrl");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https page") << "https://example.org/notes" << true;
        QTest::newRow("http page") << "http://example.org/notes" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
    }

    // The offer is accepted by default, so each row gets as far as its page. A local file address
    // must neither reach the browser nor fall back to the download.
    void openUrlSchemes()
    {
        QFETCH(QString, openUrl);
        QFETCH(bool, opened);
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feed("2.0", m_server.url("/dl/v.sh"), QString(),
                                                                 {{"open-url", openUrl}})));
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(m_sink.opened, opened ? QList<QUrl>{QUrl(openUrl)} : QList<QUrl>{});
        QVERIFY(!updater.downloader()->isVisible()); // the page replaces the download
    }

    void declinedMandatoryUpdateQuits_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional") << false;
        QTest::newRow("mandatory") << true;
    }

    // Declining an optional update does nothing more, while declining a mandatory one asks the
    // application to quit. The box has to say so beforehand, which is why its text is compared
    // too.
    void declinedMandatoryUpdateQuits()
    {
        QFETCH(bool, mandatory);
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feed("2.0", m_server.url("/dl/v.sh"), QString(),
                                                                 {{"mandatory-update", mandatory}})));
        Updater updater;
        setUp(updater, m_server.url("/feed.json"));
        m_answers << QMessageBox::No;
        QSignalSpy checked(&updater, &Updater::checkingFinished);
        updater.checkForUpdates();
        QVERIFY(checked.wait(30000));
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().informative,
                 mandatory ? QString("Would you like to download the update now? This is a mandatory update, "
                                     "exiting now will close the application.")
                           : QString("Would you like to download the update now?"));
        QCOMPARE(m_quits, mandatory ? 1 : 0);
        QCOMPARE(m_server.requests().size(), 1); // the feed only
    }

    // Checks that settings are kept per address and that an updater survives a redirect of its
    // feed. The center is shared by the whole process, but the address contains this run's port
    // and so does not clash with other tests.
    void frontEndKeepsOneUpdaterPerAddress()
    {
        m_server.setRoute("/moved.json", LocalHttpServer::redirect(301, "/feed.json"));
        m_server.setRoute("/feed.json", LocalHttpServer::ok(feed("1.0.0", "https://example.org/v.sh", QString())));
        const QString address = m_server.url("/moved.json");

        UpdateCenter *center = UpdateCenter::instance();
        QCOMPARE(UpdateCenter::instance(), center);
        center->setModuleName(address, Product);
        center->setModuleChannel(address, 1);
        center->setModuleVersion(address, "1.0.0");
        center->setDownloadDir(address, m_appData);
        center->setUserAgentString(address, "VandrelTest/1.0");
        Updater *updater = center->updaterForUrl(address);
        QCOMPARE(center->updaterForUrl(address), updater);
        QVERIFY(center->updaterForUrl(address + "/other") != updater);
        QCOMPARE(updater->downloader()->downloadDir(), QDir(m_appData).absolutePath());
        QCOMPARE(center->platformKey(address), QString("linux"));

        QSignalSpy checked(center, SIGNAL(checkingFinished(QString)));
        center->checkForUpdates(address);
        QVERIFY(checked.wait(30000));
        // After the redirect the signal names the address the feed finally came from, while
        // lookups such as updateAvailable() go on using the first one. Code that compares the two
        // has to expect this.
        QCOMPARE(checked.first().at(0).toString(), m_server.url("/feed.json"));
        QVERIFY(!center->updateAvailable(address));
        QCOMPARE(center->latestVersion(address), QString("1.0.0"));
        QCOMPARE(m_server.requests().value(0).userAgent, QByteArray("VandrelTest/1.0"));

        // The redirected updater is still found under its first address.
        center->checkForUpdates(address);
        QVERIFY(checked.wait(30000));
        QCOMPARE(center->updaterForUrl(address), updater);
        QCOMPARE(m_server.requests().last().path, QByteArray("/feed.json"));
    }

    void stopAsksBeforeCancelling_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("keep going") << int(QMessageBox::No) << false;
        QTest::newRow("cancel") << int(QMessageBox::Yes) << false;
        QTest::newRow("keep going, mandatory") << int(QMessageBox::No) << true;
        QTest::newRow("cancel, mandatory") << int(QMessageBox::Yes) << true;
    }

    void stopAsksBeforeCancelling()
    {
        QFETCH(int, reply);
        QFETCH(bool, mandatory);
        // Sends 4096 bytes, announces 8292 and then keeps the connection open, so the download
        // stays unfinished for as long as the test needs.
        LocalHttpServer::Route slow = LocalHttpServer::ok(QByteArray(4096, 'x'), LocalHttpServer::OverstatedLength);
        slow.stall = true;
        m_server.setRoute("/slow.sh", slow);

        Downloader downloader;
        downloader.setDownloadDir(m_appData);
        downloader.setFileName("slow.sh");
        downloader.setMandatoryUpdate(mandatory);
        downloader.startDownload(QUrl(m_server.url("/slow.sh")));
        QVERIFY(downloader.isVisible());
        // Waits until the request has reached the server, so that the click meets a transfer that
        // is under way.
        QTRY_COMPARE(m_server.requests().size(), 1);
        QVERIFY(downloader.isDownloading());

        m_answers << reply;
        // The handler answers the question inside this call, so everything that follows from the
        // reply can be checked directly after it.
        downloader.findChild<QPushButton *>("stopButton")->click();
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().title, QString("Updater"));
        QCOMPARE(m_boxes.first().icon, QMessageBox::Question);
        QCOMPARE(m_boxes.first().text,
                 mandatory ? QString("Are you sure you want to cancel the download? This is a mandatory update, "
                                     "exiting now will close the application")
                           : QString("Are you sure you want to cancel the download?"));

        // No leaves window and transfer as they were. Yes ends both, and only together with a
        // mandatory update does it also quit.
        const bool cancelled = reply == QMessageBox::Yes;
        QCOMPARE(downloader.isVisible(), !cancelled);
        QCOMPARE(downloader.isDownloading(), !cancelled);
        QCOMPARE(m_quits, cancelled && mandatory ? 1 : 0);
        // Ending a transfer can still report an error a little later; the wait would let such a
        // box appear.
        QTest::qWait(50);
        QCOMPARE(m_boxes.size(), 1); // a cancelled download shows no error
        QVERIFY(!QFile::exists(downloader.finalFilePath()));
    }

    void closeAfterFailureHidesWithoutAsking_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional") << false;
        QTest::newRow("mandatory") << true;
    }

    // After an error there is nothing left to cancel, so the stop button must close the window
    // without a question. With a mandatory update both the failure and the closing ask to quit,
    // hence 1 and then 2.
    void closeAfterFailureHidesWithoutAsking()
    {
        QFETCH(bool, mandatory);
        Downloader downloader;
        downloader.setDownloadDir(m_appData);
        downloader.setMandatoryUpdate(mandatory);
        // No route is set for this path, so the server answers 404.
        downloader.startDownload(QUrl(m_server.url("/nothing-here")));
        QTRY_COMPARE(criticalBoxes("Cannot execute downloaded package!"), 1);
        QCOMPARE(m_quits, mandatory ? 1 : 0);
        QVERIFY(downloader.isVisible());
        downloader.findChild<QPushButton *>("stopButton")->click();
        QVERIFY(!downloader.isVisible());
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_quits, mandatory ? 2 : 0);
    }

    void declinedInstallOffersOpen_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional") << false;
        QTest::newRow("mandatory") << true;
    }

    // Declining the installation must not lose the download: the window stays and offers "Open",
    // which leads to the question a second time.
    void declinedInstallOffersOpen()
    {
        QFETCH(bool, mandatory);
        m_server.setRoute("/dl/v.sh", LocalHttpServer::ok(m_installer));
        Downloader downloader;
        downloader.setDownloadDir(m_appData);
        // The id only names the feed in the signals and has nothing to do with where the file is
        // fetched from, as the two different addresses show.
        downloader.setUrlId("https://example.org/feed.json");
        downloader.setFileName("");
        downloader.setSha256(sha256Of(m_installer));
        downloader.setMandatoryUpdate(mandatory);
        QSignalSpy done(&downloader, &Downloader::downloadFinished);
        // Meant for the install question. The second box, after the click on "Open", finds the
        // queue empty and is accepted with Ok.
        m_answers << QMessageBox::Cancel;
        downloader.startDownload(QUrl(m_server.url("/dl/v.sh")));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first().at(0).toString(), QString("https://example.org/feed.json"));
        QCOMPARE(done.first().at(1).toString(), updatesDir() + "/QSU_Update.bin");

        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().icon, QMessageBox::Question);
        QCOMPARE(m_boxes.first().informative, QString("Click \"OK\" to begin installing the update"));
        QCOMPARE(m_quits, mandatory ? 1 : 0);
        auto *open = downloader.findChild<QPushButton *>("openButton");
        QVERIFY(downloader.isVisible());
        QVERIFY(open->isVisible() && open->isEnabled());
        QCOMPARE(downloader.findChild<QPushButton *>("stopButton")->text(), QString("Close"));
        QCOMPARE(downloader.findChild<QLabel *>("downloadLabel")->text(), QString("Download complete!"));
        QCOMPARE(downloader.findChild<QLabel *>("timeLabel")->text(),
                 QString("Click the \"Open\" button to apply the update"));
        QVERIFY(!QFile::exists(m_marker));

        open->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_marker), 30000);
        QCOMPARE(m_boxes.size(), 2);
        // Starting the installer asks to quit once. For a mandatory update the earlier refusal had
        // already done so, which makes two.
        QCOMPARE(m_quits, mandatory ? 2 : 1);
    }

    void startingDownloadRemovesOldFiles()
    {
        m_server.setRoute("/dl/v.sh", LocalHttpServer::ok("new"));
        Downloader downloader;
        downloader.setDownloadDir(m_appData);
        downloader.setFileName("v.sh");
        downloader.setUseCustomInstallProcedures(true);
        // The check is never skipped, also when the application installs by itself.
        downloader.setSha256(sha256Of("new"));
        QVERIFY(QDir().mkpath(updatesDir()));
        // Both the finished and the partial file of an earlier download are planted. Their
        // contents are longer than "new", so overwriting without removing or truncating would
        // leave a tail behind.
        for (const QString &name : {QString("v.sh"), QString("download.part")}) {
            QFile old(updatesDir() + "/" + name);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents that are longer");
        }
        QSignalSpy done(&downloader, &Downloader::downloadFinished);
        downloader.startDownload(QUrl(m_server.url("/dl/v.sh")));
        QVERIFY(done.wait(30000));
        QFile file(downloader.finalFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        QVERIFY(!QFile::exists(downloader.partialFilePath()));
        QVERIFY(m_boxes.isEmpty()); // the application installs by itself
        QVERIFY(!downloader.isVisible());
    }

    // Without a length there is no percentage to show. A maximum of 0 is how QProgressBar shows a
    // busy state, and the remaining time has to read as unknown.
    void noLengthShowsBusyBar()
    {
        LocalHttpServer::Route route = LocalHttpServer::ok(QByteArray(8192, 'x'), LocalHttpServer::NoLength);
        route.tailDelayMs = 200;
        // Keeps the connection open after the last byte; closing it would end the download, and
        // the state checked below would be gone.
        route.stall = true;
        m_server.setRoute("/dl/v.sh", route);
        Downloader downloader;
        downloader.setDownloadDir(m_appData);
        downloader.setFileName("v.sh");
        downloader.startDownload(QUrl(m_server.url("/dl/v.sh")));
        auto *bar = downloader.findChild<QProgressBar *>("progressBar");
        QTRY_COMPARE(bar->maximum(), 0);
        QCOMPARE(downloader.findChild<QLabel *>("downloadLabel")->text(), QString("Downloading Updates..."));
        QCOMPARE(downloader.findChild<QLabel *>("timeLabel")->text(), QString("Time Remaining: Unknown"));
        // The second half follows after a delay: wait for it rather than for a fixed time.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(downloader.partialFilePath()).size(), 8192, 30000);
        QVERIFY(downloader.isDownloading());
    }

    void blockedDownloadFolderIsAnError()
    {
        // A plain file where the private folder belongs: nothing can be written or completed.
        QFile blocker(updatesDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_server.setRoute("/dl/v.sh", LocalHttpServer::ok(m_installer));
        Downloader downloader;
        downloader.setDownloadDir(m_appData);
        downloader.setFileName("v.sh");
        downloader.setSha256(sha256Of(m_installer));
        QSignalSpy done(&downloader, &Downloader::downloadFinished);
        downloader.startDownload(QUrl(m_server.url("/dl/v.sh")));
        QTRY_COMPARE(criticalBoxes("Cannot execute downloaded package!"), 1);
        QCOMPARE(done.count(), 0);
        QCOMPARE(m_boxes.size(), 1);
        QVERIFY(!QFile::exists(m_marker));
        // init() removes the path as a folder, which does not take away a plain file, so the
        // blocker is deleted here before other tests need the folder.
        QVERIFY(QFile::remove(updatesDir()));
    }
};

// With the widgets module linked in, this creates a QApplication, which the download window and
// the message boxes need.
QTEST_MAIN(tst_Updater)
#include "tst_updater.moc"
