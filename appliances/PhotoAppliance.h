#pragma once

#include "appliances/CanvasAppliance.h"
#include "media/ExportInfo.h"
#include "media/IQAnimFrame.h"
#include "widgets/FinetuneWidget.h"

#include <QSharedPointer>
#include <QStringList>

namespace Ui { class PhotoApplianceElements; }

class AnimationController;
class OverlayWidget;
class PhotoCanvas;
class PhotoFrameStrip;
class QAction;
class QActionGroup;
class QMenu;
class TimelineController;

// The "Photo to GIF" editor: a list of still and animated pictures, each with its own duration
// and adjustments, played as a sequence and exported as one GIF with the canvas drawn over it.
class PhotoAppliance : public CanvasAppliance
{
    Q_OBJECT
public:
    PhotoAppliance(PhotoCanvas *canvas, const QString &unused, QObject *parent);
    ~PhotoAppliance() override;

    QString name() override;
    bool attachContainer(PlugGui::Container *container) override;
    bool askBeforeLeaving() override;
    bool reservedQuery1() override { return true; }
    bool reservedQuery2() override { return true; }

    // The frame of the current row, null without one.
    QSharedPointer<IQAnimFrame> currentFrame() const;
    // Loads the pictures under the "Import" progress dialog and appends the readable ones;
    // tells the user which could not be read.
    void importFrames(const QStringList &paths);
    PhotoFrameStrip *frameStrip() const { return strip; }

public slots:
    void slotFinetuneChanged(FinetuneWidget::FinetuneType type, int value);
    void slotEffectSelected(uint effectId);
    void slotAddFrame();
    void slotFileExport();

private:
    void setupBarButtons();
    void setupZoomControls();
    void setupFrameStrip();
    void setupPlayerButtons();
    void setupOutputSettings();
    void createAnimWidget();
    void createTransformMenus();
    QMenu *createSizeMenu(QObject *receiver);

    void showFrame(const QSharedPointer<IQAnimFrame> &frame);
    // Reads the still off the GUI thread and puts it on the canvas when it is still current;
    // refresh: only its pixels change (the output size did), its effects stay.
    void requestStill(const QSharedPointer<IQAnimFrame> &frame, bool refresh);
    // The box pictures are reduced into for the screen: the output size in device pixels.
    QSize previewBox() const;
    void updateFrameControls(const QSharedPointer<IQAnimFrame> &frame);
    void updatePlayerButtons();
    void setFlipActionsChecked(bool horizontal, bool vertical);
    void setFinetuneValues(int saturation, int contrast, int brightness);
    void showReorderHint();
    void frameCountChanged(int count);
    void resetFramePanel();

    void togglePlayback();
    void enterPlayingMode();
    void leavePlayingMode();
    void playItemAnimation(const QSharedPointer<IQAnimFrame> &frame);
    void createItemPlayer(const QSharedPointer<IQAnimFrame> &frame);
    void stopItemPlayer();
    void toggleItemPlayer();

    void applyDurationOption(int index);
    void applyDuration(int ms);
    void showDuration(IQAnimFrame &frame);

    PhotoCanvas *photoCanvas() const;
    void backgroundColorPicked(const QColor &color) override;
    void applyCanvasSize(const QSize &size) override;

    Ui::PhotoApplianceElements *form = nullptr;
    QWidget *formHost = nullptr;
    BaseExportInfo job;
    AnimationController *itemPlayer = nullptr;
    TimelineController *timeline = nullptr;
    quint64 stillRequest = 0; // the latest requestStill; older answers are dropped
    bool stillPlacePending = false; // the current still is not on the canvas yet
    QSize stillBox; // the box the canvas picture was last reduced to
    QAction *flipHorizontalAction = nullptr;
    QAction *flipVerticalAction = nullptr;
    QActionGroup *rotateGroup = nullptr;
    PhotoFrameStrip *strip = nullptr;
    OverlayWidget *animWidget = nullptr;
    QMenu *mirrorMenu = nullptr;
    QMenu *rotateMenu = nullptr;
    QMenu *sizeMenu = nullptr;
};
