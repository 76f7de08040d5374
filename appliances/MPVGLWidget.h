#pragma once

#include <QOpenGLWidget>

class MPVController;

// The OpenGL viewport of the Video to GIF scene view. It only sets up the player's renderer in
// its own context; the frames are drawn by the video canvas's background painting.
class MPVGLWidget : public QOpenGLWidget
{
public:
    explicit MPVGLWidget(MPVController *player);

protected:
    void initializeGL() override;

private:
    MPVController *player;
};
