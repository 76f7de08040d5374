#pragma once

#include "media/FrameAdjustment.h"

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>

// One picture of Photo to GIF. Shared through QSharedPointer by the editor, the timeline player
// and the photo exporter; a cached copy of the picture lives exactly as long as its record.
class IQAnimFrame : public QObject
{
    Q_OBJECT
public:
    explicit IQAnimFrame(const QString &file, QObject *parent = nullptr);
    ~IQAnimFrame() override;

    QString sourcePath;
    QString cachePath;        // BMP copy of a camera RAW picture, empty when there is none
    QImage thumbnail;         // 128 x 128 ARGB32
    double duration = 1.0;    // seconds
    QSize imageSize = QSize(-1, -1);
    int frameCount = 0;
    bool ownTiming = false;   // animations: play each frame with its own delay
    bool animated = false;
    QString format;           // reader format
    FrameAdjustment adjustment;
};

Q_DECLARE_METATYPE(QSharedPointer<IQAnimFrame>)

// The folder that holds the program's cached copies, created when missing.
QString storageDir();
