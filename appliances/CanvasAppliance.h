#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

#include "app/AbstractAppliance.h"
#include "widgets/FloatingWidgetContainer.h"

struct BaseExportInfo;
class Canvas;
class GifExporterBase;
class QAction;
class QCheckBox;
class QColor;
class QGraphicsScene;
class QLayout;
class QLineEdit;
class QPopupColorWidget;
class QPushButton;
class QSpinBox;
class QThread;
class SceneView;
class ZoomIndicator;

// The common base of the three editors: holds the editor's canvas, shows it in a scene view
// inside the editor's central area, shows a zoom read-out on every zoom change, and offers the
// two add-content commands (a picture from a file, a text). The canvas belongs to the Workflow,
// which takes it back with takeScene() and deletes it before it deletes the editor.
class CanvasAppliance : public QObject, public PlugGui::AbstractAppliance
{
    Q_OBJECT
public:
    // Called with the index, path and image of each picture read by chooseBackgroundPicture().
    using pictureLoadedCallback = std::function<void(int index, const QString &file, const QImage &image)>;

    CanvasAppliance(QGraphicsScene *scene, QObject *parent);
    ~CanvasAppliance() override;

    // Disconnects the scene from this editor, empties the view and hands the scene over.
    QGraphicsScene *takeScene();

    // After attaching, the right bar shows either the selected content's panel or the editor's
    // own sections, never both.
    bool attachContainer(PlugGui::Container *container) override;
    void detachContainer() override;
    bool handleCommand(int command) override;
    // True when the canvas holds content and was changed; false without a canvas.
    bool askBeforeLeaving() override;

    void focusView();
    // Lets the user pick one picture and hands the loaded image to callback.
    void chooseBackgroundPicture(pictureLoadedCallback callback);

    QGraphicsScene *scene() const { return m_scene; }
    // The scene as the editors' canvas; null once taken.
    Canvas *canvas() const;
    SceneView *sceneView() const { return m_view; }
    FloatingWidgetContainer *workspace() const { return m_workspace.data(); }
    // True while an export of this editor, a cancelled one too, is still running.
    bool isExporting() const;

    // The one way an editor's output size changes: the job, the canvas and view, the size boxes.
    void setOutputSize(const QSize &size);

protected slots:
    void slotAddPicture();
    void slotAddText();
    // A size-menu entry was chosen (its action is the sender); see setupSizeControls().
    void slotSizeMenu();
    // Shows a selected content's panel in place of the editor's sections; null brings them back.
    void slotShowPropertiesWidget(QWidget *panel);

protected:
    virtual void buildWorkspace(QGraphicsScene *scene);
    // Where content panels go: into panelLayout inside panelBox, while sectionsBox (the editor's
    // own sections) is hidden. Also connects the canvas's requests for a panel.
    void setPanelPlaces(QLayout *panelLayout, QWidget *panelBox, QWidget *sectionsBox);
    // The window widget of the attached container (dialog parent); null while detached.
    QWidget *windowWidget() const;
    // What Cancel does to the export dialog: close it at once while the run finishes its
    // shortened file in the background, or keep it up (button disabled) until the run has ended,
    // for an editor whose data the run still reads.
    enum class CancelMode { CloseAtOnce, WaitForRun };

    // Runs an export whose jobs are set on a worker thread behind the window-modal "Export"
    // progress dialog with its Cancel button; returns when the dialog closes. Takes the exporter.
    // The failures the exporter reports are shown once the run has ended. While a run (also a
    // cancelled one) is going on, no second one starts and the export button stays disabled.
    void runExport(GifExporterBase *exporter, CancelMode mode = CancelMode::CloseAtOnce);
    void setExportButton(QWidget *button) { m_exportButton = button; }
    // The user's texts and pictures as drawn over every frame, at the canvas size; a null image
    // when the canvas shows none.
    QImage renderOverlay() const;

    // Whether frames of the output size can be made: at most the larger of kMaximumOutputPixels
    // and the source's own size; otherwise the user is told and false is returned. Asked before
    // an export makes anything of that size.
    bool outputSizeAllowed();
    static constexpr qint64 kMaximumOutputPixels = 4096 * 4096;

    // The "GIF Size" controls, which every editor drives by the same rule.
    struct SizeControls
    {
        QPushButton *button = nullptr; // names the size in use; its menu holds the presets
        QSpinBox *width = nullptr;
        QSpinBox *height = nullptr;
        QCheckBox *scale = nullptr;    // "Scale Proportionally"
        QAction *original = nullptr;   // the menu's "Original ... Size" entry; null without one
        QString custom;                // the button's text after a size typed into a box
    };
    // The rule: every side stays within IQCanvasSizes' bounds, so the boxes always show the size
    // the job gets. A side typed with "Scale Proportionally" on gives the other side the shape of
    // the size last set in any other way (the source's, a preset's, a rotation's, one typed with
    // the box unchecked), so that typing a width back gives its height back. A menu entry sends
    // slotSizeMenu(): "Original" takes sourceSize(), a social preset is taken as it is, and any
    // other entry is a bound that sourceSize() is fitted into, kept in shape (an editor without
    // a source size takes it as it is). The button keeps one width whatever it names.
    void setupSizeControls(BaseExportInfo *job, const SizeControls &controls);
    // The size of the editor's source (a GIF's, a video's display size); none by default.
    virtual QSize sourceSize() const;
    // Puts an output size on the canvas: the canvas gets that size and the view fits it.
    virtual void applyCanvasSize(const QSize &size);
    // A new source: its own size, with the "Original" entry's name on the button.
    void resetToSourceSize();
    // Names the size in use on the size button, shortened only where it is longer than the room.
    void showSizeLabel(const QString &text);

    // The loop count of "GIF Settings": digits from 0 to 1000, a typed 0 clears the edit, and an
    // empty edit means for ever, shown by the edit's own placeholder, or once (oncePlaceholder)
    // after setSourceLoopCount() with once, until the user types a count.
    void setupLoopCount(BaseExportInfo *job, QLineEdit *edit, const QString &oncePlaceholder = QString());
    // Shows what the source's file says: a count (0: none shown), and whether it plays once.
    void setSourceLoopCount(int count, bool once);

    // Shows the background colour pop-up at the pointer, starting from current, or hides it
    // when it is up; every colour picked in it goes to backgroundColorPicked().
    void toggleColorPopup(const QColor &current);
    virtual void backgroundColorPicked(const QColor &color);

private:
    // Reads files on a loader thread behind a modal waiting dialog; each image goes to loaded.
    void loadPictures(const QStringList &files, const pictureLoadedCallback &loaded);
    void showZoom();
    void sizeTyped(const QSize &typed, bool widthTyped);
    void loopTextChanged(const QString &text);
    void setPlaysOnce(bool once);

    QGraphicsScene *m_scene = nullptr;
    // Guarded: a window that is torn down first takes its central area along.
    QPointer<FloatingWidgetContainer> m_workspace;
    SceneView *m_view = nullptr;
    ZoomIndicator *m_zoomIndicator = nullptr;
    QPointer<QPopupColorWidget> m_colorPopup;
    QPointer<QThread> m_exportThread;
    bool m_exportRunning = false;
    QPointer<QWidget> m_exportButton;
    QLayout *m_panelLayout = nullptr;
    QWidget *m_panelBox = nullptr;
    QWidget *m_sectionsBox = nullptr;

    BaseExportInfo *m_outputJob = nullptr;
    SizeControls m_size;
    // The shape a proportional entry keeps: the size last set other than by one.
    QSize m_shape;
    bool m_typingProportionally = false;
    QString m_sizeLabel;
    QPointer<QObject> m_sizeButtonWatcher;
    QLineEdit *m_loopEdit = nullptr;
    QString m_foreverPlaceholder;
    QString m_oncePlaceholder;
    bool m_playsOnce = false;
};
