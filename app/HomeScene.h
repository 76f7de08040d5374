/*
 * Declares a scene that stands between its tiles and the rest of the program: the private slots
 * receive the tiles' requests and pass them on as public signals, so a listener needs no access to
 * the tiles.
 */
#pragma once

#include "canvas/AbstractScene.h"

#include <QList>

class QGraphicsItem;

// The scene of the home screen: the three workflow tiles in a row on a dark backdrop.
class HomeScene : public AbstractScene
{
    Q_OBJECT

public:
    explicit HomeScene(QObject *parent = nullptr);
    ~HomeScene() override;

    void resize(const QSize &size) override;
    bool isEditorScene() const override;

    QList<QGraphicsItem *> tileItems() const { return m_tiles; }

signals:
    void keyPressed(int qtKey);
    void startVideoGif();
    void startGifEditor();
    void startPhotosGif();

private slots:
    void slotStartVideoGif();
    void slotStartGifEditor();
    void slotStartPhotosGif();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void resetSenderScale();

    // The destructor deletes these items. tileItems() copies the list but not the tiles, so its
    // pointers end with the scene.
    QList<QGraphicsItem *> m_tiles;
};
