#pragma once

#include <QSize>
#include <QString>

#include "appliances/CanvasAppliance.h"
#include "imageformats/gif/BaseAnimationInfo.h"
#include "media/AnimationController.h"
#include "media/ExportInfo.h"
#include "widgets/FinetuneWidget.h"

class GifCanvas;
class QAction;
class QActionGroup;
class QWidget;
namespace Timeline {
class AnimationTrimWidget;
}
namespace Ui {
class GifApplianceElements;
}

// The "GIF Editor": reworks one GIF. Its form's boxes go to the window's bars; the canvas shows
// the playing GIF as its backdrop, with the user's texts and pictures over it; export re-encodes
// the trimmed, retimed and adjusted frames on a worker thread.
class GifAppliance : public CanvasAppliance
{
    Q_OBJECT
public:
    GifAppliance(GifCanvas *canvas, const QString &file, const BaseAnimationInfo &info,
                 QObject *parent);
    ~GifAppliance() override;

    QString name() override;
    // Leaving the GIF editor always asks.
    bool askBeforeLeaving() override;

    // Reads the GIF's facts and applies it; false (and a message) when it cannot be read.
    bool loadGifFile(const QString &path);
    void loadAnimation(const QString &file, const BaseAnimationInfo &info);
    void openAnimation(const QString &file);

    void setAdjustments(int saturation, int contrast, int brightness);
    void setFlips(bool horizontal, bool vertical);

    // What the next export will be asked to do.
    const GifExportInfo &exportInfo() const { return job; }
    AnimationController *player() const { return animation; }

private slots:
    void setAnimation(QString file, BaseAnimationInfo info);
    void slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value);
    void slotEffectSelected(uint effectId);
    void slotLoadGif();
    void slotFileExport();

protected:
    void backgroundColorPicked(const QColor &color) override;
    QSize sourceSize() const override;
    void applyCanvasSize(const QSize &size) override;

private:
    enum TrimOrigin { FromCode, FromSpinBox, FromStrip };

    void wireAddContentBar();
    void createTransformMenus();
    void createSizeMenu();
    void wireBackground();
    void wireZoom();
    void wirePlayer();
    void wireSettings();
    void wireSize();
    void showFirstRunHint();

    void setTrimStart(double frame, TrimOrigin origin);
    void setTrimEnd(double frame, TrimOrigin origin);
    void showTrimCount();
    void onFrame(int frame, const QImage &image);
    void showPosition(int frame);
    void onPlayState(AnimationController::PlayState state);
    void togglePlay();
    void step(bool forward);
    void onRateModeChanged(int index);
    void checkFrameRate(const QString &text);
    void showIntervalRate();
    void onRotation(QAction *action);
    void syncScaleSlider();
    void resetRotation();
    QSize roundedCanvasSize() const;

    QWidget *host = nullptr;
    Ui::GifApplianceElements *ui = nullptr;
    Timeline::AnimationTrimWidget *trimWidget = nullptr;
    BaseAnimationInfo animationInfo;
    GifExportInfo job;
    AnimationController *animation = nullptr;
    bool rotateCanvasTogether = true;
    QAction *flipHorizontalAction = nullptr;
    QAction *flipVerticalAction = nullptr;
    QAction *originalSizeAction = nullptr;
    QActionGroup *rotationGroup = nullptr;
};
