/*
 * Supplies preset output sizes as lists of text, size and description, and turns such lists into
 * menu actions. The list builders only produce data; addSizeActions attaches it to actions as
 * dynamic properties and connects them to the caller's slot. addSocialMenus combines both, feeding
 * each platform's list into its own submenu. No state is kept between calls beyond constant
 * tables.
 */
#include "appliances/IQCanvasSizes.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace {

QString sizeText(int width, int height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

CanvasSizeItem item(const QString &text, int width, int height, const QString &description)
{
    return CanvasSizeItem{text, QSize(width, height), description};
}

} // namespace

QSize IQCanvasSizes::boundedSize(const QSize &size)
{
    // Each side is clamped on its own, so the aspect ratio can change: 100000x50 becomes 65535x50.
    // A default-constructed QSize, which is -1x-1, comes out as 1x1.
    return QSize(qBound(MinimumSide, size.width(), MaximumSide), qBound(MinimumSide, size.height(), MaximumSide));
}

QList<CanvasSizeItem> IQCanvasSizes::fixedSizes()
{
    static const QSize sizes[] = {{160, 120},  {320, 240},  {640, 480},   {800, 600},
                                  {1024, 768}, {1280, 960}, {1440, 900}, {1920, 1080}};
    QList<CanvasSizeItem> list;
    for (const QSize &s : sizes) {
        const QString text = sizeText(s.width(), s.height());
        list << item(text, s.width(), s.height(), text);
    }
    return list;
}

QList<CanvasSizeItem> IQCanvasSizes::fitIntoSizes()
{
    // Not static, unlike the sides below, so tr() runs on every call and follows the translator
    // installed at that time. Entry i describes sides[i], so both arrays must keep the same order
    // and the loop's count of 8.
    const QString descriptions[] = {tr("Fit into 160x160"),   tr("Fit into 320x320"),
                                    tr("Fit into 640x640"),   tr("Fit into 800x800"),
                                    tr("Fit into 1024x1024"), tr("Fit into 1280x1280"),
                                    tr("Fit into 1440x1440"), tr("Fit into 1920x1920")};
    static const int sides[] = {160, 320, 640, 800, 1024, 1280, 1440, 1920};
    QList<CanvasSizeItem> list;
    for (int i = 0; i < 8; ++i)
        list << item(sizeText(sides[i], sides[i]), sides[i], sides[i], descriptions[i]);
    return list;
}

QList<CanvasSizeItem> IQCanvasSizes::socialSizes(int platform)
{
    switch (platform) {
    case Instagram:
        return {item(tr("Square Photo (1080x1080 - 1:1)"), 1080, 1080, tr("Instagram Square")),
                item(tr("Portrait (1080x1350 - 4:5)"), 1080, 1350, tr("Instagram Portrait")),
                item(tr("Landscape (1080x566 - 1.91:1)"), 1080, 566, tr("Instagram Landscape")),
                item(tr("Stories (1080x1920 - 9:16)"), 1080, 1920, tr("Instagram Stories"))};
    case Tiktok:
        return {item(tr("HD (1080x1920 - 9:16)"), 1080, 1920, tr("Tiktok HD")),
                item(tr("General (720x1280 - 9:16)"), 720, 1280, tr("Tiktok General"))};
    case Facebook:
        return {item(tr("Link/Post (1200x630 - 1.91:1)"), 1200, 630, tr("Facebook Post")),
                item(tr("Reel (1080x1350 - 4:5)"), 1080, 1350, tr("Facebook Reel"))};
    case Twitter:
        return {item(tr("Post (1200x675 - 16:9)"), 1200, 675, tr("Twitter Post"))};
    default:
        return {};
    }
}

void IQCanvasSizes::addSizeActions(QMenu *menu, const QList<CanvasSizeItem> &items, bool social,
                                   QObject *receiver, const char *member)
{
    for (const CanvasSizeItem &preset : items) {
        QAction *action = menu->addAction(preset.text);
        // The size slot finds these values by name, so the keys and value types must stay in step
        // with it.
        action->setProperty("desc", preset.description);
        action->setProperty("social", social);
        action->setProperty("size", preset.size);
        // The slot arrives as a string, which requires the string-based connect. Since triggered()
        // is named without its bool, member must be a slot that takes no arguments; a mismatch
        // shows up only at run time.
        QObject::connect(action, SIGNAL(triggered()), receiver, member);
    }
}

void IQCanvasSizes::addSocialMenus(QMenu *menu, QObject *receiver, const char *member)
{
    // Indexed by the Platform value, so the rows must follow the enum's order, starting at 0.
    static const struct
    {
        const char *name;
        const char *icon;
    } platforms[] = {{"Instagram", ":/social/instagram-icon"},
                     {"Tiktok", ":/social/tiktok-icon"},
                     {"Facebook", ":/social/facebook-icon"},
                     {"Twitter", ":/social/twitter-icon"}};
    for (int platform = Instagram; platform <= Twitter; ++platform) {
        QMenu *submenu = menu->addMenu(QIcon(QString::fromLatin1(platforms[platform].icon)),
                                       QString::fromLatin1(platforms[platform].name));
        addSizeActions(submenu, socialSizes(platform), true, receiver, member);
    }
}
