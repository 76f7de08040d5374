// A small gallery for trying the viewer widgets: the pictures of a folder in the thumbnail
// browser, the chosen one in the zoomable viewer (animations play), in the before/after pair next
// to the picture chosen before it, and as a brightness histogram.
//
// usage: gallery [folder [picture]]   (without a folder, one is asked for; the picture named
//        second is chosen at start, after the first one of the folder)

#include "imageformats/ImportPlugins.h"
#include "media/ImageAllocationLimit.h"
#include "media/QStdMovie.h"
#include "viewers/BAImageViewerWidget.h"
#include "viewers/IQImageFileItem.h"
#include "viewers/IQThumbsViewer.h"
#include "viewers/ImageViewerWidget.h"
#include "viewers/QHistogramWidget.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QStyleFactory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Called before the first picture is read, as the readers below run under whatever limit is
    // set.
    initImageAllocationLimit();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x22, 0x22, 0x22));
    dark.setColor(QPalette::Base, QColor(0x22, 0x22, 0x22));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x43, 0x9c, 0xf3));
    QApplication::setPalette(dark);

    // Cancelling the dialog gives an empty string, which ends the program normally.
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QFileDialog::getExistingDirectory();
    if (folder.isEmpty())
        return 0;
    // Name filters are built from the formats Qt reports at run time, such as "*.png", so image
    // plugins that are present widen the list by themselves.
    QStringList filters;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        filters << QStringLiteral("*.") + QString::fromLatin1(format);
    QDir dir(folder);
    // This order is also the row order in the browser, which the lookup of the second argument at
    // the end relies on.
    const QStringList names = dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);

    QSplitter window(Qt::Horizontal);
    window.setWindowTitle(QDir::toNativeSeparators(dir.absolutePath()));
    // Widgets made with new get a parent once they are added to a splitter or layout, and are
    // deleted with it; window itself lives on the stack and goes before app.
    auto *browser = new IQThumbsViewer;
    browser->applyDarkStyle();
    browser->setMinimumWidth(300);
    window.addWidget(browser);

    auto *right = new QSplitter(Qt::Vertical);
    auto *viewer = new ImageViewerWidget;
    right->addWidget(viewer);
    auto *bottom = new QWidget;
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    auto *pair = new BAImageViewerWidget;
    pair->setReferenceVisible(true);
    row->addWidget(pair, 1);
    auto *histogram = new QHistogramWidget;
    histogram->setFixedWidth(256);
    row->addWidget(histogram);
    right->addWidget(bottom);
    right->setSizes({ 560, 300 });
    window.addWidget(right);
    window.setSizes({ 610, 790 });
    window.resize(1400, 860);
    window.show();

    // Captured by reference in open, so it has to outlive the event loop; as a local of main() it
    // does.
    QPixmap previous;
    auto open = [&](const QModelIndex &index) {
        if (!index.isValid())
            return;
        const QString path = index.data(IQThumbsViewer::KeyRole).toString();
        QImageReader reader(path);
        // imageCount() gives 0 when a format cannot tell its number of frames, and such a file is
        // shown as a still.
        if (reader.supportsAnimation() && reader.imageCount() > 1) {
            // Ownership: the movie is deleted here if it is invalid or the viewer turns it down;
            // once accepted, it is not touched here again.
            auto *movie = new QStdMovie;
            movie->open(path, QString());
            if (!movie->isValid() || !viewer->openAnimation(movie))
                delete movie;
        } else {
            viewer->openImage(IQImageFileItem(path).image());
        }
        const QImage first = IQImageFileItem(path).image();
        const QPixmap current = QPixmap::fromImage(first);
        // A picture that cannot be decoded leaves the pair and previous as they were. The first
        // good one is paired with itself: choosing A, then B, shows A/A, then A/B.
        if (!current.isNull()) {
            pair->showPair(previous.isNull() ? current : previous, current);
            previous = current;
        }
        histogram->setImage(first);
    };
    // Connected before the items are added, so that a current item set during addItems() already
    // opens its picture.
    QObject::connect(browser->selectionModel(), &QItemSelectionModel::currentChanged, &window,
                     [open](const QModelIndex &current, const QModelIndex &) { open(current); });

    QList<QSharedPointer<IQThumbnailItem>> items;
    for (const QString &name : names)
        items << QSharedPointer<IQThumbnailItem>(new IQImageFileItem(dir.filePath(name)));
    browser->addItems(items);
    // The argument is compared with bare file names, case included. indexOf() gives -1 for an
    // unknown name, and that as well as row 0 leaves the selection as addItems() made it.
    const int chosen = argc > 2 ? int(names.indexOf(QString::fromLocal8Bit(argv[2]))) : -1;
    if (chosen > 0)
        browser->selectRow(chosen);
    return QApplication::exec();
}
