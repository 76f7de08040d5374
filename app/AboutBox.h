#pragma once

#include <QMap>
#include <QString>

class QWidget;
class QMessageBox;

// Fields of the About box: 0 title, 1 version line, 2 home-page link, 3 support link,
// 4 rights notice, 5 icon path.
QString aboutBoxText(const QMap<int, QString> &fields, const QString &homeCaption,
                     const QString &supportCaption);

// Shows a non-modal About box that deletes itself when closed; returns it.
QMessageBox *showAboutBox(QWidget *parent, const QMap<int, QString> &fields, bool frameless);
QMessageBox *showAboutBox(QWidget *parent, const QMap<int, QString> &fields,
                          const QMap<int, QString> &captions);
