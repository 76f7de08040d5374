#include "app/EditorScaffold.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/ScaffoldAppliance.h"
#include "app/Workflow.h"
#include "appliances/CanvasAppliance.h"
#include "appliances/PhotoAppliance.h"
#include "canvas/PhotoCanvas.h"

PlugGui::AbstractAppliance *createPhotoEditor(Workflow *workflow, int dpiX, int dpiY)
{
    // The canvas belongs to the workflow, which deletes it after taking it out of the editor.
    auto *canvas = new PhotoCanvas(dpiX, dpiY, workflow);
    return new PhotoAppliance(canvas, QString(), workflow);
}

PlugGui::AbstractAppliance *createVideoEditor(Workflow *, int, int, const QString &file,
                                              const tagBaseVideoInfo &info)
{
    const QString details = QStringLiteral("%1\n%2 x %3, %4 fps, %5 s")
                                .arg(QFileInfo(file).fileName())
                                .arg(info.width)
                                .arg(info.height)
                                .arg(info.fps, 0, 'f', 2)
                                .arg(info.duration, 0, 'f', 2);
    return new ScaffoldAppliance(QCoreApplication::translate("VideoAppliance", "Video to GIF"),
                                 details, true);
}

PlugGui::AbstractAppliance *createGifEditor(Workflow *, int, int, const QString &file,
                                            const BaseAnimationInfo &info)
{
    const QString details = QStringLiteral("%1\n%2 x %3, %4 frames")
                                .arg(QFileInfo(file).fileName())
                                .arg(info.size.width())
                                .arg(info.size.height())
                                .arg(info.frameCount);
    return new ScaffoldAppliance(QCoreApplication::translate("GifAppliance", "GIF Editor"),
                                 details, true);
}

void deleteEditorScene(PlugGui::AbstractAppliance *appliance)
{
    // The canvas is the workflow's: taken out of the editor first, so that the editor never
    // touches it again, then deleted. The scaffold screens have none.
    if (auto *editor = dynamic_cast<CanvasAppliance *>(appliance))
        delete editor->takeScene();
}
