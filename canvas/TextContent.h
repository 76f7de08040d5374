/*
 * Declares a canvas item that owns rich text and, optionally, a curve for its lines, and exposes
 * both to Qt's property system. The rectangle getters return copies, so a caller holds a snapshot
 * that later layout does not update. document() and shapeEditor() return the item's own objects,
 * so a change made through them bypasses the setters here.
 */
#pragma once

#include "canvas/AbstractContent.h"

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QUrl>
#include <QVariant>

// Pointers are all this header needs; code that calls through document() or shapeEditor() must
// include the full class itself.
class BezierCubicItem;
class QTextDocument;

// Rich text on the canvas. The item lays its document out itself, block by block and fragment by
// fragment, and can lay every line along a cubic curve shaped with its curve editor.
class TextContent : public AbstractContent
{
    Q_OBJECT
    Q_PROPERTY(QString html READ toHtml WRITE setHtml)
    Q_PROPERTY(bool hasShape READ hasShape NOTIFY notifyHasShape)
    Q_PROPERTY(bool shapeEditing READ isShapeEditing WRITE setShapeEditing NOTIFY
                   notifyShapeEditing)
    Q_PROPERTY(QPainterPath shapePath READ shapePath WRITE setShapePath)

public:
    TextContent(bool fadeIn, QGraphicsScene *scene, int frameClass,
                QGraphicsItem *parent = nullptr);
    TextContent(bool fadeIn, QGraphicsScene *scene, const QFont &font, int frameClass,
                QGraphicsItem *parent = nullptr);
    ~TextContent() override;

    QTextDocument *document() const { return m_text; }
    BezierCubicItem *shapeEditor() const { return m_shapeEditor; }
    QRect textRect() const { return m_textRect; }
    QRect shapeRect() const { return m_shapeRect; }
    QList<QRect> blockRects() const { return m_blockRects; }
    int shakeRadius() const { return m_shakeRadius; }

    void updateTextConstraints();
    void editText();

    // Resources named by the HTML (images, style sheets) are never fetched from files or the
    // network: the text shows only what it holds itself.
    Q_INVOKABLE QVariant loadResource(int type, const QUrl &name);

    QString contentName() const override;
    bool writeElement(QDomElement &element, const QDir &baseDir) const override;
    bool readElement(const QDomElement &element, const QDir &baseDir) override;
    void drawContent(QPainter *painter, const QRect &targetRect, Qt::AspectRatioMode ratio) override;
    // Const, so a height asked for a trial width cannot be stored in m_textRect or m_blockRects.
    int contentHeightForWidth(int width) const override;
    QMap<QString, QWidget *> propertySections() override;

public slots:
    QString toHtml() const;
    // The html property has no NOTIFY signal, so bindings to it are not told of a new text.
    void setHtml(const QString &htmlCode);
    void setPlainText(const QString &plainText);
    bool hasShape() const;
    void clearShape();
    bool isShapeEditing() const;
    void setShapeEditing(bool enabled);
    QPainterPath shapePath() const;
    void setShapePath(const QPainterPath &path);

signals:
    // hasShape has no WRITE, and its bindings re-read it only on this signal: code that changes
    // the answer must emit it.
    void notifyHasShape(bool hasShape);
    void notifyShapeEditing(bool editing);

private slots:
    void slotShakeLess();
    void slotShakeMore();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void selectionChanged(bool selected) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    // A QTextDocument asks its parent object for resources by looking up the invokable
    // loadResource(int,QUrl) by name, so that signature must stay exactly as declared.
    QTextDocument *m_text = nullptr;
    QList<QRect> m_blockRects;
    QRect m_textRect;
    int m_textMargin = 4;
    int m_shakeRadius = 0;
    BezierCubicItem *m_shapeEditor = nullptr;
    QPainterPath m_shapePath;
    QRect m_shapeRect;
};
