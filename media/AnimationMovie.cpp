/*
 * Puts a guard before a QStdMovie: queries and jumps reach it only while it holds at least one
 * frame, and otherwise get fixed neutral answers. The constructor drops the result of opening, so
 * a failure there shows only through isValid.
 */
#include "media/AnimationMovie.h"

#include "media/QStdMovie.h"

AnimationMovie::AnimationMovie(const QString &path, const QString &format)
    : fileName(path)
    , movie(new QStdMovie)
{
    movie->open(path, format);
}

AnimationMovie::~AnimationMovie()
{
    delete movie;
}

bool AnimationMovie::reopen(const QString &otherFile, const QString &format)
{
    // The old movie goes before the new file is tried, so a failed reopen does not bring it back.
    delete movie;
    movie = new QStdMovie;
    return movie->open(otherFile, format);
}

// Judged afresh on each call by the frame count, not by what open returned.
bool AnimationMovie::isValid() const { return movie && movie->frameCount() > 0; }

// An invalid movie answers like a QStdMovie without a file.
QRect AnimationMovie::frameRect() const { return isValid() ? movie->frameRect() : QRect(); }
QImage AnimationMovie::currentImage() const { return isValid() ? movie->currentImage() : QImage(); }
QPixmap AnimationMovie::currentPixmap() const { return isValid() ? movie->currentPixmap() : QPixmap(); }
bool AnimationMovie::jumpToFrame(int frameNumber) { return isValid() && movie->jumpToFrame(frameNumber); }
int AnimationMovie::currentFrameNumber() const { return isValid() ? movie->currentFrameNumber() : 0; }
int AnimationMovie::nextFrameDelay() const { return isValid() ? movie->nextFrameDelay() : 100; }
int AnimationMovie::loopCount() const { return isValid() ? movie->loopCount() : 0; }
int AnimationMovie::frameCount() const { return isValid() ? movie->frameCount() : 0; }
bool AnimationMovie::jumpToNextFrame() { return isValid() && movie->jumpToNextFrame(); }
QString AnimationMovie::lastErrorString() const { return isValid() ? movie->lastErrorString() : QString(); }
