#pragma once

// Source dialogs of the workflow, used until the shared file dialogs of the media folder land.
#include <QDialog>
#include <QFileDialog>
#include <QStringList>

int openFilesDialog(QWidget *parent, QStringList &files, int flags, const QString &dir,
                    QFileDialog::FileMode mode);
int openGifDialog(QWidget *parent, QString &file, const QString &dir);
