#pragma once

#include <QString>

#include "app/AbstractAppliance.h"
#include "imageformats/gif/BaseAnimationInfo.h"
#include "media/BaseVideoInfo.h"

class Workflow;

// How the workflow builds the three editors, each on a canvas of its kind, and lets go of an
// editor's canvas.
PlugGui::AbstractAppliance *createPhotoEditor(Workflow *workflow, int dpiX, int dpiY);
PlugGui::AbstractAppliance *createVideoEditor(Workflow *workflow, int dpiX, int dpiY,
                                              const QString &file, const tagBaseVideoInfo &info);
PlugGui::AbstractAppliance *createGifEditor(Workflow *workflow, int dpiX, int dpiY,
                                            const QString &file, const BaseAnimationInfo &info);
// Takes an editor's canvas out of it and deletes it; does nothing for other appliances.
void deleteEditorScene(PlugGui::AbstractAppliance *appliance);
