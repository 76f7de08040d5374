/*
 * Runs modal Qt dialogs for choosing source files and returns the dialog's result code. Both
 * public functions go through runOpenDialog, which writes the chosen paths only on acceptance, so
 * after a cancel the caller's variables keep their old contents.
 */
#include "app/FileDialogsFallback.h"

#include <QCoreApplication>

namespace {

int runOpenDialog(QWidget *parent, QStringList &files, const QString &filter, const QString &dir,
                  QFileDialog::FileMode mode)
{
    QFileDialog dialog(parent, QCoreApplication::translate("FileDialogs", "Open File"), QString(),
                       filter);
    if (!dir.isEmpty())
        dialog.setDirectory(dir);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        files = dialog.selectedFiles();
    return result;
}

} // namespace

int openFilesDialog(QWidget *parent, QStringList &files, int flags, const QString &dir,
                    QFileDialog::FileMode mode)
{
    // Only the bit of value 4 is read: flags of 4 or 5 list videos, 0 or 3 list images.
    const QString filter = (flags & 4)
        ? QStringLiteral("Videos (*.mp4 *.mov *.avi *.mkv *.webm *.wmv *.flv *.m4v *.mpg *.mpeg)")
        : QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.heic *.heif)");
    return runOpenDialog(parent, files, filter, dir, mode);
}

int openGifDialog(QWidget *parent, QString &file, const QString &dir)
{
    QStringList files;
    const int result =
        runOpenDialog(parent, files, QStringLiteral("(*.gif)"), dir, QFileDialog::ExistingFile);
    // ExistingFile mode allows a single choice, so the first entry is the chosen file.
    if (result == QDialog::Accepted && !files.isEmpty())
        file = files.first();
    return result;
}
