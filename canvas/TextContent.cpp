/*
 * Shows a formatted text as a scene item, either in straight lines or laid along a curve. The text
 * lives in m_text, and updateTextConstraints measures it block by block into m_blockRects, from
 * which drawContent later places the same blocks. A non-empty m_shapePath switches both of them to
 * the curve, which the user edits through m_shapeEditor; its shapeChanged signal feeds
 * setShapePath. Whatever changes the text or the curve has to be followed by
 * updateTextConstraints, or drawing would work with old measurements.
 */
#include "canvas/TextContent.h"

#include "canvas/BezierCubicItem.h"
#include "canvas/RichTextEditor.h"
#include "canvas/RichTextEditorDialog.h"
#include "canvas/XmlForm.h"
#include "widgets/PE_AbstractButton.h"
#include "widgets/TextProperties.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDomDocument>
#include <QDomElement>
#include <QGlyphRun>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <algorithm>

namespace {

// Right and bottom lie one before left and top, so width and height are 0 and isValidRect rejects
// it. It marks a measurement as not made yet.
QRect nullRect()
{
    return QRect(QPoint(0, 0), QPoint(-1, -1));
}

bool isValidRect(const QRect &r)
{
    return r.right() >= r.left() && r.bottom() >= r.top();
}

// One fragment shaped as a single line: shaping, bidi and font fallback come from Qt's layout,
// so ligatures, joined Arabic letters and composed characters come out as the font means them.
struct ShapedFragment
{
    ShapedFragment(const QString &text, const QFont &font)
        : layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        // A line can be created only between beginLayout and endLayout, and setLineWidth is what
        // fills it with text. An invalid line is kept, and both drawing functions return on it.
        layout.beginLayout();
        line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e7);
        layout.endLayout();
    }

    // line refers to data inside layout, so the two are kept together and line must not be used
    // after layout is gone.
    QTextLayout layout;
    QTextLine line;
};

// The fragment drawn with its baseline starting at origin.
void drawStraight(QPainter *painter, const ShapedFragment &shaped, const QPointF &origin)
{
    if (!shaped.line.isValid())
        return;
    // Glyph positions count from the top of the line, so the ascent is taken off. With origin y 50
    // and ascent 30, the line starts at 20 and its baseline falls on 50.
    const QPointF topLeft = origin - QPointF(0, shaped.line.ascent());
    const QList<QGlyphRun> runs = shaped.layout.glyphRuns();
    for (const QGlyphRun &run : runs)
        painter->drawGlyphRun(topLeft, run);
}

// The fragment laid along path: each grapheme cluster is placed whole at the point of the curve
// that lies its own offset beyond distance, and turned with the curve there.
void drawAlongPath(QPainter *painter, const QString &text, const ShapedFragment &shaped,
                   const QPainterPath &path, const QPointF &penOrigin, double distance,
                   int shake)
{
    if (!shaped.line.isValid())
        return;
    QRandomGenerator &random = BezierCubicItem::randomGenerator();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    while (start < text.size()) {
        int end = clusters.toNextBoundary();
        // toNextBoundary returns -1 when there is no further boundary; going to the end of the
        // text then makes sure the loop advances and ends.
        if (end <= start)
            end = int(text.size());
        const QList<QGlyphRun> runs = shaped.layout.glyphRuns(start, end - start);
        // The cluster's left edge: where its leftmost glyph starts.
        double anchor = shaped.line.cursorToX(start);
        // The first glyph replaces the cursor position, which stands only for a cluster without
        // glyphs; further glyphs can only move the anchor to the left.
        bool none = true;
        for (const QGlyphRun &run : runs)
            for (const QPointF &glyph : run.positions()) {
                anchor = none ? glyph.x() : std::min(anchor, glyph.x());
                none = false;
            }
        // Beyond the end of the curve the percentage stays at 1, so clusters of a text that is too
        // long gather at the end point.
        const qreal percent = path.percentAtLength(distance + anchor);
        QPointF p = path.pointAtPercent(percent);
        const qreal angle = path.angleAtPercent(percent);
        if (shake > 0) {
            // The mask keeps the numbers from being negative, and with them the remainders. For
            // shake 3 the vertical offset is 0..5 + 1 - 3, that is -2 to 3, and the horizontal one
            // 0..2 + 1 - 1, that is 0 to 2.
            const int down = int(random.generate() & 0x7fffffff);
            const int across = int(random.generate() & 0x7fffffff);
            p.ry() += (down % (2 * shake)) + 1 - shake;
            p.rx() += (across % shake) + 1 - shake / 2;
        }
        painter->save();
        painter->translate(p);
        // Path angles grow counter-clockwise, but the painter rotates clockwise, hence the sign.
        painter->rotate(-angle);
        // Taking off the anchor puts the cluster's left edge on the curve point, so it turns about
        // that point and not about the start of the fragment.
        const QPointF topLeft = penOrigin - QPointF(anchor, shaped.line.ascent());
        for (const QGlyphRun &run : runs)
            painter->drawGlyphRun(topLeft, run);
        painter->restore();
        start = end;
    }
}

} // namespace

TextContent::TextContent(bool fadeIn, QGraphicsScene *scene, int frameClass,
                         QGraphicsItem *parent)
    : AbstractContent(scene, fadeIn, false, frameClass, parent)
    , m_textRect(nullRect())
    , m_shapeRect(nullRect())
{
    setFrame(nullptr);

    // The document is a child of this content, which is how its resource requests reach
    // loadResource below.
    m_text = new QTextDocument(this);
    m_textMargin = int(m_text->documentMargin());
    QFont font;
    font.setPointSize(32);
    m_text->setDefaultFont(font);
    setPlainText(tr("Double click to edit..."));

    m_shapeEditor = new BezierCubicItem(this);
    m_shapeEditor->setVisible(false);
    m_shapeEditor->setControlPoints(
        {QPointF(-100, -50), QPointF(-10, 40), QPointF(100, -50), QPointF(100, 50)});
    // Connected after the default points are set, so that a shapeChanged from them cannot put a
    // new text on a curve.
    connect(m_shapeEditor, &BezierCubicItem::shapeChanged, this, &TextContent::setShapePath);
}

TextContent::TextContent(bool fadeIn, QGraphicsScene *scene, const QFont &font, int frameClass,
                         QGraphicsItem *parent)
    : TextContent(fadeIn, scene, frameClass, parent)
{
    m_text->setDefaultFont(font);
}

TextContent::~TextContent()
{
    delete m_shapeEditor;
    // isShapeEditing tests this pointer before using it.
    m_shapeEditor = nullptr;
    delete m_text;
    m_text = nullptr;
}

// QTextDocument looks for a method of this name on its parent object when its HTML names an image
// or style sheet. The answer is the same placeholder that the editor gives.
QVariant TextContent::loadResource(int type, const QUrl &)
{
    return RichTextEditor::placeholderResource(type);
}

QString TextContent::contentName() const
{
    return tr("Text");
}

QString TextContent::toHtml() const
{
    return m_text->toHtml();
}

void TextContent::setHtml(const QString &htmlCode)
{
    m_text->setHtml(htmlCode);
    updateTextConstraints();
}

void TextContent::setPlainText(const QString &plainText)
{
    m_text->setPlainText(plainText);
    m_text->setHtml(m_text->toHtml());
    updateTextConstraints();
}

bool TextContent::hasShape() const
{
    return !m_shapePath.isEmpty();
}

bool TextContent::isShapeEditing() const
{
    // isVisibleTo looks at the editor's visibility relative to this item, so hiding the whole
    // content does not count as the end of editing.
    return m_shapeEditor && m_shapeEditor->isVisibleTo(this);
}

QPainterPath TextContent::shapePath() const
{
    return m_shapePath;
}

void TextContent::setShapePath(const QPainterPath &path)
{
    if (path == m_shapePath)
        return;
    // Clearing the old measurements makes updateTextConstraints start with scale 1. Otherwise the
    // size of the content on the old curve would be taken for a scaling of straight text.
    m_textRect = nullRect();
    m_shapeRect = nullRect();
    m_shapePath = path;
    updateTextConstraints();
}

void TextContent::setShapeEditing(bool enabled)
{
    if (enabled) {
        if (!isShapeEditing()) {
            m_shapeEditor->show();
            updateTextConstraints();
            emit notifyShapeEditing(true);
        }
        // When there is no curve yet, the editor's present shape becomes the path. An existing
        // path is kept when editing starts again.
        if (m_shapePath.isEmpty()) {
            setShapePath(m_shapeEditor->shape());
            emit notifyHasShape(true);
        }
    } else if (isShapeEditing()) {
        // Only the editor is hidden; m_shapePath stays, so the text remains on its curve.
        m_shapeEditor->hide();
        emit notifyShapeEditing(false);
    }
}

void TextContent::clearShape()
{
    // The control points in the editor are not reset, so editing the curve again starts from the
    // last one.
    setShapePath(QPainterPath());
    setShapeEditing(false);
    emit notifyHasShape(false);
}

void TextContent::slotShakeLess()
{
    // The radius does not go below 0, the value at which drawAlongPath stops shaking.
    if (m_shakeRadius <= 0)
        return;
    --m_shakeRadius;
    updateTextConstraints();
}

void TextContent::slotShakeMore()
{
    ++m_shakeRadius;
    updateTextConstraints();
}

void TextContent::updateTextConstraints()
{
    double xScale = 1.0;
    double yScale = 1.0;
    // Keeps the scaling of the content across a change of text. If the old text measured 200 wide
    // and was shown 300 wide, the scale is 1.5, and a new text measuring 240 gets 360. Must be
    // read before m_textRect is reset below.
    if (isValidRect(m_textRect)) {
        xScale = double(contentRect().width()) / m_textRect.width();
        yScale = double(contentRect().height()) / m_textRect.height();
    }

    m_blockRects.clear();
    m_textRect = nullRect();
    int maxCharHeight = 0;
    const QFont defaultFont = m_text->defaultFont();

    for (QTextBlock block = m_text->begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        // Measured relative to the baseline at y 0, so the top becomes negative as soon as a
        // fragment rises above it.
        QRect r = nullRect();
        bool anyFragment = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            anyFragment = true;
            const QString text = fragment.text();
            if (text.trimmed().isEmpty())
                continue;
            const QFontMetrics metrics(fragment.charFormat().font().resolve(defaultFont));
            maxCharHeight = std::max(maxCharHeight, metrics.height());
            const QRect br = metrics.boundingRect(text);
            if (br.left() > 9999)
                continue;
            // Fragments stand side by side: height is the union of them, width the sum of their
            // advances. Advances of 40 and 60 take right from -1 to 99, a width of 100.
            r.setTop(std::min(r.top(), br.top()));
            r.setBottom(std::max(r.bottom(), br.bottom()));
            r.setRight(r.right() + metrics.horizontalAdvance(text));
        }
        // An empty paragraph still takes up one line in the height of its own font: with a font
        // height of 20 it spans 0 to 19.
        if (!anyFragment) {
            const QFontMetrics metrics(block.charFormat().font().resolve(defaultFont));
            r.setRight(r.left());
            r.setBottom(r.top() + metrics.height() - 1);
        }
        const QTextBlockFormat format = block.blockFormat();
        r.setLeft(r.left() - int(format.leftMargin()));
        r.setTop(r.top() - int(format.topMargin()));
        r.setRight(r.right() + int(format.rightMargin()));
        r.setBottom(r.bottom() + int(format.bottomMargin()));
        // Stored before the shift below, because drawContent needs the block relative to its own
        // baseline.
        m_blockRects.append(r);

        // Stacks the block directly under the previous ones. The first, spanning -30 to 9, is
        // moved by -1 + 30 + 1 = 30 to 0..39; the next one starts at 40.
        r.translate(0, m_textRect.bottom() - r.top() + 1);
        m_textRect.setLeft(std::min(m_textRect.left(), r.left()));
        m_textRect.setRight(std::max(m_textRect.right(), r.right()));
        m_textRect.setTop(std::min(m_textRect.top(), r.top()));
        m_textRect.setBottom(std::max(m_textRect.bottom(), r.bottom()));
    }
    m_textRect.adjust(-m_textMargin, -m_textMargin, m_textMargin + 10, m_textMargin);

    if (m_shapePath.isEmpty()) {
        const int w = int(m_textRect.width() * xScale);
        // The content is centred on the item's origin, so a longer text grows on both sides.
        const int h = int(m_textRect.height() * yScale);
        resizeContents(QRect(-(w / 2), -(h / 2), w, h), false);
    } else {
        const QRect r = m_shapePath.boundingRect().toRect();
        // Glyphs stand off the curve by up to about their height, so the curve's bounds are
        // widened by the tallest font height, kept between 10 and 500.
        const int pad = std::clamp(maxCharHeight, 10, 500);
        m_shapeRect = r.adjusted(-pad, -pad, pad, pad);
        resizeContents(m_shapeRect, false);
    }
    update();
}

int TextContent::contentHeightForWidth(int width) const
{
    // Without a measured text there is no ratio to keep, and a square is returned. This check also
    // keeps the division below from meeting a width of 0.
    if (!isValidRect(m_textRect))
        return width;
    // Multiplied in 64 bits so that large sizes do not overflow. A text of 200 by 50 at width 300
    // gives 75.
    return int(qint64(width) * m_textRect.height() / m_textRect.width());
}

void TextContent::drawContent(QPainter *painter, const QRect &targetRect, Qt::AspectRatioMode)
{
    const bool shapeMode = !m_shapePath.isEmpty() && isValidRect(m_shapeRect);
    const QRect source = shapeMode ? m_shapeRect : m_textRect;

    painter->save();
    painter->translate(targetRect.topLeft());
    if (isValidRect(source)) {
        // The text is drawn in its measured coordinates and the painter stretches them to
        // targetRect, so resizing the content needs no new layout.
        const double sx = double(targetRect.width()) / source.width();
        const double sy = double(targetRect.height()) / source.height();
        if (!qFuzzyCompare(sx, 1.0) || !qFuzzyCompare(sy, 1.0))
            painter->scale(sx, sy);
    }

    QPointF blockOrigin;
    // Either way the top left of the source rectangle lands on the target's corner. On a curve the
    // painter itself is shifted, because the path coordinates have to move along with the text.
    if (shapeMode)
        painter->translate(-m_shapeRect.left(), -m_shapeRect.top());
    else
        blockOrigin = QPointF(-m_textRect.left(), -m_textRect.top());

    const QFont defaultFont = m_text->defaultFont();
    int k = 0;
    for (QTextBlock block = m_text->begin(); block.isValid(); block = block.next()) {
        // k counts visible blocks only, exactly as updateTextConstraints fills m_blockRects. A
        // change to the skipping there has to be made here too.
        if (!block.isVisible() || k >= m_blockRects.size())
            continue;
        const QRect r = m_blockRects.at(k++);
        // In straight text, taking off r.top() moves from the block's top edge to its baseline: a
        // top of -30 puts the baseline 30 lower. On a curve the first baseline lies on the curve
        // itself, and later blocks are set off from it by the heights before them.
        QPointF penOrigin = shapeMode ? blockOrigin : blockOrigin - QPointF(r.left(), r.top());
        blockOrigin.ry() += r.height();
        // Counted along the curve and restarted for each block, so all blocks begin at the same
        // point of it.
        double distance = 8.0;

        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QFont font = format.font().resolve(defaultFont);
            const QString text = fragment.text();
            painter->setFont(font);
            painter->setPen(format.hasProperty(QTextFormat::ForegroundBrush)
                                ? format.foreground().color()
                                : QColor(Qt::black));
            painter->setBrush(Qt::NoBrush);
            const QFontMetrics metrics(font);
            const ShapedFragment shaped(text, font);
            // The same advance that updateTextConstraints added up, so the fragments fill the
            // measured width.
            const int advance = metrics.horizontalAdvance(text);
            if (shapeMode) {
                drawAlongPath(painter, text, shaped, m_shapePath, penOrigin, distance,
                              m_shakeRadius);
                distance += advance;
            } else {
                drawStraight(painter, shaped, penOrigin);
                penOrigin.rx() += advance;
            }
        }
    }
    painter->restore();
}

void TextContent::editText()
{
    RichTextEditorDialog dialog;
    dialog.setMinimumSize(600, 300);
    dialog.setMaximumSize(600, 300);
    // The dialog works on a copy in HTML form; cancelling it leaves m_text as it was.
    dialog.setRichText(toHtml());
    dialog.adjustSize();
    if (dialog.execDialog() != QDialog::Accepted)
        return;
    m_text->setHtml(dialog.text(Qt::RichText));
    updateTextConstraints();
}

void TextContent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        editText();
}

void TextContent::selectionChanged(bool selected)
{
    // Deselecting the content ends curve editing but keeps the curve.
    if (!selected && isShapeEditing())
        setShapeEditing(false);
}

void TextContent::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    // While the curve is being edited, hover events are kept from the base class.
    if (!isShapeEditing())
        AbstractContent::hoverEnterEvent(event);
}

void TextContent::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (!isShapeEditing())
        AbstractContent::hoverLeaveEvent(event);
}

void TextContent::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F2) {
        event->accept();
        editText();
        return;
    }
    AbstractContent::keyPressEvent(event);
}

void TextContent::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu menu;
    beginContextMenu(&menu);
    QAction *edit = menu.addAction(QIcon(QStringLiteral(":/data/action-text.png")),
                                   tr("Edit Text"), this, &TextContent::editText);
    edit->setShortcut(QKeySequence());
    menu.addAction(QIcon(QStringLiteral(":/data/action-text-shape.png")), tr("Edit Text Curve"),
                   this, [this] { setShapeEditing(!isShapeEditing()); });
    // Offered only while there is a curve to remove.
    if (hasShape())
        menu.addAction(QIcon(QStringLiteral(":/data/restore.png")), tr("Remove Text Shape"), this,
                       &TextContent::clearShape);
    menu.addSeparator();
    endContextMenu(&menu, event);
}

QMap<QString, QWidget *> TextContent::propertySections()
{
    auto *section = new TextProperties(nullptr);
    // The buttons are found by object name, so these strings have to match the names given in
    // TextProperties.
    auto *edit = section->findChild<QAbstractButton *>(QStringLiteral("tEditShape"));
    auto *clear = section->findChild<QAbstractButton *>(QStringLiteral("tClearShape"));
    new PE_AbstractButton(edit, this, "shapeEditing", section);
    clear->setVisible(hasShape());
    // setVisible above gives the state at the start; from then on the signal shows or hides the
    // button as the curve comes and goes.
    connect(this, &TextContent::notifyHasShape, clear, &QWidget::setVisible);
    connect(clear, &QAbstractButton::clicked, this, &TextContent::clearShape);
    return {{tr("Curve"), section}};
}

bool TextContent::writeElement(QDomElement &element, const QDir &baseDir) const
{
    using namespace XmlForm;
    AbstractContent::writeElement(element, baseDir);
    // The base class writes its part into the same element first; the tag name is set after that.
    element.setTagName(QStringLiteral("text"));
    QDomDocument doc = element.ownerDocument();
    appendText(element, QStringLiteral("html-text"), m_text->toHtml());

    QDomElement font = doc.createElement(QStringLiteral("default-font"));
    const QFont defaultFont = m_text->defaultFont();
    font.setAttribute(QStringLiteral("font-family"), defaultFont.family());
    // A font sized in pixels is written as -1, and readElement takes over sizes above 0 only.
    font.setAttribute(QStringLiteral("font-size"), defaultFont.pointSize());
    element.appendChild(font);

    QDomElement shape = doc.createElement(QStringLiteral("shape"));
    shape.setAttribute(QStringLiteral("enabled"), hasShape() ? 1 : 0);
    if (hasShape()) {
        // The control points are saved rather than the path, since readElement gives them back to
        // the editor. Each is one attribute with x and y separated by a space, which is where the
        // reader splits it.
        const QList<QPointF> points = m_shapeEditor->controlPoints();
        QDomElement control = doc.createElement(QStringLiteral("control-points"));
        const char *names[] = {"one", "two", "three", "four"};
        for (int i = 0; i < 4 && i < points.size(); ++i)
            control.setAttribute(QLatin1String(names[i]),
                                 number(points.at(i).x()) + QLatin1Char(' ') + number(points.at(i).y()));
        shape.appendChild(control);
    }
    element.appendChild(shape);
    return true;
}

bool TextContent::readElement(const QDomElement &element, const QDir &baseDir)
{
    using namespace XmlForm;
    // The HTML is shown as it is: whatever it names (images, style sheets) is not fetched.
    m_text->setHtml(childText(element, QStringLiteral("html-text")));
    updateTextConstraints();

    const QDomElement font = element.firstChildElement(QStringLiteral("default-font"));
    if (!font.isNull()) {
        QFont defaultFont(font.attribute(QStringLiteral("font-family")));
        // A missing or non-positive size leaves the font's own size in place, and larger values
        // are cut to 400, the upper limit of the size field in the text dialog.
        const int size = toInt(font.attribute(QStringLiteral("font-size")));
        if (size > 0)
            defaultFont.setPointSize(std::min(size, 400));
        m_text->setDefaultFont(defaultFont);
    }

    const QDomElement shape = element.firstChildElement(QStringLiteral("shape"));
    const QDomElement control = shape.firstChildElement(QStringLiteral("control-points"));
    if (!shape.isNull() && toInt(shape.attribute(QStringLiteral("enabled"))) != 0
        && !control.isNull()) {
        QList<QPointF> points;
        for (const char *name : {"one", "two", "three", "four"}) {
            // value() gives an empty string for a missing coordinate instead of reading past the
            // list. The clamp keeps the curve's bounding rectangle well within the range of int.
            const QStringList parts = control.attribute(QLatin1String(name)).split(QLatin1Char(' '));
            const double x = std::clamp(toDouble(parts.value(0)), -1e5, 1e5);
            const double y = std::clamp(toDouble(parts.value(1)), -1e5, 1e5);
            points.append(QPointF(x, y));
        }
        // Only the editor receives the points; m_shapePath follows through shapeChanged, which the
        // constructor connects to setShapePath.
        m_shapeEditor->setControlPoints(points);
    }

    // The base class reads its part last, after the resizing done above, so this method does not
    // resize over what it restores.
    return AbstractContent::readElement(element, baseDir);
}
