#pragma once

#include "media/IQAnimFrame.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QSize>

class AnimationController;
class QTimer;

// Previews the frame list of Photo to GIF: stills for their duration, animations through a
// nested player, every image adjusted; starts over after the last item.
// Stills are read, reduced and adjusted on worker threads a few items ahead, so that the window
// never waits for a large picture and each still is shown for its duration from the moment it
// appeared.
class TimelineController : public QObject
{
    Q_OBJECT
public:
    enum PlayState { Playing = 0, Paused = 1 };
    Q_ENUM(PlayState)

    explicit TimelineController(const QList<QSharedPointer<IQAnimFrame>> &frames, QObject *parent = nullptr);
    ~TimelineController() override;

    void play();
    void pause();
    virtual void startPlaying();
    virtual void stopPlaying();
    void stopNestedPlayer();

    // Stills are reduced to fit this box (the output size), as the export does; an empty box
    // keeps them at their own size. Set before play().
    void setPreviewSize(const QSize &box);

    PlayState playState() const { return state; }

signals:
    void stateChanged(TimelineController::PlayState state);
    // frame: the item's position; file: its source path; image: the adjusted image shown.
    void frameChanged(int frame, const QString &file, const QImage &image);

protected slots:
    void onAnimationTimer();

private:
    void showAnimation(const QSharedPointer<IQAnimFrame> &item);
    void showStill(int position, const QImage &image);
    void advance(int delayMs);
    void prepareAhead();
    // due: the still is to be shown now and is read even when the workers are busy.
    void prepare(int position, bool due = false);
    void stillPrepared(int position, quint64 forGeneration, const QImage &image);

    QTimer *timer = nullptr;
    PlayState state = Paused;
    AnimationController *nested = nullptr;
    QList<QSharedPointer<IQAnimFrame>> frames;
    int index = 0;

    QSize previewBox;
    quint64 generation = 0;        // results of an older box are dropped
    QHash<int, QImage> prepared;   // adjusted preview images by position
    qint64 preparedBytes = 0;
    QSet<int> preparing;
    bool waiting = false;          // the still at index is due but not prepared yet
    QElapsedTimer playClock;       // since play()
    qint64 dueAt = 0;              // when the item at index is to appear, on playClock
};
