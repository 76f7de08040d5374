#include "appliances/EditorFactory.h"

#include "app/Workflow.h"
#include "appliances/CanvasAppliance.h"
#include "appliances/GifAppliance.h"
#include "appliances/PhotoAppliance.h"
#include "appliances/VideoAppliance.h"
#include "canvas/GifCanvas.h"
#include "canvas/PhotoCanvas.h"
#include "canvas/VideoCanvas.h"

PlugGui::AbstractAppliance *EditorFactory::createPhotoEditor(Workflow *workflow, int dpiX, int dpiY) const
{
    // The canvas belongs to the workflow, which deletes it after taking it out of the editor.
    auto *canvas = new PhotoCanvas(dpiX, dpiY, workflow);
    return new PhotoAppliance(canvas, QString(), workflow);
}

PlugGui::AbstractAppliance *EditorFactory::createVideoEditor(Workflow *workflow, int dpiX, int dpiY,
                                                             const QString &file,
                                                             const tagBaseVideoInfo &info) const
{
    auto *canvas = new VideoCanvas(dpiX, dpiY, workflow);
    return new VideoAppliance(canvas, file, info, workflow);
}

PlugGui::AbstractAppliance *EditorFactory::createGifEditor(Workflow *workflow, int dpiX, int dpiY,
                                                           const QString &file,
                                                           const BaseAnimationInfo &info) const
{
    // The canvas belongs to the workflow, which deletes it when the editor goes.
    auto *canvas = new GifCanvas(dpiX, dpiY, workflow);
    return new GifAppliance(canvas, file, info, workflow);
}

void EditorFactory::deleteEditorScene(PlugGui::AbstractAppliance *appliance) const
{
    // The canvas is the workflow's: taken out of the editor first, so that the editor never
    // touches it again, then deleted. The video canvas first gives up the player it paints
    // through.
    if (auto *video = dynamic_cast<VideoAppliance *>(appliance)) {
        delete video->releaseCanvas();
        return;
    }
    if (auto *editor = dynamic_cast<CanvasAppliance *>(appliance))
        delete editor->takeScene();
}
