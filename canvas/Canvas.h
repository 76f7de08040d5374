#pragma once

#include "canvas/AbstractScene.h"
#include "canvas/CanvasBackground.h"
#include "canvas/PictureEffect.h"
#include "widgets/CanvasBorder.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>

class AbstractContent;
class CanvasSizeInfo;
class IQLoadImageThread;
class PictureContent;
class QDomElement;
class QGraphicsView;
class TextContent;

// The editing scene of the three editors: the user's texts and pictures in stacking order, an
// optional hidden background picture that shows the current frame, a backdrop fill and border,
// and the size record. It renders its contents into the transparent overlay of an export.
class Canvas : public AbstractScene
{
    Q_OBJECT

public:
    Canvas(int dpiX, int dpiY, QObject *parent = nullptr);
    ~Canvas() override;

    CanvasSizeInfo *sizeInfo() const override;
    bool isModified() const;
    void setVideoCanvas(bool videoCanvas);
    bool isVideoCanvas() const { return m_videoCanvas; }

    // Contents, bottom first; the background picture is one of them (hidden).
    QList<AbstractContent *> contents() const { return m_contents; }
    int contentCount() const { return int(m_contents.size()); }
    void addContent(AbstractContent *content, const QPoint &position);
    PictureContent *createPictureContent(const QPoint &position, bool fadeIn);
    TextContent *createTextContent(const QPoint &position);
    QPoint newContentPos() const;
    void addText();
    bool addPictureAt(const QString &file, const QImage &image, const QPoint &position);
    void removeContent(AbstractContent *content);
    void clearContents();
    void setContentsSelected(bool selected);

    void setBackground(const CanvasBackground &background);
    CanvasBackground background() const { return m_background; }
    bool setBackgroundPicture(const QString &file, const QImage &image);
    bool setBackgroundPictureWithEffects(const QString &file, const QImage &image,
                                         const PictureEffectMap &effects);
    void setBackgroundContent(AbstractContent *content);
    void clearBackgroundContent();
    void removeBackgroundContent();
    AbstractContent *backgroundContent() const { return m_backgroundContent; }
    PictureContent *backgroundPicture() const;
    bool setBackgroundImage(const QImage &image, bool keepEffects);
    void setBackgroundMask(const QImage &mask);
    void applyBackgroundEffect(const PictureEffect &effect);
    void setBackgroundAspectMode(int mode);
    int backgroundAspectMode() const { return m_backgroundAspectMode; }
    void setBorder(const CanvasBorder &border);
    CanvasBorder border() const { return m_border; }
    QList<QGraphicsItem *> &markerItems() { return m_markerItems; }
    void deleteMarkers();

    // The overlay of an export: the contents on transparency, without the backdrop, the
    // background picture and any editing decoration. An invalid size is replaced by the size of
    // the scene as it is shown.
    QImage renderToImage(const QSize &size, Qt::AspectRatioMode mode, bool hideMarkers,
                         QImage::Format format);
    void renderScene(QPainter *painter, const QRectF &target, const QRectF &source,
                     Qt::AspectRatioMode mode, bool hideMarkers);
    QImage renderFittedImage(const QSize &size, Qt::AspectRatioMode mode, bool hideMarkers,
                             QImage::Format format);

    void writeElement(QDomElement &parent);
    void readElement(const QDomElement &parent);

    // Where the user's contents lie on the canvas as it is now. Once the canvas has another
    // size (another file opened), placeContents() lays them out on it again, scaled with the
    // canvas, so that they keep their places on the picture and stay inside it.
    struct ContentPlaces
    {
        QSizeF canvasSize;
        QList<QPointer<AbstractContent>> contents;
        QList<QPointF> positions;
        QList<QRect> rects;
    };
    ContentPlaces contentPlaces() const;
    void placeContents(const ContentPlaces &places);

    void resize(const QSize &size) override;
    void sceneResized() override;
    void paste() override;

    // Adds the pictures of files at position, the next one 30 pixels further down and right;
    // the files are decoded on a loader thread, so the window stays responsive.
    void addPictureFilesAt(const QStringList &files, const QPoint &position);
    // Longest clipboard text a paste takes, in UTF-16 units.
    static constexpr int kMaxPastedTextLength = 10000;

signals:
    void backConfigChanged();
    void showPropertiesWidget(QWidget *widget);
    void adaptionSizeChanged(QSize size);

public slots:
    void slotDeleteContent();

private slots:
    void slotSelectionChanged();
    void slotBackgroundContent();
    void slotContextMenu(QPoint scenePoint);
    void slotStackContent(int opcode);
    void slotApplyShape(uint frameClass, bool allContent);
    void slotChangeShapeAlpha(int alpha);
    void slotChangeShapeColor(QColor color);
    void slotChangeShapeMargin(int margin);
    void slotApplyEffect(PictureEffect effect, bool allPictures);
    void slotFlipHorizontally();
    void slotFlipVertically();
    void slotTitleColorChanged();
    void slotForeColorChanged();
    void slotGradColorChanged();
    void slotBackContentChanged();
    void slotMarkChanges();
    void slotResetChanges();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &exposed) override;
    void drawForeground(QPainter *painter, const QRectF &exposed) override;

    void paintBorder(QPainter *painter);
    void drawDashedOutline(QPainter *painter, const QRect &rect) const;
    QGraphicsView *firstView() const;

private:
    void applyToSelectedPictures(const PictureEffect &effect);
    // A freshly loaded picture replaces the background; one that failed to load is dropped.
    bool adoptBackground(PictureContent *picture, bool loaded);
    void disposeContent(AbstractContent *content, bool animated);

    QDir m_dir;
    CanvasSizeInfo *m_sizeInfo = nullptr;
    QList<AbstractContent *> m_contents;
    CanvasBackground m_background;
    AbstractContent *m_backgroundContent = nullptr;
    int m_backgroundAspectMode = Qt::KeepAspectRatio;
    QPixmap m_checkerTile;
    CanvasBorder m_border;
    QList<QGraphicsItem *> m_markerItems;
    bool m_modified = false;
    bool m_videoCanvas = false;
    QList<QPointer<IQLoadImageThread>> m_loaders;
};
