#include "app/EditorScaffold.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/ScaffoldAppliance.h"
#include "app/Workflow.h"
#include "appliances/CanvasAppliance.h"
#include "appliances/GifAppliance.h"
#include "canvas/GifCanvas.h"

PlugGui::AbstractAppliance *createPhotoEditor(Workflow *, int, int)
{
    // An empty project holds no frames, so leaving it needs no question.
    return new ScaffoldAppliance(QCoreApplication::translate("PhotoAppliance", "Photo to GIF"),
                                 QString(), false);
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

PlugGui::AbstractAppliance *createGifEditor(Workflow *workflow, int dpiX, int dpiY,
                                            const QString &file, const BaseAnimationInfo &info)
{
    // The canvas belongs to the workflow, which deletes it when the editor goes.
    auto *canvas = new GifCanvas(dpiX, dpiY, workflow);
    return new GifAppliance(canvas, file, info, workflow);
}

void deleteEditorScene(PlugGui::AbstractAppliance *appliance)
{
    // The canvas is the workflow's: taken out of the editor first, so that the editor never
    // touches it again, then deleted. The scaffold screens have none.
    if (auto *editor = dynamic_cast<CanvasAppliance *>(appliance))
        delete editor->takeScene();
}
