/*
 * Checks the XML form of a canvas in two ways: a filled canvas is written to a DOM tree and read
 * into a second one, and hand-written XML is fed straight to Canvas::readElement. The helpers
 * assemble that XML from fragments, and each test then examines the Canvas that read it.
 * initTestCase has to run first, because it saves the picture that the later tests name through
 * m_png. Files go into one temporary directory shared by the tests.
 */
#include "canvas/BezierCubicItem.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasSizeInfo.h"
#include "canvas/PictureContent.h"
#include "canvas/TextContent.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The returned element is a handle into doc's tree, not a copy, so the caller supplies the
// document and keeps it in scope while the element is read.
QDomElement parse(const QString &xml, QDomDocument &doc)
{
    doc.setContent(xml);
    return doc.documentElement();
}

// The background argument is a whole element placed before <content>, which lets a data row choose
// its tag. Both arguments are filled in by one arg() call, so a percent sign inside the first is
// not taken for a placeholder.
QString withContent(const QString &content, const QString &background = QString())
{
    return QStringLiteral("<canvas>%1<content>%2</content></canvas>").arg(background, content);
}

// The rectangle runs from (-20, -10) over 40 by 20, so it is centred on the origin and has the
// size of the saved sticker.png. Further child elements go in through extra, after the file name.
// Nothing is escaped, so the path must be valid XML text.
QString picture(const QString &file, const QString &extra = QString())
{
    return QStringLiteral("<picture><rect><x>-20</x><y>-10</y><w>40</w><h>20</h></rect>"
                          "<pos><x>30</x><y>40</y></pos><zvalue>1</zvalue><visible>1</visible>"
                          "<fileUrl>%1</fileUrl>%2</picture>")
        .arg(file, extra);
}

} // namespace

class TestXmlForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip();
    void backgroundColours_data();
    void backgroundColours();
    void contentsReadAsData();
    void effectsAndShape();

private:
    // Removes the directory and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_png;
};

void TestXmlForm::initTestCase()
{
    m_png = m_dir.filePath(QStringLiteral("sticker.png"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(100, 120, 140));
    // A failure here makes QtTest skip the test functions, which need this file.
    QVERIFY(image.save(m_png));
}

void TestXmlForm::roundTrip()
{
    Canvas canvas(96, 96);
    canvas.sizeInfo()->setSize(QSizeF(320, 240));
    canvas.sizeInfo()->setMode(CanvasSizeInfo::Fixed);
    canvas.resize(QSize(320, 240));
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    QVERIFY(frame.save(m_dir.filePath(QStringLiteral("frame.png"))));
    QVERIFY(canvas.setBackgroundPicture(m_dir.filePath(QStringLiteral("frame.png")), frame));
    canvas.setBackground(CanvasBackground{1, QColor(10, 20, 30), false});
    // Created after the background picture, which is why the copy is expected to hold the text at
    // index 1.
    TextContent *text = canvas.createTextContent(QPoint(120, 80));
    text->setPlainText(QStringLiteral("Round trip"));
    text->setShadowColor(QColor(200, 10, 10));
    text->setContentOpacity(0.5);
    // Gives the text a shape, whose control points are compared after reading.
    text->setShapeEditing(true);

    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("canvas"));
    doc.appendChild(root);
    canvas.writeElement(root);
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    // Compares the complete list, so a missing, additional or reordered child of the root fails.
    QCOMPARE(names, (QStringList{QStringLiteral("background"), QStringLiteral("content"),
                                 QStringLiteral("preview")}));
    const QDomElement pictureElement = root.firstChildElement(QStringLiteral("content")).firstChildElement();
    QCOMPARE(pictureElement.tagName(), QStringLiteral("picture"));
    // The marker element is what tells the background picture from an ordinary one.
    QVERIFY(!pictureElement.firstChildElement(QStringLiteral("set-as-background")).isNull());
    // The preview is an encoded image in base64; fromData finds the format from the bytes
    // themselves.
    QVERIFY(!QImage::fromData(QByteArray::fromBase64(
                                  root.firstChildElement(QStringLiteral("preview")).text().toLatin1()))
                 .isNull());

    Canvas copy(96, 96);
    copy.readElement(root);
    // The background picture counts as a content too: one picture and one text make 2.
    QCOMPARE(copy.contentCount(), 2);
    QVERIFY(copy.backgroundPicture());
    QCOMPARE(copy.backgroundPicture()->filePaths(), canvas.backgroundPicture()->filePaths());
    QCOMPARE(copy.background().color, QColor(10, 20, 30));
    QCOMPARE(copy.background().mode, 1);
    auto *read = dynamic_cast<TextContent *>(copy.contents().at(1));
    QVERIFY(read);
    QCOMPARE(read->document()->toPlainText(), QStringLiteral("Round trip"));
    QCOMPARE(read->pos(), text->pos());
    QCOMPARE(read->zValue(), text->zValue());
    QCOMPARE(read->shadowColor(), QColor(200, 10, 10));
    QCOMPARE(read->contentOpacity(), 0.5);
    QVERIFY(read->hasShape());
    QCOMPARE(read->shapeEditor()->controlPoints(), text->shapeEditor()->controlPoints());
    // Filling a canvas from XML must not count as an edit.
    QVERIFY(!copy.isModified());
}

void TestXmlForm::backgroundColours_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("valid") << QStringLiteral("<background><background-color><red>10</red><green>20</green>"
                                             "<blue>30</blue></background-color></background>")
                           << QColor(10, 20, 30);
    QTest::newRow("desk") << QStringLiteral("<desk><background-color><red>1</red><green>2</green>"
                                            "<blue>3</blue></background-color></desk>")
                          << QColor(1, 2, 3);
    // A colour out of range is no colour: the default stays.
    QTest::newRow("out of range") << QStringLiteral("<background><background-color><red>300</red>"
                                                    "<green>10</green><blue>10</blue></background-color></background>")
                                  << CanvasBackground().color;
    // Red is -1 and the other two components are absent; the expected colour is again that of a
    // default CanvasBackground.
    QTest::newRow("negative") << QStringLiteral("<background><background-color><red>-1</red>"
                                                "</background-color></background>")
                              << CanvasBackground().color;
}

void TestXmlForm::backgroundColours()
{
    QFETCH(QString, background);
    QFETCH(QColor, expected);
    QDomDocument doc;
    Canvas canvas(96, 96);
    canvas.readElement(parse(withContent(QString(), background), doc));
    QCOMPARE(canvas.background().color, expected);
    // Two rows compare against the default colour, so this also makes sure that the default is a
    // real colour.
    QVERIFY(canvas.background().color.isValid());
}

void TestXmlForm::contentsReadAsData()
{
    // A pipe would block any reader that opens it; it must not even be tried.
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // Six entries go in and two are expected to stay. The sticker element, the missing file, the
    // pipe and the directory are dropped, while the picture with a readable file and the text
    // remain, in that order.
    const QString xml = withContent(
        QStringLiteral("<sticker><visible>1</visible></sticker>")
        + picture(m_dir.filePath(QStringLiteral("missing.png")))
        + picture(pipe) + picture(m_dir.path())
        + picture(m_png, QStringLiteral("<shadow blurRadius=\"1e300\" color=\"zz\"/>"))
        + QStringLiteral("<text><html-text>hidden</html-text></text>"));
    QDomDocument doc;
    Canvas canvas(96, 96);
    QElapsedTimer timer;
    timer.start();
    canvas.readElement(parse(xml, doc));
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(canvas.contentCount(), 2);
    auto *kept = dynamic_cast<PictureContent *>(canvas.contents().at(0));
    QVERIFY(kept && kept->picture());
    QCOMPARE(kept->contentRect().size(), QSize(40, 20));
    QCOMPARE(kept->pos(), QPointF(30, 40));
    // A colour that does not parse keeps the shadow's own; the radius stays in bounds.
    QCOMPARE(kept->shadowColor(), QColor(Qt::black));
    QVERIFY(kept->shadowRadius() <= 200.0);
    // Without "visible" a content is hidden.
    QVERIFY(!canvas.contents().at(1)->isVisible());
}

void TestXmlForm::effectsAndShape()
{
    // Type 15 is looked up among the picture's effects afterwards, while the 0.25 of type 7 has to
    // come out as the content's opacity.
    const QString effects = QStringLiteral(
        "<effects><effect type=\"15\" param=\"40\" enable=\"1\"/>"
        "<effect type=\"7\" param=\"0.25\" enable=\"1\"/></effects>");
    // Control points are present but enabled is 0, so the text must end up without a shape.
    const QString text = QStringLiteral(
        "<text><html-text>bent?</html-text><visible>1</visible>"
        "<shape enabled=\"0\"><control-points one=\"0 0\" two=\"1 1\" three=\"2 2\" four=\"3 3\"/></shape>"
        "</text>");
    QDomDocument doc;
    Canvas canvas(96, 96);
    canvas.readElement(parse(withContent(picture(m_png, effects) + text), doc));
    QCOMPARE(canvas.contentCount(), 2);
    auto *read = dynamic_cast<PictureContent *>(canvas.contents().at(0));
    QCOMPARE(read->effects().value(15)->param, 40.0);
    QVERIFY(read->effects().value(15)->enabled);
    QCOMPARE(read->contentOpacity(), 0.25);
    QVERIFY(!dynamic_cast<TextContent *>(canvas.contents().at(1))->hasShape());
}

// The object has no parent, so the caller owns it.
QObject *createXmlFormTest()
{
    return new TestXmlForm;
}

#include "tst_xmlform.moc"
