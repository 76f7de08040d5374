#pragma once

#include <QString>

#include "app/AbstractAppliance.h"
#include "imageformats/gif/BaseAnimationInfo.h"
#include "media/BaseVideoInfo.h"

class Workflow;

// How the workflow builds the three editors, each on a canvas of its kind, and lets go of an
// editor's canvas. The editors implement it; the program hands it to the workflow, so that the
// shell never depends on the editors.
class AbstractEditorFactory
{
public:
    virtual PlugGui::AbstractAppliance *createPhotoEditor(Workflow *workflow, int dpiX,
                                                          int dpiY) const = 0;
    virtual PlugGui::AbstractAppliance *createVideoEditor(Workflow *workflow, int dpiX, int dpiY,
                                                          const QString &file,
                                                          const tagBaseVideoInfo &info) const = 0;
    virtual PlugGui::AbstractAppliance *createGifEditor(Workflow *workflow, int dpiX, int dpiY,
                                                        const QString &file,
                                                        const BaseAnimationInfo &info) const = 0;
    // Takes an editor's canvas out of it and deletes it; does nothing for other appliances.
    virtual void deleteEditorScene(PlugGui::AbstractAppliance *appliance) const = 0;

protected:
    // Nothing deletes a factory through this interface.
    ~AbstractEditorFactory() = default;
};
