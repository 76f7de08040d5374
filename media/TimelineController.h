#pragma once

#include "media/IQAnimFrame.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSharedPointer>

class AnimationController;
class QTimer;

// Previews the frame list of Photo to GIF: stills for their duration, animations through a
// nested player, every image adjusted; starts over after the last item.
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

    PlayState playState() const { return state; }

signals:
    void stateChanged(TimelineController::PlayState state);
    // frame: the item's position; file: its source path; image: the adjusted image shown.
    void frameChanged(int frame, const QString &file, const QImage &image);

protected slots:
    void onAnimationTimer();

private:
    void showAnimation(const QSharedPointer<IQAnimFrame> &item);
    void showStill(const QSharedPointer<IQAnimFrame> &item);
    void advance(int delayMs);

    QTimer *timer = nullptr;
    PlayState state = Paused;
    AnimationController *nested = nullptr;
    QList<QSharedPointer<IQAnimFrame>> frames;
    int index = 0;
};
