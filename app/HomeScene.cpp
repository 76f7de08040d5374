/*
 * Builds the home screen as a grid of clickable tiles and turns a click on a tile into a signal
 * for the workflow it starts. The constructor wires each tile's requestEditing() to a private
 * slot, which emits the matching public signal and then puts the tile's scale back. Placement
 * happens in resize(), so the tiles have no computed position until it has run.
 */
#include "app/HomeScene.h"

#include "app/HomeLabel.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

HomeScene::HomeScene(QObject *parent)
    : AbstractScene(parent)
{
    struct Tile
    {
        QString caption;
        const char *picture;
        const char *slot;
    };
    const Tile tiles[] = {
        {tr("Photo to GIF"), ":/data/home-photogif.png", SLOT(slotStartPhotosGif())},
        {tr("Video to GIF"), ":/data/home-videogif.png", SLOT(slotStartVideoGif())},
        {tr("GIF Editor"), ":/data/home-gifeditor.png", SLOT(slotStartGifEditor())},
    };
    for (const Tile &tile : tiles) {
        const QPixmap pixmap(QString::fromLatin1(tile.picture));
        auto *label = new HomeLabel(tile.caption, pixmap, this);
        // The string form of connect() is resolved at run time: a renamed slot still compiles, but
        // its tile then does nothing when clicked.
        connect(label, SIGNAL(requestEditing()), this, tile.slot);
        label->setZValue(1);
        m_tiles.append(label);
    }
}

HomeScene::~HomeScene()
{
    qDeleteAll(m_tiles);
    m_tiles.clear();
}

bool HomeScene::isEditorScene() const
{
    return false;
}

void HomeScene::resize(const QSize &requested)
{
    // The floor of 600 by 200 keeps the area inside the margins positive, however small the view
    // is.
    AbstractScene::resize(QSize(std::max(requested.width(), 600), std::max(requested.height(), 200)));
    const int w = sceneWidth();
    const int h = sceneHeight();
    const int n = m_tiles.size();
    if (n == 0)
        return;
    // Three tiles give int(1.73) = 1 row and 3 columns. In a 600 by 200 scene their centres are at
    // x = 113, 300 and 486, with y = 72 for the outer ones and 68 for the middle one.
    const int rows = int(std::sqrt(double(n)));
    const int columns = int(std::ceil(double(n) / rows));
    int c = 0;
    int r = 0;
    for (QGraphicsItem *tile : std::as_const(m_tiles)) {
        const int x = int((c + 0.5) * (w - 40) / columns) + 20;
        int y = int((r + 0.55) * (h - 40) / rows) - 20;
        // The outer tiles of a three-column row sit a little lower than the middle one.
        if (columns == 3 && c != 1)
            y += 4;
        const QRectF b = tile->boundingRect();
        // Subtracting the centre of the bounding rectangle centres the tile on (x, y) even if its
        // local origin is elsewhere.
        tile->setPos(x - (b.left() + b.width() / 2), y - (b.top() + b.height() / 2));
        if (++c == columns) {
            c = 0;
            ++r;
        }
    }
}

void HomeScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Source mode replaces the old pixels instead of blending; SourceOver is put back for whatever
    // is painted next.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(rect, QColor(0x22, 0x22, 0x22));
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void HomeScene::drawForeground(QPainter *, const QRectF &)
{
}

void HomeScene::keyPressEvent(QKeyEvent *event)
{
    AbstractScene::keyPressEvent(event);
    emit keyPressed(event->key());
}

// Relies on sender(), so it works only while a slot runs in answer to a signal; after a direct
// call there is no sender and nothing is reset.
void HomeScene::resetSenderScale()
{
    // A scale animation still running on the tile goes on from here.
    if (QObject *tile = sender())
        tile->setProperty("scale", double(1.0));
}

void HomeScene::slotStartVideoGif()
{
    emit startVideoGif();
    resetSenderScale();
}

void HomeScene::slotStartGifEditor()
{
    emit startGifEditor();
    resetSenderScale();
}

void HomeScene::slotStartPhotosGif()
{
    emit startPhotosGif();
    resetSenderScale();
}
