#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Which files the program takes as pictures and videos, and the modal file dialogs of the editors.

enum FileTypeFlag {
    ImageFiles = 2, // common stills, HEIF and camera RAW
    VideoFiles = 4,
    OtherFiles = 8, // no suffix belongs here
};

// Lower-case suffixes without the dot; built once, shared read-only by every thread.
QList<QByteArray> commonImageSuffixes();
QList<QByteArray> heifSuffixes();
QList<QByteArray> rawSuffixes();
QList<QByteArray> videoSuffixes();
QList<QByteArray> otherSuffixes();

bool isCommonImageFile(const QString &path);
bool isHeifFile(const QString &path);
bool isRawFile(const QString &path);
bool isVideoFile(const QString &path);
bool isOtherFile(const QString &path);
bool matchesFileTypes(const QString &path, int flags);

// "( *.a *.b ...)" for the selected groups.
QString fileTypeNameFilter(int flags);
// The same patterns under their translated name, as the open dialog lists them:
// "Pictures (*.jpg ...)", "Videos (*.webm ...)".
QString fileDialogNameFilter(int flags);

// True for GIF (by suffix), animated PNG and animated WebP (by content). On true, format holds
// the reader format to open the file with ("gif", "apng", "webp"); otherwise it is untouched.
bool isAnimatedImage(const QString &path, QString &format);

// The dialogs return QDialog::exec's result (1 accepted, 0 cancelled); a cancelled dialog leaves
// its out-argument untouched.
int openFilesDialog(QWidget *parent, QStringList &files, int flags, const QString &dir,
                    QFileDialog::FileMode mode);
int openGifDialog(QWidget *parent, QString &file, const QString &dir);
int saveGifDialog(QWidget *parent, QString &file, const QString &dir);
int saveImageDialog(QWidget *parent, QString &file, const QString &dir, const QString &selectFilter);
int openFolderDialog(QWidget *parent, QString &path, const QString &dir);

// dir/name, or dir/base_N.suffix with the first N from 1 whose file does not exist yet.
QString uniqueFilePath(const QString &fileName, const QString &dir);

QString supportedImageNameFilter();
bool isSupportedImageFile(const QString &path);
bool isSupportedImageLocation(const QString &path);
bool isRemoteUrl(const QString &text);
