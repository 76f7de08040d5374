/*
 * Builds an About box from a map of numbered text fields and shows it without blocking the caller.
 * Both showAboutBox overloads lead to buildAboutBox and differ in where the section captions come
 * from and whether the frame can be dropped. The rich text comes from aboutBoxText, which touches
 * no widget and can be called alone.
 */
#include "app/AboutBox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPixmap>

namespace {

QMessageBox *buildAboutBox(QWidget *parent, const QMap<int, QString> &fields, bool frameless,
                           const QString &homeCaption, const QString &supportCaption)
{
    auto *box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The window that opened it stays usable.
    box->setWindowModality(Qt::NonModal);
    if (frameless)
        box->setWindowFlags(box->windowFlags() | Qt::FramelessWindowHint);
    box->setWindowTitle(fields.value(0));
    box->setText(aboutBoxText(fields, homeCaption, supportCaption));
    box->setStandardButtons(QMessageBox::Close);

    // An empty or unreadable path gives a null pixmap, and no icon is set then.
    QPixmap icon(fields.value(5));
    if (!icon.isNull()) {
        // The ratio is capped at 2: on a screen of ratio 3 a 128-pixel icon shows 64 units wide,
        // not 43.
        icon.setDevicePixelRatio(qMin(2.0, box->devicePixelRatioF()));
        box->setIconPixmap(icon);
    }
    // Without a frame of its own the Close button is the only way to close the box.
    if (!frameless && !box->buttons().isEmpty())
        box->buttons().first()->hide();
    box->show();
    return box;
}

} // namespace

QString aboutBoxText(const QMap<int, QString> &fields, const QString &homeCaption,
                     const QString &supportCaption)
{
    const QString title = fields.value(0);
    QString text = QStringLiteral("<h3>") + (title.isEmpty() ? QStringLiteral("About") : title)
                   + QStringLiteral("</h3>");
    text += fields.value(1);
    text += QStringLiteral("<br>");
    // The two-argument arg() fills both places in one pass, so a %1 or %2 inside the caption or
    // the link stays as text.
    if (!fields.value(2).isEmpty())
        text += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(homeCaption, fields.value(2));
    if (!fields.value(3).isEmpty())
        text += QStringLiteral("<p><b>%1</b><br>%2</p>").arg(supportCaption, fields.value(3));
    text += QStringLiteral("<br>");
    if (!fields.value(4).isEmpty())
        text += QStringLiteral("<p>") + fields.value(4) + QStringLiteral("</p>");
    return text;
}

QMessageBox *showAboutBox(QWidget *parent, const QMap<int, QString> &fields, bool frameless)
{
    return buildAboutBox(parent, fields, frameless, QStringLiteral("HomePage"),
                         QStringLiteral("Support"));
}

QMessageBox *showAboutBox(QWidget *parent, const QMap<int, QString> &fields,
                          const QMap<int, QString> &captions)
{
    // Captions use the keys of the fields they head, 2 and 3.
    return buildAboutBox(parent, fields, false, captions.value(2), captions.value(3));
}
