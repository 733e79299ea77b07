#pragma once

#include "content/stages/stage_file.h"
#include "engine/core/ref.h"

class GameObject;
class Transform;

// What changes when one plot opens.
struct PlotScenery {
    // Floors, walls and props, for the caller to put under whatever shows them.
    Ref<GameObject> opened;
    // What goes: the walls that closed the plot off, and last what grew on it.
    std::vector<Ref<GameObject>> closed;
};

// Everything in a stage that does nothing, by plot. The root gets the surface that people walk on.
std::vector<PlotScenery> BuildScenery(const Ref<Transform>& root, const StageFile& file, float cameraYaw);

// A prop that blocks the way only while it is shown.
Ref<GameObject> BuildLandmark(const Ref<Transform>& parent, const StageFile::Prop& prop, int stageId);
