/*
 * Checks the helpers that sort files by suffix, recognise animated pictures, build name filters
 * and unused paths, and run the file dialogs. The plain helpers are called directly, many of them
 * from data tables. A dialog call blocks in its own event loop, so those tests first arm
 * whenModal, whose timer then fires inside that loop and answers the dialog. Where a test slot has
 * the name of the function it tests, the call needs a leading :: to reach the function.
 */
#include "tests/common/TestSuite.h"
#include "MediaTestTools.h"

#include "media/MediaTypes.h"

#include <QApplication>
#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs action on the first modal widget of type T that shows up, from the event loop of exec.
template<typename T>
void whenModal(std::function<void(T *)> action, int triesLeft = 200)
{
    // Looks every 10 ms and arms itself again until the widget is there. With 200 tries left that
    // makes 201 looks, about two seconds, after which it stops. The action runs once at most.
    QTimer::singleShot(10, qApp, [action, triesLeft] {
        // The cast gives null both when nothing is modal and when another type of widget is, so
        // the search goes on in either case.
        T *widget = qobject_cast<T *>(QApplication::activeModalWidget());
        if (widget && widget->isVisible())
            action(widget);
        else if (triesLeft > 0)
            whenModal<T>(action, triesLeft - 1);
    });
}

// Answers a file dialog as if the name had been typed and confirmed. The name may also be several
// quoted names separated by spaces.
void typeAndAccept(QFileDialog *dialog, const QString &name)
{
    dialog->selectFile(name);
    // Through the name field, as a user types it, so that the dialog's own checks run.
    if (QLineEdit *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->setText(name);
    // accept is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
}

// Builds the first 37 bytes of a WebP file: 12 + 4 + 4 bytes of headers, the flags at offset 20,
// then 16 zero bytes. The sizes are left at zero.
QByteArray webpHeader(const char *chunk, quint8 flags)
{
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end.
    QByteArray data("RIFF\0\0\0\0WEBP", 12);
    data += QByteArray(chunk, 4);
    data += QByteArray(4, '\0');
    data += char(flags);
    data += QByteArray(16, '\0');
    return data;
}

} // namespace

// Has no fields: a test that needs files makes its own temporary directory, so the tests don't
// depend on each other.
class tst_MediaTypes : public QObject
{
    Q_OBJECT
private slots:
    void matchesFileTypes_data()
    {
        QTest::addColumn<QString>("path");
        // A set of bits: 2 for pictures, 4 for videos, 8 for other files. So 6 asks for pictures
        // or videos and 14 for all three.
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("matches");
        QTest::newRow("MP4 in capitals, videos") << "/v/CLIP.MP4" << 4 << true;
        QTest::newRow("HEIC, pictures") << "/p/a.HEIC" << 2 << true;
        QTest::newRow("CR3, pictures") << "/p/a.CR3" << 2 << true;
        QTest::newRow("jpeg, pictures") << "/p/a.jpeg" << 2 << true;
        QTest::newRow("mp4, pictures") << "/v/a.mp4" << 2 << false;
        QTest::newRow("png, videos") << "/p/a.png" << 4 << false;
        // No file can match 8 alone, as the list of other suffixes is empty.
        QTest::newRow("other only") << "/p/a.png" << 8 << false;
        QTest::newRow("both, picture") << "/p/a.dng" << 6 << true;
        QTest::newRow("both, video") << "/v/a.mkv" << 6 << true;
        QTest::newRow("no dot") << "/p/README" << 14 << false;
        // Bit 1 stands for no list, so even a known picture suffix does not match.
        QTest::newRow("ignored bits") << "/p/a.gif" << 1 << false;
    }
    void matchesFileTypes()
    {
        QFETCH(QString, path);
        QFETCH(int, flags);
        QFETCH(bool, matches);
        QCOMPARE(::matchesFileTypes(path, flags), matches);
    }

    void suffixTestsPerList()
    {
        // The suffixes here are in mixed case on purpose, since the comparison must ignore case.
        QVERIFY(isRawFile(QStringLiteral("x.Nef")));
        QVERIFY(!isRawFile(QStringLiteral("x.jpg")));
        QVERIFY(isHeifFile(QStringLiteral("x.heifs")));
        QVERIFY(isCommonImageFile(QStringLiteral("x.TIFF")));
        QVERIFY(!isOtherFile(QStringLiteral("x.anything")));
        QVERIFY(otherSuffixes().isEmpty());
        // This count and the 27 patterns in nameFilter must be changed together with the suffix
        // lists.
        QCOMPARE(rawSuffixes().size(), 15);
    }

    void nameFilter()
    {
        QCOMPARE(fileTypeNameFilter(4),
                 QStringLiteral("( *.webm *.mp4 *.mpeg *.mpg *.mkv *.wmv *.avi *.mov *.flv)"));
        // Each pattern brings its own leading space, so an empty list leaves the bare brackets.
        QCOMPARE(fileTypeNameFilter(8), QStringLiteral("()"));
        const QString pictures = fileTypeNameFilter(2);
        QVERIFY(pictures.startsWith(QLatin1String("( *.jpg *.jpeg")));
        QVERIFY(pictures.endsWith(QLatin1String("*.raw *.rw2)")));
        QCOMPARE(pictures.count(QLatin1String("*.")), 27);
        const QString both = fileTypeNameFilter(6);
        // Joins the two filters into one pair of brackets: chopped(1) drops the closing bracket of
        // the pictures, mid(1) the opening one of the videos.
        QCOMPARE(both, pictures.chopped(1) + fileTypeNameFilter(4).mid(1));
        QCOMPARE(both.count(QLatin1Char('(')), 1);
    }

    void animatedImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("animated");
        QTest::addColumn<QString>("format");
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489");
        // A .gif suffix is enough to count as animated; the content doesn't matter.
        QTest::newRow("gif by suffix, not read") << "still.gif" << QByteArray("not a gif at all") << true << "gif";
        QTest::newRow("animated webp") << "a.webp" << webpHeader("VP8X", 0x02) << true << "webp";
        // Only the flag 0x02 marks an animation, and only in a VP8X chunk: 0x10 does not count,
        // nor does 0x02 in the next row's chunk.
        QTest::newRow("webp other flags") << "a.webp" << webpHeader("VP8X", 0x10) << false << "";
        QTest::newRow("simple lossy webp") << "a.webp" << webpHeader("VP8 ", 0x02) << false << "";
        // Cut to 20 bytes, the data ends just before the flags at offset 20.
        QTest::newRow("webp too short") << "a.webp" << webpHeader("VP8X", 0x02).left(20) << false << "";
        QTest::newRow("png without acTL") << "a.png" << png + QByteArray(200, '\0') << false << "";
        // The marker is there but too far from the start, so it must not count.
        QTest::newRow("png acTL after 120 bytes") << "a.png" << png + QByteArray(120, '\0') + "acTL" << false << "";
        QTest::newRow("text file") << "a.txt" << QByteArray("hello") << false << "";
    }
    void animatedImage()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, animated);
        QFETCH(QString, format);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the data, which must be on disk before the file is read by its name.
        file.close();
        // A marker value: the format may be written only when the picture is animated, and must be
        // left alone otherwise.
        QString out = QStringLiteral("untouched");
        QCOMPARE(isAnimatedImage(file.fileName(), out), animated);
        QCOMPARE(out, animated ? format : QStringLiteral("untouched"));
    }

    // The animation chunk of a PNG follows binary bytes that are no valid UTF-8 text.
    void animatedPngFoundByBytes()
    {
        QTemporaryDir dir;
        // apngasm numbers its input: frame1.png, frame2.png, ...
        QVERIFY(MediaTestTools::solidImage(QSize(8, 8), Qt::red).save(dir.filePath(QStringLiteral("frame1.png"))));
        QVERIFY(MediaTestTools::solidImage(QSize(8, 8), Qt::blue).save(dir.filePath(QStringLiteral("frame2.png"))));
        const QString apng = dir.filePath(QStringLiteral("anim.data")); // found by content, not suffix
        MediaTestTools::run(QStringLiteral("apngasm"),
                            { apng, dir.filePath(QStringLiteral("frame1.png")), QStringLiteral("1"), QStringLiteral("10") });
        // The result of run is not looked at above, so this is what stops the test when apngasm
        // produced nothing.
        QVERIFY(QFile::exists(apng));
        QString format;
        QVERIFY(isAnimatedImage(apng, format));
        QCOMPARE(format, QStringLiteral("apng"));
    }

    void uniqueFilePath()
    {
        QTemporaryDir dir;
        QCOMPARE(::uniqueFilePath(QStringLiteral("a.gif"), dir.path()), dir.filePath(QStringLiteral("a.gif")));
        // Opening for writing creates an empty file, which is enough to make the name taken. The
        // temporary QFile closes it at the end of the statement.
        QFile(dir.filePath(QStringLiteral("a.gif"))).open(QIODevice::WriteOnly);
        QCOMPARE(::uniqueFilePath(QStringLiteral("a.gif"), dir.path()), dir.filePath(QStringLiteral("a_1.gif")));
        QFile(dir.filePath(QStringLiteral("a_1.gif"))).open(QIODevice::WriteOnly);
        // The number goes before the suffix and counts up past the names in use: a.gif and a_1.gif
        // exist, so a_2.gif is next.
        QCOMPARE(::uniqueFilePath(QStringLiteral("a.gif"), dir.path()), dir.filePath(QStringLiteral("a_2.gif")));
    }

    void remoteAndSupportedLocations()
    {
        QVERIFY(isRemoteUrl(QStringLiteral("HTTP://host/a.png")));
        QVERIFY(isRemoteUrl(QStringLiteral("ftp://host/a.png")));
        QVERIFY(isRemoteUrl(QStringLiteral("https://host/a.png")));
        QVERIFY(!isRemoteUrl(QStringLiteral("/tmp/a.png")));
        // A remote address is accepted by its suffix, in capitals here. The local path below has a
        // good suffix too but is refused, as the file does not exist.
        QVERIFY(isSupportedImageLocation(QStringLiteral("http://host/a.PNG")));
        QVERIFY(!isSupportedImageLocation(QStringLiteral("/no/such/file.png")));
        // Each pattern appears in small and capital letters, for file systems and dialogs that
        // tell them apart.
        QVERIFY(supportedImageNameFilter().contains(QLatin1String("*.png *.PNG ")));
    }

    void openFilesDialogCancelKeepsList()
    {
        QStringList files { QStringLiteral("keep.jpg") };
        // Armed before the call below, which doesn't return until the dialog is closed.
        whenModal<QFileDialog>([](QFileDialog *d) { d->reject(); });
        // Cancelling gives 0 and leaves the caller's list as it was.
        QCOMPARE(openFilesDialog(nullptr, files, 2, QDir::tempPath(), QFileDialog::ExistingFiles), 0);
        QCOMPARE(files, QStringList { QStringLiteral("keep.jpg") });
    }

    void openFilesDialogReturnsAllSelected()
    {
        QTemporaryDir dir;
        const QStringList names { QStringLiteral("a.png"), QStringLiteral("b.png") };
        for (const QString &n : names)
            QVERIFY(MediaTestTools::solidImage(QSize(4, 4), Qt::red).save(dir.filePath(n)));
        QStringList files;
        QString filter;
        whenModal<QFileDialog>([&](QFileDialog *d) {
            // Read while the dialog is open, as it can't be asked once openFilesDialog has
            // returned.
            filter = d->selectedNameFilter();
            typeAndAccept(d, QStringLiteral("\"a.png\" \"b.png\""));
        });
        QCOMPARE(openFilesDialog(nullptr, files, 2, dir.path(), QFileDialog::ExistingFiles), 1);
        QCOMPARE(filter, fileDialogNameFilter(2));
        QStringList expected { dir.filePath(names[0]), dir.filePath(names[1]) };
        // Sorted because the order in which the dialog returns the selected files is not part of
        // the check.
        files.sort();
        QCOMPARE(files, expected);
    }

    // Every dialog's filter has a name before its patterns.
    void dialogFiltersAreNamed_data()
    {
        QTest::addColumn<int>("dialog"); // 0 pictures, 1 videos, 2 open GIF, 3 save GIF
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("pictures") << 0 << "Pictures (*.jpg *.jpeg " << " *.rw2)";
        QTest::newRow("videos") << 1 << "Videos (*.webm *.mp4 " << " *.flv)";
        QTest::newRow("open GIF") << 2 << "GIF files (*.gif)" << "";
        QTest::newRow("save GIF") << 3 << "GIF files (*.gif)" << "";
    }
    void dialogFiltersAreNamed()
    {
        QFETCH(int, dialog);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QStringList filters;
        whenModal<QFileDialog>([&](QFileDialog *d) {
            // The filters are copied before the dialog is rejected; the values the dialog
            // functions return are not looked at here.
            filters = d->nameFilters();
            d->reject();
        });
        QStringList files;
        QString file;
        // Cases 0 and 1 share one function and differ only in the file type; the two GIF dialogs
        // have their own.
        if (dialog < 2)
            openFilesDialog(nullptr, files, dialog == 0 ? ImageFiles : VideoFiles, QDir::tempPath(),
                            QFileDialog::ExistingFile);
        else if (dialog == 2)
            openGifDialog(nullptr, file, QDir::tempPath());
        else
            saveGifDialog(nullptr, file, QDir::tempPath());
        QCOMPARE(filters.size(), 1);
        QVERIFY2(filters.first().startsWith(start) && filters.first().endsWith(end), qPrintable(filters.first()));
    }

    void saveGifDialogSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no suffix gets .gif") << "clip" << "clip.gif";
        // A suffix that was typed is respected: the result is clip.png, not clip.png.gif.
        QTest::newRow("other suffix kept") << "clip.png" << "clip.png";
    }
    void saveGifDialogSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QString file;
        whenModal<QFileDialog>([&](QFileDialog *d) { typeAndAccept(d, typed); });
        QCOMPARE(saveGifDialog(nullptr, file, dir.path()), 1);
        QCOMPARE(file, dir.filePath(expected));
    }

    // "clip" must be taken as "clip.gif" before the overwrite question, not after it.
    void saveGifDialogAsksBeforeOverwritingWithAddedSuffix()
    {
        QTemporaryDir dir;
        // An empty file is enough to make the dialog ask, as the question depends only on the name
        // being in use.
        QFile existing(dir.filePath(QStringLiteral("clip.gif")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        bool asked = false;
        QString file = QStringLiteral("unchanged");
        whenModal<QFileDialog>([&](QFileDialog *d) {
            // Turns null if the dialog is destroyed before the message box has been answered.
            QPointer<QFileDialog> dialog(d);
            // Must be armed before typeAndAccept, because accept blocks in the message box's event
            // loop until the question is answered.
            whenModal<QMessageBox>([&, dialog](QMessageBox *box) {
                asked = true;
                // Answers No, or rejects the box when it has no such button.
                box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
                // After a No the file dialog stays open, so it has to be closed too. The timer
                // puts that off until the message box has closed, and rejecting it is what makes
                // saveGifDialog return 0.
                if (dialog)
                    QTimer::singleShot(0, dialog.data(), &QDialog::reject);
            });
            typeAndAccept(d, QStringLiteral("clip"));
        });
        QCOMPARE(saveGifDialog(nullptr, file, dir.path()), 0);
        // Nothing is named plain "clip", so the question can only come up if the suffix was added
        // before the check.
        QVERIFY(asked);
        QCOMPARE(file, QStringLiteral("unchanged"));
    }
};

VG_AREA_TEST(tst_MediaTypes)
#include "tst_MediaTypes.moc"
