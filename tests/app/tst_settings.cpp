/*
 * Checks the getters and setters of Settings, and the lookup of the update feed address, against
 * real INI files. Most tests keep their file in a QTemporaryDir, fill it through setters or a raw
 * QSettings, and read it back through another object or as plain text. Two tests work in shared
 * places instead: the singleton's file in the application data folder, and Settings.ini beside the
 * test program. The second of these also changes the working directory, so it restores the
 * directory and removes its file before it compares.
 */
#include <QtTest>

#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/Settings.h"

namespace {
// standardLocations lists the preferred folder first, so the last entry has the lowest priority.
// An empty list gives a null string, which the caller replaces with its own fallback.
QString lastLocation(QStandardPaths::StandardLocation location)
{
    const QStringList list = QStandardPaths::standardLocations(location);
    return list.isEmpty() ? QString() : list.last();
}
} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT
private slots:
    void defaultsOfAnEmptyFile();
    void deletedFolderFallsBack();
    void languageSharesTheAppGroup();
    void quality_data();
    void quality();
    void instanceIsSharedAndCreatesItsFolder();
    void recentAddresses();
    void feedAddressFromTheProgramFolder();
};

void tst_Settings::defaultsOfAnEmptyFile()
{
    QTemporaryDir dir;
    // The file does not exist yet, and QSettings reads a missing file as empty, so the getters
    // below have to supply their defaults. dir is declared first and so destroyed last: a write
    // from the settings destructor still finds its folder.
    Settings settings(dir.filePath(QStringLiteral("GifSettings.ini")), QSettings::IniFormat);
    QCOMPARE(settings.gifQuality(), 90);
    QCOMPARE(settings.videoVolume(), 100);
    QCOMPARE(settings.language(), 0);
    QVERIFY(settings.video2gifFirst());
    QVERIFY(settings.gif2gifFirst());
    QVERIFY(settings.photo2gifFirst());
    QString pictures = lastLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty())
        pictures = picturesPath();
    QCOMPARE(settings.gif2gifDir(), pictures);
    QCOMPARE(settings.frameDir(), pictures);
    QCOMPARE(settings.stickerDir(), pictures);
    QCOMPARE(settings.gifExportDir(), pictures);
    QCOMPARE(settings.lastBackgroundDir(), pictures);
    // Videos have a fallback of their own: without a movies folder it is documentsPath(), not the
    // pictures folder.
    QString movies = lastLocation(QStandardPaths::MoviesLocation);
    if (movies.isEmpty())
        movies = documentsPath();
    QCOMPARE(settings.videoDir(), movies);
}

void tst_Settings::deletedFolderFallsBack()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GifSettings.ini"));
    const QString gone = dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(gone));
    {
        // The inner scope ends this object, which writes its values out before the folder
        // disappears. While the folder exists the getter returns it, so the later fallback must
        // come from its removal.
        Settings settings(file, QSettings::IniFormat);
        settings.setGif2gifDir(gone);
        settings.setVideoDir(gone);
        QCOMPARE(settings.gif2gifDir(), gone);
    }
    QVERIFY(QDir(gone).removeRecursively());
    Settings settings(file, QSettings::IniFormat);
    QCOMPARE(settings.gif2gifDir(), picturesPath());
    QVERIFY(settings.videoDir() != gone);
    // The stored value stays in the file.
    QSettings raw(file, QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("gif2gif/dir")).toString(), gone);
}

void tst_Settings::languageSharesTheAppGroup()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GifSettings.ini"));
    {
        Settings settings(file, QSettings::IniFormat);
        settings.setLastBackgroundDir(dir.path());
        settings.setLanguage(94);
        // Written at once, before anything syncs it on destruction.
        QFile ini(file);
        // Read as plain text because a second QSettings on this file in the same process would
        // also see values still held in memory, and so could not prove the write.
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(ini.readAll());
        const int group = text.indexOf(QStringLiteral("[app]"));
        QVERIFY(group >= 0);
        QCOMPARE(text.count(QStringLiteral("[app]")), 1);
        // The search starts at the header, so a key that stands above it gives -1 and fails the
        // test.
        QVERIFY(text.indexOf(QStringLiteral("language=94"), group) > group);
        QVERIFY(text.indexOf(QStringLiteral("lastBackgroundDir="), group) > group);
    }
    Settings again(file, QSettings::IniFormat);
    QCOMPARE(again.language(), 94);
}

void tst_Settings::quality_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("quality");
    // Numbers are clamped to 1..100, so 0 and -20 give 1 and 250 gives 100. Text that is no number
    // gives the default of 90, not a 0 clamped to 1.
    QTest::newRow("number") << QStringLiteral("55") << 55;
    QTest::newRow("letters") << QStringLiteral("high") << 90;
    QTest::newRow("zero") << QStringLiteral("0") << 1;
    QTest::newRow("negative") << QStringLiteral("-20") << 1;
    QTest::newRow("too high") << QStringLiteral("250") << 100;
}

void tst_Settings::quality()
{
    QFETCH(QString, stored);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("GifSettings.ini"));
    {
        // A raw QSettings stores the text as it is, past any check a setter of Settings might
        // make.
        QSettings raw(file, QSettings::IniFormat);
        raw.setValue(QStringLiteral("gif/quality"), stored);
    }
    Settings settings(file, QSettings::IniFormat);
    QTEST(settings.gifQuality(), "quality");
}

void tst_Settings::instanceIsSharedAndCreatesItsFolder()
{
    Settings *first = Settings::instance();
    QCOMPARE(Settings::instance(), first);
    // The data folder's parent did not exist when the tests started.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(folder.contains(QStringLiteral("/data/deeper/")));
    QVERIFY(QDir(folder).exists());
    QCOMPARE(first->fileName(), folder + QStringLiteral("/GifSettings.ini"));
    // instance() hands the same object to later callers, so the 42 stays set after this test.
    first->setVideoVolume(42);
    // QSettings objects on one file share their values within a process, so this checks the key
    // and the value, not that they have reached the disk.
    QSettings raw(folder + QStringLiteral("/GifSettings.ini"), QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("video2gif/volume")).toInt(), 42);
    QVERIFY(first->isAtomicSyncRequired());
}

void tst_Settings::recentAddresses()
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("GifSettings.ini")), QSettings::IniFormat);
    // Nine addresses, 0 to 8, go into a list that keeps eight with the newest first: 8 leads and
    // 0, the oldest, drops out.
    for (int i = 0; i < 9; ++i)
        settings.addRecentUrl(QUrl(QStringLiteral("https://example.org/%1").arg(i)));
    QList<QUrl> urls = settings.recentUrls();
    QCOMPARE(urls.size(), 8);
    QCOMPARE(urls.first(), QUrl(QStringLiteral("https://example.org/8")));
    QVERIFY(!urls.contains(QUrl(QStringLiteral("https://example.org/0"))));

    // Address 4 is still listed. Adding it again moves it to the front instead of making a second
    // entry: 4, 8, 7, 6, 5, 3, 2, 1.
    settings.addRecentUrl(QUrl(QStringLiteral("https://example.org/4")));
    urls = settings.recentUrls();
    QCOMPARE(urls.size(), 8);
    QCOMPARE(urls.first(), QUrl(QStringLiteral("https://example.org/4")));
    QCOMPARE(urls.count(QUrl(QStringLiteral("https://example.org/4"))), 1);

    settings.removeRecentUrl(QUrl(QStringLiteral("https://example.org/4")));
    QCOMPARE(settings.recentUrls().size(), 7);
}

void tst_Settings::feedAddressFromTheProgramFolder()
{
    // A "Settings.ini" in the folder the program is started from must not supply the address.
    QTemporaryDir elsewhere;
    {
        QSettings stray(elsewhere.filePath(QStringLiteral("Settings.ini")), QSettings::IniFormat);
        stray.setValue(QStringLiteral("checkupdate/url"), QStringLiteral("https://evil.example/"));
    }
    const QString ownFile = QCoreApplication::applicationDirPath() + QStringLiteral("/Settings.ini");
    QFile::remove(ownFile);
    {
        QSettings own(ownFile, QSettings::IniFormat);
        own.setValue(QStringLiteral("checkupdate/url"), QStringLiteral("https://feed.example/x.json"));
    }
    const QString previous = QDir::currentPath();
    // From here a lookup by the bare name "Settings.ini" would find the stray file, while ownFile
    // is absolute and stays valid.
    QDir::setCurrent(elsewhere.path());
    const QString url = updateFeedUrl();
    // Both changes are undone before the comparison, because a failing QCOMPARE returns at once
    // and would leave later tests in a folder that is about to be deleted.
    QDir::setCurrent(previous);
    QFile::remove(ownFile);
    QCOMPARE(url, QStringLiteral("https://feed.example/x.json"));
    QCOMPARE(sharedSettings()->fileName(), ownFile);
}

// The test has no parent, so it belongs to the caller.
QObject *createSettingsTest()
{
    return new tst_Settings;
}

#include "tst_settings.moc"
