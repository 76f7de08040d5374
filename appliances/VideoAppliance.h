#pragma once

#include "appliances/CanvasAppliance.h"
#include "media/BaseVideoInfo.h"
#include "media/ExportInfo.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class MPVController;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class Ui_VideoApplianceElements;
class VideoCanvas;
namespace Timeline { class VideoTrimWidget; }

// The "Video to GIF" editor: plays the video in the scene view's OpenGL viewport under the
// canvas contents, lets the user trim, adjust, size and set up the GIF, and exports the stretch.
class VideoAppliance : public CanvasAppliance
{
    Q_OBJECT
public:
    VideoAppliance(VideoCanvas *canvas, const QString &file, const tagBaseVideoInfo &info,
                   QObject *parent = nullptr);
    ~VideoAppliance() override;

    QString name() override;
    bool askBeforeLeaving() override;
    bool reservedQuery1() override;
    bool reservedQuery2() override;

    // Takes the canvas out of the editor with no player left in it; the caller deletes it.
    QGraphicsScene *releaseCanvas();

    // What the panels have filled in so far.
    const VideoExportInfo &job() const { return exportJob; }
    MPVController *player() const { return mpv; }
    QSize videoSize() const { return videoInfo.size; }

    void setStartTime(double seconds);
    void setEndTime(double seconds);
    void setMirror(bool horizontal, bool vertical);
    void setAdjustments(int saturation, int contrast, int brightness);

    // "hh:mm:ss.z": the trim times and lengths are tenths of a second.
    static QString timeText(double seconds);
    // The latest end the stretch can have: the video's end, on the tenth at or after it.
    double lastEnd() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void buildWorkspace(QGraphicsScene *scene) override;
    void backgroundColorPicked(const QColor &color) override;
    void applyCanvasSize(const QSize &size) override;
    QSize sourceSize() const override;

private slots:
    void onMPVFileLoad();
    void onMPVDurationChanged(double duration);
    void slotLoadVideo();
    void slotFileExport();

private:
    void setupTopBar();
    void setupMirrorMenus();
    void setupSizeSection();
    void setupSettingsSection();
    void setupBackground();
    void setupAdjustments();
    void setupPlayerControls();
    void setupPlayer(const QString &file);
    void connectPlayer();
    void onNeedUpdate();
    void onVideoFailed(const QString &file);
    void restoreAfterReload(int part);
    void fitViewToOutput();
    void showStretch();
    QMenu *createSizeMenu();
    void onFrameRateText(const QString &text);
    void restoreFrameRateText();
    void onBackgroundToggled(bool on);
    void showPreviewFailure(const QString &detail);
    VideoCanvas *videoCanvas() const;

    Ui_VideoApplianceElements *ui = nullptr;
    QWidget *formHolder = nullptr;
    Timeline::VideoTrimWidget *trimWidget = nullptr;
    MPVController *mpv = nullptr;
    VideoExportInfo exportJob;
    tagBaseVideoInfo videoInfo;
    QAction *flipHorizontal = nullptr;
    QAction *flipVertical = nullptr;
    QActionGroup *rotationGroup = nullptr;
    QAction *originalSizeAction = nullptr;
    // "Open Video": the file the player is loading; it becomes the source once it has loaded.
    QString pendingSource;
    // The settings to put back once the player has reloaded the editor's own video.
    std::optional<VideoExportInfo> restoreJob;
    int restoreParts = 0;
    bool reopening = false;
    bool previewFailed = false;
    // The length the stretch is chosen in: the player's duration, or where the file's pictures
    // end when the probe found it cut short.
    double m_duration = 0;
    // Per probed file: where its pictures end when it is cut short (0: all there), and whether
    // the user has been told.
    QHash<QString, double> readableEnds;
    QSet<QString> toldEndsEarly;
};
