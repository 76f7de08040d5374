#pragma once

#include "app/AbstractEditorFactory.h"

// Builds Photo to GIF, Video to GIF and the GIF editor for the workflow, each on a canvas of its
// kind.
class EditorFactory : public AbstractEditorFactory
{
public:
    PlugGui::AbstractAppliance *createPhotoEditor(Workflow *workflow, int dpiX,
                                                  int dpiY) const override;
    PlugGui::AbstractAppliance *createVideoEditor(Workflow *workflow, int dpiX, int dpiY,
                                                  const QString &file,
                                                  const tagBaseVideoInfo &info) const override;
    PlugGui::AbstractAppliance *createGifEditor(Workflow *workflow, int dpiX, int dpiY,
                                                const QString &file,
                                                const BaseAnimationInfo &info) const override;
    void deleteEditorScene(PlugGui::AbstractAppliance *appliance) const override;
};
