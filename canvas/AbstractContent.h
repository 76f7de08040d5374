#pragma once

#include "canvas/AbstractDisposeable.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>

class ButtonItem;
class CornerItem;
class Frame;
class QDir;
class QDomElement;
class QGraphicsScene;
class QLabel;
class QMenu;
class QTimer;

// The base of every item the user places on a canvas (and of the home tiles): the content
// rectangle and its outline shape, the corner handles and the Remove button, a drop shadow, a
// perspective tilt, keyboard moves, stacking requests and the painting order.
class AbstractContent : public AbstractDisposeable
{
    Q_OBJECT
    Q_PROPERTY(QPointF perspective READ perspective WRITE setPerspective NOTIFY perspectiveChanged)
    Q_PROPERTY(double shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY
                   shadowRadiusChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)

public:
    AbstractContent(QGraphicsScene *scene, bool fadeIn = false, bool noRescale = false,
                    int frameClass = 0, QGraphicsItem *parent = nullptr);
    ~AbstractContent() override;

    void dispose(bool animated) override;

    QRect contentRect() const { return m_contentRect; }
    void resizeContents(const QRect &rect, bool keepRatio = false);
    void resetContentsRatio();

    void setFrame(Frame *frame);
    Frame *frame() const { return m_frame; }
    int frameClass() const;

    int shapeAlpha() const;
    void setShapeAlpha(int alpha);
    QColor shapeColor() const;
    void setShapeColor(const QColor &color);
    int shapeMargin() const;
    void setShapeMargin(int margin);

    QPointF perspective() const { return m_perspective; }
    void setPerspective(const QPointF &perspective);
    double shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(double radius);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);

    void ensureInside(const QRectF &area);

    bool isDirty() const { return m_dirty; }
    void flagDirty(int milliseconds);

    bool controlsVisible() const { return m_controlsVisible; }
    void setControlsVisible(bool visible);
    void addButtonItem(ButtonItem *button);
    QList<CornerItem *> cornerItems() const { return m_cornerItems; }
    QList<ButtonItem *> buttonItems() const { return m_buttonItems; }
    // Lets handles and buttons follow a new zoom factor of the view.
    void updateControlsSize();

    QColor controlColor() const { return m_controlColor; }

    virtual QString contentName() const = 0;
    virtual void drawContent(QPainter *painter, const QRect &target, Qt::AspectRatioMode mode) = 0;
    virtual QPixmap toPixmap(const QSize &size, Qt::AspectRatioMode mode);
    virtual int contentHeightForWidth(int width) const;
    virtual bool contentOpaque() const;
    // The property panel of the item, owned by the caller. It is assembled from the panel kit;
    // until that kit is part of the program there is no panel and this answers null.
    virtual QWidget *createPropertyWidget(const QString &title);
    virtual QMap<QString, QWidget *> propertySections();

    // The names the editors' panels use for the three above.
    QString displayName() const { return contentName(); }
    QWidget *propertyPanel(const QString &title, QWidget *parent = nullptr);
    QMap<QString, QWidget *> panelSections() { return propertySections(); }

    // The item's part of the canvas's XML form. The reader takes what the element holds as data:
    // numbers that do not parse count as 0, colours that do not parse leave the current ones.
    virtual bool writeElement(QDomElement &element, const QDir &baseDir) const;
    virtual bool readElement(const QDomElement &element, const QDir &baseDir);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void changeStack(int opcode);
    void requestProertyMenu(QPoint scenePoint);
    void requestEditing();
    void requestRemoval();
    void contentChanged();
    void changeFrame(uint frameClass, bool all);
    void changeShapeAlpha(int alpha);
    void changeShapeMargin(int margin);
    void changeShapeColor(QColor color);
    void perspectiveChanged();
    void shadowRadiusChanged();
    void shadowColorChanged();

protected slots:
    void slotStackFront();
    void slotStackRaise();
    void slotStackLower();
    void slotStackBack();
    void slotSaveAs();

public slots:
    void slotClearPerspective();

private slots:
    void slotSetPerspective(const QPointF &sceneRelPoint, Qt::KeyboardModifiers modifiers);
    void slotDirtyEnded();

protected:
    virtual void selectionChanged(bool selected);
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

    // The item's own context menu: beginContextMenu selects the item alone and adds the stacking
    // entries; endContextMenu adds Remove, runs the menu at the pointer and accepts the event.
    void beginContextMenu(QMenu *menu);
    void endContextMenu(QMenu *menu, QGraphicsSceneContextMenuEvent *event);

    void layoutChildren();
    void updatePerspectiveTransform();
    void updateShadowEffect();

    // The panel's shadow colour pop-up and the controls of the most recent panel. The pop-up
    // has no parent widget, so the item deletes it itself.
    QPointer<QWidget> m_shadowColorPopup;
    QPointer<QWidget> m_shadowColorButton;
    QPointer<QLabel> m_opacityValueLabel;

private:
    void deleteControls();

    QColor m_controlColor;
    QRect m_contentRect;
    QRectF m_frameRect;
    Frame *m_frame = nullptr;
    QList<ButtonItem *> m_buttonItems;
    QList<CornerItem *> m_cornerItems;
    bool m_controlsVisible = false;
    bool m_dirty = false;
    QTimer *m_dirtyTimer = nullptr;
    QPointF m_perspective{0, 0};
    QColor m_shadowColor;
    double m_shadowRadius = 10.0;
};

// source scaled to size: centred inside a transparent pixmap (KeepAspectRatio), centre-cropped
// (KeepAspectRatioByExpanding) or stretched.
QPixmap ratioScaledPixmap(const QPixmap &source, const QSize &size, Qt::AspectRatioMode mode);
