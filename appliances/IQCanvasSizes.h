#pragma once

#include <QList>
#include <QObject>
#include <QSize>

#include "appliances/CanvasSizeItem.h"

class QMenu;

// The preset output sizes of the three editors. Every call builds a fresh list.
//
// A menu action made from a preset carries three dynamic properties that the editor's size slot
// reads back from sender(): "desc" (QString, the description), "social" (bool, true for the
// social-network presets) and "size" (QSize).
class IQCanvasSizes : public QObject
{
    Q_OBJECT
public:
    enum Platform { Instagram = 0, Tiktok = 1, Facebook = 2, Twitter = 3 };

    // The sides an output size may have in every editor: those of a GIF, whose width and height
    // are 16-bit numbers. The editors' sources fit in too, a GIF of any size among them, so the
    // size boxes can always show the size a source has and the size the export gets.
    static constexpr int MinimumSide = 1;
    static constexpr int MaximumSide = 65535;
    // size with each side brought into MinimumSide..MaximumSide.
    static QSize boundedSize(const QSize &size);

    // 160x120 ... 1920x1080; text and description are the plain size.
    static QList<CanvasSizeItem> fixedSizes();
    // Square bounds 160x160 ... 1920x1920, described as "Fit into NxN".
    static QList<CanvasSizeItem> fitIntoSizes();
    // The presets of one platform (0 to 3); any other number gives an empty list.
    static QList<CanvasSizeItem> socialSizes(int platform);

    // Appends one action per item to menu, each triggering member of receiver (a SLOT()).
    static void addSizeActions(QMenu *menu, const QList<CanvasSizeItem> &items, bool social,
                               QObject *receiver, const char *member);
    // Appends the four platform submenus (Instagram, Tiktok, Facebook, Twitter) to menu.
    static void addSocialMenus(QMenu *menu, QObject *receiver, const char *member);
};
