/*
 * Runs canvas text items and the rich text dialog through Qt Test and checks what they draw,
 * report and store. Drawing is judged by pixels: the item is painted into a white image and held
 * against what QPainter draws for the same string, or searched for red that must not show. The
 * dialog is driven by real clicks and key presses, and its document's character formats are then
 * read back. One test also watches a folder, a named pipe and a local server while HTML that names
 * them passes through the dialog, the item and its XML form.
 */
#include "canvas/BezierCubicItem.h"
#include "canvas/RichTextEditor.h"
#include "canvas/RichTextEditorDialog.h"
#include "canvas/TextContent.h"
#include "widgets/QColorWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The text goes in last, so a place marker inside it is not taken for one of the template's, and
// it is escaped so that markup characters show as themselves.
QString styled(const QString &text, const QString &family, int points = 24)
{
    return QStringLiteral("<p style=\"font-family:'%1'; font-size:%2pt\">%3</p>")
        .arg(family)
        .arg(points)
        .arg(text.toHtmlEscaped());
}

QFont firstFragmentFont(const TextContent &text)
{
    // The document must hold some text, since an empty block has no first fragment.
    const QTextFragment fragment = text.document()->begin().begin().fragment();
    // A fragment's format holds only what was set on it; resolve() fills the gaps from the
    // document's default font.
    return fragment.charFormat().font().resolve(text.document()->defaultFont());
}

// The item's text as drawContent paints it at scale 1.
QImage drawnText(TextContent &text, const QRect &source)
{
    QImage image(source.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    text.drawContent(&painter, QRect(QPoint(0, 0), source.size()), Qt::IgnoreAspectRatio);
    painter.end();
    return image;
}

// Pixels whose grey level differs by more than a trace.
int differingPixels(const QImage &a, const QImage &b)
{
    // Only the size of a bounds the loops, so b must be at least as large. Levels 30 and 70 differ
    // by 40 and pass as equal; 30 and 71 count.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40;
    return n;
}

// Counts pixels darker than mid-grey. Callers use it to rule out a match between two blank images,
// and to scale a tolerance to the amount of text.
int inkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

// Matches opaque pure red exactly, the colour the test picture is filled with. A pixel blended
// with its surroundings does not count.
bool anyRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                return true;
    return false;
}

// Notes every file opened in a folder, and keeps a named pipe there from blocking its reader:
// whoever opens the pipe is let through at once, and that is noted too.
class OpenWatch
{
public:
    OpenWatch(const QString &dir, const QString &pipe)
        : m_pipe(QFile::encodeName(pipe))
        , m_inotify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // The watch is set before the thread starts. Watching the folder reports its entries by
        // name.
        inotify_add_watch(m_inotify, QFile::encodeName(dir).constData(), IN_OPEN | IN_ACCESS);
        m_thread = std::thread([this] {
            while (!m_stop) {
                // Opening a pipe for writing without blocking fails while nobody reads it, so
                // success means that a reader has it open or is waiting to. Closing it again gives
                // that reader an end of file.
                const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_pipeOpened = true;
                    ::close(fd);
                }
                // The pause keeps the loop from spinning, yet a blocked reader waits only some
                // milliseconds.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~OpenWatch()
    {
        // The flag must be set before join(), or the loop would never end; a thread still joinable
        // at its destruction would terminate the program.
        m_stop = true;
        m_thread.join();
        ::close(m_inotify);
    }

    bool pipeOpened() const { return m_pipeOpened; }

    // Reading empties the queue, so a second call returns only what happened since the first.
    QStringList opened() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        // The descriptor does not block: once the queue is empty read() returns -1 and the loop
        // ends.
        while ((n = ::read(m_inotify, buffer, sizeof buffer)) > 0)
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                // Events on the folder itself carry no name and are left out.
                if (event->len > 0)
                    names.append(QFile::decodeName(event->name));
                // Records vary in length: the 16 byte header is followed by len bytes of padded
                // name. With len 16 the next record starts 32 bytes on.
                p += sizeof(inotify_event) + event->len;
            }
        names.removeDuplicates();
        return names;
    }

private:
    QByteArray m_pipe;
    int m_inotify = -1;
    // Both flags are atomic because one thread writes what the other reads.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_pipeOpened{false};
    // Declared last, and started in the constructor's body, so that everything the loop reads
    // exists by then.
    std::thread m_thread;
};

} // namespace

// Qt Test runs the private slots in the order declared; one ending in _data supplies the rows for
// the slot it is named after.
class TestText : public QObject
{
    Q_OBJECT

private slots:
    void newTextDefaults();
    void emptyTextLayout();
    void wholeClusters_data();
    void wholeClusters();
    void clustersWholeOnTheCurve();
    void seededCurve();
    void shapeEditingSignals();
    void resourcesAreNotFetched_data();
    void resourcesAreNotFetched();
    void sizeBoxTakesTwoDigits();
    void colourBoxesKeepTheFocus_data();
    void colourBoxesKeepTheFocus();
    void formatsApplyToWholeText();
    void textWithoutColourIsBlack();
    void autoTextFormat();
};

void TestText::newTextDefaults()
{
    QGraphicsScene scene;
    TextContent text(false, &scene, 1);
    QCOMPARE(text.document()->toPlainText(), QStringLiteral("Double click to edit..."));
    QCOMPARE(firstFragmentFont(text).pointSize(), 32);
    QCOMPARE(text.frameClass(), 0);
    QVERIFY(!text.hasShape());
    QVERIFY(!text.isShapeEditing());
}

void TestText::emptyTextLayout()
{
    QGraphicsScene scene;
    TextContent text(false, &scene, 0);
    text.setPlainText(QString());
    // The expected height follows the item's own font, so it holds whichever default font is in
    // use.
    const QFontMetrics metrics(text.document()->defaultFont());
    QCOMPARE(text.textRect().width(), 19);
    QCOMPARE(text.textRect().height(), metrics.height() + 8);
}

void TestText::wholeClusters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::newRow("latin") << QStringLiteral("Hello") << QStringLiteral("DejaVu Sans");
    // The last two bytes are one combining mark: six QChars make five visible letters, and the
    // mark must stay on its i.
    QTest::newRow("combining accent") << QString::fromUtf8("nai\xCC\x88ve") << QStringLiteral("DejaVu Sans");
    QTest::newRow("emoji with skin tone")
        << QString::fromUtf8("ok \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!") << QStringLiteral("DejaVu Sans");
    // These letters change shape with their neighbours, so drawing them one by one would not match
    // the whole string.
    QTest::newRow("arabic") << QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7")
                            << QStringLiteral("DejaVu Sans");
    QTest::newRow("chinese") << QString::fromUtf8("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C")
                             << QStringLiteral("WenQuanYi Micro Hei");
}

void TestText::wholeClusters()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QGraphicsScene scene;
    TextContent item(false, &scene, 0);
    item.setHtml(styled(text, family));
    const QRect rect = item.textRect();
    const QRect block = item.blockRects().first();
    const QFont font = firstFragmentFont(item);
    // Without the wanted font Qt would substitute another; this stops the test here and not at a
    // puzzling pixel count.
    QCOMPARE(QFontInfo(font).family(), family);

    // What Qt itself draws for the whole string at the item's baseline.
    QImage expected(rect.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The block's corner is subtracted, not added. With rect.left() at -50 and block.left() at 42,
    // the string starts at x = 8 in the image.
    painter.drawText(QPointF(-rect.left() - block.left(), -rect.top() - block.top()), text);
    painter.end();

    const QImage drawn = drawnText(item, rect);
    QVERIFY(inkPixels(drawn) > 20);
    QCOMPARE(differingPixels(drawn, expected), 0);
    // The laid-out width is the string's advance plus the margins.
    QCOMPARE(block.width(), QFontMetrics(font).horizontalAdvance(text));
}

void TestText::clustersWholeOnTheCurve()
{
    QGraphicsScene scene;
    TextContent item(false, &scene, 0);
    // A \x escape takes in every hex digit after it, so the letter that follows one here must not
    // be a to f; o and k are fine.
    const QString text = QString::fromUtf8("a\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBDo\xCC\x88k");
    item.setHtml(styled(text, QStringLiteral("DejaVu Sans")));
    // A straight curve along y = 0: the text must come out as if drawn in one piece.
    item.setShapeEditing(true);
    // With all four points at y = 0 the curve cannot leave that line, so no glyph is turned.
    item.shapeEditor()->setControlPoints(
        {QPointF(-100, 0), QPointF(-33, 0), QPointF(200, 0), QPointF(133, 0)});
    QVERIFY(item.hasShape());
    const QRect rect = item.shapeRect();
    const QImage drawn = drawnText(item, rect);

    QImage expected(rect.size(), QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(firstFragmentFont(item));
    painter.setPen(Qt::black);
    // The text starts 8 to the right of the curve's start at -100, its baseline on the curve. With
    // rect.left() at -120 that is x = 28.
    painter.drawText(QPointF(-100 + 8 - rect.left(), -rect.top()), text);
    painter.end();

    QVERIFY(inkPixels(drawn) > 20);
    // One pixel may differ for every 50 of ink: 400 ink pixels allow 8. The division is whole, so
    // below 50 none may.
    QVERIFY2(differingPixels(drawn, expected) <= inkPixels(expected) / 50,
             qPrintable(QString::number(differingPixels(drawn, expected))));
}

void TestText::seededCurve()
{
    BezierCubicItem::seedRandom(7);
    BezierCubicItem first;
    // The generator is shared by all items, so without this second seeding the second curve would
    // carry on the sequence.
    BezierCubicItem::seedRandom(7);
    BezierCubicItem second;
    QCOMPARE(first.controlPoints(), second.controlPoints());
    for (const QPointF &p : first.controlPoints())
        QVERIFY(p.x() >= -100 && p.x() < 100 && p.y() >= -70 && p.y() < 70);

    // The glyph jitter on a curve draws from the same generator.
    QGraphicsScene scene;
    TextContent item(false, &scene, 0);
    item.setShapeEditing(true);
    // Calling by name returns false when no such slot exists, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(&item, "slotShakeMore"));
    QCOMPARE(item.shakeRadius(), 1);
    BezierCubicItem::seedRandom(11);
    const QImage a = drawnText(item, item.shapeRect());
    // Drawing uses up random numbers, hence a fresh seed before each picture.
    BezierCubicItem::seedRandom(11);
    const QImage b = drawnText(item, item.shapeRect());
    QCOMPARE(a, b);
    QVERIFY(QMetaObject::invokeMethod(&item, "slotShakeLess"));
    // The first call takes the radius from 1 to 0; this one checks that it goes no lower.
    QVERIFY(QMetaObject::invokeMethod(&item, "slotShakeLess"));
    QCOMPARE(item.shakeRadius(), 0);
}

void TestText::shapeEditingSignals()
{
    QGraphicsScene scene;
    TextContent item(false, &scene, 0);
    QStringList heard;
    // Sender and receiver share a thread, so the signals are noted before the call that raises
    // them returns, in the order they were sent.
    connect(&item, &TextContent::notifyShapeEditing, this,
            [&](bool on) { heard << QStringLiteral("editing %1").arg(on); });
    connect(&item, &TextContent::notifyHasShape, this,
            [&](bool on) { heard << QStringLiteral("shape %1").arg(on); });
    item.setShapeEditing(true);
    QCOMPARE(heard, (QStringList{QStringLiteral("editing 1"), QStringLiteral("shape 1")}));
    const QPainterPath path = item.shapePath();
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(-100, -50));
    QCOMPARE(path.currentPosition(), QPointF(100, -50));

    heard.clear();
    item.clearShape();
    QCOMPARE(heard, (QStringList{QStringLiteral("editing 0"), QStringLiteral("shape 0")}));
    heard.clear();
    item.clearShape(); // a straight text still reports it
    // Editing is already off by now, so only the shape is reported.
    QCOMPARE(heard, QStringList{QStringLiteral("shape 0")});
}

void TestText::resourcesAreNotFetched_data()
{
    // %1 is the folder holding picture.png (40x40 red) and the named pipe "pipe"; %2 the port of
    // a local server that must never be asked.
    QTest::addColumn<QString>("html");
    QTest::newRow("local picture") << QStringLiteral("<p>x<img src=\"%1/picture.png\"></p>");
    QTest::newRow("file URL") << QStringLiteral("<p>x<img src=\"file://%1/picture.png\"></p>");
    QTest::newRow("relative name") << QStringLiteral("<p>x<img src=\"picture.png\"></p>");
    QTest::newRow("named pipe") << QStringLiteral("<p>x<img src=\"%1/pipe\"></p>");
    QTest::newRow("remote URL")
        << QStringLiteral("<p>x<img src=\"http://127.0.0.1:%2/picture.png\"></p>");
    // Here the picture is named by a table attribute, not by an img tag.
    QTest::newRow("table background")
        << QStringLiteral("<table background=\"%1/picture.png\"><tr><td>x</td></tr></table>");
    QTest::newRow("style sheet from a pipe")
        << QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" "
                          "href=\"%1/pipe\"></head><body>x</body></html>");
}

// HTML pasted into the editor, shown there, taken by the item, drawn and stored in the XML form
// and read back opens nothing it names, and a named pipe holds nothing up.
void TestText::resourcesAreNotFetched()
{
    QFETCH(QString, html);
    QTemporaryDir dir;
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(dir.filePath(QStringLiteral("picture.png"))));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The markers are replaced by name because arg() fills the lowest one present: in the remote
    // row, which has only %2, the folder would land in the port's place.
    const QString source = QString(html)
                               .replace(QStringLiteral("%1"), dir.path())
                               .replace(QStringLiteral("%2"), QString::number(server.serverPort()));
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path())); // where a relative name would be looked for
    // A failed check returns early, and this still runs then. It also runs before dir is
    // destroyed, so the folder is not the current one when it is removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(here); });
    // Created after the picture is saved, since writing that file opens it in the watched folder
    // and would be noted.
    OpenWatch watch(dir.path(), pipe);
    QElapsedTimer clock;
    clock.start();

    QGraphicsScene scene;
    TextContent item(false, &scene, 0);
    bool pasted = false;
    // editText() does not return until its dialog is closed, so the steps inside the dialog are
    // queued beforehand and run from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<RichTextEditorDialog *>(modal);
        if (!dialog) {
            // Any other modal window is closed, so the test fails on pasted and does not hang.
            if (modal)
                modal->close();
            return;
        }
        auto *mime = new QMimeData;
        mime->setHtml(source);
        // The clipboard takes ownership of the data.
        QApplication::clipboard()->setMimeData(mime);
        // The paste then replaces all the text the item started with.
        dialog->editor()->selectAll();
        QTest::keyClick(dialog->editor(), Qt::Key_V, Qt::ControlModifier);
        pasted = dialog->editor()->toHtml().contains(QLatin1Char('x'));
        // Grabbing paints the widget, which is when an image in the text would be looked up.
        dialog->grab(); // the editor shows what it holds
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    item.editText();
    QVERIFY(pasted);
    QVERIFY(!anyRed(drawnText(item, item.textRect())));
    // The item's document laid out and painted whole, images and backgrounds included.
    QImage page(400, 300, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        item.document()->drawContents(&painter);
    }

    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("text"));
    QVERIFY(item.writeElement(element, QDir(dir.path())));
    TextContent restored(false, &scene, 0);
    QVERIFY(restored.readElement(element, QDir(dir.path())));
    {
        QPainter painter(&page);
        restored.document()->drawContents(&painter);
    }
    // Both documents were painted onto the same page, so one search covers the original and the
    // restored text.
    QVERIFY(!anyRed(page));

    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!watch.pipeOpened());
    QCOMPARE(watch.opened(), QStringList());
    // Waits 50 ms, so that a connection made late is still caught.
    QVERIFY(!server.waitForNewConnection(50));
}

void TestText::sizeBoxTakesTwoDigits()
{
    RichTextEditorDialog dialog;
    dialog.setRichText(QStringLiteral("Some words"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *field = dialog.sizeCombo()->lineEdit();
    field->setFocus();
    field->selectAll();
    // Typing passes through "2" first. If the box lost the focus or was rewritten at that point,
    // the 4 would go astray.
    QTest::keyClicks(field, QStringLiteral("24"));
    QCOMPARE(field->text(), QStringLiteral("24"));
    // An editable combo box is the focus proxy of its line edit, so the focus is looked for on the
    // box.
    QVERIFY(dialog.sizeCombo()->hasFocus());
    // Digits that reached the editor would have changed its words.
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("Some words"));
    for (QTextBlock b = dialog.editor()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            QCOMPARE(it.fragment().charFormat().fontPointSize(), 24.0);
    // A value below the range is not applied.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("5"));
    // The 5 stands in the box, but the text keeps the size applied before.
    QCOMPARE(dialog.editor()->document()->begin().begin().fragment().charFormat().fontPointSize(),
             24.0);
}

void TestText::colourBoxesKeepTheFocus_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QColor>("expected");
    // Each row fills one channel and expects the other two at 0, so a box wired to the wrong
    // channel shows up.
    QTest::newRow("R") << "rSpinBox" << QColor(255, 0, 0);
    QTest::newRow("G") << "gSpinBox" << QColor(0, 255, 0);
    QTest::newRow("B") << "bSpinBox" << QColor(0, 0, 255);
}

void TestText::colourBoxesKeepTheFocus()
{
    QFETCH(QString, box);
    QFETCH(QColor, expected);
    RichTextEditorDialog dialog;
    dialog.setRichText(QStringLiteral("Some words"));
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The boxes are found by object name, which must stay as the rows give it.
    auto *spin = dialog.colorWidget()->findChild<QSpinBox *>(box);
    QVERIFY(spin);
    spin->setFocus();
    spin->selectAll();
    // Each digit is applied at once, and the next one still goes into the box: typed where
    // the focus is, as a keyboard does.
    for (const QChar digit : QStringLiteral("255"))
        QTest::keyClicks(QApplication::focusWidget(), QString(digit));
    QCOMPARE(spin->value(), 255);
    QVERIFY(spin->hasFocus());
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("Some words"));
    for (auto it = dialog.editor()->document()->begin().begin(); !it.atEnd(); ++it)
        QCOMPARE(it.fragment().charFormat().foreground().color().rgb(), expected.rgb());
}

void TestText::formatsApplyToWholeText()
{
    RichTextEditorDialog dialog;
    dialog.setRichText(QStringLiteral("hello world"));
    QTextCursor cursor = dialog.editor()->textCursor();
    // The caret stands inside the first word with nothing selected, yet the whole text must take
    // the format.
    cursor.setPosition(3);
    dialog.editor()->setTextCursor(cursor);
    dialog.boldButton()->click();
    dialog.underlineButton()->click();
    // 11 is the length of "hello world": the caret ends up behind the text, not back at 3.
    QCOMPARE(dialog.editor()->textCursor().position(), 11);
    for (auto it = dialog.editor()->document()->begin().begin(); !it.atEnd(); ++it) {
        QCOMPARE(it.fragment().charFormat().fontWeight(), 700);
        QVERIFY(it.fragment().charFormat().fontUnderline());
    }
    QVERIFY(dialog.boldButton()->isChecked());
}

void TestText::textWithoutColourIsBlack()
{
    RichTextEditorDialog dialog;
    dialog.setRichText(QStringLiteral("plain words"));
    // The text sets no colour, but the HTML must name black outright; a colour that is set, such
    // as white below, must come through unchanged.
    QVERIFY(dialog.text(Qt::RichText).contains(QStringLiteral("color:#000000")));
    dialog.setRichText(QStringLiteral("<p><span style=\"color:#ffffff;\">white</span></p>"));
    QVERIFY(dialog.text(Qt::RichText).contains(QStringLiteral("color:#ffffff")));
}

void TestText::autoTextFormat()
{
    RichTextEditor editor;
    editor.setPlainText(QStringLiteral("abc"));
    // Unformatted text comes back as plain text. Once it is bold, plain text would lose that, so
    // HTML is returned.
    QCOMPARE(editor.text(Qt::AutoText), QStringLiteral("abc"));
    editor.setFontBold(true);
    QVERIFY(editor.text(Qt::AutoText).contains(QStringLiteral("<html")));
}

// Gives out the test as a plain QObject, so its class can stay private to this source. The object
// has no parent, and the caller must delete it.
QObject *createTextTest()
{
    return new TestText;
}

#include "tst_text.moc"
